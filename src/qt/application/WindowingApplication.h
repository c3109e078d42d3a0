// The Qt application object behind TApplication.
#pragma once

#include <QApplication>

class TWindowingApplication : public QApplication {
    Q_OBJECT

public:
    TWindowingApplication(int &ArgumentCount, char **Arguments);
    // Closes the display connection; on Wayland, once every prepared read of
    // it is done (see WindowingApplication.cpp).
    ~TWindowingApplication() override;
};
