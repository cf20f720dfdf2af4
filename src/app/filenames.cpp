/*
 * Completes file names by string work alone: the disk is not consulted, so the caller must say
 * whether the file exists.
 */
#include "app/filenames.h"

#include <QFileInfo>
#include <QStringList>

QString arrangementFileName(const QString &chosenName, bool fileExists)
{
    const QString extension = QStringLiteral("vmo");
    // The comparison minds case, so a new "bahn.VMO" becomes "bahn.VMO.vmo". Even an empty name
    // splits into one piece, so constLast() has something to read.
    if (fileExists || chosenName.split(QLatin1Char('.')).constLast() == extension)
        return chosenName;
    if (chosenName.endsWith(QLatin1Char('.')))
        return chosenName + extension;
    return chosenName + QLatin1Char('.') + extension;
}

QString exportFileName(const QString &chosen, const QStringList &accepted, const QString &fallback)
{
    // The suffix is what follows the last '.': with png accepted and as fallback, "bild.v2"
    // becomes "bild.v2.png".
    const QString suffix = QFileInfo(chosen).suffix();
    if (!suffix.isEmpty() && (accepted.isEmpty() || accepted.contains(suffix, Qt::CaseInsensitive)))
        return chosen;
    if (chosen.endsWith(QLatin1Char('.')))
        return chosen + fallback;
    return chosen + QLatin1Char('.') + fallback;
}
