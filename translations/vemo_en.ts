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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vemo öffnet nur eine Datei, nicht %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
    <name>VemoCli</name>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Rechteck:</source>
        <translation>Rectangle:</translation>
    </message>
    <message>
        <source>Zeit pro Schritt:</source>
        <translation>Time per step:</translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl:</source>
        <translation>Maximum number of steps:</translation>
    </message>
    <message>
        <source>Ein Pixel entspricht:</source>
        <translation>One pixel equals:</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit:</source>
        <translation>Simulation speed:</translation>
    </message>
    <message>
        <source>Dauer der Animation:</source>
        <translation>Animation duration:</translation>
    </message>
    <message>
        <source>Flugbahn anzeigen:</source>
        <translation>Show flight path:</translation>
    </message>
    <message>
        <source>Masse:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Ladung:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x:</source>
        <translation>Start velocity x:</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y:</source>
        <translation>Start velocity y:</translation>
    </message>
    <message>
        <source>Schrittlänge:</source>
        <translation>Step length:</translation>
    </message>
    <message>
        <source>Automatische Schrittlänge:</source>
        <translation>Automatic step length:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Feldstärke(E):</source>
        <translation>Field strength (E):</translation>
    </message>
    <message>
        <source>Frequenz(f):</source>
        <translation>Frequency (f):</translation>
    </message>
    <message>
        <source>Phase(φ):</source>
        <translation>Phase (φ):</translation>
    </message>
    <message>
        <source>Feldrichtung:</source>
        <translation>Field direction:</translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation>Flux density (B):</translation>
    </message>
    <message>
        <source>Elektrisches Feld</source>
        <translation>Electric field</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Metallplatte</source>
        <translation>Metal plate</translation>
    </message>
    <message>
        <source>„%1“ fehlt</source>
        <translation>“%1” is missing</translation>
    </message>
    <message>
        <source>„%1“ ist unbekannt</source>
        <translation>“%1” is unknown</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl von -2147483648 bis 2147483647</source>
        <translation>“%1” is not an integer from -2147483648 to 2147483647</translation>
    </message>
    <message>
        <source>„%1“ ist nicht true oder false</source>
        <translation>“%1” is not true or false</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht im Bereich von -1e9 bis 1e9 Pixeln</source>
        <translation>“%1” is not within the range of -1e9 to 1e9 pixels</translation>
    </message>
    <message>
        <source>„%1“ ist keine Liste aus zwei Zahlen</source>
        <translation>“%1” is not a list of two numbers</translation>
    </message>
    <message>
        <source>„%1“ ist keine Liste aus vier Zahlen</source>
        <translation>“%1” is not a list of four numbers</translation>
    </message>
    <message>
        <source>„%1“ ist keine endliche Zahl</source>
        <translation>“%1” is not a finite number</translation>
    </message>
    <message>
        <source>„%1“ ist kein Objekt</source>
        <translation>“%1” is not an object</translation>
    </message>
    <message>
        <source>„%1“ ist keine der Arten 65537, 65538 und 65539</source>
        <translation>“%1” is none of the kinds 65537, 65538 and 65539</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>kein gültiges JSON (Fehler bei Zeichen %1)</source>
        <translation>not valid JSON (error at character %1)</translation>
    </message>
    <message>
        <source>die Zahl %1 vor Zeichen %2 liegt außerhalb des Zahlenbereichs (Beträge von 4.9e-324 bis 1.8e308 und 0)</source>
        <translation>the number %1 before character %2 is out of the range of numbers (magnitudes from 4.9e-324 to 1.8e308, and 0)</translation>
    </message>
    <message>
        <source>kein JSON-Objekt mit „scene“, „probe“ und „fields“</source>
        <translation>not a JSON object with “scene”, “probe” and “fields”</translation>
    </message>
    <message>
        <source>„%1“ ist nicht „einfach“ oder „genau“</source>
        <translation>“%1” is not “einfach” or “genau”</translation>
    </message>
    <message>
        <source>„%1“ ist keine Liste</source>
        <translation>“%1” is not a list</translation>
    </message>
    <message>
        <source>in die Ebene hinein</source>
        <translation>into the plane</translation>
    </message>
    <message>
        <source>aus der Ebene heraus</source>
        <translation>out of the plane</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>height:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Rechenverfahren:</source>
        <translation>Calculation method:</translation>
    </message>
    <message>
        <source>Probeladung</source>
        <translation>Probe charge</translation>
    </message>
    <message>
        <source>Felder: %1</source>
        <translation>Fields: %1</translation>
    </message>
    <message>
        <source>Aufruf: vemo-cli BEFEHL ARGUMENTE [--lang de|en]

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

Optionen aller Befehle:
  --lang de|en
      Sprache der Meldungen (sonst die im Fenster gewählte oder die des
      Systems); Tabellen, JSON-Form und Dateien sind in jeder Sprache gleich.
  -h, --help
      Zeigt diese Hilfe.
  --
      Alles danach ist ein Dateiname, auch wenn es mit „-“ beginnt.

Rückgabewerte:
  0  Erfolg
  1  eine Datei ist nicht lesbar, keine Anordnung oder nicht schreibbar
  2  falscher Aufruf, oder vemo verweigert die Berechnung
</source>
        <translation>Usage: vemo-cli COMMAND ARGUMENTS [--lang de|en]

vemo-cli reads vemo&apos;s arrangements (.vmo files), calculates their flight path
exactly as vemo does and puts out the results in the terminal, as a table or
as a picture.

Commands:
  info FILE.vmo [--json]
      Shows the settings, the probe charge and every field (in ascending
      z order). With --json as one JSON object.
  run FILE.vmo [--csv OUTPUT.csv] [--every N] [--method einfach|genau]
      Calculates the flight path as entering simulation mode does and shows
      a summary. --csv writes every calculated point as a CSV table, with
      --every N only every N-th and always the last one; &quot;-&quot; writes the table
      to standard output (the summary then goes to standard error). --method
      calculates this once with the named calculation method (einfach: simple
      (Euler), genau: exact) instead of the arrangement&apos;s.
  render FILE.vmo PICTURE.png [--size WIDTHxHEIGHT] [--no-path]
      Draws the arrangement with the calculated flight path as a PNG picture
      that shows every field and the whole flight path (default size
      1200x800). --no-path draws it without the flight path.
  convert IN.json OUT.vmo
  convert IN.vmo OUT.json
      Converts between the JSON form of &quot;info --json&quot; and the file format;
      the direction follows from the content of the input file.

Options of every command:
  --lang de|en
      Language of the messages (otherwise the one chosen in the window, or
      the system&apos;s); tables, JSON form and files are the same in every language.
  -h, --help
      Shows this help.
  --
      Everything after it is a file name, even if it begins with &quot;-&quot;.

Exit status:
  0  success
  1  a file cannot be read, is no arrangement or cannot be written
  2  wrong usage, or vemo refuses the calculation
</translation>
    </message>
    <message>
        <source>Hilfe: vemo-cli --help</source>
        <translation>Help: vemo-cli --help</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unbekannter Befehl „%1“</source>
        <translation>unknown command “%1”</translation>
    </message>
    <message>
        <source>„--%1“ braucht einen Wert</source>
        <translation>“--%1” needs a value</translation>
    </message>
    <message>
        <source>„%1“ ist keine Option von „%2“</source>
        <translation>“%1” is not an option of “%2”</translation>
    </message>
    <message numerus="yes">
        <source>„%1“ erwartet %n Dateinamen</source>
        <translation>
            <numerusform>“%1” expects %n file name</numerusform>
            <numerusform>“%1” expects %n file names</numerusform>
        </translation>
    </message>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte leider nicht geschrieben werden</source>
        <translation>The output could not be written</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden (keine lesbare Datei)</source>
        <translation>The file could not be opened (not a readable file)</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden (nicht vorhanden)</source>
        <translation>The file could not be opened (it does not exist)</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>Werte außerhalb des Bereichs wurden angepasst</source>
        <translation>Values out of range were adjusted</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht gespeichert werden</source>
        <translation>The file could not be saved</translation>
    </message>
    <message>
        <source>Weglänge: %1
</source>
        <translation>Path length: %1
</translation>
    </message>
    <message>
        <source>Größte Ablenkung von der Startrichtung: %1
</source>
        <translation>Largest deflection from the start direction: %1
</translation>
    </message>
    <message>
        <source>Kreisradius (Ausgleichskreis): %1
</source>
        <translation>Circle radius (best-fit circle): %1
</translation>
    </message>
    <message>
        <source>Kreisradius (Lehrbuch, γmv/(|q|B)): %1
</source>
        <translation>Circle radius (textbook, γmv/(|q|B)): %1
</translation>
    </message>
    <message>
        <source>Abweichung: %1
</source>
        <translation>Deviation: %1
</translation>
    </message>
    <message>
        <source>Anordnung: %1
</source>
        <translation>Arrangement: %1
</translation>
    </message>
    <message>
        <source>Berechnete Punkte: %1
</source>
        <translation>Calculated points: %1
</translation>
    </message>
    <message>
        <source>Ende der Flugbahn: %1
</source>
        <translation>End of the flight path: %1
</translation>
    </message>
    <message>
        <source>Rechenverfahren: %1
</source>
        <translation>Calculation method: %1
</translation>
    </message>
    <message>
        <source>Simulierte Flugzeit: %1 s
</source>
        <translation>Simulated flight time: %1 s
</translation>
    </message>
    <message>
        <source>Endposition: x: %1 px = %2 m, y: %3 px = %4 m
</source>
        <translation>End position: x: %1 px = %2 m, y: %3 px = %4 m
</translation>
    </message>
    <message>
        <source>Endgeschwindigkeit: x: %1 m/s, y: %2 m/s, Betrag gesamt: %3 m/s
</source>
        <translation>End velocity: x: %1 m/s, y: %2 m/s, speed: %3 m/s
</translation>
    </message>
    <message>
        <source>Auftreffpunkt auf der Metallplatte (letzter Punkt): x: %1 px, y: %2 px
</source>
        <translation>Point of impact on the metal plate (last point): x: %1 px, y: %2 px
</translation>
    </message>
    <message>
        <source>Änderung der kinetischen Energie: nicht bestimmbar (Start in Ruhe)
</source>
        <translation>Change in kinetic energy: cannot be determined (start at rest)
</translation>
    </message>
    <message>
        <source>Änderung der kinetischen Energie: %1 %
</source>
        <translation>Change in kinetic energy: %1 %
</translation>
    </message>
    <message>
        <source>Dauer der Animation: %1 ms
</source>
        <translation>Animation duration: %1 ms
</translation>
    </message>
    <message>
        <source>vemo-cli: „--every“ braucht eine ganze Zahl ab 1
</source>
        <translation>vemo-cli: “--every” needs a whole number of 1 or more
</translation>
    </message>
    <message>
        <source>vemo-cli: „--every“ gilt nur zusammen mit „--csv“
</source>
        <translation>vemo-cli: “--every” applies only together with “--csv”
</translation>
    </message>
    <message>
        <source>vemo-cli: „--method“ braucht „einfach“ oder „genau“
</source>
        <translation>vemo-cli: “--method” needs “einfach” or “genau”
</translation>
    </message>
    <message>
        <source>ist die Eingabedatei und wird nicht überschrieben</source>
        <translation>is the input file and is not overwritten</translation>
    </message>
    <message>
        <source>vemo-cli: „--size“ braucht BREITExHOEHE mit 1 bis %1 Bildpunkten je Seite, z. B. 1200x800
</source>
        <translation>vemo-cli: “--size” needs WIDTHxHEIGHT with 1 to %1 pixels per side, e.g. 1200x800
</translation>
    </message>
    <message>
        <source>Bild: %1 (%2x%3 Bildpunkte)
</source>
        <translation>Picture: %1 (%2x%3 pixels)
</translation>
    </message>
    <message>
        <source>Sichtbarer Bereich: x von %1 bis %2 px, y von %3 bis %4 px
</source>
        <translation>Visible area: x from %1 to %2 px, y from %3 to %4 px
</translation>
    </message>
</context>
<context>
    <name>vemo</name>
    <message>
        <source>Die Weglänge pro Pixel darf nicht 0 sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Masse der Probeladung darf nicht 0 sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittweite darf nicht 0 sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Geschwindigkeit hat sich im Magnetfeld um %1 % geändert, obwohl es keine Arbeit verrichtet: das Rechenverfahren „genau“ rechnet hier richtig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Willkommen zu vemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe: vemo --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In den Vollbildmodus Wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Über vemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugbahn berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Werte Zurücksetzen und alle Felder Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladungsträger Zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Ladungsträger Zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation stoppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Animation stoppen und Ladung an den Anfang zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation starten und pausieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation starten oder unterwegs anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vemo beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Stufe nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Stufe nach unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Stufe nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Stufe nach oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach ganz oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach ganz unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung verändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elektrisches Feld hizufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein elekrisches Feld hizufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetfeld hizufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein magnetisches Feld hizufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metallplatte hizufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Metallplatte Hizufügen, die die Ladung absorbiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeladung platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Probeladung neu platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeitungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ermöglicht das Bearbeiten der Anordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulationsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnet die Flugbahn und wechselt in den Simulationsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung unter einem neuen Namen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung mit der Flugbahn als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahndaten (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die berechneten Punkte der Flugbahn als Tabelle speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung mit der Flugbahn drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Liste der zuletzt geöffneten Dateien leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldanordnungsreihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den letzten Schritt rückgängig machen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den rückgängig gemachten Schritt wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht in Originalgröße (100 %) zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Felder, die Probeladung und die Flugbahn zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung verfolgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht folgt der Ladung während der Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präsentationsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugbahn, Ladung und Achsen gut sichtbar für einen Beamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleladung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeines (Bearbeitung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeines (Simulation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte ein Feld auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Flugbahn. Bitte Warten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Böser Fehler!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren Fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte leider nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahndaten exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken Fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung konnte leider nicht gedruckt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vemo Dateien (*.vmo);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - vemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anordnung wurde geändert. Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern Fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht gespeichert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen Fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte außerhalb des Bereichs wurden angepasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der Liste entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über vemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Handbuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Handbuch von vemo anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Was ist das?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Feld anklicken, um zu erfahren, was es bedeutet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich Zurücksetzen?</source>
        <translation type="unfinished"></translation>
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
</context>
</TS>
