#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the application icon's PNG pictures (data/icons/<size>.png) from its SVG.
# Needs rsvg-convert (Debian: librsvg2-bin). Run it after changing the SVG and commit the PNGs.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/io.github.tivane.Tivane.svg" \
    --output "$icons/$size.png"
done
