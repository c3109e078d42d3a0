// The date field's typing model with no window: keys, clicks and pastes
// given as the widget gives them, as commands. Today is in 2026 unless a
// case says otherwise.

#include "components/datefield/DateEntry.h"

#include "DateFieldTesting.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace DateFieldTesting;

Q_DECLARE_METATYPE(TDateFormat::TSectionKind)

namespace {

// A paste whose first line is 65 characters long: a date, blanks up to the
// 64th character, and one digit past it; After follows that digit.
QString PasteOfLongLine(const QString &After)
{
    return "{Tab}{Paste:3.4.1990" + QString(56, u' ') + "5" + After + "}";
}

const QDate Stored(2017, 1, 23);
const QDate April3(1990, 4, 3);
const QDate LeapDay(2020, 2, 29);
const QDate Fails;
const QString TR = QStringLiteral("tr_TR");
const QString US = QStringLiteral("en_US");
const QString SE = QStringLiteral("sv_SE");

TDateEntry EntryFor(const QString &Locale, QDate Shown, int ReferenceYear = Today.Year)
{
    TDateEntry Entry(TDateFormat::FromLocale(QLocale(Locale)), [ReferenceYear] { return ReferenceYear; });
    Entry.Show(CalendarDateOf(Shown));
    return Entry;
}

// The middle of the Index-th run of digits of what the entry shows.
int MiddleOfSection(const TDateEntry &Entry, int Index)
{
    QRegularExpressionMatchIterator Runs = QRegularExpression(QStringLiteral("\\d+")).globalMatch(Entry.Text());
    for (int Skipped = 0; Skipped < Index; ++Skipped)
        Runs.next();
    const QRegularExpressionMatch Run = Runs.next();
    return static_cast<int>(Run.capturedStart() + Run.capturedLength() / 2);
}

// Plays Keys on Entry as the picker turns them into commands: characters
// typed one by one, and in braces a key or action. {Tab} enters the field
// at its first section when it comes first and leaves it elsewhere;
// {Paste:text} pastes text (\n a line break); {Click:N} clicks the middle
// of the N-th section as shown; {Drag} drags over the whole text;
// {DoubleClick} double-clicks the first section.
void Play(TDateEntry &Entry, const QString &Keys)
{
    static const QHash<QString, TDateEntry::TMove> Moves {{QStringLiteral("Left"), TDateEntry::Left},
        {QStringLiteral("Right"), TDateEntry::Right}, {QStringLiteral("Home"), TDateEntry::Home},
        {QStringLiteral("End"), TDateEntry::End}};
    qsizetype At = 0;
    while (At < Keys.size()) {
        if (Keys.at(At) != u'{') {
            Entry.Type(Keys.at(At));
            ++At;
            continue;
        }
        const qsizetype End = Keys.indexOf(u'}', At);
        QVERIFY(End > At);
        const QString Action = Keys.mid(At + 1, End - At - 1);
        const bool First = At == 0;
        At = End + 1;
        if (Action == u"Tab" && First)
            Entry.SelectSection(0);
        else if (Action == u"Tab" || Action == u"Enter")
            Entry.Take();
        else if (Moves.contains(Action))
            Entry.Move(Moves.value(Action), false);
        else if (Action == u"Up" || Action == u"Down")
            Entry.Step(Action == u"Up" ? 1 : -1);
        else if (Action == u"Backspace")
            Entry.EraseBackward();
        else if (Action == u"Delete")
            Entry.EraseForward();
        else if (Action == u"Ctrl+A" || Action == u"DoubleClick")
            Entry.SelectAll();
        else if (Action.startsWith(u"Paste:"))
            Entry.Paste(Action.mid(6).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        else if (Action.startsWith(u"Click:"))
            Entry.Select(MiddleOfSection(Entry, Action.mid(6).toInt()), MiddleOfSection(Entry, Action.mid(6).toInt()));
        else if (Action == u"Drag")
            Entry.Select(0, static_cast<int>(Entry.Text().size()));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + Action));
    }
}

} // namespace

class TestDateEntry : public QObject {
    Q_OBJECT

private slots:
    void typedDates_data();
    void typedDates();
    void twoDigitYearsAroundCenturies_data();
    void twoDigitYearsAroundCenturies();
    void steppingSection_data();
    void steppingSection();
    void impossibleDateStaysUntilCorrected();
    void freeTextUntilTaken();
    void selectionFollowsTheSection();
    void pasteIsRefusedWhenNoDate_data();
    void pasteIsRefusedWhenNoDate();
    void referenceYearAskedOnlyWhenWidening();
    void nearestDateForTheCalendar_data();
    void nearestDateForTheCalendar();
};

void TestDateEntry::typedDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("keys");
    // What the field shows afterwards, and the date read from it; no date
    // where the field shows none.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    // Sections ended by a separator; a separator right after a full section
    // is not a second move.
    QTest::newRow("tr: dots, one-digit day and month") << TR << Stored << "{Tab}3.4.1990{Tab}"
                                                       << "3.04.1990" << April3;
    QTest::newRow("tr: slashes") << TR << Stored << "{Tab}3/4/1990{Tab}"
                                 << "3.04.1990" << April3;
    QTest::newRow("tr: dashes") << TR << Stored << "{Tab}3-4-1990{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: spaces") << TR << Stored << "{Tab}3 4 1990{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: keypad commas") << TR << Stored << "{Tab}3,4,1990{Tab}"
                                       << "3.04.1990" << April3;
    QTest::newRow("tr: two digits and dots") << TR << Stored << "{Tab}03.04.1990{Tab}"
                                             << "3.04.1990" << April3;
    QTest::newRow("tr: digits only") << TR << Stored << "{Tab}03041990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: letters ignored") << TR << Stored << "{Tab}3a.4b.1990x{Tab}"
                                         << "3.04.1990" << April3;
    QTest::newRow("tr: after Backspace") << TR << Stored << "{Tab}{Backspace}3.4.1990{Tab}"
                                         << "3.04.1990" << April3;
    QTest::newRow("tr: a slip mended with Backspace") << TR << Stored << "{Tab}3.4.198{Backspace}90{Tab}"
                                                      << "3.04.1990" << April3;
    QTest::newRow("tr: clicked day") << TR << Stored << "{Click:0}3.4.1990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: clicked month") << TR << Stored << "{Click:1}4{Tab}"
                                       << "23.04.2017" << QDate(2017, 4, 23);
    QTest::newRow("tr: Delete, then the day") << TR << Stored << "{Tab}{Delete}3{Tab}"
                                              << "3.01.2017" << QDate(2017, 1, 3);

    // A whole date over a selection, or pasted.
    QTest::newRow("tr: over Ctrl+A, dots") << TR << Stored << "{Tab}{Ctrl+A}03.04.1990{Tab}"
                                           << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, one digit") << TR << Stored << "{Tab}{Ctrl+A}3.4.1990{Tab}"
                                                << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, slashes") << TR << Stored << "{Tab}{Ctrl+A}3/4/1990{Tab}"
                                              << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, ISO") << TR << Stored << "{Tab}{Ctrl+A}1990-04-03{Tab}"
                                          << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, two-digit year") << TR << Stored << "{Tab}{Ctrl+A}3.4.90{Tab}"
                                                     << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, mended") << TR << Stored << "{Tab}{Ctrl+A}3.5{Backspace}4.1990{Tab}"
                                             << "3.04.1990" << April3;
    QTest::newRow("tr: over Ctrl+A, emptied, then typed") << TR << Stored << "{Tab}{Ctrl+A}{Delete}3.4.1990{Tab}"
                                                          << "3.04.1990" << April3;
    QTest::newRow("tr: Ctrl+A given up with Right") << TR << Stored << "{Tab}{Ctrl+A}{Right}1990{Tab}"
                                                    << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: Ctrl+A given up with Left") << TR << Stored << "{Tab}{Ctrl+A}{Left}3{Tab}"
                                                   << "3.01.2017" << QDate(2017, 1, 3);
    QTest::newRow("tr: no more than 64 characters")
        << TR << Stored
        << "{Tab}{Ctrl+A}3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990{Tab}"
        << "3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3.4.1990 3" << Fails;
    QTest::newRow("tr: over a drag") << TR << Stored << "{Click:0}{Drag}3.4.1990{Tab}"
                                     << "3.04.1990" << April3;
    QTest::newRow("tr: over a double click") << TR << Stored << "{Click:1}{DoubleClick}3.4.1990{Tab}"
                                             << "3.04.1990" << April3;
    QTest::newRow("tr: pasted") << TR << Stored << "{Tab}{Paste:03.04.1990}{Tab}"
                                << "3.04.1990" << April3;
    QTest::newRow("tr: pasted ISO") << TR << Stored << "{Tab}{Paste:1990-04-03}"
                                    << "3.04.1990" << April3;
    QTest::newRow("tr: pasted with a line end") << TR << Stored << "{Tab}{Paste: 3/4/90\\nmore}"
                                                << "3.04.1990" << April3;
    QTest::newRow("tr: pasted, no date") << TR << Stored << "{Tab}{Paste:yesterday}{Tab}"
                                         << "23.01.2017" << Stored;
    QTest::newRow("tr: pasted, no date, while typing") << TR << Stored << "{Tab}{End}19{Paste:yesterday}{Tab}"
                                                       << "23.01.2019" << QDate(2019, 1, 23);
    // Only the first 64 characters of the first line are read: here the
    // blanks, and not the 5 after them.
    QTest::newRow("tr: pasted, a long first line cut at 64")
        << TR << Stored << PasteOfLongLine("\\n") << "3.04.1990" << April3;
    QTest::newRow("tr: pasted, a long line without a line end cut at 64")
        << TR << Stored << PasteOfLongLine(QString()) << "3.04.1990" << April3;

    // A day the month or year shown at that moment cannot hold.
    QTest::newRow("tr: leap day from 23.01.2017") << TR << Stored << "{Tab}29022020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day with dots") << TR << Stored << "{Tab}29.2.2020{Tab}"
                                            << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day from 31.03.2019") << TR << QDate(2019, 3, 31) << "{Tab}29022020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: leap day from 28.02.2021") << TR << QDate(2021, 2, 28) << "{Tab}29.02.2020{Tab}"
                                                  << "29.02.2020" << LeapDay;
    QTest::newRow("tr: 31 before a 30-day month, then May") << TR << Stored << "{Tab}31.4{Left}{Left}{Right}5{Tab}"
                                                            << "31.05.2017" << QDate(2017, 5, 31);
    QTest::newRow("tr: 31 April left in the field") << TR << Stored << "{Tab}31.04.1990{Tab}"
                                                    << "31.04.1990" << Fails;
    QTest::newRow("tr: 29 February of a common year") << TR << Stored << "{Tab}29.02.2019{Tab}"
                                                      << "29.02.2019" << Fails;
    QTest::newRow("tr: day 00") << TR << Stored << "{Tab}00.04.1990{Tab}"
                                << "0.04.1990" << Fails;
    QTest::newRow("tr: month 13") << TR << Stored << "{Tab}1.13.1990{Tab}"
                                  << "1.13.1990" << Fails;
    QTest::newRow("tr: emptied day") << TR << Stored << "{Tab}{Backspace}{Tab}"
                                     << ".01.2017" << Fails;
    QTest::newRow("tr: impossible date stepped") << TR << Stored << "{Tab}31.04.1990{Home}{Down}{Tab}"
                                                 << "30.04.1990" << QDate(1990, 4, 30);

    // Years of one to four digits.
    QTest::newRow("tr: year 90") << TR << Stored << "{Tab}{End}90{Tab}"
                                 << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: year 26, this year") << TR << Stored << "{Tab}{End}26{Tab}"
                                            << "23.01.2026" << QDate(2026, 1, 23);
    QTest::newRow("tr: year 27, last century") << TR << Stored << "{Tab}{End}27{Tab}"
                                               << "23.01.1927" << QDate(1927, 1, 23);
    QTest::newRow("tr: year 5") << TR << Stored << "{Tab}{End}5{Tab}"
                                << "23.01.2005" << QDate(2005, 1, 23);
    QTest::newRow("tr: year 0") << TR << Stored << "{Tab}{End}0{Tab}"
                                << "23.01.2000" << QDate(2000, 1, 23);
    QTest::newRow("tr: year 199") << TR << Stored << "{Tab}{End}199{Tab}"
                                  << "23.01.0199" << QDate(199, 1, 23);
    QTest::newRow("tr: year 0090") << TR << Stored << "{Tab}{End}0090{Tab}"
                                   << "23.01.0090" << QDate(90, 1, 23);
    QTest::newRow("tr: year 0000") << TR << Stored << "{Tab}{End}0000{Tab}"
                                   << "23.01.0000" << Fails;
    QTest::newRow("tr: year 90 taken by Enter") << TR << Stored << "{Tab}{End}90{Enter}"
                                                << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("tr: year 90 taken by a step") << TR << Stored << "{Tab}{End}90{Up}"
                                                 << "23.01.1991" << QDate(1991, 1, 23);
    QTest::newRow("tr: year 90 taken by a click") << TR << Stored << "{Tab}{End}90{Click:0}"
                                                  << "23.01.1990" << QDate(1990, 1, 23);

    // Month first.
    QTest::newRow("us: slashes, one digit") << US << Stored << "{Tab}4/3/1990{Tab}"
                                            << "4/3/1990" << April3;
    QTest::newRow("us: dots") << US << Stored << "{Tab}4.3.1990{Tab}"
                              << "4/3/1990" << April3;
    QTest::newRow("us: leap day") << US << Stored << "{Tab}02292020{Tab}"
                                  << "2/29/2020" << LeapDay;
    QTest::newRow("us: over Ctrl+A, two-digit year") << US << Stored << "{Tab}{Ctrl+A}4/3/90{Tab}"
                                                     << "4/3/1990" << April3;
    QTest::newRow("us: over Ctrl+A, ISO") << US << Stored << "{Tab}{Ctrl+A}1990-04-03{Tab}"
                                          << "4/3/1990" << April3;
    QTest::newRow("us: April 31") << US << Stored << "{Tab}4/31/1990{Tab}"
                                  << "4/31/1990" << Fails;

    // Year first.
    QTest::newRow("se: dashes") << SE << Stored << "{Tab}1990-4-3{Tab}"
                                << "1990-04-03" << April3;
    QTest::newRow("se: two-digit year first") << SE << Stored << "{Tab}90-4-3{Tab}"
                                              << "1990-04-03" << April3;
    QTest::newRow("se: digits only") << SE << Stored << "{Tab}19900403{Tab}"
                                     << "1990-04-03" << April3;
    QTest::newRow("se: leap day") << SE << Stored << "{Tab}2020.2.29{Tab}"
                                  << "2020-02-29" << LeapDay;
    QTest::newRow("se: over Ctrl+A") << SE << Stored << "{Tab}{Ctrl+A}90 4 3{Tab}"
                                     << "1990-04-03" << April3;
}

void TestDateEntry::typedDates()
{
    QFETCH(QString, locale);
    QFETCH(QDate, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    TDateEntry Entry = EntryFor(locale, start);

    Play(Entry, keys);

    QCOMPARE(Entry.Text(), text);
    QVERIFY(!Entry.Typing());
    const std::optional<TCalendarDate> Shown = Entry.Date();
    QCOMPARE(Shown.has_value(), expected.isValid());
    if (Shown)
        QCOMPARE(QDate(Shown->Year, Shown->Month, Shown->Day), expected);
}

void TestDateEntry::twoDigitYearsAroundCenturies_data()
{
    QTest::addColumn<int>("today");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");

    QTest::newRow("2000: 00") << 2000 << "00" << 2000;
    QTest::newRow("2000: 1") << 2000 << "1" << 1901;
    QTest::newRow("2000: 99") << 2000 << "99" << 1999;
    QTest::newRow("2099: 99") << 2099 << "99" << 2099;
    QTest::newRow("2099: 00") << 2099 << "00" << 2000;
    QTest::newRow("2100: 00") << 2100 << "00" << 2100;
    QTest::newRow("2100: 01") << 2100 << "01" << 2001;
    QTest::newRow("2026: 26") << 2026 << "26" << 2026;
    QTest::newRow("2026: 27") << 2026 << "27" << 1927;
    QTest::newRow("year 50: 51 would be before year 1") << 50 << "51" << 51;
}

void TestDateEntry::twoDigitYearsAroundCenturies()
{
    QFETCH(int, today);
    QFETCH(QString, typed);
    QFETCH(int, year);
    TDateEntry Entry = EntryFor(TR, Stored, today);

    Play(Entry, "{Tab}{End}" + typed + "{Tab}");

    QCOMPARE(Entry.Number(TDateFormat::Year), year);
    // The same widening for a year in a pasted date.
    TDateEntry Pasted = EntryFor(TR, Stored, today);
    QVERIFY(Pasted.Paste("23.01." + typed));
    QCOMPARE(Pasted.Number(TDateFormat::Year), year);
}

void TestDateEntry::steppingSection_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<TDateFormat::TSectionKind>("section");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up") << Stored << TDateFormat::Day << 1 << QDate(2017, 1, 24);
    QTest::newRow("day down twice") << Stored << TDateFormat::Day << -2 << QDate(2017, 1, 21);
    QTest::newRow("day page up wraps within the month") << Stored << TDateFormat::Day << 10 << QDate(2017, 1, 2);
    QTest::newRow("day down from the first") << QDate(2017, 2, 1) << TDateFormat::Day << -1 << QDate(2017, 2, 28);
    QTest::newRow("month up") << Stored << TDateFormat::Month << 1 << QDate(2017, 2, 23);
    QTest::newRow("month down wraps within the year") << Stored << TDateFormat::Month << -1 << QDate(2017, 12, 23);
    QTest::newRow("month up cuts the day") << QDate(2017, 1, 31) << TDateFormat::Month << 1 << QDate(2017, 2, 28);
    QTest::newRow("year up") << Stored << TDateFormat::Year << 1 << QDate(2018, 1, 23);
    QTest::newRow("year down from a leap day") << LeapDay << TDateFormat::Year << -1 << QDate(2019, 2, 28);
    QTest::newRow("year up from 9999 wraps to 1") << QDate(9999, 1, 1) << TDateFormat::Year << 1 << QDate(1, 1, 1);
}

void TestDateEntry::steppingSection()
{
    QFETCH(QDate, start);
    QFETCH(TDateFormat::TSectionKind, section);
    QFETCH(int, steps);
    QFETCH(QDate, expected);
    TDateEntry Entry = EntryFor(TR, start);
    Entry.SelectSection(Entry.Format().IndexOf(section));

    // One step at a time, as the keys give them.
    for (int Step = 0; Step < std::abs(steps); ++Step)
        Entry.Step(steps > 0 ? 1 : -1);

    QCOMPARE(Entry.Date().has_value(), true);
    QCOMPARE(QDate(Entry.Date()->Year, Entry.Date()->Month, Entry.Date()->Day), expected);
    // The stepped section stays marked.
    QCOMPARE(Entry.SelectedText(),
        QLocale(TR).toString(expected, QStringLiteral("d.MM.yyyy")).split(u'.').at(Entry.Format().IndexOf(section)));
}

void TestDateEntry::impossibleDateStaysUntilCorrected()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    Play(Entry, QStringLiteral("{Tab}31.04.1990{Tab}"));
    QVERIFY(!Entry.Date());
    QCOMPARE(Entry.Number(TDateFormat::Day), 31);

    // Back in the field, the month is put right.
    Play(Entry, QStringLiteral("{Tab}{Right}5{Tab}"));
    QCOMPARE(Entry.Text(), QStringLiteral("31.05.1990"));
    QVERIFY(Entry.Date() == (TCalendarDate {1990, 5, 31}));
}

void TestDateEntry::freeTextUntilTaken()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    Play(Entry, QStringLiteral("{Tab}{Ctrl+A}3.4.19"));
    QVERIFY(Entry.HoldsFreeText());
    QCOMPARE(Entry.Text(), QStringLiteral("3.4.19"));
    // Nothing is read until it is taken; what it would give is known.
    QVERIFY(!Entry.Date());
    QVERIFY(Entry.DateOnceTaken() == (TCalendarDate {2019, 4, 3}));
    QVERIFY(Entry.HoldsFreeText());

    // The caret moves within the text; typing goes where it stands.
    Play(Entry, QStringLiteral("{Left}{Left}{Left}{Backspace}5"));
    QCOMPARE(Entry.Text(), QStringLiteral("3.5.19"));
    Play(Entry, QStringLiteral("{End}90{Enter}"));
    QCOMPARE(Entry.Text(), QStringLiteral("3.05.1990"));
    QVERIFY(!Entry.HoldsFreeText());

    // Free text that is no date yet stays as typed.
    Play(Entry, QStringLiteral("{Ctrl+A}3.4{Tab}"));
    QCOMPARE(Entry.Text(), QStringLiteral("3.4"));
    QVERIFY(!Entry.DateOnceTaken());
}

void TestDateEntry::selectionFollowsTheSection()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    Entry.SelectSection(1);
    QCOMPARE(Entry.SelectedText(), QStringLiteral("01"));
    QCOMPARE(Entry.Position(), 5);

    // While a section is typed the caret stands after its digits.
    Entry.Type(QStringLiteral("1"));
    QCOMPARE(Entry.Text(), QStringLiteral("23.1.2017"));
    QCOMPARE(Entry.Anchor(), 4);
    QCOMPARE(Entry.Position(), 4);

    // A drag within one section marks the section; over two, the text
    // between.
    Entry.Select(0, 1);
    QCOMPARE(Entry.SelectedText(), QStringLiteral("23"));
    QCOMPARE(Entry.Text(), QStringLiteral("23.01.2017"));
    Entry.Select(1, 7);
    QCOMPARE(Entry.SelectedText(), QStringLiteral("3.01.2"));
    Entry.SelectAll();
    QCOMPARE(Entry.SelectedText(), QStringLiteral("23.01.2017"));
}

void TestDateEntry::pasteIsRefusedWhenNoDate_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("words") << "yesterday";
    QTest::newRow("empty") << "";
    QTest::newRow("two numbers") << "3.4";
    QTest::newRow("four numbers") << "3.4.1990.5";
    QTest::newRow("a five-digit year") << "3.4.19900";
    QTest::newRow("digits after the 64th character") << "3.4." + QString(60, u' ') + "1990";
    QTest::newRow("the date on a second line") << "\n3.4.1990";
}

void TestDateEntry::pasteIsRefusedWhenNoDate()
{
    QFETCH(QString, pasted);
    TDateEntry Entry = EntryFor(TR, Stored);
    Entry.SelectSection(1);

    QVERIFY(!Entry.Paste(pasted));

    QCOMPARE(Entry.Text(), QStringLiteral("23.01.2017"));
    QCOMPARE(Entry.SelectedText(), QStringLiteral("01"));
}

void TestDateEntry::referenceYearAskedOnlyWhenWidening()
{
    int Asked = 0;
    TDateEntry Entry(TDateFormat::FromPattern(QStringLiteral("dd.MM.yyyy")), [&Asked] {
        ++Asked;
        return 2026;
    });
    Entry.Show({2017, 1, 23});
    Play(Entry, QStringLiteral("{Tab}3.4.1990{Tab}"));
    QCOMPARE(Asked, 0);
    Play(Entry, QStringLiteral("{Tab}{End}90{Tab}"));
    QCOMPARE(Asked, 1);
}

void TestDateEntry::nearestDateForTheCalendar_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("a real date") << "{Tab}3.4.1990{Tab}" << QDate(1990, 4, 3);
    QTest::newRow("31 April: its last day") << "{Tab}31.04.1990{Tab}" << QDate(1990, 4, 30);
    QTest::newRow("day 0: the first") << "{Tab}00.04.1990{Tab}" << QDate(1990, 4, 1);
    QTest::newRow("emptied day: the held day") << "{Tab}{Backspace}{Tab}" << QDate(2017, 1, 10);
    QTest::newRow("month 13: the held date") << "{Tab}1.13.1990{Tab}" << QDate(2005, 6, 10);
    QTest::newRow("year 0: the held date") << "{Tab}{End}0000{Tab}" << QDate(2005, 6, 10);
    QTest::newRow("free text: the held date") << "{Tab}{Ctrl+A}3.4{Tab}" << QDate(2005, 6, 10);
}

void TestDateEntry::nearestDateForTheCalendar()
{
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    TDateEntry Entry = EntryFor(TR, Stored);
    Play(Entry, keys);
    const TCalendarDate Nearest = Entry.NearestDate({2005, 6, 10});
    QCOMPARE(QDate(Nearest.Year, Nearest.Month, Nearest.Day), expected);
}

QTEST_GUILESS_MAIN(TestDateEntry)

#include "tst_DateEntry.moc"
