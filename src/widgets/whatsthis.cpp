#include "widgets/whatsthis.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace WhatsThis {

const QList<Entry> &entries()
{
    // The handbook's section "Die Felder im Einzelnen" repeats these texts
    // word for word; change both together.
    static const QList<Entry> table = {
        // Rechnung
        { "Maximale Schrittanzahl:",
            "Höchstens so viele Punkte der Flugbahn werden berechnet. Die Rechnung endet früher, "
            "wenn die Ladung eine Metallplatte trifft." },
        { "Zeit pro Schritt:",
            "Die Zeit in Sekunden, um die jeder Rechenschritt die Ladung weiterbewegt. Mit "
            "automatischer Schrittlänge ist sie nur der Wert des ersten Schritts." },
        { "Automatische Schrittlänge:",
            "Eingeschaltet wählt vemo die Zeit jedes Schritts so, dass die Ladung etwa um die "
            "Schrittlänge weiterfliegt, schnell oder langsam." },
        { "Schrittlänge:",
            "Der Weg in Pixeln, den die Ladung bei automatischer Schrittlänge in einem Schritt "
            "ungefähr zurücklegt. Kleiner ist genauer, braucht aber mehr Schritte." },
        { "Ein Pixel entspricht:",
            "Der Maßstab der Szene: so viele Meter ist ein Pixel lang. Er rechnet alle Längen in "
            "Pixeln in Meter um, zum Beispiel Feldgrößen und Radien." },
        { "Rechenverfahren:",
            "„einfach (Euler)“ rechnet schnell mit festen kleinen Schritten; „genau“ rechnet "
            "relativistisch und energieerhaltend und trifft Kreisbahnen und Plattenränder genau." },
        // Animation
        { "Flugbahn anzeigen:", "Zeigt die berechnete Flugbahn als Linie in der Szene." },
        { "Dauer der Animation:",
            "Wie viele Sekunden die Animation der ganzen Flugbahn höchstens dauert." },
        { "Simulationsgeschwindigkeit:",
            "Wie viele Pixel die Ladung in der Animation je Sekunde zurücklegt." },
        { "\"Reale\" Simulationsdauer:",
            "Die simulierte Flugzeit der Ladung in Sekunden, also wie lange der Flug in "
            "Wirklichkeit dauern würde." },
        // Daten
        { "Anzeige aktivieren",
            "Eingeschaltet zeigt das Dock während der Animation Ort und Geschwindigkeit der "
            "Ladung." },
        { "Position/x:",
            "Die waagerechte Lage der Ladung in Pixeln und in Metern, im Augenblick der "
            "Animation." },
        { "Position/y:",
            "Die senkrechte Lage der Ladung in Pixeln und in Metern, im Augenblick der "
            "Animation." },
        { "Geschwindigkeit/x:", "Der waagerechte Anteil der Geschwindigkeit in m/s." },
        { "Geschwindigkeit/y:", "Der senkrechte Anteil der Geschwindigkeit in m/s." },
        { "Betrag gesamt:", "Der Betrag der Geschwindigkeit in m/s." },
        { "Flugzeit:", "Die simulierte Zeit vom Start bis zum Ende der Flugbahn." },
        { "Weglänge:", "Die Länge der ganzen Flugbahn in Metern." },
        { "Ende:",
            "Warum die Rechnung endete: an einer Metallplatte absorbiert oder alle Schritte "
            "gerechnet." },
        { "Endpunkt:", "Der letzte berechnete Ort der Ladung." },
        { "Größte Ablenkung:",
            "Der größte Abstand der Flugbahn von der Geraden durch den Start in Startrichtung." },
        { "Kreisradius (Fit):",
            "Der Radius eines Kreises, der am besten durch die berechneten Punkte im Magnetfeld "
            "passt." },
        { "Kreisradius (Lehrbuch):",
            "Der Radius r = γ·m·v / (|q|·B) aus der Formel, zum Vergleich mit dem berechneten." },
        { "Abweichung:", "Um wie viel Prozent der berechnete Radius vom Lehrbuchwert abweicht." },
        { "Vektoren anzeigen",
            "Zeichnet an die Ladung Pfeile für ihre Geschwindigkeit und die Kraft auf sie." },
        { "Bahn behalten",
            "Die Flugbahn bleibt blass gezeichnet stehen, wenn die nächste Berechnung eine neue "
            "zeichnet; so lassen sich zwei Bahnen vergleichen." },
        { "clearComparisonPathsButton", "Nimmt alle behaltenen Vergleichsbahnen weg." },
        { "diagramFirstChoice", "Die Größe, die das Diagramm über der Zeit aufträgt." },
        { "diagramSecondChoice", "Eine zweite Größe im selben Diagramm, oder „keine“." },
        // Editoren
        { "Rotation:", "Der Winkel in Grad, um den das Feld oder die Platte gedreht ist." },
        { "Geometrie/x:",
            "Die waagerechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei der "
            "Probeladung ihr Startpunkt." },
        { "Geometrie/y:",
            "Die senkrechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei der "
            "Probeladung ihr Startpunkt." },
        { "Breite(l):", "Die Länge l des Feldes in Pixeln, in Richtung seiner Breite." },
        { "Höhe(d):",
            "Die Höhe d des Feldes in Pixeln; beim elektrischen Feld der Plattenabstand." },
        { "Breite:", "Die Länge der Metallplatte in Pixeln." },
        { "Feldstärke(E):",
            "Die elektrische Feldstärke E in V/m; die Kraft auf die Ladung ist F = q·E." },
        { "Spannung:",
            "Die Spannung zwischen den Platten, U = E · d, mit d in Metern. Eine neue Spannung "
            "ändert die Feldstärke." },
        { "Frequenz(f):",
            "Die Frequenz f in Hz, mit der das elektrische Feld umpolt: E(t) = E · cos(2π f t + "
            "φ). "
            "0 Hz ist ein statisches Feld." },
        { "Phase(φ):",
            "Die Phase φ des Wechselfeldes in Grad zur Zeit t = 0; sie legt fest, in welche "
            "Richtung das Feld beim Start zeigt und wie stark es ist." },
        { "resonanceButton",
            "Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im "
            "Magnetfeld an ihrem Startpunkt, so dass das Feld im Takt der Umläufe umpolt." },
        { "Flussdichte(B):",
            "Die magnetische Flussdichte B in Tesla; die Kraft auf die Ladung ist F = q·v·B." },
        { "in die Ebene hinein", "Das Magnetfeld zeigt in den Bildschirm hinein." },
        { "aus der Ebene heraus", "Das Magnetfeld zeigt aus dem Bildschirm heraus." },
        { "helmholtzButton",
            "Rechnet die Flussdichte aus Windungszahl, Stromstärke und Radius eines "
            "Helmholtz-Spulenpaars aus." },
        // Helmholtz-Spulen (the dialog of that button)
        { "helmholtzWindings", "Die Zahl der Windungen n jeder der beiden Spulen." },
        { "helmholtzCurrent", "Die Stromstärke I in Ampere, die durch beide Spulen fließt." },
        { "helmholtzRadius",
            "Der Radius R der Spulen in Metern; beim Helmholtz-Paar ist er auch ihr Abstand." },
        { "helmholtzResult",
            "Die Flussdichte B = (4/5)^(3/2) · μ0 · n · I / R in der Mitte des Spulenpaars; OK "
            "übernimmt sie ins Feld." },
        { "Startgeschwindigkeit x:", "Der waagerechte Anteil der Startgeschwindigkeit in m/s." },
        { "Startgeschwindigkeit y:", "Der senkrechte Anteil der Startgeschwindigkeit in m/s." },
        { "Beschleunigungsspannung:",
            "Die Spannung in Volt, die die Ladung vor dem Start durchlaufen hat; vemo setzt "
            "daraus den Betrag der Startgeschwindigkeit, die Richtung bleibt." },
        { "Ladung:", "Die Ladung q in As (Coulomb); ein Elektron hat −1,6e−19 As." },
        { "Masse:", "Die Ruhemasse m in kg; ein Elektron hat 9,109e−31 kg." },
        { "Teilchen:",
            "Setzt Masse und Ladung eines bekannten Teilchens, zum Beispiel Elektron, Proton "
            "oder Ion; „eigene Werte“ lässt sie frei." },
    };
    return table;
}

namespace {

    QString lookUp(const QString &key)
    {
        for (const Entry &entry : entries())
            if (key == QString::fromUtf8(entry.key))
                return QString::fromUtf8(entry.text);
        return {};
    }

    // The label in column 0 of the grid row that holds 'field', if any.
    const QLabel *rowLabel(const QWidget *field)
    {
        const QWidget *parent = field->parentWidget();
        if (!parent)
            return nullptr;
        const auto *grid = qobject_cast<const QGridLayout *>(parent->layout());
        if (!grid)
            return nullptr;
        const int index = grid->indexOf(field);
        if (index < 0)
            return nullptr;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (column == 0)
            return nullptr;
        QLayoutItem *first = grid->itemAtPosition(row, 0);
        return first ? qobject_cast<const QLabel *>(first->widget()) : nullptr;
    }

    bool isInput(const QWidget *w)
    {
        return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
            || qobject_cast<const QLineEdit *>(w);
    }

    // The parts of a composite widget (the line edit of a spin box, the list of
    // a combo box, the scroll bars of a view) are not fields of their own.
    bool isPartOfAnother(const QWidget *w, const QWidget *root)
    {
        for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
                || qobject_cast<const QAbstractScrollArea *>(p))
                return true;
        return false;
    }

} // namespace

QString textFor(const QWidget *field)
{
    QString text = lookUp(field->objectName());
    if (!text.isEmpty())
        return text;
    if (const QLabel *label = rowLabel(field)) {
        const auto *group = qobject_cast<const QGroupBox *>(field->parentWidget());
        if (group)
            text = lookUp(group->title() + QLatin1Char('/') + label->text());
        if (text.isEmpty())
            text = lookUp(label->text());
        if (!text.isEmpty())
            return text;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(field))
        return lookUp(button->text());
    return {};
}

QString rowLabelText(const QWidget *field)
{
    const QLabel *label = rowLabel(field);
    return label ? label->text() : QString();
}

QList<QWidget *> fieldsOf(QWidget *root)
{
    QList<QWidget *> fields;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (isPartOfAnother(w, root))
            continue;
        if (isInput(w)) {
            fields.append(w);
        } else if (qobject_cast<const QLabel *>(w) && rowLabel(w)) {
            fields.append(w); // a value cell of a row
        }
    }
    return fields;
}

void apply(QWidget *root)
{
    for (QWidget *field : fieldsOf(root)) {
        const QString text = textFor(field);
        if (text.isEmpty())
            continue;
        field->setWhatsThis(text);
        if (const QLabel *label = rowLabel(field))
            const_cast<QLabel *>(label)->setWhatsThis(text);
    }
}

} // namespace WhatsThis
