// The application's hidden window: of zero size, titled with the
// application's title and showing its icon, it stands for the program on
// the taskbar and owns the forms, which have no taskbar entry of their own.
#pragma once

#include <windows.h>

// Defined by the application (application/Application.cpp). Made on first
// use, with the window system's state the forms need (the
// common controls' classes, COM for the accessibility services).
HWND ApplicationWindow();
