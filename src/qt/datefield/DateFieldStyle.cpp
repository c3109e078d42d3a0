#include "qt/datefield/DateFieldStyle.h"

#include <QAbstractSpinBox>

QStyleOptionComboBox DateFieldOption(const QAbstractSpinBox &Field, bool DroppedDown)
{
    QStyleOptionComboBox Option;
    Option.initFrom(&Field);
    Option.editable = true;
    Option.frame = Field.hasFrame();
    Option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    if (DroppedDown) {
        Option.activeSubControls = QStyle::SC_ComboBoxArrow;
        Option.state |= QStyle::State_Sunken | QStyle::State_On;
    }
    return Option;
}

QRect DateFieldRect(const QAbstractSpinBox &Field, QStyle::SubControl Part)
{
    const QStyleOptionComboBox Option = DateFieldOption(Field);
    return Field.style()->subControlRect(QStyle::CC_ComboBox, &Option, Part, &Field);
}
