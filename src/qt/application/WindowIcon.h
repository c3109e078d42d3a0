// The application's icon on its windows, as taskbars and window switchers
// draw it.
#pragma once

#include <QIcon>
#include <QString>

// The images of the icon resource Name that windows need, read as the icon
// format they are.
QIcon WindowIconFromResource(const QString &Name);

// Sets that icon as the application's window icon once the event loop runs:
// decoding the images and passing them to the window system would delay
// showing the first window by about a tenth of the start-up time.
void SetWindowIconOnceShown(const QString &Name);
