// Who fits the windows to a screen of more than 96 dots per inch. The forms
// do it themselves, by the rule of their window descriptions (TForm): fonts
// of whole pixels, a layout scaled by the measured text height, and lines
// of one pixel. Qt would otherwise scale every window as a whole by the
// screen's resolution over 96, fractions of pixels included, and show the
// forms a screen of 96.
#pragma once

// Before the Qt application exists: Qt no longer scales the windows by the
// screen's resolution, which the forms then see as it is. A user who has
// switched or tuned that scaling in Qt's own environment variables keeps it;
// a scale factor given to Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// still applies, on top of the forms' rule. A compositor's own scale on
// Wayland is not Qt's: its windows are drawn at that scale either way.
void LeaveScreenScalingToForms();
