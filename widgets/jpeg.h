// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG held in memory through libjpeg (not Qt's image plugins).
// Grey pictures come back as Format_Grayscale8, colour ones as Format_RGB888.
// Any fault of the data (not a JPEG, truncated, corrupt, unsupported, too
// large) gives a null image and, when error is given, libjpeg's or our own
// message saying what was wrong; it never exits, aborts or hangs.
QImage decodeJpeg(const QByteArray &data, QString *error = nullptr);
