// The accessible interfaces of our components, which Qt builds for them from
// now on: the form's reading order, the label's text and the announcer's
// notification. Qt asks the factories in the order they were installed, so
// this comes before the first window is made.
#pragma once

void InstallAccessibleInterfaces();
