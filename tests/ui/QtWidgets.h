// The Qt widget behind each component of a window, for the window's tests,
// which look at what Qt shows.
//
//   Widget(F1->Label2)->geometry();      // the TLabelWidget of Label2
#pragma once

#include "qt/controls/Button.h"
#include "qt/controls/Label.h"
#include "qt/datefield/DateTimePicker.h"
#include "qt/form/Form.h"

inline TLabelWidget *Widget(const TLabel *Label)
{
    return static_cast<TLabelWidget *>(&Label->Peer());
}

inline TButtonWidget *Widget(const TButton *Button)
{
    return static_cast<TButtonWidget *>(&Button->Peer());
}

inline TDateTimePickerWidget *Widget(const TDateTimePicker *Picker)
{
    return static_cast<TDateTimePickerWidget *>(&Picker->Peer());
}

inline TFormWidget *Widget(const TForm *Form)
{
    return static_cast<TFormWidget *>(&Form->Peer());
}
