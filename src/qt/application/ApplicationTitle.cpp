#include "qt/application/ApplicationTitle.h"

#include <QFile>

QString ApplicationTitleFromPath(const QString &ProgramPath)
{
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
    // Read before the application object exists, which would otherwise tell.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}
