#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package tivane_<version>_<architecture>.deb in a fresh build folder and
# prints its path. Usage: scripts/package.sh [BUILD_DIR]   (default build-package/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
rm -rf "$build"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DTIVANE_TESTS=OFF -DTIVANE_BENCH=OFF
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tivane_*.deb
