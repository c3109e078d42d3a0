// The date picker, driven through real key and mouse events. The field's
// format comes from the picker's locale: en_US ("M/d/yy", widened to
// M/d/yyyy) unless a test sets another, so that the displayed text is known.
// Today is fixed at 16 December 2026.

#include "age/AgeCalculation.h"
#include "components/base/LocalClock.h"
#include "components/datefield/DateFormat.h"
#include "components/datefield/DateTimePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// The value the main window's description stores for the picker.
constexpr double StoredValue = 42758.6182867477;
constexpr double StoredDay = 42758.0;
const double StoredFraction = StoredValue - StoredDay;
// 14:50:19.975 as the calendar reports it with a chosen day.
const double ChosenFraction = 53419975.0 / 86400000.0;

QString Describe(double Value)
{
    return QString::number(Value, 'g', 17) + QStringLiteral(" (0x") + QString::number(std::bit_cast<quint64>(Value), 16)
        + u')';
}

// QCOMPARE on doubles is fuzzy; the picker's value must match to the bit.
bool SameBits(double Actual, double Expected, const char *ActualText, const char *File, int Line)
{
    const QString Message =
        QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(ActualText), Describe(Actual), Describe(Expected));
    return QTest::qVerify(std::bit_cast<quint64>(Actual) == std::bit_cast<quint64>(Expected), ActualText,
        qPrintable(Message), File, Line);
}

#define COMPARE_BITS(actual, expected)                                                                                 \
    do {                                                                                                               \
        if (!SameBits((actual), (expected), #actual, __FILE__, __LINE__))                                              \
            return;                                                                                                    \
    } while (false)

// A picker's value moved to Value through the two setters, whatever it held.
void Hold(TDateTimePicker &Picker, double Value)
{
    Picker.SetTime(Value);
    Picker.SetDate(Value);
}

// A window that notes the keys that reach it past its controls.

// A window that notes the keys that reach it past its controls.
class KeyWitness : public QWidget {
public:
    QList<int> KeysSeen;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        KeysSeen.append(event->key());
        QWidget::keyPressEvent(event);
    }
};

// What a user does while the calendar is open.
enum class CalendarAction { ClickDay, KeyboardToDayAndEnter, Escape, BrowseThenEscape, BrowseThenClickElsewhere };

enum class OpenBy { ArrowClick, F4, AltDown };

const TCalendarDate Today {2026, 12, 16};

double DayNumber(QDate Date)
{
    return CalendarToDate(
        static_cast<uint16_t>(Date.year()), static_cast<uint16_t>(Date.month()), static_cast<uint16_t>(Date.day()));
}

// The value the field gives for a day typed or stepped to: the day with the
// stored time of day.
double TypedValue(QDate Date)
{
    return WithTimeOfDay(DayNumber(Date), StoredFraction);
}

} // namespace

Q_DECLARE_METATYPE(CalendarAction)
Q_DECLARE_METATYPE(OpenBy)
Q_DECLARE_METATYPE(TDateFormat::TSectionKind)

class TestDateTimePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadingGivesStoredValueWhateverTheStart_data();
    void loadingGivesStoredValueWhateverTheStart();
    void setDateKeepsTimeOfDay_data();
    void setDateKeepsTimeOfDay();
    void setTimeKeepsDay_data();
    void setTimeKeepsDay();
    void unencodableDayIsRefused_data();
    void unencodableDayIsRefused();

    void fieldShowsFourDigitYear();
    void formatFromPattern_data();
    void formatFromPattern();
    void formatFromLocale_data();
    void formatFromLocale();
    void typingYearKeepsTimeOfDay();
    void typingDateBefore1900GivesNegativeValue();
    void typedDates_data();
    void typedDates();
    void twoDigitYearsAroundCenturies_data();
    void twoDigitYearsAroundCenturies();
    void readingTakesWhatIsTyped();
    void impossibleDateStaysUntilCorrected();
    void dragOverTextThenTypeWholeDate();
    void steppingSection_data();
    void steppingSection();
    void keysThatDoNothingStayInPicker_data();
    void keysThatDoNothingStayInPicker();
    void tabLeavesPickerAtOnce_data();
    void tabLeavesPickerAtOnce();

    void calendar_data();
    void calendar();
    void calendarTakesTypedYear();
    void calendarKeepsApplicationLook();

    void heightFollowsFont();

private:
    // Shows a window with a button before the picker; the picker holds the
    // stored value, as after loading, and has the window's picker font.
    void ShowWindow();
    void FocusPickerSection(TDateFormat::TSectionKind Kind);
    void MoveToSection(TDateFormat::TSectionKind Kind);
    void OpenCalendar(OpenBy How);
    QAbstractItemView *CalendarView() const;
    QPoint CentreOfDay(int Day) const;
    QPoint FieldPoint(int Position) const;
    void ClickSection(int Index);
    void Play(const QString &Keys);

    KeyWitness *m_window = nullptr;
    QPushButton *m_button = nullptr;
    TDateTimePicker *m_picker = nullptr;
};

void TestDateTimePicker::initTestCase()
{
    TLocalClock::Source = [] { return Today; };
}

void TestDateTimePicker::init()
{
    m_window = new KeyWitness;
    m_button = new QPushButton(QStringLiteral("Hesapla"), m_window);
    m_button->setGeometry(320, 16, 153, 34);
    m_picker = new TDateTimePicker(m_window);
}

void TestDateTimePicker::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestDateTimePicker::ShowWindow()
{
    m_picker->setProperty("Date", StoredValue);
    m_picker->setProperty("Time", StoredValue);
    QFont Font(QStringLiteral("Times New Roman"));
    Font.setBold(true);
    Font.setItalic(true);
    Font.setPixelSize(23);
    m_picker->setFont(Font);
    m_picker->setGeometry(8, 16, 305, 34);
    QWidget::setTabOrder(m_button, m_picker);
    m_window->resize(483, 215);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_button->setFocus();
}

void TestDateTimePicker::FocusPickerSection(TDateFormat::TSectionKind Kind)
{
    QTest::keyClick(m_button, Qt::Key_Tab);
    QVERIFY(m_picker->hasFocus());
    MoveToSection(Kind);
}

// With the Left and Right keys, which step from section to section.
void TestDateTimePicker::MoveToSection(TDateFormat::TSectionKind Kind)
{
    const QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    const QStringList Sections = Edit->text().split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
    // Back to the first section, then on to the one of Kind.
    for (int Move = 0; Move < TDateFormat::SectionCount; ++Move)
        QTest::keyClick(m_picker, Qt::Key_Left);
    const int Target = m_picker->Format().IndexOf(Kind);
    for (int Move = 0; Move < Target; ++Move)
        QTest::keyClick(m_picker, Qt::Key_Right);
    QCOMPARE(Edit->selectedText(), Sections.at(Target));
}

void TestDateTimePicker::OpenCalendar(OpenBy How)
{
    switch (How) {
    case OpenBy::ArrowClick: {
        QStyleOptionComboBox Option;
        Option.initFrom(m_picker);
        Option.editable = true;
        const QRect Arrow =
            m_picker->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxArrow, m_picker);
        QTest::mouseClick(m_picker, Qt::LeftButton, {}, Arrow.center());
        break;
    }
    case OpenBy::F4:
        QTest::keyClick(m_button, Qt::Key_Tab);
        QTest::keyClick(m_picker, Qt::Key_F4);
        break;
    case OpenBy::AltDown:
        QTest::keyClick(m_button, Qt::Key_Tab);
        QTest::keyClick(m_picker, Qt::Key_Down, Qt::AltModifier);
        break;
    }
}

QAbstractItemView *TestDateTimePicker::CalendarView() const
{
    return m_picker->CalendarWidget()->findChild<QTableView *>();
}

// A day of the shown month; days of the neighbouring months that share its
// number lie before it (for 15 and above) or after it (below 15).
QPoint TestDateTimePicker::CentreOfDay(int Day) const
{
    QAbstractItemView *View = CalendarView();
    const QAbstractItemModel *Model = View->model();
    QModelIndex Found;
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        for (int Column = 0; Column < Model->columnCount(); ++Column) {
            const QModelIndex Index = Model->index(Row, Column);
            if (Index.data().toString() != QString::number(Day))
                continue;
            if (Day >= 15 || !Found.isValid())
                Found = Index;
        }
    }
    return View->visualRect(Found).center();
}

// Where the caret stands before character Position of the field's text.
QPoint TestDateTimePicker::FieldPoint(int Position) const
{
    QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    const QString Text = Edit->text();
    const QFontMetrics Metrics(Edit->font());
    const int Left = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
        - Metrics.horizontalAdvance(Text.left(Edit->cursorPosition()));
    return QPoint(Left + Metrics.horizontalAdvance(Text.left(Position)), Edit->height() / 2);
}

// A click in the middle of the Index-th run of digits of the field.
void TestDateTimePicker::ClickSection(int Index)
{
    QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    const QRegularExpression Digits(QStringLiteral("\\d+"));
    QRegularExpressionMatchIterator Runs = Digits.globalMatch(Edit->text());
    for (int Skipped = 0; Skipped < Index; ++Skipped)
        Runs.next();
    const QRegularExpressionMatch Run = Runs.next();
    const int Middle = static_cast<int>(Run.capturedStart() + Run.capturedLength() / 2);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, (FieldPoint(Middle) + FieldPoint(Middle + 1)) / 2);
}

// Plays Keys to the widget with the focus as a user types them: characters
// one by one, and in braces a key, {Ctrl+A}, {Paste:text} (text copied,
// then Ctrl+V), {Click:N} (a click on the N-th section of the field as it
// shows now) or {Drag} (the mouse dragged over the whole text).
void TestDateTimePicker::Play(const QString &Keys)
{
    static const QHash<QString, Qt::Key> Named {{QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right}, {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End}, {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down}, {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete}, {QStringLiteral("Escape"), Qt::Key_Escape}};
    qsizetype At = 0;
    while (At < Keys.size()) {
        QWidget *Focused = QApplication::focusWidget();
        QVERIFY(Focused);
        if (Keys.at(At) != u'{') {
            QTest::keyClick(Focused, Keys.at(At).toLatin1());
            ++At;
            continue;
        }
        const qsizetype End = Keys.indexOf(u'}', At);
        QVERIFY(End > At);
        const QString Action = Keys.mid(At + 1, End - At - 1);
        At = End + 1;
        if (Named.contains(Action)) {
            QTest::keyClick(Focused, Named.value(Action));
        } else if (Action == u"Ctrl+A") {
            QTest::keyClick(Focused, Qt::Key_A, Qt::ControlModifier);
        } else if (Action.startsWith(u"Paste:")) {
            QGuiApplication::clipboard()->setText(Action.mid(6).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
            QTest::keyClick(Focused, Qt::Key_V, Qt::ControlModifier);
        } else if (Action.startsWith(u"Click:")) {
            ClickSection(Action.mid(6).toInt());
        } else if (Action == u"Drag") {
            QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
            QTest::mousePress(Edit, Qt::LeftButton, {}, FieldPoint(0));
            QTest::mouseMove(Edit, FieldPoint(static_cast<int>(Edit->text().size())));
            QTest::mouseRelease(Edit, Qt::LeftButton, {}, FieldPoint(static_cast<int>(Edit->text().size())));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action ") + Action));
        }
    }
}

void TestDateTimePicker::loadingGivesStoredValueWhateverTheStart_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<double>("start");

    QTest::newRow("created now") << true << 0.0;
    QTest::newRow("midnight") << false << 45818.0;
    QTest::newRow("last millisecond of a day") << false << 45818.0 + 86399999.0 / 86400000.0;
    QTest::newRow("stored time of day already") << false << 45000.0 + StoredFraction;
    QTest::newRow("negative start") << false << -18260.25;
}

void TestDateTimePicker::loadingGivesStoredValueWhateverTheStart()
{
    QFETCH(bool, fresh);
    QFETCH(double, start);
    TDateTimePicker Picker;
    if (!fresh)
        Hold(Picker, start);

    QVERIFY(Picker.setProperty("Date", StoredValue));
    QVERIFY(Picker.setProperty("Time", StoredValue));

    COMPARE_BITS(Picker.Date(), StoredValue);
    COMPARE_BITS(Picker.Time(), StoredValue);
    COMPARE_BITS(Picker.property("Date").toDouble(), StoredValue);
    QCOMPARE(Picker.text(), QStringLiteral("1/23/2017"));
}

void TestDateTimePicker::setDateKeepsTimeOfDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("day taken, time of day kept") << StoredValue << 32896.9 << 32896.0 + StoredFraction;
    QTest::newRow("negative day: time of day subtracted") << StoredValue << -1.9 << -1.0 - StoredFraction;
    QTest::newRow("between -1 and 0 is day 0") << StoredValue << -0.3 << StoredFraction;
    QTest::newRow("from a negative value") << -1.25 << 5.5 << 5.25;
    QTest::newRow("same day: bit for bit") << StoredValue << 42758.1 << StoredValue;
}

void TestDateTimePicker::setDateKeepsTimeOfDay()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(double, expected);
    TDateTimePicker Picker;
    Hold(Picker, start);
    COMPARE_BITS(Picker.Date(), start);

    Picker.SetDate(value);
    COMPARE_BITS(Picker.Date(), expected);
}

void TestDateTimePicker::setTimeKeepsDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("time of day taken, day kept") << 42758.25 << 100.5 << 42758.5;
    QTest::newRow("negative value gives its absolute fraction") << 42758.25 << -3.5 << 42758.5;
    QTest::newRow("negative day: fraction subtracted") << -1.25 << 0.75 << -1.75;
    QTest::newRow("equal fraction: nothing changes") << StoredValue << -7.0 - StoredFraction << StoredValue;
}

void TestDateTimePicker::setTimeKeepsDay()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(double, expected);
    TDateTimePicker Picker;
    Hold(Picker, start);

    Picker.SetTime(value);
    COMPARE_BITS(Picker.Date(), expected);
}

void TestDateTimePicker::unencodableDayIsRefused_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("year 10000") << 2958466.5;
    QTest::newRow("before year 1") << -700000.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void TestDateTimePicker::unencodableDayIsRefused()
{
    QFETCH(double, value);
    TDateTimePicker Picker;
    Hold(Picker, StoredValue);

    QVERIFY_THROWS_EXCEPTION(EConvertError, Picker.SetDate(value));
    COMPARE_BITS(Picker.Date(), StoredValue);
    QCOMPARE(Picker.text(), QStringLiteral("1/23/2017"));
}

void TestDateTimePicker::fieldShowsFourDigitYear()
{
    ShowWindow();
    QCOMPARE(m_picker->Format().Pattern(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));

    m_picker->SetDate(-693593.0);
    QCOMPARE(m_picker->text(), QStringLiteral("1/1/0001"));
    // Without the focus the field marks no section.
    QVERIFY(!m_picker->findChild<QLineEdit *>()->hasSelectedText());
}

void TestDateTimePicker::formatFromPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("US") << "M/d/yy"
                        << "M/d/yyyy";
    QTest::newRow("German") << "dd.MM.yy"
                            << "dd.MM.yyyy";
    QTest::newRow("year first") << "yy-MM-dd"
                                << "yyyy-MM-dd";
    QTest::newRow("four digits already") << "d.MM.yyyy"
                                         << "d.MM.yyyy";
    QTest::newRow("trailing separator") << "yyyy. MM. dd."
                                        << "yyyy. MM. dd.";
    QTest::newRow("month name becomes a number") << "d MMM yyyy"
                                                 << "d MM yyyy";
    QTest::newRow("weekday left out") << "dddd, d.M.yyyy"
                                      << "d.M.yyyy";
    QTest::newRow("quoted text kept") << "'yy' d/M/yy"
                                      << "'yy' d/M/yyyy";
    QTest::newRow("quote in quoted text") << "d/M/yy 'o''clock'"
                                          << "d/M/yyyy 'o''clock'";
    QTest::newRow("no day: ISO order") << "MM/yyyy"
                                       << "yyyy-MM-dd";
    QTest::newRow("two years: ISO order") << "d.M.yy yyyy"
                                          << "yyyy-MM-dd";
    QTest::newRow("empty: ISO order") << ""
                                      << "yyyy-MM-dd";
}

void TestDateTimePicker::formatFromPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(TDateFormat::FromPattern(pattern).Pattern(), expected);
}

void TestDateTimePicker::formatFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("tr_TR") << "tr_TR"
                           << "23.01.2017";
    QTest::newRow("en_US") << "en_US"
                           << "1/23/2017";
    QTest::newRow("de_DE") << "de_DE"
                           << "23.01.2017";
    QTest::newRow("sv_SE") << "sv_SE"
                           << "2017-01-23";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2017/01/23";
}

void TestDateTimePicker::formatFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    Hold(*m_picker, StoredValue);
    m_picker->setLocale(QLocale(locale));
    QCOMPARE(m_picker->text(), text);
    COMPARE_BITS(m_picker->Date(), StoredValue);
}

void TestDateTimePicker::typingYearKeepsTimeOfDay()
{
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);

    QTest::keyClicks(m_picker, QStringLiteral("1990"));

    COMPARE_BITS(m_picker->Date(), 32896.0 + StoredFraction);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/1990"));
    QCOMPARE(Changes.size(), 1);
}

void TestDateTimePicker::typingDateBefore1900GivesNegativeValue()
{
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QTest::keyClicks(m_picker, QStringLiteral("1899"));
    COMPARE_BITS(m_picker->Date(), CalendarToDate(1899, 1, 23) - StoredFraction);

    MoveToSection(TDateFormat::Month);
    QTest::keyClicks(m_picker, QStringLiteral("12"));
    MoveToSection(TDateFormat::Day);
    QTest::keyClicks(m_picker, QStringLiteral("29"));

    QCOMPARE(m_picker->text(), QStringLiteral("12/29/1899"));
    COMPARE_BITS(m_picker->Date(), -1.0 - StoredFraction);
}

void TestDateTimePicker::typedDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("keys");
    // What the field shows afterwards, and the day read from it; no day
    // where the read must fail.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QDate Stored(2017, 1, 23);
    const QDate April3(1990, 4, 3);
    const QDate LeapDay(2020, 2, 29);
    const QDate Fails;
    const QString TR = QStringLiteral("tr_TR");
    const QString US = QStringLiteral("en_US");
    const QString SE = QStringLiteral("sv_SE");

    // Sections ended by a separator; a separator right after a full section
    // is not a second move.
    QTest::newRow("tr: dots, one-digit day and month") << TR << Stored << "{Tab}3.4.1990{Tab}"
                                                       << "3.04.1990" << April3;
    QTest::newRow("tr: slashes") << TR << Stored << "{Tab}3/4/1990{Tab}"
                                 << "3.04.1990" << April3;
    QTest::newRow("tr: dashes") << TR << Stored << "{Tab}3-4-1990{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: spaces") << TR << Stored << "{Tab}3 4 1990{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: keypad commas") << TR << Stored << "{Tab}3,4,1990{Tab}"
                                       << "3.04.1990" << April3;
    QTest::newRow("tr: two digits and dots") << TR << Stored << "{Tab}03.04.1990{Tab}"
                                             << "3.04.1990" << April3;
    QTest::newRow("tr: digits only") << TR << Stored << "{Tab}03041990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: after Backspace") << TR << Stored << "{Tab}{Backspace}3.4.1990{Tab}"
                                         << "3.04.1990" << April3;
    QTest::newRow("tr: a slip mended with Backspace") << TR << Stored << "{Tab}3.4.198{Backspace}90{Tab}"
                                                      << "3.04.1990" << April3;
    QTest::newRow("tr: clicked day") << TR << Stored << "{Click:0}3.4.1990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: clicked month") << TR << Stored << "{Click:1}4{Tab}"
                                       << "23.04.2017" << QDate(2017, 4, 23);
    QTest::newRow("tr: Delete, then the day") << TR << Stored << "{Tab}{Delete}3{Tab}"
                                              << "3.01.2017" << QDate(2017, 1, 3);

    // A whole date over a selection, or pasted.
    QTest::newRow("tr: over Ctrl+A, dots") << TR << Stored << "{Tab}{Ctrl+A}03.04.1990{Tab}"
                                           << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, one digit") << TR << Stored << "{Tab}{Ctrl+A}3.4.1990{Tab}"
                                                << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, slashes") << TR << Stored << "{Tab}{Ctrl+A}3/4/1990{Tab}"
                                              << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, ISO") << TR << Stored << "{Tab}{Ctrl+A}1990-04-03{Tab}"
                                          << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, two-digit year") << TR << Stored << "{Tab}{Ctrl+A}3.4.90{Tab}"
                                                     << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, mended") << TR << Stored << "{Tab}{Ctrl+A}3.5{Backspace}4.1990{Tab}"
                                             << "3.04.1990" << April3;
    QTest::newRow("tr: Ctrl+A given up with Right") << TR << Stored << "{Tab}{Ctrl+A}{Right}1990{Tab}"
                                                    << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: no more than 64 characters")
        << TR << Stored
        << "{Tab}{Ctrl+A}3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990{Tab}"
        << "3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3" << Fails;
    QTest::newRow("tr: over a drag") << TR << Stored << "{Click:0}{Drag}3.4.1990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: pasted") << TR << Stored << "{Tab}{Paste:03.04.1990}{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: pasted ISO") << TR << Stored << "{Tab}{Paste:1990-04-03}"
                                    << "3.04.1990" << April3;
    QTest::newRow("tr: pasted with a line end") << TR << Stored << "{Tab}{Paste: 3/4/90\\nmore}"
                                                << "3.04.1990" << April3;
    QTest::newRow("tr: pasted, no date") << TR << Stored << "{Tab}{Paste:yesterday}{Tab}"
                                         << "yesterday" << Fails;

    // A day the month or year shown at that moment cannot hold.
    QTest::newRow("tr: leap day from 23.01.2017") << TR << Stored << "{Tab}29022020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day with dots") << TR << Stored << "{Tab}29.2.2020{Tab}"
                                            << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day from 31.03.2019") << TR << QDate(2019, 3, 31) << "{Tab}29022020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day from 28.02.2021") << TR << QDate(2021, 2, 28) << "{Tab}29.02.2020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: 31 before a 30-day month, then May") << TR << Stored << "{Tab}31.4{Left}{Left}{Right}5{Tab}"
                                                            << "31.05.2017" << QDate(2017, 5, 31);
    QTest::newRow("tr: 31 April left in the field") << TR << Stored << "{Tab}31.04.1990{Tab}"
                                                    << "31.04.1990" << Fails;
    QTest::newRow("tr: 29 February of a common year") << TR << Stored << "{Tab}29.02.2019{Tab}"
                                                      << "29.02.2019" << Fails;
    QTest::newRow("tr: day 00") << TR << Stored << "{Tab}00.04.1990{Tab}"
                                << "0.04.1990" << Fails;
    QTest::newRow("tr: month 13") << TR << Stored << "{Tab}1.13.1990{Tab}"
                                  << "1.13.1990" << Fails;
    QTest::newRow("tr: emptied day") << TR << Stored << "{Tab}{Backspace}{Tab}"
                                     << ".01.2017" << Fails;
    QTest::newRow("tr: impossible date stepped") << TR << Stored << "{Tab}31.04.1990{Home}{Down}{Tab}"
                                                 << "30.04.1990" << QDate(1990, 4, 30);

    // Years of one to four digits.
    QTest::newRow("tr: year 90") << TR << Stored << "{Tab}{End}90{Tab}"
                                 << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: year 26, this year") << TR << Stored << "{Tab}{End}26{Tab}"
                                            << "23.01.2026" << QDate(2026, 1, 23);
    QTest::newRow("tr: year 27, last century") << TR << Stored << "{Tab}{End}27{Tab}"
                                               << "23.01.1927" << QDate(1927, 1, 23);
    QTest::newRow("tr: year 5") << TR << Stored << "{Tab}{End}5{Tab}"
                                << "23.01.2005" << QDate(2005, 1, 23);
    QTest::newRow("tr: year 0") << TR << Stored << "{Tab}{End}0{Tab}"
                                << "23.01.2000" << QDate(2000, 1, 23);
    QTest::newRow("tr: year 199") << TR << Stored << "{Tab}{End}199{Tab}"
                                  << "23.01.0199" << QDate(199, 1, 23);
    QTest::newRow("tr: year 0090") << TR << Stored << "{Tab}{End}0090{Tab}"
                                   << "23.01.0090" << QDate(90, 1, 23);
    QTest::newRow("tr: year 0000") << TR << Stored << "{Tab}{End}0000{Tab}"
                                   << "23.01.0000" << Fails;
    QTest::newRow("tr: year 90 taken by Enter") << TR << Stored << "{Tab}{End}90{Enter}"
                                                << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: year 90 taken by a step") << TR << Stored << "{Tab}{End}90{Up}"
                                                 << "23.01.1991" << QDate(1991, 1, 23);

    // Month first.
    QTest::newRow("us: slashes, one digit") << US << Stored << "{Tab}4/3/1990{Tab}"
                                            << "4/3/1990" << April3;
    QTest::newRow("us: dots") << US << Stored << "{Tab}4.3.1990{Tab}"
                              << "4/3/1990" << April3;
    QTest::newRow("us: leap day") << US << Stored << "{Tab}02292020{Tab}"
                                  << "2/29/2020" << LeapDay;
    QTest::newRow("us: over Ctrl+A, two-digit year") << US << Stored << "{Tab}{Ctrl+A}4/3/90{Tab}"
                                                     << "4/3/1990" << April3;
    QTest::newRow("us: over Ctrl+A, ISO") << US << Stored << "{Tab}{Ctrl+A}1990-04-03{Tab}"
                                          << "4/3/1990" << April3;
    QTest::newRow("us: April 31") << US << Stored << "{Tab}4/31/1990{Tab}"
                                  << "4/31/1990" << Fails;

    // Year first.
    QTest::newRow("se: dashes") << SE << Stored << "{Tab}1990-4-3{Tab}"
                                << "1990-04-03" << April3;
    QTest::newRow("se: two-digit year first") << SE << Stored << "{Tab}90-4-3{Tab}"
                                              << "1990-04-03" << April3;
    QTest::newRow("se: digits only") << SE << Stored << "{Tab}19900403{Tab}"
                                     << "1990-04-03" << April3;
    QTest::newRow("se: leap day") << SE << Stored << "{Tab}2020.2.29{Tab}"
                                  << "2020-02-29" << LeapDay;
    QTest::newRow("se: over Ctrl+A") << SE << Stored << "{Tab}{Ctrl+A}90 4 3{Tab}"
                                     << "1990-04-03" << April3;
}

void TestDateTimePicker::typedDates()
{
    QFETCH(QString, locale);
    QFETCH(QDate, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    m_picker->setLocale(QLocale(locale));
    ShowWindow();
    m_picker->SetDate(DayNumber(start));

    Play(keys);

    QCOMPARE(m_picker->text(), text);
    if (expected.isValid()) {
        COMPARE_BITS(m_picker->Date(), TypedValue(expected));
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Date());
        // Reading moved nothing to another day.
        QCOMPARE(m_picker->text(), text);
    }
}

void TestDateTimePicker::twoDigitYearsAroundCenturies_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");

    QTest::newRow("2000: 00") << QDate(2000, 1, 1) << "00" << 2000;
    QTest::newRow("2000: 1") << QDate(2000, 1, 1) << "1" << 1901;
    QTest::newRow("2000: 99") << QDate(2000, 1, 1) << "99" << 1999;
    QTest::newRow("2099: 99") << QDate(2099, 12, 31) << "99" << 2099;
    QTest::newRow("2099: 00") << QDate(2099, 12, 31) << "00" << 2000;
    QTest::newRow("2100: 00") << QDate(2100, 1, 1) << "00" << 2100;
    QTest::newRow("2100: 01") << QDate(2100, 1, 1) << "01" << 2001;
    QTest::newRow("2026: 26") << QDate(2026, 12, 16) << "26" << 2026;
    QTest::newRow("2026: 27") << QDate(2026, 12, 16) << "27" << 1927;
    QTest::newRow("year 50: 51 would be before year 1") << QDate(50, 6, 1) << "51" << 51;
}

void TestDateTimePicker::twoDigitYearsAroundCenturies()
{
    QFETCH(QDate, today);
    QFETCH(QString, typed);
    QFETCH(int, year);
    TLocalClock::Source = [today] {
        return TCalendarDate {static_cast<uint16_t>(today.year()), static_cast<uint16_t>(today.month()),
            static_cast<uint16_t>(today.day())};
    };
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QTest::keyClicks(m_picker, typed);
    QTest::keyClick(m_picker, Qt::Key_Tab);
    TLocalClock::Source = [] { return Today; };

    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(year, 1, 23)));
}

void TestDateTimePicker::readingTakesWhatIsTyped()
{
    // Read while the year is still being typed, as a press of Enter on the
    // button would without the field being left.
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);
    QTest::keyClicks(m_picker, QStringLiteral("90"));
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.90"));
    QVERIFY(Changes.isEmpty());

    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(1990, 1, 23)));
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.1990"));
    QCOMPARE(Changes.size(), 1);
}

void TestDateTimePicker::impossibleDateStaysUntilCorrected()
{
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);
    Play(QStringLiteral("{Tab}31.04.1990{Tab}"));
    // 31 January 2017 was a real date on the way; the later ones were not.
    QCOMPARE(Changes.size(), 1);
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Date());

    // Back in the field, the month is put right.
    Play(QStringLiteral("{Tab}{Right}5{Tab}"));
    QCOMPARE(m_picker->text(), QStringLiteral("31.05.1990"));
    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(1990, 5, 31)));
    QCOMPARE(Changes.size(), 2);
}

void TestDateTimePicker::dragOverTextThenTypeWholeDate()
{
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    Play(QStringLiteral("{Click:1}"));
    QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    QCOMPARE(Edit->selectedText(), QStringLiteral("01"));

    Play(QStringLiteral("{Drag}"));
    QCOMPARE(Edit->selectedText(), QStringLiteral("23.01.2017"));
    Play(QStringLiteral("3.4.19"));
    // Free text until it is taken.
    QCOMPARE(m_picker->text(), QStringLiteral("3.4.19"));
    Play(QStringLiteral("90{Tab}"));
    QCOMPARE(m_picker->text(), QStringLiteral("3.04.1990"));
    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(1990, 4, 3)));
}

void TestDateTimePicker::steppingSection_data()
{
    QTest::addColumn<TDateFormat::TSectionKind>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up") << TDateFormat::Day << int(Qt::Key_Up) << 1 << QDate(2017, 1, 24);
    QTest::newRow("day down twice") << TDateFormat::Day << int(Qt::Key_Down) << 2 << QDate(2017, 1, 21);
    QTest::newRow("day page up") << TDateFormat::Day << int(Qt::Key_PageUp) << 1 << QDate(2017, 1, 2);
    QTest::newRow("month up") << TDateFormat::Month << int(Qt::Key_Up) << 1 << QDate(2017, 2, 23);
    QTest::newRow("month down wraps within the year")
        << TDateFormat::Month << int(Qt::Key_Down) << 1 << QDate(2017, 12, 23);
    QTest::newRow("year up") << TDateFormat::Year << int(Qt::Key_Up) << 1 << QDate(2018, 1, 23);
    QTest::newRow("year down over a leap day") << TDateFormat::Year << int(Qt::Key_Down) << 1 << QDate(2016, 1, 23);
}

void TestDateTimePicker::steppingSection()
{
    QFETCH(TDateFormat::TSectionKind, section);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QDate, expected);
    ShowWindow();
    FocusPickerSection(section);
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);

    for (int Press = 0; Press < presses; ++Press)
        QTest::keyClick(m_picker, Qt::Key(key));

    COMPARE_BITS(m_picker->Date(), TypedValue(expected));
    QCOMPARE(m_picker->text(), QLocale(QStringLiteral("en_US")).toString(expected, QStringLiteral("M/d/yyyy")));
    QCOMPARE(Changes.size(), presses);
}

void TestDateTimePicker::keysThatDoNothingStayInPicker_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestDateTimePicker::keysThatDoNothingStayInPicker()
{
    QFETCH(int, key);
    ShowWindow();
    QTest::keyClick(m_button, Qt::Key_Tab);
    QVERIFY(m_picker->hasFocus());
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);

    QTest::keyClick(m_picker, Qt::Key(key));

    COMPARE_BITS(m_picker->Date(), StoredValue);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));
    QVERIFY(!m_picker->DroppedDown());
    QVERIFY(Changes.isEmpty());
    QVERIFY2(m_window->KeysSeen.isEmpty(), "the key went on to the window");
}

void TestDateTimePicker::tabLeavesPickerAtOnce_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestDateTimePicker::tabLeavesPickerAtOnce()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShowWindow();
    FocusPickerSection(TDateFormat::Month);

    QTest::keyClick(m_picker, Qt::Key_Tab, modifiers);

    QVERIFY(m_button->hasFocus());
}

void TestDateTimePicker::calendar_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<OpenBy>("openBy");
    QTest::addColumn<CalendarAction>("action");
    QTest::addColumn<int>("day");
    // NaN: the value must stay bit for bit what it was.
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("changes");

    const double Unchanged = std::numeric_limits<double>::quiet_NaN();
    const double January17 = CalendarToDate(2017, 1, 17);
    const double January25 = CalendarToDate(2017, 1, 25);

    QTest::newRow("click a day") << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay << 17
                                 << January17 + ChosenFraction << 1;
    QTest::newRow("click the day shown") << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay << 23
                                         << StoredDay + ChosenFraction << 1;
    QTest::newRow("F4, arrows, Enter") << StoredValue << OpenBy::F4 << CalendarAction::KeyboardToDayAndEnter << 25
                                       << January25 + ChosenFraction << 1;
    QTest::newRow("Escape") << StoredValue << OpenBy::ArrowClick << CalendarAction::Escape << 0 << Unchanged << 0;
    QTest::newRow("Alt+Down, Escape") << StoredValue << OpenBy::AltDown << CalendarAction::Escape << 0 << Unchanged
                                      << 0;
    QTest::newRow("browse, Escape") << StoredValue << OpenBy::ArrowClick << CalendarAction::BrowseThenEscape << 0
                                    << Unchanged << 0;
    QTest::newRow("browse, click elsewhere")
        << StoredValue << OpenBy::ArrowClick << CalendarAction::BrowseThenClickElsewhere << 0 << Unchanged << 0;
    QTest::newRow("negative value, Escape")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::Escape << 0 << Unchanged << 0;
    QTest::newRow("negative value, click a day")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 28 << -2.0 - ChosenFraction << 1;
    QTest::newRow("negative value, click day 0")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 30 << ChosenFraction << 1;
}

void TestDateTimePicker::calendar()
{
    QFETCH(double, start);
    QFETCH(OpenBy, openBy);
    QFETCH(CalendarAction, action);
    QFETCH(int, day);
    QFETCH(double, expected);
    QFETCH(int, changes);
    ShowWindow();
    Hold(*m_picker, start);
    const QString StartText = m_picker->text();
    const QDate StartDate = QDate::fromString(StartText, QStringLiteral("M/d/yyyy"));
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);
    QWidget *Popup = m_picker->CalendarWidget()->window();

    OpenCalendar(openBy);
    QTRY_VERIFY(Popup->isVisible());
    QVERIFY(m_picker->DroppedDown());
    QCOMPARE(m_picker->CalendarWidget()->selectedDate(), StartDate);
    QWidget *Focused = QApplication::focusWidget();
    QVERIFY(Focused && Focused->window() == Popup);

    switch (action) {
    case CalendarAction::ClickDay:
        QTest::mouseClick(CalendarView()->viewport(), Qt::LeftButton, {}, CentreOfDay(day));
        break;
    case CalendarAction::KeyboardToDayAndEnter:
        QTest::keyClick(Focused, Qt::Key_Right);
        QTest::keyClick(Focused, Qt::Key_Right);
        QCOMPARE(m_picker->CalendarWidget()->selectedDate().day(), day);
        QTest::keyClick(Focused, Qt::Key_Return);
        break;
    case CalendarAction::Escape:
        QTest::keyClick(Focused, Qt::Key_Escape);
        break;
    case CalendarAction::BrowseThenEscape:
        QTest::keyClick(Focused, Qt::Key_Down);
        QTest::keyClick(Focused, Qt::Key_Down);
        QCOMPARE(m_picker->CalendarWidget()->selectedDate(), StartDate.addDays(14));
        // Browsing is no choice: neither the value nor the field follows it.
        COMPARE_BITS(m_picker->Date(), start);
        QCOMPARE(m_picker->text(), StartText);
        QTest::keyClick(Focused, Qt::Key_Escape);
        break;
    case CalendarAction::BrowseThenClickElsewhere:
        QTest::keyClick(Focused, Qt::Key_Down);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, QPoint(470, 200));
        break;
    }

    QTRY_VERIFY(!Popup->isVisible());
    QVERIFY(!m_picker->DroppedDown());
    if (std::isnan(expected)) {
        COMPARE_BITS(m_picker->Date(), start);
        QCOMPARE(m_picker->text(), StartText);
    } else {
        COMPARE_BITS(m_picker->Date(), expected);
        QCOMPARE(m_picker->text(),
            QLocale(QStringLiteral("en_US"))
                .toString(StartDate.addDays(day - StartDate.day()), QStringLiteral("M/d/yyyy")));
    }
    QCOMPARE(Changes.size(), changes);
}

void TestDateTimePicker::calendarTakesTypedYear()
{
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QTest::keyClicks(m_picker, QStringLiteral("90"));
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTRY_VERIFY(m_picker->DroppedDown());
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/1990"));
    QCOMPARE(m_picker->CalendarWidget()->selectedDate(), QDate(1990, 1, 23));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_picker->DroppedDown());
    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(1990, 1, 23)));
}

void TestDateTimePicker::calendarKeepsApplicationLook()
{
    ShowWindow();
    m_picker->setProperty("Color", QColor(Qt::yellow));
    m_picker->setProperty("FontColor", QColor(Qt::gray));

    QCOMPARE(m_picker->property("Color").value<QColor>(), QColor(Qt::yellow));
    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Text), QColor(Qt::gray));
    const QCalendarWidget *Calendar = m_picker->CalendarWidget();
    QCOMPARE(Calendar->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(Calendar->font(), QApplication::font(Calendar));
}

void TestDateTimePicker::heightFollowsFont()
{
    TDateTimePicker Picker;
    QCOMPARE(Picker.height(), QFontMetrics(Picker.font()).height() + 8);

    QFont Font(QStringLiteral("Times New Roman"));
    Font.setBold(true);
    Font.setItalic(true);
    Font.setPixelSize(23);
    Picker.setFont(Font);
    // A line of this face at 23 px is 26 high.
    QCOMPARE(Picker.height(), 34);

    Font.setPixelSize(37);
    Picker.setFont(Font);
    QCOMPARE(Picker.height(), QFontMetrics(Font).height() + 8);
    QVERIFY(Picker.height() > 34);
}

int main(int argc, char **argv)
{
    // A known short date format with a two-digit year.
    qputenv("LC_ALL", "en_US.UTF-8");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    TestDateTimePicker Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_DateTimePicker.moc"
