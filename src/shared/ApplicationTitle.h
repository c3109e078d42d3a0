// The application's title, derived from the executable's file name: the
// caption of the program's message boxes and the label of its taskbar button.
#pragma once

#include <string>
#include <string_view>

// ProgramPath is the executable's full path in UTF-8, as the system reports it
// for the running process. The title is the file name after the last '\' or
// '/', cut at its first '.', every character after the first in lower case;
// the first keeps its case:
//
//   ApplicationTitleFromPath("C:\\Program Files\\YasHesapla\\YasHesapla.exe");  // "Yashesapla"
//   ApplicationTitleFromPath("/usr/bin/OKUL.YAS.EXE");                          // "Okul"
//   ApplicationTitleFromPath("/opt/my.tool.exe");                                // "my"
//
// Lower case is Unicode's simple mapping, the same whatever the user's
// language, for the letters of Basic Latin, Latin-1 and Latin Extended-A
// (Turkish among them: ŞİMDİ becomes Şimdi, İ turning to i) and of the
// modern Greek and Cyrillic alphabets; other characters keep their case.
// Bytes that are not UTF-8 are kept as they are.
std::string ApplicationTitleFromPath(std::string_view ProgramPath);
