// The faces the window's layout was measured with.
#pragma once

// Asks for the measured faces wherever the window names a face that is not
// installed: "MS Sans Serif" is DejaVu Sans, "Times New Roman" Liberation
// Serif. Left to fontconfig, the names would follow the desktop's preferred
// sans-serif face (Noto Sans on many desktops), whose other line height
// would rescale the whole window. Where the named face is installed, it is
// used itself.
void UseMeasuredFontFaces();
