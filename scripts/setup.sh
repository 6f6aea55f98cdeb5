#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of run.sh and test.sh: installs missing build packages, configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift

packages=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  # lupdate and lrelease for the window's languages, and Qt's own translations of its dialogs
  qt6-l10n-tools qt6-translations-l10n
  # what the install and package tests check the installed files and the .deb with
  desktop-file-utils appstream shared-mime-info groff-base bash-completion dpkg-dev file
  # what the print test reads the written PDF back with
  poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    # Another apt (a desktop's first-boot updates) may hold the lock: wait for it.
    apt-get -o DPkg::Lock::Timeout=300 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
      "${missing[@]}" >/dev/null
  else
    echo "Missing build packages. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# A new folder is configured; an existing one again when options are given (run.sh leaves the
# benchmarks out, test.sh asks for them in the same folder).
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" "${generator[@]}" "$@" >/dev/null
elif [ $# -gt 0 ]; then
  cmake "$build" "$@" >/dev/null
fi
cmake --build "$build" --parallel "${TIVANE_JOBS:-$(nproc)}"
