// What one press of "Hesapla" costs in computing, operation by operation, and
// the floor it is measured against: the plain calendar conversions that any
// age calculation on these inputs needs at the least. CalculateAge must take
// the reference date apart into year, month and day once to step back from
// it, and must encode the two anchors it steps back to: one decode and two
// encodes, which the floor performs on the same table.

#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

// The picker's time of day, which every birth value carries.
constexpr double PickerTimeOfDay = 0.6182867477;

struct TCase {
    TCalendarDate Birth;
    TCalendarDate Today;
    TDateTime BirthDate;
    TDateTime ReferenceDate;
    TAgeBreakdown Age;
};

// A small deterministic generator, so that every run measures the same table.
class TRandom {
public:
    uint32_t Below(uint32_t Bound)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(State >> 33) % Bound;
    }

private:
    uint64_t State = 20250610;
};

TCalendarDate RandomDay(TRandom &Random, uint16_t FirstYear, uint16_t LastYear)
{
    const auto Year = static_cast<uint16_t>(FirstYear + Random.Below(LastYear - FirstYear + 1u));
    const auto Month = static_cast<uint16_t>(1 + Random.Below(12));
    const auto Day = static_cast<uint16_t>(1 + Random.Below(DaysInMonth(Year, Month)));
    return {Year, Month, Day};
}

// People as they use the program: todays over a decade, about one in five a
// young child (where the guidance text has lines), the rest up to 95 years
// old. The size is a power of two that keeps the table in the cache.
std::vector<TCase> MakeCases()
{
    constexpr size_t Count = 1024;
    TRandom Random;
    std::vector<TCase> Cases;
    Cases.reserve(Count);
    while (Cases.size() < Count) {
        TCase Case {};
        Case.Today = RandomDay(Random, 2020, 2030);
        const bool Child = Random.Below(5) == 0;
        const auto Oldest = static_cast<uint16_t>(Case.Today.Year - (Child ? 8 : 95));
        const auto Youngest = static_cast<uint16_t>(Case.Today.Year - (Child ? 0 : 8));
        Case.Birth = RandomDay(Random, Oldest, Youngest);
        Case.BirthDate = CalendarToDate(Case.Birth.Year, Case.Birth.Month, Case.Birth.Day) + PickerTimeOfDay;
        Case.ReferenceDate = ReferenceDateFor(Case.Today);
        if (Case.BirthDate >= Case.ReferenceDate)
            continue;
        Case.Age = CalculateAge(Case.BirthDate, Case.ReferenceDate);
        Cases.push_back(Case);
    }
    return Cases;
}

const std::vector<TCase> &Cases()
{
    static const std::vector<TCase> Table = MakeCases();
    return Table;
}

// Runs Body once per iteration on the next case of the table.
template <typename TBody> void ForEachCase(benchmark::State &State, TBody &&Body)
{
    const std::vector<TCase> &Table = Cases();
    const size_t Mask = Table.size() - 1;
    size_t Next = 0;
    for (auto _ : State) {
        Body(Table[Next]);
        Next = (Next + 1) & Mask;
    }
}

void Floor(const TCase &Case)
{
    benchmark::DoNotOptimize(CalendarToDate(Case.Today.Year, Case.Today.Month, Case.Today.Day));
    benchmark::DoNotOptimize(CalendarToDate(Case.Birth.Year, Case.Birth.Month, Case.Birth.Day));
    benchmark::DoNotOptimize(DateToCalendar(Case.BirthDate));
}

void Age(const TCase &Case)
{
    benchmark::DoNotOptimize(CalculateAge(Case.BirthDate, Case.ReferenceDate));
}

void BM_Floor(benchmark::State &State)
{
    ForEachCase(State, Floor);
}

void BM_CalculateAge(benchmark::State &State)
{
    ForEachCase(State, Age);
}

// The CPU time this thread has used, in nanoseconds.
double ThreadNanoseconds()
{
    timespec Now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    return Now.tv_sec * 1e9 + Now.tv_nsec;
}

// CalculateAge against the floor, the two taking turns over the whole table
// in blocks of some 30 us each. On a machine that others share, a build next
// door slows whole repetitions of a benchmark, so two benchmarks measured
// apart can see different machines; blocks this short see the same one.
void BM_CalculateAgeOverFloor(benchmark::State &State)
{
    const std::vector<TCase> &Table = Cases();
    double FloorTime = 0;
    double AgeTime = 0;
    for (auto _ : State) {
        const double Start = ThreadNanoseconds();
        for (const TCase &Case : Table)
            Floor(Case);
        const double Middle = ThreadNanoseconds();
        for (const TCase &Case : Table)
            Age(Case);
        const double End = ThreadNanoseconds();
        FloorTime += Middle - Start;
        AgeTime += End - Middle;
    }
    State.counters["Ratio"] = AgeTime / FloorTime;
}

void BM_FormatAgeText(benchmark::State &State)
{
    ForEachCase(State, [](const TCase &Case) { benchmark::DoNotOptimize(FormatAgeText(Case.Age)); });
}

void BM_FormatYearOfAgeText(benchmark::State &State)
{
    ForEachCase(State, [](const TCase &Case) { benchmark::DoNotOptimize(FormatYearOfAgeText(Case.Age.Years)); });
}

void BM_FormatGuidanceText(benchmark::State &State)
{
    ForEachCase(State, [](const TCase &Case) { benchmark::DoNotOptimize(FormatGuidanceText(Case.Age.TotalMonths)); });
}

// Everything one press computes after the picker and the clock are read.
void BM_WholePress(benchmark::State &State)
{
    ForEachCase(State, [](const TCase &Case) {
        const TDateTime ReferenceDate = ReferenceDateFor(Case.Today);
        const TAgeBreakdown Age = CalculateAge(Case.BirthDate, ReferenceDate);
        benchmark::DoNotOptimize(FormatAgeText(Age));
        benchmark::DoNotOptimize(FormatYearOfAgeText(Age.Years));
        benchmark::DoNotOptimize(FormatGuidanceText(Age.TotalMonths));
    });
}

} // namespace

BENCHMARK(BM_Floor);
BENCHMARK(BM_CalculateAge);
BENCHMARK(BM_CalculateAgeOverFloor);
BENCHMARK(BM_FormatAgeText);
BENCHMARK(BM_FormatYearOfAgeText);
BENCHMARK(BM_FormatGuidanceText);
BENCHMARK(BM_WholePress);

BENCHMARK_MAIN();
