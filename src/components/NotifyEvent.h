// A component's event handler, called with the component that sent the event,
// its Sender.
#pragma once

#include "components/Object.h"

#include <functional>

using TNotifyEvent = std::function<void(TObject *Sender)>;

// Receiver's member function Handler as an event handler, as a form
// description binds a control's event to it.
//
//   Button1->OnClick = NotifyEvent(this, &TF1::Button1Click);
template <class TReceiver> TNotifyEvent NotifyEvent(TReceiver *Receiver, void (TReceiver::*Handler)(TObject *Sender))
{
    return [Receiver, Handler](TObject *Sender) { (Receiver->*Handler)(Sender); };
}
