// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings of the long-running tests (seeds, counts, bounds) from the environment.
#include <QByteArray>
#include <QtGlobal>
#include <random>

// The number in the environment variable `name`, `fallback` when it is unset,
// a fresh random one when it says "random"; anything else stops the test.
inline quint64 envNumber(const char *name, quint64 fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    if (value == "random")
        return quint64(std::random_device{}()) << 32 | std::random_device{}();
    bool ok = false;
    const quint64 n = value.toULongLong(&ok);
    if (!ok)
        qFatal("%s must be a number or \"random\", not %s", name, value.constData());
    return n;
}
