#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the editor; arguments go to the editor (e.g. ./run.sh --service some.DBM).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/setup.sh" "$top/build" -DTIVANE_BENCH=OFF
exec "$top/build/src/tivane" "$@"
