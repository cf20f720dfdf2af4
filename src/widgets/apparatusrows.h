#pragma once

class ExpDoubleSpinBox;
class GraphicsEllipseItem;
class HomoBFieldItem;
class HomoEFieldItem;
class QComboBox;
class QPushButton;

// Controls that let the user enter apparatus quantities instead of the
// values vemo computes with. None of them holds a value: each shows what
// its item holds, converted, and converts what the user enters back into
// the item's own values.
namespace ApparatusRows {

// "Teilchen:": the listed particles and "eigene Werte". Choosing a particle
// sets the probe's rest mass and charge; the choice follows the probe's
// values, "eigene Werte" when they match no listed particle exactly.
QComboBox *particleBox(GraphicsEllipseItem *probe);

// "Beschleunigungsspannung:" in V: shows the voltage that accelerates the
// probe from rest to its start speed; an entered voltage sets the speed in
// the direction of the start velocity (+x when it is 0). Disabled for a
// charge or a mass of 0.
ExpDoubleSpinBox *accelerationVoltageBox(GraphicsEllipseItem *probe);

// "Spannung:" in V across an electric region: U = E d with d the height the
// region acts over in metres (its height + 2 px, times the scene's metres per
// pixel).
ExpDoubleSpinBox *plateVoltageBox(HomoEFieldItem *item);

// "Helmholtz-Spulen…": asks for windings, current and radius and sets the
// region's flux density to that of the Helmholtz pair.
QPushButton *helmholtzButton(HomoBFieldItem *item);

} // namespace ApparatusRows
