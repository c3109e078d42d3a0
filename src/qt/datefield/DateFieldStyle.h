// The date field is drawn as the style draws an editable combo box: a text
// field with a drop-down arrow. The field paints itself and places its text
// with this one option, and the calendar and the tests find the arrow with
// it, so that all three agree on where the arrow is.
#pragma once

#include <QStyle>
#include <QStyleOptionComboBox>

class QAbstractSpinBox;

// The combo box the style would draw for Field; DroppedDown shows the arrow
// pressed, as while the calendar is open.
QStyleOptionComboBox DateFieldOption(const QAbstractSpinBox &Field, bool DroppedDown = false);

// Where part Part of that combo box lies in Field: SC_ComboBoxArrow,
// SC_ComboBoxEditField.
QRect DateFieldRect(const QAbstractSpinBox &Field, QStyle::SubControl Part);
