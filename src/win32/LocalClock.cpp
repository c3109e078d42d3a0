// The local clock on Windows.
#include "shared/LocalClock.h"

#include "win32/SystemTime.h"

#include <windows.h>

TDateTimeRecord LocalNow()
{
    SYSTEMTIME Now;
    GetLocalTime(&Now);
    return RecordOf(Now);
}
