// The Calculate command behind "Hesapla", pressed with real input events,
// with today fixed at 10 June 2025.
#include "FixedToday.h"
#include "KeyPlayer.h"
#include "ModalBoxAnswerer.h"
#include "QtWidgets.h"
#include "Unit1.h"
#include "age/AgeCalculation.h"
#include "components/Application.h"

#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The day the form takes for today: the member m_today starts with it and init() sets it again
// before each test. The age lines written out in the data rows hold for this day alone, so another
// day here means working them out anew.
const TCalendarDate Today {2025, 6, 10};
// What AllCaptions() gives when the three result labels are empty. It has three entries, so it
// also differs from a list that was never filled: a check of CaptionsWhileOpen against it fails if
// the box never opened.
const QStringList NoResults {QString(), QString(), QString()};

} // namespace

// Makes the answer a type Qt's meta-type system knows, as the Answer column of
// failingClockShowsDateMessage_data() needs. It stands outside the unnamed namespace because the
// macro specialises a template of Qt's at global scope.
Q_DECLARE_METATYPE(TModalBoxAnswerer::TAnswer)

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
    // Label4, Label1 and Label2, top to bottom.
    QStringList AllCaptions() const;

    // Declared before the form, and so destroyed after it: the fixed day is in force for as long
    // as a form exists.
    TFixedToday m_today {Today};
    std::unique_ptr<TF1> m_form;
};

void TCalculateTest::initTestCase()
{
    // Runs once, before the first init() makes a form. QTEST_MAIN has already built the Qt
    // application by then.
    Application->Initialize();
}

void TCalculateTest::init()
{
    m_today.Set(Today);
    m_form = std::make_unique<TF1>();
    Widget(m_form.get())->show();
    QVERIFY(QTest::qWaitForWindowActive(Widget(m_form.get())));
}

void TCalculateTest::cleanup()
{
    // Each test and data row gets a form of its own. The rows of keysThatPress() rely on that, as
    // they take an empty caption to mean that nothing was pressed.
    m_form.reset();
}

void TCalculateTest::SetBirthDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    m_form->DateTimePicker1->SetDate(CalendarToDate(Year, Month, Day));
}

void TCalculateTest::Press()
{
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
}

QStringList TCalculateTest::AllCaptions() const
{
    return {
        Widget(m_form->Label4)->ShownText(), Widget(m_form->Label1)->ShownText(), Widget(m_form->Label2)->ShownText()};
}

void TCalculateTest::showsAgeAndGuidance_data()
{
    // Each row can be traced by hand. Born 10 January 2022: three years reach 10 January 2025,
    // four months 10 May, and 31 days 10 June at 14:50, with some nine hours left over that make
    // no further day. The months are 3 * 12 + 4 = 40, which picks the guidance, and the year of
    // age is the completed years plus one, 4.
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
    // The months decide, not the year of age: this row, the one before and the one after all say
    // 6, but 63, 67 and 70 months give three different texts.
    QTest::newRow("67 months") << QDate(2019, 10, 25) << u"6 YAŞINDASINIZ.."_s << u"5 Yıl 7 Ay 16  Gün Yaşadınız"_s
                               << u"67  Aylıksınız..ve du duruma göre : \r"
                                  u"İlkokulların birinci sınıfına kayıt edilebilir.Ayrıca,\r"
                                  u"velinin vereceği dilekçe ile Anaokulu ve Ana sınıflarına\rKAYIT yaptırılabilir."_s;
    QTest::newRow("70 months") << QDate(2019, 8, 1) << u"6 YAŞINDASINIZ.."_s << u"5 Yıl 10 Ay 9  Gün Yaşadınız"_s
                               << u"70  Aylıksınız..ve du duruma göre : \r"
                                  u"İlkokulların KESİN kayıt yaşındasınız.Fakat, ilkokula başlamaya hazır olmadığını\r"
                                  u" belgeleyen sağlık raporu ile okul öncesi eğitime yönlendirebilir\r"
                                  u"veya kayıtlarını bir yıl erteleyebilir."_s;
    // From 72 months on, only the count of months is left, without a line break: 15 * 12 + 5 =
    // 185.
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

    QCOMPARE(Widget(m_form->Label4)->ShownText(), YearOfAge);
    QCOMPARE(Widget(m_form->Label1)->ShownText(), AgeLine);
    // Shown a line at each carriage return.
    QCOMPARE(Widget(m_form->Label2)->ShownText(), QString(Guidance).replace(u'\r', u'\n'));

    // Each label has taken the size of its text.
    const QFontMetrics Metrics = Widget(m_form->Label1)->fontMetrics();
    QCOMPARE(Widget(m_form->Label1)->size(), QSize(Metrics.horizontalAdvance(AgeLine), 33));
    QCOMPARE(Widget(m_form->Label2)->height(), 16 * static_cast<int>(Guidance.count(u'\r') + 1));
    QCOMPARE(Widget(m_form->Label4)->height(), 43);
    // The picker keeps its value.
    QCOMPARE(m_form->DateTimePicker1->Date(), BirthDate);
}

void TCalculateTest::laterPressClearsGuidance()
{
    SetBirthDate(2020, 3, 10);
    Press();
    QCOMPARE(Widget(m_form->Label2)->height(), 64);

    SetBirthDate(2024, 6, 10);
    Press();
    QVERIFY(Widget(m_form->Label2)->ShownText().isEmpty());
    QCOMPARE(Widget(m_form->Label2)->size(), QSize(3, 16));
    QCOMPARE(Widget(m_form->Label4)->ShownText(), QString::fromUtf8("2 YAŞINDASINIZ.."));
}

void TCalculateTest::keysThatPress_data()
{
    QTest::addColumn<QList<QKeyCombination>>("Keys");
    QTest::addColumn<bool>("Pressed");

    const QKeyCombination Return(Qt::Key_Return);
    // A new form has its focus on the button, so a key sent without Tab goes there.
    QTest::newRow("Return") << QList {Return} << true;
    // The keypad's Enter carries the keypad modifier by nature and still presses. Shift, Ctrl or
    // Alt held with the key stops it.
    QTest::newRow("keypad Enter") << QList {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)} << true;
    QTest::newRow("Space") << QList {QKeyCombination(Qt::Key_Space)} << true;
    QTest::newRow("Shift+Return") << QList {QKeyCombination(Qt::ShiftModifier, Qt::Key_Return)} << false;
    QTest::newRow("Ctrl+Return") << QList {QKeyCombination(Qt::ControlModifier, Qt::Key_Return)} << false;
    QTest::newRow("Alt+Return") << QList {QKeyCombination(Qt::AltModifier, Qt::Key_Return)} << false;
    QTest::newRow("Shift+Enter") << QList {QKeyCombination(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Enter)}
                                 << false;
    // One Tab leaves the button for the picker, where Return computes nothing; a second Tab comes
    // back to the button, and Return presses again.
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
    QCOMPARE(!Widget(m_form->Label1)->ShownText().isEmpty(), Pressed);
    QCOMPARE(!Widget(m_form->Label4)->ShownText().isEmpty(), Pressed);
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
        QVERIFY(!Widget(m_form->Label2)->ShownText().isEmpty());
    }

    // On the last day of 9999 tomorrow lies in the year 10000, which the
    // first anchor of the age cannot be moved to.
    m_today.Set({9999, 12, 31});
    SetBirthDate(9999, 6, 10);
    TModalBoxAnswerer Answerer(TModalBoxAnswerer::PressOk);
    QStringList CaptionsWhileOpen;
    Answerer.SetWhileOpen([&](QWidget *) { CaptionsWhileOpen = AllCaptions(); });
    Press();

    const QList<TSeenBox> Seen = Answerer.TakeSeen();
    QCOMPARE(Seen.size(), 1);
    QCOMPARE(Seen[0].ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(Seen[0].Title, QStringLiteral("tst_calculate"));
    QCOMPARE(Seen[0].Text, QStringLiteral("Invalid argument to date encode."));
    QCOMPARE(Seen[0].Icon, QMessageBox::Critical);
    QCOMPARE(Seen[0].Buttons, QStringList {"OK"});
    QCOMPARE(Seen[0].Modality, Qt::ApplicationModal);
    // No earlier answer stays beside the failed date.
    QCOMPARE(CaptionsWhileOpen, NoResults);
    QCOMPARE(AllCaptions(), NoResults);

    // The program goes on: the next press computes as usual.
    m_today.Set(Today);
    SetBirthDate(2024, 6, 10);
    Press();
    QCOMPARE(Widget(m_form->Label4)->ShownText(), u"2 YAŞINDASINIZ.."_s);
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
    // Tab marks the day and Backspace erases it, so the month and year stay behind without a day.
    QTest::newRow("day left empty") << "{Tab}{Backspace}{Tab}";
}

void TCalculateTest::refusedBirthDateShowsDateMessage()
{
    QFETCH(QString, Typed);

    Widget(m_form->DateTimePicker1)->setLocale(QLocale(QStringLiteral("tr_TR")));
    SetBirthDate(2020, 3, 10);
    Press();
    QVERIFY(!Widget(m_form->Label2)->ShownText().isEmpty());

    Widget(m_form->Button1)->setFocus();
    TKeyPlayer(Widget(m_form->DateTimePicker1)).Play(Typed);
    TModalBoxAnswerer Answerer(TModalBoxAnswerer::PressOk);
    QStringList CaptionsWhileOpen;
    Answerer.SetWhileOpen([&](QWidget *) { CaptionsWhileOpen = AllCaptions(); });
    Press();

    const QList<TSeenBox> Seen = Answerer.TakeSeen();
    QCOMPARE(Seen.size(), 1);
    QCOMPARE(Seen[0].ClassName, QStringLiteral("TMessageDialog"));
    QCOMPARE(Seen[0].Text, u"Lütfen TARİHİ doğru girin..."_s);
    // Nothing was computed, and no earlier answer stays beside the date.
    QCOMPARE(CaptionsWhileOpen, NoResults);
    QCOMPARE(AllCaptions(), NoResults);

    // Today itself is a birth date.
    m_form->DateTimePicker1->SetDate(CalendarToDate(2025, 6, 10));
    Press();
    QCOMPARE(Widget(m_form->Label1)->ShownText(), u"0 Yıl 0 Ay 0  Gün Yaşadınız"_s);
}

void TCalculateTest::failingClockShowsDateMessage_data()
{
    QTest::addColumn<bool>("BeyondAnyDate");
    QTest::addColumn<TModalBoxAnswerer::TAnswer>("Answer");

    // A today the calendar cannot encode, and one the clock's reading
    // cannot even hold.
    QTest::newRow("year beyond 9999, OK") << false << TModalBoxAnswerer::PressOk;
    QTest::newRow("year beyond 65535, Esc") << true << TModalBoxAnswerer::PressEscape;
    QTest::newRow("year beyond 9999, close box") << false << TModalBoxAnswerer::CloseBox;
}

void TCalculateTest::failingClockShowsDateMessage()
{
    QFETCH(bool, BeyondAnyDate);
    QFETCH(TModalBoxAnswerer::TAnswer, Answer);

    SetBirthDate(2020, 3, 10);
    Press();
    QVERIFY(!Widget(m_form->Label1)->ShownText().isEmpty());

    // A birth date that would give other texts, had anything been computed.
    SetBirthDate(2010, 1, 1);
    if (BeyondAnyDate)
        m_today.SetBeyondAnyDate();
    else
        m_today.SetBeyondTheCalendar();
    TModalBoxAnswerer Answerer(Answer);
    QStringList CaptionsWhileOpen;
    Answerer.SetWhileOpen([&](QWidget *Box) {
        CaptionsWhileOpen = AllCaptions();
        // No icon beside the text, which is no wider than half the screen;
        // the dialog stands in the middle of the screen.
        const QList<QLabel *> Labels = Box->findChildren<QLabel *>();
        QCOMPARE(Labels.size(), 1);
        const QRect Screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(Labels[0]->width() > 0 && Labels[0]->width() <= Screen.width() / 2);
        const QPointF Offset = QRectF(Box->frameGeometry()).center() - QRectF(Screen).center();
        QVERIFY2(qAbs(Offset.x()) <= 1 && qAbs(Offset.y()) <= 1,
            qPrintable(QString::number(Offset.x()) + u',' + QString::number(Offset.y())));
    });
    Press();

    const QList<TSeenBox> Seen = Answerer.TakeSeen();
    QCOMPARE(Seen.size(), 1);
    QCOMPARE(Seen[0].ClassName, QStringLiteral("TMessageDialog"));
    QCOMPARE(Seen[0].Title, QStringLiteral("tst_calculate"));
    QCOMPARE(Seen[0].Text, u"Lütfen TARİHİ doğru girin..."_s);
    QCOMPARE(Seen[0].Buttons, QStringList {"OK"});
    QCOMPARE(Seen[0].DefaultButton, QStringLiteral("OK"));
    QCOMPARE(Seen[0].Modality, Qt::ApplicationModal);
    QVERIFY(!QApplication::activeModalWidget());

    // No earlier answer stays beside a date that could not be read.
    QCOMPARE(CaptionsWhileOpen, NoResults);
    QCOMPARE(AllCaptions(), NoResults);
}

QTEST_MAIN(TCalculateTest)
#include "tst_Calculate.moc"
