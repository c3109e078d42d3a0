// The date picker's widget, driven through real key and mouse events: how
// each event reaches the field's entry and its value, the calendar, and the
// field's look. What typing does to the text is tst_DateEntry's; the value's
// arithmetic is the shared layer's (tests/shared/PickerValueTest.cpp). The
// field's format comes from the picker's locale: en_US ("M/d/yy", widened to
// M/d/yyyy) unless a test sets another, so that the displayed text is known.
// The computer's clock stands at 16 December 2026, 09:30:00.250.

#include "FixedToday.h"
#include "KeyPlayer.h"
#include "qt/datefield/DateFieldStyle.h"
#include "qt/datefield/DateFormat.h"
#include "qt/datefield/DateTimePicker.h"

#include "DateFieldTesting.h"
#include "TypedDates.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace DateFieldTesting;

namespace {

// 16 December 2026 at 09:30:00.250.
TDateTimeRecord FixedNow()
{
    // The record starts out empty, and only the hour, the minute and the millisecond are filled in
    // after the date, so the seconds stay at zero. The quarter of a second keeps the clock off a
    // whole second, so a picker that dropped the milliseconds would fail the first-value test.
    TDateTimeRecord Now = RecordWithDate(TDateTimeRecord {}, Today.Year, Today.Month, Today.Day);
    Now.Hour = 9;
    Now.Minute = 30;
    Now.Millisecond = 250;
    return Now;
}

// A picker's value moved to Value through the two setters, whatever it held.
void Hold(TDateTimePickerWidget &Picker, double Value)
{
    Picker.SetTime(Value);
    Picker.SetDate(Value);
}

// A window that notes the keys that reach it past its controls.
class KeyWitness : public QWidget {
public:
    // In order of arrival and never cleared. Each data row gets a new window from init, so the
    // list starts empty for each.
    QList<int> KeysSeen;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt passes a key event on to the parent widget when the widget with the focus ignores it.
        // A key noted here is therefore one that the picker, or the button, did not accept.
        KeysSeen.append(event->key());
        QWidget::keyPressEvent(event);
    }
};

// What a user does while the calendar is open.
enum class CalendarAction { ClickDay, KeyboardToDayAndEnter, Escape, BrowseThenEscape, BrowseThenClickElsewhere };

// The arrow is clicked without giving the picker the focus first. The two keys need it, so
// OpenCalendar presses Tab on the button before them.
enum class OpenBy { ArrowClick, F4, AltDown };

} // namespace

// Qt Test keeps the data columns as QVariants, so a type used in addColumn and QFETCH has to be
// known to the meta-type system. The macro must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(CalendarAction)
Q_DECLARE_METATYPE(OpenBy)
Q_DECLARE_METATYPE(TDateFormat::TSectionKind)

class TestDateTimePicker : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just once for each test function,
    // so no row sees a value, locale or read-only state left by another.
    void init();
    void cleanup();

    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added. The columns fetched must match the ones added there in name and
    // type.
    void loadingGivesStoredValueWhateverTheStart_data();
    void loadingGivesStoredValueWhateverTheStart();
    void oneClockForFirstValueAndYears();
    void unencodableDayLeavesField();
    void fieldShowsFourDigitYear();
    void localeGivesTheFormat_data();
    void localeGivesTheFormat();
    void localeChangeKeepsWhatIsShown_data();
    void localeChangeKeepsWhatIsShown();

    void typedDates_data();
    void typedDates();
    void typingYearKeepsTimeOfDay();
    void typingDateBefore1900GivesNegativeValue();
    void readingTakesTyping();
    void impossibleDateStaysUntilCorrected();
    void dragOverTextThenTypeWholeDate();
    void doubleAndTripleClickSelectWholeDate();
    void steppingSection_data();
    void steppingSection();
    void readOnlyStopsEveryChange();
    void keysThatDoNothingStayInPicker_data();
    void keysThatDoNothingStayInPicker();
    void tabLeavesPickerAtOnce_data();
    void tabLeavesPickerAtOnce();

    void calendar_data();
    void calendar();
    void calendarTakesTypedYear();
    void calendarOpensOnShownMonth_data();
    void calendarOpensOnShownMonth();
    void calendarKeepsApplicationLook();

    void heightFollowsFont();
    void sizeHintShowsTheWidestDate_data();
    void sizeHintShowsTheWidestDate();

private:
    // Shows a window with a button before the picker; the picker holds the
    // stored value, as after loading, and has the window's picker font.
    void ShowWindow();
    // Needs ShowWindow first: it starts from the button having the focus.
    void FocusPickerSection(TDateFormat::TSectionKind Kind);
    // Needs the focus in the picker and a field in which all the sections hold digits.
    void MoveToSection(TDateFormat::TSectionKind Kind);
    void OpenCalendar(OpenBy How);
    QAbstractItemView *CalendarView() const;
    QPoint CentreOfDay(int Day) const;
    void Play(const QString &Keys) const { TKeyPlayer(m_picker).Play(Keys); }

    KeyWitness *m_window = nullptr;
    QPushButton *m_button = nullptr;
    TDateTimePickerWidget *m_picker = nullptr;
    TFixedToday m_clock {Today};
};

void TestDateTimePicker::init()
{
    m_window = new KeyWitness;
    m_button = new QPushButton(QStringLiteral("Hesapla"), m_window);
    m_button->setGeometry(320, 16, 153, 34);
    m_clock.Freeze(FixedNow());
    m_picker = new TDateTimePickerWidget(m_window);
    // The field renders its entry from the time it is polished, as showing
    // polishes it; the tests read what it renders before they show it, too.
    m_picker->ensurePolished();
}

void TestDateTimePicker::cleanup()
{
    // The button and the picker are children of the window and are deleted with it. The next init
    // sets their pointers anew.
    delete m_window;
    m_window = nullptr;
}

void TestDateTimePicker::ShowWindow()
{
    // As the form description sets them.
    m_picker->SetDate(StoredValue);
    m_picker->SetTime(StoredValue);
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
    // Enters by a real Tab rather than setFocus, so the picker gets its focus as it would from a
    // user.
    QTest::keyClick(m_button, Qt::Key_Tab);
    QVERIFY(m_picker->hasFocus());
    MoveToSection(Kind);
}

// With the Left and Right keys, which step from section to section.
void TestDateTimePicker::MoveToSection(TDateFormat::TSectionKind Kind)
{
    // Keys are sent to the picker, but the text and its selection are read from the line edit
    // inside it.
    const QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    // Splitting at whatever is not a digit works for each locale's separators: 1/23/2017 gives 1,
    // 23 and 2017. Empty parts are skipped, so an emptied section would shift the ones after it.
    const QStringList Sections = Edit->text().split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
    // Back to the first section, then on to the one of Kind.
    for (int Move = 0; Move < TDateFormat::SectionCount; ++Move)
        QTest::keyClick(m_picker, Qt::Key_Left);
    // The order of the sections depends on the locale. In M/d/yyyy the day has index 1, so one
    // Right selects 23; in d.MM.yyyy it has index 0 and needs none.
    const int Target = m_picker->Format().IndexOf(Kind);
    for (int Move = 0; Move < Target; ++Move)
        QTest::keyClick(m_picker, Qt::Key_Right);
    // A section is current when exactly its digits are selected, so this proves the move before a
    // test types over them.
    QCOMPARE(Edit->selectedText(), Sections.at(Target));
}

void TestDateTimePicker::OpenCalendar(OpenBy How)
{
    // Expects the focus on the button, where ShowWindow leaves it. It does not wait for the popup,
    // so callers do that with QTRY_VERIFY.
    switch (How) {
    case OpenBy::ArrowClick:
        QTest::mouseClick(m_picker, Qt::LeftButton, {}, DateFieldRect(*m_picker, QStyle::SC_ComboBoxArrow).center());
        break;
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
    // QCalendarWidget shows its days in a table view of its own, which its public interface does
    // not give out, so it is looked up by type.
    return m_picker->CalendarWidget()->findChild<QTableView *>();
}

// A day of the shown month; days of the neighbouring months that share its
// number lie before it (for 15 and above) or after it (below 15).
QPoint TestDateTimePicker::CentreOfDay(int Day) const
{
    QAbstractItemView *View = CalendarView();
    const QAbstractItemModel *Model = View->model();
    QModelIndex Found;
    // The whole grid is searched, because a number can occur twice. In December 1899 the grid
    // begins with the last days of November, so 30 is found first as 30 November and then as 30
    // December; for 15 and above the last match wins. Below 15 the first match is kept, as the
    // repeats come after the month's end.
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        for (int Column = 0; Column < Model->columnCount(); ++Column) {
            const QModelIndex Index = Model->index(Row, Column);
            if (Index.data().toString() != QString::number(Day))
                continue;
            if (Day >= 15 || !Found.isValid())
                Found = Index;
        }
    }
    // The rectangle is in the coordinates of the view's viewport, so a click at this point has to
    // be sent to the viewport, not to the view or the calendar.
    return View->visualRect(Found).center();
}

void TestDateTimePicker::loadingGivesStoredValueWhateverTheStart_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<double>("start");

    // The start is not used in this row: the picker keeps the value it took from its clock when it
    // was created.
    QTest::newRow("created now") << true << 0.0;
    QTest::newRow("midnight") << false << 45818.0;
    // Below zero the fraction is counted away from zero: this is day -18260 at a quarter of a day,
    // 06:00, not 18:00 on the day before. Loading must not carry that sign over to the stored
    // value.
    QTest::newRow("negative start") << false << -18260.25;
}

void TestDateTimePicker::loadingGivesStoredValueWhateverTheStart()
{
    QFETCH(bool, fresh);
    QFETCH(double, start);
    TDateTimePickerWidget Picker;
    Picker.ensurePolished();
    if (!fresh)
        Hold(Picker, start);

    // As the form description sets them: Date, then Time.
    Picker.SetDate(StoredValue);
    Picker.SetTime(StoredValue);

    COMPARE_BITS(Picker.Value(), StoredValue);
    COMPARE_BITS(Picker.Commit(), StoredValue);
    QCOMPARE(Picker.text(), QStringLiteral("1/23/2017"));
}

void TestDateTimePicker::oneClockForFirstValueAndYears()
{
    // A new picker holds the clock's date and time, to the millisecond.
    COMPARE_BITS(m_picker->Value(), RecordToValue(FixedNow()));
    QCOMPARE(m_picker->text(), QStringLiteral("12/16/2026"));

    // The same clock the Calculate command reads gives the year two-digit
    // years are widened towards.
    m_clock.Set({2100, 1, 1});
    TDateTimePickerWidget Picker;
    Picker.ensurePolished();
    QCOMPARE(Picker.text(), QStringLiteral("1/1/2100"));
    Picker.setFocus(Qt::TabFocusReason);
    Picker.show();
    Picker.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Picker));
    QTest::keyClick(&Picker, Qt::Key_End);
    QTest::keyClicks(&Picker, QStringLiteral("01"));
    QCOMPARE(Picker.Commit(), CalendarToDate(2001, 1, 1) + TimeOfDayFraction(Picker.Value()));
    QCOMPARE(Picker.text(), QStringLiteral("1/1/2001"));
}

void TestDateTimePicker::unencodableDayLeavesField()
{
    Hold(*m_picker, StoredValue);
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->SetDate(2958466.5));
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->SetDate(std::numeric_limits<double>::quiet_NaN()));
    COMPARE_BITS(m_picker->Commit(), StoredValue);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));
}

void TestDateTimePicker::fieldShowsFourDigitYear()
{
    ShowWindow();
    QCOMPARE(m_picker->Format().Pattern(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));

    // The smallest year shown here: it is padded with zeros to four digits, while the day and the
    // month are not padded.
    m_picker->SetDate(-693593.0);
    QCOMPARE(m_picker->text(), QStringLiteral("1/1/0001"));
    // Without the focus the field selects no section.
    QVERIFY(!m_picker->findChild<QLineEdit *>()->hasSelectedText());
}

void TestDateTimePicker::localeGivesTheFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("tr_TR") << "tr_TR"
                           << "23.01.2017";
    QTest::newRow("sv_SE") << "sv_SE"
                           << "2017-01-23";
}

void TestDateTimePicker::localeGivesTheFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    Hold(*m_picker, StoredValue);
    m_picker->setLocale(QLocale(locale));
    QCOMPARE(m_picker->text(), text);
    COMPARE_BITS(m_picker->Commit(), StoredValue);
}

void TestDateTimePicker::localeChangeKeepsWhatIsShown_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // The day the value takes; none where the field then shows no date and
    // the value stays.
    QTest::addColumn<QDate>("taken");

    QTest::newRow("a year being typed is taken") << "{Tab}{End}90"
                                                 << "1/23/1990" << QDate(1990, 1, 23);
    // An invalid QDate selects the branch that expects no date. The text is still rewritten with
    // the new separators and order, though its day does not exist.
    QTest::newRow("31 April stays") << "{Tab}31.04.1990"
                                    << "4/31/1990" << QDate();
}

void TestDateTimePicker::localeChangeKeepsWhatIsShown()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QDate, taken);
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    Play(keys);
    const double Before = m_picker->Value();

    m_picker->setLocale(QLocale(QStringLiteral("en_US")));

    QCOMPARE(m_picker->text(), text);
    if (taken.isValid()) {
        COMPARE_BITS(m_picker->Value(), TypedValue(taken));
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());
        COMPARE_BITS(m_picker->Value(), Before);
    }
}

void TestDateTimePicker::typedDates_data()
{
    // The rows have to supply the five columns fetched by the test. An invalid expected date means
    // that the keys leave text that is no date.
    TypedDates::AddRows(TypedDates::ThroughWindow);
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
        COMPARE_BITS(m_picker->Commit(), TypedValue(expected));
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());
        // Reading moved nothing to another day.
        QCOMPARE(m_picker->text(), text);
    }
}

void TestDateTimePicker::typingYearKeepsTimeOfDay()
{
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);

    QTest::keyClicks(m_picker, QStringLiteral("1990"));

    // Committed as the fourth digit is typed.
    COMPARE_BITS(m_picker->Value(), 32896.0 + StoredFraction);
    COMPARE_BITS(m_picker->Commit(), 32896.0 + StoredFraction);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/1990"));
}

void TestDateTimePicker::typingDateBefore1900GivesNegativeValue()
{
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QTest::keyClicks(m_picker, QStringLiteral("1899"));
    COMPARE_BITS(m_picker->Commit(), CalendarToDate(1899, 1, 23) - StoredFraction);

    MoveToSection(TDateFormat::Month);
    QTest::keyClicks(m_picker, QStringLiteral("12"));
    MoveToSection(TDateFormat::Day);
    QTest::keyClicks(m_picker, QStringLiteral("29"));

    QCOMPARE(m_picker->text(), QStringLiteral("12/29/1899"));
    COMPARE_BITS(m_picker->Commit(), -1.0 - StoredFraction);
}

void TestDateTimePicker::readingTakesTyping()
{
    // Read while the year is still being typed, as a press of "Hesapla"
    // through its accessible action would without the field losing focus: the
    // typed year is committed, as on focus out, and the field shows what was
    // read.
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    FocusPickerSection(TDateFormat::Year);
    QTest::keyClicks(m_picker, QStringLiteral("90"));
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.90"));
    // Two digits may be the start of a four-digit year: not committed yet.
    COMPARE_BITS(m_picker->Value(), StoredValue);

    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(1990, 1, 23)));
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.1990"));
    COMPARE_BITS(m_picker->Value(), TypedValue(QDate(1990, 1, 23)));
    // Read again, nothing changes.
    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(1990, 1, 23)));
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.1990"));
}

void TestDateTimePicker::impossibleDateStaysUntilCorrected()
{
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    Play(QStringLiteral("{Tab}31.04.1990{Tab}"));
    // 31 January 2017 was a valid date on the way, and the value holds it; the
    // later ones were not.
    COMPARE_BITS(m_picker->Value(), TypedValue(QDate(2017, 1, 31)));
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());
    COMPARE_BITS(m_picker->Value(), TypedValue(QDate(2017, 1, 31)));

    // Back in the field, the month is put right.
    Play(QStringLiteral("{Tab}{Right}5{Tab}"));
    QCOMPARE(m_picker->text(), QStringLiteral("31.05.1990"));
    COMPARE_BITS(m_picker->Value(), TypedValue(QDate(1990, 5, 31)));
    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(1990, 5, 31)));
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
    // Free text until it is committed.
    QCOMPARE(m_picker->text(), QStringLiteral("3.4.19"));
    Play(QStringLiteral("90{Tab}"));
    QCOMPARE(m_picker->text(), QStringLiteral("3.04.1990"));
    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(1990, 4, 3)));
}

void TestDateTimePicker::doubleAndTripleClickSelectWholeDate()
{
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    QLineEdit *Edit = m_picker->findChild<QLineEdit *>();
    const TKeyPlayer Player(m_picker);
    // In 23.01.2017 the positions 3 and 4, counted from 0, belong to the month, so the point
    // between them falls on it.
    const QPoint OnMonth = (Player.FieldPoint(3) + Player.FieldPoint(4)) / 2;

    QTest::mouseDClick(Edit, Qt::LeftButton, {}, OnMonth);
    QCOMPARE(Edit->selectedText(), QStringLiteral("23.01.2017"));
    // The third click of a triple click follows at once.
    QTest::mouseClick(Edit, Qt::LeftButton, {}, OnMonth, 0);
    QCOMPARE(Edit->selectedText(), QStringLiteral("23.01.2017"));

    // A click later on is a click again.
    QTest::mouseClick(Edit, Qt::LeftButton, {}, OnMonth, QApplication::doubleClickInterval() + 1);
    // Once the double-click interval has passed, a click no longer belongs to the triple click and
    // selects the section under it again, here the month.
    QCOMPARE(Edit->selectedText(), QStringLiteral("01"));
}

void TestDateTimePicker::steppingSection_data()
{
    // The section has to be named, as its place in the field depends on the locale. A key of 0
    // stands for one notch of the wheel.
    QTest::addColumn<TDateFormat::TSectionKind>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up") << TDateFormat::Day << int(Qt::Key_Up) << 1 << QDate(2017, 1, 24);
    QTest::newRow("day down twice") << TDateFormat::Day << int(Qt::Key_Down) << 2 << QDate(2017, 1, 21);
    // A page is ten steps, and a section wraps round without touching the others: 23 + 10 = 33,
    // and 33 - 31 = 2, still in January.
    QTest::newRow("day page up") << TDateFormat::Day << int(Qt::Key_PageUp) << 1 << QDate(2017, 1, 2);
    QTest::newRow("month up") << TDateFormat::Month << int(Qt::Key_Up) << 1 << QDate(2017, 2, 23);
    // January less ten months is 1 - 10 = -9, and -9 + 12 = 3: March of the same year, not of the
    // year before.
    QTest::newRow("month page down") << TDateFormat::Month << int(Qt::Key_PageDown) << 1 << QDate(2017, 3, 23);
    QTest::newRow("year up") << TDateFormat::Year << int(Qt::Key_Up) << 1 << QDate(2018, 1, 23);
    // The wheel steps as the keys do: one notch up.
    QTest::newRow("year by the wheel") << TDateFormat::Year << 0 << 1 << QDate(2018, 1, 23);
}

void TestDateTimePicker::steppingSection()
{
    QFETCH(TDateFormat::TSectionKind, section);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QDate, expected);
    ShowWindow();
    FocusPickerSection(section);

    // Each step is committed at once: the value moves with every press.
    for (int Press = 0; Press < presses; ++Press) {
        const double Before = m_picker->Value();
        if (key) {
            QTest::keyClick(m_picker, Qt::Key(key));
        } else {
            QWheelEvent Wheel(QPointF(20, 10), m_picker->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(m_picker, &Wheel);
        }
        QVERIFY(std::bit_cast<uint64_t>(m_picker->Value()) != std::bit_cast<uint64_t>(Before));
    }

    COMPARE_BITS(m_picker->Value(), TypedValue(expected));
    COMPARE_BITS(m_picker->Commit(), TypedValue(expected));
    QCOMPARE(m_picker->text(), QLocale(QStringLiteral("en_US")).toString(expected, QStringLiteral("M/d/yyyy")));
}

void TestDateTimePicker::readOnlyStopsEveryChange()
{
    ShowWindow();
    m_picker->setReadOnly(true);
    const double ValueBefore = m_picker->Value();
    QGuiApplication::clipboard()->setText(QStringLiteral("4/3/1990"));

    Play(QStringLiteral("{Tab}{End}1990{Backspace}{Up}{Down}{Delete}{Ctrl+A}3"));
    QTest::keyClick(m_picker, Qt::Key_V, Qt::ControlModifier);
    QWheelEvent Wheel(QPointF(20, 10), m_picker->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_picker, &Wheel);
    m_picker->stepBy(1);
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTest::mouseClick(m_picker, Qt::LeftButton, {}, DateFieldRect(*m_picker, QStyle::SC_ComboBoxArrow).center());
    QVERIFY(!m_picker->PasteText(QStringLiteral("4/3/1990")));

    QVERIFY(!m_picker->DroppedDown());
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));
    COMPARE_BITS(m_picker->Commit(), StoredValue);
    COMPARE_BITS(m_picker->Value(), ValueBefore);
    // Moving and selecting still work, and copying.
    QCOMPARE(m_picker->findChild<QLineEdit *>()->selectedText(), QStringLiteral("1/23/2017"));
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
    const double ValueBefore = m_picker->Value();

    QTest::keyClick(m_picker, Qt::Key(key));

    COMPARE_BITS(m_picker->Commit(), StoredValue);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));
    QVERIFY(!m_picker->DroppedDown());
    COMPARE_BITS(m_picker->Value(), ValueBefore);
    QVERIFY2(m_window->KeysSeen.isEmpty(), "the key went on to the window");
}

void TestDateTimePicker::tabLeavesPickerAtOnce_data()
{
    // Both directions end at the button, the only other control in the tab order.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestDateTimePicker::tabLeavesPickerAtOnce()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShowWindow();
    // In M/d/yyyy the month comes first, so a Tab that went from section to section would move to
    // the day and keep the focus in the picker.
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

    const double Unchanged = std::numeric_limits<double>::quiet_NaN();
    const double January17 = CalendarToDate(2017, 1, 17);
    const double January25 = CalendarToDate(2017, 1, 25);

    QTest::newRow("click a day") << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay << 17
                                 << January17 + ChosenFraction;
    QTest::newRow("click the day shown") << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay << 23
                                         << StoredDay + ChosenFraction;
    QTest::newRow("F4, arrows, Enter") << StoredValue << OpenBy::F4 << CalendarAction::KeyboardToDayAndEnter << 25
                                       << January25 + ChosenFraction;
    QTest::newRow("Escape") << StoredValue << OpenBy::ArrowClick << CalendarAction::Escape << 0 << Unchanged;
    QTest::newRow("Alt+Down, Escape") << StoredValue << OpenBy::AltDown << CalendarAction::Escape << 0 << Unchanged;
    QTest::newRow("browse, Escape") << StoredValue << OpenBy::ArrowClick << CalendarAction::BrowseThenEscape << 0
                                    << Unchanged;
    QTest::newRow("browse, click elsewhere")
        << StoredValue << OpenBy::ArrowClick << CalendarAction::BrowseThenClickElsewhere << 0 << Unchanged;
    QTest::newRow("negative value, Escape")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::Escape << 0 << Unchanged;
    QTest::newRow("negative value, click a day")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 28 << -2.0 - ChosenFraction;
    QTest::newRow("negative value, click day 0")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 30 << ChosenFraction;
}

void TestDateTimePicker::calendar()
{
    QFETCH(double, start);
    QFETCH(OpenBy, openBy);
    QFETCH(CalendarAction, action);
    QFETCH(int, day);
    QFETCH(double, expected);
    ShowWindow();
    Hold(*m_picker, start);
    const QString StartText = m_picker->text();
    const QDate StartDate = QDate::fromString(StartText, QStringLiteral("M/d/yyyy"));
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
        COMPARE_BITS(m_picker->Commit(), start);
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
        COMPARE_BITS(m_picker->Commit(), start);
        QCOMPARE(m_picker->text(), StartText);
    } else {
        COMPARE_BITS(m_picker->Commit(), expected);
        QCOMPARE(m_picker->text(),
            QLocale(QStringLiteral("en_US"))
                .toString(StartDate.addDays(day - StartDate.day()), QStringLiteral("M/d/yyyy")));
    }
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
    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(1990, 1, 23)));
}

void TestDateTimePicker::calendarOpensOnShownMonth_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // The day the calendar opens on.
    QTest::addColumn<QDate>("opensOn");

    QTest::newRow("31 April: April, its last day") << "{Tab}31.04.1990"
                                                   << "31.04.1990" << QDate(1990, 4, 30);
    QTest::newRow("29 February of a common year") << "{Tab}29.02.2019"
                                                  << "29.02.2019" << QDate(2019, 2, 28);
    // Backspace empties the day and Right goes on to the month. The value still holds the 23rd,
    // which fills the gap: 23 April 2017.
    QTest::newRow("emptied day: the value's day in that month") << "{Tab}{Backspace}{Right}4"
                                                                << ".04.2017" << QDate(2017, 4, 23);
    // 1.01.2017 was a valid date on the way, and is the value.
    QTest::newRow("month 13: the value") << "{Tab}1.13.1990"
                                         << "1.13.1990" << QDate(2017, 1, 1);
    QTest::newRow("free text that is no date: the value") << "{Tab}{Ctrl+A}3.4"
                                                          << "3.4" << QDate(2017, 1, 23);
}

void TestDateTimePicker::calendarOpensOnShownMonth()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QDate, opensOn);
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    ShowWindow();
    Play(keys);
    const double Before = m_picker->Value();

    // Escape: the field shows what it showed, the value is what it was.
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTRY_VERIFY(m_picker->DroppedDown());
    QCOMPARE(m_picker->CalendarWidget()->selectedDate(), opensOn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_picker->DroppedDown());
    QCOMPARE(m_picker->text(), shown);
    COMPARE_BITS(m_picker->Value(), Before);
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());

    // A day chosen replaces the whole date.
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTRY_VERIFY(m_picker->DroppedDown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!m_picker->DroppedDown());
    const QDate Chosen = opensOn.addDays(-1);
    QCOMPARE(m_picker->text(), QLocale(QStringLiteral("tr_TR")).toString(Chosen, QStringLiteral("d.MM.yyyy")));
    COMPARE_BITS(m_picker->Commit(), DayNumber(Chosen) + ChosenFraction);
}

void TestDateTimePicker::calendarKeepsApplicationLook()
{
    ShowWindow();
    m_picker->SetColor(QColor(Qt::yellow));
    m_picker->SetFontColor(QColor(Qt::gray));

    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Text), QColor(Qt::gray));
    const QCalendarWidget *Calendar = m_picker->CalendarWidget();
    QCOMPARE(Calendar->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(Calendar->font(), QApplication::font(Calendar));

    // Every day of the month in the WindowText colour, weekends too.
    const QColor WindowText = QApplication::palette(Calendar).color(QPalette::WindowText);
    Hold(*m_picker, StoredValue);
    OpenCalendar(OpenBy::ArrowClick);
    QTRY_VERIFY(m_picker->DroppedDown());
    const QAbstractItemModel *Model = CalendarView()->model();
    int Days = 0;
    for (int Row = 1; Row < Model->rowCount(); ++Row) {
        for (int Column = 0; Column < Model->columnCount(); ++Column) {
            const QModelIndex Cell = Model->index(Row, Column);
            // Days of the neighbouring months are greyed out.
            const int Day = Cell.data().toInt();
            if ((Row == 1 && Day > 7) || (Row >= 5 && Day < 15))
                continue;
            QCOMPARE(Cell.data(Qt::ForegroundRole).value<QColor>(), WindowText);
            ++Days;
        }
    }
    QCOMPARE(Days, 31);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

void TestDateTimePicker::heightFollowsFont()
{
    TDateTimePickerWidget Picker;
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

void TestDateTimePicker::sizeHintShowsTheWidestDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    // Two-digit days and months and a four-digit year, the longest text a
    // date has in each order.
    QTest::newRow("tr_TR") << "tr_TR"
                           << "28.12.2017";
    QTest::newRow("en_US") << "en_US"
                           << "12/28/2017";
    QTest::newRow("sv_SE") << "sv_SE"
                           << "2017-12-28";
}

void TestDateTimePicker::sizeHintShowsTheWidestDate()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    m_picker->setLocale(QLocale(locale));
    ShowWindow();
    // With two digits for the day and for the month, this date fills its format to the full
    // length.
    m_picker->SetDate(DayNumber(QDate(2017, 12, 28)));
    QCOMPARE(m_picker->text(), text);
    QLineEdit *Edit = m_picker->findChild<QLineEdit *>();

    // At its size hint the field shows the text as a field twice as wide
    // does: whole, neither cut nor scrolled.
    m_picker->resize(m_picker->sizeHint());
    const QImage AtHint = Edit->grab().toImage();
    // Only the width is doubled. The height stays, so the two pictures can be compared pixel by
    // pixel.
    m_picker->resize(2 * m_picker->sizeHint().width(), m_picker->height());
    const QImage Wide = Edit->grab().toImage();
    // Makes sure that the entry really grew with the picker; two pictures of the same size would
    // prove nothing.
    QVERIFY(Wide.width() > AtHint.width());
    // The left part of the wide picture must equal the narrow one. Text that was cut or scrolled
    // at the size hint would differ. The focus is on the button, so no cursor or selection gets
    // into either picture.
    QCOMPARE(AtHint, Wide.copy(QRect(QPoint(0, 0), AtHint.size())));
}

int main(int argc, char **argv)
{
    // A known short date format with a two-digit year.
    qputenv("LC_ALL", "en_US.UTF-8");
    // Has to come before QApplication, which loads the platform plugin when it is created. A
    // platform already set is kept, so the tests can also be run on a real screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    TestDateTimePicker Test;
    // The exit code is 0 when all tests pass and otherwise tells of the failures.
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_DateTimePicker.moc"
