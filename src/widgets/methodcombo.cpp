/*
 * Creates the combo box for the integration method and binds it to the scene both ways. The
 * method's number is kept as item data, and both directions translate through it, so neither
 * depends on the position of an entry in the list.
 */
#include "widgets/methodcombo.h"
#include "core/exactstep.h"
#include "scene/simulscene.h"
#include "widgets/fieldeditorrows.h"

#include <QComboBox>
#include <QCoreApplication>

QComboBox *createMethodCombo(SimulScene *scene)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("methodField"));
    const QString simpleTip = QCoreApplication::translate("MethodCombo",
        "„einfach (Euler)“ nimmt in jedem Schritt die Kraft am "
        "Schrittanfang, so dass die Geschwindigkeit im Magnetfeld "
        "langsam wächst.");
    const QString exactTip = QCoreApplication::translate("MethodCombo",
        "„genau“ rechnet relativistisch und energieerhaltend und "
        "beendet Schritte genau an Feldrändern und Metallplatten.");
    // Each item's data is the method's number (that of the file).
    combo->addItem(Exact::methodLabel(Exact::Method::Simple), int(Exact::Method::Simple));
    // The status tips are set by position, so 0 and 1 here must match the order of the addItem
    // calls.
    combo->setItemData(0, simpleTip, Qt::StatusTipRole);
    combo->addItem(Exact::methodLabel(Exact::Method::Exact), int(Exact::Method::Exact));
    combo->setItemData(1, exactTip, Qt::StatusTipRole);
    combo->setStatusTip(simpleTip + QLatin1Char(' ') + exactTip);
    // Selected before the connection below, so that showing the scene's present method does not
    // set it again.
    combo->setCurrentIndex(combo->findData(int(scene->integrationMethod())));
    QObject::connect(combo, &QComboBox::currentIndexChanged, scene, [combo, scene](int index) {
        scene->setIntegrationMethod(Exact::Method(combo->itemData(index).toInt()));
    });
    // follow blocks the combo's signals while it moves the selection, so a method announced by the
    // scene is not sent back to it.
    FieldEditorRows::follow(scene, &SimulScene::integrationMethodChanged, combo,
        [](QComboBox *box, Exact::Method method) {
            box->setCurrentIndex(box->findData(int(method)));
        });
    return combo;
}
