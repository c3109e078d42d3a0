// The application's title, derived from the name of its program file.
#pragma once

#include <QString>

// The file name after the last '/', cut at its first '.', every character
// after the first in lower case: "/usr/bin/WIDGET.EXE" gives "Widget".
QString ApplicationTitleFromPath(const QString &ProgramPath);

// The running program's own file, as the system reports it.
QString RunningProgramPath();
