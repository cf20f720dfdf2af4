/*
 * Checks the probe's form against the probe in both directions: values typed into the form reach
 * the probe on Enter or when the field loses focus, and values set on the probe show up in the
 * fields. Fields are found by group title and grid row, so the tests also pin down the form's
 * layout, ranges and tab order. With a bare probe the effects are expected at once; inside a
 * scene, position changes come back through the event loop, so those tests wait for them.
 */
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "testsupport.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/probechargewidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

QGroupBox *group(QWidget *form, const QString &title)
{
    const QList<QGroupBox *> groups = form->findChildren<QGroupBox *>();
    for (QGroupBox *g : groups) {
        if (g->title() == title)
            return g;
    }
    return nullptr;
}

// A missing group, a layout that is not a grid and an empty cell all give nullptr, so callers can
// test for absence without crashing.
QLayoutItem *cell(QWidget *form, const QString &title, int row, int column)
{
    QGroupBox *g = group(form, title);
    auto *grid = g ? qobject_cast<QGridLayout *>(g->layout()) : nullptr;
    return grid ? grid->itemAtPosition(row, column) : nullptr;
}

// Column 0 holds the label and column 1 the box. Exponent fields are found as well, since
// ExpDoubleSpinBox derives from QDoubleSpinBox.
QDoubleSpinBox *field(QWidget *form, const QString &title, int row)
{
    QLayoutItem *item = cell(form, title, row, 1);
    return item ? qobject_cast<QDoubleSpinBox *>(item->widget()) : nullptr;
}

QString shownText(QDoubleSpinBox *box)
{
    return box->findChild<QLineEdit *>()->text();
}

// Leaves out Enter on purpose, unlike a full entry: the text stays uncommitted, so a test can look
// at the probe before it commits by key or by focus loss.
void typeInto(QDoubleSpinBox *box, const QString &keys)
{
    box->selectAll();
    QTest::keyClicks(box, keys);
}

// These must equal the group titles the form shows, because every lookup by cell() or field() goes
// through them.
const QString geometrie = QStringLiteral("Geometrie");
const QString konstanten = QStringLiteral("Konstanten");

} // namespace

class TestProbeWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAndFields_data()
    {
        QTest::addColumn<QString>("groupTitle");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("exponentField");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        // Rows are grid rows: the "Geometrie" fields start at 1, the "Konstanten" fields at 0. The
        // last column is the text of a newly made probe, suffix included.
        QTest::newRow("x") << geometrie << 1 << "x:" << false << -5000.0 << 5000.0 << " px"
                           << "0.00 px";
        QTest::newRow("y") << geometrie << 2 << "y:" << false << -5000.0 << 5000.0 << " px"
                           << "0.00 px";
        QTest::newRow("vx") << geometrie << 3 << "Startgeschwindigkeit x:" << true << -299792458.0
                            << 299792458.0 << " m/s"
                            << "0.000 m/s";
        QTest::newRow("vy") << geometrie << 4 << "Startgeschwindigkeit y:" << true << -299792458.0
                            << 299792458.0 << " m/s"
                            << "0.000 m/s";
        QTest::newRow("charge") << konstanten << 0 << "Ladung:" << true << -1e200 << 1e200 << " As"
                                << "-1.600e-19 As";
        QTest::newRow("mass") << konstanten << 1 << "Masse:" << true << 0.0 << 1e200 << " kg"
                              << "9.109e-31 kg";
    }
    void layoutAndFields()
    {
        QFETCH(QString, groupTitle);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(bool, exponentField);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, suffix);
        QFETCH(QString, text);

        GraphicsEllipseItem probe;
        QWidget *form = probe.probeChargeWidget();

        QLayoutItem *labelCell = cell(form, groupTitle, row, 0);
        QVERIFY(labelCell);
        auto *labelWidget = qobject_cast<QLabel *>(labelCell->widget());
        QVERIFY(labelWidget);
        QCOMPARE(labelWidget->text(), label);
        QCOMPARE(labelCell->alignment(), Qt::AlignRight);

        QDoubleSpinBox *box = field(form, groupTitle, row);
        QVERIFY(box);
        auto *exp = qobject_cast<ExpDoubleSpinBox *>(box);
        // Checked both ways: an exponent field must be an ExpDoubleSpinBox, and a plain one must
        // not be.
        QCOMPARE(exp != nullptr, exponentField);
        if (exp) {
            // The box stores 50 decimals but shows 3. With few stored decimals a charge of
            // -1.6e-19 would be rounded to 0.
            QCOMPARE(exp->decimals(), 50);
            QCOMPARE(exp->displayDecimals(), 3);
        } else {
            QCOMPARE(box->decimals(), 2);
        }
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->suffix(), suffix);
        // With keyboard tracking on, half-typed numbers would be reported as values at each key,
        // before Enter.
        QVERIFY(!box->keyboardTracking());
        QCOMPARE(shownText(box), text);
    }

    void formStructure()
    {
        GraphicsEllipseItem probe;
        QWidget *form = probe.probeChargeWidget();
        // Having no parent makes the form a window of its own, which tabOrder() relies on when it
        // shows the form and waits for it to become active.
        QCOMPARE(form->parent(), nullptr);
        auto *layout = qobject_cast<QVBoxLayout *>(form->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(0)->widget(), group(form, geometrie));
        QCOMPARE(layout->itemAt(1)->widget(), group(form, konstanten));
        QCOMPARE(layout->itemAt(2)->widget(), group(form, QStringLiteral("Strahl")));
        // The fourth entry is a spacer after the three groups.
        QVERIFY(layout->itemAt(3)->spacerItem());
        QVERIFY(!cell(form, geometrie, 0, 0)); // the geometry grid starts at row 1
    }

    void tabOrder()
    {
        GraphicsEllipseItem probe;
        QWidget *form = probe.probeChargeWidget();
        form->show();
        // Keyboard focus needs an active window; without this wait setFocus() below might not take
        // effect yet.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QDoubleSpinBox *x = field(form, geometrie, 1);
        // From x the expected path runs through rows 2, 4 and 3, so the y speed comes before the x
        // speed, against the order of the rows on screen.
        const QList<QDoubleSpinBox *> expected
            = { field(form, geometrie, 2), field(form, geometrie, 4), field(form, geometrie, 3) };
        x->setFocus();
        QTRY_VERIFY(x->hasFocus());
        for (QDoubleSpinBox *next : expected) {
            // The key goes to whichever widget has the focus, so a wrong step in the chain shows
            // up at the next check.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(next->hasFocus());
        }
    }

    void typedValueReachesProbe_data()
    {
        QTest::addColumn<QString>("groupTitle");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::newRow("x") << geometrie << 1 << "100" << 100.0;
        QTest::newRow("y") << geometrie << 2 << "-12.5" << -12.5;
        QTest::newRow("vx") << geometrie << 3 << "2e+6" << 2e6;
        QTest::newRow("vy") << geometrie << 4 << "-3.5" << -3.5;
        QTest::newRow("charge") << konstanten << 0 << "3.2e-19" << 3.2e-19;
        // The mass field's minimum of 0 is itself a valid entry.
        QTest::newRow("mass 0 accepted") << konstanten << 1 << "0" << 0.0;
        QTest::newRow("mass") << konstanten << 1 << "1.67e-27" << 1.67e-27;
    }
    void typedValueReachesProbe()
    {
        QFETCH(QString, groupTitle);
        QFETCH(int, row);
        QFETCH(QString, keys);
        QFETCH(double, value);
        GraphicsEllipseItem probe;
        QDoubleSpinBox *box = field(probe.probeChargeWidget(), groupTitle, row);
        // The order matters, as the index below picks from it: x, y, both start speeds, charge,
        // mass.
        const std::function<double()> read[]
            = { [&] { return probe.pos().x(); }, [&] { return probe.pos().y(); },
                  [&] { return probe.startSpeedX(); }, [&] { return probe.startSpeedY(); },
                  [&] { return probe.charge(); }, [&] { return probe.masse(0); } };
        // "Geometrie" rows 1 to 4 map to 0 to 3, "Konstanten" rows 0 and 1 to 4 and 5. The y speed
        // in row 4 reads entry 3, the mass in row 1 entry 5.
        const int index = groupTitle == geometrie ? row - 1 : 4 + row;
        const double before = read[index]();

        typeInto(box, keys);
        QCOMPARE(read[index](), before); // nothing happens before Enter
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(read[index](), value);
    }

    void leavingTheFieldCommits()
    {
        GraphicsEllipseItem probe;
        QDoubleSpinBox *x = field(probe.probeChargeWidget(), geometrie, 1);
        typeInto(x, QStringLiteral("42"));
        QCOMPARE(probe.pos().x(), 0.0);
        // Sending the event straight to the box avoids the need for a shown, active window.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(x, &focusOut);
        QCOMPARE(probe.pos().x(), 42.0);
        // Committing x must leave the other coordinate alone.
        QCOMPARE(probe.pos().y(), 0.0);
    }

    void probeChangesReachFields()
    {
        GraphicsEllipseItem probe;
        QWidget *form = probe.probeChargeWidget();
        // The form already exists when the setters run, and no event loop turns before the texts
        // are read, so the fields have to follow synchronously.
        probe.setMasse(1.67262e-27);
        probe.setCharge(1.6e-19);
        probe.setStartSpeedX(12345.0);
        probe.setStartSpeedY(-0.5);
        QCOMPARE(shownText(field(form, konstanten, 1)), QStringLiteral("1.673e-27 kg"));
        QCOMPARE(shownText(field(form, konstanten, 0)), QStringLiteral("1.600e-19 As"));
        // 12345 lies exactly halfway between 1.234e+04 and 1.235e+04; the field is expected to
        // round up.
        QCOMPARE(shownText(field(form, geometrie, 3)), QStringLiteral("1.235e+04 m/s"));
        // Four significant digits: below 1 in exponent notation.
        QCOMPARE(shownText(field(form, geometrie, 4)), QStringLiteral("-5.000e-01 m/s"));
        probe.resetProbe();
        QCOMPARE(shownText(field(form, konstanten, 1)), QStringLiteral("9.109e-31 kg"));
        // Compares the stored value as well, since the text shows just four of its digits.
        QCOMPARE(field(form, konstanten, 1)->value(), 9.10938188e-31);
    }

    // In a scene the position comes back through the scene's change report,
    // rounded and bounded by the position fields.
    void positionFeedback_data()
    {
        QTest::addColumn<QPointF>("moveTo");
        QTest::addColumn<QPointF>("settlesAt");
        QTest::newRow("plain") << QPointF(30, -40) << QPointF(30, -40);
        QTest::newRow("rounded to two decimals")
            << QPointF(12.345, -7.006) << QPointF(12.35, -7.01);
        // Each coordinate is bounded on its own: 6000 becomes 5000 and -5000.5 becomes -5000.
        QTest::newRow("beyond the range") << QPointF(6000, -5000.5) << QPointF(5000, -5000);
    }
    void positionFeedback()
    {
        QFETCH(QPointF, moveTo);
        QFETCH(QPointF, settlesAt);
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        QWidget *form = probe->probeChargeWidget();
        probe->setPos(moveTo);
        // QGraphicsScene reports changes from the event loop, so the result is polled. The fields
        // are checked first, then that the probe has taken over their rounded and bounded values.
        QTRY_COMPARE(field(form, geometrie, 1)->value(), settlesAt.x());
        QTRY_COMPARE(field(form, geometrie, 2)->value(), settlesAt.y());
        QTRY_COMPARE(probe->pos(), settlesAt);
    }

    void enterInSceneMovesProbeOnly()
    {
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        QDoubleSpinBox *y = field(probe->probeChargeWidget(), geometrie, 2);
        QSignalSpy moved(probe, &GraphicsEllipseItem::ScenePosYChanged);
        typeInto(y, QStringLiteral("-250"));
        QTest::keyClick(y, Qt::Key_Return);
        QCOMPARE(probe->pos(), QPointF(0, -250));
        QCOMPARE(moved.count(), 0); // announced only after the scene reports
        // Polling lets the event loop run, which the scene needs to send its report.
        QTRY_COMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toDouble(), -250.0);
    }

    void tinyValuesDoNotStep()
    {
        GraphicsEllipseItem probe;
        QWidget *form = probe.probeChargeWidget();
        QDoubleSpinBox *masse = field(form, konstanten, 1);
        QDoubleSpinBox *charge = field(form, konstanten, 0);
        // With QDoubleSpinBox's default step of 1, one arrow key would turn a mass of about 1e-30
        // into 1 and wipe out the original value, so the keys must change nothing here.
        QTest::keyClick(masse, Qt::Key_Up);
        QTest::keyClick(charge, Qt::Key_Down);
        QCOMPARE(probe.masse(0), 9.10938188e-31);
        QCOMPARE(probe.charge(), -1.6e-19);
    }
};

VEMO_TEST_MAIN(TestProbeWidget)
#include "tst_probewidget.moc"
