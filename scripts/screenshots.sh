#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the windows shown in the README: for polyreg loads
# an example point file, runs degree 2 and saves both windows (the results
# window with its residual chart) and the Statistica page under Xvfb, and
# the results chart as an SVG drawing through its "Salvare grafic..."
# button, and the run's report page through "Raport PDF...", drawn as a
# picture by pdftoppm; for multireg the window after a computation on an example table
# and its Statistica page. Then the whole screen of each program, on 1366 x
# 768 and on 1920 x 1080 at 200 %, as a user starting it with a file sees it
# after a run, with openbox as the window manager and the keys typed by
# xdotool.
#   scripts/screenshots.sh [BUILD_DIR]      (default: build)
# Needs xvfb-run and Xvfb (xvfb), openbox, xdotool, import (imagemagick) and
# pdftoppm (poppler-utils).
# SCREENSHOT_DISPLAY (default :99) is the display of the whole-screen pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
display=${SCREENSHOT_DISPLAY:-:99}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DREG_WINDOWS=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target polyreg_screenshots multireg_screenshot polyreg \
  multireg

# The runs write their report files beside the data file: keep them out of examples/.
work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/examples"
cp examples/noisy_measurements.txt examples/process_3inputs.txt \
  "$work/examples/"

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/polyreg_windows/polyreg_screenshots" "$work/examples/noisy_measurements.txt" docs
pdftoppm -r 80 -png -singlefile docs/polyreg-report.pdf docs/polyreg-report
rm docs/polyreg-report.pdf
echo "saved docs/polyreg-data.png, docs/polyreg-main.png, docs/polyreg-statistics.png,"
echo "docs/polyreg-results.png, docs/polyreg-results.svg and docs/polyreg-report.png"
cmake --build "$build" --target multireg_docs_screenshot
echo "saved docs/multireg-main.png and docs/multireg-statistics.png"

keys() {  # keys KEY...: a single character is typed, anything else pressed
  local k
  for k in "$@"; do
    if [ ${#k} = 1 ]; then xdotool type --delay 40 "$k"; else xdotool key "$k"; fi
    sleep 0.3
  done
}

# whole_screen PROGRAM FILE SIZE SCALE PICTURE KEY...: starts PROGRAM FILE on
# a screen of SIZE at SCALE, types the keys into its window and saves the
# whole screen as PICTURE.
whole_screen() {
  local program=$1 file=$2 size=$3 scale=$4 picture=$5
  shift 5
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  started+=("$xvfb")
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  local openbox=$!
  started+=("$openbox")
  sleep 1
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
    "$build/$program/windows/$program" "$file" >/dev/null 2>&1 &
  local window=$!
  started+=("$window")
  sleep 3
  DISPLAY=$display xdotool search --sync --name "Program pentru" windowactivate --sync
  DISPLAY=$display keys "$@"
  sleep 1.5
  DISPLAY=$display import -window root "$picture"
  kill "$window" "$openbox" "$xvfb"
  wait "$window" "$openbox" "$xvfb" 2>/dev/null || true
  echo "saved $picture"
}

# polyreg: the regression page, degree 3 and Enter, which opens the results.
polyreg_keys=(ctrl+Tab 3 Return)
# multireg: output 4, three inputs 1 2 3, "Validare intrari", then the
# computation page and "Buton de calcul".
multireg_keys=(4 Return 3 Return 1 Return 2 Return 3 Return alt+v ctrl+Tab alt+c)
for screen in 1366x768:1:1366x768 1920x1080:2:1920x1080-200; do
  IFS=: read -r size scale name <<<"$screen"
  whole_screen polyreg "$work/examples/noisy_measurements.txt" "$size" "$scale" \
    "docs/polyreg-$name.png" "${polyreg_keys[@]}"
  whole_screen multireg "$work/examples/process_3inputs.txt" "$size" "$scale" \
    "docs/multireg-$name.png" "${multireg_keys[@]}"
done
