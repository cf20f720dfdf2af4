/*
 * Checks the three kinds of field item, electric region, magnetic region and plate, from their
 * default values to the pixels they paint. Small helpers build an item of a given kind, record its
 * signals as text, or paint it alone into an image. The tests then compare the recorded state with
 * numbers worked out by hand. Where an event needs delivery, a graphics scene holds the item and
 * the event is sent to the scene, so hit testing and passing on to lower items are covered too.
 * Line and symbol layout is checked twice: as geometry from the free functions and as colours in
 * the image.
 */
#include "testsupport.h"

#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneWheelEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Serves as a data column too, so a test row can say which item to build.
enum Kind { Electric, Magnetic, Plate };

// A field item of the given kind whose rectangle is 'rect'.
FieldItem *makeItem(Kind kind, const QRectF &rect)
{
    // Built on the heap without a parent or scene. The caller owns the result and either keeps it
    // in a unique_ptr or hands it to a scene with addItem.
    FieldItem *item = nullptr;
    switch (kind) {
    case Electric:
        item = new HomoEFieldItem(rect);
        break;
    case Magnetic:
        item = new HomoBFieldItem(rect);
        break;
    case Plate:
        // The two-point constructor works out a height of its own (10 for two equal points, see
        // newItems), so the wanted rectangle has to be set afterwards.
        item = new StopperItem(QPointF(0, 0), QPointF(0, 0));
        item->setRectF(rect);
        break;
    }
    return item;
}

// Everything the item's geometry signals say, in the order they were said.
class SignalLog : public QObject
{
public:
    // Connects to the signals from this moment on. Whatever the item announced during its set-up
    // is not in the log, so tests create the log after preparing the item.
    explicit SignalLog(FieldItem *item)
    {
        connect(item, &FieldItem::widthChanged, this,
            [this](double w) { entries << QStringLiteral("width %1").arg(w); });
        connect(item, &FieldItem::heightChanged, this,
            [this](double h) { entries << QStringLiteral("height %1").arg(h); });
        // rotationChanged exists with the angle and without an argument. Both are recorded
        // separately, so one turn to 90 gives "rotation 90" followed by "rotation".
        connect(item, qOverload<int>(&FieldItem::rotationChanged), this,
            [this](int a) { entries << QStringLiteral("rotation %1").arg(a); });
        connect(item, qOverload<>(&FieldItem::rotationChanged), this,
            [this] { entries << QStringLiteral("rotation"); });
        connect(item, &FieldItem::ScenePosChanged, this,
            [this](QPointF p) { entries << QStringLiteral("pos %1,%2").arg(p.x()).arg(p.y()); });
        connect(item, &FieldItem::ScenePosXChanged, this,
            [this](double x) { entries << QStringLiteral("x %1").arg(x); });
        connect(item, &FieldItem::ScenePosYChanged, this,
            [this](double y) { entries << QStringLiteral("y %1").arg(y); });
    }
    // Public so that a test can clear it between two steps and look at the second step alone.
    QStringList entries;
};

// The item painted on white with the painter's identity transform, so image
// pixels are item coordinates.
QImage paintItem(FieldItem *item, QSize size = QSize(120, 80))
{
    // A fresh QImage holds undefined pixels. The white fill gives the tests a known background and
    // makes a translucent colour computable.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Calls paint directly, so the item's position and rotation play no part. paintedThroughScene
    // covers the way through a scene.
    item->paint(&painter, &option, nullptr);
    return image;
}

// The pixel tests compare with these exactly, so a change of pen colour or a blended edge pixel
// makes them fail.
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 86, 30);

// Both ends of the area are included: QRect(88, 1, 11, 59) covers x 88 to 98 and y 1 to 59. The
// area must lie within the image.
int countPixels(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Returns a heap object that the caller must delete; the tests wrap it in a unique_ptr. The scene
// position decides which items the scene offers the event to.
QGraphicsSceneWheelEvent *wheelAt(QPointF scenePos, int delta, Qt::KeyboardModifiers modifiers)
{
    auto *event = new QGraphicsSceneWheelEvent(QEvent::GraphicsSceneWheel);
    event->setScenePos(scenePos);
    event->setDelta(delta);
    event->setOrientation(Qt::Vertical);
    event->setModifiers(modifiers);
    return event;
}

// Stands for "everything is visible": it reaches from -1e6 to 1e6 on both axes, so it cuts nothing
// off the regions used with it.
const QRectF kEverywhere(-1e6, -1e6, 2e6, 2e6);

} // namespace

// Lets Kind travel through addColumn and QFETCH. The macro specialises a Qt template and therefore
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Kind)

class TestFieldItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newItems();

    void rotationTurnsAboutHalfTheBoundingSize();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row. The two names have to stay in step.
    void fieldDirectionFollowsRotation_data();
    void fieldDirectionFollowsRotation();

    void setRectFSignals_data();
    void setRectFSignals();
    void setRectFWidthAndHeightKeepEdges();

    void positionAnnouncedAfterSceneChange_data();
    void positionAnnouncedAfterSceneChange();

    void wheelTurns_data();
    void wheelTurns();
    void wheelPassesMagneticRegion();

    void contextMenuEntries_data();
    void contextMenuEntries();
    void contextMenuDeleteRemovesItem();

    void isInField_data();
    void isInField();
    void isFieldItemTellsKinds();

    void eFieldLineGeometry_data();
    void eFieldLineGeometry();
    void eFieldPixels();
    void eFieldLowRegion_data();
    void eFieldLowRegion();
    void bFieldSymbolGeometry_data();
    void bFieldSymbolGeometry();
    void bFieldCrossPixels();
    void bFieldDotPixels();
    void bFieldLowRegion_data();
    void bFieldLowRegion();
    void absurdRegionsDrawOnlyWhatIsVisible();
    void paintedThroughScene_data();
    void paintedThroughScene();
    void selectionPattern_data();
    void selectionPattern();
    void plateIsTranslucent();
};

void TestFieldItems::newItems()
{
    HomoEFieldItem e(QRectF(0, 0, 100, 60));
    // The type numbers follow QGraphicsItem::UserType, which is 65536, and differ per kind so that
    // items can be told apart by type().
    QCOMPARE(e.type(), 65537);
    QCOMPARE(e.fieldPower(), 10.0);
    QCOMPARE(e.fieldLineDistance(), 14);
    // The margin of 2 lies at the left and top: the rectangle runs from -2 to 100, so its size is
    // 102 x 62 while its right and bottom edges stay those of the item.
    QCOMPARE(e.boundingRect(), QRectF(-2, -2, 102, 62));

    HomoBFieldItem b(QRectF(0, 0, 100, 60));
    QCOMPARE(b.type(), 65538);
    QCOMPARE(b.fluxDensity(), 2e-5);
    QVERIFY(b.isDirectionIntoPlane());
    QCOMPARE(b.fieldLineDistance(), 15);
    QCOMPARE(b.boundingRect(), QRectF(-2, -2, 102, 62));
    QCOMPARE(b.rotation(), 0);

    StopperItem s(QPointF(50, 80), QPointF(50, 80));
    QCOMPARE(s.type(), 65539);
    // Two equal points give no width but still a height of 10, the thickness a plate has without
    // any vertical drag.
    QCOMPARE(s.rectF(), QRectF(50, 80, 0, 10));
    s.setRectFromPoints(QPointF(50, 80), QPointF(170, 80));
    QCOMPARE(s.rectF(), QRectF(50, 80, 120, 10));
    s.setRectFromPoints(QPointF(0, 0), QPointF(30, 5));
    // The vertical distance is added to the thickness: 5 + 10 = 15.
    QCOMPARE(s.rectF(), QRectF(0, 0, 30, 15));
    // Unlike the field regions, a plate has no margin around its rectangle.
    QCOMPARE(s.boundingRect(), s.rectF());
}

void TestFieldItems::rotationTurnsAboutHalfTheBoundingSize()
{
    // The turning point is half the bounding size measured from the item's origin, (51, 26). The
    // middle of the bounding rectangle would be (49, 24), because that rectangle starts at -2.
    HomoEFieldItem item(QRectF(0, 0, 100, 50)); // bounding rectangle 102 x 52
    SignalLog log(&item);
    item.setRotation(90);
    QCOMPARE(log.entries, QStringList({ "rotation 90", "rotation" }));
    QCOMPARE(item.rotation(), 90);
    const QTransform turned = item.transform();
    // The turning point maps to itself. The origin lies at (-51, -26) from it; a quarter turn
    // makes that (26, -51), and adding (51, 26) gives the (77, -25) expected below.
    QCOMPARE(turned.map(QPointF(51, 26)), QPointF(51, 26));
    // Clockwise on the screen: the item's top-left corner swings up and right.
    QCOMPARE(turned.map(QPointF(0, 0)), QPointF(77, -25));

    log.entries.clear();
    // Setting the angle the item already has must stay silent and leave the transform alone.
    item.setRotation(90);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(item.transform(), turned);

    // A larger rectangle keeps the turning point of the turn.
    item.setRectF(QRectF(0, 0, 300, 200));
    // Half the new bounding size would be (151, 101). The transform is not rebuilt on a resize, so
    // the item does not jump when its rectangle changes.
    QCOMPARE(item.transform(), turned);
    QCOMPARE(item.transform().map(QPointF(51, 26)), QPointF(51, 26));
}

void TestFieldItems::fieldDirectionFollowsRotation_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("direction");
    // Unturned, the field points along +y, which is down on the screen. A quarter turn clockwise
    // takes it to -x, and -90 must agree with 270.
    QTest::newRow("0") << 0 << QPointF(0, 1);
    QTest::newRow("90") << 90 << QPointF(-1, 0);
    QTest::newRow("180") << 180 << QPointF(0, -1);
    QTest::newRow("270") << 270 << QPointF(1, 0);
    QTest::newRow("-90") << -90 << QPointF(1, 0);
}

void TestFieldItems::fieldDirectionFollowsRotation()
{
    QFETCH(int, angle);
    QFETCH(QPointF, direction);
    HomoEFieldItem item(QRectF(0, 0, 100, 60));
    item.setPos(30, 40);
    item.setRotation(angle);
    // Subtracting two mapped points cancels the position (30, 40) and the turning point, leaving
    // the pure direction.
    const QPointF d = item.mapToScene(QPointF(0, 1)) - item.mapToScene(QPointF(0, 0));
    QVERIFY2(std::abs(d.x() - direction.x()) < 1e-12 && std::abs(d.y() - direction.y()) < 1e-12,
        qPrintable(QStringLiteral("%1, %2").arg(d.x()).arg(d.y())));
}

void TestFieldItems::setRectFSignals_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("stored");
    // A shifted edge is stored without a signal, since the item has signals for width and height
    // but none for the rectangle's corner.
    QTest::newRow("x only") << QRectF(5, 0, 100, 60) << QStringList() << true;
    QTest::newRow("width and height")
        << QRectF(0, 0, 120, 70) << QStringList({ "width 120", "height 70" }) << true;
    QTest::newRow("height only") << QRectF(0, 0, 100, 70) << QStringList({ "height 70" }) << true;
    // The comparison is relative: a width differing by one part in 1e13 counts as unchanged, so it
    // is neither announced nor stored.
    QTest::newRow("below the tolerance")
        << QRectF(0, 0, 100 * (1 + 1e-13), 60) << QStringList() << false;
    // A relative tolerance shrinks to nothing at 0, so even 1e-300 counts as a change and is
    // stored.
    QTest::newRow("0 equals only 0") << QRectF(1e-300, 0, 100, 60) << QStringList() << true;
    // The rectangle is not normalised. The width is kept and announced with its sign, and code
    // that draws or measures has to cope with that.
    QTest::newRow("negative width kept")
        << QRectF(0, 0, -40, 60) << QStringList({ "width -40" }) << true;
}

void TestFieldItems::setRectFSignals()
{
    QFETCH(QRectF, rect);
    QFETCH(QStringList, expected);
    QFETCH(bool, stored);
    HomoEFieldItem item(QRectF(0, 0, 100, 60));
    SignalLog log(&item);
    item.setRectF(rect);
    QCOMPARE(log.entries, expected);
    const QRectF now = item.rectF();
    // Compared component by component because QRectF's own == is approximate and would call the
    // 1e-13 row equal, hiding whether the value was stored.
    const bool same = now.x() == rect.x() && now.y() == rect.y() && now.width() == rect.width()
        && now.height() == rect.height();
    QCOMPARE(same, stored);
}

void TestFieldItems::setRectFWidthAndHeightKeepEdges()
{
    HomoEFieldItem item(QRectF(10, 5, 100, 60));
    SignalLog log(&item);
    // Setting the present width and height again must say nothing; the later calls change one
    // extent each and leave the corner at (10, 5).
    item.setRectFWidth(100);
    item.setRectFHeight(60);
    QVERIFY(log.entries.isEmpty());
    item.setRectFWidth(150);
    item.setRectFHeight(80);
    QCOMPARE(item.rectF(), QRectF(10, 5, 150, 80));
    QCOMPARE(log.entries, QStringList({ "width 150", "height 80" }));
}

void TestFieldItems::positionAnnouncedAfterSceneChange_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<double>("newX");
    QTest::addColumn<QStringList>("expected");
    // One move announces the point and both coordinates, so "y 40" appears although only x was
    // changed.
    QTest::newRow("moved") << QPointF(100, 40) << 30.0
                           << QStringList({ "pos 30,40", "x 30", "y 40" });
    QTest::newRow("below the tolerance") << QPointF(100, 40) << 100 * (1 + 1e-13) << QStringList();
}

void TestFieldItems::positionAnnouncedAfterSceneChange()
{
    QFETCH(QPointF, start);
    QFETCH(double, newX);
    QFETCH(QStringList, expected);
    QGraphicsScene scene;
    auto *item = new HomoEFieldItem(QRectF(0, 0, 100, 60));
    scene.addItem(item);
    // This connection is what triggers the announcement: the item compares its position when the
    // scene reports a change, not when it is moved.
    connect(&scene, &QGraphicsScene::changed, item, &FieldItem::handleSceneChange);
    item->setPos(start);
    // Called by hand so that the item takes the start position as known before the log exists.
    // Otherwise the move to the start would show up in the entries.
    item->handleSceneChange({});
    SignalLog log(item);

    item->setScenePosX(newX);
    QVERIFY(log.entries.isEmpty()); // only once the scene has reported the move
    QCOMPARE(item->scenePos().y(), start.y());
    // The scene emits changed from queued work, so the event loop has to run. The second pass
    // delivers what the first one queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, expected);
}

void TestFieldItems::wheelTurns_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("delta");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("angle");
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers control(Qt::ControlModifier);
    // The arithmetic must not overflow int: most - 3 plus a step of 6 would pass the maximum by 3,
    // so the expected angle is most itself.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // The magnetic region is left out because the wheel does not turn it;
    // wheelPassesMagneticRegion covers it.
    for (Kind kind : { Electric, Plate }) {
        const char *name = kind == Electric ? "field" : "plate";
        // Shift turns by 1 degree and Control by 6.
        QTest::addRow("%s shift away", name) << kind << 120 << shift << 0 << 1;
        QTest::addRow("%s shift towards", name) << kind << -120 << shift << 0 << -1;
        QTest::addRow("%s control away", name) << kind << 120 << control << 0 << 6;
        // Only the sign of delta counts: -240 turns by -6, not by -12.
        QTest::addRow("%s control towards", name) << kind << -240 << control << 0 << -6;
        // Any other combination, including both keys together, leaves the angle alone, yet
        // wheelTurns expects the event to be accepted in these rows as well.
        QTest::addRow("%s both", name) << kind << 120 << (shift | control) << 0 << 0;
        QTest::addRow("%s none", name) << kind << 120 << Qt::KeyboardModifiers() << 0 << 0;
        QTest::addRow("%s alt", name)
            << kind << 120 << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 0;
        QTest::addRow("%s delta 0", name) << kind << 0 << shift << 0 << 0;
        // Angles from a file may lie at the ends of int: there the turn stops.
        QTest::addRow("%s control at the largest angle", name)
            << kind << 120 << control << most - 3 << most;
        QTest::addRow("%s shift at the largest angle", name)
            << kind << 120 << shift << most << most;
        // Here least + 2 minus 6 would fall below int's minimum, so the turn ends at least.
        QTest::addRow("%s control at the smallest angle", name)
            << kind << -120 << control << least + 2 << least;
    }
}

void TestFieldItems::wheelTurns()
{
    QFETCH(Kind, kind);
    QFETCH(int, delta);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, start);
    QFETCH(int, angle);
    QGraphicsScene scene;
    FieldItem *item = makeItem(kind, QRectF(0, 0, 100, 60));
    // With its editor already at the nearer end of its range, the editor
    // sends nothing back and the item keeps an angle from a file as it is.
    item->setRotation(start > 0 ? 359 : 0);
    item->setRotation(start);
    QCOMPARE(item->rotation(), start);
    scene.addItem(item);
    // The field turns about (51, 31), and (50, 5) is about 26 px from there, nearer than the
    // closest edge at 29 px. The cursor therefore stays over the region at any start angle.
    std::unique_ptr<QGraphicsSceneWheelEvent> event(wheelAt(QPointF(50, 5), delta, modifiers));
    // Events start out accepted. Ignoring this one first makes the final check fail if no item
    // received it.
    event->ignore();
    QCoreApplication::sendEvent(&scene, event.get());
    QCOMPARE(item->rotation(), angle);
    QVERIFY(event->isAccepted()); // the view never scrolls over such an item
}

void TestFieldItems::wheelPassesMagneticRegion()
{
    QGraphicsScene scene;
    auto *below = new HomoEFieldItem(QRectF(0, 0, 100, 60));
    auto *above = new HomoBFieldItem(QRectF(0, 0, 100, 60));
    // The magnetic region lies on top and is offered the event first. It has to decline, or the
    // electric field underneath would not get its turn.
    below->setZValue(10);
    above->setZValue(11);
    scene.addItem(below);
    scene.addItem(above);
    std::unique_ptr<QGraphicsSceneWheelEvent> event(
        wheelAt(QPointF(50, 30), 120, Qt::ShiftModifier));
    QCoreApplication::sendEvent(&scene, event.get());
    QCOMPARE(above->rotation(), 0);
    QCOMPARE(below->rotation(), 1);

    // Alone, the magnetic region leaves the event to the view.
    delete below;
    // Deleting the lower item also took it out of the scene, so nobody is left to accept the
    // event.
    std::unique_ptr<QGraphicsSceneWheelEvent> alone(
        wheelAt(QPointF(50, 30), 120, Qt::ControlModifier));
    QCoreApplication::sendEvent(&scene, alone.get());
    QCOMPARE(above->rotation(), 0);
    QVERIFY(!alone->isAccepted());
}

// The second entry's label depends on the selection at the moment the menu is built, so each test
// builds its own menu.
void TestFieldItems::contextMenuEntries_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("second");
    QTest::newRow("selected field") << Electric << true << "Abwählen";
    QTest::newRow("unselected field") << Electric << false << "Auswählen";
    QTest::newRow("selected magnetic") << Magnetic << true << "Abwählen";
    QTest::newRow("unselected plate") << Plate << false << "Auswählen";
}

void TestFieldItems::contextMenuEntries()
{
    QFETCH(Kind, kind);
    QFETCH(bool, selected);
    QFETCH(QString, second);
    QGraphicsScene scene;
    FieldItem *item = makeItem(kind, QRectF(0, 0, 100, 60));
    scene.addItem(item);
    item->setSelected(selected);
    // The menu comes without a parent, so the caller has to delete it.
    const std::unique_ptr<QMenu> menu(item->createContextMenu());
    QVERIFY(!menu->parent());
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    // The order matters: contextMenuDeleteRemovesItem picks the first entry by its index.
    QCOMPARE(actions[0]->text(), QStringLiteral("Löschen"));
    QCOMPARE(actions[1]->text(), second);
    actions[1]->trigger();
    QCOMPARE(item->isSelected(), !selected);
}

void TestFieldItems::contextMenuDeleteRemovesItem()
{
    // The real handler: the menu runs, "Löschen" is chosen with the keyboard,
    // the item is destroyed while its own handler still runs.
    QGraphicsScene scene;
    auto *item = new StopperItem(QPointF(0, 0), QPointF(100, 0));
    scene.addItem(item);
    // QPointers turn null when their object dies. After the event is sent, the raw pointer must
    // not be used any more; the guards tell whether item and editor are gone.
    QPointer<FieldItem> guardItem(item);
    QPointer<QWidget> guardEditor(item->editorWidget());
    bool chosen = false;
    // Armed before the event is sent, because the menu blocks inside sendEvent until it is closed.
    // The timer fires in the menu's own event loop and operates it from there.
    QTimer::singleShot(0, this, [&chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without an open menu chosen stays false, and the check after sendEvent reports it.
        if (!menu)
            return;
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
        chosen = true;
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    // Two points at y = 0 give a plate 10 high, so (50, 5) lies in its middle.
    event.setScenePos(QPointF(50, 5));
    event.setScreenPos(QPoint(50, 5));
    QCoreApplication::sendEvent(&scene, &event);
    QVERIFY(chosen);
    QVERIFY(guardItem.isNull());
    QVERIFY(guardEditor.isNull());
    QVERIFY(scene.items().isEmpty());
}

void TestFieldItems::isInField_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    for (Kind kind : { Electric, Magnetic }) {
        const char *name = kind == Electric ? "E" : "B";
        QTest::addRow("%s origin", name) << kind << QPointF(0, 0) << true;
        // The field test spans the bounding size, 102 x 62, from the item's origin with both
        // borders included. It therefore reaches 2 px past the drawn right and bottom edges.
        QTest::addRow("%s far corner with margin", name) << kind << QPointF(102, 62) << true;
        // Outside although the bounding rectangle begins at -2: the margin does not count on the
        // left and top.
        QTest::addRow("%s left of it", name) << kind << QPointF(-0.5, 10) << false;
        QTest::addRow("%s above it", name) << kind << QPointF(10, -0.5) << false;
        QTest::addRow("%s right of it", name) << kind << QPointF(102.5, 10) << false;
        QTest::addRow("%s below it", name) << kind << QPointF(10, 62.5) << false;
    }
}

void TestFieldItems::isInField()
{
    QFETCH(Kind, kind);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    const std::unique_ptr<FieldItem> item(makeItem(kind, QRectF(0, 0, 100, 60)));
    // isInField is called on the concrete classes. Every kind but Electric takes the magnetic
    // cast, so the rows must not contain a plate.
    if (kind == Electric)
        QCOMPARE(static_cast<HomoEFieldItem *>(item.get())->isInField(point), inside);
    else
        QCOMPARE(static_cast<HomoBFieldItem *>(item.get())->isInField(point), inside);
}

void TestFieldItems::isFieldItemTellsKinds()
{
    SimulScene scene;
    QGraphicsRectItem handle(0, 0, 5, 5);
    // Null is a valid argument and counts as not being a field item.
    QVERIFY(!isFieldItem(nullptr));
    QVERIFY(!isFieldItem(scene.probeItem()));
    QVERIFY(!isFieldItem(scene.flightPathItem()));
    QVERIFY(!isFieldItem(&handle));
    for (Kind kind : { Electric, Magnetic, Plate }) {
        const std::unique_ptr<FieldItem> item(makeItem(kind, QRectF(0, 0, 10, 10)));
        QVERIFY(isFieldItem(item.get()));
    }
}

void TestFieldItems::eFieldLineGeometry_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("visible");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // Lines stand at multiples of the distance 14. The next one, at 98, would carry an arrowhead
    // reaching to 101, beyond the width of 100.
    const QList<int> six({ 14, 28, 42, 56, 70, 84 });
    QTest::newRow("100 x 60") << QRectF(0, 0, 100, 60) << kEverywhere << six << 10 << 50;
    QTest::newRow("arrowhead 2 px short of the edge")
        << QRectF(0, 0, 90, 60) << kEverywhere << six << 10 << 50;
    // The arrowhead at 84 reaches to 87. A width of 90 leaves 3 px and keeps the line; 89 leaves 2
    // and drops it.
    QTest::newRow("arrowhead too close to the edge")
        << QRectF(0, 0, 89, 60) << kEverywhere << QList<int>({ 14, 28, 42, 56, 70 }) << 10 << 50;
    // The arrowhead ends 10 above the lower edge and is 8 long. At height 17 it would start at -1,
    // above the region; at 18 it just fits, from 0 to 8.
    QTest::newRow("17 high") << QRectF(0, 0, 100, 17) << kEverywhere << QList<int>() << 0 << 0;
    QTest::newRow("18 high") << QRectF(0, 0, 100, 18) << kEverywhere << six << 10 << 8;
    // The first line lies at -20.5 + 14 = -6.5 and becomes -6, not -7. The ends 13.7 and 53.7
    // become 13 and 53.
    QTest::newRow("truncated toward zero") << QRectF(-20.5, 3.7, 100, 60) << kEverywhere
                                           << QList<int>({ -6, 7, 21, 35, 49, 63 }) << 13 << 53;
    QTest::newRow("negative width")
        << QRectF(0, 0, -100, 60) << kEverywhere << QList<int>() << 0 << 0;
    // The line at 28 lies left of the visible range 30 to 50, but its arrowhead reaches to 31, so
    // it must be kept. The one at 56 starts at 53 and is left out.
    QTest::newRow("only the visible ones")
        << QRectF(0, 0, 100, 60) << QRectF(30, 0, 20, 60) << QList<int>({ 28, 42 }) << 10 << 50;
    QTest::newRow("none visible") << QRectF(0, 0, 100, 60) << QRectF(0, 100, 100, 60)
                                  << QList<int>() << 0 << 0;
}

void TestFieldItems::eFieldLineGeometry()
{
    QFETCH(QRectF, rect);
    QFETCH(QRectF, visible);
    // Rows without lines give 0 for top and bottom; the loop does not run then, so those values
    // are not looked at.
    QFETCH(QList<int>, xs);
    QFETCH(int, top);
    QFETCH(int, bottom);
    const QList<EFieldLine> lines = eFieldLines(rect, 14, visible);
    QList<int> got;
    for (const EFieldLine &l : lines) {
        got << l.line.x1();
        QCOMPARE(l.line.x2(), l.line.x1());
        QCOMPARE(l.line.y1(), top);
        QCOMPARE(l.line.y2(), bottom);
        // Exact corners: tip at the line's lower end, 6 wide, 8 long.
        const double tipX = l.arrowHead.value(0).x();
        // The shaft has whole coordinates while the arrowhead keeps its exact ones. The shaft's x
        // must be the truncated tip, not the rounded one.
        QCOMPARE(int(std::trunc(tipX)), l.line.x1());
        const double tipY = rect.bottom() - 10;
        QCOMPARE(l.arrowHead,
            QPolygonF(
                { QPointF(tipX, tipY), QPointF(tipX - 3, tipY - 8), QPointF(tipX + 3, tipY - 8) }));
    }
    QCOMPARE(got, xs);
}

void TestFieldItems::eFieldPixels()
{
    HomoEFieldItem item(QRectF(0, 0, 100, 60));
    const QImage image = paintItem(&item);
    // With height 60 the shaft runs from y 10 to 50 and the arrowhead takes up 42 to 50. Row 30 is
    // above the head, so the pixels beside the line must be white there.
    for (int x : { 14, 28, 42, 56, 70, 84 }) {
        QCOMPARE(image.pixel(x, 10), kBlue);
        QCOMPARE(image.pixel(x, 30), kBlue);
        QCOMPARE(image.pixel(x, 50), kBlue); // the tip
        QCOMPARE(image.pixel(x, 46), kBlue); // inside the arrowhead
        QCOMPARE(image.pixel(x, 9), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, 51), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x - 1, 30), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x + 1, 30), qRgb(255, 255, 255));
    }
    // Nothing right of the last arrowhead (84 + 3), no line at 98.
    QCOMPARE(countPixels(image, QRect(88, 1, 11, 59), kBlue), 0);
    // The outline, one pixel wide.
    QCOMPARE(image.pixel(0, 30), kBlue);
    QCOMPARE(image.pixel(50, 0), kBlue);
    QCOMPARE(image.pixel(1, 30), qRgb(255, 255, 255));
}

void TestFieldItems::eFieldLowRegion_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("17") << 17.0 << false;
    QTest::newRow("18") << 18.0 << true;
}

void TestFieldItems::eFieldLowRegion()
{
    QFETCH(double, height);
    QFETCH(bool, drawn);
    HomoEFieldItem item(QRectF(0, 0, 100, height));
    const QImage image = paintItem(&item);
    // At height 18 the line goes from y 10 to 8, so (14, 9) lies on it.
    QCOMPARE(image.pixel(14, 9) == kBlue, drawn);
    // Counts strictly inside the outline, which has the same blue and would otherwise make an
    // empty region look drawn.
    QCOMPARE(countPixels(image, QRect(1, 1, 98, int(height) - 1), kBlue) > 0, drawn);
}

void TestFieldItems::bFieldSymbolGeometry_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("intoPlane");
    QTest::addColumn<QList<QPointF>>("corners");
    // The pitch is the distance 15 plus the symbol's size: 23 for crosses of 8 and 27 for ringed
    // dots of 12. Points come row by row, the order the test compares in.
    auto grid = [](double x0, double y0, double pitch, int columns, int rows) {
        QList<QPointF> points;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                points << QPointF(x0 + j * pitch, y0 + i * pitch);
        return points;
    };
    QTest::newRow("crosses") << QRectF(0, 0, 100, 60) << true << grid(15, 15, 23, 4, 2);
    QTest::newRow("ringed dots") << QRectF(0, 0, 100, 60) << false << grid(15, 15, 27, 3, 2);
    // A cross would end at 15 + 8 = 23, inside the region but too near the edge, so none is drawn.
    // At 28 there is room for one row.
    QTest::newRow("26 high") << QRectF(0, 0, 100, 26) << true << QList<QPointF>();
    QTest::newRow("28 high") << QRectF(0, 0, 100, 28) << true << grid(15, 15, 23, 4, 1);
    // The cross at 4.3 ends at 12.3 and the region at 15.3. That gap of 3 is the one that rules
    // out the cross in the 26 high row, so the rule depends on the origin as well as the height.
    QTest::newRow("origin offset relaxes the edge rule")
        << QRectF(0, -10.7, 100, 26) << true << grid(15, 4.3, 23, 4, 1);
    QTest::newRow("not a number") << QRectF(0, 0, qQNaN(), 60) << true << QList<QPointF>();
    QTest::newRow("negative height") << QRectF(0, 0, 100, -60) << true << QList<QPointF>();
}

void TestFieldItems::bFieldSymbolGeometry()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, intoPlane);
    QFETCH(QList<QPointF>, corners);
    const QList<QPointF> got
        = bFieldSymbolCorners(rect, 15, bFieldSymbolSize(intoPlane), kEverywhere);
    // Has to come before the loop, which uses indices from got to read corners; a mismatch ends
    // the test here.
    QCOMPARE(got.size(), corners.size());
    for (int k = 0; k < got.size(); ++k)
        QVERIFY2(std::abs(got[k].x() - corners[k].x()) < 1e-9
                && std::abs(got[k].y() - corners[k].y()) < 1e-9,
            qPrintable(
                QStringLiteral("symbol %1 at %2, %3").arg(k).arg(got[k].x()).arg(got[k].y())));
}

void TestFieldItems::bFieldCrossPixels()
{
    HomoBFieldItem item(QRectF(0, 0, 100, 60));
    const QImage image = paintItem(&item);
    // Each cross consists of the two diagonals of a square 8 wide, so all four corners and the
    // middle are green while the middle of the top side stays white.
    for (int y : { 15, 38 }) {
        for (int x : { 15, 38, 61, 84 }) {
            QCOMPARE(image.pixel(x, y), kGreen);
            QCOMPARE(image.pixel(x + 4, y + 4), kGreen);
            QCOMPARE(image.pixel(x + 8, y + 8), kGreen);
            QCOMPARE(image.pixel(x + 8, y), kGreen);
            QCOMPARE(image.pixel(x, y + 8), kGreen);
            QCOMPARE(image.pixel(x + 4, y), qRgb(255, 255, 255));
        }
    }
    // The last column ends at 84 + 8 = 92 and the last row at 38 + 8 = 46. The strips beyond, up
    // to the outline, must be empty.
    QCOMPARE(countPixels(image, QRect(93, 1, 6, 58), kGreen), 0);
    QCOMPARE(countPixels(image, QRect(1, 47, 98, 12), kGreen), 0);
}

void TestFieldItems::bFieldDotPixels()
{
    HomoBFieldItem item(QRectF(0, 0, 100, 60));
    item.setIsDirectionIntoPlane(false);
    const QImage image = paintItem(&item);
    for (int y : { 15, 42 }) {
        for (int x : { 15, 42, 69 }) {
            // The 2 x 2 dot at the centre, an empty ring around it.
            for (int dy : { 5, 6 })
                for (int dx : { 5, 6 })
                    QCOMPARE(image.pixel(x + dx, y + dy), kGreen);
            for (int d : { 4, 7 }) {
                QCOMPARE(image.pixel(x + d, y + 6), qRgb(255, 255, 255));
                QCOMPARE(image.pixel(x + 6, y + d), qRgb(255, 255, 255));
            }
            QCOMPARE(image.pixel(x, y + 6), kGreen); // the ring's left
        }
    }
    // The last ring ends at 69 + 12 = 81; a fourth column at 96 would not fit.
    QCOMPARE(countPixels(image, QRect(83, 1, 16, 58), kGreen), 0);
}

void TestFieldItems::bFieldLowRegion_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("26") << 26.0 << false;
    QTest::newRow("28") << 28.0 << true;
}

void TestFieldItems::bFieldLowRegion()
{
    QFETCH(double, height);
    QFETCH(bool, drawn);
    HomoBFieldItem item(QRectF(0, 0, 100, height));
    const QImage image = paintItem(&item);
    // (15, 15) is the top left corner of the first cross, so it is green exactly when a row of
    // symbols is drawn.
    QCOMPARE(image.pixel(15, 15) == kGreen, drawn);
    QCOMPARE(countPixels(image, QRect(1, 1, 98, int(height) - 1), kGreen) > 0, drawn);
}

void TestFieldItems::absurdRegionsDrawOnlyWhatIsVisible()
{
    // A file may bring any size; painting must still end.
    const QRectF window(0, 0, 200, 100);
    // Lines at 14, 28 and so on up to 196 fall into the 200 wide window, 14 in all; the next, at
    // 210, has its arrowhead starting at 207.
    QCOMPARE(eFieldLines(QRectF(0, 0, 1e300, 60), 14, window).size(), 14);
    // Nine columns from 15 to 199 and four rows from 15 to 84 begin inside the window, whatever
    // the size of the region.
    QCOMPARE(bFieldSymbolCorners(QRectF(0, 0, 1e300, 1e300), 15, 8, window).size(), 9 * 4);
    QVERIFY(eFieldLines(QRectF(0, 0, std::numeric_limits<double>::infinity(), 60), 14, window)
                .isEmpty());

    // The origin is so far away that the first visible symbol has an index of about 4.3e13, more
    // than a 32-bit int can count.
    HomoBFieldItem huge(QRectF(-1e15, -1e15, 3e15, 3e15));
    const QImage image = paintItem(&huge);
    QVERIFY(countPixels(image, image.rect(), kGreen) > 0);
    HomoEFieldItem wide(QRectF(0, 0, 1e18, 60));
    QCOMPARE(paintItem(&wide).pixel(14, 30), kBlue);
}

void TestFieldItems::paintedThroughScene_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1:1") << 1.0;
    QTest::newRow("zoomed in") << 2.0;
}

void TestFieldItems::paintedThroughScene()
{
    // The scene paints with the item's position and the view's scale in the
    // painter: the lines must still be found where the item stands.
    QFETCH(double, scale);
    QGraphicsScene scene;
    auto *e = new HomoEFieldItem(QRectF(0, 0, 100, 60));
    auto *b = new HomoBFieldItem(QRectF(0, 0, 100, 60));
    scene.addItem(e);
    scene.addItem(b);
    // The two items stand apart, and neither at the origin, so lines placed without regard to the
    // item's position would miss the sampled pixels.
    e->setPos(230, 20);
    b->setPos(30, 120);
    const QRectF source(0, 0, 400, 200);
    QImage image((source.size() * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), source);
    // The painter has to finish before the image is read.
    painter.end();
    // Takes scene coordinates: at scale 2 the scene point (244, 50) is read at pixel (488, 100).
    auto at = [&](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
    for (int x : { 14, 28, 42, 56, 70, 84 })
        QCOMPARE(at(230 + x, 20 + 30), kBlue);
    for (int x : { 15, 38, 61, 84 })
        QCOMPARE(at(30 + x + 4, 120 + 15 + 4), kGreen);
}

void TestFieldItems::selectionPattern_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("selected");
    for (Kind kind : { Electric, Magnetic, Plate }) {
        const char *name = kind == Electric ? "E" : kind == Magnetic ? "B" : "plate";
        QTest::addRow("%s selected", name) << kind << true;
        QTest::addRow("%s unselected", name) << kind << false;
    }
}

void TestFieldItems::selectionPattern()
{
    QFETCH(Kind, kind);
    QFETCH(bool, selected);
    const std::unique_ptr<FieldItem> item(makeItem(kind, QRectF(0, 0, 100, 60)));
    // Selection works without a scene, since the item keeps the flag itself; the check that
    // follows makes sure of it.
    item->setSelected(selected);
    QCOMPARE(item->isSelected(), selected);
    const QImage image = paintItem(item.get());
    // Dark pixels inside: the black pattern, under the translucent plate.
    int dark = 0;
    for (int y = 1; y < 60; ++y) {
        for (int x = 1; x < 100; ++x) {
            const QRgb p = image.pixel(x, y);
            // Field lines and symbols are dark themselves and are excluded by their exact colour.
            // The limits fit black seen through the plate, about (127, 158): the plate over white,
            // about (194, 225), is not counted.
            dark += p != kGreen && p != kBlue && qRed(p) < 140 && qGreen(p) < 170;
        }
    }
    if (selected) {
        // The interior has 99 x 59 = 5841 pixels. Between 292 and 1460 dark ones means a sparse
        // pattern, neither a few stray pixels nor a solid fill.
        QVERIFY(dark > 99 * 59 / 20);
        QVERIFY(dark < 99 * 59 / 4);
    } else {
        QCOMPARE(dark, 0);
    }
}

void TestFieldItems::plateIsTranslucent()
{
    StopperItem plate(QPointF(0, 0), QPointF(100, 0));
    plate.setRectF(QRectF(0, 0, 100, 60));
    const QImage image = paintItem(&plate);
    QCOMPARE(image.pixel(0, 30), qRgb(172, 214, 255)); // opaque outline
    // For red, 172 * 188 / 255 + 255 * 67 / 255 is about 194; for green, starting from 214, about
    // 225. The tolerance of 1 allows for rounding in the blending.
    const QRgb inside = image.pixel(50, 30);
    // 188 of 255 of the light blue over white.
    QVERIFY(std::abs(qRed(inside) - 194) <= 1);
    QVERIFY(std::abs(qGreen(inside) - 225) <= 1);
    QCOMPARE(qBlue(inside), 255);
}

// The moc output is included after this line because the test class, with its Q_OBJECT, is
// declared in a .cpp file and not in a header.
VEMO_TEST_MAIN(TestFieldItems)
#include "tst_fielditems.moc"
