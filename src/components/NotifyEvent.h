// An event handler of a component: called with the component that raised
// the event, its Sender.
#pragma once

#include "components/Object.h"

#include <functional>

using TNotifyEvent = std::function<void(TObject *Sender)>;

// The method Handler of Receiver as an event handler: what a window
// description binds a control's event to.
//
//   Button1->OnClick = NotifyEvent(this, &TF1::Button1Click);
template <class TReceiver> TNotifyEvent NotifyEvent(TReceiver *Receiver, void (TReceiver::*Handler)(TObject *Sender))
{
    return [Receiver, Handler](TObject *Sender) { (Receiver->*Handler)(Sender); };
}
