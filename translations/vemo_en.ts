<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnimationSettingsWidget</name>
    <message>
        <source>keine Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugbahn anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer der Animation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Reale&quot; Simulationsdauer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApparatusRows</name>
    <message>
        <source>eigene Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Spannung zwischen den Platten: U = E · d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmholtz-Spulen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Flussdichte aus Windungszahl, Stromstärke und Radius eines Helmholtz-Spulenpaares berechnen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrangementHistory</name>
    <message>
        <source>Zeit pro Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längenmaßstab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer der Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugbahn anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenverfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeladung platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrittlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Schrittlänge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculationSettingsWidget</name>
    <message>
        <source>Allgemeines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit pro Schritt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Schrittlänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrittlänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Pixel entspricht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenverfahren:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonPaths</name>
    <message>
        <source>m = %1 kg, q = %2 As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 m/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t in %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm als PNG exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten als CSV exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvaluationGroup</name>
    <message>
        <source>Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleichskreis durch die berechneten Punkte im Magnetfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = γ·m·v / (|q|·B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weglänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpunkt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größte Ablenkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreisradius (Fit):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreisradius (Lehrbuch):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>–</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldItem</name>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abwählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelmholtzDialog</name>
    <message>
        <source>Helmholtz-Spulen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windungszahl je Spule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromstärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius der Spulen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B = (4/5)^(3/2) · μ0 · n · I / R</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Handbuch - vemo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomoBFieldWidget</name>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite(l):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe(d):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in die Ebene hinein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus der Ebene heraus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Manetische Flussdichte B in Tesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldkonstanten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomoEFieldWidget</name>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite(l):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe(d):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequenz des Wechselfeldes E(t) = E · cos(2π f t + φ); 0 Hz ist ein statisches Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase φ des Wechselfeldes zur Zeit t = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke(E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequenz(f):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase(φ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im Magnetfeld an ihrem Startpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldkonstanten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang braucht eine Sprache: de oder en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Sprache „%1“ (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureTool</name>
    <message>
        <source>Abstand: %1 px = %2 m, Winkel: %3°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Particles</name>
    <message>
        <source>Elektron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha-Teilchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kinetische Energie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeChargeWidget</name>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschleunigungsspannung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilchen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeDataWidget</name>
    <message>
        <source>Anzeige aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag gesamt:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulScene</name>
    <message>
        <source>genau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einfach (Euler)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>vemo öffnet nur eine Datei, nicht %1</source>
        <translation>vemo opens only one file, not %1</translation>
    </message>
    <message>
        <source>Aufruf: vemo [DATEI.vmo]

vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen Feldern.
Mit einem Dateinamen öffnet vemo diese Anordnung beim Start.

Optionen:
  -h, --help     zeigt diese Hilfe
  -v, --version  zeigt die Version von vemo
  --lang de|en   Sprache der Texte (sonst die gewählte oder die des Systems)
</source>
        <translation>Usage: vemo [FILE.vmo]

vemo - simulation of moving charges in electric and magnetic fields.
Given a file name, vemo opens that arrangement at start-up.

Options:
  -h, --help     shows this help
  -v, --version  shows the version of vemo
  --lang de|en   language of the texts (otherwise the chosen one or the system&apos;s)
</translation>
    </message>
</context>
<context>
    <name>StopperWidget</name>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vemo</name>
    <message>
        <source>Die Weglänge pro Pixel darf nicht 0 sein!</source>
        <translation>The length per pixel must not be 0!</translation>
    </message>
    <message>
        <source>Die Masse der Probeladung darf nicht 0 sein!</source>
        <translation>The mass of the probe charge must not be 0!</translation>
    </message>
    <message>
        <source>Die Schrittweite darf nicht 0 sein!</source>
        <translation>The step length must not be 0!</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit hat sich im Magnetfeld um %1 % geändert, obwohl es keine Arbeit verrichtet: das Rechenverfahren „genau“ rechnet hier richtig.</source>
        <translation>The speed changed by %1% in the magnetic field, although the field does no work: the calculation method “exact” gets this right.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Willkommen zu vemo</source>
        <translation>Welcome to vemo</translation>
    </message>
    <message>
        <source>Hilfe: vemo --help</source>
        <translation>Help: vemo --help</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>In den Vollbildmodus Wechseln</source>
        <translation>Switch to full screen mode</translation>
    </message>
    <message>
        <source>&amp;Über vemo</source>
        <translation>&amp;About vemo</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Die Anordnung speichern</source>
        <translation>Save the arrangement</translation>
    </message>
    <message>
        <source>&amp;Öffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Die Anordnung öffnen</source>
        <translation>Open an arrangement</translation>
    </message>
    <message>
        <source>Über &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation>Show the Qt library&apos;s About box</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Flugbahn berechnen</source>
        <translation>Calculate the flight path</translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Alle Werte Zurücksetzen und alle Felder Löschen</source>
        <translation>Reset all values and delete all fields</translation>
    </message>
    <message>
        <source>Ladungsträger Zentrieren</source>
        <translation>Center probe charge</translation>
    </message>
    <message>
        <source>Den Ladungsträger Zentrieren</source>
        <translation>Center the view on the probe charge</translation>
    </message>
    <message>
        <source>Animation stoppen</source>
        <translation>Stop animation</translation>
    </message>
    <message>
        <source>Die Animation stoppen und Ladung an den Anfang zurücksetzen</source>
        <translation>Stop the animation and put the charge back at the start</translation>
    </message>
    <message>
        <source>Animation starten und pausieren</source>
        <translation>Start and pause animation</translation>
    </message>
    <message>
        <source>Animation starten oder unterwegs anhalten</source>
        <translation>Start the animation or pause it on its way</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>vemo beenden</source>
        <translation>Quit vemo</translation>
    </message>
    <message>
        <source>Eine Stufe nach unten</source>
        <translation>One level down</translation>
    </message>
    <message>
        <source>Eine Stufe nach unten verschieben</source>
        <translation>Move one level down</translation>
    </message>
    <message>
        <source>Eine Stufe nach oben</source>
        <translation>One level up</translation>
    </message>
    <message>
        <source>Eine Stufe nach oben verschieben</source>
        <translation>Move one level up</translation>
    </message>
    <message>
        <source>Nach ganz oben verschieben</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>Nach ganz unten verschieben</source>
        <translation>Move to the bottom</translation>
    </message>
    <message>
        <source>Felder Bearbeiten</source>
        <translation>Edit fields</translation>
    </message>
    <message>
        <source>Die Anordnung verändern</source>
        <translation>Change the arrangement</translation>
    </message>
    <message>
        <source>Elektrisches Feld hizufügen</source>
        <translation>Add electric field</translation>
    </message>
    <message>
        <source>Ein elekrisches Feld hizufügen</source>
        <translation>Add an electric field</translation>
    </message>
    <message>
        <source>Magnetfeld hizufügen</source>
        <translation>Add magnetic field</translation>
    </message>
    <message>
        <source>Ein magnetisches Feld hizufügen</source>
        <translation>Add a magnetic field</translation>
    </message>
    <message>
        <source>Metallplatte hizufügen</source>
        <translation>Add metal plate</translation>
    </message>
    <message>
        <source>Eine Metallplatte Hizufügen, die die Ladung absorbiert</source>
        <translation>Add a metal plate that absorbs the charge</translation>
    </message>
    <message>
        <source>Probeladung platzieren</source>
        <translation>Place probe charge</translation>
    </message>
    <message>
        <source>Die Probeladung neu platzieren</source>
        <translation>Put the probe charge in a new place</translation>
    </message>
    <message>
        <source>&amp;Bearbeitungsmodus</source>
        <translation>&amp;Edit mode</translation>
    </message>
    <message>
        <source>ermöglicht das Bearbeiten der Anordnung</source>
        <translation>Lets you edit the arrangement</translation>
    </message>
    <message>
        <source>&amp;Simulationsmodus</source>
        <translation>&amp;Simulation mode</translation>
    </message>
    <message>
        <source>Berechnet die Flugbahn und wechselt in den Simulationsmodus</source>
        <translation>Calculates the flight path and switches to simulation mode</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Die Anordnung unter einem neuen Namen speichern</source>
        <translation>Save the arrangement under a new name</translation>
    </message>
    <message>
        <source>Bild...</source>
        <translation>Picture...</translation>
    </message>
    <message>
        <source>Die Anordnung mit der Flugbahn als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation>Save the arrangement with its flight path as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Bahndaten (CSV)...</source>
        <translation>Path data (CSV)...</translation>
    </message>
    <message>
        <source>Die berechneten Punkte der Flugbahn als Tabelle speichern</source>
        <translation>Save the calculated points of the flight path as a table</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Die Anordnung mit der Flugbahn drucken</source>
        <translation>Print the arrangement with its flight path</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Die Liste der zuletzt geöffneten Dateien leeren</source>
        <translation>Clear the list of recently opened files</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Feldanordnungsreihenfolge</source>
        <translation>Field stacking order</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Den letzten Schritt rückgängig machen</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Den rückgängig gemachten Schritt wiederholen</source>
        <translation>Redo the step that was undone</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Die Ansicht vergrößern</source>
        <translation>Zoom into the view</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Die Ansicht verkleinern</source>
        <translation>Zoom out of the view</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Die Ansicht in Originalgröße (100 %) zeigen</source>
        <translation>Show the view at actual size (100%)</translation>
    </message>
    <message>
        <source>Alles zeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Alle Felder, die Probeladung und die Flugbahn zeigen</source>
        <translation>Show all fields, the probe charge and the flight path</translation>
    </message>
    <message>
        <source>Ladung verfolgen</source>
        <translation>Follow charge</translation>
    </message>
    <message>
        <source>Die Ansicht folgt der Ladung während der Animation</source>
        <translation>The view follows the charge during the animation</translation>
    </message>
    <message>
        <source>Präsentationsmodus</source>
        <translation>Presentation mode</translation>
    </message>
    <message>
        <source>Flugbahn, Ladung und Achsen gut sichtbar für einen Beamer</source>
        <translation>Flight path, charge and axes clearly visible on a projector</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Probleladung</source>
        <translation>Probe charge</translation>
    </message>
    <message>
        <source>Allgemeines (Bearbeitung)</source>
        <translation>General (editing)</translation>
    </message>
    <message>
        <source>Feldeinstellungen</source>
        <translation>Field settings</translation>
    </message>
    <message>
        <source>Allgemeines (Simulation)</source>
        <translation>General (simulation)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bitte ein Feld auswählen</source>
        <translation>Please select a field</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Berechne Flugbahn. Bitte Warten ...</source>
        <translation>Calculating the flight path. Please wait ...</translation>
    </message>
    <message>
        <source>Böser Fehler!</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Exportieren Fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte leider nicht gespeichert werden.</source>
        <translation>Sorry, the file “%1” could not be saved.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphics (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Bahndaten exportieren</source>
        <translation>Export path data</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv);;Alle Dateien (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Drucken Fehlgeschlagen</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Die Anordnung konnte leider nicht gedruckt werden.</source>
        <translation>Sorry, the arrangement could not be printed.</translation>
    </message>
    <message>
        <source>vemo Dateien (*.vmo);;Alle Dateien (*)</source>
        <translation>vemo files (*.vmo);;All files (*)</translation>
    </message>
    <message>
        <source>%1[*] - vemo</source>
        <translation>%1[*] - vemo</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Die Anordnung wurde geändert. Änderungen speichern?</source>
        <translation>The arrangement has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Speichern Fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht gespeichert werden</source>
        <translation>Sorry, the file could not be saved</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Öffnen Fehlgeschlagen</source>
        <translation>Opening failed</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden</source>
        <translation>Sorry, the file could not be opened</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Werte außerhalb des Bereichs wurden angepasst</source>
        <translation>Values out of range have been adjusted</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der Liste entfernt.</source>
        <translation>The file “%1” no longer exists. It has been removed from the list.</translation>
    </message>
    <message>
        <source>Über vemo</source>
        <translation>About vemo</translation>
    </message>
    <message>
        <source>&amp;Handbuch</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Das Handbuch von vemo anzeigen</source>
        <translation>Show the vemo manual</translation>
    </message>
    <message>
        <source>&amp;Was ist das?</source>
        <translation>&amp;What&apos;s This?</translation>
    </message>
    <message>
        <source>Ein Feld anklicken, um zu erfahren, was es bedeutet</source>
        <translation>Click a field to learn what it means</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Wirklich Zurücksetzen?</source>
        <translation>Really reset everything?</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache des Systems verwenden (Deutsch für ein deutsches System, sonst Englisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texte auf Deutsch zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texte auf Englisch zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von vemo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll vemo jetzt neu gestartet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vemo konnte nicht neu gestartet werden; bitte von Hand starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Abstand und Winkel zwischen zwei Punkten messen</source>
        <translation>Measure the distance and the angle between two points</translation>
    </message>
    <message>
        <source>Vektoren anzeigen</source>
        <translation>Show vectors</translation>
    </message>
    <message>
        <source>Vergleichsbahnen</source>
        <translation>Comparison paths</translation>
    </message>
    <message>
        <source>Bahn behalten</source>
        <translation>Keep path</translation>
    </message>
    <message>
        <source>Die Flugbahn bleibt blass gezeichnet, wenn die nächste Berechnung eine neue zeichnet</source>
        <translation>The flight path stays, drawn faintly, when the next calculation draws a new one</translation>
    </message>
    <message>
        <source>Vergleichsbahnen löschen</source>
        <translation>Clear comparison paths</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>vemo-cli</name>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit pro Schritt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Pixel entspricht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer der Animation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugbahn anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrittlänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Schrittlänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldstärke(E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequenz(f):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase(φ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elektrisches Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metallplatte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: vemo-cli BEFEHL ARGUMENTE

vemo-cli liest Anordnungen von vemo (.vmo-Dateien), berechnet ihre Flugbahn
genau wie vemo und gibt die Ergebnisse im Terminal, als Tabelle oder als Bild aus.

Befehle:
  info DATEI.vmo [--json]
      Zeigt die Einstellungen, die Probeladung und alle Felder (nach
      aufsteigendem z-Wert). Mit --json als ein JSON-Objekt.
  run DATEI.vmo [--csv AUSGABE.csv] [--every N] [--method einfach|genau]
      Berechnet die Flugbahn wie beim Wechsel in den Simulationsmodus und
      zeigt eine Zusammenfassung. --csv schreibt alle berechneten Punkte als
      CSV-Tabelle, mit --every N nur jeden N-ten und immer den letzten;
      &quot;-&quot; schreibt die Tabelle auf die Standardausgabe (die Zusammenfassung
      geht dann auf die Standardfehlerausgabe). --method rechnet diesmal mit
      dem genannten Rechenverfahren statt dem der Anordnung.
  render DATEI.vmo BILD.png [--size BREITExHOEHE] [--no-path]
      Zeichnet die Anordnung mit der berechneten Flugbahn als PNG-Bild, so
      dass alle Felder und die ganze Flugbahn zu sehen sind (Standardgröße
      1200x800). --no-path zeichnet sie ohne Flugbahn.
  convert EIN.json AUS.vmo
  convert EIN.vmo AUS.json
      Wandelt zwischen der JSON-Form von &quot;info --json&quot; und dem Dateiformat
      um; die Richtung folgt aus dem Inhalt der Eingabedatei.

Rückgabewerte:
  0  Erfolg
  1  eine Datei ist nicht lesbar, keine Anordnung oder nicht schreibbar
  2  falscher Aufruf, oder vemo verweigert die Berechnung
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>„%1“ erwartet %n Dateinamen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
