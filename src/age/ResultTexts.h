// The three texts the form shows for an age. Each is held in the Windows
// Turkish code page 1254, one byte per character; the lines of a text are
// separated by a single carriage return.
#pragma once

#include "age/AgeCalculation.h"

#include <cstdint>
#include <string>

// "<Years> Yıl <Months> Ay <Days>  Gün Yaşadınız"
std::string FormatAgeText(const TAgeBreakdown &Age);

// "<Years + 1> YAŞINDASINIZ.."
std::string FormatYearOfAgeText(int32_t Years);

// School-enrolment guidance chosen by the whole months of the age; empty
// below 36 months.
std::string FormatGuidanceText(int32_t TotalMonths);
