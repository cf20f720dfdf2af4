/*
 * Ties a fixed table of German explanations to the widgets and scene items they describe. apply()
 * collects the fields below a widget with fieldsOf(), asks textFor() for the explanation of each,
 * and stores the result on the field and on the label of its row. Scene items take the shorter
 * path through sceneItemText(), which works out a key from the item and looks it up directly. Both
 * paths walk entries() from the top, so the first matching entry wins, and both translate the hit
 * through text() at that moment. What a widget keeps is the finished string: after a change of
 * translator it stays in the old language until apply() runs again.
 */
#include "widgets/whatsthis.h"
#include "fields/fielditemkinds.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace WhatsThis {

// The table is built on the first call and lives until the program ends, so the reference and the
// entries in it may be kept. QT_TRANSLATE_NOOP marks a text for the translation tools and leaves
// it German here; text() does the translating. Order matters where a key occurs twice, because the
// lookups stop at the first match. Rows labelled just "x:" or "y:" have no bare key, since the
// same label stands for different things in different groups; they are found through their group
// title.
const QList<Entry> &entries()
{
    // The handbook's section "Die Felder im Einzelnen" repeats these texts
    // word for word, the English handbook's "The fields one by one" their
    // translations; change all three together. A key is an object name or the
    // German label (or "group/label") of the field's row.
    static const QList<Entry> table = {
        // Rechnung
        { "Maximale Schrittanzahl:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Höchstens so viele Punkte der Flugbahn werden berechnet. Die Rechnung endet "
                "früher, "
                "wenn die Ladung eine Metallplatte trifft.") },
        { "Zeit pro Schritt:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Zeit in Sekunden, um die jeder Rechenschritt die Ladung weiterbewegt. Mit "
                "automatischer Schrittlänge ist sie nur der Wert des ersten Schritts.") },
        { "Automatische Schrittlänge:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Eingeschaltet wählt vemo die Zeit jedes Schritts so, dass die Ladung etwa um die "
                "Schrittlänge weiterfliegt, schnell oder langsam.") },
        { "Schrittlänge:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der Weg in Pixeln, den die Ladung bei automatischer Schrittlänge in einem Schritt "
                "ungefähr zurücklegt. Kleiner ist genauer, braucht aber mehr Schritte.") },
        { "Ein Pixel entspricht:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der Maßstab der Szene: so viele Meter ist ein Pixel lang. Er rechnet alle Längen "
                "in "
                "Pixeln in Meter um, zum Beispiel Feldgrößen und Radien.") },
        { "Rechenverfahren:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "„einfach (Euler)“ rechnet schnell und nimmt in jedem Schritt die Kraft am "
                "Schrittanfang; „genau“ rechnet relativistisch und energieerhaltend und trifft "
                "Kreisbahnen und Plattenränder genau.") },
        // Animation
        { "Flugbahn anzeigen:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Zeigt die berechnete Flugbahn als Linie in der Szene.") },
        { "Dauer der Animation:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Sekunden die Animation der ganzen Flugbahn dauert. Jede Berechnung "
                "setzt sie neu, auf die Länge der Flugbahn geteilt durch die "
                "Simulationsgeschwindigkeit; ein anderer Wert spielt dieselbe Bahn schneller "
                "oder langsamer ab.") },
        { "Simulationsgeschwindigkeit:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Pixel die Ladung in der Animation je Sekunde zurücklegt.") },
        { "\"Reale\" Simulationsdauer:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die simulierte Flugzeit der Ladung in Sekunden, also wie lange der Flug in "
                "Wirklichkeit dauern würde.") },
        // Daten
        { "Anzeige aktivieren",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Eingeschaltet zeigt das Dock während der Animation Ort und Geschwindigkeit der "
                "Ladung; beim Start von vemo ist es aus. Ausgeschaltet zeigt es nur den Start "
                "jeder neuen Rechnung.") },
        { "Position/x:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die waagerechte Lage der Ladung in Pixeln und in Metern, im Augenblick der "
                "Animation.") },
        { "Position/y:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die senkrechte Lage der Ladung in Pixeln und in Metern, im Augenblick der "
                "Animation.") },
        { "Geschwindigkeit/x:",
            QT_TRANSLATE_NOOP("WhatsThis", "Der waagerechte Anteil der Geschwindigkeit in m/s.") },
        { "Geschwindigkeit/y:",
            QT_TRANSLATE_NOOP("WhatsThis", "Der senkrechte Anteil der Geschwindigkeit in m/s.") },
        { "Betrag gesamt:",
            QT_TRANSLATE_NOOP("WhatsThis", "Der Betrag der Geschwindigkeit in m/s.") },
        { "Flugzeit:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Die simulierte Zeit vom Start bis zum Ende der Flugbahn.") },
        { "Weglänge:", QT_TRANSLATE_NOOP("WhatsThis", "Die Länge der ganzen Flugbahn in Metern.") },
        { "Ende:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Warum die Rechnung endete: an einer Metallplatte absorbiert oder alle Schritte "
                "gerechnet.") },
        { "Endpunkt:", QT_TRANSLATE_NOOP("WhatsThis", "Der letzte berechnete Ort der Ladung.") },
        { "Größte Ablenkung:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der größte Abstand der Flugbahn von der Geraden durch den Start in "
                "Startrichtung.") },
        { "Kreisradius (Fit):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der Radius eines Kreises, der am besten durch die berechneten Punkte im "
                "Magnetfeld "
                "passt.") },
        { "Kreisradius (Lehrbuch):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der Radius r = γ·m·v / (|q|·B) aus der Formel, zum Vergleich mit dem "
                "berechneten.") },
        { "Abweichung:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Um wie viel Prozent der berechnete Radius vom Lehrbuchwert abweicht.") },
        { "vectorsVisibleField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Zeichnet an die Ladung Pfeile für ihre Geschwindigkeit und die Kraft auf sie.") },
        { "keepPathField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Flugbahn bleibt blass gezeichnet stehen, wenn die nächste Berechnung eine "
                "neue "
                "zeichnet; so lassen sich zwei Bahnen vergleichen.") },
        { "clearComparisonPathsButton",
            QT_TRANSLATE_NOOP("WhatsThis", "Nimmt alle behaltenen Vergleichsbahnen weg.") },
        { "diagramFirstChoice",
            QT_TRANSLATE_NOOP("WhatsThis", "Die Größe, die das Diagramm über der Zeit aufträgt.") },
        { "diagramSecondChoice",
            QT_TRANSLATE_NOOP("WhatsThis", "Eine zweite Größe im selben Diagramm, oder „keine“.") },
        // Messreihe
        { "seriesVariedField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Größe, die von Flugbahn zu Flugbahn verändert wird: die Beschleunigungsspannung (sie setzt die Startgeschwindigkeit wie im Editor der Probeladung), die Startgeschwindigkeit, die Startrichtung, Masse oder Ladung der Probeladung, oder die Feldstärke, Spannung, Flussdichte oder Frequenz eines Felds.") },
        { "seriesRegionField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Das Feld, dessen Wert sich verändert, mit seiner Nummer in der Anordnung.") },
        { "seriesFromField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der erste Wert der Messreihe, in der Einheit der gewählten Größe.") },
        { "seriesToField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der letzte Wert der Messreihe.") },
        { "seriesCountField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Flugbahnen berechnet werden, 2 bis 1000, mit dem ersten und dem letzten Wert.") },
        { "seriesLogField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Eingeschaltet folgen die Werte in gleichen Verhältnissen aufeinander (1, 10, 100 …), sonst in gleichen Abständen.") },
        { "seriesMeasuredField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Was an jeder Flugbahn gemessen wird, in SI-Einheiten: der Radius des Ausgleichskreises im Magnetfeld, der Endpunkt, der Auftreffpunkt auf einer Metallplatte, die größte Ablenkung, die Flugzeit, die Endgeschwindigkeit oder die kinetische Energie am Ende.") },
        { "seriesPlateField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Platte, deren Auftreffpunkt zählt; „jede“ nimmt die Platte, an der die Flugbahn endet.") },
        { "seriesFitField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Kurve, die durch die Messwerte gelegt wird: proportional, linear oder ein Potenzgesetz mit angepasstem Exponenten, mit ihren Parametern und dem Bestimmtheitsmaß R².") },
        { "seriesLinearisedField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Trägt statt des Messwerts die Potenz auf, die zur veränderten Größe proportional ist, etwa r² gegen U; der Ausgleich gilt dann ihr.") },
        { "seriesStartButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Berechnet alle Flugbahnen der Messreihe parallel auf allen Prozessorkernen; das Fenster bleibt dabei bedienbar.") },
        { "seriesCancelButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Hält eine laufende Messreihe nach der Flugbahn an, die gerade berechnet wird.") },
        { "seriesExportButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Schreibt die Tabelle als CSV-Datei mit Kommas und Dezimalpunkten.") },
        { "seriesExportSpreadsheetButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Schreibt die Tabelle mit Semikolons und Dezimalkommas, wie eine deutsche Tabellenkalkulation sie liest.") },
        // Editoren
        { "Rotation:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Der Winkel in Grad, um den das Feld oder die Platte gedreht ist.") },
        { "Geometrie/x:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die waagerechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei "
                "der "
                "Probeladung ihr Startpunkt.") },
        { "Geometrie/y:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die senkrechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei der "
                "Probeladung ihr Startpunkt.") },
        { "Breite(l):",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Die Länge l des Feldes in Pixeln, in Richtung seiner Breite.") },
        { "Höhe(d):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Höhe d des Feldes in Pixeln; beim elektrischen Feld der Plattenabstand.") },
        { "Breite:", QT_TRANSLATE_NOOP("WhatsThis", "Die Länge der Metallplatte in Pixeln.") },
        { "Feldstärke(E):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die elektrische Feldstärke E in V/m; die Kraft auf die Ladung ist F = q·E.") },
        { "Spannung:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Spannung, die die Ladung beim Durchqueren des Feldes durchläuft: U = E · (d "
                "+ 2 px), mit der wirksamen Höhe d + 2 px in Metern, denn das Feld wirkt bis 2 px "
                "unter seine untere Kante. Eine neue Spannung ändert die Feldstärke.") },
        { "Frequenz(f):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Frequenz f in Hz, mit der das elektrische Feld umpolt: E(t) = E · cos(2π f t "
                "+ "
                "φ). "
                "0 Hz ist ein statisches Feld.") },
        { "Phase(φ):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Phase φ des Wechselfeldes in Grad zur Zeit t = 0; sie legt fest, in welche "
                "Richtung das Feld beim Start zeigt und wie stark es ist.") },
        { "resonanceButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im "
                "Magnetfeld an ihrem Startpunkt, so dass das Feld im Takt der Umläufe umpolt.") },
        { "Flussdichte(B):",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die magnetische Flussdichte B in Tesla; die Kraft auf die Ladung ist F = "
                "q·v·B.") },
        { "in die Ebene hinein",
            QT_TRANSLATE_NOOP("WhatsThis", "Das Magnetfeld zeigt in den Bildschirm hinein.") },
        { "aus der Ebene heraus",
            QT_TRANSLATE_NOOP("WhatsThis", "Das Magnetfeld zeigt aus dem Bildschirm heraus.") },
        { "helmholtzButton",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Rechnet die Flussdichte aus Windungszahl, Stromstärke und Radius eines "
                "Helmholtz-Spulenpaars aus.") },
        // Helmholtz-Spulen (the dialog of that button)
        { "helmholtzWindings",
            QT_TRANSLATE_NOOP("WhatsThis", "Die Zahl der Windungen n jeder der beiden Spulen.") },
        { "helmholtzCurrent",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Die Stromstärke I in Ampere, die durch beide Spulen fließt.") },
        { "helmholtzRadius",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Der Radius R der Spulen in Metern; beim Helmholtz-Paar ist er auch ihr "
                "Abstand.") },
        { "helmholtzResult",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Flussdichte B = (4/5)^(3/2) · μ0 · n · I / R in der Mitte des Spulenpaars; OK "
                "übernimmt sie ins Feld.") },
        { "Startgeschwindigkeit x:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Der waagerechte Anteil der Startgeschwindigkeit in m/s.") },
        { "Startgeschwindigkeit y:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Der senkrechte Anteil der Startgeschwindigkeit in m/s.") },
        { "Beschleunigungsspannung:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Spannung in Volt, die die Ladung vor dem Start durchlaufen hat; vemo setzt "
                "daraus den Betrag der Startgeschwindigkeit, die Richtung bleibt.") },
        { "Ladung:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Die Ladung q in As (Coulomb); ein Elektron hat −1,6e−19 As.") },
        { "Masse:",
            QT_TRANSLATE_NOOP(
                "WhatsThis", "Die Ruhemasse m in kg; ein Elektron hat 9,109e−31 kg.") },
        { "Teilchen:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Setzt Masse und Ladung eines bekannten Teilchens, zum Beispiel Elektron, Proton "
                "oder Ion; „eigene Werte“ lässt sie frei.") },
        { "Anzahl:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Teilchen der Strahl vom Start der Probeladung aus schickt, 1 bis 1000; bei 1 fliegt nur die Probeladung. Bei ungerader Zahl startet das mittlere Teilchen genau wie die Probeladung.") },
        { "Streuung v:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Um wie viel Prozent die Startgeschwindigkeiten der Teilchen gleichmäßig nach oben und unten von der der Probeladung abweichen; die Teilchen sind vom langsamsten zum schnellsten nummeriert.") },
        { "Streuung Richtung:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Um wie viel Grad die Startrichtungen der Teilchen gleichmäßig nach beiden Seiten von der der Probeladung abweichen, zusammen mit der Streuung der Geschwindigkeit.") },
        { "Zweites Teilchen:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Ein zweites Teilchen im Strahl, zum Beispiel das Isotop Ne-22⁺ neben Ne-20⁺ der Probeladung.") },
        { "Anteil:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viel Prozent der Teilchen das zweite Teilchen sind, auf ganze Teilchen gerundet und über die ganze Streuung verteilt; 0 % ist keines.") },
        { "Treffer:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Teilchen des letzten Strahls diese Metallplatte getroffen haben; darunter, wie sie sich längs der Platte verteilen.") },
        { "Treffer auf Metallplatten:",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Wie viele Teilchen des Strahls jede Metallplatte getroffen haben, mit der Nummer des Felds in der Stapelreihenfolge, und wie viele keine.") },
        // In der Szene (keys that no form uses)
        { "scene:electricField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Ein Bereich mit homogenem elektrischem Feld. Die Pfeile zeigen die Richtung von "
                "E; die Kraft auf die Ladung ist F = q·E, auf eine negative Ladung also gegen die "
                "Pfeile. Mit einer Frequenz polt das Feld um. Ein Klick wählt es aus, das Dock "
                "„Feldeinstellungen“ zeigt dann seine Werte.") },
        { "scene:magneticField",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Ein Bereich mit homogenem Magnetfeld senkrecht zur Zeichenebene: Kreuze zeigen "
                "in die Ebene hinein, Kreise mit Punkt aus ihr heraus. Die Kraft F = q·v·B steht "
                "senkrecht zur Bewegung und lenkt die Ladung auf einen Kreisbogen. Ein Klick "
                "wählt es aus, das Dock „Feldeinstellungen“ zeigt dann seine Werte.") },
        { "scene:plate",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Eine Metallplatte: trifft die Ladung sie, wird sie absorbiert, und die Flugbahn "
                "endet dort. Ein Klick wählt sie aus, das Dock „Feldeinstellungen“ zeigt dann "
                "ihre Werte.") },
        { "scene:probe",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Probeladung, das geladene Teilchen, dessen Flug vemo berechnet. Startort, "
                "Startgeschwindigkeit, Ladung und Masse stehen im Dock „Probleladung“; "
                "„Probeladung platzieren“ setzt sie an einen anderen Ort.") },
        { "scene:flightPath",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die berechnete Flugbahn der Probeladung vom Start bis zum Ende der Rechnung; in "
                "der Animation fliegt die Ladung sie entlang.") },
        { "scene:beamPath",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Bahn eines Teilchens des Strahls, dünn gezeichnet und nach seiner "
                "Startgeschwindigkeit gefärbt (blau das langsamste, rot das schnellste; mit einem "
                "zweiten Teilchen nach dem Teilchen); in der Animation fliegen alle Teilchen mit "
                "der Probeladung.") },
        { "scene:keptPath",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Eine mit „Bahn behalten“ behaltene Flugbahn einer früheren Rechnung, blass "
                "gezeichnet zum Vergleich mit der neuen.") },
        { "scene:vector",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Ein Pfeil an der Ladung („Vektoren anzeigen“): ihre Geschwindigkeit v oder die "
                "Kraft F auf sie, im Augenblick der Animation.") },
        { "scene:axes",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Die Achsen im Ursprung der Szene: x zeigt nach rechts, y nach unten, gemessen "
                "in Pixeln.") },
        { "scene:handle",
            QT_TRANSLATE_NOOP("WhatsThis",
                "Ein Anfasser des ausgewählten Feldes: Ziehen ändert seine Größe, Esc während "
                "des Ziehens nimmt es zurück.") },
    };
    return table;
}

// An item can be recognised in three ways: by the key stored on it, by its kind, or by the handle
// mark. The later two replace a stored key, and the kind is asked before the mark, so a field item
// is not taken for a handle whatever its data(0) holds.
QString sceneItemText(const QGraphicsItem *item)
{
    // A null item gives the empty text, so a caller may pass on the result of a hit test that
    // found nothing.
    if (!item)
        return {};
    // Stays empty for an item that carries no such data. The mark tested below is an int 0 under
    // data key 0, and its type has to be checked as well as its value: an unset QVariant also
    // converts to 0 with toInt(), so without the typeId() test every item with nothing under key 0
    // would be explained as a handle.
    QByteArray key = item->data(kSceneItemKey).toByteArray();
    // The kinds of field item and the handles' mark.
    if (const FieldItemKind *kind = fieldItemKind(item->type()))
        key = kind->whatsThisKey;
    else if (item->data(0).typeId() == QMetaType::Int && item->data(0).toInt() == 0)
        key = "scene:handle";
    if (key.isEmpty())
        return {};
    // Compares the characters of the keys, not the pointers. These keys are internal names and not
    // shown texts, so no translation is tried here, unlike in textFor().
    for (const Entry &entry : entries())
        if (key == entry.key)
            return text(entry);
    // A key without an entry ends like an item without a key: the caller gets an empty text and no
    // warning.
    return {};
}

QString text(const Entry &entry)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the table, or no translation is
    // found. Without a translation for the text, translate() hands back its source, so the German
    // explanation appears instead of nothing.
    return QCoreApplication::translate("WhatsThis", entry.text);
}

namespace {

    // The class names of 'widget' and of every widget it sits in. A form
    // translates its row labels and group titles in its own class's context,
    // so one of these names the context a shown label was translated in.
    QList<QByteArray> contextsOf(const QWidget *widget)
    {
        // Goes from the inside out: first the widget's own class and its base classes, then those
        // of its parent, and so on up to the top. For a WholeSpinBox placed directly in a
        // StopperWidget the list begins WholeSpinBox, QSpinBox, QAbstractSpinBox, StopperWidget.
        // QWidget and QObject are left out, because the inner loop stops at QWidget's meta-object.
        QList<QByteArray> contexts;
        for (const QWidget *w = widget; w; w = w->parentWidget())
            for (const QMetaObject *meta = w->metaObject();
                 meta && meta != &QWidget::staticMetaObject; meta = meta->superClass()) {
                // className() gives the name with its namespace, if there is one, which is also
                // how tr() names the context of a class with Q_OBJECT.
                const QByteArray name(meta->className());
                // Nested widgets often share classes. Each context costs one translate() call for
                // every key that is compared, so a name is taken once.
                if (!contexts.contains(name))
                    contexts.append(name);
            }
        return contexts;
    }

    // Whether a shown label or title is the German 'source' itself or its
    // translation: the table's keys are the German texts, whatever language
    // the window shows.
    bool shows(const QString &shown, const QByteArray &source, const QList<QByteArray> &contexts)
    {
        // Settles the case of a German window, and of a label that has no translation in the
        // current language, without asking the translator. The bytes are read as UTF-8 because
        // keys contain umlauts, as in "Höhe(d):".
        if (shown == QString::fromUtf8(source))
            return true;
        // A shown text can't be translated back to German, so the key is translated forward in
        // each context and the results are compared with it. The comparison is exact: a colon or
        // an ampersand more or less on one side makes it fail. Two German keys with the same
        // translation in these contexts both match, and the table's order then decides.
        for (const QByteArray &context : contexts)
            if (QCoreApplication::translate(context.constData(), source.constData()) == shown)
                return true;
        return false;
    }

    // The text of the first entry whose key 'matches', or empty.
    template<typename Match> QString firstText(Match matches)
    {
        // 'matches' is given the German key, while the caller gets back the translated text.
        // Callers read an empty result as "no match" and go on to their next attempt, so an entry
        // with an empty text would behave as if it were absent.
        for (const Entry &entry : entries())
            if (matches(QByteArray(entry.key)))
                return text(entry);
        return {};
    }

    // The grid in 'layout' or in one nested in it that holds 'field'.
    const QGridLayout *gridHolding(const QLayout *layout, const QWidget *field)
    {
        // Ends the recursion as well as covering a parent without a layout: QLayoutItem::layout()
        // is null for an item that holds a widget or a spacer.
        if (!layout)
            return nullptr;
        const auto *grid = qobject_cast<const QGridLayout *>(layout);
        // indexOf() looks at the layout's direct items and gives -1 when the field is not among
        // them. A grid that merely contains the field's grid is therefore passed over, and the row
        // is later read from the grid in which the field really has a cell.
        if (grid && grid->indexOf(field) >= 0)
            return grid;
        // Searches depth first through nested layouts of any kind, so a grid inside a box layout
        // is found too. It does not enter the layouts of child widgets; rowLabel() begins at the
        // field's own parent, which is the widget whose layout manages the field.
        for (int i = 0; i < layout->count(); ++i)
            if (const QGridLayout *inner = gridHolding(layout->itemAt(i)->layout(), field))
                return inner;
        return nullptr;
    }

    // The label in column 0 of the grid row that holds 'field', if any; the
    // grid may sit inside the parent's layout (the graphs' choices above
    // their chart).
    const QLabel *rowLabel(const QWidget *field)
    {
        const QWidget *parent = field->parentWidget();
        if (!parent)
            return nullptr;
        const QGridLayout *grid = gridHolding(parent->layout(), field);
        if (!grid)
            return nullptr;
        // Can't be -1 here, because gridHolding() returns a grid only when it holds the field.
        const int index = grid->indexOf(field);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // A widget in column 0 stands where the label would be and has none in front of it. This
        // also keeps fieldsOf() from taking the row labels themselves for value cells, since each
        // would otherwise be found as its own label.
        if (column == 0)
            return nullptr;
        // Reads column 0 and not the cell next to the field, so all fields of a row share one
        // label. With a label in column 0, a value in pixels in column 1 and one in metres in
        // column 2, both values lead to the same label. For a field spanning several rows, 'row'
        // is the topmost.
        QLayoutItem *first = grid->itemAtPosition(row, 0);
        // The cell may be empty, or hold a layout or a widget other than a label; each of these
        // cases gives null.
        return first ? qobject_cast<const QLabel *>(first->widget()) : nullptr;
    }

    // Check boxes, radio buttons and push buttons all come in through QAbstractButton. The test
    // also accepts the inner line edit of a spin box and the scroll bars of a view, which is why
    // fieldsOf() sorts those out beforehand with isPartOfAnother().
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
        // Begins at the parent, so a spin box is not a part of itself, and stops before 'root', so
        // a root that is a scroll area does not rule out its own contents. Whatever lies in a
        // scroll area further down counts as part of that area and is skipped, laid-out fields
        // included.
        for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
                || qobject_cast<const QAbstractScrollArea *>(p))
                return true;
        return false;
    }

} // namespace

// Tries the most specific key first: object name, then group and label, then label alone, then the
// button's own text. 'field' must not be null.
QString textFor(const QWidget *field)
{
    const QByteArray name = field->objectName().toUtf8();
    // The object name does not depend on the language and also serves fields that have no row
    // label. The test for an empty name keeps unnamed widgets from matching on emptiness.
    QString found
        = firstText([&](const QByteArray &key) { return !name.isEmpty() && key == name; });
    if (!found.isEmpty())
        return found;
    // Collected once, after the name has failed, and shared by the comparisons below. The lambdas
    // hold it by reference, which is sound because firstText() runs them before it returns.
    const QList<QByteArray> contexts = contextsOf(field);
    if (const QLabel *label = rowLabel(field)) {
        // Asked before the bare label because "x:" alone can't tell a position from a speed. Just
        // the direct parent is looked at: a field in a plain widget inside the group box goes on
        // to the bare label.
        if (const auto *group = qobject_cast<const QGroupBox *>(field->parentWidget()))
            found = firstText([&](const QByteArray &key) {
                // For "Position/x:" the slash is at index 8, so left(8) gives "Position" and
                // mid(9) gives "x:". The two are compared separately because a form translates
                // title and label as separate strings. Keys without a slash give -1 and drop out.
                const int slash = key.indexOf('/');
                return slash > 0 && shows(group->title(), key.left(slash), contexts)
                    && shows(label->text(), key.mid(slash + 1), contexts);
            });
        // Reached outside a group box as well as after a failed group search, so a key without a
        // group still serves a row that sits in one.
        if (found.isEmpty())
            found = firstText(
                [&](const QByteArray &key) { return shows(label->text(), key, contexts); });
        if (!found.isEmpty())
            return found;
    }
    // The last resort, for buttons without a row label or with one that the table does not know,
    // such as the choice "in die Ebene hinein".
    if (const auto *button = qobject_cast<const QAbstractButton *>(field))
        return firstText(
            [&](const QByteArray &key) { return shows(button->text(), key, contexts); });
    return {};
}

QString rowLabelText(const QWidget *field)
{
    // Gives the label as it is shown, in the window's language and with any mnemonic ampersand, so
    // it can't be used as a table key when the window is translated.
    const QLabel *label = rowLabel(field);
    return label ? label->text() : QString();
}

// Takes in all descendants but not 'root' itself, which must not be null. The pointers belong to
// the widget tree and hold good as long as those widgets exist, so the list should be fetched anew
// after a form has been rebuilt.
QList<QWidget *> fieldsOf(QWidget *root)
{
    QList<QWidget *> fields;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Has to come before isInput(), which would accept the line edit inside a spin box and
        // list the same field twice.
        if (isPartOfAnother(w, root))
            continue;
        // A QLabel is no input, but it counts when a label stands in column 0 of its row, as with
        // the read-out's values. Headings and hints outside such rows are left out.
        if (isInput(w)) {
            fields.append(w);
        } else if (qobject_cast<const QLabel *>(w) && rowLabel(w)) {
            fields.append(w); // a value cell of a row
        }
    }
    return fields;
}

// May be called repeatedly; each call overwrites the texts it finds anew.
void apply(QWidget *root)
{
    for (QWidget *field : fieldsOf(root)) {
        const QString explanation = textFor(field);
        // A field without an entry keeps whatever text it had before, and so does its label.
        if (explanation.isEmpty())
            continue;
        field->setWhatsThis(explanation);
        // The label gets the same text, so asking about either explains the field. Where a row has
        // several fields with different explanations, the label ends up with that of the last one
        // in the list. The cast is sound because the const comes from rowLabel()'s signature: the
        // label is an ordinary widget of the form being changed.
        if (const QLabel *label = rowLabel(field))
            const_cast<QLabel *>(label)->setWhatsThis(explanation);
    }
}

} // namespace WhatsThis
