// The locale's short date format reduced to the field's three numeric
// sections, with no window.

#include "components/datefield/DateFormat.h"

#include <QLocale>
#include <QTest>

class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    void fromPattern_data();
    void fromPattern();
    void fromLocale_data();
    void fromLocale();
    void separators_data();
    void separators();
};

void TestDateFormat::fromPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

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
    QTest::newRow("weekday left out") << "dddd, d.M.yyyy"
                                      << "d.M.yyyy";
    QTest::newRow("quoted text kept") << "'yy' d/M/yy"
                                      << "'yy' d/M/yyyy";
    QTest::newRow("quote in quoted text") << "d/M/yy 'o''clock'"
                                          << "d/M/yyyy 'o''clock'";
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
    const TDateFormat Format = TDateFormat::FromLocale(QLocale(locale));
    // 23 January 2017, section by section, with the literals between.
    QString Shown = Format.Literal(0);
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index) {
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

    QTest::newRow("dots") << "dd.MM.yyyy"
                          << "./-, "
                          << "0a:";
    QTest::newRow("the locale's own") << "yyyy\u5e74M\u6708d\u65e5"
                                      << "./-, "
                                      << "\u5e74x";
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
    for (const QChar Character : separators)
        QVERIFY2(Format.IsSeparator(Character), qPrintable(QString(Character)));
    for (const QChar Character : others)
        QVERIFY2(!Format.IsSeparator(Character), qPrintable(QString(Character)));
}

QTEST_GUILESS_MAIN(TestDateFormat)

#include "tst_DateFormat.moc"
