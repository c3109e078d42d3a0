#include "shared/LocalClock.h"

TCalendarDate LocalToday()
{
    const TDateTimeRecord Now = LocalNow();
    return {Now.Year, Now.Month, Now.Day};
}
