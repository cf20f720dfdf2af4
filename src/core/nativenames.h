#pragma once

#include <QByteArray>
#include <QString>

// File names as the system has them. A name from the command line that is
// no valid text in the system's encoding (a byte 0xFF in a UTF-8 system)
// loses its bytes in a QString; its own bytes are kept here, so that the
// file can still be opened and written.
namespace NativeNames {

// Keeps the bytes of the command line's words whose text lost them, under
// that text and under its absolute path. Called once, at the start.
void rememberArguments(int argc, char **argv);

// Keeps one name's bytes (as above) and returns its text, the name the rest
// of the program uses; for a dropped file, whose address carries the bytes.
QString remember(const QByteArray &nativeName);

// The system's bytes of a file name: those of the command line word it
// came from, otherwise QFile::encodeName.
QByteArray of(const QString &name);

} // namespace NativeNames
