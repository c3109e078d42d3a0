// The date field is drawn as the style draws an editable combo box: a line
// edit with a drop-down arrow. The field paints itself and lays out its line
// edit from this one style option, and the popup and the tests hit-test the
// arrow with it, so that all three agree on where the arrow is.
#pragma once

#include <QStyle>
#include <QStyleOptionComboBox>

class QAbstractSpinBox;

// The combo box the style would draw for Field; DroppedDown shows the arrow
// pressed, as while the calendar is open.
QStyleOptionComboBox DateFieldOption(const QAbstractSpinBox &Field, bool DroppedDown = false);

// The rectangle of sub-control Part in Field's coordinates: SC_ComboBoxArrow,
// SC_ComboBoxEditField.
QRect DateFieldRect(const QAbstractSpinBox &Field, QStyle::SubControl Part);
