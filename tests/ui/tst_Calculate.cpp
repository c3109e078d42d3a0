// The Calculate command behind "Hesapla", pressed with real input events,
// with today fixed at 10 June 2025.
#include "Unit1.h"
#include "age/AgeCalculation.h"
#include "components/application/Application.h"
#include "components/base/LocalClock.h"
#include "components/controls/MessageDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const TCalendarDate Today {2025, 6, 10};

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
    // The main window's Label4, Label1 and Label2 while the box was open.
    QStringList CaptionsWhileOpen;
};

QStringList CaptionsOfMainWindow()
{
    QStringList Captions;
    for (QWidget *Window : QApplication::topLevelWidgets()) {
        if (Window->objectName() != u"F1")
            continue;
        for (const char *Name : {"Label4", "Label1", "Label2"})
            Captions.append(Window->findChild<TLabel *>(QLatin1StringView(Name))->Caption());
    }
    return Captions;
}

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
        Seen.CaptionsWhileOpen = CaptionsOfMainWindow();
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
    void refusedBirthDateShowsDateMessage_data();
    void refusedBirthDateShowsDateMessage();
    void failingClockShowsDateMessage_data();
    void failingClockShowsDateMessage();

private:
    void SetBirthDate(uint16_t Year, uint16_t Month, uint16_t Day);
    void Press();
    // Keys as typed: characters, and {Tab} or {Backspace}.
    void TypeKeys(const QString &Keys);
    // Label4, Label1 and Label2, top to bottom.
    QStringList AllCaptions() const;

    std::unique_ptr<TF1> m_form;
};

void TCalculateTest::initTestCase()
{
    Application->Initialize();
}

void TCalculateTest::init()
{
    TLocalClock::Source = [] { return Today; };
    m_form = std::make_unique<TF1>();
    Application->ReportFailuresOf(*m_form);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TCalculateTest::cleanup()
{
    m_form.reset();
    TLocalClock::Source = &TLocalClock::SystemToday;
}

void TCalculateTest::SetBirthDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    m_form->DateTimePicker1->SetDate(CalendarToDate(Year, Month, Day));
}

void TCalculateTest::Press()
{
    QTest::mouseClick(m_form->Button1, Qt::LeftButton);
}

void TCalculateTest::TypeKeys(const QString &Keys)
{
    QString Rest = Keys;
    while (!Rest.isEmpty()) {
        QWidget *Focused = QApplication::focusWidget();
        if (Rest.startsWith(u"{Tab}")) {
            QTest::keyClick(Focused, Qt::Key_Tab);
            Rest.remove(0, 5);
        } else if (Rest.startsWith(u"{Backspace}")) {
            QTest::keyClick(Focused, Qt::Key_Backspace);
            Rest.remove(0, 11);
        } else {
            QTest::keyClick(Focused, Rest.at(0).toLatin1());
            Rest.remove(0, 1);
        }
    }
}

QStringList TCalculateTest::AllCaptions() const
{
    return {m_form->Label4->Caption(), m_form->Label1->Caption(), m_form->Label2->Caption()};
}

void TCalculateTest::showsAgeAndGuidance_data()
{
    QTest::addColumn<QDate>("Birth");
    QTest::addColumn<QString>("YearOfAge");
    QTest::addColumn<QString>("AgeLine");
    QTest::addColumn<QString>("Guidance");

    // Worked out by hand from the rules, with today 10 June 2025: the age is
    // measured from the birth day at 14:50:19.975 to the start of 11 June.
    QTest::newRow("under 36 months") << QDate(2024, 6, 10) << u"2 YAŞINDASINIZ.."_s << u"1 Yıl 0 Ay 0  Gün Yaşadınız"_s
                                     << QString();
    QTest::newRow("36 to 47 months")
        << QDate(2022, 1, 10) << u"4 YAŞINDASINIZ.."_s << u"3 Yıl 4 Ay 31  Gün Yaşadınız"_s
        << u"40  Aylıksınız..ve du duruma göre : \rAnaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz"_s;
    QTest::newRow("48 to 59 months") << QDate(2021, 1, 10) << u"5 YAŞINDASINIZ.."_s << u"4 Yıl 4 Ay 31  Gün Yaşadınız"_s
                                     << u"52  Aylıksınız..ve du duruma göre : \rAna sınıflarına, \r"
                                        u"Anaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz"_s;
    QTest::newRow("60 to 66 months")
        << QDate(2020, 3, 10) << u"6 YAŞINDASINIZ.."_s << u"5 Yıl 3 Ay 0  Gün Yaşadınız"_s
        << u"63  Aylıksınız..ve du duruma göre : \r"
           u"Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.\r"
           u"Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına\rKAYIT yaptırabilir"_s;
    QTest::newRow("67 months") << QDate(2019, 10, 25) << u"6 YAŞINDASINIZ.."_s << u"5 Yıl 7 Ay 16  Gün Yaşadınız"_s
                               << u"67  Aylıksınız..ve du duruma göre : \r"
                                  u"İlkokulların birinci sınıfına kayıt edilebilir.Ayrıca,\r"
                                  u"velinin vereceği dilekçe ile Anaokulu ve Ana sınıflarına\rKAYIT yaptırılabilir."_s;
    QTest::newRow("70 months") << QDate(2019, 8, 1) << u"6 YAŞINDASINIZ.."_s << u"5 Yıl 10 Ay 9  Gün Yaşadınız"_s
                               << u"70  Aylıksınız..ve du duruma göre : \r"
                                  u"İlkokulların KESİN kayıt yaşındasınız.Fakat, ilkokula başlamaya hazır olmadığını\r"
                                  u" belgeleyen sağlık raporu ile okul öncesi eğitime yönlendirebilir\r"
                                  u"veya kayıtlarını bir yıl erteleyebilir."_s;
    QTest::newRow("72 months on") << QDate(2010, 1, 1) << u"16 YAŞINDASINIZ.."_s << u"15 Yıl 5 Ay 9  Gün Yaşadınız"_s
                                  << u"185  Aylıksınız.."_s;
}

void TCalculateTest::showsAgeAndGuidance()
{
    QFETCH(QDate, Birth);
    QFETCH(QString, YearOfAge);
    QFETCH(QString, AgeLine);
    QFETCH(QString, Guidance);

    SetBirthDate(Birth.year(), Birth.month(), Birth.day());
    const TDateTime BirthDate = m_form->DateTimePicker1->Date();
    Press();

    QCOMPARE(m_form->Label4->Caption(), YearOfAge);
    QCOMPARE(m_form->Label1->Caption(), AgeLine);
    QCOMPARE(m_form->Label2->Caption(), Guidance);

    // Each label has taken the size of its text.
    const QFontMetrics Metrics = m_form->Label1->fontMetrics();
    QCOMPARE(m_form->Label1->size(), QSize(Metrics.horizontalAdvance(AgeLine), 33));
    QCOMPARE(m_form->Label2->height(), 16 * static_cast<int>(Guidance.count(u'\r') + 1));
    QCOMPARE(m_form->Label4->height(), 43);
    // The picker keeps its value.
    QCOMPARE(m_form->DateTimePicker1->Date(), BirthDate);
}

void TCalculateTest::laterPressClearsGuidance()
{
    SetBirthDate(2020, 3, 10);
    Press();
    QCOMPARE(m_form->Label2->height(), 64);

    SetBirthDate(2024, 6, 10);
    Press();
    QVERIFY(m_form->Label2->Caption().isEmpty());
    QCOMPARE(m_form->Label2->size(), QSize(3, 16));
    QCOMPARE(m_form->Label4->Caption(), QString::fromUtf8("2 YAŞINDASINIZ.."));
}

void TCalculateTest::keysThatPress_data()
{
    QTest::addColumn<QList<QKeyCombination>>("Keys");
    QTest::addColumn<bool>("Pressed");

    const QKeyCombination Return(Qt::Key_Return);
    QTest::newRow("Return") << QList {Return} << true;
    QTest::newRow("keypad Enter") << QList {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)} << true;
    QTest::newRow("Space") << QList {QKeyCombination(Qt::Key_Space)} << true;
    QTest::newRow("Shift+Return") << QList {QKeyCombination(Qt::ShiftModifier, Qt::Key_Return)} << false;
    QTest::newRow("Ctrl+Return") << QList {QKeyCombination(Qt::ControlModifier, Qt::Key_Return)} << false;
    QTest::newRow("Alt+Return") << QList {QKeyCombination(Qt::AltModifier, Qt::Key_Return)} << false;
    QTest::newRow("Shift+Enter") << QList {QKeyCombination(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Enter)}
                                 << false;
    QTest::newRow("Tab, Return on the picker") << QList {QKeyCombination(Qt::Key_Tab), Return} << false;
    QTest::newRow("Tab, Tab, Return") << QList {QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Tab), Return}
                                      << true;
    QTest::newRow("Escape") << QList {QKeyCombination(Qt::Key_Escape)} << false;
}

void TCalculateTest::keysThatPress()
{
    QFETCH(QList<QKeyCombination>, Keys);
    QFETCH(bool, Pressed);

    for (const QKeyCombination Key : Keys)
        QTest::keyClick(QApplication::focusWidget(), Key.key(), Key.keyboardModifiers());
    QCOMPARE(!m_form->Label1->Caption().isEmpty(), Pressed);
    QCOMPARE(!m_form->Label4->Caption().isEmpty(), Pressed);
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

    if (EarlierResult) {
        SetBirthDate(2020, 3, 10);
        Press();
        QVERIFY(!m_form->Label2->Caption().isEmpty());
    }

    // On the last day of 9999 tomorrow lies in the year 10000, which the
    // first anchor of the age cannot be moved to.
    TLocalClock::Source = [] { return TCalendarDate {9999, 12, 31}; };
    SetBirthDate(9999, 6, 10);
    TSeenBox Seen;
    WhenModalBoxOpens(Seen, PressOk);
    Press();

    QVERIFY(Seen.Shown);
    QCOMPARE(Seen.ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(Seen.Title, QStringLiteral("tst_calculate"));
    QCOMPARE(Seen.Text, QStringLiteral("Invalid argument to date encode."));
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QCOMPARE(Seen.Buttons, QStringList {"OK"});
    QCOMPARE(Seen.Modality, Qt::ApplicationModal);
    // No earlier answer stays beside the failed date.
    QCOMPARE(Seen.CaptionsWhileOpen, QStringList({QString(), QString(), QString()}));
    QCOMPARE(AllCaptions(), QStringList({QString(), QString(), QString()}));

    // The program goes on: the next press computes as usual.
    TLocalClock::Source = [] { return Today; };
    SetBirthDate(2024, 6, 10);
    Press();
    QCOMPARE(m_form->Label4->Caption(), u"2 YAŞINDASINIZ.."_s);
}

void TCalculateTest::refusedBirthDateShowsDateMessage_data()
{
    QTest::addColumn<QString>("Typed");

    // Typed in a Turkish field over the stored 23.01.2017: each is no birth
    // date of someone alive today, 10 June 2025.
    QTest::newRow("tomorrow") << "{Tab}11.06.2025";
    QTest::newRow("a year ahead") << "{Tab}10.6.2026";
    QTest::newRow("far ahead") << "{Tab}17.6.2700";
    QTest::newRow("last day of the calendar") << "{Tab}31.12.9999";
    QTest::newRow("31 April") << "{Tab}31.04.1990";
    QTest::newRow("29 February of a common year") << "{Tab}29.2.2019";
    QTest::newRow("day left empty") << "{Tab}{Backspace}{Tab}";
}

void TCalculateTest::refusedBirthDateShowsDateMessage()
{
    QFETCH(QString, Typed);

    m_form->DateTimePicker1->setLocale(QLocale(QStringLiteral("tr_TR")));
    SetBirthDate(2020, 3, 10);
    Press();
    QVERIFY(!m_form->Label2->Caption().isEmpty());

    m_form->Button1->setFocus();
    TypeKeys(Typed);
    TSeenBox Seen;
    WhenModalBoxOpens(Seen, PressOk);
    Press();

    QVERIFY(Seen.Shown);
    QCOMPARE(Seen.ClassName, QStringLiteral("TMessageDialog"));
    QCOMPARE(Seen.Text, u"Lütfen TARİHİ doğru girin..."_s);
    // Nothing was computed, and no earlier answer stays beside the date.
    QCOMPARE(Seen.CaptionsWhileOpen, QStringList({QString(), QString(), QString()}));
    QCOMPARE(AllCaptions(), QStringList({QString(), QString(), QString()}));

    // Today itself is a birth date.
    m_form->DateTimePicker1->SetDate(CalendarToDate(2025, 6, 10));
    Press();
    QCOMPARE(m_form->Label1->Caption(), u"0 Yıl 0 Ay 0  Gün Yaşadınız"_s);
}

void TCalculateTest::failingClockShowsDateMessage_data()
{
    QTest::addColumn<std::function<TCalendarDate()>>("Clock");
    QTest::addColumn<std::function<void(QWidget *)>>("Close");

    const auto BeyondYear9999 = [] { return TCalendarDate {10000, 1, 1}; };
    QTest::newRow("year beyond 9999, OK")
        << std::function<TCalendarDate()>(BeyondYear9999) << std::function<void(QWidget *)>(PressOk);
    QTest::newRow("clock unreadable, Esc")
        << std::function<TCalendarDate()>([]() -> TCalendarDate { throw std::runtime_error("no clock"); })
        << std::function<void(QWidget *)>(PressEscape);
    QTest::newRow("year beyond 9999, close box") << std::function<TCalendarDate()>(BeyondYear9999)
                                                 << std::function<void(QWidget *)>([](QWidget *Box) { Box->close(); });
}

void TCalculateTest::failingClockShowsDateMessage()
{
    QFETCH(std::function<TCalendarDate()>, Clock);
    QFETCH(std::function<void(QWidget *)>, Close);

    SetBirthDate(2020, 3, 10);
    Press();
    QVERIFY(!m_form->Label1->Caption().isEmpty());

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
    QCOMPARE(Seen.Buttons, QStringList {"OK"});
    QVERIFY(Seen.OkIsDefault);
    QCOMPARE(Seen.Modality, Qt::ApplicationModal);
    QVERIFY(!QApplication::activeModalWidget());
    // No icon beside the text, which is no wider than half the screen; the
    // dialog stands in the middle of the screen.
    QCOMPARE(Seen.Labels, 1);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(Seen.TextWidth > 0 && Seen.TextWidth <= Screen.width() / 2);
    const QPointF Offset = QRectF(Seen.Frame).center() - QRectF(Screen).center();
    QVERIFY2(qAbs(Offset.x()) <= 1 && qAbs(Offset.y()) <= 1,
        qPrintable(QString::number(Offset.x()) + u',' + QString::number(Offset.y())));

    // No earlier answer stays beside a date that could not be read.
    QCOMPARE(Seen.CaptionsWhileOpen, QStringList({QString(), QString(), QString()}));
    QCOMPARE(AllCaptions(), QStringList({QString(), QString(), QString()}));
}

QTEST_MAIN(TCalculateTest)
#include "tst_Calculate.moc"
