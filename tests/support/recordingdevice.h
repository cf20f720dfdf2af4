#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>

// A page that keeps what was painted on it instead of pixels: the texts
// with where they stand, and the bounding box of the lines and shapes.
// So a test reads a printed page's caption as words, at the resolution of
// a printer or a PDF.
class RecordingEngine : public QPaintEngine
{
public:
    struct Text
    {
        QString text;
        QPointF at; // device coordinates of the baseline's start
    };

    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &changed) override
    {
        if (changed.state() & QPaintEngine::DirtyPen)
            pens << changed.pen();
    }
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { mark(r); }
    void drawImage(
        const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        mark(r);
    }
    void drawPath(const QPainterPath &path) override { mark(path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        mark(polygon.boundingRect());
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            mark(QRectF(lines[i].p1(), lines[i].p2()).normalized());
            this->lines << transform().map(lines[i]);
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({ item.text(), transform().map(p) });
    }

    // Every text in the order painted, joined by single blanks.
    QString allText() const
    {
        QStringList words;
        for (const Text &t : texts)
            words << t.text.simplified();
        return words.join(QLatin1Char(' ')).simplified();
    }

    QList<Text> texts;
    QList<QPen> pens; // every pen set, in order
    QList<QLineF> lines;
    QRectF drawn; // device coordinates

private:
    QTransform transform() const { return state ? state->transform() : QTransform(); }
    void mark(const QRectF &r)
    {
        const QRectF mapped = transform().mapRect(r);
        drawn = drawn.isNull() ? mapped : (drawn | mapped);
    }
};

class RecordingDevice : public QPaintDevice
{
public:
    // A page of 'size' device pixels at 'dpi' dots per inch.
    RecordingDevice(const QSize &size, int dpi)
        : m_size(size)
        , m_dpi(dpi)
    { }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    int m_dpi;
    mutable RecordingEngine m_engine;
};
