#!/usr/bin/env bash
# Makes the Debian package from the built tree (CPack never builds here) and
# checks its name, its file list and its dependencies, then unpacks it into
# a scratch root and asks the program there for its folders.
#   check-deb.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >/dev/null
deb=$tmp/quillory_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$tmp")"

expected=$tmp/expected
{
  echo usr/bin/quillory
  (cd "$source/content" && find . -type f | sed 's|^\./|usr/share/quillory/|')
  echo "usr/share/applications/$id.desktop"
  echo "usr/share/metainfo/$id.metainfo.xml"
  echo usr/share/man/man6/quillory.6
  for size in 16 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  for shot in menu othello mandelbrot tetris occasions-greeting; do echo "usr/share/doc/quillory/screenshots/$shot.png"; done
} | LC_ALL=C sort > "$expected"
# The name is everything after the fifth field: content file names may hold spaces.
dpkg-deb --contents "$deb" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}//; s|^\./||' | LC_ALL=C sort > "$tmp/actual"
diff -u "$expected" "$tmp/actual" || fail "packaged files differ from the expected list"

depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6core6 libc6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 \
            fonts-dancingscript gstreamer1.0-plugins-good; do
  grep -q "\b$need\b" <<<"$depends" || fail "Depends lacks $need: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quillory ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$tmp/data" "$root/usr/bin/quillory" --help)
grep -qxF "Content files: $root/usr/share/quillory" <<<"$out" || fail "content folder: $out"
grep -qxF "Your files:    $tmp/data/quillory" <<<"$out" || fail "data folder: $out"
echo "$(basename "$deb"): $(wc -l < "$expected") files, $(du -k "$deb" | cut -f1) KiB"
