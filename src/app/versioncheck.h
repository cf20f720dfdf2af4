#pragma once

#include <QString>

// "major.minor.patch" folded into major * 65536 + minor * 256 + patch; a
// missing or non-numeric piece counts 0.
int foldedVersion(const QString &version);
// True when the found toolkit version is at least the required one.
bool versionSufficient(const QString &required, const QString &found);
