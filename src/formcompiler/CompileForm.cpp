// The form compiler, run by the build: writes the C++ that builds a form from
// its form description (FormSource.h).
//
//   form_compiler DESCRIPTION FORM_HEADER OUTPUT
//
// FORM_HEADER is how the written file includes the header that declares the
// form's class. A description that cannot be read, or a property that does not
// fit its value, is reported with its line, and nothing is written.
#include "formcompiler/FormDescription.h"
#include "formcompiler/FormSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: form_compiler DESCRIPTION FORM_HEADER OUTPUT\n");
        return 2;
    }
    std::ifstream Description(argv[1], std::ios::binary);
    if (!Description) {
        std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    const std::string Text((std::istreambuf_iterator<char>(Description)), std::istreambuf_iterator<char>());
    std::string Source;
    try {
        Source = FormSource(TFormDescription::Read(Text), argv[2]);
    } catch (const std::exception &Failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], Failure.what());
        return 1;
    }
    // Written whole or not at all, so that a failed build leaves no half
    // file for the next one to take as done.
    const std::filesystem::path Output = argv[3];
    std::filesystem::path Written = Output;
    Written += ".written";
    {
        std::ofstream File(Written, std::ios::binary | std::ios::trunc);
        if (!File.write(Source.data(), static_cast<std::streamsize>(Source.size())) || !File.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", Written.string().c_str());
            return 1;
        }
    }
    std::error_code Error;
    std::filesystem::rename(Written, Output, Error);
    if (Error) {
        std::fprintf(stderr, "%s: %s\n", argv[3], Error.message().c_str());
        return 1;
    }
    return 0;
}
