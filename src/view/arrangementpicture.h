#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPainter;
class SimulScene;

// The picture of an arrangement, as vemo-cli's render and the window's
// export make it: every field item, the probe and the drawn flight path,
// framed with a margin and drawn by the window's own view.
enum class PictureFormat { Png, Svg };

// What the picture must show: every field item, the probe and the drawn
// path, with a margin around them and never less than 100 px across.
QRectF pictureFrame(const SimulScene &scene);

// Paints the framed scene onto a white area of 'size' device pixels and
// returns the scene area it shows. Zoomed out, the drawn path keeps a pen
// of one device pixel (the scene's path item is changed for that).
QRectF paintArrangement(SimulScene *scene, QPainter *painter, const QSize &size);

// The block under a hand-out's picture: a title line, the values, and a
// scale bar for the scene's metres per pixel.
struct PictureCaption
{
    QString title;
    QStringList lines;
    double meterPerPx = 0;
};

// The caption of the scene's arrangement: the title (file name and date,
// Handout::title) and the values of its particle, regions and method.
PictureCaption pictureCaption(SimulScene *scene, const QString &title);

// One page or captioned picture in 'page' (device pixels): the picture as
// large as fits with the frame's aspect ratio, centred across the top, and
// the caption below it, its text 'fontPixels' device pixels high (smaller
// where the caption would take more than half the page). Returns the
// scene area the picture shows; 'picture' receives where it stands.
QRectF paintArrangementPage(SimulScene *scene, QPainter *painter, const QRect &page,
    const PictureCaption &caption, double fontPixels, QRect *picture = nullptr);

// The caption's text size on a picture of 'size' pixels.
double pictureCaptionPixels(const QSize &size);

// The picture as the bytes of a file of the given format, with the caption
// below the picture when one is given. Returns false when the encoder
// failed; 'shown' receives the scene area the picture shows.
bool arrangementPicture(SimulScene *scene, const QSize &size, PictureFormat format,
    QByteArray *bytes, QRectF *shown = nullptr, const PictureCaption *caption = nullptr);

// A PDF hand-out: one page of the given layout with the picture fitted and
// the caption in 10-point text.
bool arrangementHandoutPdf(
    SimulScene *scene, const PictureCaption &caption, const QPageLayout &layout, QByteArray *bytes);
