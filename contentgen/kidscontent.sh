#!/bin/sh
# Rebuilds the letter activities' content: the pictures and LetterPics.txt
# (quillory-kids-pictures, from Debian's fonts-noto-color-emoji) and the
# spoken words and vowels in content/Sounds (espeak-ng, American English,
# 130 words a minute, 22,050 Hz mono 16-bit). Install the generator packages
# first (scripts/install-packages.sh content).
# Run from a configured build: contentgen/kidscontent.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build}"
content="$here/../content"
font=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
[ -r "$font" ] || { echo "missing $font (install fonts-noto-color-emoji)" >&2; exit 1; }
command -v espeak-ng >/dev/null || { echo "missing espeak-ng (install espeak-ng)" >&2; exit 1; }
cmake --build "$build" --target quillory-kids-pictures
"$build/bin/quillory-kids-pictures" "$font" "$content"

sounds="$content/Sounds"
mkdir -p "$sounds"
say() { espeak-ng -v en-us -s 130 -w "$sounds/$1" "$2"; }
for word in apple baseball cat dog egg fish gate hat igloo jet kite lamp mouse nose \
            octopus pencil queen rat snake tiger umbrella van water fox yellow zebra; do
  say "$word.wav" "$word"
done
say findfirst.wav "Find the first sound you hear."
# The short vowels, from phonemes with the stress mark ([[I]] alone is the long "ee").
say a.wav "[['a]]"
say e.wav "[['E]]"
say i.wav "[['I]]"
say o.wav "[['0]]"
say u.wav "[['V]]"

# wrong.wav: a short low buzz, 0.4 s of a 110 Hz square wave fading out.
python3 - "$sounds/wrong.wav" <<'PY'
import struct, sys
rate, seconds, freq = 22050, 0.4, 110
n = int(rate * seconds)
samples = bytearray()
for i in range(n):
    level = 9000 * (1 - i / n) if i > n // 8 else 9000
    value = int(level if (i * freq * 2 // rate) % 2 == 0 else -level)
    samples += struct.pack('<h', value)
header = b'RIFF' + struct.pack('<I', 36 + len(samples)) + b'WAVE'
header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, rate, rate * 2, 2, 16)
header += b'data' + struct.pack('<I', len(samples))
open(sys.argv[1], 'wb').write(header + samples)
PY
