#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes every file the program produces (arrangements, exports, the
// companion's outputs) so that it is either complete or not there at all:
// the data goes into a temporary file beside the target, which is flushed,
// checked, and renamed over the target only when every step succeeded.
// On failure the old file, if any, is unchanged, false is returned and, if
// reason is given, it holds the system's reason (possibly empty when the
// writer itself refused without a device error).

// Called with the open temporary file; returns false when it could not
// write everything it meant to.
using DeviceWriter = std::function<bool(QIODevice *)>;

bool writeFileSafely(const QString &path, const DeviceWriter &write, QString *reason = nullptr);
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
