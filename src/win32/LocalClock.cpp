// The local clock on Windows.
#include "shared/LocalClock.h"

#include <windows.h>

TDateTimeRecord LocalNow()
{
    SYSTEMTIME Now;
    GetLocalTime(&Now);
    return TDateTimeRecord {
        Now.wYear, Now.wMonth, Now.wDay, Now.wDayOfWeek, Now.wHour, Now.wMinute, Now.wSecond, Now.wMilliseconds};
}
