#!/usr/bin/env bash
# Installs the Debian package on a bare Debian 12 and checks it there, as a
# family's machine would meet it. Run as root (it makes a chroot); not part
# of .ci/run.
#
#   scripts/check-deb.sh
#
# The bare system is a debootstrap minbase root of bookworm, made once and
# kept as a tarball (QUILLORY_ROOT_CACHE, default ~/.cache/quillory). The
# package built by scripts/package.sh is installed into a fresh copy of it
# with apt-get and no recommended packages, so only the package's own
# dependency fields bring in what it needs. The checks inside:
#   - every library of the program and of its window-system plugin is found,
#     fonts with the chess and card symbols are there, the sound plugins too
#     (before any checking tool is installed, so none can hide a missing one);
#   - quillory --version, and the content folder under /usr/share/quillory;
#   - the desktop entry and the AppStream file validate;
#   - as a new user: quillory -o under xvfb-run on a fixed day shows its
#     window and ends on Esc, the first start makes ~/.local/share/quillory,
#     and a score (the hall of fame journey of tests/e2e, run against the
#     installed program) lands in that folder;
#   - removing the package leaves the user's folder alone.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "check-deb.sh makes a chroot and must run as root." >&2; exit 2; }
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache_dir="${QUILLORY_ROOT_CACHE:-$HOME/.cache/quillory}"
cache="$cache_dir/bookworm-minbase.tar.gz"

command -v debootstrap >/dev/null || apt-get install -y -q debootstrap >/dev/null

if [ ! -f "$cache" ]; then
    echo "== making a bare Debian 12 (debootstrap minbase), once"
    mkdir -p "$cache_dir"
    fresh=$(mktemp -d)
    debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$cache_dir/debootstrap.log" 2>&1 ||
        { tail -n 20 "$cache_dir/debootstrap.log"; exit 1; }
    tar -C "$fresh" -czf "$cache.part" . && mv "$cache.part" "$cache"
    rm -rf "$fresh"
fi

echo "== building the package"
deb=$(./scripts/package.sh | tail -n 1)
echo "$deb ($(du -h "$deb" | cut -f1))"

root=$(mktemp -d /tmp/quillory-bare.XXXXXX)
unmount_all() {
    for m in dev/pts dev sys proc; do
        mountpoint -q "$root/$m" && umount -l "$root/$m"
    done
    rm -rf --one-file-system "$root"
}
trap unmount_all EXIT
tar -C "$root" -xzf "$cache"
chmod 755 "$root" # the new system's / is open to its users, as on any machine
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
package="/tmp/$(basename "$deb")"

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
as_user() {
    chroot "$root" env -i PATH=/usr/bin:/bin HOME=/home/kim USER=kim LANG=C.UTF-8 \
        QUILLORY_TODAY=2026-12-13 setpriv --reuid=kim --regid=kim --init-groups "$@"
}
failures=0
check() { # check "what" command...
    local what=$1
    shift
    if "$@" >/tmp/check-deb-step.log 2>&1; then
        echo "ok    $what"
    else
        echo "FAIL  $what"
        sed 's/^/      /' /tmp/check-deb-step.log | tail -n 15
        failures=$((failures + 1))
    fi
}

echo "== installing $(basename "$deb") on the bare system"
in_root apt-get update -q >/dev/null 2>&1
in_root apt-get install -y -q --no-install-recommends "$package" >/tmp/check-deb-install.log 2>&1 ||
    { tail -n 20 /tmp/check-deb-install.log; exit 1; }
echo "$(grep -cE '^(Setting up|Unpacking) ' /tmp/check-deb-install.log) unpack and set-up steps;" \
    "$(in_root dpkg-query -W -f '${Package}\n' | wc -l) packages on the system"

echo "== before any checking tool is installed"
check "every library of the program is found" \
    in_root sh -c '! ldd /usr/bin/quillory | grep "not found"'
check "every library of the window-system plugin is found" \
    in_root sh -c '! ldd /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so | grep "not found"'
check "the sound plugins are there" \
    in_root sh -c 'ls /usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstwavparse.so /usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstpulseaudio.so /usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstautodetect.so'
check "fonts with the chess and card symbols are there" \
    in_root sh -c 'ls /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
check "quillory --version" in_root sh -c 'quillory --version | grep -E "^quillory [0-9]"'
check "the content is found under /usr/share/quillory" \
    in_root sh -c 'HOME=/tmp quillory --help | grep -qxF "Content files: /usr/share/quillory" && ls /usr/share/quillory/dictnary.txt'
check "quillory -o runs offscreen (no X server) for 20 s without failing" \
    in_root sh -c 'HOME=/tmp/offscreen QT_QPA_PLATFORM=offscreen QUILLORY_TODAY=2026-12-13 timeout 20 quillory -o; rc=$?; [ $rc -eq 124 ] || [ $rc -eq 0 ]'

echo "== installing the checking tools (X server, window manager, xdotool, python3, validators, fontconfig)"
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils wmctrl openbox python3 \
    imagemagick desktop-file-utils appstream fontconfig \
    >/tmp/check-deb-tools.log 2>&1 || { tail -n 20 /tmp/check-deb-tools.log; exit 1; }
check "a font covers the chess pieces and card suits (U+2654, U+265A, U+2660)" \
    in_root sh -c 'fc-list ":charset=2654 265a 2660" family | grep .'
check "the desktop entry validates" \
    in_root sh -c 'desktop-file-validate /usr/share/applications/*.desktop'
check "the AppStream file validates" \
    in_root sh -c 'appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml'

in_root useradd --create-home --shell /bin/sh kim
# The day's window under a real X server: it shows, Esc closes it, and the
# program ends; the first start made the user's folder.
cat >"$root/tmp/first-start.sh" <<'EOF'
#!/bin/sh
quillory -o &
pid=$!
for i in $(seq 60); do
    window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
echo "window: $(xdotool getwindowname "$window")"
for i in $(seq 20); do
    kill -0 $pid 2>/dev/null || break
    xdotool key Escape
    sleep 0.5
done
if kill -0 $pid 2>/dev/null; then echo "Esc did not end the program"; kill $pid; exit 1; fi
wait $pid
EOF
chmod 755 "$root/tmp/first-start.sh"
check "quillory -o under xvfb-run on 2026-12-13 shows a window and ends on Esc" \
    as_user xvfb-run -a /tmp/first-start.sh
check "the first start made ~/.local/share/quillory" as_user test -d /home/kim/.local/share/quillory
in_root ls -A /home/kim/.local/share/quillory 2>/dev/null | sed 's/^/      /' || true

# A score: the hall of fame journey solves Towers of Hanoi with two disks,
# types the name in the hall of fame and finds the scores file grown in the
# user's data folder.
cp -r tests/e2e "$root/tmp/e2e"
cat >"$root/tmp/journey.sh" <<'EOF'
#!/bin/sh
Xvfb :5 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:5
for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for i in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
python3 /tmp/e2e/journeys.py installed /tmp/e2e-out hanoi_score
status=$?
kill $wm $xvfb
exit $status
EOF
chmod 755 "$root/tmp/journey.sh"
check "a Towers of Hanoi score lands in ~/.local/share/quillory (hall of fame journey)" \
    as_user /tmp/journey.sh
in_root ls -l /home/kim/.local/share/quillory/ 2>/dev/null | sed 's/^/      /' || true

echo "== removing the package"
in_root apt-get remove -y -q quillory >/dev/null 2>&1
check "the program is gone" in_root sh -c '! command -v quillory'
check "the user's folder is left alone" \
    as_user test -s /home/kim/.local/share/quillory/4GP29T7.dat

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed."
    exit 1
fi
echo "Every check passed on a bare Debian 12."
