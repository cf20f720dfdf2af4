// The value cells of the data dock's read-out: they look and behave like the
// selectable labels they replace, show the value of the point the animation
// stands on, and a value that does not change costs neither a repaint nor a
// new layout of the form.

#include "testsupport.h"

#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/probedatawidget.h"
#include "widgets/readoutlabel.h"

#include <QAccessible>
#include <QGraphicsItemAnimation>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

namespace {

// Counts the events of one type a widget receives.
class EventCounter : public QObject
{
public:
    EventCounter(QWidget *watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

// A read-out cell in a grid row as the data dock has it, shown.
struct Row
{
    QGroupBox group;
    ReadoutLabel *label = nullptr;

    explicit Row(const QString &text)
    {
        auto *grid = new QGridLayout(&group);
        grid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        label = new ReadoutLabel(text);
        grid->addWidget(label, 0, 1, Qt::AlignCenter);
        group.show();
    }
};

QImage picture(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A positive charge at rest in an electric field: every point has its own
// place and speed.
void accelerated(SimulScene &scene)
{
    auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 400));
    scene.addItem(field);
    field->setPos(-200, -200);
    field->setFieldPower(50);
    scene.probeItem()->setCharge(1.6e-19);
    scene.probeItem()->setMasse(1.67e-27);
    scene.setSteps(3000);
}

QString cell(QWidget &form, const char *name)
{
    auto *label = form.findChild<ReadoutLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

} // namespace

class TestReadoutLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pixel for pixel a selectable, centred QLabel of the same size and
    // text: enabled and greyed, fitting and in a cell grown by a wider value.
    void looksLikeSelectableLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("widerBefore");
        QTest::newRow("pixels") << QStringLiteral("961 px") << true << QString();
        QTest::newRow("metres greyed") << QStringLiteral("9.61 m") << false << QString();
        QTest::newRow("speed") << QStringLiteral("-7.5e+05 m/s") << true << QString();
        QTest::newRow("grown") << QStringLiteral("3.71 m") << true << QStringLiteral("-1.23e+04 m");
        QTest::newRow("grown greyed")
            << QStringLiteral("1 px") << false << QStringLiteral("-2.05e+03 px");
    }
    void looksLikeSelectableLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, widerBefore);
        const QString first = widerBefore.isEmpty() ? text : widerBefore;
        QWidget box;
        auto *label = new ReadoutLabel(first, &box);
        label->showText(text);
        auto *reference = new QLabel(text, &box);
        reference->setTextInteractionFlags(Qt::TextSelectableByMouse);
        reference->setAlignment(Qt::AlignCenter);
        reference->setFixedSize(label->size());
        // The size of a fresh label of the widest text shown.
        QLabel widest(first);
        widest.setTextInteractionFlags(Qt::TextSelectableByMouse);
        QCOMPARE(label->size(), widest.sizeHint());
        box.setEnabled(enabled);
        QCOMPARE(label->text(), text);
        QCOMPARE(picture(label), picture(reference));
    }

    // In its group box, as the data dock has it: the group's frame and
    // shade show through exactly as around a plain label, enabled and
    // greyed, also after the group was resized.
    void looksTheSameInItsGroup_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("greyed") << false;
    }
    void looksTheSameInItsGroup()
    {
        QFETCH(bool, enabled);
        const QString text = QStringLiteral("-7.5e+05 m/s");
        QGroupBox readoutGroup(QStringLiteral("Geschwindigkeit"));
        auto *readoutGrid = new QGridLayout(&readoutGroup);
        auto *label = new ReadoutLabel(QStringLiteral("0,00 m/s"));
        readoutGrid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        readoutGrid->addWidget(label, 0, 1, Qt::AlignCenter);
        label->showText(text);
        QGroupBox plainGroup(QStringLiteral("Geschwindigkeit"));
        auto *plainGrid = new QGridLayout(&plainGroup);
        auto *plain = new QLabel(text);
        plain->setTextInteractionFlags(Qt::TextSelectableByMouse);
        plain->setAlignment(Qt::AlignCenter);
        plain->setFixedSize(label->size());
        plainGrid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        plainGrid->addWidget(plain, 0, 1, Qt::AlignCenter);
        for (QGroupBox *group : { &readoutGroup, &plainGroup }) {
            group->setEnabled(enabled);
            group->resize(260, 60);
            group->show();
            QVERIFY(QTest::qWaitForWindowExposed(group));
        }
        QCOMPARE(label->geometry(), plain->geometry());
        QCOMPARE(picture(&readoutGroup), picture(&plainGroup));
        for (QGroupBox *group : { &readoutGroup, &plainGroup })
            group->resize(300, 80);
        QCoreApplication::processEvents();
        label->showText(QStringLiteral("8 m/s"));
        plain->setText(QStringLiteral("8 m/s"));
        QCOMPARE(picture(&readoutGroup), picture(&plainGroup));
    }

    // The same text again repaints nothing; a narrower one repaints the
    // cell but keeps its size, so the form is not laid out again; a wider
    // one grows the cell.
    void changesOnlyWhatChanged()
    {
        Row row(QStringLiteral("0,00 px"));
        QVERIFY(QTest::qWaitForWindowExposed(&row.group));
        row.label->showText(QStringLiteral("-123 px"));
        QCoreApplication::processEvents();
        const QSize size = row.label->size();

        EventCounter paints(row.label, QEvent::Paint);
        EventCounter layouts(&row.group, QEvent::LayoutRequest);
        row.label->showText(QStringLiteral("-123 px"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);

        row.label->showText(QStringLiteral("12 px"));
        QCoreApplication::processEvents();
        QTRY_COMPARE(paints.count, 1);
        QCOMPARE(row.label->text(), QStringLiteral("12 px"));
        QCOMPARE(row.label->size(), size);
        QCOMPARE(layouts.count, 0);

        row.label->showText(QStringLiteral("-1.23e+04 px"));
        QTRY_VERIFY(row.label->width() > size.width());
        QCOMPARE(row.label->text(), QStringLiteral("-1.23e+04 px"));
    }

    // Selecting with the mouse works as on any selectable label, and the
    // next value drops the selection.
    void selectableByMouse()
    {
        Row row(QStringLiteral("-7.5e+05 m/s"));
        QVERIFY(QTest::qWaitForWindowExposed(&row.group));
        ReadoutLabel *label = row.label;
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, y));
        QCOMPARE(label->selectedText(), QStringLiteral("-7.5e+05 m/s"));
        label->showText(QStringLiteral("8 m/s"));
        QCOMPARE(label->text(), QStringLiteral("8 m/s"));
        label->repaint();
        QVERIFY(!label->hasSelectedText());
    }

    // Screen readers (and tests) read the value as the label's accessible
    // name, as from a QLabel.
    void accessibleValue()
    {
        Row row(QStringLiteral("0,00 m"));
        row.label->showText(QStringLiteral("4.2 m"));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(row.label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("4.2 m"));
    }

    // Through the scene's time line: after each tick the seven cells show
    // the place of the drawn probe and the speed of the point the read-out
    // picks; a tick that changes no value repaints no cell.
    void showsTheShownPointAfterTicks()
    {
        SimulScene scene;
        accelerated(scene);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        ProbeDataWidget form(&scene);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QList<double> keys;
        for (const auto &frame : scene.animation()->posList())
            keys << frame.first;
        GraphicsEllipseItem *probe = scene.probeItem();
        const QString mps = QStringLiteral(" m/s");
        const int duration = scene.timeLine()->duration();
        QStringList shown;
        for (double part : { 0.2, 0.55, 0.9 }) {
            scene.timeLine()->setCurrentTime(int(part * duration));
            const double value = scene.timeLine()->currentValue();
            const QPointF p = probe->scenePos();
            QVERIFY(p != QPointF());
            QCOMPARE(cell(form, "posXPixelLabel"), formatGeneral(p.x(), 3) + QStringLiteral(" px"));
            QCOMPARE(cell(form, "posYPixelLabel"), formatGeneral(p.y(), 3) + QStringLiteral(" px"));
            const double mpp = scene.meterPerPx();
            QCOMPARE(
                cell(form, "posXMeterLabel"), formatGeneral(p.x() * mpp, 3) + QStringLiteral(" m"));
            QCOMPARE(
                cell(form, "posYMeterLabel"), formatGeneral(p.y() * mpp, 3) + QStringLiteral(" m"));
            const qsizetype d = Integration::readOutIndex(keys, value, probe->pathSpeedsY().size());
            const double vx = probe->pathSpeedsX().at(d);
            const double vy = probe->pathSpeedsY().at(d);
            QCOMPARE(cell(form, "speedXLabel"), formatGeneral(vx, 3) + mps);
            QCOMPARE(cell(form, "speedYLabel"), formatGeneral(vy, 3) + mps);
            QCOMPARE(
                cell(form, "speedLabel"), formatGeneral(std::sqrt(vx * vx + vy * vy), 3) + mps);
        }

        QTest::qWait(100);
        QList<EventCounter *> paints;
        for (ReadoutLabel *label : form.findChildren<ReadoutLabel *>())
            paints << new EventCounter(label, QEvent::Paint);
        QCOMPARE(paints.size(), 7);
        scene.handleTimeLineValueChange(scene.timeLine()->currentValue());
        QCoreApplication::processEvents();
        for (const EventCounter *counter : std::as_const(paints))
            QCOMPARE(counter->count, 0);
        // The counters do see a tick that moves the probe.
        scene.timeLine()->setCurrentTime(int(0.4 * duration));
        const auto painted = [&paints] {
            return std::any_of(paints.cbegin(), paints.cend(),
                [](const EventCounter *counter) { return counter->count > 0; });
        };
        QTRY_VERIFY(painted());
        qDeleteAll(paints);
    }

    // While the animation plays the cells keep no text document for
    // selecting (a new value every frame drops a selection anyway); paused,
    // stopped or ended, a value can be selected with the mouse again, and
    // the cells look the same either way.
    void selectableWhenTheAnimationStands()
    {
        SimulScene scene;
        accelerated(scene);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        ProbeDataWidget form(&scene);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<ReadoutLabel *> cells = form.findChildren<ReadoutLabel *>();
        QCOMPARE(cells.size(), 7);
        const auto selectable = [&cells](bool wanted) {
            return std::all_of(cells.cbegin(), cells.cend(), [wanted](const ReadoutLabel *c) {
                return bool(c->textInteractionFlags() & Qt::TextSelectableByMouse) == wanted;
            });
        };
        QVERIFY(selectable(true));

        scene.startTimer();
        QCOMPARE(scene.timeLine()->state(), QTimeLine::Running);
        QVERIFY(selectable(false));
        QTRY_VERIFY(scene.timeLine()->currentTime() > 0);
        ReadoutLabel *x = form.findChild<ReadoutLabel *>(QStringLiteral("posXPixelLabel"));
        QVERIFY(x);
        const QImage playing = picture(x);

        scene.pauseTimer(true);
        QVERIFY(selectable(true));
        // Same text, same pixels as while playing.
        QCOMPARE(picture(x), playing);
        const int y = x->height() / 2;
        QTest::mousePress(x, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(x, QPoint(x->width() - 1, y));
        QTest::mouseRelease(x, Qt::LeftButton, {}, QPoint(x->width() - 1, y));
        QCOMPARE(x->selectedText(), x->text());

        scene.pauseTimer(false);
        QVERIFY(selectable(false));
        scene.stopTimer();
        QVERIFY(selectable(true));
    }
};

VEMO_TEST_MAIN(TestReadoutLabel)
#include "tst_readoutlabel.moc"
