#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the source folders include one another top-down only:
#   shell  >  calculator, theory, exercises, practice  >  widgets  >  core
# A folder may include its own headers and those of lower layers; folders on
# one layer do not include each other. core/ may use Qt Core only.
# Usage: check-layers.sh <source root> <QtCore include dir>
set -euo pipefail
root=${1:?source root}
qtcore=${2:?QtCore include directory}

rank() {
    case $1 in
        core) echo 1 ;;
        widgets) echo 2 ;;
        calculator|theory|exercises|practice) echo 3 ;;
        shell) echo 4 ;;
        *) echo 0 ;;
    esac
}

status=0
fail() { echo "layers: $*" >&2; status=1; }

for dir in core widgets calculator theory exercises practice shell; do
    [ -d "$root/$dir" ] || continue
    from=$(rank "$dir")
    while IFS= read -r line; do
        file=${line%%:*}
        rest=${line#*:}
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$rest")
        case $rest in
        *'"'*)
            target=${header%%/*}
            [ "$target" = "$header" ] && continue  # same-folder include without a path
            [ "$target" = "$dir" ] && continue
            to=$(rank "$target")
            [ "$to" -eq 0 ] && continue  # generated or test headers
            if [ "$to" -ge "$from" ]; then
                fail "$file includes $header: $dir may not include $target"
            fi
            ;;
        *)
            if [ "$dir" = core ]; then
                case $header in
                    Qt*/*) [[ $header == QtCore/* ]] || fail "$file includes <$header>: core/ uses Qt Core only" ;;
                    Q*) [ -e "$qtcore/$header" ] || fail "$file includes <$header>: core/ uses Qt Core only" ;;
                esac
            fi
            ;;
        esac
    done < <(grep -HE '^[[:space:]]*#[[:space:]]*include' "$root/$dir"/*.h "$root/$dir"/*.cpp 2>/dev/null || true)
done
[ $status -eq 0 ] && echo "layers: every include runs downward"
exit $status
