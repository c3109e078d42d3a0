#include "components/application/ApplicationTitle.h"

#include <filesystem>
#include <system_error>

QString ApplicationTitleFromPath(const QString &ProgramPath)
{
    // Without a '/', lastIndexOf gives -1, and mid(0) keeps the whole string.
    QString Name = ProgramPath.mid(ProgramPath.lastIndexOf(u'/') + 1);
    const qsizetype FullStop = Name.indexOf(u'.');
    if (FullStop >= 0)
        Name.truncate(FullStop);
    if (Name.isEmpty())
        return Name;
    return Name.left(1) + Name.mid(1).toLower();
}

QString RunningProgramPath()
{
    std::error_code Failure;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Failure);
    if (Failure)
        return {};
    return QString::fromStdString(Program.string());
}
