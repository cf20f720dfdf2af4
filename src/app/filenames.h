#pragma once

#include <QString>
#include <QStringList>

// The name under which "Speichern unter..." writes: the full name is split at
// every '.', empty pieces kept. A new file whose last piece is not exactly
// "vmo" gets the extension: "vmo" after a trailing '.', ".vmo" otherwise. The
// name of an existing file is used unchanged, whatever its ending.
QString arrangementFileName(const QString &chosenName, bool fileExists);

// The name an export writes: 'chosen' when its extension is one of
// 'accepted' (compared without case; any extension when 'accepted' is
// empty), otherwise 'chosen' with '.' and 'fallback' appended (only
// 'fallback' after a trailing '.').
QString exportFileName(const QString &chosen, const QStringList &accepted, const QString &fallback);

// The text of a message about a file: the first line as it stands, then a
// line with the file's name (as the system has it, NativeNames::shown, as
// one line) and the reason, when
// known. The message boxes show the second line as their informative text.
QString fileMessage(const QString &firstLine, const QString &fileName, const QString &reason);

// A file name as one line of text: a line break or another control character
// in it is shown escaped ("\n"), so that a title or a message keeps its lines.
QString fileNameAsLine(const QString &fileName);
