// Today fixed on the computer's clock, as the program reads it, for as long
// as the object lives: the test runs with libfaketime preloaded, which reads
// the clock from the file FAKETIME_TIMESTAMP_FILE names at every question
// for the time (ctest sets both, see CMakeLists.txt). Afterwards the clock
// runs as the computer's.
//
//   TFixedToday Fixed({2025, 6, 10});
//   LocalToday();                 // {2025, 6, 10}
//   Fixed.Set({9999, 12, 31});
//   Fixed.Freeze(Record);         // stopped at Record, to the millisecond
//   Fixed.SetBeyondTheCalendar(); // a clock in the year 10000 or later
#pragma once

#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

#include <QByteArray>
#include <QSaveFile>
#include <QTest>
#include <QtGlobal>

class TFixedToday {
public:
    explicit TFixedToday(TCalendarDate Date) { Set(Date); }
    ~TFixedToday() { Write("+0"); }
    TFixedToday(const TFixedToday &) = delete;
    TFixedToday &operator=(const TFixedToday &) = delete;

    // Another day, from now on, at noon.
    void Set(TCalendarDate Date)
    {
        Write("@" + Digits(Date.Year, 4) + '-' + Digits(Date.Month, 2) + '-' + Digits(Date.Day, 2) + " 12:00:00");
    }
    // The clock stopped at Now, to the millisecond.
    void Freeze(const TDateTimeRecord &Now)
    {
        Write(Digits(Now.Year, 4) + '-' + Digits(Now.Month, 2) + '-' + Digits(Now.Day, 2) + ' ' + Digits(Now.Hour, 2)
            + ':' + Digits(Now.Minute, 2) + ':' + Digits(Now.Second, 2) + '.' + Digits(Now.Millisecond, 3));
    }
    // A clock whose date no TDateTime can hold: 3 000 000 days ahead of the
    // computer's, in the year 10000 or later.
    void SetBeyondTheCalendar() { Write("+3000000d"); }
    // A clock whose year does not even fit the 16 bits of a date's year:
    // 25 000 000 days ahead, in the year 70000 or later.
    void SetBeyondAnyDate() { Write("+25000000d"); }

private:
    // Value in Width decimal digits, zeros in front.
    static QByteArray Digits(int Value, int Width) { return QByteArray::number(Value).rightJustified(Width, '0'); }

    // The file is replaced whole: libfaketime takes an empty file for a
    // fault.
    static void Write(const QByteArray &When)
    {
        const QString Path = qEnvironmentVariable("FAKETIME_TIMESTAMP_FILE");
        QVERIFY2(!Path.isEmpty() && qEnvironmentVariable("LD_PRELOAD").contains(u"faketime"),
            "run with libfaketime preloaded and FAKETIME_TIMESTAMP_FILE set, as ctest does");
        QSaveFile Clock(Path);
        QVERIFY(Clock.open(QIODevice::WriteOnly) && Clock.write(When + '\n') > 0 && Clock.commit());
    }
};
