/*
 * Gives the table inside a calendar widget an accessible tree whose day cells are named by whole
 * dates. The installed factory answers for table views that sit under a calendar. The interface it
 * builds makes a cell object when a position is first asked for, registers it with Qt and
 * remembers its id under the child index. A cell keeps only its table, row and column; name, place
 * and state are read from the view when asked, so the same cell serves whatever month is shown.
 * Cells point back to their table, which deletes them when it goes.
 */
#include "components/datefield/CalendarAccessible.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

namespace {

// Rows of the calendar's model: the weekday headings, then six weeks.
constexpr int HeadingRow = 0;
constexpr int FirstWeekRow = 1;
constexpr int LastWeeksFrom = 5;
constexpr int DaysPerWeek = 7;
// Parts the two months in rows 5 and 6: days of the next month reach 14 there at most, while the
// shown month's own days in row 5 begin at 22 or later.
constexpr int MidMonth = 15;

class TCalendarCellAccessible : public QAccessibleInterface {
public:
    TCalendarCellAccessible(TCalendarAccessible *Table, int Row, int Column)
        : m_table(Table)
        , m_row(Row)
        , m_column(Column)
    {
    }

    // The table is asked first, because Index() goes through the view and must not run once the
    // widget is gone.
    bool isValid() const override { return m_table->isValid() && Index().isValid(); }
    // With no object behind it, a cell can be named in an event only through the view and its
    // child index.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *parent() const override { return m_table; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return m_row == HeadingRow ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name ? m_table->CellName(m_row, m_column) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        const QTableView *View = m_table->View();
        const QRect Cell = View->visualRect(Index());
        // visualRect answers in viewport coordinates, while accessibility wants screen
        // coordinates; only the corner needs mapping, the size stays.
        return QRect(View->viewport()->mapToGlobal(Cell.topLeft()), Cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        const QTableView *View = m_table->View();
        const QModelIndex Cell = Index();
        State.invisible = !View->isVisible();
        // Headings report visibility alone, since the keyboard cannot rest on them.
        if (m_row == HeadingRow)
            return State;
        State.focusable = true;
        State.selectable = true;
        // The current index outlives the loss of focus, so both conditions are needed.
        State.focused = View->hasFocus() && View->currentIndex() == Cell;
        State.selected = View->selectionModel() && View->selectionModel()->isSelected(Cell);
        return State;
    }

private:
    QModelIndex Index() const { return m_table->View()->model()->index(m_row, m_column); }

    // Not owned; the table's destructor deletes its cells, so this pointer stays good for the life
    // of the cell.
    TCalendarAccessible *m_table;
    int m_row;
    int m_column;
};

QAccessibleInterface *CreateCalendarAccessible(const QString &ClassName, QObject *Object)
{
    // The calendar's table is a table view of its own class; asked with
    // each class of its ancestry, this answers for the table view's.
    if (ClassName != QLatin1StringView("QTableView"))
        return nullptr;
    auto *View = qobject_cast<QTableView *>(Object);
    auto *Calendar = View ? qobject_cast<QCalendarWidget *>(View->parentWidget()) : nullptr;
    // Climbs from the view to the nearest calendar above it. A View that is null skips the loop,
    // and any table outside a calendar ends with null, which leaves it to Qt's other factories.
    for (QWidget *Above = View; Above && !Calendar; Above = Above->parentWidget())
        Calendar = qobject_cast<QCalendarWidget *>(Above);
    return Calendar ? new TCalendarAccessible(View, Calendar) : nullptr;
}

} // namespace

TCalendarAccessible::TCalendarAccessible(QTableView *View, QCalendarWidget *Calendar)
    : QAccessibleWidget(View, QAccessible::Table)
    , m_calendar(Calendar)
{
}

TCalendarAccessible::~TCalendarAccessible()
{
    // Registration handed the cells to Qt's cache, so they are deleted by id, not with delete.
    for (const QAccessible::Id Cell : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(Cell);
}

void TCalendarAccessible::Install()
{
    // The static local makes repeated calls install the factory once.
    static const bool Installed = (QAccessible::installFactory(&CreateCalendarAccessible), true);
    Q_UNUSED(Installed);
}

void TCalendarAccessible::AnnounceCurrentDay(QTableView *View)
{
    const QModelIndex Current = View->currentIndex();
    if (!QAccessible::isActive() || !Current.isValid() || !View->hasFocus())
        return;
    QAccessibleEvent Focus(View, QAccessible::Focus);
    // The same sum as IndexOf, written out because a static method has no instance to ask. The two
    // must stay in step, or the event names another cell than child() returns.
    Focus.setChild((Current.row() + 1) * (View->model()->columnCount() + 1) + Current.column() + 1);
    QAccessible::updateAccessibility(&Focus);
}

int TCalendarAccessible::childCount() const
{
    const QAbstractItemModel *Model = View()->model();
    // Counts the header row and column too: 7 rows of 7 columns give 8 * 8 = 64, of which 15
    // positions have no child.
    return (Model->rowCount() + 1) * (Model->columnCount() + 1);
}

int TCalendarAccessible::indexOfChild(const QAccessibleInterface *Child) const
{
    // Finds only cells that child() has already made; another interface gives -1. TCalendarPopup
    // relies on this order when it calls focusChild() first and then asks for the index.
    for (auto Cell = m_cells.cbegin(); Cell != m_cells.cend(); ++Cell)
        if (QAccessible::accessibleInterface(Cell.value()) == Child)
            return Cell.key();
    return -1;
}

QAccessibleInterface *TCalendarAccessible::child(int Index) const
{
    const int Columns = View()->model()->columnCount() + 1;
    // Undoes IndexOf. With 7 columns, index 17 gives row 17 / 8 - 1 = 1 and column 17 % 8 - 1 = 0,
    // the first day cell. Indexes 0 to 7 give row -1, and multiples of 8 give column -1: the
    // header positions.
    const int Row = Index / Columns - 1;
    const int Column = Index % Columns - 1;
    // The view's own headers are hidden; the model's first row holds the
    // weekday headings.
    if (Index < 0 || Row < 0 || Column < 0 || Row >= View()->model()->rowCount())
        return nullptr;
    if (const auto Known = m_cells.constFind(Index); Known != m_cells.cend())
        return QAccessible::accessibleInterface(*Known);
    auto *Cell = new TCalendarCellAccessible(const_cast<TCalendarAccessible *>(this), Row, Column);
    // The id is kept rather than the pointer, so that a later request gets the same cell and the
    // destructor can release it.
    m_cells.insert(Index, QAccessible::registerAccessibleInterface(Cell));
    return Cell;
}

QAccessibleInterface *TCalendarAccessible::childAt(int X, int Y) const
{
    const QModelIndex Cell = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(X, Y)));
    return Cell.isValid() ? child(IndexOf(Cell.row(), Cell.column())) : nullptr;
}

QAccessibleInterface *TCalendarAccessible::focusChild() const
{
    const QModelIndex Current = View()->currentIndex();
    return View()->hasFocus() && Current.isValid() ? child(IndexOf(Current.row(), Current.column())) : nullptr;
}

QTableView *TCalendarAccessible::View() const
{
    // The constructor accepts nothing but a QTableView, which is why the static cast holds.
    return static_cast<QTableView *>(widget());
}

QString TCalendarAccessible::CellName(int Row, int Column) const
{
    const QString Shown = View()->model()->index(Row, Column).data().toString();
    if (Row == HeadingRow)
        return Shown;
    // The six weeks shown start in the week of the first of the month: a
    // large number in the first week is of the month before, a small one in
    // the last two weeks of the month after.
    QDate Date(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    const int Day = Shown.toInt();
    // With January 2017 shown, a 26 in the first week becomes 26 December 2016, and a 5 in the
    // last week 5 February 2017.
    if (Row == FirstWeekRow && Day > DaysPerWeek)
        Date = Date.addMonths(-1);
    else if (Row >= LastWeeksFrom && Day < MidMonth)
        Date = Date.addMonths(1);
    // The day is set last: shifting the month from the 1st can never be cut short by a shorter
    // month.
    Date.setDate(Date.year(), Date.month(), Day);
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Date, QStringLiteral("d MMMM yyyy dddd"));
}

int TCalendarAccessible::IndexOf(int Row, int Column) const
{
    return (Row + 1) * (View()->model()->columnCount() + 1) + Column + 1;
}
