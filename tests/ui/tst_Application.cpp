// The application object: the way a handler's exception reaches the error box,
// a close delayed until the window's frame callbacks have come (half a second
// at most), and the program as a process, run from a copy under another name.
#include "ModalBoxAnswerer.h"
#include "QtWidgets.h"
#include "age/Calendar.h"
#include "components/Application.h"
#include "components/Button.h"
#include "components/Form.h"
#include "qt/linux/CloseAfterFrame.h"

#include <QCloseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Tests the application object in two ways: in this process, through functions and widgets called
// directly, and as a separate process that is watched over its own X connection. The first tests
// are mostly driven by data rows: a title from a path, the text of an error box, a button's
// failures, and a close that is held back. The process tests copy the program into a temporary
// directory under a chosen name and start it with a changed environment. One finds the program's
// window by class instance, waits for its icon and asks it to close; the other expects it to fail
// without a display.
struct TDisplayCloser {
    void operator()(Display *Connection) const { XCloseDisplay(Connection); }
};
using TDisplay = std::unique_ptr<Display, TDisplayCloser>;

// Instance and Class are the two strings of the window's WM_CLASS property, copied, so that they
// outlive the memory Xlib returned.
struct TWindowClass {
    Window Id = 0;
    QString Instance;
    QString Class;
};

// A top-level window on the display whose class instance is Instance.
std::optional<TWindowClass> FindWindow(Display *Connection, const QString &Instance)
{
    Window Root = 0;
    Window Parent = 0;
    Window *Children = nullptr;
    unsigned int Count = 0;
    // Lists only the direct children of the root, where top-level windows stand as long as no
    // window manager puts them into frames.
    if (!XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count))
        return std::nullopt;
    std::optional<TWindowClass> Found;
    for (unsigned int At = 0; At < Count && !Found; ++At) {
        XClassHint Hint {};
        // Many windows carry no class; a zero return means there are no strings to compare or to
        // free.
        if (!XGetClassHint(Connection, Children[At], &Hint))
            continue;
        if (Instance == QLatin1StringView(Hint.res_name))
            Found = TWindowClass {
                Children[At], QString::fromLocal8Bit(Hint.res_name), QString::fromLocal8Bit(Hint.res_class)};
        // Xlib allocates both strings for the caller, so they are freed for windows that do not
        // match too. The match was copied into QStrings just above.
        XFree(Hint.res_name);
        XFree(Hint.res_class);
    }
    XFree(Children);
    return Found;
}

// Reads at most one 32-bit unit, since only presence matters. For a property the window lacks, the
// call still returns Success but with no items, so both conditions are needed.
bool HasProperty(Display *Connection, Window Id, const char *Name)
{
    Atom Type = 0;
    int Format = 0;
    unsigned long Items = 0;
    unsigned long Left = 0;
    unsigned char *Data = nullptr;
    const Atom Property = XInternAtom(Connection, Name, False);
    const bool Found =
        XGetWindowProperty(Connection, Id, Property, 0, 1, False, AnyPropertyType, &Type, &Format, &Items, &Left, &Data)
            == Success
        && Items > 0;
    XFree(Data);
    return Found;
}

// What the close button does: a WM_DELETE_WINDOW close request to the window.
void AskToClose(Display *Connection, Window Id)
{
    XEvent Message {};
    Message.xclient.type = ClientMessage;
    Message.xclient.window = Id;
    Message.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
    Message.xclient.format = 32;
    Message.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
    Message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window,
    // here the program under test.
    XSendEvent(Connection, Id, False, NoEventMask, &Message);
    // Without the flush the request could stay in Xlib's buffer, since the test makes no further
    // call on this connection while it waits for the program to end.
    XFlush(Connection);
}

// Stands for the compositor's frame callbacks, which Qt's Wayland plugin turns
// into the window's update requests: the first Answered update requests reach
// the window (all of them where Answered is -1), and the rest are held back,
// as under a compositor that stops showing the window. Installed after the
// window's own event filters, it sees each update request before they do.
class TFrameAnswers : public QObject {
public:
    TFrameAnswers(QWindow *Window, int Answered)
        : QObject(Window)
        , m_answered(Answered)
    {
        Window->installEventFilter(this);
    }

    // Update requests let through to the window so far.
    int Delivered = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() != QEvent::UpdateRequest)
            return false;
        if (m_answered >= 0 && Delivered >= m_answered)
            return true;
        ++Delivered;
        return false;
    }

private:
    int m_answered;
};

// Counts the close events that reach it, and accepts them or not.
class TClosingWindow : public QWidget {
public:
    bool Refuses = false;
    int ClosesSeen = 0;
    const TFrameAnswers *Answers = nullptr;
    // The update requests that had reached the window when it was first
    // asked to close.
    int UpdatesBeforeClose = -1;

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        if (ClosesSeen++ == 0)
            UpdatesBeforeClose = Answers ? Answers->Delivered : 0;
        Event->setAccepted(!Refuses);
    }
};

} // namespace

class TApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void handlersFailureReachesTheErrorBox();
    void closeHeldUntilFramesAnswered_data();
    void closeHeldUntilFramesAnswered();
    void runningCopyShowsItsTitleAndEndsWithZero();
    void noDisplayIsReported();

private:
    QString CopyProgram(const QTemporaryDir &Directory, const QString &Name);
};

// Returns an empty string if the copy fails, which callers check before starting it. QFile::copy
// does not overwrite, so Name must be new in Directory.
QString TApplicationTest::CopyProgram(const QTemporaryDir &Directory, const QString &Name)
{
    const QString Copy = Directory.filePath(Name);
    if (!QFile::copy(QStringLiteral(YAS_PROGRAM), Copy))
        return {};
    QFile::setPermissions(Copy, QFile::permissions(Copy) | QFileDevice::ExeOwner);
    return Copy;
}

void TApplicationTest::handlersFailureReachesTheErrorBox()
{
    // Pressed as the user presses it: the failure stops at the event's
    // dispatch and is reported under the application's title; the program
    // goes on, and a second press is handled the same way.
    Application->Initialize();
    TForm Form;
    auto *Button = new TButton(&Form);
    int Presses = 0;
    Button->OnClick = [&Presses](TObject *Sender) {
        ++Presses;
        QVERIFY(dynamic_cast<TButton *>(Sender));
        throw EConvertError();
    };
    TModalBoxAnswerer Answerer(TModalBoxAnswerer::PressEnter);
    for (int Press = 1; Press <= 2; ++Press) {
        QTest::mouseClick(Widget(Button), Qt::LeftButton);
        QCOMPARE(Presses, Press);
        const QList<TSeenBox> Seen = Answerer.TakeSeen();
        QCOMPARE(Seen.size(), 1);
        QCOMPARE(Seen[0].Title, QStringLiteral("tst_application"));
        QCOMPARE(Seen[0].Text, QStringLiteral("Invalid argument to date encode."));
        QCOMPARE(Seen[0].Icon, QMessageBox::Critical);
        QCOMPARE(Seen[0].Buttons, QStringList {"OK"});
    }
}

void TApplicationTest::closeHeldUntilFramesAnswered_data()
{
    QTest::addColumn<bool>("Shown");
    QTest::addColumn<bool>("Refuses");
    // Frame callbacks the compositor sends once the close is requested (-1:
    // all).
    QTest::addColumn<int>("Answered");
    QTest::addColumn<bool>("ClosedAtOnce");
    QTest::addColumn<int>("UpdatesBeforeClose");
    QTest::addColumn<bool>("VisibleAfter");
    // The first update may be one Qt queued before a frame callback came: the
    // close waits for the second.
    QTest::newRow("shown") << true << false << -1 << false << 2 << false;
    QTest::newRow("shown, refusing") << true << true << -1 << false << 2 << true;
    QTest::newRow("never shown") << false << false << -1 << true << 0 << false;
    // A window the compositor does not show (hidden, minimised, stopped)
    // closes after the half-second limit.
    QTest::newRow("shown, no frame answered") << true << false << 0 << false << 0 << false;
    QTest::newRow("shown, one frame answered, then none") << true << false << 1 << false << 1 << false;
}

void TApplicationTest::closeHeldUntilFramesAnswered()
{
    QFETCH(bool, Shown);
    QFETCH(bool, Refuses);
    QFETCH(int, Answered);
    QFETCH(bool, ClosedAtOnce);
    QFETCH(int, UpdatesBeforeClose);
    QFETCH(bool, VisibleAfter);

    TClosingWindow Window;
    Window.Refuses = Refuses;
    new TCloseAfterFrame(&Window);
    if (Shown) {
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
    }
    QCOMPARE(Window.close(), ClosedAtOnce);
    // Delayed: the window has not received the close event yet. The delay has
    // requested an update, which is delivered once the pending events are
    // handled.
    QCOMPARE(Window.ClosesSeen, ClosedAtOnce ? 1 : 0);
    if (Shown)
        Window.Answers = new TFrameAnswers(Window.windowHandle(), Answered);
    QTRY_COMPARE(Window.ClosesSeen, 1);
    QCOMPARE(Window.UpdatesBeforeClose, UpdatesBeforeClose);
    QTRY_COMPARE(Window.isVisible(), VisibleAfter);
    if (VisibleAfter) {
        // A refused close leaves nothing behind: the next is delayed again.
        QVERIFY(!Window.close());
        QTRY_COMPARE(Window.ClosesSeen, 2);
    }
}

void TApplicationTest::runningCopyShowsItsTitleAndEndsWithZero()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run it under xvfb-run");
    const TDisplay Connection(XOpenDisplay(nullptr));
    QVERIFY(Connection);

    // Declared before Program, so it is destroyed after it. If a check fails and returns early,
    // QProcess first kills the running copy, and only then is the directory removed.
    QTemporaryDir Directory;
    // A name with a full stop makes the two class strings differ: the instance stays "my.tool",
    // the class becomes the title "my".
    const QString Copy = CopyProgram(Directory, QStringLiteral("my.tool"));
    QVERIFY(!Copy.isEmpty());
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test itself, such as offscreen, would otherwise be inherited and
    // no window would appear on the X display.
    Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Started without a session bus, Qt 6.8's desktop services keep a few
    // objects to the end, which a leak check built into the program would
    // report as its own failure. The program's memory is checked by the
    // end-to-end tests, which give it a session bus as a desktop does; here
    // only its title and exit code are.
    const QString Sanitizer = Environment.value(QStringLiteral("ASAN_OPTIONS"));
    Environment.insert(QStringLiteral("ASAN_OPTIONS"),
        Sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : Sanitizer + QStringLiteral(":detect_leaks=0"));
    Program.setProcessEnvironment(Environment);
    Program.start(Copy, {});
    QVERIFY(Program.waitForStarted());

    std::optional<TWindowClass> Window;
    // The condition assigns Window on each try, so once it holds, the checks below use the window
    // just found.
    QTRY_VERIFY_WITH_TIMEOUT((Window = FindWindow(Connection.get(), QStringLiteral("my.tool"))).has_value(), 10000);
    // The title stands where the taskbar looks for the program's name.
    QCOMPARE(Window->Class, QStringLiteral("my"));
    // The icon is set on the window after its class, maybe a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(HasProperty(Connection.get(), Window->Id, "_NET_WM_ICON"), 10000);
    QVERIFY(Program.state() == QProcess::Running);

    AskToClose(Connection.get(), Window->Id);
    QVERIFY(Program.waitForFinished(10000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 0);
}

void TApplicationTest::noDisplayIsReported()
{
    QTemporaryDir Directory;
    const QString Copy = CopyProgram(Directory, QStringLiteral("YasHesapla"));
    QVERIFY(!Copy.isEmpty());
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Both display variables go, and the platform choice too, since a platform that needs no
    // display would let the program start.
    for (const char *Variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        Environment.remove(QLatin1StringView(Variable));
    Program.setProcessEnvironment(Environment);
    Program.start(Copy, {});
    QVERIFY(Program.waitForFinished(10000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QVERIFY(Program.exitCode() != 0);
    QVERIFY(Program.readAllStandardError().contains("no display"));
}

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TApplicationTest)
#include "tst_Application.moc"
