#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes every file the program produces (arrangements, exports, the
// companion's outputs) so that it is either complete or not there at all:
// the data goes into a temporary file beside the target, which is flushed,
// checked, and renamed over the target only when every step succeeded; it
// keeps the permissions of the file it replaces.
// On failure the old file, if any, is unchanged, false is returned and, if
// reason is given, it holds the reason in words (FileReasons; empty when
// the writer itself refused without a device error).
//
// A target that exists and is no regular file is never replaced: a named
// pipe or a character device (a terminal, a printer port) is written into
// directly, and that succeeds only when every byte was taken; a pipe that
// nobody reads is refused at once rather than waited for. A folder, a
// socket or anything else is refused. A symbolic link to a regular file
// replaces the file it points to, with that file's permissions.

// Called with the open device; returns false when it could not write
// everything it meant to.
using DeviceWriter = std::function<bool(QIODevice *)>;

// A name is written by its bytes (NativeNames::of).
bool writeFileSafely(const QString &path, const DeviceWriter &write, QString *reason = nullptr);
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
// The same for a name in the system's own bytes (QFile::encodeName of a
// name; also a name that is no valid text in the system's encoding).
bool writeNativeFileSafely(
    const QByteArray &nativePath, const DeviceWriter &write, QString *reason = nullptr);
bool writeNativeFileSafely(
    const QByteArray &nativePath, const QByteArray &bytes, QString *reason = nullptr);
