// The drop-down calendar's table of days as a screen reader meets it. Qt
// names a day's cell by its number alone ("24"), which says nothing of the
// month when the keyboard crosses into the next one; here each day is named
// with its whole date in Turkish, "24 Ocak 2017 Salı", and the weekday
// headings keep their short names.
//
// Cells are numbered as Qt numbers them in the focus events of a table
// view, which count the view's header row and column whether shown or not.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QCalendarWidget;
class QTableView;

class TCalendarAccessible : public QAccessibleWidget {
public:
    TCalendarAccessible(QTableView *View, QCalendarWidget *Calendar);
    ~TCalendarAccessible() override;

    // From now on Qt builds this interface for the table of every calendar.
    static void Install();
    // Tells assistive technology that the keyboard is on the current day,
    // as Qt does when the current day changes.
    static void AnnounceCurrentDay(QTableView *View);

    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QAccessibleInterface *child(int Index) const override;
    QAccessibleInterface *childAt(int X, int Y) const override;
    QAccessibleInterface *focusChild() const override;

    QTableView *View() const;
    QCalendarWidget *Calendar() const { return m_calendar; }
    // The name of the cell in Row and Column of the calendar's model.
    QString CellName(int Row, int Column) const;

private:
    int IndexOf(int Row, int Column) const;

    QCalendarWidget *m_calendar;
    mutable QHash<int, QAccessible::Id> m_cells;
};
