#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check must pass a tree in the project's style and fail one that
# clang-format would change, naming the file.
set -uo pipefail
check=${1:?check-format.sh}
style=${2:?.clang-format}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tree() {  # tree <name> <file text>: a tree of one core/a.cpp with the style
    local t=$tmp/$1
    mkdir -p "$t/core"
    cp "$style" "$t/.clang-format"
    printf '%s' "$2" >"$t/core/a.cpp"
    echo "$t"
}

failures=0
good=$(tree good $'int f(int x)\n{\n    int y = x;\n    return y + 1;\n}\n')
bad=$(tree bad $'int f(int x) {   return x+1; }\n')

if ! bash "$check" "$good" >/dev/null 2>&1; then
    echo "FAIL: a tree in the project's style was refused"
    failures=$((failures + 1))
fi
if out=$(bash "$check" "$bad" 2>&1); then
    echo "FAIL: a badly formatted file passed"
    failures=$((failures + 1))
elif ! grep -q 'core/a.cpp' <<<"$out"; then
    echo "FAIL: the refusal does not name the file: $out"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "ok: the format check passes the style and refuses a drift"
exit $((failures > 0))
