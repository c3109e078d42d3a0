// What assistive technology, a screen reader or voice control over AT-SPI,
// learns of our components: one factory builds every accessible interface of
// ours, as Qt's own builds those of its widgets. Call this once at start,
// before the application object is made: Qt then describes the application,
// and every window and control, through it from the first.
#pragma once

void InstallAccessibleInterfaces();
