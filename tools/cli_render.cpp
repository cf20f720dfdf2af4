/*
 * Turns one saved arrangement into a PNG image and reports what it shows. The size option is
 * checked before any file is read; then the scene is loaded, the flight is calculated unless
 * no-path is given, and the picture is encoded in memory before it is written. The closing report
 * therefore appears only once the image has been written.
 */
#include "cli.h"
#include "clitexts.h"
#include "core/exactnumber.h"
#include "core/handout.h"
#include "scene/simulscene.h"
#include "view/arrangementpicture.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kLargestSide = 8192;

// The pattern admits at most five digits a side, so toInt cannot overflow; the range test then
// turns down 0 and sizes such as 9000 that still match. *size is set only on success.
bool parseSize(const QString &text, QSize *size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return false;
    *size = QSize(w, h);
    return true;
}

} // namespace

int renderCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    const QString imagePath = line.positional.at(1);
    QSize size(1200, 800);
    if (line.has(QStringLiteral("size"))
        && !parseSize(line.options.value(QStringLiteral("size")), &size)) {
        printErr(VemoCli::tr(
            "vemo-cli: „--size“ braucht BREITExHOEHE mit 1 bis %1 Bildpunkten je Seite, "
            "z. B. 1200x800\n")
                     .arg(kLargestSide));
        return CliRefused;
    }
    const bool withPath = !line.has(QStringLiteral("no-path"));

    SimulScene scene;
    if (!loadArrangement(path, &scene))
        return CliFileError;
    // A failed calculation counts as a refusal, while a failed load above is a file error, so the
    // exit code tells the two apart.
    if (withPath) {
        if (!calculate(path, &scene))
            return CliRefused;
        // The picture is about the flight, whatever the file says about
        // showing it during the animation.
        scene.setFlightPathVisible(true);
    } else {
        scene.setFlightPathVisible(false);
    }

    // The window's caption: the file's name and today's date, the values,
    // a scale bar.
    PictureCaption caption;
    const bool withCaption = line.has(QStringLiteral("caption"));
    if (withCaption)
        caption = pictureCaption(
            &scene, Handout::title(QFileInfo(path).fileName(), QDate::currentDate()));
    QByteArray png;
    QRectF shown;
    // A null caption pointer asks for a picture without one. The call also fills shown, which the
    // last line of the report prints.
    if (!arrangementPicture(
            &scene, size, PictureFormat::Png, &png, &shown, withCaption ? &caption : nullptr)) {
        complain(imagePath, VemoCli::tr("Die Datei konnte leider nicht gespeichert werden"));
        return CliFileError;
    }
    if (!writeOutput(imagePath, png))
        return CliFileError;

    // The scene area the picture shows, so that a reader can map scene
    // points to image pixels.
    printOut(VemoCli::tr("Bild: %1 (%2x%3 Bildpunkte)\n")
                 .arg(imagePath)
                 .arg(size.width())
                 .arg(size.height()));
    printOut(VemoCli::tr("Sichtbarer Bereich: x von %1 bis %2 px, y von %3 bis %4 px\n")
                 .arg(exactNumber(shown.left()), exactNumber(shown.right()),
                     exactNumber(shown.top()), exactNumber(shown.bottom())));
    return CliSuccess;
}
