// What a component does with a failure that its event handler let escape:
// Qt's frames below the handler are not built to be unwound, so the
// component catches it and hands it on to the one who made it.
#pragma once

#include <exception>
#include <functional>

using TErrorHandler = std::function<void(std::exception_ptr Failure)>;
