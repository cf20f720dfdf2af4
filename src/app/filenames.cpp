/*
 * Completes file names chosen by the user and turns names into text for messages. The two
 * completing functions work on the string alone and do not look at the disk; fileMessage passes
 * the name through fileNameAsLine, so that its own line break is the one that separates message
 * and details.
 */
#include "app/filenames.h"
#include "core/nativenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString arrangementFileName(const QString &chosenName, bool fileExists)
{
    const QString extension = QStringLiteral("vmo");
    // The comparison minds case: "bahn.VMO" for a new file becomes "bahn.VMO.vmo".
    if (fileExists || chosenName.split(QLatin1Char('.')).constLast() == extension)
        return chosenName;
    if (chosenName.endsWith(QLatin1Char('.')))
        return chosenName + extension;
    return chosenName + QLatin1Char('.') + extension;
}

QString exportFileName(const QString &chosen, const QStringList &accepted, const QString &fallback)
{
    // Only the part after the last dot counts: "bild.v2" with "png" accepted and as fallback
    // becomes "bild.v2.png".
    const QString suffix = QFileInfo(chosen).suffix();
    if (!suffix.isEmpty() && (accepted.isEmpty() || accepted.contains(suffix, Qt::CaseInsensitive)))
        return chosen;
    if (chosen.endsWith(QLatin1Char('.')))
        return chosen + fallback;
    return chosen + QLatin1Char('.') + fallback;
}

QString fileNameAsLine(const QString &fileName)
{
    QString line;
    line.reserve(fileName.size());
    for (const QChar c : fileName) {
        if (c == QLatin1Char('\n'))
            line += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            line += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            line += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

QString fileMessage(const QString &firstLine, const QString &fileName, const QString &reason)
{
    const QString name = fileNameAsLine(QDir::toNativeSeparators(NativeNames::shown(fileName)));
    // arg(name, reason) fills both places in one pass, so a "%2" inside the file name stays as it
    // is.
    const QString second = reason.isEmpty()
        ? QCoreApplication::translate("vemo", "„%1“").arg(name)
        : QCoreApplication::translate("vemo", "„%1“: %2").arg(name, reason);
    return firstLine + QLatin1Char('\n') + second;
}
