// The locale's short date format reduced to the field's three numeric
// sections, with no window.

#include "qt/datefield/DateFormat.h"

#include <QLocale>
#include <QTest>

// Checks TDateFormat in both directions: a pattern or a locale reduced to three numeric sections
// with literals around them, and written text read back into numbers. Each test builds its format
// anew from the row, so no state is shared. Sections are numbered in the order of the format,
// which is why the tests go through a section's kind or IndexOf to tell day, month and year apart.
// Where a short year has to be widened, the current year is handed in as a function, which keeps
// the results independent of the clock.
class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    void fromPattern_data();
    void fromPattern();
    void fromLocale_data();
    void fromLocale();
    void separators_data();
    void separators();
    void yearOf_data();
    void yearOf();
    void readsWrittenDates_data();
    void readsWrittenDates();
};

void TestDateFormat::fromPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // A two-digit year becomes four digits, while day and month keep the width the pattern gives
    // them.
    QTest::newRow("US") << "M/d/yy"
                        << "M/d/yyyy";
    QTest::newRow("German") << "dd.MM.yy"
                            << "dd.MM.yyyy";
    QTest::newRow("year first") << "yy-MM-dd"
                                << "yyyy-MM-dd";
    QTest::newRow("four digits already") << "d.MM.yyyy"
                                         << "d.MM.yyyy";
    QTest::newRow("trailing separator") << "yyyy. MM. dd."
                                        << "yyyy. MM. dd.";
    QTest::newRow("month name becomes a number") << "d MMM yyyy"
                                                 << "d MM yyyy";
    // The comma and the blank after the weekday go with it, so the text does not start with a
    // stray separator.
    QTest::newRow("weekday left out") << "dddd, d.M.yyyy"
                                      << "d.M.yyyy";
    // The quoted yy is literal text: it is neither widened nor counted as a second year.
    QTest::newRow("quoted text kept") << "'yy' d/M/yy"
                                      << "'yy' d/M/yyyy";
    // Two quotes in a row inside quoted text stand for one quote and do not end it.
    QTest::newRow("quote in quoted text") << "d/M/yy 'o''clock'"
                                          << "d/M/yyyy 'o''clock'";
    // Day, month and year must each occur exactly once. With one missing, or one twice as in the
    // next row, the pattern is dropped as a whole for year, month, day.
    QTest::newRow("no day: ISO order") << "MM/yyyy"
                                       << "yyyy-MM-dd";
    QTest::newRow("two years: ISO order") << "d.M.yy yyyy"
                                          << "yyyy-MM-dd";
    QTest::newRow("empty: ISO order") << ""
                                      << "yyyy-MM-dd";
}

void TestDateFormat::fromPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(TDateFormat::FromPattern(pattern).Pattern(), expected);
}

void TestDateFormat::fromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    // These rows rest on the locale data that comes with Qt, so an update of Qt can change what a
    // locale gives.
    QTest::newRow("tr_TR") << "tr_TR"
                           << "23.01.2017";
    QTest::newRow("en_US") << "en_US"
                           << "1/23/2017";
    QTest::newRow("de_DE") << "de_DE"
                           << "23.01.2017";
    QTest::newRow("sv_SE") << "sv_SE"
                           << "2017-01-23";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2017/01/23";
}

void TestDateFormat::fromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // There is one literal more than there are sections: Literal(0) stands before the first, and
    // Literal(Index + 1) follows section Index.
    const TDateFormat Format = TDateFormat::FromLocale(QLocale(locale));
    // 23 January 2017, section by section, with the literals between.
    QString Shown = Format.Literal(0);
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index) {
        // The number is chosen by kind, since the order differs: en_US asks for 1, 23, 2017 and
        // sv_SE for 2017, 1, 23.
        const TDateFormat::TSectionKind Kind = Format.Section(Index).Kind;
        Shown += Format.SectionText(Index,
                     Kind == TDateFormat::Day         ? 23
                         : Kind == TDateFormat::Month ? 1
                                                      : 2017)
            + Format.Literal(Index + 1);
    }
    QCOMPARE(Shown, text);
}

void TestDateFormat::separators_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<QString>("others");

    // Dot, slash, dash, comma and blank separate in each of these formats, whatever the pattern
    // uses. The colon does not here, as this pattern has none.
    QTest::newRow("dots") << "dd.MM.yyyy"
                          << "./-, "
                          << "0a:";
    // The first character of the last column is a literal of this very pattern and still no
    // separator, so standing in the pattern is not enough.
    QTest::newRow("the locale's own") << "yyyy\u5e74M\u6708d\u65e5"
                                      << "./-, "
                                      << "\u5e74x";
    // Here the pattern itself has the colon, and that makes it a separator.
    QTest::newRow("a colon of the locale") << "d:M:yyyy"
                                           << ":./-, "
                                           << "9z";
}

void TestDateFormat::separators()
{
    QFETCH(QString, pattern);
    QFETCH(QString, separators);
    QFETCH(QString, others);
    const TDateFormat Format = TDateFormat::FromPattern(pattern);
    // One check for each character, with the character as the message, so a failure names it.
    for (const QChar Character : separators)
        QVERIFY2(Format.IsSeparator(Character), qPrintable(QString(Character)));
    for (const QChar Character : others)
        QVERIFY2(!Format.IsSeparator(Character), qPrintable(QString(Character)));
}

void TestDateFormat::yearOf_data()
{
    QTest::addColumn<int>("today");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("year");

    // One or two digits give the latest year with that ending that is not after today's: in 2000,
    // 00 is still 2000.
    QTest::newRow("2000: 00") << 2000 << "00" << 2000;
    // A single digit counts as 01. 2001 would be after 2000, so it goes back a century to 1901.
    QTest::newRow("2000: 1") << 2000 << "1" << 1901;
    QTest::newRow("2000: 99") << 2000 << "99" << 1999;
    QTest::newRow("2099: 99") << 2099 << "99" << 2099;
    QTest::newRow("2099: 00") << 2099 << "00" << 2000;
    QTest::newRow("2100: 00") << 2100 << "00" << 2100;
    // 2101 would be after 2100, which leaves 2001.
    QTest::newRow("2100: 01") << 2100 << "01" << 2001;
    QTest::newRow("2026: 26") << 2026 << "26" << 2026;
    QTest::newRow("2026: 27") << 2026 << "27" << 1927;
    // 51 is after 50, but a century earlier would be below year 1, so the number stays as it is.
    QTest::newRow("year 50: 51 would be before year 1") << 50 << "51" << 51;
    QTest::newRow("three digits as written") << 2026 << "199" << 199;
    // The count of digits decides, not the value: written with four digits, 90 is the year 90 and
    // not 1990.
    QTest::newRow("four digits as written") << 2026 << "0090" << 90;
}

void TestDateFormat::yearOf()
{
    QFETCH(int, today);
    QFETCH(QString, digits);
    QFETCH(int, year);
    QCOMPARE(TDateFormat::YearOf(digits, [today] { return today; }), year);
}

void TestDateFormat::readsWrittenDates_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("written");
    // Day, month and year; empty where the text is no date.
    QTest::addColumn<QList<int>>("read");

    const QList<int> April3 {3, 4, 1990};
    const QList<int> NoDate;
    QTest::newRow("day first") << "dd.MM.yyyy"
                               << "3.4.1990" << April3;
    QTest::newRow("blanks around, other separators") << "dd.MM.yyyy"
                                                     << " 03/04-1990 " << April3;
    QTest::newRow("month first") << "M/d/yyyy"
                                 << "4/3/90" << April3;
    QTest::newRow("year first, two digits") << "yyyy-MM-dd"
                                            << "90-4-3" << April3;
    // A first number of more than two digits can only be a year, so the text is read as year,
    // month, day against the format's own order. The row with 199 shows that three digits are
    // enough.
    QTest::newRow("ISO in a day-first format") << "dd.MM.yyyy"
                                               << "1990-04-03" << April3;
    QTest::newRow("ISO in a month-first format") << "M/d/yyyy"
                                                 << "1990-04-03" << April3;
    QTest::newRow("a three-digit year first") << "dd.MM.yyyy"
                                              << "199.4.3" << QList<int> {3, 4, 199};
    // Without separators the digits are cut in the format's order: 03, 04 and 1990 here, and 03,
    // 04 and 90 in the next row.
    QTest::newRow("eight digits") << "dd.MM.yyyy"
                                  << "03041990" << April3;
    QTest::newRow("six digits") << "dd.MM.yyyy"
                                << "030490" << April3;
    QTest::newRow("eight digits, year first") << "yyyy-MM-dd"
                                              << "19900403" << April3;
    // The same cut with the month first: 04, 03 and 90.
    QTest::newRow("six digits, month first") << "M/d/yyyy"
                                             << "040390" << April3;
    QTest::newRow("the format's own separator") << "d:M:yyyy"
                                                << "3:4:1990" << April3;
    // Reading does not check the calendar; 31 April comes back as three numbers.
    QTest::newRow("no real date, read as written") << "dd.MM.yyyy"
                                                   << "31.04.1990" << QList<int> {31, 4, 1990};
    QTest::newRow("words") << "dd.MM.yyyy"
                           << "yesterday" << NoDate;
    QTest::newRow("empty") << "dd.MM.yyyy"
                           << "" << NoDate;
    QTest::newRow("two numbers") << "dd.MM.yyyy"
                                 << "3.4" << NoDate;
    QTest::newRow("four numbers") << "dd.MM.yyyy"
                                  << "3.4.1990.5" << NoDate;
    QTest::newRow("a five-digit year") << "dd.MM.yyyy"
                                       << "3.4.19900" << NoDate;
    // The value would be 3, but three digits are too many for a day.
    QTest::newRow("a three-digit day") << "dd.MM.yyyy"
                                       << "003.4.1990" << NoDate;
    // The leading 1990 makes this year, month, day, and the last number is then too long for a
    // day.
    QTest::newRow("a year first, then a four-digit day") << "dd.MM.yyyy"
                                                         << "1990.4.1990" << NoDate;
    // Only six or eight digits can be cut into a date; with seven the year would have three.
    QTest::newRow("seven digits") << "dd.MM.yyyy"
                                  << "0304199" << NoDate;
    QTest::newRow("a colon where the format has none") << "dd.MM.yyyy"
                                                       << "3:4:1990" << NoDate;
}

void TestDateFormat::readsWrittenDates()
{
    QFETCH(QString, pattern);
    QFETCH(QString, written);
    QFETCH(QList<int>, read);
    const TDateFormat Format = TDateFormat::FromPattern(pattern);

    // The fixed 2026 turns the 90 of the short rows into 1990.
    const std::optional<TDateFormat::TNumbers> Numbers = Format.Read(written, [] { return 2026; });

    // An empty list stands for no date. For such a row the test ends at the return below.
    QCOMPARE(Numbers.has_value(), !read.isEmpty());
    if (!Numbers)
        return;
    QList<int> Read;
    // The numbers come in the order of the format's sections. For "4/3/90" in M/d/yyyy they are 4,
    // 3, 1990, and IndexOf puts them into day, month, year for the comparison.
    for (const TDateFormat::TSectionKind Kind : {TDateFormat::Day, TDateFormat::Month, TDateFormat::Year})
        Read.append((*Numbers)[static_cast<size_t>(Format.IndexOf(Kind))]);
    QCOMPARE(Read, read);
}

QTEST_GUILESS_MAIN(TestDateFormat)

#include "tst_DateFormat.moc"
