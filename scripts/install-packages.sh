#!/usr/bin/env bash
# Installs the Debian packages that Quillory needs, when any is missing.
#   install-packages.sh build   what building, testing and packaging needs
#                               (the install test validates the desktop entry
#                               and the AppStream file; the package needs
#                               dpkg-shlibdeps and file; the end-to-end
#                               journeys need an X server, a window manager,
#                               xdotool, wmctrl, ImageMagick and Python)
#   install-packages.sh run     what building and running the program alone
#                               needs: the compiler, Qt, the fonts and the
#                               sound plugins, without the test tools
#   install-packages.sh fuzz    "build", and clang with libFuzzer for the fuzz targets
#   install-packages.sh content "build", and what the content generators read
#                               (contentgen/kidscontent.sh: the emoji font, espeak-ng)
set -euo pipefail
program=(g++ make cmake ninja-build ccache qt6-base-dev qt6-multimedia-dev qt6-svg-dev
         fonts-dejavu-core fonts-liberation2 fonts-dancingscript
         gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
checks=(libgtest-dev libbenchmark-dev file dpkg-dev desktop-file-utils appstream
        xvfb openbox xdotool wmctrl imagemagick x11-utils python3)
fuzz=(clang libclang-rt-14-dev)
content=(fonts-noto-color-emoji espeak-ng)
wanted=("${program[@]}")
[ "${1:-build}" = run ] || wanted+=("${checks[@]}")
[ "${1:-build}" = fuzz ] && wanted+=("${fuzz[@]}")
[ "${1:-build}" = content ] && wanted+=("${content[@]}")
missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
