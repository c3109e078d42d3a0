// The hidden application window: zero-size, with the application's title and
// icon, it has the program's taskbar button and is the owner window of the
// forms, which therefore have no taskbar button of their own.
#pragma once

#include <windows.h>

// Defined by the application (application/Application.cpp). Created on first
// use, once the common controls' window classes are registered
// (InitCommonControlsEx).
HWND ApplicationWindow();
