// The Calculate command behind "Hesapla", pressed with real input events,
// with today fixed at 10 June 2025.
#include "Unit1.h"
#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"
#include "components/Application.h"
#include "components/CodePage1254Text.h"
#include "components/LocalClock.h"
#include "components/MessageDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const TCalendarDate Today{2025, 6, 10};

// What a modal box showed before the test closed it. Watching ends with it.
struct TSeenBox : QObject {
    bool Shown = false;
    QString ClassName;
    QString Title;
    QString Text;
    Qt::WindowModality Modality = Qt::NonModal;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    bool OkIsDefault = false;
    int Labels = 0;
    int TextWidth = 0;
    QRect Frame;
};

// Reads the next modal box once it is open, then closes it with Close.
void WhenModalBoxOpens(TSeenBox &Seen, std::function<void(QWidget *)> Close, int Attempts = 200)
{
    QTimer::singleShot(10, &Seen, [&Seen, Close, Attempts] {
        QWidget *Box = QApplication::activeModalWidget();
        if (!Box) {
            if (Attempts > 0)
                WhenModalBoxOpens(Seen, Close, Attempts - 1);
            return;
        }
        Seen.Shown = true;
        Seen.ClassName = QLatin1StringView(Box->metaObject()->className());
        Seen.Title = Box->windowTitle();
        Seen.Modality = Box->windowModality();
        if (const auto *MessageBox = qobject_cast<QMessageBox *>(Box)) {
            Seen.Text = MessageBox->text();
            Seen.Icon = MessageBox->icon();
        } else if (const auto *Label = Box->findChild<QLabel *>()) {
            Seen.Text = Label->text();
            Seen.TextWidth = Label->width();
        }
        Seen.Labels = static_cast<int>(Box->findChildren<QLabel *>().size());
        Seen.Frame = Box->frameGeometry();
        for (const QPushButton *Button : Box->findChildren<QPushButton *>()) {
            Seen.Buttons.append(Button->text().remove(u'&'));
            Seen.OkIsDefault = Seen.OkIsDefault || Button->isDefault();
        }
        Close(Box);
    });
}

void PressOk(QWidget *Box)
{
    for (QPushButton *Button : Box->findChildren<QPushButton *>())
        if (Button->text().remove(u'&') == u"OK")
            QTest::mouseClick(Button, Qt::LeftButton);
}

void PressEscape(QWidget *Box)
{
    QTest::keyClick(Box, Qt::Key_Escape);
}

QString Shown(const std::string &CodePage1254Text)
{
    return TextFromCodePage1254(CodePage1254Text);
}

} // namespace

class TCalculateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsAgeAndGuidance_data();
    void showsAgeAndGuidance();
    void laterPressClearsGuidance();
    void keysThatPress_data();
    void keysThatPress();
    void failingAgeShowsErrorBox_data();
    void failingAgeShowsErrorBox();
    void failingClockShowsDateMessage_data();
    void failingClockShowsDateMessage();

private:
    void SetBirthDate(uint16_t Year, uint16_t Month, uint16_t Day);
    void Press();

    std::unique_ptr<TF1> Form;
};

void TCalculateTest::initTestCase()
{
    Application->Initialize();
}

void TCalculateTest::init()
{
    TLocalClock::Source = [] { return Today; };
    Form = std::make_unique<TF1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void TCalculateTest::cleanup()
{
    Form.reset();
    TLocalClock::Source = &TLocalClock::SystemToday;
}

void TCalculateTest::SetBirthDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    Form->DateTimePicker1->SetDate(CalendarToDate(Year, Month, Day));
}

void TCalculateTest::Press()
{
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
}

void TCalculateTest::showsAgeAndGuidance_data()
{
    QTest::addColumn<QDate>("Birth");
    QTest::addColumn<int>("FirstMonth");
    QTest::addColumn<int>("LastMonth");
    QTest::addColumn<QString>("YearOfAge");
    QTest::addColumn<int>("GuidanceLines");

    QTest::newRow("under 36 months") << QDate(2024, 6, 10) << 0 << 35 << "2 YAŞINDASINIZ.." << 0;
    QTest::newRow("36 to 47 months") << QDate(2022, 1, 10) << 36 << 47 << "4 YAŞINDASINIZ.." << 2;
    QTest::newRow("48 to 59 months") << QDate(2021, 1, 10) << 48 << 59 << "5 YAŞINDASINIZ.." << 3;
    QTest::newRow("60 to 66 months") << QDate(2020, 3, 10) << 60 << 66 << "6 YAŞINDASINIZ.." << 4;
    QTest::newRow("67 to 68 months") << QDate(2019, 10, 25) << 67 << 68 << "6 YAŞINDASINIZ.." << 4;
    QTest::newRow("69 to 71 months") << QDate(2019, 8, 1) << 69 << 71 << "6 YAŞINDASINIZ.." << 4;
    QTest::newRow("72 months on") << QDate(2010, 1, 1) << 72 << 10000 << "16 YAŞINDASINIZ.." << 1;
}

void TCalculateTest::showsAgeAndGuidance()
{
    QFETCH(QDate, Birth);
    QFETCH(int, FirstMonth);
    QFETCH(int, LastMonth);
    QFETCH(QString, YearOfAge);
    QFETCH(int, GuidanceLines);

    SetBirthDate(Birth.year(), Birth.month(), Birth.day());
    const TDateTime BirthDate = Form->DateTimePicker1->Date();
    Press();

    // Measured to the start of tomorrow, from the picker's whole value.
    const TAgeBreakdown Age = CalculateAge(BirthDate, CalendarToDate(2025, 6, 11));
    QVERIFY(Age.TotalMonths >= FirstMonth && Age.TotalMonths <= LastMonth);
    QCOMPARE(Form->Label1->Caption(), Shown(FormatAgeText(Age)));
    QCOMPARE(Form->Label4->Caption(), YearOfAge);
    QCOMPARE(Form->Label2->Caption(), Shown(FormatGuidanceText(Age.TotalMonths)));
    QCOMPARE(Form->Label2->Caption().count(u'\r'), std::max(GuidanceLines - 1, 0));

    // Each label has taken the size of its text.
    const QFontMetrics Metrics = Form->Label1->fontMetrics();
    QCOMPARE(Form->Label1->size(), QSize(Metrics.horizontalAdvance(Form->Label1->Caption()), 33));
    QCOMPARE(Form->Label2->height(), 16 * std::max(GuidanceLines, 1));
    QCOMPARE(Form->Label4->height(), 43);
    // The picker keeps its value.
    QCOMPARE(Form->DateTimePicker1->Date(), BirthDate);
}

void TCalculateTest::laterPressClearsGuidance()
{
    SetBirthDate(2020, 3, 10);
    Press();
    QCOMPARE(Form->Label2->height(), 64);

    SetBirthDate(2024, 6, 10);
    Press();
    QVERIFY(Form->Label2->Caption().isEmpty());
    QCOMPARE(Form->Label2->size(), QSize(3, 16));
    QCOMPARE(Form->Label4->Caption(), QString::fromUtf8("2 YAŞINDASINIZ.."));
}

void TCalculateTest::keysThatPress_data()
{
    QTest::addColumn<QList<QKeyCombination>>("Keys");
    QTest::addColumn<bool>("Pressed");

    const QKeyCombination Return(Qt::Key_Return);
    QTest::newRow("Return") << QList{Return} << true;
    QTest::newRow("keypad Enter") << QList{QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)} << true;
    QTest::newRow("Space") << QList{QKeyCombination(Qt::Key_Space)} << true;
    QTest::newRow("Shift+Return") << QList{QKeyCombination(Qt::ShiftModifier, Qt::Key_Return)} << false;
    QTest::newRow("Ctrl+Return") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Return)} << false;
    QTest::newRow("Alt+Return") << QList{QKeyCombination(Qt::AltModifier, Qt::Key_Return)} << false;
    QTest::newRow("Shift+Enter")
        << QList{QKeyCombination(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Enter)} << false;
    QTest::newRow("Tab, Return on the picker") << QList{QKeyCombination(Qt::Key_Tab), Return} << false;
    QTest::newRow("Tab, Tab, Return") << QList{QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Tab), Return}
                                      << true;
    QTest::newRow("Escape") << QList{QKeyCombination(Qt::Key_Escape)} << false;
}

void TCalculateTest::keysThatPress()
{
    QFETCH(QList<QKeyCombination>, Keys);
    QFETCH(bool, Pressed);

    for (const QKeyCombination Key : Keys)
        QTest::keyClick(QApplication::focusWidget(), Key.key(), Key.keyboardModifiers());
    QCOMPARE(!Form->Label1->Caption().isEmpty(), Pressed);
    QCOMPARE(!Form->Label4->Caption().isEmpty(), Pressed);
}

void TCalculateTest::failingAgeShowsErrorBox_data()
{
    QTest::addColumn<bool>("EarlierResult");

    QTest::newRow("after a result") << true;
    QTest::newRow("first press") << false;
}

void TCalculateTest::failingAgeShowsErrorBox()
{
    QFETCH(bool, EarlierResult);

    QString Label1Before;
    QString Label4Before;
    if (EarlierResult) {
        SetBirthDate(2020, 3, 10);
        Press();
        Label1Before = Form->Label1->Caption();
        Label4Before = Form->Label4->Caption();
    }

    // Far in the future: the month shift leaves the calendar.
    SetBirthDate(2700, 6, 17);
    TSeenBox Seen;
    WhenModalBoxOpens(Seen, PressOk);
    Press();

    QVERIFY(Seen.Shown);
    QCOMPARE(Seen.ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(Seen.Title, QStringLiteral("tst_calculate"));
    QCOMPARE(Seen.Text, QStringLiteral("Invalid argument to date encode."));
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QCOMPARE(Seen.Buttons, QStringList{"OK"});
    QCOMPARE(Seen.Modality, Qt::ApplicationModal);

    QCOMPARE(Form->Label1->Caption(), Label1Before);
    QCOMPARE(Form->Label4->Caption(), Label4Before);
    QVERIFY(Form->Label2->Caption().isEmpty());

    // The program goes on: the next press computes as usual.
    SetBirthDate(2024, 6, 10);
    Press();
    QCOMPARE(Form->Label4->Caption(), QString::fromUtf8("2 YAŞINDASINIZ.."));
}

void TCalculateTest::failingClockShowsDateMessage_data()
{
    QTest::addColumn<std::function<TCalendarDate()>>("Clock");
    QTest::addColumn<std::function<void(QWidget *)>>("Close");

    QTest::newRow("year beyond 9999, OK") << std::function<TCalendarDate()>([] { return TCalendarDate{10000, 1, 1}; })
                                          << std::function<void(QWidget *)>(PressOk);
    QTest::newRow("clock unreadable, Esc")
        << std::function<TCalendarDate()>([]() -> TCalendarDate { throw std::runtime_error("no clock"); })
        << std::function<void(QWidget *)>(PressEscape);
    QTest::newRow("year beyond 9999, close box")
        << std::function<TCalendarDate()>([] { return TCalendarDate{10000, 1, 1}; })
        << std::function<void(QWidget *)>([](QWidget *Box) { Box->close(); });
}

void TCalculateTest::failingClockShowsDateMessage()
{
    QFETCH(std::function<TCalendarDate()>, Clock);
    QFETCH(std::function<void(QWidget *)>, Close);

    SetBirthDate(2020, 3, 10);
    Press();
    const QString Label1Before = Form->Label1->Caption();
    const QString Label4Before = Form->Label4->Caption();

    // A birth date that would give other texts, had anything been computed.
    SetBirthDate(2010, 1, 1);
    TLocalClock::Source = Clock;
    TSeenBox Seen;
    WhenModalBoxOpens(Seen, Close);
    Press();

    QVERIFY(Seen.Shown);
    QCOMPARE(Seen.ClassName, QStringLiteral("TMessageDialog"));
    QCOMPARE(Seen.Title, QStringLiteral("tst_calculate"));
    QCOMPARE(Seen.Text, QString::fromUtf8("Lütfen TARİHİ doğru girin..."));
    QCOMPARE(Seen.Buttons, QStringList{"OK"});
    QVERIFY(Seen.OkIsDefault);
    QCOMPARE(Seen.Modality, Qt::ApplicationModal);
    QVERIFY(!QApplication::activeModalWidget());
    // No icon beside the text, which is no wider than half the screen; the
    // dialog stands in the middle of the screen.
    QCOMPARE(Seen.Labels, 1);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(Seen.TextWidth > 0 && Seen.TextWidth <= Screen.width() / 2);
    const QPointF Offset = QRectF(Seen.Frame).center() - QRectF(Screen).center();
    QVERIFY2(qAbs(Offset.x()) <= 1 && qAbs(Offset.y()) <= 1, qPrintable(QString::number(Offset.x()) + u',' +
                                                                          QString::number(Offset.y())));

    QCOMPARE(Form->Label1->Caption(), Label1Before);
    QCOMPARE(Form->Label4->Caption(), Label4Before);
    QVERIFY(Form->Label2->Caption().isEmpty());
}

QTEST_MAIN(TCalculateTest)
#include "tst_Calculate.moc"
