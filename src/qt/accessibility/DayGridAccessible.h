// The table of days of the drop-down calendar as a screen reader meets it: a
// table of six weeks by seven days, each day named with its whole date in
// Turkish ("24 Ocak 2017 Salı"), where Qt names a day by its number alone,
// which says nothing of the month when the keyboard crosses into the next
// one. The weekday headings are the columns' header cells; the day under the
// keyboard is the table's focused child, the chosen day its selected cell.
//
// A day is a list item of the table, not a table cell. Orca reads a table
// cell's whole row whenever the keyboard enters another row, by default in a
// table outside a document (its shouldReadFullRow, the "speak full row"
// setting for GUI tables); it knows a cell by its role, and a calendar's row
// is a week: seven dates for the one reached. An object of another role it
// reads alone, a list item as the option reached in a list. The day still
// answers for its row, column, heading and choice through the table cell
// interface, and the table for its rows, columns, headers and selected cell.
//
// Children are numbered as the table view numbers them itself in the focus
// and selection events it sends as the keyboard moves: its own header row
// and header column count, hidden as the calendar keeps them. So the view's
// events name the day they are about, and the places of those hidden
// headers are children too, invisible and nameless. A cell's number comes
// from its place in the calendar's model whenever it is asked for. A cell is
// kept by its place and says what lies there now; the model changes its
// columns when the calendar shows or hides week numbers, and every cell
// described before is then let go.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QCalendarWidget;
class QModelIndex;
class QTableView;

class TDayGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TDayGridAccessible(QTableView *View, QCalendarWidget *Calendar);
    ~TDayGridAccessible() override;

    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QAccessibleInterface *child(int Index) const override;
    QAccessibleInterface *childAt(int X, int Y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    // Rows are weeks and columns days of the week; the headings and any
    // week numbers are header cells.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int Row, int Column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A calendar chooses a day, never a whole week or weekday.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *Event) override;

    QTableView *View() const;
    // The model's rows of headings and columns of week numbers, which lie
    // before its first week and its first weekday.
    int HeadingRows() const;
    int WeekNumberColumns() const;
    // The cell at Row and Column of the model, -1 standing for the view's
    // own hidden header row or column.
    QAccessibleInterface *CellAt(int Row, int Column) const;
    // A day's whole date, a heading's or week number's text as shown.
    QString CellName(const QModelIndex &Cell) const;

private:
    int Columns() const;
    int IndexOf(int Row, int Column) const;
    void ForgetCells() const;

    QCalendarWidget *m_calendar;
    // The cells described so far by their model place, and the model's
    // number of columns they were described under.
    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
    mutable int m_cellsColumns = 0;
};
