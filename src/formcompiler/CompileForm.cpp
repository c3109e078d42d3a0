// The form compiler, run by the build: writes the C++ that builds a form
// from its window description (FormSource.h).
//
//   form_compiler DESCRIPTION FORM_HEADER OUTPUT
//
// FORM_HEADER is how the written file includes the header that declares the
// form's class. A description that cannot be read, or a setting that does
// not fit its value, is reported with its line, and nothing is written.
#include "formcompiler/FormDescription.h"
#include "formcompiler/FormSource.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: form_compiler DESCRIPTION FORM_HEADER OUTPUT\n");
        return 2;
    }
    const QString DescriptionPath = QFile::decodeName(argv[1]);
    QFile Description(DescriptionPath);
    if (!Description.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(Description.errorString()));
        return 1;
    }
    QByteArray Source;
    try {
        Source = FormSource(TFormDescription::Read(Description), QFile::decodeName(argv[2]));
    } catch (const std::exception &Failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], Failure.what());
        return 1;
    }
    // Written whole or not at all, so that a failed build leaves no half
    // file for the next one to take as done.
    QSaveFile Output(QFile::decodeName(argv[3]));
    if (!Output.open(QIODevice::WriteOnly) || Output.write(Source) != Source.size() || !Output.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[3], qPrintable(Output.errorString()));
        return 1;
    }
    return 0;
}
