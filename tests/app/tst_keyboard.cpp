// The window without a mouse: Tab walks only what can be seen, a key
// switches the tabs of a dock group, the menu "Einfügen" puts fields and
// the probe into the middle of the view, and the arrow keys move the
// selected field, each press one undo step. Every input is a real key event.

#include "comfortwindow.h"
#include "testsupport.h"

#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QUndoStack>

namespace {

QDockWidget *dockOf(const QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(w))
            return dock;
    }
    return nullptr;
}

// A docked dock is covered when another tab of its group is in front: the
// toolkit then keeps it out of the window's area.
bool covered(const QDockWidget *dock)
{
    return dock && !dock->isFloating() && dock->visibleRegion().isEmpty();
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    const QDockWidget *dock = dockOf(w);
    return QStringLiteral("%1 %2 in %3")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
            dock ? dock->objectName() : QStringLiteral("-"));
}

// The label of a control's row (its buddy label, else the label to its left
// in the grid).
QString rowLabel(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return QString();
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            return label->text();
    }
    QLabel *best = nullptr;
    const QRect c = control->geometry();
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect l = label->geometry();
        if (l.right() <= c.left() && std::abs(l.center().y() - c.center().y()) < c.height() / 2 + 2
            && (!best || l.right() > best->geometry().right()))
            best = label;
    }
    return best ? best->text() : QString();
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<ComfortWindow> m_window;

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = focused() ? focused() : m_window->w();
        QTest::keyClick(target, k, mods);
        ComfortWindow::settle();
    }
    QWidget *tab(bool forward = true)
    {
        key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        return focused();
    }
    QList<FieldItem *> fieldItems() const
    {
        QList<FieldItem *> items;
        for (QGraphicsItem *item : m_window->scene()->items()) {
            if (isFieldItem(item))
                items.append(static_cast<FieldItem *>(item));
        }
        return items;
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<ComfortWindow>();
        QVERIFY(QTest::qWaitForWindowActive(m_window->w()));
        m_window->view()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(m_window->view()->hasFocus());
    }
    void cleanup() { m_window.reset(); }

    // Round the whole focus chain both ways, in both window modes: the focus
    // never lands in a covered dock tab.
    void tabSkipsCoveredDocks_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("forward");
        QTest::newRow("edit, Tab") << false << true;
        QTest::newRow("edit, Shift+Tab") << false << false;
        QTest::newRow("simulation, Tab") << true << true;
        QTest::newRow("simulation, Shift+Tab") << true << false;
    }
    void tabSkipsCoveredDocks()
    {
        QFETCH(bool, simulation);
        QFETCH(bool, forward);
        if (simulation) {
            key(Qt::Key_R, Qt::ControlModifier);
            QVERIFY(m_window->act("simulModeAct")->isChecked());
            m_window->view()->setFocus(Qt::OtherFocusReason);
        }
        int inDocks = 0;
        for (int i = 0; i < 80; ++i) {
            QWidget *w = tab(forward);
            QVERIFY2(w, qPrintable(QStringLiteral("Tab %1 left no focus").arg(i + 1)));
            QVERIFY2(w->window() == m_window->w(), qPrintable(describe(w)));
            QVERIFY2(!covered(dockOf(w)),
                qPrintable(QStringLiteral("Tab %1 went to %2, on a covered tab")
                               .arg(i + 1)
                               .arg(describe(w))));
            inDocks += dockOf(w) != nullptr;
        }
        QVERIFY(inDocks > 0);
    }

    // Ctrl+Tab shows the next tab of the group and puts the focus on its
    // first control; Tab then walks that dock's controls in their rows'
    // order and leaves it. Ctrl+Shift+Tab goes back.
    void ctrlTabWalksTheGroup_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<QStringList>("docks");
        QTest::addColumn<QList<QStringList>>("rows");
        // The probe's start velocity keeps its described order: y before x.
        QTest::newRow("edit")
            << false << QStringList { "editSettingsDock", "fieldDock", "probeDock" }
            << QList<QStringList> {
                   { "Maximale Schrittanzahl:", "Zeit pro Schritt:", "Automatische Schrittlänge:",
                       "Schrittlänge:", "Ein Pixel entspricht:", "Rechenverfahren:" },
                   {},
                   { "x:", "y:", "Startgeschwindigkeit y:", "Startgeschwindigkeit x:",
                       "Beschleunigungsspannung:", "Ladung:", "Masse:", "Teilchen:",
                       // The beam's group, folded: its check box, which has no row.
                       "" }
               };
        QTest::newRow("simulation")
            << true << QStringList { "simulSettingsDock", "diagramDock", "dataDock" }
            << QList<QStringList> { { "Flugbahn anzeigen:", "Dauer der Animation:",
                                        "Simulationsgeschwindigkeit:", "Bahn behalten" },
                   { "Größe 1:", "Größe 2:", "" }, { "Anzeige aktivieren", "Vektoren anzeigen" } };
    }
    void ctrlTabWalksTheGroup()
    {
        QFETCH(bool, simulation);
        QFETCH(QStringList, docks);
        QFETCH(QList<QStringList>, rows);
        if (simulation) {
            key(Qt::Key_R, Qt::ControlModifier);
            QVERIFY(m_window->act("simulModeAct")->isChecked());
        }
        const qsizetype n = docks.size();
        for (qsizetype i = 0; i < n; ++i) {
            key(Qt::Key_Tab, Qt::ControlModifier);
            QDockWidget *dock = m_window->dock(docks.at(i).toLatin1().constData());
            QVERIFY2(!covered(dock), qPrintable(docks.at(i) + QStringLiteral(" not in front")));
            for (const QString &other : docks) {
                if (other != docks.at(i))
                    QVERIFY(covered(m_window->dock(other.toLatin1().constData())));
            }
            QStringList walk;
            for (QWidget *w = focused(); dockOf(w) == dock && walk.size() < 30; w = tab())
                walk << rowLabel(w);
            QCOMPARE(walk, rows.at(i));
        }
        // And back, one tab at a time.
        for (qsizetype i = n - 2; i >= -1; --i) {
            key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            const QString name = docks.at((i + n) % n);
            QVERIFY2(!covered(m_window->dock(name.toLatin1().constData())), qPrintable(name));
        }
    }

    // The menu "Einfügen" by its keys: the new field stands in the middle of
    // the view at its default size, selected, its editor in front with the
    // focus on its first field; one undo step takes it away again.
    void insertByKey_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("type");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("electric field") << int(Qt::Key_E) << int(HomoEFieldItem::Type)
                                        << QSizeF(120, 80) << QStringLiteral("Rotation:");
        QTest::newRow("magnetic field") << int(Qt::Key_B) << int(HomoBFieldItem::Type)
                                        << QSizeF(120, 80) << QStringLiteral("x:");
        QTest::newRow("plate") << int(Qt::Key_M) << int(StopperItem::Type) << QSizeF(120, 10)
                               << QStringLiteral("Rotation:");
    }
    void insertByKey()
    {
        QFETCH(int, letter);
        QFETCH(int, type);
        QFETCH(QSizeF, size);
        QFETCH(QString, firstRow);
        // Somewhere else than the origin, and once into an insert mode.
        m_window->view()->centerOn(QPointF(300, -140));
        m_window->act("sceneModeAct2")->trigger();
        const QPointF middle
            = m_window->view()->mapToScene(m_window->view()->viewport()->rect().center());
        QUndoStack *stack = m_window->w()->undoStack();
        const int steps = stack->count();

        key(Qt::Key(letter), Qt::ControlModifier | Qt::ShiftModifier);
        const QList<FieldItem *> items = fieldItems();
        QCOMPARE(items.size(), 1);
        FieldItem *item = items.first();
        QCOMPARE(item->type(), type);
        QCOMPARE(item->rectF(), QRectF(QPointF(0, 0), size));
        const QPointF centre = item->pos() + QPointF(size.width() / 2, size.height() / 2);
        QVERIFY2(
            std::abs(centre.x() - middle.x()) <= 0.5 && std::abs(centre.y() - middle.y()) <= 0.5,
            qPrintable(QStringLiteral("centre %1,%2, middle of the view %3,%4")
                           .arg(centre.x())
                           .arg(centre.y())
                           .arg(middle.x())
                           .arg(middle.y())));
        QVERIFY(item->isSelected());
        QCOMPARE(m_window->scene()->selectedItems().size(), 1);
        QCOMPARE(m_window->scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(m_window->act("sceneModeAct0")->isChecked());
        QDockWidget *fieldDock = m_window->dock("fieldDock");
        QVERIFY(!covered(fieldDock));
        QCOMPARE(dockOf(focused()), fieldDock);
        QVERIFY(item->editorWidget()->isAncestorOf(focused()));
        QCOMPARE(rowLabel(focused()), firstRow);
        QCOMPARE(stack->count(), steps + 1);

        // (Ctrl+Z in the focused field would undo its typing.)
        m_window->act("undoAct")->trigger();
        QVERIFY(fieldItems().isEmpty());
    }

    // The probe by its key: to the middle of the view, its editor in front
    // with the focus on x; one undo step.
    void placeProbeByKey()
    {
        m_window->view()->centerOn(QPointF(-200, 90));
        const QPointF middle
            = m_window->view()->mapToScene(m_window->view()->viewport()->rect().center());
        const QPointF before = m_window->probe()->pos();
        QUndoStack *stack = m_window->w()->undoStack();
        const int steps = stack->count();
        key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        const QPointF pos = m_window->probe()->pos();
        QVERIFY(std::abs(pos.x() - middle.x()) <= 0.5 && std::abs(pos.y() - middle.y()) <= 0.5);
        QVERIFY(!covered(m_window->dock("probeDock")));
        QCOMPARE(dockOf(focused()), m_window->dock("probeDock"));
        QCOMPARE(rowLabel(focused()), QStringLiteral("x:"));
        QCOMPARE(stack->count(), steps + 1);
        m_window->act("undoAct")->trigger();
        QCOMPARE(m_window->probe()->pos(), before);

        // Placed again, the focus still in x: what is typed replaces the
        // whole new value.
        key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(focused(), QStringLiteral("-150"));
        key(Qt::Key_Tab);
        QCOMPARE(m_window->probe()->pos().x(), -150.0);
        QCOMPARE(rowLabel(focused()), QStringLiteral("y:"));
        // And from the drawing, to a place whose value is longer.
        m_window->view()->centerOn(QPointF(-1234, 0));
        m_window->view()->setFocus(Qt::OtherFocusReason);
        key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(focused(), QStringLiteral("75"));
        key(Qt::Key_Tab);
        QCOMPARE(m_window->probe()->pos().x(), 75.0);
    }

    // The drawing shows that it holds the focus: a frame in the highlight
    // colour along its edge, gone when the focus goes.
    void drawingShowsItsFocus()
    {
        QWidget *viewport = m_window->viewport();
        const QColor highlight = m_window->view()->palette().color(QPalette::Highlight);
        const auto edge = [viewport] {
            const QImage image = viewport->grab().toImage();
            return QColor(image.pixel(1, image.height() / 2));
        };
        QTRY_VERIFY(m_window->view()->hasFocus());
        QCOMPARE(edge(), highlight);
        key(Qt::Key_Tab);
        QVERIFY(!m_window->view()->hasFocus());
        QVERIFY(edge() != highlight);
    }

    // Nothing is inserted in simulation mode.
    void noInsertingInSimulation()
    {
        key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(m_window->act("simulModeAct")->isChecked());
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(fieldItems().isEmpty());
        QVERIFY(!m_window->act("insertEFieldAct")->isEnabled());
    }

    // The arrow keys in the view move the selected field by one pixel, with
    // Shift by ten; each press is one undo step.
    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("delta");
        QTest::newRow("left") << int(Qt::Key_Left) << false << QPointF(-1, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPointF(1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPointF(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QPointF(0, 1);
        QTest::newRow("Shift+left") << int(Qt::Key_Left) << true << QPointF(-10, 0);
        QTest::newRow("Shift+down") << int(Qt::Key_Down) << true << QPointF(0, 10);
    }
    void arrowKeysMoveTheSelection()
    {
        QFETCH(int, arrow);
        QFETCH(bool, shift);
        QFETCH(QPointF, delta);
        key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fieldItems().size(), 1);
        FieldItem *item = fieldItems().first();
        // Back into the drawing by Tab, as without a mouse.
        for (int i = 0; i < 40 && focused() != m_window->view(); ++i)
            tab();
        QCOMPARE(focused(), m_window->view());
        const QPointF start = item->pos();
        QUndoStack *stack = m_window->w()->undoStack();
        const int steps = stack->count();
        const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_window->view(), Qt::Key(arrow), mods);
        ComfortWindow::settle();
        QCOMPARE(item->pos(), start + 3 * delta);
        QCOMPARE(stack->count(), steps + 3);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(item->pos(), start + 2 * delta);
        // Nothing selected: the arrows move nothing.
        m_window->scene()->clearSelection();
        QTest::keyClick(m_window->view(), Qt::Key(arrow), mods);
        ComfortWindow::settle();
        QCOMPARE(item->pos(), start + 2 * delta);
    }
};

VEMO_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
