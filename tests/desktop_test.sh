#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the desktop integration:
# launcher, AppStream metadata and the icon at each size, as validators and a
# desktop see them.
# Usage: desktop_test.sh <build dir> <application id>
set -euo pipefail
build=${1:?build dir}
id=${2:?application id}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "desktop: $*" >&2; status=1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
share=$tmp/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

[ -x "$tmp/usr/bin/zelgarin" ] || fail "no program in bin"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"

# A key of the main group, or of the action named by $2.
key() {
    local group='Desktop Entry'
    [ $# -gt 1 ] && group="Desktop Action $2"
    awk -v group="[$group]" -v key="$1" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"
}
[ "$(key Name)" = "Зелгарин матриц" ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Education;Math;" ] || fail "Categories are '$(key Categories)'"
[ -n "$(key Comment)" ] || fail "no Comment"
[ -x "$tmp/usr/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon '$(key Icon)' is not the installed icon's name"
# The projector's launcher: the same program at 1.5 times the size.
[ "$(key Actions)" = "projector;" ] || fail "Actions are '$(key Actions)'"
[ "$(key Name projector)" = "Крупно (для проектора)" ] ||
    fail "the projector action is named '$(key Name projector)'"
[ "$(key Exec projector)" = "zelgarin --scale 1.5" ] ||
    fail "the projector action runs '$(key Exec projector)'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q '<name>Зелгарин матриц</name>' "$metainfo" || fail "metainfo has not the Russian name"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no screenshot"

for size in 16 24 32 48 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "no $size px icon"
        continue
    fi
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "$size px icon is $(file -b "$png")"
done
exit $status
