#include "qt/accessibility/DayGridAccessible.h"

#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTableView>

#include <limits>

namespace {

// The model holds six weeks of seven days; a row of weekday headings and a
// column of week numbers come on top where the calendar shows them.
constexpr int Weeks = 6;
constexpr int DaysPerWeek = 7;
// A day of the first week above this is of the month before; one of the
// last two weeks below it of the month after.
constexpr int MidMonth = 15;
constexpr int LastTwoWeeks = Weeks - 2;
// The position of the cell returned for a row and column outside the table.
constexpr int Nowhere = std::numeric_limits<int>::min();

// The accessible interface of one position of the day grid: a day, named with
// its full date; a weekday heading or week number; or a position in the view's
// hidden headers, unnamed and invisible. Only a day is a table cell to a
// screen reader, in its week's row and its weekday's column, under that
// weekday's heading, though with role ListItem, which a screen reader speaks
// alone (see the grid's header).
//
// cellAt() outside the table returns a cell too, one with no position (row and
// column -1, extent 0, never selected): Qt's AT-SPI bridge takes the table
// cell interface of whatever cellAt() returns for any row and column a client
// asks about, without a null check, so a null cell would crash the program.
class TDayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Row and Column in the calendar's model, -1 for the view's own header
    // row or column, Nowhere for no place in the table.
    TDayCellAccessible(TDayGridAccessible *Grid, int Row, int Column);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return Kind() == TKind::Nowhere ? 0 : 1; }
    int rowExtent() const override { return Kind() == TKind::Nowhere ? 0 : 1; }
    QAccessibleInterface *table() const override;

private:
    enum class TKind { Day, Heading, WeekNumber, HiddenHeader, Nowhere };
    TKind Kind() const;
    QModelIndex Index() const;

    TDayGridAccessible *m_grid;
    int m_row;
    int m_column;
};

TDayCellAccessible::TDayCellAccessible(TDayGridAccessible *Grid, int Row, int Column)
    : m_grid(Grid)
    , m_row(Row)
    , m_column(Column)
{
}

TDayCellAccessible::TKind TDayCellAccessible::Kind() const
{
    if (m_row == Nowhere)
        return TKind::Nowhere;
    if (m_row < 0 || m_column < 0)
        return TKind::HiddenHeader;
    if (m_row < m_grid->HeadingRows())
        return TKind::Heading;
    if (m_column < m_grid->WeekNumberColumns())
        return TKind::WeekNumber;
    return TKind::Day;
}

QModelIndex TDayCellAccessible::Index() const
{
    return m_grid->View()->model()->index(m_row, m_column);
}

bool TDayCellAccessible::isValid() const
{
    return m_grid->isValid() && (Kind() == TKind::HiddenHeader || Kind() == TKind::Nowhere || Index().isValid());
}

QWindow *TDayCellAccessible::window() const
{
    return m_grid->window();
}

QAccessibleInterface *TDayCellAccessible::parent() const
{
    return m_grid;
}

QAccessible::Role TDayCellAccessible::role() const
{
    switch (Kind()) {
    case TKind::Day:
        return QAccessible::ListItem;
    case TKind::Heading:
        return QAccessible::ColumnHeader;
    case TKind::WeekNumber:
        return QAccessible::RowHeader;
    case TKind::Nowhere:
        return QAccessible::NoRole;
    case TKind::HiddenHeader:
        break;
    }
    return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QString TDayCellAccessible::text(QAccessible::Text Kind) const
{
    if (Kind != QAccessible::Name || this->Kind() == TKind::HiddenHeader || this->Kind() == TKind::Nowhere)
        return QString();
    return m_grid->CellName(Index());
}

QRect TDayCellAccessible::rect() const
{
    if (Kind() == TKind::HiddenHeader || Kind() == TKind::Nowhere)
        return QRect();
    const QTableView *View = m_grid->View();
    const QRect Cell = View->visualRect(Index());
    return QRect(View->viewport()->mapToGlobal(Cell.topLeft()), Cell.size());
}

QAccessible::State TDayCellAccessible::state() const
{
    QAccessible::State State;
    const QTableView *View = m_grid->View();
    State.invisible = Kind() == TKind::HiddenHeader || Kind() == TKind::Nowhere || !View->isVisible();
    if (Kind() != TKind::Day)
        return State;
    State.focusable = true;
    State.selectable = true;
    State.focused = View->hasFocus() && View->currentIndex() == Index();
    State.selected = isSelected();
    return State;
}

void *TDayCellAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableCellInterface && (Kind() == TKind::Day || Kind() == TKind::Nowhere))
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool TDayCellAccessible::isSelected() const
{
    if (Kind() == TKind::Nowhere)
        return false;
    const QItemSelectionModel *Selection = m_grid->View()->selectionModel();
    return Selection && Selection->isSelected(Index());
}

QList<QAccessibleInterface *> TDayCellAccessible::columnHeaderCells() const
{
    if (m_grid->HeadingRows() == 0 || Kind() == TKind::Nowhere)
        return {};
    return {m_grid->CellAt(0, m_column)};
}

QList<QAccessibleInterface *> TDayCellAccessible::rowHeaderCells() const
{
    if (m_grid->WeekNumberColumns() == 0 || Kind() == TKind::Nowhere)
        return {};
    return {m_grid->CellAt(m_row, 0)};
}

int TDayCellAccessible::columnIndex() const
{
    return Kind() == TKind::Nowhere ? -1 : m_column - m_grid->WeekNumberColumns();
}

int TDayCellAccessible::rowIndex() const
{
    return Kind() == TKind::Nowhere ? -1 : m_row - m_grid->HeadingRows();
}

QAccessibleInterface *TDayCellAccessible::table() const
{
    return m_grid;
}

} // namespace

TDayGridAccessible::TDayGridAccessible(QTableView *View, QCalendarWidget *Calendar)
    : QAccessibleWidget(View, QAccessible::Table)
    , m_calendar(Calendar)
{
}

TDayGridAccessible::~TDayGridAccessible()
{
    ForgetCells();
}

QTableView *TDayGridAccessible::View() const
{
    return static_cast<QTableView *>(widget());
}

int TDayGridAccessible::HeadingRows() const
{
    return View()->model()->rowCount() - Weeks;
}

int TDayGridAccessible::WeekNumberColumns() const
{
    return View()->model()->columnCount() - DaysPerWeek;
}

int TDayGridAccessible::Columns() const
{
    // The view's vertical header comes first.
    return View()->model()->columnCount() + 1;
}

int TDayGridAccessible::IndexOf(int Row, int Column) const
{
    return (Row + 1) * Columns() + Column + 1;
}

int TDayGridAccessible::childCount() const
{
    return (View()->model()->rowCount() + 1) * Columns();
}

QAccessibleInterface *TDayGridAccessible::child(int Index) const
{
    if (Index < 0 || Index >= childCount())
        return nullptr;
    return CellAt(Index / Columns() - 1, Index % Columns() - 1);
}

int TDayGridAccessible::indexOfChild(const QAccessibleInterface *Child) const
{
    for (auto Cell = m_cells.cbegin(); Cell != m_cells.cend(); ++Cell)
        if (QAccessible::accessibleInterface(Cell.value()) == Child)
            return Cell.key().first == Nowhere ? -1 : IndexOf(Cell.key().first, Cell.key().second);
    return -1;
}

QAccessibleInterface *TDayGridAccessible::CellAt(int Row, int Column) const
{
    const int ModelColumns = View()->model()->columnCount();
    if (ModelColumns != m_cellsColumns) {
        ForgetCells();
        m_cellsColumns = ModelColumns;
    }
    const std::pair Place(Row, Column);
    if (const auto Known = m_cells.constFind(Place); Known != m_cells.cend())
        return QAccessible::accessibleInterface(*Known);
    auto *Cell = new TDayCellAccessible(const_cast<TDayGridAccessible *>(this), Row, Column);
    m_cells.insert(Place, QAccessible::registerAccessibleInterface(Cell));
    return Cell;
}

void TDayGridAccessible::ForgetCells() const
{
    for (const QAccessible::Id Cell : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(Cell);
    m_cells.clear();
}

QAccessibleInterface *TDayGridAccessible::childAt(int X, int Y) const
{
    const QModelIndex Cell = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(X, Y)));
    return Cell.isValid() ? CellAt(Cell.row(), Cell.column()) : nullptr;
}

QAccessibleInterface *TDayGridAccessible::focusChild() const
{
    const QModelIndex Current = View()->currentIndex();
    return View()->hasFocus() && Current.isValid() ? CellAt(Current.row(), Current.column()) : nullptr;
}

void *TDayGridAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QAccessibleInterface *TDayGridAccessible::cellAt(int Row, int Column) const
{
    if (Row < 0 || Column < 0 || Row >= rowCount() || Column >= columnCount())
        return CellAt(Nowhere, Nowhere);
    return CellAt(Row + HeadingRows(), Column + WeekNumberColumns());
}

int TDayGridAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface *> TDayGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> Cells;
    if (const QItemSelectionModel *Selection = View()->selectionModel())
        for (const QModelIndex &Selected : Selection->selectedIndexes())
            if (Selected.row() >= HeadingRows() && Selected.column() >= WeekNumberColumns())
                Cells.append(CellAt(Selected.row(), Selected.column()));
    return Cells;
}

QString TDayGridAccessible::columnDescription(int Column) const
{
    if (HeadingRows() == 0 || Column < 0 || Column >= columnCount())
        return QString();
    return CellName(View()->model()->index(0, Column + WeekNumberColumns()));
}

int TDayGridAccessible::columnCount() const
{
    return View()->model()->columnCount() - WeekNumberColumns();
}

int TDayGridAccessible::rowCount() const
{
    return View()->model()->rowCount() - HeadingRows();
}

void TDayGridAccessible::modelChange(QAccessibleTableModelChangeEvent *Event)
{
    // Any other model change (rows or columns inserted or removed, a reset)
    // deletes the cached cells. On DataChanged (another month shown) a day
    // keeps its position and its interface, which a screen reader may have
    // cached; its name is another date then, so the reader gets a NameChanged
    // event.
    if (Event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        ForgetCells();
        return;
    }
    for (auto Cell = m_cells.cbegin(); Cell != m_cells.cend(); ++Cell) {
        if (Cell.key().first < HeadingRows() || Cell.key().second < WeekNumberColumns())
            continue;
        QAccessibleEvent Renamed(QAccessible::accessibleInterface(Cell.value()), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&Renamed);
    }
}

QString TDayGridAccessible::CellName(const QModelIndex &Cell) const
{
    const QString Shown = Cell.data().toString();
    const int Week = Cell.row() - HeadingRows();
    if (Week < 0 || Cell.column() < WeekNumberColumns())
        return Shown;
    // The six weeks shown start in the week of the first of the month: a
    // large number in the first week is of the month before, a small one in
    // the last two weeks of the month after.
    QDate Date(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    const int Day = Shown.toInt();
    if (Week == 0 && Day > DaysPerWeek)
        Date = Date.addMonths(-1);
    else if (Week >= LastTwoWeeks && Day < MidMonth)
        Date = Date.addMonths(1);
    Date.setDate(Date.year(), Date.month(), Day);
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Date, QStringLiteral("d MMMM yyyy dddd"));
}
