#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;
class SimulScene;

// The picture of an arrangement, as vemo-cli's render and the window's
// export make it: every field item, the probe and the drawn flight path,
// framed with a margin and drawn by the window's own view.
enum class PictureFormat { Png, Svg, Pdf };

// What the picture must show: every field item, the probe and the drawn
// path, with a margin around them and never less than 100 px across.
QRectF pictureFrame(const SimulScene &scene);

// Paints the framed scene onto a white area of 'size' device pixels and
// returns the scene area it shows. Zoomed out, the drawn path keeps a pen
// of one device pixel (the scene's path item is changed for that).
QRectF paintArrangement(SimulScene *scene, QPainter *painter, const QSize &size);

// The picture as the bytes of a file of the given format (PDF: one page of
// size.width() x size.height() points). Returns false when the encoder
// failed; 'shown' receives the scene area the picture shows.
bool arrangementPicture(SimulScene *scene, const QSize &size, PictureFormat format,
    QByteArray *bytes, QRectF *shown = nullptr);

// One printed page: 'caption' on one line at the top of 'page' (device
// pixels), the picture below it, as large as fits with the frame's aspect
// ratio, centred across the page.
void paintArrangementPage(
    SimulScene *scene, QPainter *painter, const QRect &page, const QString &caption);
