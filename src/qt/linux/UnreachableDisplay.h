// What the user is told when the display the program was started for cannot
// be reached: a DISPLAY or WAYLAND_DISPLAY left over from a session that has
// ended, or one that names no server. Qt's window system says so in several
// lines, advises reinstalling the program and aborts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

// Made just before the Qt application and gone once it stands. Meanwhile
// Qt's messages are held back; where Qt cannot start the window system on
// the displays asked for, the program says so in one line naming them and
// ends with exit code 1. When it goes, the messages held back are passed on
// as Qt would have printed them.
class TUnreachableDisplayReport {
public:
    explicit TUnreachableDisplayReport(std::string ProgramPath);
    ~TUnreachableDisplayReport();

    TUnreachableDisplayReport(const TUnreachableDisplayReport &) = delete;
    TUnreachableDisplayReport &operator=(const TUnreachableDisplayReport &) = delete;

private:
    struct THeldMessage {
        QtMsgType Type;
        QByteArray File;
        int Line;
        QByteArray Function;
        QByteArray Category;
        QString Text;
    };

    static void Receive(QtMsgType Type, const QMessageLogContext &Context, const QString &Text);
    void PassOnHeld();

    std::string m_programPath;
    QtMessageHandler m_previous;
    std::mutex m_heldLock;
    std::vector<THeldMessage> m_held;
};
