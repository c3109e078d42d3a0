// The application's icon on its windows, as taskbars and window switchers
// draw it.
#pragma once

#include <QIcon>
#include <QString>

// The images of the icon resource Name that windows need, read as the icon
// format they are.
QIcon WindowIconFromResource(const QString &Name);

// Gives every window of the application that icon once the event loop runs:
// decoding the images and handing them to the window system would delay the
// first window by about a tenth of its start.
void SetWindowIconOnceShown(const QString &Name);
