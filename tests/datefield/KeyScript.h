// Keys as the date field's tests write them, read the same way whether they
// are played as the entry's commands (tst_DateEntry) or as real key and
// mouse events to a window (tests/ui's TKeyPlayer), so that one table of
// cases can run at both levels.
//
// Characters are typed one by one; a name in braces is a key or an action,
// with an argument after a colon:
//
//   {Tab} {Enter} {Escape} {Left} {Right} {Home} {End} {Up} {Down}
//   {Backspace} {Delete}
//   {Ctrl+A}        select all
//   {F4} {Alt+Down} {PageUp} {PageDown}
//                   the drop-down calendar's keys (TKeyPlayer only)
//   {Paste:text}    paste text; \n in it stands for a line break
//   {Click:N}       click the middle of the N-th run of digits shown
//   {ClickAt:P}     click where the cursor stands before character P
//   {Drag}          drag the mouse over the whole text
//   {DoubleClick}   double-click the first run of digits
//
//   KeySteps("3{Paste:a\\nb}")   // {'3'}, {Name "Paste", Argument "a\nb"}
#pragma once

#include <QList>
#include <QString>

struct TKeyStep {
    // The character typed; null for a key or an action.
    QChar Typed;
    QString Name;
    QString Argument;
};

// Keys split into steps; an unclosed brace is a step named by the rest of
// the text, which no player knows.
inline QList<TKeyStep> KeySteps(const QString &Keys)
{
    QList<TKeyStep> Steps;
    qsizetype At = 0;
    while (At < Keys.size()) {
        if (Keys.at(At) != u'{') {
            Steps.append({Keys.at(At), QString(), QString()});
            ++At;
            continue;
        }
        qsizetype End = Keys.indexOf(u'}', At);
        if (End < 0)
            End = Keys.size();
        const QString Action = Keys.mid(At + 1, End - At - 1);
        const qsizetype Colon = Action.indexOf(u':');
        if (Colon < 0)
            Steps.append({QChar(), Action, QString()});
        else
            Steps.append({QChar(), Action.left(Colon),
                Action.mid(Colon + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"))});
        At = End + 1;
    }
    return Steps;
}
