// How the form compiler reports a fault in a form description: a
// std::runtime_error whose text names the line, "line 12: why".
#pragma once

#include <stdexcept>
#include <string>

[[noreturn]] inline void FailAtLine(long Line, const std::string &Why)
{
    throw std::runtime_error("line " + std::to_string(Line) + ": " + Why);
}
