// What the date field's tests share: the value the form description stores,
// the day they take as today, and a comparison of values to the bit.
#pragma once

#include "../common/StoredValue.h"
#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

#include <QDate>
#include <QString>
#include <QTest>

#include <bit>

namespace DateFieldTesting {

using TestValues::ChosenFraction;
using TestValues::StoredDay;
using TestValues::StoredFraction;
using TestValues::StoredValue;

// The day the tests take as today, unless a case says otherwise.
inline constexpr TCalendarDate Today {2026, 12, 16};

inline double DayNumber(QDate Date)
{
    return CalendarToDate(
        static_cast<uint16_t>(Date.year()), static_cast<uint16_t>(Date.month()), static_cast<uint16_t>(Date.day()));
}

// The value the field gives for a day typed or stepped to: the day with the
// stored time of day.
inline double TypedValue(QDate Date)
{
    return WithTimeOfDay(DayNumber(Date), StoredFraction);
}

inline TCalendarDate CalendarDateOf(QDate Date)
{
    return {static_cast<uint16_t>(Date.year()), static_cast<uint16_t>(Date.month()), static_cast<uint16_t>(Date.day())};
}

inline QString Describe(double Value)
{
    return QString::number(Value, 'g', 17) + QStringLiteral(" (0x") + QString::number(std::bit_cast<quint64>(Value), 16)
        + u')';
}

// QCOMPARE on doubles is fuzzy; the picker's value must match to the bit.
inline bool SameBits(double Actual, double Expected, const char *ActualText, const char *File, int Line)
{
    const QString Message =
        QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(ActualText), Describe(Actual), Describe(Expected));
    return QTest::qVerify(std::bit_cast<quint64>(Actual) == std::bit_cast<quint64>(Expected), ActualText,
        qPrintable(Message), File, Line);
}

} // namespace DateFieldTesting

#define COMPARE_BITS(actual, expected)                                                                                 \
    do {                                                                                                               \
        if (!DateFieldTesting::SameBits((actual), (expected), #actual, __FILE__, __LINE__))                            \
            return;                                                                                                    \
    } while (false)
