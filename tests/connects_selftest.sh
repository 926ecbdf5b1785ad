#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The connection check must pass connections that name their context object
# and fail each kind that does not.
set -uo pipefail
check=${1:?check-connects.py}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tree <name> <line>...: widgets/view.cpp holding the given lines in a function.
tree() {
    local t=$tmp/$1
    mkdir -p "$t/widgets"
    shift
    {
        echo 'void View::wire(QTimer *timer, QPushButton *button) {'
        printf '    %s\n' "$@"
        echo '}'
    } >"$t/widgets/view.cpp"
    echo "$t"
}

failures=0
expect() {  # expect pass|fail <tree>
    if /usr/bin/python3 "$check" "$2" >/dev/null 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAIL: $(basename "$2") gave $got, expected $1"
        failures=$((failures + 1))
    else
        echo "ok: $(basename "$2") $got"
    fi
}

expect pass "$(tree with-context \
    'connect(button, &QPushButton::clicked, this, [this] { step(); });' \
    'connect(timer, &QTimer::timeout, this, [this, a = f(1, 2)] { g(a); }, Qt::QueuedConnection);' \
    'connect(button, &QPushButton::clicked, this, &View::step);' \
    'connect(button, SIGNAL(clicked()), SLOT(step()));' \
    'disconnect(button, &QPushButton::clicked, this, nullptr);' \
    'QTimer::singleShot(0, this, [this] { step(); });' \
    'QTimer::singleShot(5, Qt::PreciseTimer, this, [this] { step(); });' \
    'QTimer::singleShot(0, this, SLOT(step()));' \
    '// connect(button, &QPushButton::clicked, [] {}); in a comment' \
    'const char *s = "connect(a, b, c)";' \
    'const char *r = R"(connect(a, b, c) "quoted")";' \
    'constexpr int big = 10'"'"'000; const char q = '"'"'"'"'"';')"
expect fail "$(tree connect-lambda 'connect(button, &QPushButton::clicked, [this] { step(); });')"
expect fail "$(tree connect-over-lines 'QObject::connect(button, &QPushButton::clicked,' \
    '                 [this, n = std::max(1, 2)] {' '    step(n);' '});')"
expect fail "$(tree singleshot-lambda 'QTimer::singleShot(0, [this] { step(); });')"
expect fail "$(tree after-literals 'const char q = '"'"'"'"'"'; int n = 10'"'"'000; connect(timer, &QTimer::timeout, [q] { g(q); });')"
expect fail "$(tree singleshot-timer-type 'QTimer::singleShot(5, Qt::PreciseTimer, [this] { step(); });')"
exit $((failures > 0))
