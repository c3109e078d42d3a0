// The accessible interfaces of our widgets, for AT-SPI clients (screen
// readers, voice control): one accessibility factory makes all of ours, as
// Qt's makes those of its widgets. Install it once, before the QApplication is
// constructed: the application's accessible interface, and every window's and
// widget's, then comes from it from the start.
#pragma once

void InstallAccessibleInterfaces();
