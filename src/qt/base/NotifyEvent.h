// An event handler of a control: called with the control that raised it.
#pragma once

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *Sender)>;

// The method Handler of Receiver as an event handler: what a window
// description binds a control's event to.
//
//   Button1->OnClick = NotifyEvent(this, &TF1::Button1Click);
template <class TReceiver> TNotifyEvent NotifyEvent(TReceiver *Receiver, void (TReceiver::*Handler)(QObject *Sender))
{
    return [Receiver, Handler](QObject *Sender) { (Receiver->*Handler)(Sender); };
}
