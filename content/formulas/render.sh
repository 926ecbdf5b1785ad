#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the theory pages' formula pictures from their LaTeX sources into
# NAME.jpg (shown at 1x) and NAME@2x.jpg (for screens with a device pixel
# ratio of 2), next to this script. The JPEGs are committed, so the build
# never needs TeX; run this only after changing a source.
#
# Needs: latex (texlive-latex-base, amsmath), dvipng, ImageMagick (convert,
# identify) and cjpeg (libjpeg-turbo-progs). Re-running it gives the same
# bytes: nothing here depends on the date, the machine or the order of runs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

# name  dpi  box width  box height (the smallest box the picture is shown in)
# The dpi is chosen per page so that the formula nearly fills its box; the
# pictures of one page share a dpi so that their type matches, except for the
# main formulas of the product and of the n-th order determinant, which are
# set as large as their boxes allow.
pictures=(
  "Image1  135 825 161"
  "Image2  185 417 185"   # also shown as Image3 in a 417 x 185 box
  "Image4  185 445 185"
  "Image5  150 929 174"
  "Image6  112 273  57"
  "Image7  185 777 177"
  "Image8  142 531 125"
  "Image9  120 209 129"
  "Image10 120 217 129"
  "Image11 120  97 129"
  "Image12 120 209 129"
  "Image13 147 393  57"
)

for tool in latex dvipng convert identify cjpeg; do
  command -v "$tool" >/dev/null || { echo "render.sh: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/*.tex "$work"/

size() { identify -format '%w %h' "$1"; }

# Pads a picture with white on the right and bottom to WxH and encodes it.
encode() {
  local png=$1 w=$2 h=$3 out=$4
  convert "$png" -colorspace Gray -background white -gravity NorthWest \
    -extent "${w}x${h}" pgm:"$work/pad.pgm"
  cjpeg -grayscale -quality 95 -optimize -outfile "$out" "$work/pad.pgm"
}

failed=0
for row in "${pictures[@]}"; do
  read -r name dpi boxw boxh <<<"$row"
  (cd "$work" && latex -interaction=nonstopmode -halt-on-error "$name.tex" >"$name.out") || {
    echo "render.sh: latex failed on $name.tex, see its log:" >&2
    tail -n 20 "$work/$name.log" >&2
    exit 1
  }
  dvipng -q -T tight -D "$dpi" -bg White -o "$work/$name-1.png" "$work/$name.dvi" >/dev/null
  dvipng -q -T tight -D $((2 * dpi)) -bg White -o "$work/$name-2.png" "$work/$name.dvi" >/dev/null
  read -r w1 h1 <<<"$(size "$work/$name-1.png")"
  read -r w2 h2 <<<"$(size "$work/$name-2.png")"
  # The two tight crops differ by a pixel or two of anti-aliased edge; pad
  # both to one logical size so the 2x picture is exactly twice the 1x one.
  w=$(( w1 > (w2 + 1) / 2 ? w1 : (w2 + 1) / 2 ))
  h=$(( h1 > (h2 + 1) / 2 ? h1 : (h2 + 1) / 2 ))
  if (( w > boxw || h > boxh )); then
    echo "render.sh: $name is ${w}x${h}, larger than its ${boxw}x${boxh} box" >&2
    failed=1
    continue
  fi
  encode "$work/$name-1.png" "$w" "$h" "$here/$name.jpg"
  encode "$work/$name-2.png" $((2 * w)) $((2 * h)) "$here/$name@2x.jpg"
  echo "$name: ${w}x${h} in ${boxw}x${boxh} at $dpi dpi"
done
exit "$failed"
