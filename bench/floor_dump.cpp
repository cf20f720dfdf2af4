// Writes what the calculation of an arrangement file reads, as plain
// numbers, for the minimal-loop process (floor_process):
//   bench_floor_dump FILE.vmo > FILE.floor
// Doubles as hexadecimal floating-point text, so they come back bit for bit.
// The run of bench_floor_process then needs neither the file format nor the
// toolkit's widgets.

#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

// Writes the nine entries row by row, the order in which the QTransform constructor takes them,
// since readMapAndRect in floor_process.cpp passes them on by position. Each number brings its own
// leading space, so the call can follow a tag letter directly.
void printTransform(const QTransform &t)
{
    std::printf(" %a %a %a %a %a %a %a %a %a", t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(),
        t.m31(), t.m32(), t.m33());
}

// Must follow printTransform at once: the reader takes both as one run of 13 doubles, nine for the
// map and four for the rectangle.
void printRect(const QRectF &r)
{
    std::printf(" %a %a %a %a", r.x(), r.y(), r.width(), r.height());
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which chooses its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor_dump FILE.vmo\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    ArrangementRecords records;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &records)) {
        std::fprintf(stderr, "bench_floor_dump: cannot read %s\n", argv[1]);
        return 1;
    }
    SimulScene scene;
    openArrangement(&scene, records);
    scene.collectFieldItems();
    const GraphicsEllipseItem *probe = scene.probeItem();
    std::printf("vemo-floor 1\n");
    // The reader takes these by position: five doubles, the steps, two doubles, the adaptive flag,
    // two doubles, the method. A change of order or type here needs the same change there.
    std::printf("inputs %a %a %a %a %a %d %a %a %d %a %a %d\n", probe->pos().x(), probe->pos().y(),
        probe->startSpeedX(), probe->startSpeedY(), scene.timePerStep(), scene.steps(),
        scene.meterPerPx(), probe->charge(), int(probe->adaptiveStepControl()),
        probe->adaptiveStepLength(), probe->masse(0), scene.integrationMethod());
    // In the order the calculation collects them: sums run in that order.
    for (QGraphicsItem *item : scene.items()) {
        if (auto *e = dynamic_cast<HomoEFieldItem *>(item)) {
            // An E line carries one constant strength and has no place for a frequency. Lines
            // printed before this stay in the output, so only the exit status tells that the dump
            // is incomplete.
            if (e->frequency() != 0) {
                std::fprintf(stderr, "bench_floor_dump: alternating fields are not covered\n");
                return 1;
            }
            std::printf("E");
            printTransform(e->sceneTransform());
            printRect(e->boundingRect());
            std::printf(" %a %d\n", e->fieldPower(), e->rotation());
        } else if (auto *b = dynamic_cast<HomoBFieldItem *>(item)) {
            std::printf("B");
            printTransform(b->sceneTransform());
            printRect(b->boundingRect());
            std::printf(" %a %d\n", b->fluxDensity(), int(b->isDirectionIntoPlane()));
        } else if (auto *s = dynamic_cast<StopperItem *>(item)) {
            const QPainterPath shape = s->shape();
            std::printf("S");
            printTransform(s->sceneTransform());
            printRect(s->boundingRect());
            std::printf(" %d", shape.elementCount());
            // The count comes first so that the reader knows how many triples follow. A plain
            // rectangle gives 5: one move (type 0) and four lines (type 1).
            for (int i = 0; i < shape.elementCount(); ++i) {
                const QPainterPath::Element el = shape.elementAt(i);
                std::printf(" %d %a %a", int(el.type), el.x, el.y);
            }
            std::printf("\n");
        }
    }
    return 0;
}
