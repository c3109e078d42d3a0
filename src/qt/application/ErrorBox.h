// The default error box: a failure that nothing else caught, reported in a
// message box with the error icon and one "OK" button, after which the
// program goes on.
#pragma once

#include <QString>

#include <exception>
#include <string>
#include <string_view>

// The text of the error box for a failure's message: one full stop is added
// when the message ends in a character above the full stop.
std::string ErrorBoxText(std::string_view Message);

// Shows Message, held in code page 1254, under Title and returns when the box
// is closed.
void ShowErrorBox(const QString &Title, std::string_view Message);

// Shows the message of Failure, or that the failure is unknown.
void ShowErrorBox(const QString &Title, std::exception_ptr Failure);
