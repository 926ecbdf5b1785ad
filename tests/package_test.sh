#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a temporary root and starts the
# program from there, headless. Its Depends must name the package of every
# library the program links.
# Usage: package_test.sh <build dir>
set -euo pipefail
build=${1:?build dir}
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
pid=
status=0
fail() { echo "package: $*" >&2; status=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; exit 1; }
deb=$(find "$tmp/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "package: cpack made no .deb" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line (alternatives split too).
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')

dpkg -x "$deb" "$tmp/root"
program=$tmp/root/usr/bin/zelgarin
[ -x "$program" ] || { echo "package: no usr/bin/zelgarin in the .deb" >&2; exit 1; }
for f in usr/share/applications/org.zelgarin.Matrices.desktop \
         usr/share/metainfo/org.zelgarin.Matrices.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/org.zelgarin.Matrices.png; do
    [ -f "$tmp/root/$f" ] || fail "no $f in the .deb"
done

# Every shared library the program needs comes from a package its Depends name.
while read -r soname; do
    # awk reads to the end: leaving early would kill ldconfig with SIGPIPE,
    # which pipefail turns into a silent exit of the whole script.
    path=$(ldconfig -p | awk -v s="$soname" '$1 == s && !found++ { print $NF }')
    [ -n "$path" ] || { fail "$soname is not installed"; continue; }
    owner=$({ dpkg -S "$(readlink -f "$path")" || dpkg -S "$path"; } 2>/dev/null | sed -n '1s/:.*//p')
    [ -n "$owner" ] || { fail "no package owns $path"; continue; }
    grep -qxF "$owner" <<<"$names" || fail "Depends lacks $owner (for $soname)"
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

# The unpacked program starts and keeps running until it is stopped.
mkdir -m 700 "$tmp/run"
XDG_RUNTIME_DIR=$tmp/run QT_QPA_PLATFORM=offscreen "$program" >"$tmp/out.log" 2>&1 &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    wait "$pid" && rc=0 || rc=$?
    fail "the installed program ended at start with status $rc"
    cat "$tmp/out.log" >&2
fi
pid=
exit $status
