// The accessible interface of the calendar popup's day grid: a table of six
// weeks by seven days, each day's accessible name its full date in Turkish
// ("24 Ocak 2017 Salı"), where Qt names a day by its number alone, which says
// nothing of the month when the current day moves into the next one. The
// weekday headings are the column header cells; the current day is the table's
// focus child, the selected date its selected cell.
//
// A day has role ListItem, not Cell. Orca speaks a table cell's whole row
// whenever the focus moves to another row, by default in a table outside a
// document (its shouldReadFullRow, the "speak full row" setting for GUI
// tables); it knows a cell by its role, and a calendar's row is a week: seven
// dates for the one reached. An item of any other role it speaks alone, a list
// item as the item reached in a list. The day still implements the table cell
// interface (row, column, header, selection), and the table the table
// interface (rows, columns, headers, selected cells).
//
// Child indexes follow QTableView's own numbering in the focus and selection
// events it sends as the current index moves, which counts its horizontal and
// vertical header, hidden as the calendar keeps them. So the view's events
// name the right day, and the hidden headers' positions are children too,
// invisible and unnamed. A cell's index is computed from its model row and
// column on every call. A cell interface is cached by model position and
// reports whatever lies there now; the model's column count changes when the
// calendar shows or hides week numbers, and every cached cell interface is
// then deleted.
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
    // A calendar selects a day, never a whole week or weekday.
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
    // The accessible name: a day's full date, a heading's or week number's
    // display text.
    QString CellName(const QModelIndex &Cell) const;

private:
    int Columns() const;
    int IndexOf(int Row, int Column) const;
    void ForgetCells() const;

    QCalendarWidget *m_calendar;
    // The cached cell interfaces by model row and column, and the model's
    // column count when they were made.
    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
    mutable int m_cellsColumns = 0;
};
