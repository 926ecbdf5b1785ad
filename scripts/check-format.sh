#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when Debian's clang-format would change any C++ file of the project,
# and lists the files; `clang-format -i <file>` mends one.
# Usage: check-format.sh <source root>
set -euo pipefail
root=${1:?source root}
cd "$root"
command -v clang-format >/dev/null || { echo "format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                     find . -name '*.cpp' -o -name '*.h' | grep -v '/build')
[ "${#files[@]}" -gt 0 ] || { echo "format: no C++ files found under $root" >&2; exit 1; }
status=0
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "format: clang-format would change $f" >&2
        status=1
    fi
done
exit $status
