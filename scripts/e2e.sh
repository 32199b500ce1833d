#!/usr/bin/env bash
# End-to-end journeys: the built program on a real X server (Xvfb, 1280 x 900)
# with a window manager (openbox), driven by xdotool.
#   scripts/e2e.sh                  every journey
#   scripts/e2e.sh JOURNEY ...      the named ones (tests/e2e/journeys.py lists them)
#   E2E_ONLY=Dots scripts/e2e.sh catalogue   the catalogue journey for matching items only
# Run after ./build-and-test.sh. A failing step leaves a screenshot and the
# program's output in build/e2e/<journey>/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh build
[ -x build/bin/quillory ] || { echo "build/bin/quillory is missing: run ./build-and-test.sh first" >&2; exit 2; }

display=""
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 1 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start" >&2; exit 1; }

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
rm -rf build/e2e
python3 tests/e2e/journeys.py "$PWD/build/bin" "$PWD/build/e2e" "$@"
