/*
 * Answers modal windows that would otherwise hold a test in their event loop, and records what
 * each one showed. An event filter on the application notices a modal window being shown and
 * queues Answer, which then runs inside that window's own loop. Answer records the box first,
 * calls m_whileOpen if set, and then presses or closes as m_answer says. The application must
 * exist before the answerer and outlive it.
 */
#include "ModalBoxAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

QString Caption(const QPushButton *Button)
{
    // The ampersand marks the shortcut letter: "&OK" becomes "OK".
    return Button->text().remove(u'&');
}

TSeenBox Look(QWidget *Box)
{
    TSeenBox Seen;
    Seen.ClassName = QLatin1StringView(Box->metaObject()->className());
    Seen.Title = Box->windowTitle();
    Seen.Modality = Box->windowModality();
    // Any other box is read through the first label found in it; without one, Text keeps its
    // default.
    if (const auto *MessageBox = qobject_cast<QMessageBox *>(Box)) {
        Seen.Text = MessageBox->text();
        Seen.Icon = MessageBox->icon();
    } else if (const auto *Label = Box->findChild<QLabel *>()) {
        Seen.Text = Label->text();
    }
    // The order is that of the object tree, which need not be the order on screen.
    for (const QPushButton *Button : Box->findChildren<QPushButton *>()) {
        Seen.Buttons.append(Caption(Button));
        if (Button->isDefault())
            Seen.DefaultButton = Caption(Button);
    }
    return Seen;
}

} // namespace

TModalBoxAnswerer::TModalBoxAnswerer(TAnswer Answer)
    : m_answer(Answer)
{
    QApplication::instance()->installEventFilter(this);
}

TModalBoxAnswerer::~TModalBoxAnswerer()
{
    QApplication::instance()->removeEventFilter(this);
}

QList<TSeenBox> TModalBoxAnswerer::TakeSeen()
{
    // Empties the record, so the next call returns only later boxes.
    return std::exchange(m_seen, {});
}

bool TModalBoxAnswerer::eventFilter(QObject *Watched, QEvent *Event)
{
    // A box shows before its event loop runs: the answer is queued for that
    // loop, which would otherwise start after the box had already gone.
    if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
        // The box may be deleted before the queued call runs, hence the QPointer; with this as
        // context, the call is dropped if the answerer goes first.
        auto *Widget = static_cast<QWidget *>(Watched);
        if (Widget->isWindow() && Widget->isModal())
            QMetaObject::invokeMethod(
                this, [this, Box = QPointer<QWidget>(Widget)] { Answer(Box); }, Qt::QueuedConnection);
    }
    // The event is passed on, so the box still shows.
    return QObject::eventFilter(Watched, Event);
}

void TModalBoxAnswerer::Answer(const QPointer<QWidget> &Box)
{
    if (!Box || !Box->isVisible())
        return;
    // Recorded before the answer, which may destroy the box.
    m_seen.append(Look(Box));
    if (m_whileOpen)
        m_whileOpen(Box);
    switch (m_answer) {
    case PressOk: {
        const QList<QPushButton *> Buttons = Box->findChildren<QPushButton *>();
        const auto Ok =
            std::find_if(Buttons.begin(), Buttons.end(), [](auto *Button) { return Caption(Button) == u"OK"; });
        // Without an OK button nothing is pressed, and the check at the end fails the test.
        if (Ok != Buttons.end())
            QTest::mouseClick(*Ok, Qt::LeftButton);
        break;
    }
    case PressEnter:
        QTest::keyClick(Box, Qt::Key_Return);
        break;
    case PressEscape:
        QTest::keyClick(Box, Qt::Key_Escape);
        break;
    case CloseBox:
        Box->close();
        break;
    }
    // A box that its answer left open would hold the test in its loop.
    if (Box && Box->isVisible()) {
        // Unlike QFAIL, qFail does not return, so the box is still closed.
        QTest::qFail("the box stayed open after its answer", __FILE__, __LINE__);
        Box->close();
    }
}
