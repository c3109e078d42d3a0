// The simple message dialog: a text and one "OK" button, under the
// application's title.
#pragma once

#include <string>

// Shows Text, in code page 1254, in a modal dialog centred on the screen, and
// returns when the user has closed it (OK, Enter, Esc or the close button).
void ShowMessage(const std::string &Text);
