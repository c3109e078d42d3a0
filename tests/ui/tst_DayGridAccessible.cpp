// The date picker's drop-down calendar through Qt's accessibility interfaces,
// as a screen reader's bridge asks them: its table of days, and the day it
// is told has the focus as the calendar opens and the keyboard moves.
//
// The calendar starts on the computer's today, which it reads itself, and
// what it tells depends on where today lies; so the computer's clock is set
// too, through libfaketime, preloaded with its clock read from the file that
// FAKETIME_TIMESTAMP_FILE names (the test's CMake entry sets both).

#include "qt/accessibility/AccessibleInterfaces.h"
#include "qt/accessibility/DayGridAccessible.h"
#include "qt/datefield/DateFieldStyle.h"
#include "qt/datefield/DateTimePicker.h"

#include "AccessibilityEvents.h"
#include "KeyPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QSaveFile>
#include <QTableView>
#include <QTest>

#include <climits>
#include <memory>
#include <utility>

namespace {

enum class TOpening { F4, AltDown, ArrowClick };

// Sets the computer's clock as libfaketime reads it, in its notation. The
// file is replaced whole: libfaketime reads it at every question for the
// time, from any thread, and takes an empty file for a fault.
bool SetClock(const QByteArray &When)
{
    QSaveFile Clock(qEnvironmentVariable("FAKETIME_TIMESTAMP_FILE"));
    return Clock.open(QIODevice::WriteOnly) && Clock.write(When + '\n') > 0 && Clock.commit();
}

QString DayName(QDate Day)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Day, QStringLiteral("d MMMM yyyy dddd"));
}

} // namespace

Q_DECLARE_METATYPE(TOpening)

class TestDayGridAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void gridAnswersAsATable();
    void weekNumbersAreRowHeaders();
    void focusIsOnTheMarkedDay_data();
    void focusIsOnTheMarkedDay();
    void everyDayIsNamedWithItsDate_data();
    void everyDayIsNamedWithItsDate();
    void namesFollowTheMonthShown();

private:
    // Today on both clocks, and a picker showing Shown.
    void Start(QDate Today, QDate Shown);
    void Open(TOpening How);
    QTableView *Days() const { return m_picker->CalendarWidget()->findChild<QTableView *>(); }
    QAccessibleInterface *Grid() const { return QAccessible::queryAccessibleInterface(Days()); }
    // Empty when what a screen reader was told of the focus since Events
    // began is Marked, and only Marked, or nothing where Marked is the day
    // the keyboard was on before; else what it was told.
    static QString HeardOtherThan(const TAccessibilityEvents &Events, QDate Marked, QDate Before = QDate());

    std::unique_ptr<TDateTimePickerWidget> m_picker;
    QDate m_today;
};

void TestDayGridAccessible::initTestCase()
{
    const QByteArray TodayFile = qgetenv("FAKETIME_TIMESTAMP_FILE");
    QVERIFY2(!TodayFile.isEmpty() && qEnvironmentVariable("LD_PRELOAD").contains(u"faketime"),
        "run with libfaketime preloaded and FAKETIME_TIMESTAMP_FILE set, as ctest does");
}

void TestDayGridAccessible::cleanup()
{
    m_picker.reset();
}

void TestDayGridAccessible::Start(QDate Today, QDate Shown)
{
    QVERIFY(SetClock(Today.toString(QStringLiteral("@yyyy-MM-dd 12:00:00")).toLatin1()));
    QCOMPARE(QDate::currentDate(), Today);
    m_today = Today;

    m_picker = std::make_unique<TDateTimePickerWidget>();
    m_picker->setAccessibleName(QStringLiteral("Doğum tarihi"));
    m_picker->SetDate(CalendarToDate(
        static_cast<uint16_t>(Shown.year()), static_cast<uint16_t>(Shown.month()), static_cast<uint16_t>(Shown.day())));
    m_picker->resize(305, 34);
    m_picker->show();
    m_picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_picker.get()));
    m_picker->setFocus(Qt::TabFocusReason);
}

void TestDayGridAccessible::Open(TOpening How)
{
    switch (How) {
    case TOpening::F4:
        TKeyPlayer().Play(QStringLiteral("{F4}"));
        break;
    case TOpening::AltDown:
        TKeyPlayer().Play(QStringLiteral("{Alt+Down}"));
        break;
    case TOpening::ArrowClick:
        QTest::mouseClick(
            m_picker.get(), Qt::LeftButton, {}, DateFieldRect(*m_picker, QStyle::SC_ComboBoxArrow).center());
        break;
    }
    QTRY_VERIFY(m_picker->DroppedDown() && Days()->hasFocus());
}

QString TestDayGridAccessible::HeardOtherThan(const TAccessibilityEvents &Events, QDate Marked, QDate Before)
{
    // A screen reader speaks what a focus event names. Qt also tells of the
    // day under the keyboard while the calendar is made and filled, unseen;
    // of the table taking the focus; and, on the first opening, of the
    // calendar's own start on today.
    QStringList Heard;
    bool Wrong = false;
    for (const TAccessibilityEvents::TEvent &Event : Events.Of(QAccessible::Focus)) {
        if (Event.Role != QAccessible::ListItem || Event.Invisible)
            continue;
        Heard.append(Event.Name + (Event.Focused ? QString() : QStringLiteral(" (not focused)")));
        Wrong = Wrong || Event.Name != DayName(Marked) || !Event.Focused;
    }
    const QList<TAccessibilityEvents::TEvent> Focus = Events.Of(QAccessible::Focus);
    if (Focus.isEmpty() && Marked == Before)
        return QString();
    const bool EndsOnTheDay = !Focus.isEmpty() && Focus.last().Role == QAccessible::ListItem;
    if (Heard.isEmpty() || Wrong || !EndsOnTheDay)
        return QStringLiteral("heard [%1] for %2").arg(Heard.join(QStringLiteral(", ")), DayName(Marked));
    return QString();
}

void TestDayGridAccessible::gridAnswersAsATable()
{
    Start(QDate(2025, 1, 22), QDate(2017, 1, 23));
    Open(TOpening::F4);
    QAccessibleInterface *Grid = this->Grid();
    QCOMPARE(Grid->role(), QAccessible::Table);
    QAccessibleTableInterface *Table = Grid->tableInterface();
    QVERIFY(Table);
    QCOMPARE(Table->rowCount(), 6);
    QCOMPARE(Table->columnCount(), 7);

    // January 2017 began on a Sunday: its weeks run from 26 December to
    // 5 February, and the fifth begins with the day shown.
    QCOMPARE(Table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("26 Aralık 2016 Pazartesi"));
    QCOMPARE(Table->cellAt(0, 6)->text(QAccessible::Name), QStringLiteral("1 Ocak 2017 Pazar"));
    QCOMPARE(Table->cellAt(5, 1)->text(QAccessible::Name), QStringLiteral("31 Ocak 2017 Salı"));
    QCOMPARE(Table->cellAt(5, 6)->text(QAccessible::Name), QStringLiteral("5 Şubat 2017 Pazar"));

    // Places outside the table, as an assistive tool may ask about them
    // (Qt's AT-SPI bridge reads the table cell of the answer unchecked):
    // a cell of no place, spanning nothing, which is neither a child nor
    // selected.
    const std::pair<int, int> Outside[] = {
        {6, 0}, {0, 7}, {-1, 0}, {0, -1}, {-1, -1}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {9, 9}};
    for (const auto &[Row, Column] : Outside) {
        QAccessibleInterface *Nowhere = Table->cellAt(Row, Column);
        QVERIFY(Nowhere);
        QAccessibleTableCellInterface *Cell = Nowhere->tableCellInterface();
        QVERIFY(Cell);
        QCOMPARE(std::tuple(Cell->rowIndex(), Cell->columnIndex(), Cell->rowExtent(), Cell->columnExtent()),
            std::tuple(-1, -1, 0, 0));
        QVERIFY(!Cell->isSelected());
        QVERIFY(Cell->columnHeaderCells().isEmpty() && Cell->rowHeaderCells().isEmpty());
        QVERIFY(Nowhere->text(QAccessible::Name).isEmpty());
        QVERIFY(Nowhere->state().invisible);
        QCOMPARE(Grid->indexOfChild(Nowhere), -1);
    }

    QAccessibleInterface *Shown = Table->cellAt(4, 0);
    QCOMPARE(Shown->text(QAccessible::Name), QStringLiteral("23 Ocak 2017 Pazartesi"));
    QCOMPARE(Table->selectedCellCount(), 1);
    QCOMPARE(Table->selectedCells(), QList {Shown});
    QCOMPARE(Grid->focusChild(), Shown);
    QVERIFY(Shown->state().focused && Shown->state().selected);
    QCOMPARE(Grid->childAt(Shown->rect().center().x(), Shown->rect().center().y()), Shown);

    // Each day knows its place, and the heading of its column; it is a list
    // item, which a screen reader reads alone, where it reads the whole row
    // of a table cell as the keyboard enters another week.
    const QStringList Headings {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    QStringList Days;
    for (int Row = 0; Row < Table->rowCount(); ++Row) {
        for (int Column = 0; Column < Table->columnCount(); ++Column) {
            QAccessibleInterface *Day = Table->cellAt(Row, Column);
            QCOMPARE(Day->role(), QAccessible::ListItem);
            QAccessibleTableCellInterface *Cell = Day->tableCellInterface();
            QVERIFY(Cell);
            QCOMPARE(std::pair(Cell->rowIndex(), Cell->columnIndex()), std::pair(Row, Column));
            QCOMPARE(Cell->table(), Grid);
            QCOMPARE(Day->parent(), Grid);
            QCOMPARE(Cell->columnHeaderCells().size(), 1);
            QAccessibleInterface *Heading = Cell->columnHeaderCells().first();
            QCOMPARE(Heading->role(), QAccessible::ColumnHeader);
            QCOMPARE(Heading->text(QAccessible::Name), Headings.at(Column));
            QCOMPARE(Table->columnDescription(Column), Headings.at(Column));
            QCOMPARE(Cell->isSelected(), Day == Shown);
            Days.append(Day->text(QAccessible::Name));
        }
    }
    QCOMPARE(Days.removeDuplicates(), 0);

    // Every child is there, found again where it is; those that stand for
    // the view's own hidden headers are neither seen nor named.
    int DayChildren = 0;
    for (int Index = 0; Index < Grid->childCount(); ++Index) {
        QAccessibleInterface *Child = Grid->child(Index);
        QVERIFY(Child);
        QCOMPARE(Grid->indexOfChild(Child), Index);
        if (Child->role() == QAccessible::ListItem)
            ++DayChildren;
        else if (Child->text(QAccessible::Name).isEmpty())
            QVERIFY(Child->state().invisible);
    }
    QCOMPARE(DayChildren, 42);
    QCOMPARE(Grid->child(Grid->childCount()), nullptr);
}

void TestDayGridAccessible::weekNumbersAreRowHeaders()
{
    Start(QDate(2025, 1, 22), QDate(2017, 1, 23));
    Open(TOpening::F4);
    QAccessibleTableInterface *Table = Grid()->tableInterface();
    QAccessibleInterface *Before = Table->cellAt(4, 0);
    m_picker->CalendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);

    // The same seven columns of days, each week now headed by its number;
    // the days described before the column came are described anew.
    QCOMPARE(Table->columnCount(), 7);
    QAccessibleInterface *Shown = Table->cellAt(4, 0);
    QCOMPARE(Shown->text(QAccessible::Name), QStringLiteral("23 Ocak 2017 Pazartesi"));
    QVERIFY(Before != Shown);
    const QList<QAccessibleInterface *> Week = Shown->tableCellInterface()->rowHeaderCells();
    QCOMPARE(Week.size(), 1);
    QCOMPARE(Week.first()->role(), QAccessible::RowHeader);
    QCOMPARE(Week.first()->text(QAccessible::Name), QStringLiteral("4"));
    QCOMPARE(Grid()->focusChild(), Shown);
}

void TestDayGridAccessible::focusIsOnTheMarkedDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<TOpening>("opening");

    // Todays that put the calendar's own start on every kind of day: in
    // mid-month, a leap day, the ends of a year, a Sunday and a Monday that
    // are the first of their month.
    const QList<QDate> Todays {QDate(2025, 1, 22), QDate(2024, 2, 29), QDate(2023, 12, 31), QDate(2024, 1, 1),
        QDate(2026, 3, 1), QDate(2027, 2, 1)};
    const QList<std::pair<const char *, TOpening>> Openings {
        {"F4", TOpening::F4}, {"Alt+Down", TOpening::AltDown}, {"arrow clicked", TOpening::ArrowClick}};
    for (const QDate Today : Todays) {
        const QList<QDate> Shown {QDate(2017, 1, 23), QDate(2016, 2, 29), QDate(1999, 12, 31), QDate(2000, 3, 1),
            QDate(Today.year(), Today.month(), 10)};
        for (const QDate Date : Shown)
            for (const auto &[Name, How] : Openings)
                QTest::addRow("today %s, %s, %s", qPrintable(Today.toString(Qt::ISODate)),
                    qPrintable(Date.toString(Qt::ISODate)), Name)
                    << Today << Date << How;
    }
}

void TestDayGridAccessible::focusIsOnTheMarkedDay()
{
    QFETCH(QDate, today);
    QFETCH(QDate, shown);
    QFETCH(TOpening, opening);

    Start(today, shown);
    if (QTest::currentTestFailed())
        return;
    auto Events = std::make_unique<TAccessibilityEvents>();
    Open(opening);
    QDate Marked = m_picker->CalendarWidget()->selectedDate();
    QCOMPARE(Marked, shown);
    // Told once the keyboard is in the calendar: after the table took the
    // focus, of a place in it.
    const auto ToldOfAPlace = [this, &Events] {
        const QList<TAccessibilityEvents::TEvent> Focus = Events->Of(QAccessible::Focus, Days());
        for (auto Event = Focus.crbegin(); Event != Focus.crend(); ++Event)
            if (Event->Child < 0)
                return Event != Focus.crbegin();
        return false;
    };
    QTRY_VERIFY(ToldOfAPlace());
    QVERIFY2(HeardOtherThan(*Events, Marked).isEmpty(), qPrintable(HeardOtherThan(*Events, Marked)));
    QCOMPARE(Grid()->focusChild()->text(QAccessible::Name), DayName(Marked));

    // Each key moves to the day it says, and the reader hears that day.
    const QList<std::pair<const char *, QDate (*)(QDate)>> Walk {
        {"{Right}", [](QDate Day) { return Day.addDays(1); }},
        {"{Down}", [](QDate Day) { return Day.addDays(7); }},
        {"{Left}", [](QDate Day) { return Day.addDays(-1); }},
        {"{Up}", [](QDate Day) { return Day.addDays(-7); }},
        {"{PageDown}", [](QDate Day) { return Day.addMonths(1); }},
        {"{PageUp}", [](QDate Day) { return Day.addMonths(-1); }},
        {"{End}", [](QDate Day) { return QDate(Day.year(), Day.month(), Day.daysInMonth()); }},
        {"{Home}", [](QDate Day) { return QDate(Day.year(), Day.month(), 1); }},
    };
    for (const auto &[Key, Moved] : Walk) {
        Events->Clear();
        TKeyPlayer().Play(QLatin1StringView(Key));
        const QDate Before = std::exchange(Marked, Moved(Marked));
        QCOMPARE(m_picker->CalendarWidget()->selectedDate(), Marked);
        QVERIFY2(HeardOtherThan(*Events, Marked, Before).isEmpty(),
            qPrintable(QLatin1StringView(Key) + QStringLiteral(": ") + HeardOtherThan(*Events, Marked, Before)));
        QCOMPARE(Grid()->focusChild()->text(QAccessible::Name), DayName(Marked));
        QCOMPARE(Grid()->tableInterface()->selectedCells().size(), 1);
        QCOMPARE(Grid()->tableInterface()->selectedCells().first()->text(QAccessible::Name), DayName(Marked));
    }

    // Chosen with Enter, the day is the field's, and the reader is back on
    // the field.
    Events->Clear();
    TKeyPlayer().Play(QStringLiteral("{Enter}"));
    QTRY_VERIFY(!m_picker->DroppedDown());
    QCOMPARE(m_picker->text(), QLocale().toString(Marked, QStringLiteral("d.MM.yyyy")));
    QTRY_VERIFY(!Events->Of(QAccessible::Focus).isEmpty());
    QCOMPARE(Events->Of(QAccessible::Focus).last().Source, m_picker.get());
}

int main(int argc, char **argv)
{
    // The clock runs as the computer's until a test sets it; libfaketime
    // reads the file from the first time it is asked.
    SetClock("+0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallAccessibleInterfaces();
    QApplication Application(argc, argv);
    // A Turkish desktop, whose weekdays the calendar heads its columns with.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    TestDayGridAccessible Test;
    return QTest::qExec(&Test, argc, argv);
}

void TestDayGridAccessible::everyDayIsNamedWithItsDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    // Months whose six weeks hold days of the month before and after in
    // every way: a month beginning on a Sunday (the week before fills the
    // first row), one of 28 days on a Wednesday (1 March in the fifth week),
    // one of 28 days on a Sunday (1 March on the fifth week's last day), one
    // beginning on a Monday, and the turns of the year on either side.
    QTest::newRow("January 2017, from a Sunday") << 2017 << 1;
    QTest::newRow("February 2017, March in the fifth week") << 2017 << 2;
    QTest::newRow("February 2015, 1 March the fifth week's last day") << 2015 << 2;
    QTest::newRow("March 2027, from a Monday") << 2027 << 3;
    QTest::newRow("December 2024, January of the next year") << 2024 << 12;
    QTest::newRow("January 2025, December of the year before") << 2025 << 1;
}

void TestDayGridAccessible::everyDayIsNamedWithItsDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    // A calendar of its own, whose days a click tells: the date it reports
    // for a click on a day is the calendar's own, found apart from the names.
    QCalendarWidget Calendar;
    Calendar.setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    Calendar.setFirstDayOfWeek(Qt::Monday);
    Calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Calendar));
    auto *Days = Calendar.findChild<QTableView *>();
    QAccessibleTableInterface *Table = QAccessible::queryAccessibleInterface(Days)->tableInterface();
    QVERIFY(Table);
    QDate Clicked;
    connect(&Calendar, &QCalendarWidget::clicked, this, [&Clicked](QDate Date) { Clicked = Date; });

    const auto *Grid = static_cast<TDayGridAccessible *>(QAccessible::queryAccessibleInterface(Days));
    for (int Row = 0; Row < Table->rowCount(); ++Row) {
        for (int Column = 0; Column < Table->columnCount(); ++Column) {
            Calendar.setCurrentPage(year, month);
            const QString Name = Table->cellAt(Row, Column)->text(QAccessible::Name);
            const QModelIndex Cell =
                Days->model()->index(Row + Grid->HeadingRows(), Column + Grid->WeekNumberColumns());
            Clicked = QDate();
            QTest::mouseClick(Days->viewport(), Qt::LeftButton, {}, Days->visualRect(Cell).center());
            QVERIFY2(Clicked.isValid(), qPrintable(Name));
            QCOMPARE(Name, DayName(Clicked));
        }
    }
}

void TestDayGridAccessible::namesFollowTheMonthShown()
{
    Start(QDate(2025, 1, 22), QDate(2017, 1, 23));
    Open(TOpening::F4);
    QAccessibleTableInterface *Table = Grid()->tableInterface();
    const auto AllNames = [Table] {
        QStringList Names;
        for (int Row = 0; Row < Table->rowCount(); ++Row)
            for (int Column = 0; Column < Table->columnCount(); ++Column)
                Names.append(Table->cellAt(Row, Column)->text(QAccessible::Name));
        return Names;
    };
    // Every day read once, as a screen reader may have read them: it keeps
    // each day's name until told that it changed.
    const QStringList January = AllNames();

    for (const auto &[Key, Month] : {std::pair(Qt::Key_PageDown, 2), std::pair(Qt::Key_PageUp, 1)}) {
        TAccessibilityEvents Events;
        QTest::keyClick(QApplication::focusWidget(), Key);
        QCOMPARE(m_picker->CalendarWidget()->monthShown(), Month);
        const QStringList Shown = AllNames();
        QStringList Told;
        for (const TAccessibilityEvents::TEvent &Event : Events.Of(QAccessible::NameChanged))
            if (Event.Role == QAccessible::ListItem)
                Told.append(Event.Name);
        // Each day of the weeks shown now, with its new name.
        Told.sort();
        QStringList Expected = Shown;
        Expected.sort();
        QCOMPARE(Told, Expected);
        QCOMPARE(Shown == January, Month == 1);
    }
}

#include "tst_DayGridAccessible.moc"
