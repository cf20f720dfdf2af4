/*
 * Takes arrangement bytes, from the example files or built in memory, passes them through a real
 * main window and compares what comes back byte for byte or point for point. Built records come
 * from the items' own toData and are written by writeArrangementRecords. Each open or save first
 * puts a path in m_answer and then invokes the window's slot, which gets that path from the dialog
 * functions installed in init. Message boxes end up in m_messages instead of on the screen, and
 * cleanup fails a test that left one there.
 */
#include "filecontents.h"
#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/dockform.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstring>

// The window opens and saves arrangements without changing them, keeps the
// order of equal stacking values, turns fields by their angle modulo 360 and
// takes arrangements of the reader's largest size in its stride.
namespace {

// VEMO_EXAMPLES_DIR has to be a string literal defined for the build, because QStringLiteral
// accepts nothing else.
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);

// Gives the bit pattern of a double, so that a comparison is exact and even tells 0.0 from -0.0.
// The memcpy avoids reading the double through a pointer of another type, which C++ leaves
// undefined.
quint64 bits(double v)
{
    quint64 b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// A field record of the given kind, built through the item's own toData.
QList<QVariant> fieldRecord(int kind, QPointF pos, QRectF rect, double z, int angle, double value)
{
    // The kind's own setter needs the derived type, so it is called on the raw pointer before the
    // owner takes over the item.
    std::unique_ptr<FieldItem> item;
    if (kind == kEFieldKind) {
        auto *e = new HomoEFieldItem(rect);
        e->setFieldPower(value);
        item.reset(e);
    } else if (kind == kBFieldKind) {
        auto *b = new HomoBFieldItem(rect);
        b->setFluxDensity(value);
        item.reset(b);
    } else {
        // A plate is given by two points, so only the top edge of rect counts: QRectF(0, 0, 80,
        // 10) becomes the line from (0, 0) to (80, 0). The height and the value argument have no
        // effect here.
        item.reset(new StopperItem(rect.topLeft(), rect.topRight()));
    }
    item->setPos(pos);
    item->setZValue(z);
    if (kind != kBFieldKind)
        item->setRotation(angle);
    QList<QVariant> record = item->toData();
    // Written as given, whatever the item made of the angle.
    if (kind != kBFieldKind)
        record[4] = angle;
    return record;
}

// Writes the given field records together with the probe and step settings of a fresh scene. The
// records replace the scene's own list directly, so their order and raw angles reach the writer
// without passing through scene items. A failed write gives an empty array, which a caller must
// check for.
QByteArray fileOf(const QList<QList<QVariant>> &fields, int steps = 10000)
{
    SimulScene scene;
    scene.setSteps(steps);
    scene.probeItem()->setMasse(9.10938188e-31);
    scene.probeItem()->setCharge(-1.6e-19);
    scene.probeItem()->setStartSpeedX(1e7);
    ArrangementRecords records = recordsOfScene(&scene);
    records.fields = fields;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeArrangementRecords(&buffer, records) ? buffer.data() : QByteArray();
}

// Keeps the order of sortedFieldItems. The cast is unchecked, so that list must hold nothing but
// FieldItem objects.
QList<FieldItem *> fieldItemsOf(SimulScene *scene)
{
    QList<FieldItem *> out;
    for (QGraphicsItem *item : scene->sortedFieldItems())
        out.append(static_cast<FieldItem *>(item));
    return out;
}

} // namespace

class TestOpenAndSave : public QObject
{
    Q_OBJECT

    Dialogs m_saved;
    // The path that both file dialog functions return; it must be set before the window's slot
    // runs.
    QString m_answer;
    // Titles, and for warnings and errors also texts, of the message boxes raised during one test.
    QStringList m_messages;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Invoking the slot by name works whatever its access level, and the direct connection runs it
    // to its end before open returns, so m_answer can be reused afterwards.
    void open(vemo &window, const QString &file)
    {
        m_answer = file;
        QVERIFY(QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection));
    }
    void save(vemo &window, const QString &file)
    {
        m_answer = file;
        QVERIFY(QMetaObject::invokeMethod(&window, "saveFileAs", Qt::DirectConnection));
    }

    // Selects each field item alone, as a click would, so that its editor
    // is built and shown in the field dock, and lets the window settle.
    static void showEveryEditor(vemo &window)
    {
        SimulScene *scene = window.simulScene();
        auto *dock = window.findChild<QDockWidget *>(QStringLiteral("fieldDock"));
        QVERIFY(dock);
        for (FieldItem *item : fieldItemsOf(scene)) {
            scene->clearSelection();
            item->setSelected(true);
            QCoreApplication::processEvents();
            QCOMPARE(dockForm(dock), item->editorWidget());
        }
        scene->clearSelection();
        QCoreApplication::processEvents();
    }

    // Runs the loaded arrangement once and returns the probe's path. The points are copied before
    // the switch back to edit mode, so the result does not depend on what that switch does to the
    // path.
    QList<QPointF> flightOf(vemo &window)
    {
        window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // list; the lambda returns void and so can hold it.
        [&window] { QVERIFY(waitForCalculation(window.simulScene())); }();
        const QList<QPointF> points = window.simulScene()->probeItem()->pathPositions();
        window.findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
        return points;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Dialogs::current() is shared by the whole process, so it is copied before the changes
        // below and put back in cleanup.
        m_saved = Dialogs::current();
        m_messages.clear();
        Dialogs &d = Dialogs::current();
        d.getSaveFileName
            = [this](QWidget *, const QString &, const QString &) { return m_answer; };
        d.getOpenFileName
            = [this](QWidget *, const QString &, const QString &) { return m_answer; };
        const auto note = [this](QWidget *, const QString &title, const QString &text) {
            m_messages << title + QStringLiteral(": ") + text;
        };
        d.warning = note;
        d.critical = note;
        // A question is answered with Yes so that the window can go on, but its title is noted
        // too, so an unexpected question still fails the test in cleanup.
        d.question = [this](QWidget *, const QString &title, const QString &,
                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            m_messages << title;
            return QMessageBox::Yes;
        };
    }
    // The message check comes last because a failing QVERIFY2 returns at once; the dialogs and the
    // directory have been restored and removed by then.
    void cleanup()
    {
        Dialogs::current() = m_saved;
        m_dir.reset();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QStringLiteral("; "))));
    }

    void sameBytesAfterOpenAndSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QStringList examples = QDir(kExamples).entryList({ QStringLiteral("*.vmo") });
        // Without this a wrong directory would give an empty list, and the example files would
        // silently drop out of the test.
        QVERIFY(examples.size() >= 5);
        for (const QString &name : examples)
            QTest::newRow(qPrintable(name)) << fileContent(kExamples + QLatin1Char('/') + name);

        const QRectF r(0, 0, 100, 60);
        // Twelve angles from just above 0 to just below a full turn, the quarter turns among them.
        // Each gives one electric field and one plate, so 24 rows.
        const QList<int> angles { 1, 15, 30, 45, 89, 90, 135, 180, 200, 270, 300, 359 };
        for (int angle : angles) {
            QTest::newRow(qPrintable(QStringLiteral("electric at %1 degrees").arg(angle)))
                << fileOf({ fieldRecord(kEFieldKind, { 200, 5 }, r, 10, angle, 1000) });
            QTest::newRow(qPrintable(QStringLiteral("plate at %1 degrees").arg(angle)))
                << fileOf({ fieldRecord(
                       kStopperKind, { -123.45, 67.89 }, QRectF(0, 0, 80, 10), 10.5, angle, 0) });
        }
        // Values such as 10.1, -50.25 and 2e-4 are mixed with odd angles and positions near ±5000,
        // so a number that loses digits on the way in or out shows up as a changed byte.
        QTest::newRow("turned fields side by side") << fileOf({ fieldRecord(kEFieldKind, { 200, 5 },
                                                                    r, 10, 33, 2000),
            fieldRecord(kBFieldKind, { -50.25, 80.5 }, QRectF(0, 0, 120.5, 44.25), 10.1, 0, 2e-4),
            fieldRecord(kStopperKind, { 300, -40 }, QRectF(0, 0, 60, 10), 10.2, 77, 0),
            fieldRecord(
                kEFieldKind, { -4999.99, 4999.99 }, QRectF(0, 0, 20, 30), 10.3, 301, 1e-3) });
        // Equal stacking values: the file's order is kept, not reversed.
        QTest::newRow("equal z values") << fileOf({ fieldRecord(kEFieldKind, { 0, 0 }, r, 10, 0, 1),
            fieldRecord(kBFieldKind, { 10, 0 }, r, 10, 0, 2e-5),
            fieldRecord(kStopperKind, { 20, 0 }, QRectF(0, 0, 40, 10), 10, 0, 0),
            fieldRecord(kEFieldKind, { 30, 0 }, r, 10, 0, 3),
            fieldRecord(kBFieldKind, { 40, 0 }, r, 10.5, 0, 4e-5),
            fieldRecord(kEFieldKind, { 50, 0 }, r, 10.5, 0, 5) });
    }

    // Opening a file, looking at every field's editor and saving gives the
    // file's bytes again, and so does a second cycle.
    void sameBytesAfterOpenAndSave()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(writeFileContent(path(QStringLiteral("a.vmo")), bytes));
        // The first cycle reads a.vmo and writes b.vmo; the second reads b.vmo and writes over it.
        // Both results are compared with the original bytes, so a drift that only shows on the
        // second pass is found. Each cycle has a new window, so no state carries over.
        for (int cycle = 0; cycle < 2; ++cycle) {
            vemo window;
            window.show();
            open(window, path(cycle == 0 ? QStringLiteral("a.vmo") : QStringLiteral("b.vmo")));
            showEveryEditor(window);
            save(window, path(QStringLiteral("b.vmo")));
            const QByteArray saved = fileContent(path(QStringLiteral("b.vmo")));
            // Comparing the sizes first puts both numbers into the failure message, which the
            // plain true or false below cannot do.
            QCOMPARE(saved.size(), bytes.size());
            QVERIFY2(
                saved == bytes, qPrintable(QStringLiteral("differs after cycle %1").arg(cycle)));
        }
    }

    // The direction is the angle brought into 0 to 359 by whole turns: 450 - 360 = 90, and -1 +
    // 360 = 359.
    void angleModulo360_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("direction");
        QTest::newRow("electric 360 is 0") << kEFieldKind << 360 << 0;
        QTest::newRow("electric 400 is 40") << kEFieldKind << 400 << 40;
        QTest::newRow("electric 450 is 90") << kEFieldKind << 450 << 90;
        QTest::newRow("electric -1 is 359") << kEFieldKind << -1 << 359;
        QTest::newRow("electric -360 is 0") << kEFieldKind << -360 << 0;
        QTest::newRow("plate 720 is 0") << kStopperKind << 720 << 0;
        QTest::newRow("plate 405 is 45") << kStopperKind << 405 << 45;
    }

    // A field turned by 360 degrees or more guides the particle exactly as
    // the same direction below 360 does, in the window with the field's
    // editor shown; its editor shows the direction.
    void angleModulo360()
    {
        QFETCH(int, kind);
        QFETCH(int, angle);
        QFETCH(int, direction);
        // Builds the same arrangement for any angle a, so the two files of a row differ in the
        // angle alone.
        const auto arrangement = [kind](int a) {
            // The particle starts inside a strong field or runs into a plate.
            return kind == kEFieldKind
                ? fileOf({ fieldRecord(kind, { -20, -30 }, QRectF(0, 0, 100, 60), 10, a, 3e3) })
                : fileOf({ fieldRecord(kind, { 20, -40 }, QRectF(0, 0, 80, 10), 10, a, 0) });
        };
        QList<QList<QPointF>> flights;
        // Runs the raw angle first and then its direction. For 400 the files are angle400.vmo and
        // angle40.vmo, and both must show 40 in the editor.
        for (int a : { angle, direction }) {
            const QString file = path(QStringLiteral("angle%1.vmo").arg(a));
            QVERIFY(writeFileContent(file, arrangement(a)));
            vemo window;
            window.show();
            open(window, file);
            showEveryEditor(window);
            // For an empty list value(0) gives a null pointer instead of failing an assertion, and
            // the next line reports it.
            FieldItem *item = fieldItemsOf(window.simulScene()).value(0);
            QVERIFY(item);
            auto *box = item->editorWidget()->findChild<QSpinBox *>();
            QVERIFY(box);
            QCOMPARE(box->value(), direction);
            // The item may hold 400 or 40 as its rotation; fullTurnAngle has to bring either to
            // 40.
            QCOMPARE(Integration::fullTurnAngle(item->rotation()), direction);
            flights << flightOf(window);
        }
        // Two empty paths would also be equal, so a real flight is required before the comparison.
        QVERIFY(flights.at(0).size() > 10);
        QCOMPARE(flights.at(0).size(), flights.at(1).size());
        for (qsizetype j = 0; j < flights.at(0).size(); ++j) {
            const QPointF a = flights.at(0).at(j), b = flights.at(1).at(j);
            // The coordinates are compared by their bits because == on QPointF is a fuzzy
            // comparison and would let small differences pass.
            if (bits(a.x()) != bits(b.x()) || bits(a.y()) != bits(b.y()))
                QFAIL(qPrintable(QStringLiteral("the flights part at point %1").arg(j)));
        }
    }

    // The reader's largest arrangement, 10,000 field items, opens, computes
    // the default 300,000 steps and closes in the window; with work that
    // grows with the square of the item count this would take minutes and
    // run into the test's time limit.
    void largestArrangement()
    {
        QList<QList<QVariant>> fields;
        for (int i = 0; i < 10000; ++i) {
            // Lays the items on a grid of 100 columns, 3 units apart: i = 250 is column 50, row 2,
            // so it sits at (200, -44).
            const QPointF pos(50 + (i % 100) * 3, -50 + (i / 100) * 3);
            const QRectF r(0, 0, 20, 30);
            // The kinds take turns, which gives 3334 electric fields, 3333 magnetic fields and
            // 3333 plates. The stacking value grows by 1e-6 for each item, so no two are equal and
            // the saved order is fixed.
            switch (i % 3) {
            case 0:
                fields << fieldRecord(kEFieldKind, pos, r, 10 + i * 1e-6, i % 360, 0.1);
                break;
            case 1:
                fields << fieldRecord(kBFieldKind, pos, r, 10 + i * 1e-6, 0, 1e-9);
                break;
            default:
                // Plates are moved 4000 units along y, to 3950 up to 4247, well apart from the
                // cluster of fields.
                fields << fieldRecord(kStopperKind, pos + QPointF(0, 4000), QRectF(0, 0, 20, 10),
                    10 + i * 1e-6, 0, 0);
            }
        }
        const QByteArray bytes = fileOf(fields, 300000);
        QVERIFY(writeFileContent(path(QStringLiteral("gross.vmo")), bytes));
        for (int cycle = 0; cycle < 2; ++cycle) {
            vemo window;
            window.show();
            open(window, path(QStringLiteral("gross.vmo")));
            QCOMPARE(fieldItemsOf(window.simulScene()).size(), 10000);
            const QList<QPointF> flight = flightOf(window);
            // One path point for each step; a flight that ended early would be shorter.
            QCOMPARE(flight.size(), 300000);
            // A second open replaces all of them.
            open(window, path(QStringLiteral("gross.vmo")));
            // If opening added to the scene instead of replacing its content, there would be
            // 20,000 items here.
            QCOMPARE(fieldItemsOf(window.simulScene()).size(), 10000);
            save(window, path(QStringLiteral("wieder.vmo")));
            QCOMPARE(fileContent(path(QStringLiteral("wieder.vmo"))), bytes);
        }
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file.
VEMO_TEST_MAIN(TestOpenAndSave)
#include "tst_openandsave.moc"
