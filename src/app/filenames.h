#pragma once

#include <QString>

// The name under which "Speichern unter..." writes: the full name is split at
// every '.', empty pieces kept. A new file whose last piece is not exactly
// "vmo" gets the extension: "vmo" after a trailing '.', ".vmo" otherwise. The
// name of an existing file is used unchanged, whatever its ending.
QString arrangementFileName(const QString &chosenName, bool fileExists);
