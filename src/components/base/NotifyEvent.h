// An event handler of a control: called with the control that raised it.
#pragma once

#include <QMetaType>
#include <QObject>

#include <functional>

using TNotifyEvent = std::function<void(QObject *Sender)>;

Q_DECLARE_METATYPE(TNotifyEvent)
