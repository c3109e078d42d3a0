// Thousands of presses of "Hesapla" in the real window, each after a birth
// date set through the picker as a user would (typed into the field, or
// chosen in the drop-down calendar) and with a different today. After every
// press the labels must show exactly what the age library gives for the
// picker's value and that today, or, where the library fails, keep what
// they held while the error box is answered.
//
// A fixed number of presses, 5000; SOAK_SEED repeats a run and SOAK_PRESSES
// changes the count. The test measures neither time nor memory:
// scripts/memcheck runs it twice to report how far resident memory grows
// over the presses.

#include "Unit1.h"
#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"
#include "components/Application.h"
#include "components/CodePage1254Text.h"
#include "components/LocalClock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <bit>
#include <memory>
#include <optional>
#include <random>

namespace {

int EnvironmentNumber(const char *Name, int Default)
{
    bool Valid = false;
    const int Value = qEnvironmentVariableIntValue(Name, &Valid);
    return Valid ? Value : Default;
}

// Answers the error box with OK as soon as it is open; notes what it said.
class TErrorBoxAnswerer : public QObject {
public:
    QString SeenText;

    void Arm()
    {
        SeenText.clear();
        QTimer::singleShot(0, this, [this] { Answer(); });
    }

private:
    void Answer()
    {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Box) {
            QTimer::singleShot(1, this, [this] { Answer(); });
            return;
        }
        SeenText = Box->text();
        QTest::keyClick(Box, Qt::Key_Return);
    }
};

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
    TLocalDate RandomToday();
    void TypeBirthDate();
    void ChooseBirthDateInCalendar();
    void MoveToSection(QDateTimeEdit::Section Section);
    void ClickDayInCalendar(int Day);
    TLabelTexts Labels() const;

    std::mt19937 Random;
    std::unique_ptr<TF1> Form;
    TLocalDate Today {2025, 6, 10};
};

void TSoakTest::initTestCase()
{
    const int Seed = EnvironmentNumber("SOAK_SEED", 20261216);
    qInfo("seed %d", Seed);
    Random.seed(static_cast<std::mt19937::result_type>(Seed));
    TestLogHandler = qInstallMessageHandler(QuietOffscreenNotes);
    Application->Initialize();
    TLocalClock::Source = [this] { return Today; };
    Form = std::make_unique<TF1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void TSoakTest::cleanupTestCase()
{
    qInstallMessageHandler(TestLogHandler);
    Form.reset();
    TLocalClock::Source = &TLocalClock::SystemToday;
}

TLocalDate TSoakTest::RandomToday()
{
    // Mostly todays of people alive now, sometimes any day the clock could
    // give, the last encodable one included.
    std::uniform_int_distribution<int> Kind(0, 9);
    const int Chosen = Kind(Random);
    if (Chosen == 0)
        return {9999, 12, 31};
    const double First = Chosen <= 2 ? CalendarToDate(1, 1, 1) : CalendarToDate(1950, 1, 1);
    const double Last = Chosen <= 2 ? CalendarToDate(9999, 12, 31) : CalendarToDate(2100, 12, 31);
    std::uniform_int_distribution<int> Day(static_cast<int>(First), static_cast<int>(Last));
    const TCalendarDate Date = DateToCalendar(Day(Random));
    return {Date.Year, Date.Month, Date.Day};
}

void TSoakTest::MoveToSection(QDateTimeEdit::Section Section)
{
    TDateTimePicker *Picker = Form->DateTimePicker1;
    int Target = 0;
    while (Target < Picker->sectionCount() && Picker->sectionAt(Target) != Section)
        ++Target;
    QVERIFY(Target < Picker->sectionCount());
    const int Moves = Target - Picker->currentSectionIndex();
    for (int Move = 0; Move < std::abs(Moves); ++Move)
        QTest::keyClick(Picker, Moves > 0 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(Picker->currentSection(), Section);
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
    const int Year = AnyYear(Random) ? FourDigitYear(Random) : RecentYear(Random);
    const int Typed[] = {Day(Random), Month(Random), Year};

    QTest::keyClick(Form->Button1, Qt::Key_Tab);
    QVERIFY(Form->DateTimePicker1->hasFocus());
    const QDateTimeEdit::Section Sections[] = {QDateTimeEdit::DaySection,
        QDateTimeEdit::MonthSection, QDateTimeEdit::YearSection};
    for (int Part = 0; Part < 3; ++Part) {
        MoveToSection(Sections[Part]);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(Form->DateTimePicker1, QString::number(Typed[Part]));
    }
    QCOMPARE(Form->DateTimePicker1->date(), QDate(Typed[2], Typed[1], Typed[0]));
}

void TSoakTest::ClickDayInCalendar(int Day)
{
    auto *View = Form->DateTimePicker1->calendarWidget()->findChild<QTableView *>();
    QVERIFY(View);
    const QAbstractItemModel *Model = View->model();
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        for (int Column = 0; Column < Model->columnCount(); ++Column) {
            const QModelIndex Index = Model->index(Row, Column);
            if (Index.data().toString() == QString::number(Day)) {
                QTest::mouseClick(View->viewport(), Qt::LeftButton, {},
                    View->visualRect(Index).center());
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
    TDateTimePicker *Picker = Form->DateTimePicker1;
    const TDateTime Before = Picker->Date();
    QTest::keyClick(Form->Button1, Qt::Key_Tab);
    QTest::keyClick(Picker, Qt::Key_F4);
    QWidget *Popup = Picker->calendarWidget()->window();
    QTRY_VERIFY(Popup->isVisible());

    std::uniform_int_distribution<int> Choice(0, 4);
    if (Choice(Random) == 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Popup->isVisible());
        QCOMPARE(std::bit_cast<quint64>(Picker->Date()), std::bit_cast<quint64>(Before));
        return;
    }
    // Days 15 to 24 appear once in the six weeks the calendar shows.
    std::uniform_int_distribution<int> Day(15, 24);
    const int Chosen = Day(Random);
    ClickDayInCalendar(Chosen);
    QTRY_VERIFY(!Popup->isVisible());
    QCOMPARE(Picker->date().day(), Chosen);
}

TLabelTexts TSoakTest::Labels() const
{
    return {Form->Label1->Caption(), Form->Label4->Caption(), Form->Label2->Caption()};
}

void TSoakTest::manyPressesShowTheLibrarysTexts()
{
    const int Presses = EnvironmentNumber("SOAK_PRESSES", 5000);
    TErrorBoxAnswerer Answerer;
    std::bernoulli_distribution TypeIntoField(0.6);
    int Failures = 0;

    for (int Done = 0; Done < Presses; ++Done) {
        Today = RandomToday();
        // The offscreen platform has no window manager to give the
        // activation back when the calendar's popup closes; do its part.
        if (!Form->isActiveWindow()) {
            Form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        }
        if (TypeIntoField(Random))
            TypeBirthDate();
        else
            ChooseBirthDateInCalendar();
        if (QTest::currentTestFailed())
            return;

        const TDateTime Birth = Form->DateTimePicker1->Date();
        const TDateTime Reference = CalendarToDate(Today.Year, Today.Month, Today.Day) + 1.0;
        std::optional<TAgeBreakdown> Age;
        try {
            Age = CalculateAge(Birth, Reference);
        } catch (const EConvertError &) {
        }
        const TLabelTexts Before = Labels();
        if (!Age)
            Answerer.Arm();
        QTest::mouseClick(Form->Button1, Qt::LeftButton);

        const QString Where = QStringLiteral("press %1: birth %2, today %3-%4-%5")
                                  .arg(Done)
                                  .arg(Birth, 0, 'g', 17)
                                  .arg(Today.Year)
                                  .arg(Today.Month)
                                  .arg(Today.Day);
        if (Age) {
            const TLabelTexts Expected {TextFromCodePage1254(FormatAgeText(*Age)),
                TextFromCodePage1254(FormatYearOfAgeText(Age->Years)),
                TextFromCodePage1254(FormatGuidanceText(Age->TotalMonths))};
            QVERIFY2(Labels() == Expected, qPrintable(Where));
        } else {
            ++Failures;
            QVERIFY2(Answerer.SeenText == u"Invalid argument to date encode.", qPrintable(Where));
            const TLabelTexts Kept {Before.Age, Before.YearOfAge, QString()};
            QVERIFY2(Labels() == Kept, qPrintable(Where));
            // Answered, the box hands the activation back to the window.
            QTRY_VERIFY2(Form->isActiveWindow(), qPrintable(Where));
        }
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(Where));
    }

    qInfo("%d presses, %d of them failing", Presses, Failures);
    // Both roads, the answer and the error box, must have been taken.
    QVERIFY(Failures > 0);
    QVERIFY(Presses - Failures > 0);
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
