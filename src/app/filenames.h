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
