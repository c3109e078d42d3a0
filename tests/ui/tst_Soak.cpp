// Thousands of presses of "Hesapla" in the real window, each after a birth
// date set through the picker as a user would (typed into the field, or
// chosen in the drop-down calendar) and with a different today. After every
// press the labels must show exactly what the age library gives for the
// picker's value and that today, or, where the birth date lies after today
// or the library fails, be empty while the box is answered.
//
// A fixed number of presses, 5000; SOAK_SEED repeats a run and SOAK_PRESSES
// changes the count. The test measures neither time nor memory:
// scripts/memcheck runs it twice to report how far resident memory grows
// over the presses.

#include "FixedToday.h"
#include "ModalBoxAnswerer.h"
#include "QtWidgets.h"
#include "Unit1.h"
#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"
#include "components/Application.h"
#include "qt/base/CodePage1254Text.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

#include <bit>
#include <cmath>
#include <memory>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

int EnvironmentNumber(const char *Name, int Default)
{
    bool Valid = false;
    const int Value = qEnvironmentVariableIntValue(Name, &Valid);
    return Valid ? Value : Default;
}

// The offscreen platform says at every popup that it cannot raise or grab;
// thousands of those lines would bury the run's own report.
QtMessageHandler TestLogHandler = nullptr;

void QuietOffscreenNotes(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    if (Type == QtWarningMsg && Message.startsWith(u"This plugin does not support"))
        return;
    TestLogHandler(Type, Context, Message);
}

struct TLabelTexts {
    QString Age;
    QString YearOfAge;
    QString Guidance;

    friend bool operator==(const TLabelTexts &, const TLabelTexts &) = default;
};

} // namespace

class TSoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void manyPressesShowTheLibrarysTexts();

private:
    TCalendarDate RandomToday();
    void TypeBirthDate();
    void ChooseBirthDateInCalendar();
    void MoveToSection(TDateFormat::TSectionKind Kind);
    void ClickDayInCalendar(int Day);
    TLabelTexts Labels() const;

    std::mt19937 m_random;
    std::unique_ptr<TF1> m_form;
    TCalendarDate m_today {2025, 6, 10};
    TFixedToday m_fixedToday {m_today};
};

void TSoakTest::initTestCase()
{
    const int Seed = EnvironmentNumber("SOAK_SEED", 20261216);
    qInfo("seed %d", Seed);
    m_random.seed(static_cast<std::mt19937::result_type>(Seed));
    TestLogHandler = qInstallMessageHandler(QuietOffscreenNotes);
    Application->Initialize();
    m_form = std::make_unique<TF1>();
    Widget(m_form.get())->show();
    QVERIFY(QTest::qWaitForWindowActive(Widget(m_form.get())));
}

void TSoakTest::cleanupTestCase()
{
    qInstallMessageHandler(TestLogHandler);
    m_form.reset();
}

TCalendarDate TSoakTest::RandomToday()
{
    // Mostly todays of people alive now, sometimes any day the clock could
    // give, the last encodable one included.
    std::uniform_int_distribution<int> Kind(0, 9);
    const int Chosen = Kind(m_random);
    if (Chosen == 0)
        return {9999, 12, 31};
    const double First = Chosen <= 2 ? CalendarToDate(1, 1, 1) : CalendarToDate(1950, 1, 1);
    const double Last = Chosen <= 2 ? CalendarToDate(9999, 12, 31) : CalendarToDate(2100, 12, 31);
    std::uniform_int_distribution<int> Day(static_cast<int>(First), static_cast<int>(Last));
    const TCalendarDate Date = DateToCalendar(Day(m_random));
    return {Date.Year, Date.Month, Date.Day};
}

void TSoakTest::MoveToSection(TDateFormat::TSectionKind Kind)
{
    TDateTimePickerWidget *Picker = Widget(m_form->DateTimePicker1);
    QTest::keyClick(Picker, Qt::Key_Home);
    for (int Move = 0; Move < Picker->Format().IndexOf(Kind); ++Move)
        QTest::keyClick(Picker, Qt::Key_Right);
}

// Day (up to 28, valid in every month), then month, then a four-digit year,
// typed into the field's sections.
void TSoakTest::TypeBirthDate()
{
    std::uniform_int_distribution<int> Day(1, 28);
    std::uniform_int_distribution<int> Month(1, 12);
    // Mostly birth years of people alive now, sometimes any four-digit year.
    std::bernoulli_distribution AnyYear(0.2);
    std::uniform_int_distribution<int> RecentYear(1900, 2100);
    std::uniform_int_distribution<int> FourDigitYear(1000, 9999);
    // On the last day of the calendar, a birth in its last year now and then:
    // the one age that cannot be computed, which the error box reports.
    const bool LastYear = m_today.Year == MaxEncodableYear && AnyYear(m_random);
    const int Year = LastYear ? MaxEncodableYear : AnyYear(m_random) ? FourDigitYear(m_random) : RecentYear(m_random);
    const int Typed[] = {Day(m_random), Month(m_random), Year};

    QTest::keyClick(Widget(m_form->Button1), Qt::Key_Tab);
    QVERIFY(Widget(m_form->DateTimePicker1)->hasFocus());
    const TDateFormat::TSectionKind Sections[] = {TDateFormat::Day, TDateFormat::Month, TDateFormat::Year};
    for (int Part = 0; Part < 3; ++Part) {
        MoveToSection(Sections[Part]);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(Widget(m_form->DateTimePicker1), QString::number(Typed[Part]));
    }
    const TCalendarDate Shown = DateToCalendar(m_form->DateTimePicker1->Date());
    QCOMPARE(QDate(Shown.Year, Shown.Month, Shown.Day), QDate(Typed[2], Typed[1], Typed[0]));
}

void TSoakTest::ClickDayInCalendar(int Day)
{
    auto *View = Widget(m_form->DateTimePicker1)->CalendarWidget()->findChild<QTableView *>();
    QVERIFY(View);
    const QAbstractItemModel *Model = View->model();
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        for (int Column = 0; Column < Model->columnCount(); ++Column) {
            const QModelIndex Index = Model->index(Row, Column);
            if (Index.data().toString() == QString::number(Day)) {
                QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, View->visualRect(Index).center());
                return;
            }
        }
    }
    QFAIL("day not shown in the calendar");
}

// Opens the calendar with F4; mostly chooses a day of the shown month, now
// and then closes it with Escape instead, which must change nothing.
void TSoakTest::ChooseBirthDateInCalendar()
{
    TDateTimePickerWidget *Picker = Widget(m_form->DateTimePicker1);
    const TDateTime Before = Picker->Value();
    QTest::keyClick(Widget(m_form->Button1), Qt::Key_Tab);
    QTest::keyClick(Picker, Qt::Key_F4);
    QWidget *Popup = Picker->CalendarWidget()->window();
    QTRY_VERIFY(Popup->isVisible());

    std::uniform_int_distribution<int> Choice(0, 4);
    if (Choice(m_random) == 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Popup->isVisible());
        QCOMPARE(std::bit_cast<quint64>(Picker->Value()), std::bit_cast<quint64>(Before));
        return;
    }
    // Days 15 to 24 appear once in the six weeks the calendar shows.
    std::uniform_int_distribution<int> Day(15, 24);
    const int Chosen = Day(m_random);
    ClickDayInCalendar(Chosen);
    QTRY_VERIFY(!Popup->isVisible());
    QCOMPARE(DateToCalendar(Picker->Value()).Day, Chosen);
}

TLabelTexts TSoakTest::Labels() const
{
    return {
        Widget(m_form->Label1)->ShownText(), Widget(m_form->Label4)->ShownText(), Widget(m_form->Label2)->ShownText()};
}

void TSoakTest::manyPressesShowTheLibrarysTexts()
{
    const int Presses = EnvironmentNumber("SOAK_PRESSES", 5000);
    // Each box is answered with Enter as soon as it is open.
    TModalBoxAnswerer Answerer(TModalBoxAnswerer::PressEnter);
    std::bernoulli_distribution TypeIntoField(0.6);
    int Refusals = 0;
    int ErrorBoxes = 0;

    for (int Done = 0; Done < Presses; ++Done) {
        m_today = RandomToday();
        m_fixedToday.Set(m_today);
        // The offscreen platform has no window manager to give the
        // activation back when the calendar's popup closes; do its part.
        if (!Widget(m_form.get())->isActiveWindow()) {
            Widget(m_form.get())->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Widget(m_form.get())));
        }
        if (TypeIntoField(m_random))
            TypeBirthDate();
        else
            ChooseBirthDateInCalendar();
        if (QTest::currentTestFailed())
            return;

        const TDateTime Birth = m_form->DateTimePicker1->Date();
        const TDateTime Reference = ReferenceDateFor(m_today);
        // A birth date after today is refused before anything is computed.
        const bool Refused = std::trunc(Birth) >= Reference;
        std::optional<TAgeBreakdown> Age;
        try {
            if (!Refused)
                Age = CalculateAge(Birth, Reference);
        } catch (const EConvertError &) {
        }
        QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
        const QList<TSeenBox> Seen = Answerer.TakeSeen();

        const QString Where = QStringLiteral("press %1: birth %2, today %3-%4-%5")
                                  .arg(Done)
                                  .arg(Birth, 0, 'g', 17)
                                  .arg(m_today.Year)
                                  .arg(m_today.Month)
                                  .arg(m_today.Day);
        if (Age) {
            // Shown a line at each carriage return.
            const auto Shown = [](const std::string &Text) { return TextFromCodePage1254(Text).replace(u'\r', u'\n'); };
            const TLabelTexts Expected {Shown(FormatAgeText(*Age)), Shown(FormatYearOfAgeText(Age->Years)),
                Shown(FormatGuidanceText(Age->TotalMonths))};
            QVERIFY2(Labels() == Expected, qPrintable(Where));
            QVERIFY2(Seen.isEmpty(), qPrintable(Where + QStringLiteral(": a box opened")));
        } else {
            ++(Refused ? Refusals : ErrorBoxes);
            const QString Said = Refused ? u"Lütfen TARİHİ doğru girin..."_s : u"Invalid argument to date encode."_s;
            QVERIFY2(Seen.size() == 1, qPrintable(Where + QStringLiteral(": no box, or more than one")));
            QVERIFY2(Seen[0].Text == Said, qPrintable(Where + QStringLiteral(": ") + Seen[0].Text));
            QVERIFY2(Labels() == TLabelTexts(), qPrintable(Where));
            // Answered, the box hands the activation back to the window.
            QTRY_VERIFY2(Widget(m_form.get())->isActiveWindow(), qPrintable(Where));
        }
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(Where));
    }

    qInfo("%d presses: %d birth dates after today refused, %d ages that could not be computed", Presses, Refusals,
        ErrorBoxes);
    // Every road must have been taken: the answer, the date message and the
    // error box.
    QVERIFY(Refusals > 0);
    QVERIFY(ErrorBoxes > 0);
    QVERIFY(Presses - Refusals - ErrorBoxes > 0);
}

int main(int argc, char **argv)
{
    // A known field layout (M/d/yyyy) whatever the machine's locale.
    qputenv("LC_ALL", "en_US.UTF-8");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    TSoakTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_Soak.moc"
