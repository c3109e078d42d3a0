// Dates typed, clicked and pasted into the field, each with the text the
// field shows afterwards and the date read from it (none where it shows no
// real date). One table at two levels: every row runs on the entry's
// commands (tst_DateEntry); the rows marked ThroughWindow, one for each
// way a key, a click or a paste reaches the field, run again as real events
// in a window (tst_DateTimePicker). Keys are written as KeyScript.h says;
// today is in 2026.
#pragma once

#include <QDate>
#include <QString>
#include <QTest>

namespace TypedDates {

enum TLevel { EntryOnly, ThroughWindow };

// Adds the columns locale, start, keys, text and expected, and the rows of
// Level: at the entry's level every row.
inline void AddRows(TLevel Level)
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QDate Stored(2017, 1, 23);
    const QDate April3(1990, 4, 3);
    const QDate LeapDay(2020, 2, 29);
    const QDate Fails;
    const QString TR = QStringLiteral("tr_TR");
    const QString US = QStringLiteral("en_US");
    const QString SE = QStringLiteral("sv_SE");
    const auto Row = [Level](const char *Name, const QString &Locale, QDate Start, const QString &Keys,
                         const QString &Text, QDate Expected, TLevel RowLevel = EntryOnly) {
        if (Level == EntryOnly || RowLevel == ThroughWindow)
            QTest::newRow(Name) << Locale << Start << Keys << Text << Expected;
    };
    // A paste whose first line is 65 characters long: a date, blanks up to
    // the 64th character, and one digit past it; After follows that digit.
    // Only the first 64 characters of the first line are read: here the
    // blanks, and not the 5 after them.
    const auto PasteOfLongLine = [](const QString &After) {
        return "{Tab}{Paste:3.4.1990" + QString(56, u' ') + "5" + After + "}";
    };

    // Sections ended by a separator; a separator right after a full section
    // is not a second move.
    Row("tr: dots, one-digit day and month", TR, Stored, "{Tab}3.4.1990{Tab}", "3.04.1990", April3);
    Row("tr: slashes", TR, Stored, "{Tab}3/4/1990{Tab}", "3.04.1990", April3);
    Row("tr: dashes", TR, Stored, "{Tab}3-4-1990{Tab}", "3.04.1990", April3);
    Row("tr: spaces", TR, Stored, "{Tab}3 4 1990{Tab}", "3.04.1990", April3);
    Row("tr: keypad commas", TR, Stored, "{Tab}3,4,1990{Tab}", "3.04.1990", April3);
    Row("tr: separators mixed", TR, Stored, "{Tab}3.4/1990{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: two digits and dots", TR, Stored, "{Tab}03.04.1990{Tab}", "3.04.1990", April3);
    Row("tr: digits only", TR, Stored, "{Tab}03041990{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: letters ignored", TR, Stored, "{Tab}3a.4b.1990x{Tab}", "3.04.1990", April3);
    Row("tr: after Backspace", TR, Stored, "{Tab}{Backspace}3.4.1990{Tab}", "3.04.1990", April3);
    Row("tr: a slip mended with Backspace", TR, Stored, "{Tab}3.4.198{Backspace}90{Tab}", "3.04.1990", April3,
        ThroughWindow);
    Row("tr: Delete, then the day", TR, Stored, "{Tab}{Delete}3{Tab}", "3.01.2017", QDate(2017, 1, 3), ThroughWindow);

    // A click selects the section it lands on; on a separator, or just after a
    // section's last digit, the section before it.
    Row("tr: clicked day", TR, Stored, "{Click:0}3.4.1990{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: clicked month", TR, Stored, "{Click:1}4{Tab}", "23.04.2017", QDate(2017, 4, 23), ThroughWindow);
    Row("tr: clicked before the day", TR, Stored, "{ClickAt:0}4{Tab}", "4.01.2017", QDate(2017, 1, 4));
    Row("tr: clicked just after the day", TR, Stored, "{ClickAt:2}4{Tab}", "4.01.2017", QDate(2017, 1, 4));
    Row("tr: clicked just after the dot", TR, Stored, "{ClickAt:3}4{Tab}", "23.04.2017", QDate(2017, 4, 23));
    Row("tr: clicked just after the month", TR, Stored, "{ClickAt:5}4{Tab}", "23.04.2017", QDate(2017, 4, 23));
    Row("tr: clicked after the year", TR, Stored, "{ClickAt:10}1990{Tab}", "23.01.1990", QDate(1990, 1, 23));
    Row("us: clicked just after the month", US, Stored, "{ClickAt:1}4{Tab}", "4/23/2017", QDate(2017, 4, 23));

    // A whole date over a selection, or pasted.
    Row("tr: over Ctrl+A, dots", TR, Stored, "{Tab}{Ctrl+A}03.04.1990{Tab}", "3.04.1990", April3);
    Row("tr: over Ctrl+A, one digit", TR, Stored, "{Tab}{Ctrl+A}3.4.1990{Tab}", "3.04.1990", April3);
    Row("tr: over Ctrl+A, slashes", TR, Stored, "{Tab}{Ctrl+A}3/4/1990{Tab}", "3.04.1990", April3);
    Row("tr: over Ctrl+A, ISO", TR, Stored, "{Tab}{Ctrl+A}1990-04-03{Tab}", "3.04.1990", April3);
    Row("tr: over Ctrl+A, two-digit year", TR, Stored, "{Tab}{Ctrl+A}3.4.90{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: over Ctrl+A, mended", TR, Stored, "{Tab}{Ctrl+A}3.5{Backspace}4.1990{Tab}", "3.04.1990", April3,
        ThroughWindow);
    // The typing in progress is committed first, as on focus out.
    Row("tr: over Ctrl+A while the day is typed", TR, Stored, "{Tab}3{Ctrl+A}15.06.1990{Tab}", "15.06.1990",
        QDate(1990, 6, 15), ThroughWindow);
    Row("tr: over Ctrl+A, emptied, then typed", TR, Stored, "{Tab}{Ctrl+A}{Delete}3.4.1990{Tab}", "3.04.1990", April3);
    Row("tr: Ctrl+A given up with Right", TR, Stored, "{Tab}{Ctrl+A}{Right}1990{Tab}", "23.01.1990", QDate(1990, 1, 23),
        ThroughWindow);
    Row("tr: Ctrl+A given up with Left", TR, Stored, "{Tab}{Ctrl+A}{Left}3{Tab}", "3.01.2017", QDate(2017, 1, 3));
    Row("tr: no more than 64 characters", TR, Stored,
        "{Tab}{Ctrl+A}3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990{Tab}",
        "3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3", Fails, ThroughWindow);
    Row("tr: over a drag", TR, Stored, "{Click:0}{Drag}3.4.1990{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: over a double click, the month marked", TR, Stored, "{Click:1}{DoubleClick}3.4.1990{Tab}", "3.04.1990",
        April3);
    Row("tr: over a double click, the year marked", TR, Stored, "{Click:2}{DoubleClick}3.4.1990{Tab}", "3.04.1990",
        April3, ThroughWindow);
    Row("tr: pasted", TR, Stored, "{Tab}{Paste:03.04.1990}{Tab}", "3.04.1990", April3, ThroughWindow);
    Row("tr: pasted ISO", TR, Stored, "{Tab}{Paste:1990-04-03}", "3.04.1990", April3);
    Row("tr: pasted with a line end", TR, Stored, "{Tab}{Paste: 3/4/90\\nmore}", "3.04.1990", April3, ThroughWindow);
    Row("tr: pasted, no date", TR, Stored, "{Tab}{Paste:yesterday}{Tab}", "23.01.2017", Stored, ThroughWindow);
    Row("tr: pasted, no date, while typing", TR, Stored, "{Tab}{End}19{Paste:yesterday}{Tab}", "23.01.2019",
        QDate(2019, 1, 23));
    Row("tr: pasted, a long first line cut at 64", TR, Stored, PasteOfLongLine("\\n"), "3.04.1990", April3);
    Row("tr: pasted, a long first line cut at 64, more after it", TR, Stored, PasteOfLongLine("\\nmore"), "3.04.1990",
        April3, ThroughWindow);
    Row("tr: pasted, a long line without a line end cut at 64", TR, Stored, PasteOfLongLine(QString()), "3.04.1990",
        April3);

    // A day the month or year shown at that moment cannot hold.
    Row("tr: leap day from 23.01.2017", TR, Stored, "{Tab}29022020{Tab}", "29.02.2020", LeapDay);
    Row("tr: leap day with dots", TR, Stored, "{Tab}29.2.2020{Tab}", "29.02.2020", LeapDay);
    Row("tr: leap day from 31.03.2019", TR, QDate(2019, 3, 31), "{Tab}29022020{Tab}", "29.02.2020", LeapDay);
    Row("tr: leap day from 28.02.2021", TR, QDate(2021, 2, 28), "{Tab}29.02.2020{Tab}", "29.02.2020", LeapDay);
    Row("tr: 31 before a 30-day month, then May", TR, Stored, "{Tab}31.4{Left}{Left}{Right}5{Tab}", "31.05.2017",
        QDate(2017, 5, 31));
    Row("tr: 31 April left in the field", TR, Stored, "{Tab}31.04.1990{Tab}", "31.04.1990", Fails, ThroughWindow);
    Row("tr: 29 February of a common year", TR, Stored, "{Tab}29.02.2019{Tab}", "29.02.2019", Fails);
    Row("tr: day 00", TR, Stored, "{Tab}00.04.1990{Tab}", "0.04.1990", Fails);
    Row("tr: month 13", TR, Stored, "{Tab}1.13.1990{Tab}", "1.13.1990", Fails);
    Row("tr: emptied day", TR, Stored, "{Tab}{Backspace}{Tab}", ".01.2017", Fails);
    Row("tr: impossible date stepped", TR, Stored, "{Tab}31.04.1990{Home}{Down}{Tab}", "30.04.1990",
        QDate(1990, 4, 30));

    // An emptied section steps to its first value going up, to its last
    // going down.
    Row("tr: emptied day stepped up", TR, Stored, "{Tab}{Backspace}{Up}{Tab}", "1.01.2017", QDate(2017, 1, 1));
    Row("tr: emptied day stepped down", TR, Stored, "{Tab}{Delete}{Down}{Tab}", "31.01.2017", QDate(2017, 1, 31));
    Row("tr: emptied day stepped down in February", TR, QDate(2019, 2, 10), "{Tab}{Backspace}{Down}{Tab}", "28.02.2019",
        QDate(2019, 2, 28));
    Row("tr: emptied month stepped down", TR, Stored, "{Tab}{Right}{Backspace}{Down}{Tab}", "23.12.2017",
        QDate(2017, 12, 23));
    Row("tr: emptied year stepped up", TR, Stored, "{Tab}{End}{Backspace}{Up}{Tab}", "23.01.0001", QDate(1, 1, 23));

    // Years of one to four digits.
    Row("tr: year 90", TR, Stored, "{Tab}{End}90{Tab}", "23.01.1990", QDate(1990, 1, 23));
    Row("tr: year 26, this year", TR, Stored, "{Tab}{End}26{Tab}", "23.01.2026", QDate(2026, 1, 23));
    Row("tr: year 27, last century", TR, Stored, "{Tab}{End}27{Tab}", "23.01.1927", QDate(1927, 1, 23));
    Row("tr: year 5", TR, Stored, "{Tab}{End}5{Tab}", "23.01.2005", QDate(2005, 1, 23));
    Row("tr: year 0", TR, Stored, "{Tab}{End}0{Tab}", "23.01.2000", QDate(2000, 1, 23));
    Row("tr: year 199", TR, Stored, "{Tab}{End}199{Tab}", "23.01.0199", QDate(199, 1, 23));
    Row("tr: year 0090", TR, Stored, "{Tab}{End}0090{Tab}", "23.01.0090", QDate(90, 1, 23));
    Row("tr: year 0000", TR, Stored, "{Tab}{End}0000{Tab}", "23.01.0000", Fails);
    Row("tr: year 90 taken by Enter", TR, Stored, "{Tab}{End}90{Enter}", "23.01.1990", QDate(1990, 1, 23),
        ThroughWindow);
    Row("tr: year 90 taken by a step", TR, Stored, "{Tab}{End}90{Up}", "23.01.1991", QDate(1991, 1, 23), ThroughWindow);
    Row("tr: year 90 taken by a click", TR, Stored, "{Tab}{End}90{Click:0}", "23.01.1990", QDate(1990, 1, 23),
        ThroughWindow);

    // Month first.
    Row("us: slashes, one digit", US, Stored, "{Tab}4/3/1990{Tab}", "4/3/1990", April3, ThroughWindow);
    Row("us: dots", US, Stored, "{Tab}4.3.1990{Tab}", "4/3/1990", April3);
    Row("us: leap day", US, Stored, "{Tab}02292020{Tab}", "2/29/2020", LeapDay);
    Row("us: over Ctrl+A, two-digit year", US, Stored, "{Tab}{Ctrl+A}4/3/90{Tab}", "4/3/1990", April3);
    Row("us: over Ctrl+A, ISO", US, Stored, "{Tab}{Ctrl+A}1990-04-03{Tab}", "4/3/1990", April3);
    Row("us: April 31", US, Stored, "{Tab}4/31/1990{Tab}", "4/31/1990", Fails);

    // Year first.
    Row("se: dashes", SE, Stored, "{Tab}1990-4-3{Tab}", "1990-04-03", April3);
    Row("se: two-digit year first", SE, Stored, "{Tab}90-4-3{Tab}", "1990-04-03", April3);
    Row("se: digits only", SE, Stored, "{Tab}19900403{Tab}", "1990-04-03", April3);
    Row("se: leap day", SE, Stored, "{Tab}2020.2.29{Tab}", "2020-02-29", LeapDay);
    Row("se: over Ctrl+A", SE, Stored, "{Tab}{Ctrl+A}90 4 3{Tab}", "1990-04-03", April3);
}

} // namespace TypedDates
