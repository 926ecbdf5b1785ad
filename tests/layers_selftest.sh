#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check must pass a clean tree and fail each kind of violation.
set -uo pipefail
check=${1:?check-layers.sh}
qtcore=${2:?QtCore include directory}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tree <name> <file> <include line>...: a clean tree plus the given lines.
tree() {
    local t=$tmp/$1
    mkdir -p "$t"/{core,widgets,calculator,theory,exercises,practice,shell}
    printf '#include <QString>\n#include <vector>\n' >"$t/core/num.h"
    printf '#include "core/num.h"\n#include "num.h"\n' >"$t/core/num.cpp"
    printf '#include <QWidget>\n#include "core/num.h"\n' >"$t/widgets/grid.h"
    printf '#include "widgets/grid.h"\n' >"$t/calculator/calc.h"
    printf '#include "widgets/grid.h"\n' >"$t/exercises/scalarexercise.h"
    printf '#include "widgets/grid.h"\n' >"$t/practice/rows.h"
    printf '#include "calculator/calc.h"\n#include "exercises/scalarexercise.h"\n#include "practice/rows.h"\n' >"$t/shell/new.cpp"
    shift
    while [ $# -ge 2 ]; do
        printf '%s\n' "$2" >>"$t/$1"
        shift 2
    done
    echo "$t"
}

failures=0
expect() {  # expect pass|fail <tree>
    if "$check" "$2" "$qtcore" >/dev/null 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAIL: $(basename "$2") gave $got, expected $1"
        failures=$((failures + 1))
    else
        echo "ok: $(basename "$2") $got"
    fi
}

expect pass "$(tree clean)"
expect fail "$(tree core-widget-header core/num.cpp '#include <QWidget>')"
expect fail "$(tree core-gui-module core/num.h '#include <QtGui/QColor>')"
expect fail "$(tree core-includes-widgets core/num.cpp '#include "widgets/grid.h"')"
expect fail "$(tree widgets-includes-shell widgets/grid.h '#include "shell/mainwindow.h"')"
expect fail "$(tree sideways calculator/calc.h '#include "exercises/scalarexercise.h"')"
expect fail "$(tree circle exercises/scalarexercise.h '#include "shell/mainwindow.h"')"
expect fail "$(tree practice-sideways practice/rows.h '#include "calculator/calc.h"')"
expect fail "$(tree practice-upwards practice/rows.h '#include "shell/mainwindow.h"')"
expect fail "$(tree widgets-includes-practice widgets/grid.h '#include "practice/rows.h"')"
exit $((failures > 0))
