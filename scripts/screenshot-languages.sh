#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the window in German and in Turkish on a virtual X display, with a made-up list
# open and the Edit menu down: docs/main-window-de.png and docs/main-window-tr.png.
# Needs Xvfb, openbox, xdotool and ImageMagick's import.
# Usage: scripts/screenshot-languages.sh [DISPLAY-NUMBER]   (default 26)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
display=":${1:-26}"
"$top/scripts/setup.sh" "$top/build"
cmake --build "$top/build" --target tivane tivane-cli >/dev/null
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A small made-up channel list (VDR channels.conf), made into the DBM the window opens.
cat >"$work/channels.conf" <<'LIST'
Demo Eins;Demo:11494:hC34M2O0S0:S19.2E:22000:257=2:258=deu@3:0:0:101:1:1001:0
Demo Zwei;Demo:11494:hC34M2O0S0:S19.2E:22000:273=2:274=deu@3:0:0:102:1:1001:0
Nachrichten 24;Demo:11597:vC56M2O0S0:S19.2E:22000:289=2:290=deu@3:0:0:103:1:1002:0
Sport Live;Demo:11597:vC56M2O0S0:S19.2E:22000:305=2:306=deu@3:0:1702:104:1:1002:0
Haber Kanalı;Demo:11034:vC34M2O0S0:S13.0E:27500:321=2:322=tur@3:0:0:201:2:2001:0
İzmir TV;Demo:11034:vC34M2O0S0:S13.0E:27500:337=2:338=tur@3:0:0:202:2:2001:0
Belgesel;Demo:11681:hC34M2O0S0:S13.0E:27500:353=2:354=tur@3:0:0:203:2:2002:0
Radyo Bir;Demo:11681:hC34M2O0S0:S13.0E:27500:0:370=tur@3:0:0:204:2:2002:0
LIST
"$top/build/src/tivane-cli" convert "$work/channels.conf" -o "$work/demo.DBM" -q --no-backup

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Language, the key that opens its Edit menu, the picture.
for run in "de_DE.UTF-8 alt+b main-window-de.png" "tr_TR.UTF-8 alt+z main-window-tr.png"; do
  read -r lang key picture <<<"$run"
  home="$work/$lang"
  mkdir -p "$home"
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" DISPLAY="$display" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    XDG_CACHE_HOME="$home/cache" \
    "$top/build/src/tivane" --settings "$home/settings.ini" "$work/demo.DBM" >/dev/null 2>&1 &
  editor=$!
  pids+=("$editor")
  window=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$editor" --class tivane | head -1)
  DISPLAY=$display xdotool windowmove "$window" 0 0 windowsize "$window" 1100 620 windowactivate --sync "$window"
  sleep 2
  DISPLAY=$display xdotool key "$key"
  sleep 1
  DISPLAY=$display import -window root -crop 1100x620+0+0 "$top/docs/$picture"
  kill "$editor"
  wait "$editor" 2>/dev/null || true
  echo "Wrote $top/docs/$picture"
done
