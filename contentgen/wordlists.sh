#!/bin/sh
# Builds the two word lists that ship in content/ from Debian's word lists
# (packages wamerican and wamerican-small; DICT_DIR, /usr/share/dict when
# unset, is where they lie):
#   dictnary.txt  plain lower-case ASCII words, no possessives, byte order
#   minid.txt     lower-case words of 2 to 9 letters from the small list
# Both files are one word per line with CR LF line ends. The games offer
# these words as answers, so both leave out what a child would not know as
# a word: two-letter entries other than the common words below, words that
# are only abbreviations, and Roman numerals.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="${1:-$here/../content}"
dict="${DICT_DIR:-/usr/share/dict}"
big="$dict/american-english"
small="$dict/american-english-small"
for f in "$big" "$small"; do
  [ -r "$f" ] || { echo "missing $f (install wamerican and wamerican-small)" >&2; exit 1; }
done
# The two-letter words that stay.
common2="ad ah am an as at aw ax be by do go ha he hi if in is it ma me my no of oh on or ow ox pa so to up us we"
# Entries that are only abbreviations (units, "etc", "govt", ...).
abbreviations="abbr abbrev acct adj adv advt alt amt approx assn asst assoc atty avdp avg bldg blvd bpm cal comm
  conj cont contd corp dds dept doz dpi eds esp est etc excl fwd ftp ftps gen gov govt hgt hrs hwy ibid illus inc
  incs ind int masc mfg mfr min misc mos mpg mph natl obj pct pkg poss pres pron ques recd resp rpm rps rte secy
  subj tbs tbsp tel treas tsp ttys var viz vol vols wkly xref yest yrs"
# Keeps the lines that are words. A Roman numeral is a word of the letters
# ivxlcdm that is its own value written again ("xiv"; "dim" and "mild" are
# not), "mix" excepted.
words() {
  LC_ALL=C awk -v common2="$common2" -v abbreviations="$abbreviations" '
    function value(w,   n, i, a, b) {
      n = 0
      for (i = 1; i <= length(w); i++) {
        a = digit[substr(w, i, 1)]; b = digit[substr(w, i + 1, 1)]
        n += a < b ? -a : a
      }
      return n
    }
    function roman(n,   r, i) {
      r = ""
      for (i = 1; i <= 13; i++)
        while (n >= v[i]) { r = r s[i]; n -= v[i] }
      return r
    }
    BEGIN {
      split(common2, c, " "); for (i in c) keep[c[i]] = 1
      split(abbreviations, a, /[ \n]+/); for (i in a) drop[a[i]] = 1
      split("1000 900 500 400 100 90 50 40 10 9 5 4 1", v, " ")
      split("m cm d cd c xc l xl x ix v iv i", s, " ")
      digit["i"] = 1; digit["v"] = 5; digit["x"] = 10; digit["l"] = 50; digit["c"] = 100; digit["d"] = 500; digit["m"] = 1000
    }
    length($0) == 2 && !($0 in keep) { next }
    $0 in drop { next }
    length($0) >= 3 && $0 ~ /^[ivxlcdm]+$/ && roman(value($0)) == $0 && $0 != "mix" { next }
    { print }'
}
LC_ALL=C grep -E '^[a-z]+$' "$big" | LC_ALL=C sort -u | words | sed 's/$/\r/' > "$out/dictnary.txt.new"
LC_ALL=C grep -E '^[a-z]{2,9}$' "$small" | LC_ALL=C sort -u | words | sed 's/$/\r/' > "$out/minid.txt.new"
mv "$out/dictnary.txt.new" "$out/dictnary.txt"
mv "$out/minid.txt.new" "$out/minid.txt"
echo "dictnary.txt: $(wc -l < "$out/dictnary.txt") words; minid.txt: $(wc -l < "$out/minid.txt") words"
