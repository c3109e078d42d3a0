// What the user is told when the display the program was started for cannot be
// reached: a DISPLAY or WAYLAND_DISPLAY left over from a session that has
// ended, or one that names no server. Qt reports that no platform plugin could
// be initialized, in several lines, advises reinstalling the application and
// aborts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

// Lives across the QApplication constructor. Meanwhile Qt's messages are held
// back; where no platform plugin can connect to the displays requested, the
// program says so in one line naming them and exits with code 1. On
// destruction, the messages held back go to the previous message handler, as
// Qt would have printed them.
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
