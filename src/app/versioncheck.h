#pragma once

#include <QString>
#include <QtGlobal>

// "major.minor.patch" folded into major * 65536 + minor * 256 + patch; a
// missing or non-numeric piece counts 0. Wide enough for any piece an int
// holds, so that no version text can overflow the sum.
qint64 foldedVersion(const QString &version);
// True when the found toolkit version is at least the required one.
bool versionSufficient(const QString &required, const QString &found);
