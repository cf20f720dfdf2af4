#pragma once

#include <QByteArray>
#include <QString>

// File names as the system has them. A name that is no valid text in the
// system's encoding (a byte 0xFF in a UTF-8 system) loses its bytes in a
// QString: each lost byte becomes U+FFFD. Its own bytes are kept here, under
// the text and under its absolute path, so that the file can still be
// opened and written by the text the rest of the program uses.
namespace NativeNames {

// Keeps the bytes of the command line's words whose text lost them. Called
// once, at the start.
void rememberArguments(int argc, char **argv);

// Keeps one name's bytes (as above) and returns its text; for a dropped
// file, whose address carries the bytes, and a recent file's stored bytes.
QString remember(const QByteArray &nativeName);

// A name chosen in a file dialog, which lists a folder's entries as text:
// each part of the path that has a U+FFFD or does not exist is looked up
// among its folder's real entries, and the one entry whose text it is gives
// its bytes, kept as above (a part that matches none stays as written, for
// a new file). False when a part matches several entries: the text cannot
// tell which is meant, and nothing is kept.
bool lookUpChosen(const QString &name);

// The system's bytes of a file name: those kept for it, otherwise
// QFile::encodeName.
QByteArray of(const QString &name);

// The name for the user: its text, with every byte that the text lost
// written as "\xNN" (the bytes kept for it tell which).
QString shown(const QString &name);

// Whether the name is a regular file (following links), by its bytes.
bool isFile(const QString &name);
// Whether anything exists under the name (following links), by its bytes.
bool exists(const QString &name);

// Forgets every kept name, as a new start of the program has none.
void forgetAll();

} // namespace NativeNames
