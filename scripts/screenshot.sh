#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the main window offscreen with a demonstration database into docs/main-window.png (and
# in a dark palette into docs/main-window-dark.png),
# a filtered list with its context menu open into docs/filter.png, and the first page of the
# printed channel list into docs/print.png (with pdftoppm from poppler-utils).
# Usage: scripts/screenshot.sh [OUTPUT.png [FILTER.png]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/main-window.png}")
filter_out=$(realpath -m "${2:-$top/docs/filter.png}")
dark_out=$(realpath -m "$top/docs/main-window-dark.png")
"$top/scripts/setup.sh" "$top/build"
mkdir -p "$(dirname "$out")" "$(dirname "$filter_out")"
QT_QPA_PLATFORM=offscreen TIVANE_SCREENSHOT="$out" TIVANE_FILTER_SCREENSHOT="$filter_out" \
  TIVANE_DARK_SCREENSHOT="$dark_out" \
  TIVANE_PRINT_PDF="$top/build/print.pdf" "$top/build/tests/tivane_gui_tests" \
  --gtest_filter='Screenshot.*' --gtest_also_run_disabled_tests >/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$top/build/print.pdf" "$top/docs/print"
echo "Wrote $out, $dark_out, $filter_out and $top/docs/print.png"
