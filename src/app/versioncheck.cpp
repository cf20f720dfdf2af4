/*
 * Orders dotted version texts by folding each into one number and comparing the numbers.
 */
#include "app/versioncheck.h"

#include <QStringList>

qint64 foldedVersion(const QString &version)
{
    const QStringList pieces = version.split(QLatin1Char('.'));
    auto piece = [&](int i) -> qint64 {
        if (i >= pieces.size())
            return 0;
        bool ok = false;
        const int v = pieces.at(i).toInt(&ok);
        return ok ? v : 0;
    };
    // Minor and patch must stay below 256 to keep the order: 5.256.0 folds to the same number as
    // 6.0.0.
    return piece(0) * 65536 + piece(1) * 256 + piece(2);
}

bool versionSufficient(const QString &required, const QString &found)
{
    return foldedVersion(found) >= foldedVersion(required);
}
