#include "app/filenames.h"

#include <QStringList>

QString arrangementFileName(const QString &chosenName, bool fileExists)
{
    const QString extension = QStringLiteral("vmo");
    if (fileExists || chosenName.split(QLatin1Char('.')).constLast() == extension)
        return chosenName;
    if (chosenName.endsWith(QLatin1Char('.')))
        return chosenName + extension;
    return chosenName + QLatin1Char('.') + extension;
}
