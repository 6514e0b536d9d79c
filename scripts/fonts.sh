#!/usr/bin/env bash
# Makes assets/Fonts from Debian's Noto fonts:
#   NotoSans-{Regular,Bold}.ttf             Latin, Greek and Cyrillic, copied as shipped
#   NotoSansCJK-Subset-{Regular,Bold}.ttf   Noto Sans CJK TC cut down to the characters that the
#                                           CJK columns of the localization table use, plus every
#                                           CJK character of any column and printable ASCII
#   LICENSE-NotoSans.txt, LICENSE-NotoSansCJK.txt   the OFL text from the packages' copyright files
# The character set is sorted and the subsetter keeps the source's time stamps, so the same table
# and the same packages give the same bytes. Run it again whenever the table gains text.
# Needs the Debian packages fonts-noto-core, fonts-noto-cjk and fonttools.
# Usage: scripts/fonts.sh
set -euo pipefail
cd "$(dirname "$0")/.."

table=assets/Resources/Localization.csv
out=assets/Fonts
cjk_face=3 # the collection's faces are JP, KR, SC, TC, HK, then the Mono ones

missing=()
for p in fonts-noto-core fonts-noto-cjk fonttools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "fonts: missing Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
  exit 1
fi

# package_file PACKAGE FILE-NAME: the path of the package's file with that name.
package_file() {
  local path
  path=$(dpkg -L "$1" | grep "/$2\$") || { echo "fonts: $1 has no $2" >&2; exit 1; }
  echo "$path"
}

# write_license PACKAGE LICENSE-NAME FONT-FILE OUTPUT: the font's own copyright and licence lines,
# then the stand-alone licence paragraph of the package's machine-readable copyright file,
# unfolded.
write_license() {
  local names
  names=$(ttx -q -t name -o - "$3")
  {
    for id in 0 13; do
      sed -n "/nameID=\"$id\"/{n;s/^ *//;p;q}" <<< "$names"
    done
    echo
    awk -v name="License: $2" '
      inside && !/^ / { exit }
      inside { line = substr($0, 2); print (line == "." ? "" : line) }
      $0 == name && previous == "" { inside = 1 }
      { previous = $0 }
    ' "$(package_file "$1" copyright)"
  } > "$4"
}

mkdir -p "$out"
for weight in Regular Bold; do
  cp "$(package_file fonts-noto-core "NotoSans-$weight.ttf")" "$out/NotoSans-$weight.ttf"
done

unicodes=$(mktemp)
trap 'rm -f "$unicodes"' EXIT
python3 - "$table" > "$unicodes" <<'EOF'
import csv, sys

CJK_COLUMNS = {"ChineseTraditional", "ChineseSimplified", "Japanese", "Korean"}
CJK_RANGES = [
    (0x1100, 0x11FF),   # Hangul Jamo
    (0x2E80, 0x2FFF),   # CJK radicals
    (0x3000, 0x303F),   # CJK symbols and punctuation
    (0x3040, 0x30FF),   # Hiragana, Katakana
    (0x3130, 0x318F),   # Hangul compatibility Jamo
    (0x31F0, 0x31FF),   # Katakana phonetic extensions
    (0x3400, 0x4DBF),   # CJK extension A
    (0x4E00, 0x9FFF),   # CJK unified ideographs
    (0xAC00, 0xD7AF),   # Hangul syllables
    (0xF900, 0xFAFF),   # CJK compatibility ideographs
    (0xFF00, 0xFFEF),   # half-width and full-width forms
    (0x20000, 0x3FFFF), # supplementary ideographic planes
]

def is_cjk(c):
    return any(lo <= ord(c) <= hi for lo, hi in CJK_RANGES)

with open(sys.argv[1], encoding="utf-8", newline="") as f:
    rows = list(csv.reader(f))
cjk_columns = {i for i, name in enumerate(rows[0]) if name in CJK_COLUMNS}
chars = {chr(c) for c in range(0x20, 0x7F)}
for row in rows[1:]:
    for i, cell in enumerate(row):
        chars.update(c for c in cell if c >= " " and (i in cjk_columns or is_cjk(c)))
for c in sorted(chars):
    print(f"U+{ord(c):04X}")
EOF

for weight in Regular Bold; do
  pyftsubset "$(package_file fonts-noto-cjk "NotoSansCJK-$weight.ttc")" \
    --font-number="$cjk_face" --unicodes-file="$unicodes" --name-IDs="*" \
    --output-file="$out/NotoSansCJK-Subset-$weight.ttf"
done

write_license fonts-noto-core OFL-1.1 "$out/NotoSans-Regular.ttf" "$out/LICENSE-NotoSans.txt"
write_license fonts-noto-cjk SIL-1.1 "$out/NotoSansCJK-Subset-Regular.ttf" "$out/LICENSE-NotoSansCJK.txt"

echo "fonts: $(wc -l < "$unicodes") characters in the CJK subset"
ls -l "$out"
