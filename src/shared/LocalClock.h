// The computer's local date and time. Each platform reads its own clock
// (its LocalClock.cpp); everything the program does with the reading is
// here.
#pragma once

#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

// The current local date and time, date and time of day from one reading of
// the clock. The year is as the clock gives it, which may lie beyond 9999.
// Throws std::runtime_error where the clock cannot be read or its year does
// not fit a record.
TDateTimeRecord LocalNow();

// The date of LocalNow().
TCalendarDate LocalToday();
