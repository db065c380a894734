#!/usr/bin/env bash
# Takes the pictures of the windows shown in the README: for polyreg loads
# an example point file, runs degree 2 and saves both windows under Xvfb,
# and the results chart as an SVG drawing through its "Salvare grafic..."
# button; for multireg the window after a computation on an example table.
#   scripts/screenshots.sh [BUILD_DIR]      (default: build)
# Needs xvfb-run (Debian package xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DREG_WINDOWS=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target polyreg_screenshots multireg_screenshot

# The run writes its report files beside the data file: keep them out of examples/.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/examples"
cp examples/quadratic_clean.txt "$work/examples/"

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/polyreg_windows/polyreg_screenshots" "$work/examples/quadratic_clean.txt" docs
echo "saved docs/polyreg-data.png, docs/polyreg-main.png, docs/polyreg-results.png and"
echo "docs/polyreg-results.svg"
cmake --build "$build" --target multireg_docs_screenshot
echo "saved docs/multireg-main.png"
