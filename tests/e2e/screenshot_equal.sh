#!/usr/bin/env bash
# The window after a press of "Hesapla", rendered now as scripts/screenshot
# renders it, against docs/screenshot.png: not one pixel may differ, whatever
# Qt release the program is built with.
#
#   screenshot_equal.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -euo pipefail
program=$1
probe=$2
artifacts=$3
source=$(cd "$(dirname "$0")/../.." && pwd)

mkdir -p "$artifacts"
rendered=$artifacts/screenshot.png
PROGRAM=$program PROBE=$probe "$source/scripts/screenshot" "$rendered"

# compare writes the count of differing pixels to standard error and exits
# non-zero when there are any.
differing=$(compare -metric AE "$source/docs/screenshot.png" "$rendered" "$artifacts/difference.png" 2>&1 >/dev/null) || true
if [[ $differing != 0 ]]; then
    echo "screenshot: $differing pixels differ from docs/screenshot.png (rendered: $rendered, difference: $artifacts/difference.png)" >&2
    exit 1
fi
echo "screenshot: the window is docs/screenshot.png to the pixel"
