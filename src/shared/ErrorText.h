// The text of the default error box, which reports an exception that nothing
// else handled.
#pragma once

#include <string>
#include <string_view>

// The exception's message with one full stop appended where the message is not
// empty and its last character has a code above the full stop's (0x2E): a
// message that ends in a letter or a digit gets one, one that ends in a full
// stop, a space, '!', ')' or ',' is shown as it is. Message and result are in
// code page 1254, so every character is one byte.
//
//   ErrorBoxText("Invalid argument to date encode");   // "Invalid argument to date encode."
//   ErrorBoxText("Done.");                             // "Done."
std::string ErrorBoxText(std::string_view Message);
