// The picker's value and the calendar's last-change record, to the bit, with
// no window.

#include "shared/PickerValue.h"

#include "DateFieldTesting.h"

#include <QTest>

#include <limits>

using namespace DateFieldTesting;

namespace {

// A value moved to Value through the two setters, whatever it held.
TPickerValue Holding(double Value)
{
    // For -1.25 the time setter first puts the absolute fraction 0.25 behind the stored day; the
    // date setter then takes day -1 and subtracts that fraction, which gives -1.25.
    TPickerValue Held(StoredValue);
    Held.SetTime(Value);
    Held.SetDate(Value);
    return Held;
}

} // namespace

// Qt Test finds the tests as private slots and runs each once per row added by the slot of the
// same name ending in _data. Every QFETCH must repeat a column's name and type exactly, or the
// test stops there.
class TestPickerValue : public QObject {
    Q_OBJECT

private slots:
    void loadingGivesStoredValueWhateverTheStart_data();
    void loadingGivesStoredValueWhateverTheStart();
    void setDateKeepsTimeOfDay_data();
    void setDateKeepsTimeOfDay();
    void setTimeKeepsDay_data();
    void setTimeKeepsDay();
    void unencodableDayIsRefused_data();
    void unencodableDayIsRefused();
    void shownDateKeepsTimeOfDay_data();
    void shownDateKeepsTimeOfDay();
    void calendar_data();
    void calendar();
};

void TestPickerValue::loadingGivesStoredValueWhateverTheStart_data()
{
    QTest::addColumn<double>("start");

    QTest::newRow("midnight") << 45818.0;
    QTest::newRow("last millisecond of a day") << 45818.0 + 86399999.0 / 86400000.0;
    // The fraction is already the one SetTime brings, so only the day has to move.
    QTest::newRow("stored time of day already") << 45000.0 + StoredFraction;
    // Day -18260 with a quarter of a day subtracted: on the way to a positive day the sign of the
    // fraction has to turn as well.
    QTest::newRow("negative start") << -18260.25;
}

void TestPickerValue::loadingGivesStoredValueWhateverTheStart()
{
    QFETCH(double, start);
    TPickerValue Value(start);

    // The window description sets Date, then Time.
    Value.SetDate(StoredValue);
    // From 45818.0 the call before gives the stored day at midnight; the fraction comes only with
    // this one.
    Value.SetTime(StoredValue);

    // QCOMPARE takes doubles as equal when they are merely close, which would hide a last bit lost
    // in adding day and fraction.
    COMPARE_BITS(Value.Value(), StoredValue);
}

void TestPickerValue::setDateKeepsTimeOfDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // The .9 is dropped: only day 32896, 23 January 1990, is taken.
    QTest::newRow("day taken, time of day kept") << StoredValue << 32896.9 << 32896.0 + StoredFraction;
    // The day is cut towards zero, so -1.9 means day -1, not -2. The time of day runs away from
    // zero on negative days.
    QTest::newRow("negative day: time of day subtracted") << StoredValue << -1.9 << -1.0 - StoredFraction;
    // -0.3 cuts to 0, and day 0 carries no sign, so the fraction is added.
    QTest::newRow("between -1 and 0 is day 0") << StoredValue << -0.3 << StoredFraction;
    QTest::newRow("from a negative value") << -1.25 << 5.5 << 5.25;
    // Expects StoredValue itself, not a sum of day and fraction, so that no rounding can slip in.
    QTest::newRow("same day: bit for bit") << StoredValue << 42758.1 << StoredValue;
}

void TestPickerValue::setDateKeepsTimeOfDay()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(double, expected);
    TPickerValue Held = Holding(start);
    // Proves the start was reached; otherwise a wrong result below could come from Holding.
    COMPARE_BITS(Held.Value(), start);

    Held.SetDate(value);
    COMPARE_BITS(Held.Value(), expected);
}

void TestPickerValue::setTimeKeepsDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // Day 100 of the argument is ignored and its half day taken.
    QTest::newRow("time of day taken, day kept") << 42758.25 << 100.5 << 42758.5;
    QTest::newRow("negative value gives its absolute fraction") << 42758.25 << -3.5 << 42758.5;
    // Added instead of subtracted, 0.75 would give -0.25, which lies in day 0.
    QTest::newRow("negative day: fraction subtracted") << -1.25 << 0.75 << -1.75;
    QTest::newRow("equal fraction: nothing changes") << StoredValue << -7.0 - StoredFraction << StoredValue;
}

void TestPickerValue::setTimeKeepsDay()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(double, expected);
    TPickerValue Held = Holding(start);

    Held.SetTime(value);
    COMPARE_BITS(Held.Value(), expected);
}

void TestPickerValue::unencodableDayIsRefused_data()
{
    QTest::addColumn<double>("value");
    // The last day that can be encoded, 31 December 9999, is 2958465.
    QTest::newRow("year 10000") << 2958466.5;
    QTest::newRow("before year 1") << -700000.0;
    // NaN compares false with every number, so a check that only looks for values too low or too
    // high would let it pass.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void TestPickerValue::unencodableDayIsRefused()
{
    QFETCH(double, value);
    TPickerValue Held(StoredValue);

    QVERIFY_THROWS_EXCEPTION(EConvertError, Held.SetDate(value));
    // The refusal has to come before anything is stored: neither day nor time may have moved.
    COMPARE_BITS(Held.Value(), StoredValue);
}

void TestPickerValue::shownDateKeepsTimeOfDay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<double>("expected");

    QTest::newRow("1990") << StoredValue << QDate(1990, 1, 23) << 32896.0 + StoredFraction;
    // This is day -1 and the next row is day 0: the same time of day is subtracted here and added
    // there.
    QTest::newRow("29 December 1899") << StoredValue << QDate(1899, 12, 29) << -1.0 - StoredFraction;
    QTest::newRow("30 December 1899") << StoredValue << QDate(1899, 12, 30) << StoredFraction;
    // Counted from 30 December 1899 as day 0, 4 January 1900 is day 5; the quarter day of -1.25 is
    // then added.
    QTest::newRow("from a negative value") << -1.25 << QDate(1900, 1, 4) << 5.25;
}

void TestPickerValue::shownDateKeepsTimeOfDay()
{
    QFETCH(double, start);
    QFETCH(QDate, shown);
    QFETCH(double, expected);
    TPickerValue Held = Holding(start);

    // WithDate only computes. Had it moved the value, TakeShownDate below would see the same date
    // again and return false.
    COMPARE_BITS(Held.WithDate(CalendarDateOf(shown)), expected);
    QVERIFY(Held.TakeShownDate(CalendarDateOf(shown)));
    COMPARE_BITS(Held.Value(), expected);
    // The same date again is no change.
    QVERIFY(!Held.TakeShownDate(CalendarDateOf(shown)));
}

void TestPickerValue::calendar_data()
{
    QTest::addColumn<double>("start");
    // Days chosen in turn before the calendar closes; none for Escape.
    QTest::addColumn<QList<QDate>>("chosen");
    QTest::addColumn<double>("expected");

    const double January17 = CalendarToDate(2017, 1, 17);
    const double Negative = -1.0 - StoredFraction;

    // Unlike SetDate, a choice in the calendar replaces the time of day too, by ChosenFraction.
    QTest::newRow("a day chosen") << StoredValue << QList {QDate(2017, 1, 17)} << January17 + ChosenFraction;
    // Choosing the day already shown still counts as a choice: the date stays and the time
    // changes.
    QTest::newRow("the day shown chosen") << StoredValue << QList {QDate(2017, 1, 23)} << StoredDay + ChosenFraction;
    QTest::newRow("closed without a choice") << StoredValue << QList<QDate> {} << StoredValue;
    QTest::newRow("negative value, closed without a choice") << Negative << QList<QDate> {} << Negative;
    // 28 December 1899 is day -2, so the new fraction is subtracted.
    QTest::newRow("negative value, a day chosen") << Negative << QList {QDate(1899, 12, 28)} << -2.0 - ChosenFraction;
    QTest::newRow("negative value, day 0 chosen") << Negative << QList {QDate(1899, 12, 30)} << ChosenFraction;
    QTest::newRow("the last of two choices")
        << StoredValue << QList {QDate(1990, 4, 3), QDate(2017, 1, 17)} << January17 + ChosenFraction;
}

void TestPickerValue::calendar()
{
    QFETCH(double, start);
    QFETCH(QList<QDate>, chosen);
    QFETCH(double, expected);
    TPickerValue Held = Holding(start);

    Held.DropDown();
    QVERIFY(Held.DroppedDown());
    for (const QDate Day : chosen) {
        Held.CalendarChose(CalendarDateOf(Day));
        // The date follows each choice at once, before the calendar closes.
        QVERIFY(Held.Date() == CalendarDateOf(Day));
        // While the calendar is open the field reports nothing.
        QVERIFY(!Held.TakeShownDate({2000, 1, 1}));
    }
    Held.CloseUp();

    QVERIFY(!Held.DroppedDown());
    COMPARE_BITS(Held.Value(), expected);
}

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestPickerValue)

#include "tst_PickerValue.moc"
