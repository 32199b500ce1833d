#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the result:
# the exact file list, the desktop entry and AppStream validators, the man
# page, and that the installed program reads its content from the share
# folder and keeps the user's files in the user's own folder.
#   check-install.sh BUILD_DIR SOURCE_DIR APP_ID
# Reuses the build: `cmake --install` never builds.
set -euo pipefail
build=$1 source=$2 id=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$tmp/expected
{
  echo bin/quillory
  (cd "$source/content" && find . -type f | sed 's|^\./|share/quillory/|')
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo share/man/man6/quillory.6
  for size in 16 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for shot in menu othello mandelbrot tetris occasions-greeting; do echo "share/doc/quillory/screenshots/$shot.png"; done
} | LC_ALL=C sort > "$expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) > "$tmp/actual"
diff -u "$expected" "$tmp/actual" || fail "installed files differ from the expected list"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream metainfo"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "^Exec=quillory\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry starts another program"
! grep -qE 'https?://' "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream file names a web address"
grep -q '^\.TH QUILLORY 6 ' "$prefix/share/man/man6/quillory.6" || fail "man page heading"

# The installed program, with no display: its folders, and no folder made
# just by asking.
data_home=$tmp/home/.local/share
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/home" XDG_DATA_HOME="$data_home" \
      "$prefix/bin/quillory" --help)
grep -qxF "Content files: $prefix/share/quillory" <<<"$out" || fail "content folder: $out"
grep -qxF "Your files:    $data_home/quillory" <<<"$out" || fail "data folder: $out"
[ ! -e "$data_home/quillory" ] || fail "--help made the data folder"
echo "installed and validated: $(wc -l < "$expected") files"
