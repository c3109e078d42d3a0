// The date picker, driven through real key and
// mouse events. The field's format comes from the user's locale; this test
// fixes the locale to en_US ("M/d/yy", widened to M/d/yyyy) so that the
// displayed text is known, while the section navigation below works for any
// order of day, month and year.

#include "age/AgeCalculation.h"
#include "components/DateTimePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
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
    return QString::number(Value, 'g', 17) + QStringLiteral(" (0x")
        + QString::number(std::bit_cast<quint64>(Value), 16) + u')';
}

// QCOMPARE on doubles is fuzzy; the picker's value must match to the bit.
bool SameBits(double Actual, double Expected, const char *ActualText, const char *File,
    int Line)
{
    const QString Message = QStringLiteral("%1 is %2, expected %3")
                                .arg(QLatin1String(ActualText), Describe(Actual),
                                    Describe(Expected));
    return QTest::qVerify(std::bit_cast<quint64>(Actual) == std::bit_cast<quint64>(Expected),
        ActualText, qPrintable(Message), File, Line);
}

#define COMPARE_BITS(actual, expected)                                            \
    do {                                                                          \
        if (!SameBits((actual), (expected), #actual, __FILE__, __LINE__))         \
            return;                                                               \
    } while (false)

// A picker's value moved to Value through the two setters, whatever it held.
void Hold(TDateTimePicker &Picker, double Value)
{
    Picker.SetTime(Value);
    Picker.SetDate(Value);
}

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
enum class CalendarAction { ClickDay, KeyboardToDayAndEnter, Escape, BrowseThenEscape,
    BrowseThenClickElsewhere };

enum class OpenBy { ArrowClick, F4, AltDown };

} // namespace

Q_DECLARE_METATYPE(CalendarAction)
Q_DECLARE_METATYPE(OpenBy)

class TestDateTimePicker : public QObject {
    Q_OBJECT

private slots:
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
    void fourDigitYearFormat_data();
    void fourDigitYearFormat();
    void typingYearKeepsTimeOfDay();
    void typingDateBefore1900GivesNegativeValue();
    void steppingSection_data();
    void steppingSection();
    void keysThatDoNothingStayInPicker_data();
    void keysThatDoNothingStayInPicker();
    void tabLeavesPickerAtOnce_data();
    void tabLeavesPickerAtOnce();

    void calendar_data();
    void calendar();
    void calendarKeepsApplicationLook();

    void heightFollowsFont();

private:
    // Shows a window with a button before the picker; the picker holds the
    // stored value, as after loading, and has the window's picker font.
    void ShowWindow();
    void FocusPickerSection(QDateTimeEdit::Section Section);
    void MoveToSection(QDateTimeEdit::Section Section);
    void OpenCalendar(OpenBy How);
    QAbstractItemView *CalendarView() const;
    QPoint CentreOfDay(int Day) const;

    KeyWitness *m_window = nullptr;
    QPushButton *m_button = nullptr;
    TDateTimePicker *m_picker = nullptr;
};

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

void TestDateTimePicker::FocusPickerSection(QDateTimeEdit::Section Section)
{
    QTest::keyClick(m_button, Qt::Key_Tab);
    QVERIFY(m_picker->hasFocus());
    MoveToSection(Section);
}

// With the Left and Right keys, which step from section to section.
void TestDateTimePicker::MoveToSection(QDateTimeEdit::Section Section)
{
    int Target = 0;
    while (Target < m_picker->sectionCount() && m_picker->sectionAt(Target) != Section)
        ++Target;
    QVERIFY(Target < m_picker->sectionCount());
    const int Moves = Target - m_picker->currentSectionIndex();
    for (int Move = 0; Move < std::abs(Moves); ++Move)
        QTest::keyClick(m_picker, Moves > 0 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(m_picker->currentSection(), Section);
    QCOMPARE(m_picker->findChild<QLineEdit *>()->selectedText(), m_picker->sectionText(Section));
}

void TestDateTimePicker::OpenCalendar(OpenBy How)
{
    switch (How) {
    case OpenBy::ArrowClick: {
        QStyleOptionComboBox Option;
        Option.initFrom(m_picker);
        Option.editable = true;
        const QRect Arrow = m_picker->style()->subControlRect(QStyle::CC_ComboBox, &Option,
            QStyle::SC_ComboBoxArrow, m_picker);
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
    return m_picker->calendarWidget()->findChild<QTableView *>();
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
    QCOMPARE(Picker.date(), QDate(2017, 1, 23));
}

void TestDateTimePicker::setDateKeepsTimeOfDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("day taken, time of day kept")
        << StoredValue << 32896.9 << 32896.0 + StoredFraction;
    QTest::newRow("negative day: time of day subtracted")
        << StoredValue << -1.9 << -1.0 - StoredFraction;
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
    QTest::newRow("equal fraction: nothing changes")
        << StoredValue << -7.0 - StoredFraction << StoredValue;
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
    QCOMPARE(Picker.date(), QDate(2017, 1, 23));
}

void TestDateTimePicker::fieldShowsFourDigitYear()
{
    ShowWindow();
    QCOMPARE(m_picker->displayFormat(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/2017"));

    m_picker->SetDate(-693593.0);
    QCOMPARE(m_picker->text(), QStringLiteral("1/1/0001"));
}

void TestDateTimePicker::fourDigitYearFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("US") << "M/d/yy" << "M/d/yyyy";
    QTest::newRow("German") << "dd.MM.yy" << "dd.MM.yyyy";
    QTest::newRow("year first") << "yy-MM-dd" << "yyyy-MM-dd";
    QTest::newRow("four digits already") << "d.MM.yyyy" << "d.MM.yyyy";
    QTest::newRow("month name") << "d MMM yyyy" << "d MMM yyyy";
    QTest::newRow("quoted text kept") << "'yy' d/M/yy" << "'yy' d/M/yyyy";
    QTest::newRow("lone y is literal") << "d y M yy" << "d y M yyyy";
}

void TestDateTimePicker::fourDigitYearFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(TDateTimePicker::FourDigitYearFormat(format), expected);
}

void TestDateTimePicker::typingYearKeepsTimeOfDay()
{
    ShowWindow();
    FocusPickerSection(QDateTimeEdit::YearSection);
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);

    QTest::keyClicks(m_picker, QStringLiteral("1990"));

    COMPARE_BITS(m_picker->Date(), 32896.0 + StoredFraction);
    QCOMPARE(m_picker->text(), QStringLiteral("1/23/1990"));
    QVERIFY(!Changes.isEmpty());
}

void TestDateTimePicker::typingDateBefore1900GivesNegativeValue()
{
    ShowWindow();
    FocusPickerSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(m_picker, QStringLiteral("1899"));
    COMPARE_BITS(m_picker->Date(), CalendarToDate(1899, 1, 23) - StoredFraction);

    MoveToSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(m_picker, QStringLiteral("12"));
    MoveToSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(m_picker, QStringLiteral("29"));

    QCOMPARE(m_picker->text(), QStringLiteral("12/29/1899"));
    COMPARE_BITS(m_picker->Date(), -1.0 - StoredFraction);
}

void TestDateTimePicker::steppingSection_data()
{
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up") << QDateTimeEdit::DaySection << int(Qt::Key_Up) << 1
                            << QDate(2017, 1, 24);
    QTest::newRow("day down twice") << QDateTimeEdit::DaySection << int(Qt::Key_Down) << 2
                                    << QDate(2017, 1, 21);
    QTest::newRow("month up") << QDateTimeEdit::MonthSection << int(Qt::Key_Up) << 1
                              << QDate(2017, 2, 23);
    QTest::newRow("month down wraps within the year")
        << QDateTimeEdit::MonthSection << int(Qt::Key_Down) << 1 << QDate(2017, 12, 23);
    QTest::newRow("year up") << QDateTimeEdit::YearSection << int(Qt::Key_Up) << 1
                             << QDate(2018, 1, 23);
    QTest::newRow("year down over a leap day") << QDateTimeEdit::YearSection
                                               << int(Qt::Key_Down) << 1 << QDate(2016, 1, 23);
}

void TestDateTimePicker::steppingSection()
{
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QDate, expected);
    ShowWindow();
    FocusPickerSection(section);
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);

    for (int Press = 0; Press < presses; ++Press)
        QTest::keyClick(m_picker, Qt::Key(key));

    const double ExpectedDay = CalendarToDate(static_cast<uint16_t>(expected.year()),
        static_cast<uint16_t>(expected.month()), static_cast<uint16_t>(expected.day()));
    COMPARE_BITS(m_picker->Date(), ExpectedDay + StoredFraction);
    QCOMPARE(m_picker->date(), expected);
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
    FocusPickerSection(QDateTimeEdit::MonthSection);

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

    QTest::newRow("click a day") << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay
                                 << 17 << January17 + ChosenFraction << 1;
    QTest::newRow("click the day shown")
        << StoredValue << OpenBy::ArrowClick << CalendarAction::ClickDay << 23
        << StoredDay + ChosenFraction << 1;
    QTest::newRow("F4, arrows, Enter") << StoredValue << OpenBy::F4
                                       << CalendarAction::KeyboardToDayAndEnter << 25
                                       << January25 + ChosenFraction << 1;
    QTest::newRow("Escape") << StoredValue << OpenBy::ArrowClick << CalendarAction::Escape << 0
                            << Unchanged << 0;
    QTest::newRow("Alt+Down, Escape")
        << StoredValue << OpenBy::AltDown << CalendarAction::Escape << 0 << Unchanged << 0;
    QTest::newRow("browse, Escape") << StoredValue << OpenBy::ArrowClick
                                    << CalendarAction::BrowseThenEscape << 0 << Unchanged << 0;
    QTest::newRow("browse, click elsewhere")
        << StoredValue << OpenBy::ArrowClick << CalendarAction::BrowseThenClickElsewhere << 0
        << Unchanged << 0;
    QTest::newRow("negative value, Escape")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::Escape << 0
        << Unchanged << 0;
    QTest::newRow("negative value, click a day")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 28
        << -2.0 - ChosenFraction << 1;
    QTest::newRow("negative value, click day 0")
        << -1.0 - StoredFraction << OpenBy::ArrowClick << CalendarAction::ClickDay << 30
        << ChosenFraction << 1;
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
    const QDate StartDate = m_picker->date();
    QSignalSpy Changes(m_picker, &TDateTimePicker::Changed);
    QWidget *Popup = m_picker->calendarWidget()->window();

    OpenCalendar(openBy);
    QTRY_VERIFY(Popup->isVisible());
    QVERIFY(m_picker->DroppedDown());
    QCOMPARE(m_picker->calendarWidget()->selectedDate(), StartDate);
    QWidget *Focused = QApplication::focusWidget();
    QVERIFY(Focused && Focused->window() == Popup);

    switch (action) {
    case CalendarAction::ClickDay:
        QTest::mouseClick(CalendarView()->viewport(), Qt::LeftButton, {}, CentreOfDay(day));
        break;
    case CalendarAction::KeyboardToDayAndEnter:
        QTest::keyClick(Focused, Qt::Key_Right);
        QTest::keyClick(Focused, Qt::Key_Right);
        QCOMPARE(m_picker->calendarWidget()->selectedDate().day(), day);
        QTest::keyClick(Focused, Qt::Key_Return);
        break;
    case CalendarAction::Escape:
        QTest::keyClick(Focused, Qt::Key_Escape);
        break;
    case CalendarAction::BrowseThenEscape:
        QTest::keyClick(Focused, Qt::Key_Down);
        QTest::keyClick(Focused, Qt::Key_Down);
        QCOMPARE(m_picker->calendarWidget()->selectedDate(), StartDate.addDays(14));
        // Browsing is no choice: neither the value nor the field follows it.
        COMPARE_BITS(m_picker->Date(), start);
        QCOMPARE(m_picker->date(), StartDate);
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
        QCOMPARE(m_picker->date(), StartDate);
    } else {
        COMPARE_BITS(m_picker->Date(), expected);
        QCOMPARE(m_picker->date().day(), day);
    }
    QCOMPARE(Changes.size(), changes);
}

void TestDateTimePicker::calendarKeepsApplicationLook()
{
    ShowWindow();
    m_picker->setProperty("Color", QColor(Qt::yellow));
    m_picker->setProperty("FontColor", QColor(Qt::gray));

    QCOMPARE(m_picker->property("Color").value<QColor>(), QColor(Qt::yellow));
    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Base),
        QColor(Qt::yellow));
    QCOMPARE(m_picker->findChild<QLineEdit *>()->palette().color(QPalette::Text),
        QColor(Qt::gray));
    const QCalendarWidget *Calendar = m_picker->calendarWidget();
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
