#include "testsupport.h"

#include "core/particles.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/helmholtzdialog.h"
#include "widgets/probechargewidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

// The apparatus rows of the editors: particle choice, accelerating voltage,
// plate voltage and Helmholtz pair, driven as the user drives them.
class TestApparatusRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void particleChoiceSetsValues();
    void ownValuesShowAsOwn();
    void voltageSetsSpeed_data();
    void voltageSetsSpeed();
    void voltageFollowsSpeed();
    void noVoltageWithoutCharge();
    void plateVoltage();
    void gapVoltageIsTheCrossedOne();
    void helmholtzDialog();
    void helmholtzButtonSetsFlux();
};

namespace {

template<typename T> T *field(QWidget *form, const char *name)
{
    return form->findChild<T *>(QLatin1String(name));
}

ExpDoubleSpinBox *withSuffix(QWidget *form, const char *suffix)
{
    const QList<ExpDoubleSpinBox *> boxes = form->findChildren<ExpDoubleSpinBox *>();
    for (ExpDoubleSpinBox *box : boxes) {
        if (box->suffix() == QLatin1String(suffix))
            return box;
    }
    return nullptr;
}

void enter(QDoubleSpinBox *box, const QString &keys)
{
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

void TestApparatusRows::particleChoiceSetsValues()
{
    SimulScene scene;
    GraphicsEllipseItem *probe = scene.probeItem();
    auto *box = field<QComboBox>(scene.probeChargeWidget(), "particleField");
    QVERIFY(box);
    QCOMPARE(box->count(), Particles::all().size() + 1);
    QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("eigene Werte"));
    // Down the list with the keyboard, as a user does on the closed combo.
    box->setCurrentIndex(box->count() - 1);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < Particles::all().size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), i);
        QCOMPARE(probe->masse(0), Particles::all().at(i).mass);
        QCOMPARE(probe->charge(), Particles::all().at(i).charge);
        // The editor's fields show the same values and send nothing else back.
        QCOMPARE(withSuffix(scene.probeChargeWidget(), " kg")->value(), probe->masse(0));
        QCOMPARE(withSuffix(scene.probeChargeWidget(), " As")->value(), probe->charge());
    }
}

void TestApparatusRows::ownValuesShowAsOwn()
{
    SimulScene scene;
    GraphicsEllipseItem *probe = scene.probeItem();
    auto *box = field<QComboBox>(scene.probeChargeWidget(), "particleField");
    // The described defaults are no listed particle.
    QCOMPARE(box->currentText(), QStringLiteral("eigene Werte"));
    probe->setMasse(Particles::all().at(2).mass);
    probe->setCharge(Particles::all().at(2).charge);
    QCOMPARE(box->currentText(), QStringLiteral("Proton"));
    // Typing a mass of one's own switches back.
    probe->setMasse(1.7e-27);
    QCOMPARE(box->currentText(), QStringLiteral("eigene Werte"));
    // Choosing "eigene Werte" changes nothing.
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(probe->masse(0), 1.7e-27);
    QCOMPARE(probe->charge(), Particles::elementaryCharge);
    // After a reset the defaults are back, and shown as own values.
    probe->setMasse(Particles::all().at(0).mass);
    probe->setCharge(Particles::all().at(0).charge);
    QCOMPARE(box->currentText(), QStringLiteral("Elektron"));
    probe->resetProbe();
    QCOMPARE(box->currentText(), QStringLiteral("eigene Werte"));
}

void TestApparatusRows::voltageSetsSpeed_data()
{
    QTest::addColumn<QPointF>("startVelocity");
    QTest::addColumn<QPointF>("direction");
    QTest::newRow("at rest: +x") << QPointF(0, 0) << QPointF(1, 0);
    QTest::newRow("upwards") << QPointF(0, -5) << QPointF(0, -1);
    QTest::newRow("slanting") << QPointF(-300, 400) << QPointF(-0.6, 0.8);
}

void TestApparatusRows::voltageSetsSpeed()
{
    QFETCH(QPointF, startVelocity);
    QFETCH(QPointF, direction);
    SimulScene scene;
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setMasse(Particles::all().at(0).mass);
    probe->setCharge(Particles::all().at(0).charge);
    probe->setStartSpeedX(startVelocity.x());
    probe->setStartSpeedY(startVelocity.y());
    auto *voltage = field<ExpDoubleSpinBox>(scene.probeChargeWidget(), "accelerationVoltageField");
    QVERIFY(voltage);
    enter(voltage, QStringLiteral("200"));
    const double speed = 8385196.4124698902;
    QVERIFY(std::abs(probe->startSpeedX() - speed * direction.x()) <= 1e-6 * speed);
    QVERIFY(std::abs(probe->startSpeedY() - speed * direction.y()) <= 1e-6 * speed);
    QVERIFY(std::abs(voltage->value() - 200) < 1e-6);
}

void TestApparatusRows::voltageFollowsSpeed()
{
    SimulScene scene;
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setMasse(Particles::all().at(2).mass);
    probe->setCharge(Particles::all().at(2).charge);
    auto *voltage = field<ExpDoubleSpinBox>(scene.probeChargeWidget(), "accelerationVoltageField");
    probe->setStartSpeedX(13830069.679407393);
    QVERIFY(std::abs(voltage->value() - 1e6) < 1e-3);
    // Showing the voltage must not move the speed.
    QCOMPARE(probe->startSpeedX(), 13830069.679407393);
    // The same speed for an alpha particle: four times the mass, twice the charge.
    probe->setMasse(Particles::all().at(4).mass);
    probe->setCharge(Particles::all().at(4).charge);
    QVERIFY(voltage->value() > 1.9e6 && voltage->value() < 2.0e6);
    QCOMPARE(probe->startSpeedX(), 13830069.679407393);
}

void TestApparatusRows::noVoltageWithoutCharge()
{
    SimulScene scene;
    GraphicsEllipseItem *probe = scene.probeItem();
    auto *box = field<QComboBox>(scene.probeChargeWidget(), "particleField");
    auto *voltage = field<ExpDoubleSpinBox>(scene.probeChargeWidget(), "accelerationVoltageField");
    QVERIFY(voltage->isEnabled());
    box->setCurrentIndex(0);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("Neutron"));
    QCOMPARE(probe->charge(), 0.0);
    QVERIFY(!voltage->isEnabled());
    QCOMPARE(voltage->value(), 0.0);
}

// The shipped cyclotron's gap: 10 px high, 2e6 V/m, 1 mm per px. Its
// editor shows the stored height and the 24 kV a proton gains per passage.
void TestApparatusRows::gapVoltageIsTheCrossedOne()
{
    SimulScene scene;
    scene.setMeterPerPx(0.001);
    auto *item = new HomoEFieldItem(QRectF());
    scene.addItem(item);
    item->setRectF(QRectF(0, 0, 600, 10));
    item->setFieldPower(2e6);
    QWidget *editor = item->editorWidget();
    editor->show();
    auto *voltage = field<ExpDoubleSpinBox>(editor, "plateVoltageField");
    QVERIFY(voltage);
    // U = E (d + 2 px) with d = 10 px.
    QVERIFY(std::abs(voltage->value() - 2e6 * 12 * 0.001) < 1e-6);
    QCOMPARE(item->rectF().height(), 10.0);
    editor->hide();
}

void TestApparatusRows::plateVoltage()
{
    SimulScene scene;
    scene.setMeterPerPx(0.001);
    auto *item = new HomoEFieldItem(QRectF(0, 0, 100, 40));
    scene.addItem(item);
    item->setRectF(QRectF(0, 0, 100, 40));
    QWidget *editor = item->editorWidget();
    auto *voltage = field<ExpDoubleSpinBox>(editor, "plateVoltageField");
    QVERIFY(voltage);
    editor->show();
    // The field acts over its height and 2 px more (isInField): 300 V over
    // 42 px of 1 mm.
    enter(voltage, QStringLiteral("300"));
    QVERIFY(std::abs(item->fieldPower() - 300 / 0.042) < 1e-9);
    // The other way: a strength shows its voltage.
    item->setFieldPower(1000);
    QVERIFY(std::abs(voltage->value() - 42) < 1e-12);
    // Another scale changes the spacing and so the voltage, not the field.
    scene.setMeterPerPx(0.002);
    QVERIFY(std::abs(voltage->value() - 84) < 1e-12);
    QCOMPARE(item->fieldPower(), 1000.0);
    // So does another height.
    item->setRectFHeight(60);
    QVERIFY(std::abs(voltage->value() - 124) < 1e-12);
    editor->hide();
}

void TestApparatusRows::helmholtzDialog()
{
    HelmholtzDialog dialog;
    QCOMPARE(dialog.windingsField()->value(), 130);
    QVERIFY(std::abs(dialog.fluxDensity() - 7.7928611458767569e-4) < 1e-15);
    dialog.windingsField()->selectAll();
    QTest::keyClicks(dialog.windingsField(), QStringLiteral("260"));
    enter(dialog.currentField(), QStringLiteral("2"));
    QVERIFY(std::abs(dialog.fluxDensity() - 4 * 7.7928611458767569e-4) < 1e-14);
    auto *result = dialog.findChild<QLabel *>(QStringLiteral("helmholtzResult"));
    QCOMPARE(result->text(), QStringLiteral("0.003117 T"));
}

void TestApparatusRows::helmholtzButtonSetsFlux()
{
    HomoBFieldItem item(QRectF(0, 0, 100, 100));
    item.setFluxDensity(0.5);
    auto *button = field<QPushButton>(item.editorWidget(), "helmholtzButton");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Helmholtz-Spulen…"));
    // Cancelled: nothing changes.
    QTimer::singleShot(0, this, [] {
        if (auto *d = qobject_cast<HelmholtzDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(item.fluxDensity(), 0.5);
    bool seen = false;
    QTimer::singleShot(0, this, [&seen] {
        if (auto *d = qobject_cast<HelmholtzDialog *>(QApplication::activeModalWidget())) {
            seen = true;
            d->radiusField()->setValue(0.3);
            d->accept();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(std::abs(item.fluxDensity() - 7.7928611458767569e-4 / 2) < 1e-15);
    QVERIFY(item.isDirectionIntoPlane());
}

VEMO_TEST_MAIN(TestApparatusRows)
#include "tst_apparatusrows.moc"
