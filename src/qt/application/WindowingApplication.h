// The Qt application object behind TApplication.
#pragma once

#include <QApplication>

class TWindowingApplication : public QApplication {
    Q_OBJECT

public:
    TWindowingApplication(int &ArgumentCount, char **Arguments);
    // Shuts the window system's connection down; on Wayland, once every
    // read of it begun is done (see WindowingApplication.cpp).
    ~TWindowingApplication() override;
};
