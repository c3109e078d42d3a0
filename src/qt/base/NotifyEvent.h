// A control's event handler, called with the control that sent the event as
// Sender.
#pragma once

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *Sender)>;

// Receiver's member function Handler as an event handler, as a form
// description binds a control's event to it.
//
//   Button1->OnClick = NotifyEvent(this, &TF1::Button1Click);
template <class TReceiver> TNotifyEvent NotifyEvent(TReceiver *Receiver, void (TReceiver::*Handler)(QObject *Sender))
{
    return [Receiver, Handler](QObject *Sender) { (Receiver->*Handler)(Sender); };
}
