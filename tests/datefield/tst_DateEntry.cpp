// The date field's typing model with no window: keys, clicks and pastes
// given as the widget gives them, as commands. Today is in 2026 unless a
// case says otherwise.

#include "qt/datefield/DateEntry.h"

#include "DateFieldTesting.h"
#include "KeyScript.h"
#include "TypedDates.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace DateFieldTesting;

// steppingSection_data keeps section kinds in a QTest column, and columns hold their values as
// meta types, so the enum is declared as one here. The macro has to stand outside any namespace
// and before the first use of the column.
Q_DECLARE_METATYPE(TDateFormat::TSectionKind)

namespace {

// A day above 12 cannot pass for a month, so mixing the two up changes the result.
// TypedDates::AddRows has a constant of its own with the same value; changing this one does not
// move that table.
const QDate Stored(2017, 1, 23);
const QDate LeapDay(2020, 2, 29);
const QString TR = QStringLiteral("tr_TR");

// An entry that already shows a date. The reference year is fixed by default, so that "27" gives
// 1927 whatever the clock of the machine says.
TDateEntry EntryFor(const QString &Locale, QDate Shown, int ReferenceYear = Today.Year)
{
    // The year is captured by value because the entry can call the function after this one has
    // returned and its parameter is gone.
    TDateEntry Entry(TDateFormat::FromLocale(QLocale(Locale)), [ReferenceYear] { return ReferenceYear; });
    Entry.Show(CalendarDateOf(Shown));
    return Entry;
}

// The middle of the Index-th run of digits of what the entry shows.
int MiddleOfSection(const TDateEntry &Entry, int Index)
{
    // The runs are found in the text as it stands now, whatever the locale puts between them: in
    // "1/23/2017" run 1 is the day. An emptied section has no digits and is not counted, so in
    // ".01.2017" run 0 is the month.
    QRegularExpressionMatchIterator Runs = QRegularExpression(QStringLiteral("\\d+")).globalMatch(Entry.Text());
    // Index counts from 0 and must be below the number of runs, since next() needs a match left to
    // return.
    for (int Skipped = 0; Skipped < Index; ++Skipped)
        Runs.next();
    const QRegularExpressionMatch Run = Runs.next();
    // In "23.01.2017" the runs start at 0, 3 and 6, which gives the caret positions 1, 4 and 8.
    // For a run of one digit the half rounds down to 0, so the caret stands before the digit.
    return static_cast<int>(Run.capturedStart() + Run.capturedLength() / 2);
}

// Plays Keys (KeyScript.h) on Entry as the picker turns them into commands.
// {Tab} enters the field at its first section when it comes first and
// leaves it elsewhere.
void Play(TDateEntry &Entry, const QString &Keys)
{
    // The four names that differ only in the move they pass on; the other names have branches of
    // their own below.
    static const QHash<QString, TDateEntry::TMove> Moves {{QStringLiteral("Left"), TDateEntry::Left},
        {QStringLiteral("Right"), TDateEntry::Right}, {QStringLiteral("Home"), TDateEntry::Home},
        {QStringLiteral("End"), TDateEntry::End}};
    // Kept as a named constant list: the first {Tab} is recognised below by comparing addresses
    // with Steps.first(), and on a const list first() does not detach the data.
    const QList<TKeyStep> Steps = KeySteps(Keys);
    // Step has to be a reference. The address of a copy would never equal that of the first
    // element, and an opening {Tab} would take the entry instead of entering it.
    for (const TKeyStep &Step : Steps) {
        // A name that no branch knows ends in QFAIL, which records the failure and returns from
        // Play alone; the calling test goes on to its own checks.
        const QString &Name = Step.Name;
        // A typed character has no name, so it is sorted out first. "{Tab}3{Tab}" becomes
        // SelectSection(0), Type('3') and Take(). First means first in this call: a second call
        // that opens with {Tab} enters the field again, and one that does not goes on where the
        // last call stopped.
        if (!Step.Typed.isNull())
            Entry.Type(Step.Typed);
        else if (Name == u"Tab" && &Step == &Steps.first())
            Entry.SelectSection(0);
        else if (Name == u"Tab" || Name == u"Enter")
            Entry.Take();
        else if (Moves.contains(Name))
            Entry.Move(Moves.value(Name), false);
        else if (Name == u"Up" || Name == u"Down")
            Entry.Step(Name == u"Up" ? 1 : -1);
        else if (Name == u"Backspace")
            Entry.EraseBackward();
        else if (Name == u"Delete")
            Entry.EraseForward();
        else if (Name == u"Ctrl+A" || Name == u"DoubleClick")
            Entry.SelectAll();
        else if (Name == u"Paste")
            Entry.Paste(Step.Argument);
        else if (Name == u"Click")
            Entry.Select(MiddleOfSection(Entry, Step.Argument.toInt()), MiddleOfSection(Entry, Step.Argument.toInt()));
        else if (Name == u"ClickAt")
            Entry.Select(Step.Argument.toInt(), Step.Argument.toInt());
        else if (Name == u"Drag")
            Entry.Select(0, static_cast<int>(Entry.Text().size()));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + Name));
    }
}

} // namespace

// Drives a TDateEntry with commands and compares the text, the selection and the date it gives
// afterwards. Most tests write their commands as keys, which Play turns into calls; the others
// call the entry directly where a position or a return value matters. A test builds a new entry
// for each row, so nothing carries over between cases. What is typed stays open until it is taken
// by leaving, Enter, a step, a click or a new format, and many of the checks are about the state
// before and after that moment.
class TestDateEntry : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: X_data fills the table and X runs once for each row, so
    // both must be renamed together.
    void typedDates_data();
    void typedDates();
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
    void newOrderKeepsWhatIsShown_data();
    void newOrderKeepsWhatIsShown();
};

void TestDateEntry::typedDates_data()
{
    TypedDates::AddRows(TypedDates::EntryOnly);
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
    // The rows end with {Tab}, {Enter}, a step, a click or a paste, and after each of these no
    // typing may be left open, even where free text that is no date stays in the field.
    QVERIFY(!Entry.Typing());
    const std::optional<TCalendarDate> Shown = Entry.Date();
    // An invalid expected date stands for no date. Presence is compared first and a mismatch ends
    // the test there, so the dates are compared only when both exist.
    QCOMPARE(Shown.has_value(), expected.isValid());
    if (Shown)
        QCOMPARE(QDate(Shown->Year, Shown->Month, Shown->Day), expected);
}

void TestDateEntry::steppingSection_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<TDateFormat::TSectionKind>("section");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up") << Stored << TDateFormat::Day << 1 << QDate(2017, 1, 24);
    QTest::newRow("day down twice") << Stored << TDateFormat::Day << -2 << QDate(2017, 1, 21);
    // Eight steps reach 31, the ninth wraps to 1 and the tenth gives 2, while the month stays
    // January.
    QTest::newRow("day page up wraps within the month") << Stored << TDateFormat::Day << 10 << QDate(2017, 1, 2);
    QTest::newRow("day down from the first") << QDate(2017, 2, 1) << TDateFormat::Day << -1 << QDate(2017, 2, 28);
    QTest::newRow("month up") << Stored << TDateFormat::Month << 1 << QDate(2017, 2, 23);
    // Only the month turns over, from 1 to 12; the year stays 2017.
    QTest::newRow("month down wraps within the year") << Stored << TDateFormat::Month << -1 << QDate(2017, 12, 23);
    // February 2017 has no 31st, so the day drops to the month's last, 28.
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
    // The table names a kind, the entry wants a position: in tr_TR the day is section 0, the month
    // 1 and the year 2.
    Entry.SelectSection(Entry.Format().IndexOf(section));

    // One step at a time, as the keys give them.
    for (int Step = 0; Step < std::abs(steps); ++Step)
        Entry.Step(steps > 0 ? 1 : -1);

    // A failure here ends the test, so the lines below dereference the date only when there is
    // one.
    QCOMPARE(Entry.Date().has_value(), true);
    QCOMPARE(QDate(Entry.Date()->Year, Entry.Date()->Month, Entry.Date()->Day), expected);
    // The stepped section stays selected.
    QCOMPARE(Entry.SelectedText(),
        QLocale(TR).toString(expected, QStringLiteral("d.MM.yyyy")).split(u'.').at(Entry.Format().IndexOf(section)));
}

void TestDateEntry::impossibleDateStaysUntilCorrected()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    Play(Entry, QStringLiteral("{Tab}31.04.1990{Tab}"));
    QVERIFY(!Entry.Date());
    // Having no date does not lose the numbers: the 31 can still be read section by section.
    QCOMPARE(Entry.Number(TDateFormat::Day), 31);

    // Back in the field, the month is put right.
    Play(Entry, QStringLiteral("{Tab}{Right}5{Tab}"));
    // Only the month was typed again. The 31 and the 1990 come from the first round, and the 5
    // gets its zero when it is taken.
    QCOMPARE(Entry.Text(), QStringLiteral("31.05.1990"));
    QVERIFY(Entry.Date() == (TCalendarDate {1990, 5, 31}));
}

void TestDateEntry::freeTextUntilTaken()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    // No {Tab} at the end, so the text is left open on purpose.
    Play(Entry, QStringLiteral("{Tab}{Ctrl+A}3.4.19"));
    QVERIFY(Entry.HoldsFreeText());
    QCOMPARE(Entry.Text(), QStringLiteral("3.4.19"));
    // Nothing is read until it is taken; what it would give is known.
    QVERIFY(!Entry.Date());
    // 19 is not after 2026's 26, so the year is read as 2019.
    QVERIFY(Entry.DateOnceTaken() == (TCalendarDate {2019, 4, 3}));
    // Asking for the date must not take the text.
    QVERIFY(Entry.HoldsFreeText());

    // The cursor moves within the text; typing goes where it stands.
    Play(Entry, QStringLiteral("{Left}{Left}{Left}{Backspace}5"));
    // Three moves left bring the caret from 6 to 3, just after the 4, which Backspace removes and
    // 5 replaces.
    QCOMPARE(Entry.Text(), QStringLiteral("3.5.19"));
    // The text becomes "3.5.1990" before Enter; four digits of a year are read as written.
    Play(Entry, QStringLiteral("{End}90{Enter}"));
    QCOMPARE(Entry.Text(), QStringLiteral("3.05.1990"));
    QVERIFY(!Entry.HoldsFreeText());

    // Free text that is not yet a date stays as typed.
    Play(Entry, QStringLiteral("{Ctrl+A}3.4{Tab}"));
    QCOMPARE(Entry.Text(), QStringLiteral("3.4"));
    QVERIFY(!Entry.DateOnceTaken());
}

void TestDateEntry::selectionFollowsTheSection()
{
    TDateEntry Entry = EntryFor(TR, Stored);
    Entry.SelectSection(1);
    QCOMPARE(Entry.SelectedText(), QStringLiteral("01"));
    // The month covers positions 3 to 5, and the caret stands at its end.
    QCOMPARE(Entry.Position(), 5);

    // While a section is typed the cursor stands after its digits.
    Entry.Type(QStringLiteral("1"));
    // The typed 1 replaces both old digits and gets no zero while the section is still being
    // typed.
    QCOMPARE(Entry.Text(), QStringLiteral("23.1.2017"));
    // Anchor and position are equal, so nothing is marked.
    QCOMPARE(Entry.Anchor(), 4);
    QCOMPARE(Entry.Position(), 4);

    // A drag within one section selects the section; over two, the text
    // between.
    Entry.Select(0, 1);
    QCOMPARE(Entry.SelectedText(), QStringLiteral("23"));
    // Selecting elsewhere also took the month being typed, so its 1 is shown as 01 again.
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
    // "3.4." and 60 blanks fill the 64 characters that are read, which leaves two numbers and no
    // year.
    QTest::newRow("digits after the 64th character") << "3.4." + QString(60, u' ') + "1990";
    // Only the first line is read, and here it is empty.
    QTest::newRow("the date on a second line") << "\n3.4.1990";
}

void TestDateEntry::pasteIsRefusedWhenNoDate()
{
    QFETCH(QString, pasted);
    TDateEntry Entry = EntryFor(TR, Stored);
    // The month is marked, not the first section, so that a refused paste that reset the selection
    // would be noticed.
    Entry.SelectSection(1);

    QVERIFY(!Entry.Paste(pasted));

    QCOMPARE(Entry.Text(), QStringLiteral("23.01.2017"));
    QCOMPARE(Entry.SelectedText(), QStringLiteral("01"));
}

void TestDateEntry::referenceYearAskedOnlyWhenWidening()
{
    int Asked = 0;
    // Built without EntryFor because the function has to count its calls. Asked is captured by
    // reference and declared before the entry, so it outlives it.
    TDateEntry Entry(TDateFormat::FromPattern(QStringLiteral("dd.MM.yyyy")), [&Asked] {
        ++Asked;
        return 2026;
    });
    Entry.Show({2017, 1, 23});
    Play(Entry, QStringLiteral("{Tab}3.4.1990{Tab}"));
    // A year of four digits needs no reference year.
    QCOMPARE(Asked, 0);
    Play(Entry, QStringLiteral("{Tab}{End}90{Tab}"));
    // Widening 90 to 1990 asks exactly once.
    QCOMPARE(Asked, 1);
}

void TestDateEntry::nearestDateForTheCalendar_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("a real date") << "{Tab}3.4.1990{Tab}" << QDate(1990, 4, 3);
    QTest::newRow("31 April: its last day") << "{Tab}31.04.1990{Tab}" << QDate(1990, 4, 30);
    QTest::newRow("day 0: the first") << "{Tab}00.04.1990{Tab}" << QDate(1990, 4, 1);
    // Only the missing day is filled in from the held date; January 2017 stays as shown.
    QTest::newRow("emptied day: the held day") << "{Tab}{Backspace}{Tab}" << QDate(2017, 1, 10);
    // A month that does not exist leaves nothing to move the day within, so the whole held date is
    // returned.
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
    // The held date differs from the shown ones in day, month and year, so the result tells where
    // each number came from.
    const TCalendarDate Nearest = Entry.NearestDate({2005, 6, 10});
    QCOMPARE(QDate(Nearest.Year, Nearest.Month, Nearest.Day), expected);
}

void TestDateEntry::newOrderKeepsWhatIsShown_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("locale");
    // What the field shows in the new order, and what it marks.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marked");

    QTest::newRow("a date, day marked") << "{Tab}"
                                        << "en_US"
                                        << "1/23/2017"
                                        << "23";
    QTest::newRow("a year being typed is taken") << "{Tab}{End}90"
                                                 << "en_US"
                                                 << "1/23/1990"
                                                 << "1990";
    // The year is section 2 in tr_TR and section 0 in sv_SE: the mark follows the kind, not the
    // index.
    QTest::newRow("the marked section moves with its number") << "{Tab}{End}"
                                                              << "sv_SE"
                                                              << "2017-01-23"
                                                              << "2017";
    QTest::newRow("31 April stays") << "{Tab}31.04.1990{Tab}"
                                    << "en_US"
                                    << "4/31/1990"
                                    << "1990";
    QTest::newRow("an emptied day stays empty") << "{Tab}{Backspace}{Tab}"
                                                << "sv_SE"
                                                << "2017-01-"
                                                << "";
    QTest::newRow("free text that is a date is read first") << "{Tab}{Ctrl+A}3.4.90"
                                                            << "en_US"
                                                            << "4/3/1990"
                                                            << "3";
    QTest::newRow("free text that is no date stays") << "{Tab}{Ctrl+A}3.4"
                                                     << "en_US"
                                                     << "3.4"
                                                     << "";
}

void TestDateEntry::newOrderKeepsWhatIsShown()
{
    QFETCH(QString, keys);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, marked);
    TDateEntry Entry = EntryFor(TR, Stored);
    Play(Entry, keys);

    // Nothing is taken beforehand, so a year or free text still being typed has to be settled by
    // the change of format itself.
    Entry.SetFormat(TDateFormat::FromLocale(QLocale(locale)));

    QCOMPARE(Entry.Text(), text);
    QCOMPARE(Entry.SelectedText(), marked);
    QVERIFY(!Entry.Typing());
}

QTEST_GUILESS_MAIN(TestDateEntry)

#include "tst_DateEntry.moc"
