<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutText</name>
    <message>
        <source>vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen Feldern. </source>
        <translation>vemo - simulation of moving charges in electric and magnetic fields. </translation>
    </message>
    <message>
        <source>Geschrieben 2026 von den vemo-Entwicklern für den Physikunterricht an Schulen.</source>
        <translation>Written in 2026 by the vemo developers for physics lessons in schools.</translation>
    </message>
    <message>
        <source>vemo ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>vemo is free software under the GNU General Public License, version 3 or (at your option) any later version: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>Die Symbole sind eigene Zeichnungen von vemo und stehen unter derselben Lizenz (GNU GPL Version 3 oder später, https://www.gnu.org/licenses/gpl-3.0.html).</source>
        <translation>The icons are vemo&apos;s own drawings and are under the same licence (GNU GPL version 3 or later, https://www.gnu.org/licenses/gpl-3.0.html).</translation>
    </message>
    <message>
        <source>Dieses Binary wurde kompiliert am %1 um %2 Uhr</source>
        <translation>This binary was compiled on %1 at %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AnimationSettingsWidget</name>
    <message>
        <source>keine Daten</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Flugbahn anzeigen:</source>
        <translation>Show flight path:</translation>
    </message>
    <message>
        <source>Dauer der Animation:</source>
        <translation>Animation duration:</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit:</source>
        <translation>Simulation speed:</translation>
    </message>
    <message>
        <source>&quot;Reale&quot; Simulationsdauer:</source>
        <translation>Flight time:</translation>
    </message>
</context>
<context>
    <name>ApparatusRows</name>
    <message>
        <source>eigene Werte</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>Helmholtz-Spulen…</source>
        <translation>Helmholtz coils…</translation>
    </message>
    <message>
        <source>Die Flussdichte aus Windungszahl, Stromstärke und Radius eines Helmholtz-Spulenpaares berechnen</source>
        <translation>Calculate the flux density from the number of turns, the current and the radius of a pair of Helmholtz coils</translation>
    </message>
    <message>
        <source>Die Spannung, die die Ladung im Feld durchläuft: U = E · (d + 2 px), denn das Feld wirkt bis 2 px unter seine untere Kante</source>
        <translation>The voltage the charge crosses in the field: U = E · (d + 2 px), since the field acts down to 2 px below its lower edge</translation>
    </message>
</context>
<context>
    <name>ArrangementFile</name>
    <message>
        <source>Datei ist unvollständig</source>
        <translation>file is incomplete</translation>
    </message>
    <message>
        <source>Datei enthält unbekannte Daten</source>
        <translation>file contains unknown data</translation>
    </message>
    <message>
        <source>Datei enthält ungültige Zahlen</source>
        <translation>file contains invalid numbers</translation>
    </message>
    <message>
        <source>Datensatz hat nicht die richtige Länge</source>
        <translation>record does not have the right length</translation>
    </message>
    <message>
        <source>Datei enthält zu viele Felder</source>
        <translation>file contains too many fields</translation>
    </message>
    <message>
        <source>Feld unbekannter Art</source>
        <translation>field of unknown kind</translation>
    </message>
    <message>
        <source>Datei ist nicht lesbar</source>
        <translation>file is not readable</translation>
    </message>
    <message>
        <source>keine vemo-Datei</source>
        <translation>not a vemo file</translation>
    </message>
    <message>
        <source>unbekannte Version %1</source>
        <translation>unknown version %1</translation>
    </message>
    <message>
        <source>Datensatz der Szene ist zu kurz</source>
        <translation>scene record is too short</translation>
    </message>
    <message>
        <source>Datensatz der Probeladung ist zu kurz</source>
        <translation>test charge record is too short</translation>
    </message>
    <message>
        <source>Datei ist zu groß (mehr als %1 MB)</source>
        <translation>file is too large (more than %1 MB)</translation>
    </message>
    <message>
        <source>Datensatz des Teilchenstrahls ist ungültig</source>
        <translation>the particle beam&apos;s record is invalid</translation>
    </message>
    <message>
        <source>Datensatz der Messreihe ist ungültig</source>
        <translation>measurement series record is invalid</translation>
    </message>
</context>
<context>
    <name>ArrangementHistory</name>
    <message>
        <source>Zeit pro Schritt</source>
        <translation>time per step</translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl</source>
        <translation>maximum number of steps</translation>
    </message>
    <message>
        <source>Längenmaßstab</source>
        <translation>length scale</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>simulation speed</translation>
    </message>
    <message>
        <source>Dauer der Animation</source>
        <translation>animation duration</translation>
    </message>
    <message>
        <source>Flugbahn anzeigen</source>
        <translation>flight path display</translation>
    </message>
    <message>
        <source>Rechenverfahren</source>
        <translation>calculation method</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x</source>
        <translation>initial velocity x</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y</source>
        <translation>initial velocity y</translation>
    </message>
    <message>
        <source>Probeladung platzieren</source>
        <translation>Place test charge</translation>
    </message>
    <message>
        <source>Schrittlänge</source>
        <translation>step length</translation>
    </message>
    <message>
        <source>Automatische Schrittlänge</source>
        <translation>automatic step length</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Feld</source>
        <comment>inside a step&apos;s text</comment>
        <translation>field</translation>
    </message>
    <message>
        <source>%1: Größe ändern</source>
        <translation>%1: resize</translation>
    </message>
    <message>
        <source>%1 drehen</source>
        <translation>Rotate %1</translation>
    </message>
    <message>
        <source>%1 verschieben</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Stapelreihenfolge ändern</source>
        <translation>Change stacking order</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Einstellungen ändern</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Probeladung ändern</source>
        <translation>Change test charge</translation>
    </message>
    <message>
        <source>Anordnung ändern</source>
        <translation>Change arrangement</translation>
    </message>
    <message>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1 Felder löschen</source>
        <translation>Delete %1 fields</translation>
    </message>
    <message>
        <source>%1 hinzufügen</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>%1 Felder hinzufügen</source>
        <translation>Add %1 fields</translation>
    </message>
    <message>
        <source>%1 Felder verschieben</source>
        <translation>Move %1 fields</translation>
    </message>
    <message>
        <source>%1 Felder ändern</source>
        <translation>Change %1 fields</translation>
    </message>
    <message>
        <source>Teilchenstrahl ändern</source>
        <translation>Change particle beam</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>field strength</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>phase</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>Flussdichte</source>
        <translation>flux density</translation>
    </message>
    <message>
        <source>%1: %2 ändern</source>
        <translation>%1: change %2</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsWidget</name>
    <message>
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Maximale Schrittanzahl:</source>
        <translation>Maximum number of steps:</translation>
    </message>
    <message>
        <source>Zeit pro Schritt:</source>
        <translation>Time per step:</translation>
    </message>
    <message>
        <source>Automatische Schrittlänge:</source>
        <translation>Automatic step length:</translation>
    </message>
    <message>
        <source>Schrittlänge:</source>
        <translation>Step length:</translation>
    </message>
    <message>
        <source>Ein Pixel entspricht:</source>
        <translation>One pixel equals:</translation>
    </message>
    <message>
        <source>Rechenverfahren:</source>
        <translation>Calculation method:</translation>
    </message>
</context>
<context>
    <name>ComparisonPaths</name>
    <message>
        <source>m = %1 kg, q = %2 As</source>
        <translation>m = %1 kg, q = %2 C</translation>
    </message>
    <message>
        <source>%1, %2 m/s</source>
        <translation>%1, %2 m/s</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Größe 1:</source>
        <translation>Quantity 1:</translation>
    </message>
    <message>
        <source>Größe 2:</source>
        <translation>Quantity 2:</translation>
    </message>
    <message>
        <source>t in %1s</source>
        <translation>t / %1s</translation>
    </message>
    <message>
        <source>Diagramm als PNG exportieren...</source>
        <translation>Export graph as PNG...</translation>
    </message>
    <message>
        <source>Daten als CSV exportieren...</source>
        <translation>Export data as CSV...</translation>
    </message>
    <message>
        <source>Diagramm exportieren</source>
        <translation>Export Graph</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Daten als CSV für Tabellenkalkulation exportieren...</source>
        <translation>Export data as CSV for spreadsheets...</translation>
    </message>
    <message>
        <source>CSV-Tabellen für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)</source>
        <translation>CSV tables for spreadsheets, semicolons and decimal commas (*.csv)</translation>
    </message>
</context>
<context>
    <name>EvaluationGroup</name>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Ausgleichskreis durch die berechneten Punkte im Magnetfeld</source>
        <translation>Best-fit circle through the calculated points in the magnetic field</translation>
    </message>
    <message>
        <source>r = γ·m·v / (|q|·B)</source>
        <translation>r = γ·m·v / (|q|·B)</translation>
    </message>
    <message>
        <source>Flugzeit:</source>
        <translation>Flight time:</translation>
    </message>
    <message>
        <source>Weglänge:</source>
        <translation>Path length:</translation>
    </message>
    <message>
        <source>Ende:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Endpunkt:</source>
        <translation>End point:</translation>
    </message>
    <message>
        <source>Größte Ablenkung:</source>
        <translation>Largest deflection:</translation>
    </message>
    <message>
        <source>Kreisradius (Fit):</source>
        <translation>Circle radius (fit):</translation>
    </message>
    <message>
        <source>Kreisradius (Lehrbuch):</source>
        <translation>Circle radius (textbook):</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Deviation:</translation>
    </message>
    <message>
        <source>keine Daten</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Treffer auf Metallplatten:</source>
        <translation>Hits on metal plates:</translation>
    </message>
    <message>
        <source>kein Strahl</source>
        <translation>no beam</translation>
    </message>
    <message>
        <source>Feld %1: %2</source>
        <translation>field %1: %2</translation>
    </message>
    <message>
        <source>ohne Treffer: %1</source>
        <translation>without a hit: %1</translation>
    </message>
</context>
<context>
    <name>FieldItem</name>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Abwählen</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>FieldKinds</name>
    <message>
        <source>Elektrisches Feld</source>
        <translation>Electric field</translation>
    </message>
    <message>
        <source>Elektrisches Feld</source>
        <comment>inside a text</comment>
        <translation>electric field</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <comment>inside a text</comment>
        <translation>magnetic field</translation>
    </message>
    <message>
        <source>Metallplatte</source>
        <translation>Metal plate</translation>
    </message>
    <message>
        <source>Metallplatte</source>
        <comment>inside a text</comment>
        <translation>metal plate</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>ist ein Ordner</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>ist ein Socket</source>
        <translation>is a socket</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>die Pipe hat keinen Leser</source>
        <translation>no reader on the pipe</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>der Ordner ist nicht vorhanden</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>der Datenträger ist voll</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>die Datei wird größer als erlaubt</source>
        <translation>the file would grow beyond the allowed size</translation>
    </message>
    <message>
        <source>die Verknüpfungen bilden eine Schleife</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>der Leser hat die Pipe geschlossen</source>
        <translation>the reader closed the pipe</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the disk</translation>
    </message>
    <message>
        <source>mehrere Einträge des Ordners tragen diesen Namen</source>
        <translation>several entries of the folder have this name</translation>
    </message>
</context>
<context>
    <name>FlightReport</name>
    <message>
        <source>maximale Schrittanzahl erreicht</source>
        <translation>maximum number of steps reached</translation>
    </message>
    <message>
        <source>von einer Metallplatte absorbiert</source>
        <translation>absorbed by a metal plate</translation>
    </message>
    <message>
        <source>Koordinatenbereich verlassen</source>
        <translation>left the coordinate range</translation>
    </message>
    <message>
        <source>keine endliche Zahl</source>
        <translation>not a finite number</translation>
    </message>
    <message>
        <source>nicht berechnet</source>
        <translation>not calculated</translation>
    </message>
    <message>
        <source>Die Schritte wurden in einem Wechselfeld auf ein Fünfzigstel der Periode begrenzt (%1 s je Schritt).</source>
        <translation>The steps were limited to a fiftieth of the period in an alternating field (%1 s per step).</translation>
    </message>
</context>
<context>
    <name>GraphicsView</name>
    <message>
        <source>Mausposition: x: %1 px/%2 m    y: %3 px/%4 m</source>
        <translation>Mouse position: x: %1 px/%2 m    y: %3 px/%4 m</translation>
    </message>
</context>
<context>
    <name>HandoutText</name>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Probeladung</source>
        <translation>Test charge</translation>
    </message>
    <message>
        <source>%1: Masse %2 kg, Ladung %3 As</source>
        <translation>%1: mass %2 kg, charge %3 C</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit %1 m/s (x: %2 m/s, y: %3 m/s)</source>
        <translation>Initial speed %1 m/s (x: %2 m/s, y: %3 m/s)</translation>
    </message>
    <message>
        <source>%1. Elektrisches Feld: E = %2 V/m, Drehung %3°</source>
        <translation>%1. Electric field: E = %2 V/m, rotation %3°</translation>
    </message>
    <message>
        <source>, Wechselfeld %1 Hz, Phase %2°</source>
        <translation>, alternating at %1 Hz, phase %2°</translation>
    </message>
    <message>
        <source>%1. Magnetfeld: B = %2 T, %3</source>
        <translation>%1. Magnetic field: B = %2 T, %3</translation>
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
        <source>%1. Metallplatte, Drehung %2°</source>
        <translation>%1. Metal plate, rotation %2°</translation>
    </message>
    <message>
        <source>Rechenverfahren: %1</source>
        <translation>Calculation method: %1</translation>
    </message>
</context>
<context>
    <name>HelmholtzDialog</name>
    <message>
        <source>Helmholtz-Spulen</source>
        <translation>Helmholtz coils</translation>
    </message>
    <message>
        <source>Windungszahl je Spule:</source>
        <translation>Turns per coil:</translation>
    </message>
    <message>
        <source>Stromstärke:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>Radius der Spulen:</source>
        <translation>Radius of the coils:</translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation>Flux density (B):</translation>
    </message>
    <message>
        <source>B = (4/5)^(3/2) · μ0 · n · I / R</source>
        <translation>B = (4/5)^(3/2) · μ0 · n · I / R</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Handbuch - vemo</source>
        <translation>Manual - vemo</translation>
    </message>
</context>
<context>
    <name>HomoBFieldWidget</name>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Breite(l):</source>
        <translation>Width (l):</translation>
    </message>
    <message>
        <source>Höhe(d):</source>
        <translation>Height (d):</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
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
        <source>Feldrichtung</source>
        <translation>Field direction</translation>
    </message>
    <message>
        <source>Die Manetische Flussdichte B in Tesla</source>
        <translation>The magnetic flux density B in tesla</translation>
    </message>
    <message>
        <source>Flussdichte(B):</source>
        <translation>Flux density (B):</translation>
    </message>
    <message>
        <source>Feldkonstanten</source>
        <translation>Field values</translation>
    </message>
    <message>
        <source>Position des Feldes in y-Richtung</source>
        <translation>Position of the field in the y direction</translation>
    </message>
</context>
<context>
    <name>HomoEFieldWidget</name>
    <message>
        <source>Rotation:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Breite(l):</source>
        <translation>Width (l):</translation>
    </message>
    <message>
        <source>Höhe(d):</source>
        <translation>Height (d):</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Frequenz des Wechselfeldes E(t) = E · cos(2π f t + φ); 0 Hz ist ein statisches Feld</source>
        <translation>Frequency of the alternating field E(t) = E · cos(2π f t + φ); 0 Hz is a static field</translation>
    </message>
    <message>
        <source>Phase φ des Wechselfeldes zur Zeit t = 0</source>
        <translation>Phase φ of the alternating field at time t = 0</translation>
    </message>
    <message>
        <source>Feldstärke(E):</source>
        <translation>Field strength (E):</translation>
    </message>
    <message>
        <source>Spannung:</source>
        <translation>Voltage:</translation>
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
        <source>Resonanz</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im Magnetfeld an ihrem Startpunkt</source>
        <translation>Sets the frequency to the cyclotron frequency |q|·B/(2π·m) of the test charge in the magnetic field at its starting point</translation>
    </message>
    <message>
        <source>Feldkonstanten</source>
        <translation>Field values</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang braucht eine Sprache: de oder en</source>
        <translation>--lang needs a language: de or en</translation>
    </message>
    <message>
        <source>unbekannte Sprache „%1“ (de oder en)</source>
        <translation>unknown language “%1” (de or en)</translation>
    </message>
    <message>
        <source>Hinweis: die gespeicherte Sprache „%1“ ist unbekannt (de oder en); es gilt die Sprache des Systems.
</source>
        <translation>Note: the saved language “%1” is unknown (de or en); the system’s language is used.
</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache des Systems verwenden (Deutsch für ein deutsches System, sonst Englisch)</source>
        <translation>Use the system&apos;s language (German on a German system, English otherwise)</translation>
    </message>
    <message>
        <source>Die Texte auf Deutsch zeigen</source>
        <translation>Show the texts in German</translation>
    </message>
    <message>
        <source>Die Texte auf Englisch zeigen</source>
        <translation>Show the texts in English</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von vemo.</source>
        <translation>The chosen language applies from the next start of vemo.</translation>
    </message>
    <message>
        <source>Soll vemo jetzt neu gestartet werden?</source>
        <translation>Restart vemo now?</translation>
    </message>
    <message>
        <source>vemo konnte nicht neu gestartet werden; bitte von Hand starten.</source>
        <translation>vemo could not be restarted; please start it by hand.</translation>
    </message>
    <message>
        <source>Sp&amp;rache</source>
        <translation>La&amp;nguage</translation>
    </message>
    <message>
        <source>&amp;Wie das System</source>
        <translation>&amp;Same as the system</translation>
    </message>
    <message>
        <source>Jetzt &amp;neu starten</source>
        <translation>Restart &amp;now</translation>
    </message>
    <message>
        <source>&amp;Später</source>
        <translation>&amp;Later</translation>
    </message>
</context>
<context>
    <name>MeasureTool</name>
    <message>
        <source>Abstand: %1 px = %2 m, Winkel: %3°</source>
        <translation>Distance: %1 px = %2 m, angle: %3°</translation>
    </message>
</context>
<context>
    <name>MethodCombo</name>
    <message>
        <source>„einfach (Euler)“ nimmt in jedem Schritt die Kraft am Schrittanfang, so dass die Geschwindigkeit im Magnetfeld langsam wächst.</source>
        <translation>“simple (Euler)” takes the force at the start of each step, so the speed slowly grows in a magnetic field.</translation>
    </message>
    <message>
        <source>„genau“ rechnet relativistisch und energieerhaltend und beendet Schritte genau an Feldrändern und Metallplatten.</source>
        <translation>“exact” calculates relativistically, conserves energy and ends steps exactly at field edges and metal plates.</translation>
    </message>
</context>
<context>
    <name>Particles</name>
    <message>
        <source>Elektron</source>
        <translation>electron</translation>
    </message>
    <message>
        <source>Positron</source>
        <translation>positron</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>proton</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>neutron</translation>
    </message>
    <message>
        <source>Alpha-Teilchen</source>
        <translation>alpha particle</translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation>deuteron</translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Ort</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>kinetische Energie</source>
        <translation>kinetic energy</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <comment>the magnitude |v|</comment>
        <translation>speed</translation>
    </message>
</context>
<context>
    <name>ProbeChargeWidget</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit x:</source>
        <translation>Initial velocity x:</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y:</source>
        <translation>Initial velocity y:</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung:</source>
        <translation>Accelerating voltage:</translation>
    </message>
    <message>
        <source>Konstanten</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>Ladung:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>Masse:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Teilchen:</source>
        <translation>Particle:</translation>
    </message>
    <message>
        <source> As</source>
        <translation> C</translation>
    </message>
    <message>
        <source>eigene Werte</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>Strahl</source>
        <translation>Beam</translation>
    </message>
    <message>
        <source>Zweites Teilchen:</source>
        <translation>Second particle:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Streuung v:</source>
        <translation>Spread v:</translation>
    </message>
    <message>
        <source>Streuung Richtung:</source>
        <translation>Spread direction:</translation>
    </message>
    <message>
        <source>Anteil:</source>
        <translation>Share:</translation>
    </message>
</context>
<context>
    <name>ProbeDataWidget</name>
    <message>
        <source>Anzeige aktivieren</source>
        <translation>Enable display</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Betrag gesamt:</source>
        <translation>Magnitude:</translation>
    </message>
    <message>
        <source>Position x in Pixel</source>
        <translation>Position x in pixels</translation>
    </message>
    <message>
        <source>Position x in Meter</source>
        <translation>Position x in metres</translation>
    </message>
    <message>
        <source>Position y in Pixel</source>
        <translation>Position y in pixels</translation>
    </message>
    <message>
        <source>Position y in Meter</source>
        <translation>Position y in metres</translation>
    </message>
    <message>
        <source>Geschwindigkeit x</source>
        <translation>Velocity x</translation>
    </message>
    <message>
        <source>Geschwindigkeit y</source>
        <translation>Velocity y</translation>
    </message>
    <message>
        <source>Geschwindigkeit Betrag gesamt</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Die Anzahl der Werte muss zwischen %1 und %2 liegen.</source>
        <translation>The number of values must lie between %1 and %2.</translation>
    </message>
    <message>
        <source>Anfangs- und Endwert müssen endliche Zahlen sein.</source>
        <translation>The first and the last value must be finite numbers.</translation>
    </message>
    <message>
        <source>Logarithmische Schritte brauchen Anfangs- und Endwert mit demselben Vorzeichen und ohne 0.</source>
        <translation>Logarithmic steps need a first and a last value of the same sign, neither of them 0.</translation>
    </message>
    <message>
        <source>Die Beschleunigungsspannung darf nicht negativ sein.</source>
        <translation>The accelerating voltage must not be negative.</translation>
    </message>
    <message>
        <source>Eine Beschleunigungsspannung beschleunigt nur eine Ladung mit positiver Masse.</source>
        <translation>An accelerating voltage accelerates only a charge with a positive mass.</translation>
    </message>
    <message>
        <source>Die Startgeschwindigkeit muss zwischen 0 und der Lichtgeschwindigkeit liegen.</source>
        <translation>The start speed must lie between 0 and the speed of light.</translation>
    </message>
    <message>
        <source>Die Probeladung hat keine Startgeschwindigkeit, deren Richtung sich ändern ließe.</source>
        <translation>The test charge has no start speed whose direction could be changed.</translation>
    </message>
    <message>
        <source>Die Masse muss größer als 0 sein.</source>
        <translation>The mass must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Anordnung hat kein Feld Nummer %1.</source>
        <translation>The arrangement has no field number %1.</translation>
    </message>
    <message>
        <source>Feld Nummer %1 ist kein elektrisches Feld.</source>
        <translation>Field number %1 is not an electric field.</translation>
    </message>
    <message>
        <source>Feld Nummer %1 ist kein Magnetfeld.</source>
        <translation>Field number %1 is not a magnetic field.</translation>
    </message>
    <message>
        <source>Feld Nummer %1 hat keine Höhe, über die eine Spannung abfiele.</source>
        <translation>Field number %1 has no height for a voltage to fall across.</translation>
    </message>
    <message>
        <source>Feld Nummer %1 ist keine Metallplatte.</source>
        <translation>Field number %1 is not a metal plate.</translation>
    </message>
    <message>
        <source>Die Anordnung hat kein elektrisches Feld.</source>
        <translation>The arrangement has no electric field.</translation>
    </message>
    <message>
        <source>Die Anordnung hat kein Magnetfeld.</source>
        <translation>The arrangement has no magnetic field.</translation>
    </message>
</context>
<context>
    <name>SeriesWidget</name>
    <message>
        <source>Beschleunigungsspannung U</source>
        <translation>accelerating voltage U</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit v</source>
        <translation>start speed v</translation>
    </message>
    <message>
        <source>Startrichtung</source>
        <translation>start direction</translation>
    </message>
    <message>
        <source>Masse m</source>
        <translation>mass m</translation>
    </message>
    <message>
        <source>Ladung q</source>
        <translation>charge q</translation>
    </message>
    <message>
        <source>Feldstärke E eines Felds</source>
        <translation>field strength E of a field</translation>
    </message>
    <message>
        <source>Spannung U eines Felds</source>
        <translation>voltage U of a field</translation>
    </message>
    <message>
        <source>Flussdichte B eines Felds</source>
        <translation>flux density B of a field</translation>
    </message>
    <message>
        <source>Frequenz f eines Felds</source>
        <translation>frequency f of a field</translation>
    </message>
    <message>
        <source>Radius des Ausgleichskreises r</source>
        <translation>radius r of the best-fit circle</translation>
    </message>
    <message>
        <source>x des Endpunkts</source>
        <translation>x of the end point</translation>
    </message>
    <message>
        <source>y des Endpunkts</source>
        <translation>y of the end point</translation>
    </message>
    <message>
        <source>x des Auftreffpunkts</source>
        <translation>x of the point of impact</translation>
    </message>
    <message>
        <source>y des Auftreffpunkts</source>
        <translation>y of the point of impact</translation>
    </message>
    <message>
        <source>Größte Ablenkung d</source>
        <translation>largest deflection d</translation>
    </message>
    <message>
        <source>Flugzeit t</source>
        <translation>flight time t</translation>
    </message>
    <message>
        <source>Endgeschwindigkeit v</source>
        <translation>final speed v</translation>
    </message>
    <message>
        <source>Kinetische Energie am Ende</source>
        <translation>kinetic energy at the end</translation>
    </message>
    <message>
        <source> As</source>
        <translation> C</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>Verändert:</source>
        <translation>Varied:</translation>
    </message>
    <message>
        <source>Feld:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Anzahl der Werte:</source>
        <translation>Number of values:</translation>
    </message>
    <message>
        <source>Logarithmische Schritte:</source>
        <translation>Logarithmic steps:</translation>
    </message>
    <message>
        <source>Messwert:</source>
        <translation>Measured:</translation>
    </message>
    <message>
        <source>Metallplatte:</source>
        <translation>Metal plate:</translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>proportional: y = a·x</source>
        <translation>proportional: y = a·x</translation>
    </message>
    <message>
        <source>linear: y = a·x + b</source>
        <translation>linear: y = a·x + b</translation>
    </message>
    <message>
        <source>Potenzgesetz: y = a·x^n</source>
        <translation>power law: y = a·x^n</translation>
    </message>
    <message>
        <source>Ausgleichskurve:</source>
        <translation>Fitted curve:</translation>
    </message>
    <message>
        <source>Linearisiert:</source>
        <translation>Linearised:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fortschritt der Messreihe</source>
        <translation>Progress of the series</translation>
    </message>
    <message>
        <source>Hinweis zur Messreihe</source>
        <translation>Note on the series</translation>
    </message>
    <message>
        <source>Ergebnis des Ausgleichs</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Table of the series</translation>
    </message>
    <message>
        <source>Alle Zellen auswählen</source>
        <translation>Select all cells</translation>
    </message>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>Graph of the series</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>CSV für Tabellenkalkulation...</source>
        <translation>CSV for spreadsheets...</translation>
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
        <source>jede</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Metallplatte</source>
        <translation>Metal plate</translation>
    </message>
    <message numerus="yes">
        <source>Berechne %n Flugbahnen ...</source>
        <translation>
            <numerusform>Calculating %n flight path ...</numerusform>
            <numerusform>Calculating %n flight paths ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Abgebrochen: %1 von %2 Flugbahnen berechnet.</source>
        <translation>Cancelled: %1 of %2 flight paths calculated.</translation>
    </message>
    <message>
        <source>%1 von %2 Flugbahnen ohne Messwert (–).</source>
        <translation>%1 of %2 flight paths without a measured value (–).</translation>
    </message>
    <message>
        <source>Die Messwerte folgen keinem Potenzgesetz, das sich linearisieren ließe.</source>
        <translation>The measured values follow no power law that could be linearised.</translation>
    </message>
    <message>
        <source>Ausgleich nicht bestimmbar (zu wenige Werte oder Werte, die diese Form nicht annehmen kann).</source>
        <translation>The fit cannot be determined (too few values, or values this form cannot take).</translation>
    </message>
    <message>
        <source>%1 = a·%2 mit a = %3 %4/%5</source>
        <translation>%1 = a·%2 with a = %3 %4/%5</translation>
    </message>
    <message>
        <source>%1 = a·%2 + b mit a = %3 %4/%5, b = %6 %4</source>
        <translation>%1 = a·%2 + b with a = %3 %4/%5, b = %6 %4</translation>
    </message>
    <message>
        <source>%1 = a·%2^n mit a = %3, Exponent n = %4</source>
        <translation>%1 = a·%2^n with a = %3, exponent n = %4</translation>
    </message>
    <message>
        <source>Bestimmtheitsmaß R² = %1</source>
        <translation>coefficient of determination R² = %1</translation>
    </message>
    <message>
        <source>(der Geraden ln %1 gegen ln %2)</source>
        <translation>(of the line ln %1 against ln %2)</translation>
    </message>
    <message>
        <source>Messreihe exportieren</source>
        <translation>Export Series</translation>
    </message>
    <message>
        <source>CSV-Tabellen für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)</source>
        <translation>CSV tables for spreadsheets, semicolons and decimal commas (*.csv)</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SimulScene</name>
    <message>
        <source>genau</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>einfach (Euler)</source>
        <translation>simple (Euler)</translation>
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
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Treffer:</source>
        <translation>Hits:</translation>
    </message>
    <message>
        <source>Teilchenstrahl</source>
        <translation>Particle beam</translation>
    </message>
    <message>
        <source>kein Strahl</source>
        <translation>no beam</translation>
    </message>
    <message>
        <source>Verteilung:</source>
        <translation>Distribution:</translation>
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
        <translation>Initial velocity x:</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit y:</source>
        <translation>Initial velocity y:</translation>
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
        <translation>Test charge</translation>
    </message>
    <message>
        <source>Felder: %1</source>
        <translation>Fields: %1</translation>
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
        <translation>Flight time: %1 s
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
    <message>
        <source> As</source>
        <translation> C</translation>
    </message>
    <message>
        <source>vemo-cli: „%1“ gilt nur zusammen mit „--csv“
</source>
        <translation>vemo-cli: “%1” applies only together with “--csv”
</translation>
    </message>
    <message>
        <source>die JSON-Form hat mehr Werte als eine Anordnung mit %1 Feldern</source>
        <translation>the JSON form has more values than an arrangement with %1 fields</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl ab 1</source>
        <translation>“%1” is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>„%1“ ist %2: eine neuere JSON-Form, als dieses vemo-cli kennt (bis %3)</source>
        <translation>“%1” is %2: a newer JSON form than this vemo-cli knows (up to %3)</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht geöffnet werden (%1)</source>
        <translation>The file could not be opened (%1)</translation>
    </message>
    <message>
        <source>Die Datei konnte leider nicht gespeichert werden (%1)</source>
        <translation>The file could not be saved (%1)</translation>
    </message>
    <message>
        <source>Änderung der kinetischen Energie: nicht bestimmbar (Start nicht unter der Lichtgeschwindigkeit)
</source>
        <translation>Change in kinetic energy: cannot be determined (start not below the speed of light)
</translation>
    </message>
    <message>
        <source>vemo-cli: „--csv-form“ braucht „plain“ oder „spreadsheet“
</source>
        <translation>vemo-cli: “--csv-form” needs “plain” or “spreadsheet”
</translation>
    </message>
    <message>
        <source>Anzahl der Teilchen:</source>
        <translation>Number of particles:</translation>
    </message>
    <message>
        <source>Streuung der Geschwindigkeit:</source>
        <translation>Speed spread:</translation>
    </message>
    <message>
        <source>Streuung der Richtung:</source>
        <translation>Direction spread:</translation>
    </message>
    <message>
        <source>Masse des zweiten Teilchens:</source>
        <translation>Mass of the second particle:</translation>
    </message>
    <message>
        <source>Ladung des zweiten Teilchens:</source>
        <translation>Charge of the second particle:</translation>
    </message>
    <message>
        <source>Anteil des zweiten Teilchens:</source>
        <translation>Share of the second particle:</translation>
    </message>
    <message>
        <source>„%1“ hält Werte außerhalb der Grenzen (1 bis %2 Teilchen, Streuung der Geschwindigkeit 0 bis %3 %, der Richtung 0 bis %4 °, Anteil 0 bis 100 %)</source>
        <translation>“%1” holds values beyond the bounds (1 to %2 particles, speed spread 0 to %3 %, direction spread 0 to %4 °, share 0 to 100 %)</translation>
    </message>
    <message>
        <source>Teilchenstrahl</source>
        <translation>Particle beam</translation>
    </message>
    <message>
        <source>Aufruf: vemo-cli BEFEHL ARGUMENTE [--lang de|en]

vemo-cli liest Anordnungen von vemo (.vmo-Dateien), berechnet ihre Flugbahn
genau wie vemo und gibt die Ergebnisse im Terminal, als Tabelle oder als Bild aus.

Befehle:
  info DATEI.vmo [--json]
      Zeigt die Einstellungen, die Probeladung und alle Felder (nach
      aufsteigendem z-Wert). Mit --json als ein JSON-Objekt.
  run DATEI.vmo [--csv AUSGABE.csv] [--every N] [--csv-form plain|spreadsheet]
      [--method einfach|genau] [--beam N] [--spread-speed P] [--spread-angle D]
      Berechnet die Flugbahn wie beim Wechsel in den Simulationsmodus und
      zeigt eine Zusammenfassung. --csv schreibt alle berechneten Punkte als
      CSV-Tabelle, mit --every N nur jeden N-ten und immer den letzten;
      &quot;-&quot; schreibt die Tabelle auf die Standardausgabe (die Zusammenfassung
      geht dann auf die Standardfehlerausgabe). --csv-form plain (Standard)
      trennt mit Kommas und schreibt Dezimalpunkte; --csv-form spreadsheet
      trennt mit Semikolons und schreibt Dezimalkommas, wie eine deutsche
      Tabellenkalkulation sie liest, und vermerkt im Kopf, dass y wie auf dem
      Bildschirm nach unten wächst. Die Form hängt nicht von --lang ab.
      --method rechnet diesmal mit dem genannten Rechenverfahren statt dem
      der Anordnung.
      --beam N rechnet einen Teilchenstrahl aus N Teilchen (1 bis 1000) vom
      Start der Probeladung aus, --spread-speed P mit ±P % der
      Startgeschwindigkeit (0 bis 100), --spread-angle D mit ±D ° der
      Startrichtung (0 bis 180), gleichmäßig verteilt; sonst gilt der Strahl
      der Anordnung. Mit einem Strahl nennt die Zusammenfassung die Treffer
      jeder Metallplatte, und jede Zeile der Tabelle beginnt mit der Nummer
      des Teilchens (das langsamste zuerst): das Teilchen, das wie die
      Probeladung startet, mit allen Punkten, die anderen mit den Punkten
      ihrer gezeichneten Bahn.
  render DATEI.vmo BILD.png [--size BREITExHOEHE] [--no-path] [--caption]
      Zeichnet die Anordnung mit der berechneten Flugbahn als PNG-Bild, so
      dass alle Felder und die ganze Flugbahn zu sehen sind (Standardgröße
      1200x800). --no-path zeichnet sie ohne Flugbahn. --caption schreibt wie
      der Export im Fenster darunter Dateiname, Datum, Teilchen, die Werte
      jedes Felds und das Rechenverfahren und zeichnet einen Maßstab.
  series DATEI.vmo --vary GRÖSSE --from A --to B --count N --measure MESSWERT
      [--log] [--fit proportional|linear|power] [--linearised] [--plate N]
      [--method einfach|genau] [--jobs N] [--csv AUSGABE.csv]
      [--csv-form plain|spreadsheet]
      Eine Messreihe: berechnet die Flugbahn für N Werte einer Größe von A bis
      B (gleiche Abstände, mit --log gleiche Verhältnisse; 2 bis 1000 Werte),
      parallel auf allen Prozessorkernen (--jobs N: auf N), und zeigt zu jedem
      Wert den Messwert. GRÖSSE ist voltage (Beschleunigungsspannung in V, wie
      im Editor der Probeladung: die Richtung bleibt, in Ruhe +x), speed
      (Startgeschwindigkeit in m/s), angle (Startrichtung in Grad, im
      Uhrzeigersinn von +x), mass (kg), charge (As), efield:N (Feldstärke in
      V/m), plate-voltage:N (Spannung U = E · (Höhe + 2 px) in V), bfield:N
      (Flussdichte in T) oder frequency:N (Frequenz in Hz) des Felds Nummer N,
      wie „info“ es zählt. MESSWERT ist radius (Radius des Ausgleichskreises),
      end-x, end-y (Endpunkt), hit-x, hit-y (Auftreffpunkt auf einer
      Metallplatte, mit --plate N nur auf Feld N), deflection (größte
      Ablenkung), time (Flugzeit), speed (Endgeschwindigkeit) oder energy
      (kinetische Energie am Ende), alle in SI-Einheiten. --fit legt eine
      Ausgleichskurve durch die Messwerte: y = a·x, y = a·x + b oder
      y = a·x^n mit dem Exponenten n, jeweils mit dem Bestimmtheitsmaß R².
      --linearised nimmt statt y die Potenz y^m, die zu x proportional ist
      (etwa r² gegen U), und legt den Ausgleich durch sie. --csv schreibt
      die Tabelle (erste Spalte der veränderte Wert, zweite der Messwert,
      Einheiten im Kopf) in den Formen von „run“.
  convert EIN.json AUS.vmo
  convert EIN.vmo AUS.json
      Wandelt zwischen der JSON-Form von &quot;info --json&quot; und dem Dateiformat
      um; die Richtung folgt aus dem Inhalt der Eingabedatei.

Eine Eingabedatei „-“ ist die Standardeingabe. Eingaben über %1 MB werden
nicht gelesen.

Optionen aller Befehle:
  --lang de|en
      Sprache der Meldungen (sonst die im Fenster gewählte oder die des
      Systems); Tabellen, JSON-Form und Dateien sind in jeder Sprache gleich.
  -h, --help
      Zeigt diese Hilfe.
  --version
      Zeigt die Version von vemo-cli.
  --
      Alles danach ist ein Dateiname, auch wenn es mit „-“ beginnt.

Rückgabewerte:
  0  Erfolg
  1  eine Datei ist nicht lesbar, keine Anordnung oder nicht schreibbar
  2  falscher Aufruf, oder vemo verweigert die Berechnung
</source>
        <translation>Usage: vemo-cli COMMAND ARGUMENTS [--lang de|en]

vemo-cli reads vemo&apos;s arrangements (.vmo files), calculates their flight path
exactly as vemo does and gives the results in the terminal, as a table or as
a picture.

Commands:
  info FILE.vmo [--json]
      Shows the settings, the test charge and every field (in ascending
      z order). With --json as one JSON object.
  run FILE.vmo [--csv OUTPUT.csv] [--every N] [--csv-form plain|spreadsheet]
      [--method einfach|genau] [--beam N] [--spread-speed P] [--spread-angle D]
      Calculates the flight path as entering simulation mode does and shows
      a summary. --csv writes every calculated point as a CSV table, with
      --every N only every N-th and always the last one; &quot;-&quot; writes the table
      to standard output (the summary then goes to standard error).
      --csv-form plain (the default) separates with commas and writes decimal
      points; --csv-form spreadsheet separates with semicolons and writes
      decimal commas, as a spreadsheet set to German reads them, and notes in
      the header that y grows downwards, as on screen. The form does not
      depend on --lang. --method calculates this once with the named
      calculation method (einfach: simple (Euler), genau: exact) instead of
      the arrangement&apos;s.
      --beam N calculates a particle beam of N particles (1 to 1000) from the
      test charge&apos;s start, --spread-speed P with ±P % of the start speed
      (0 to 100), --spread-angle D with ±D ° of the start direction (0 to
      180), spread evenly; otherwise the arrangement&apos;s beam holds. With a
      beam the summary gives the hits on every metal plate, and every row of
      the table begins with the particle&apos;s number (slowest first): the
      particle that starts as the test charge with every point, the others
      with the points of their drawn path.
  render FILE.vmo PICTURE.png [--size WIDTHxHEIGHT] [--no-path] [--caption]
      Draws the arrangement with the calculated flight path as a PNG picture
      that shows every field and the whole flight path (default size
      1200x800). --no-path draws it without the flight path. --caption writes
      below it, as the window&apos;s export does, the file name, the date, the
      particle, the values of every field and the calculation method, and
      draws a scale bar.
  series FILE.vmo --vary QUANTITY --from A --to B --count N --measure VALUE
      [--log] [--fit proportional|linear|power] [--linearised] [--plate N]
      [--method einfach|genau] [--jobs N] [--csv OUTPUT.csv]
      [--csv-form plain|spreadsheet]
      A measurement series: calculates the flight path for N values of one
      quantity from A to B (equal steps, with --log equal ratios; 2 to 1000
      values), in parallel on every processor core (--jobs N: on N), and
      shows the measured value for each. QUANTITY is voltage (accelerating
      voltage in V, as in the test charge&apos;s editor: the direction is kept,
      +x at rest), speed (start speed in m/s), angle (start direction in
      degrees, clockwise from +x), mass (kg), charge (C), efield:N (field
      strength in V/m), plate-voltage:N (voltage U = E · (height + 2 px) in
      V), bfield:N (flux density in T) or frequency:N (frequency in Hz) of
      field number N as &quot;info&quot; counts it. VALUE is radius (radius of the
      best-fit circle), end-x, end-y (end point), hit-x, hit-y (point of
      impact on a metal plate, with --plate N only on field N), deflection
      (largest deflection), time (flight time), speed (final speed) or energy
      (kinetic energy at the end), all in SI units. --fit lays a fitted
      curve through the values: y = a·x, y = a·x + b or y = a·x^n with the
      exponent n, each with its coefficient of determination R².
      --linearised takes instead of y the power y^m that is proportional to
      x (such as r² against U) and fits that. --csv writes the table (first
      column the varied value, second the measured one, units in the header)
      in the forms of &quot;run&quot;.
  convert IN.json OUT.vmo
  convert IN.vmo OUT.json
      Converts between the JSON form of &quot;info --json&quot; and the file format;
      the direction follows from the content of the input file.

An input file &quot;-&quot; is standard input. Inputs of more than %1 MB are not
read.

Options for every command:
  --lang de|en
      Language of the messages (otherwise the one chosen in the window, or
      the system&apos;s); tables, the JSON form and files are the same in either.
  -h, --help
      Shows this help.
  --version
      Shows the version of vemo-cli.
  --
      Everything after it is a file name, even if it begins with &quot;-&quot;.

Exit status:
  0  success
  1  a file cannot be read, is no arrangement or cannot be written
  2  wrong usage, or vemo refuses the calculation
</translation>
    </message>
    <message>
        <source>vemo-cli: „--beam“ braucht eine ganze Zahl von 1 bis %1
</source>
        <translation>vemo-cli: “--beam” needs a whole number from 1 to %1
</translation>
    </message>
    <message>
        <source>vemo-cli: „--%1“ braucht eine Zahl von 0 bis %2
</source>
        <translation>vemo-cli: “--%1” needs a number from 0 to %2
</translation>
    </message>
    <message>
        <source>Teilchenstrahl: %1 Teilchen, Geschwindigkeit ±%2 %, Richtung ±%3 °
</source>
        <translation>Particle beam: %1 particles, speed ±%2 %, direction ±%3 °
</translation>
    </message>
    <message>
        <source>Zweites Teilchen: %1 von %2, Masse: %3 kg, Ladung: %4 As
</source>
        <translation>Second particle: %1 of %2, mass: %3 kg, charge: %4 C
</translation>
    </message>
    <message>
        <source>Treffer auf Feld %1 (Metallplatte): %2</source>
        <translation>Hits on field %1 (metal plate): %2</translation>
    </message>
    <message>
        <source>, längs der Platte von %1 px bis %2 px</source>
        <translation>, along the plate from %1 px to %2 px</translation>
    </message>
    <message>
        <source>Ohne Treffer auf einer Metallplatte: %1
</source>
        <translation>Without a hit on a metal plate: %1
</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung</source>
        <translation>accelerating voltage</translation>
    </message>
    <message>
        <source>Startgeschwindigkeit</source>
        <translation>start speed</translation>
    </message>
    <message>
        <source>Startrichtung (im Uhrzeigersinn von +x)</source>
        <translation>start direction (clockwise from +x)</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>Feldstärke von Feld %1</source>
        <translation>field strength of field %1</translation>
    </message>
    <message>
        <source>Spannung von Feld %1</source>
        <translation>voltage of field %1</translation>
    </message>
    <message>
        <source>Flussdichte von Feld %1</source>
        <translation>flux density of field %1</translation>
    </message>
    <message>
        <source>Frequenz von Feld %1</source>
        <translation>frequency of field %1</translation>
    </message>
    <message>
        <source>Radius des Ausgleichskreises</source>
        <translation>radius of the best-fit circle</translation>
    </message>
    <message>
        <source>x des Endpunkts</source>
        <translation>x of the end point</translation>
    </message>
    <message>
        <source>y des Endpunkts, nach unten</source>
        <translation>y of the end point, downwards</translation>
    </message>
    <message>
        <source>x des Auftreffpunkts auf einer Metallplatte</source>
        <translation>x of the point of impact on a metal plate</translation>
    </message>
    <message>
        <source>x des Auftreffpunkts auf Feld %1</source>
        <translation>x of the point of impact on field %1</translation>
    </message>
    <message>
        <source>y des Auftreffpunkts auf einer Metallplatte, nach unten</source>
        <translation>y of the point of impact on a metal plate, downwards</translation>
    </message>
    <message>
        <source>y des Auftreffpunkts auf Feld %1, nach unten</source>
        <translation>y of the point of impact on field %1, downwards</translation>
    </message>
    <message>
        <source>Größte Ablenkung von der Startrichtung</source>
        <translation>largest deflection from the start direction</translation>
    </message>
    <message>
        <source>Flugzeit</source>
        <translation>flight time</translation>
    </message>
    <message>
        <source>Endgeschwindigkeit</source>
        <translation>final speed</translation>
    </message>
    <message>
        <source>Kinetische Energie am Ende</source>
        <translation>kinetic energy at the end</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Ausgleich: proportional, %1 = a·%2
</source>
        <translation>Fit: proportional, %1 = a·%2
</translation>
    </message>
    <message>
        <source>Ausgleich: linear, %1 = a·%2 + b
</source>
        <translation>Fit: linear, %1 = a·%2 + b
</translation>
    </message>
    <message>
        <source>Ausgleich: Potenzgesetz, %1 = a·%2^n
</source>
        <translation>Fit: power law, %1 = a·%2^n
</translation>
    </message>
    <message>
        <source>  nicht bestimmbar (zu wenige Werte oder Werte, die diese Form nicht annehmen kann)
</source>
        <translation>  cannot be determined (too few values, or values this form cannot take)
</translation>
    </message>
    <message>
        <source>  Exponent n = %1
</source>
        <translation>  exponent n = %1
</translation>
    </message>
    <message>
        <source>  Bestimmtheitsmaß R² = %1
</source>
        <translation>  coefficient of determination R² = %1
</translation>
    </message>
    <message>
        <source>  (R² der Geraden ln %1 gegen ln %2)
</source>
        <translation>  (R² of the line ln %1 against ln %2)
</translation>
    </message>
    <message>
        <source>„series“ braucht „--%1“</source>
        <translation>“series” needs “--%1”</translation>
    </message>
    <message>
        <source>„--vary“ braucht voltage, speed, angle, mass, charge, efield:N, plate-voltage:N, bfield:N oder frequency:N</source>
        <translation>“--vary” needs voltage, speed, angle, mass, charge, efield:N, plate-voltage:N, bfield:N or frequency:N</translation>
    </message>
    <message>
        <source>„--vary %1“ braucht die Nummer des Felds, wie „info“ sie zeigt: %1:N</source>
        <translation>“--vary %1” needs the number of the field as “info” shows it: %1:N</translation>
    </message>
    <message>
        <source>„--vary %1“ nimmt keine Feldnummer</source>
        <translation>“--vary %1” takes no field number</translation>
    </message>
    <message>
        <source>„--from“ braucht eine Zahl</source>
        <translation>“--from” needs a number</translation>
    </message>
    <message>
        <source>„--to“ braucht eine Zahl</source>
        <translation>“--to” needs a number</translation>
    </message>
    <message>
        <source>„--count“ braucht eine ganze Zahl von %1 bis %2</source>
        <translation>“--count” needs a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>„--measure“ braucht radius, end-x, end-y, hit-x, hit-y, deflection, time, speed oder energy</source>
        <translation>“--measure” needs radius, end-x, end-y, hit-x, hit-y, deflection, time, speed or energy</translation>
    </message>
    <message>
        <source>„--plate“ gilt nur zusammen mit „--measure hit-x“ oder „--measure hit-y“</source>
        <translation>“--plate” applies only together with “--measure hit-x” or “--measure hit-y”</translation>
    </message>
    <message>
        <source>„--plate“ braucht die Nummer einer Metallplatte, wie „info“ sie zeigt</source>
        <translation>“--plate” needs the number of a metal plate as “info” shows it</translation>
    </message>
    <message>
        <source>„--fit“ braucht „proportional“, „linear“ oder „power“</source>
        <translation>“--fit” needs “proportional”, “linear” or “power”</translation>
    </message>
    <message>
        <source>„--jobs“ braucht eine ganze Zahl von 1 bis 1024</source>
        <translation>“--jobs” needs a whole number from 1 to 1024</translation>
    </message>
    <message>
        <source>Die Messwerte folgen keinem Potenzgesetz, das sich linearisieren ließe</source>
        <translation>The measured values follow no power law that could be linearised</translation>
    </message>
    <message>
        <source>Verändert: %1 (%2) von %3 %4 bis %5 %4, %6 Werte (%7)
</source>
        <translation>Varied: %1 (%2) from %3 %4 to %5 %4, %6 values (%7)
</translation>
    </message>
    <message>
        <source>logarithmisch</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Gemessen: %1 (%2) in %3
</source>
        <translation>Measured: %1 (%2) in %3
</translation>
    </message>
    <message>
        <source>Ohne Messwert (–): %1 von %2 Flügen
</source>
        <translation>Without a measured value (–): %1 of %2 flights
</translation>
    </message>
    <message>
        <source>„%1“ ist kein Text</source>
        <translation>“%1” is not a text</translation>
    </message>
    <message>
        <source>„%1“ ist keine Nummer eines Felds der Anordnung (oder null)</source>
        <translation>“%1” is not the number of a field of the arrangement (or null)</translation>
    </message>
    <message>
        <source>„%1“ ist keine Größe von „series --vary“</source>
        <translation>“%1” is not a quantity of “series --vary”</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht zwischen 2 und 1000</source>
        <translation>“%1” is not between 2 and 1000</translation>
    </message>
    <message>
        <source>„%1“ ist kein Messwert von „series --measure“</source>
        <translation>“%1” is not a measured value of “series --measure”</translation>
    </message>
    <message>
        <source>„%1“ ist nicht „none“, „proportional“, „linear“ oder „power“</source>
        <translation>“%1” is not “none”, “proportional”, “linear” or “power”</translation>
    </message>
    <message>
        <source>„%1“ ist keine der Arten %2 und %3</source>
        <translation>“%1” is none of the kinds %2 and %3</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>Höchstens so viele Punkte der Flugbahn werden berechnet. Die Rechnung endet früher, wenn die Ladung eine Metallplatte trifft.</source>
        <translation>At most this many points of the flight path are calculated. The calculation ends sooner when the charge hits a metal plate.</translation>
    </message>
    <message>
        <source>Die Zeit in Sekunden, um die jeder Rechenschritt die Ladung weiterbewegt. Mit automatischer Schrittlänge ist sie nur der Wert des ersten Schritts.</source>
        <translation>The time in seconds by which each calculation step moves the charge on. With automatic step length it is only the value of the first step.</translation>
    </message>
    <message>
        <source>Eingeschaltet wählt vemo die Zeit jedes Schritts so, dass die Ladung etwa um die Schrittlänge weiterfliegt, schnell oder langsam.</source>
        <translation>When switched on, vemo chooses the time of each step so that the charge flies on by about the step length, whether fast or slow.</translation>
    </message>
    <message>
        <source>Der Weg in Pixeln, den die Ladung bei automatischer Schrittlänge in einem Schritt ungefähr zurücklegt. Kleiner ist genauer, braucht aber mehr Schritte.</source>
        <translation>The distance in pixels that the charge covers in one step, roughly, with automatic step length. Smaller is more accurate but takes more steps.</translation>
    </message>
    <message>
        <source>Der Maßstab der Szene: so viele Meter ist ein Pixel lang. Er rechnet alle Längen in Pixeln in Meter um, zum Beispiel Feldgrößen und Radien.</source>
        <translation>The scale of the scene: one pixel is this many metres long. It converts all lengths in pixels into metres, for example field sizes and radii.</translation>
    </message>
    <message>
        <source>Zeigt die berechnete Flugbahn als Linie in der Szene.</source>
        <translation>Shows the calculated flight path as a line in the scene.</translation>
    </message>
    <message>
        <source>Wie viele Pixel die Ladung in der Animation je Sekunde zurücklegt.</source>
        <translation>How many pixels the charge covers per second in the animation.</translation>
    </message>
    <message>
        <source>Die simulierte Flugzeit der Ladung in Sekunden, also wie lange der Flug in Wirklichkeit dauern würde.</source>
        <translation>The flight time of the charge in seconds, that is, how long the flight would take in reality.</translation>
    </message>
    <message>
        <source>Die waagerechte Lage der Ladung in Pixeln und in Metern, im Augenblick der Animation.</source>
        <translation>The horizontal position of the charge in pixels and in metres, at the current moment of the animation.</translation>
    </message>
    <message>
        <source>Die senkrechte Lage der Ladung in Pixeln und in Metern, im Augenblick der Animation.</source>
        <translation>The vertical position of the charge in pixels and in metres, at the current moment of the animation.</translation>
    </message>
    <message>
        <source>Der waagerechte Anteil der Geschwindigkeit in m/s.</source>
        <translation>The horizontal component of the velocity in m/s.</translation>
    </message>
    <message>
        <source>Der senkrechte Anteil der Geschwindigkeit in m/s.</source>
        <translation>The vertical component of the velocity in m/s.</translation>
    </message>
    <message>
        <source>Der Betrag der Geschwindigkeit in m/s.</source>
        <translation>The magnitude of the velocity, the speed, in m/s.</translation>
    </message>
    <message>
        <source>Die simulierte Zeit vom Start bis zum Ende der Flugbahn.</source>
        <translation>The simulated time from the start to the end of the flight path.</translation>
    </message>
    <message>
        <source>Die Länge der ganzen Flugbahn in Metern.</source>
        <translation>The length of the whole flight path in metres.</translation>
    </message>
    <message>
        <source>Warum die Rechnung endete: an einer Metallplatte absorbiert oder alle Schritte gerechnet.</source>
        <translation>Why the calculation ended: absorbed by a metal plate, or all steps calculated.</translation>
    </message>
    <message>
        <source>Der letzte berechnete Ort der Ladung.</source>
        <translation>The last calculated position of the charge.</translation>
    </message>
    <message>
        <source>Der größte Abstand der Flugbahn von der Geraden durch den Start in Startrichtung.</source>
        <translation>The largest distance of the flight path from the straight line through the start in the starting direction.</translation>
    </message>
    <message>
        <source>Der Radius eines Kreises, der am besten durch die berechneten Punkte im Magnetfeld passt.</source>
        <translation>The radius of the circle that best fits the calculated points in the magnetic field.</translation>
    </message>
    <message>
        <source>Der Radius r = γ·m·v / (|q|·B) aus der Formel, zum Vergleich mit dem berechneten.</source>
        <translation>The radius r = γ·m·v / (|q|·B) from the formula, to compare with the calculated one.</translation>
    </message>
    <message>
        <source>Um wie viel Prozent der berechnete Radius vom Lehrbuchwert abweicht.</source>
        <translation>By how many per cent the calculated radius differs from the textbook value.</translation>
    </message>
    <message>
        <source>Zeichnet an die Ladung Pfeile für ihre Geschwindigkeit und die Kraft auf sie.</source>
        <translation>Draws arrows at the charge for its velocity and for the force on it.</translation>
    </message>
    <message>
        <source>Die Flugbahn bleibt blass gezeichnet stehen, wenn die nächste Berechnung eine neue zeichnet; so lassen sich zwei Bahnen vergleichen.</source>
        <translation>The flight path stays, drawn faintly, when the next calculation draws a new one, so that two paths can be compared.</translation>
    </message>
    <message>
        <source>Nimmt alle behaltenen Vergleichsbahnen weg.</source>
        <translation>Removes all kept comparison paths.</translation>
    </message>
    <message>
        <source>Die Größe, die das Diagramm über der Zeit aufträgt.</source>
        <translation>The quantity that the graph plots against time.</translation>
    </message>
    <message>
        <source>Eine zweite Größe im selben Diagramm, oder „keine“.</source>
        <translation>A second quantity in the same graph, or “none”.</translation>
    </message>
    <message>
        <source>Der Winkel in Grad, um den das Feld oder die Platte gedreht ist.</source>
        <translation>The angle in degrees by which the field or the plate is rotated.</translation>
    </message>
    <message>
        <source>Die waagerechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei der Probeladung ihr Startpunkt.</source>
        <translation>The horizontal position in pixels: for a field or a plate that of its corner, for the test charge its starting point.</translation>
    </message>
    <message>
        <source>Die senkrechte Lage in Pixeln: beim Feld und bei der Platte die der Ecke, bei der Probeladung ihr Startpunkt.</source>
        <translation>The vertical position in pixels: for a field or a plate that of its corner, for the test charge its starting point.</translation>
    </message>
    <message>
        <source>Die Länge l des Feldes in Pixeln, in Richtung seiner Breite.</source>
        <translation>The length l of the field in pixels, along its width.</translation>
    </message>
    <message>
        <source>Die Höhe d des Feldes in Pixeln; beim elektrischen Feld der Plattenabstand.</source>
        <translation>The height d of the field in pixels; for the electric field, the plate separation.</translation>
    </message>
    <message>
        <source>Die Länge der Metallplatte in Pixeln.</source>
        <translation>The length of the metal plate in pixels.</translation>
    </message>
    <message>
        <source>Die elektrische Feldstärke E in V/m; die Kraft auf die Ladung ist F = q·E.</source>
        <translation>The electric field strength E in V/m; the force on the charge is F = q·E.</translation>
    </message>
    <message>
        <source>Die Frequenz f in Hz, mit der das elektrische Feld umpolt: E(t) = E · cos(2π f t + φ). 0 Hz ist ein statisches Feld.</source>
        <translation>The frequency f in Hz at which the electric field reverses its polarity: E(t) = E · cos(2π f t + φ). 0 Hz is a static field.</translation>
    </message>
    <message>
        <source>Die Phase φ des Wechselfeldes in Grad zur Zeit t = 0; sie legt fest, in welche Richtung das Feld beim Start zeigt und wie stark es ist.</source>
        <translation>The phase φ of the alternating field in degrees at time t = 0; it decides which way the field points at the start and how strong it is.</translation>
    </message>
    <message>
        <source>Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im Magnetfeld an ihrem Startpunkt, so dass das Feld im Takt der Umläufe umpolt.</source>
        <translation>Sets the frequency to the cyclotron frequency |q|·B/(2π·m) of the test charge in the magnetic field at its starting point, so that the field reverses in step with the revolutions.</translation>
    </message>
    <message>
        <source>Die magnetische Flussdichte B in Tesla; die Kraft auf die Ladung ist F = q·v·B.</source>
        <translation>The magnetic flux density B in tesla; the force on the charge is F = q·v·B.</translation>
    </message>
    <message>
        <source>Das Magnetfeld zeigt in den Bildschirm hinein.</source>
        <translation>The magnetic field points into the screen.</translation>
    </message>
    <message>
        <source>Das Magnetfeld zeigt aus dem Bildschirm heraus.</source>
        <translation>The magnetic field points out of the screen.</translation>
    </message>
    <message>
        <source>Rechnet die Flussdichte aus Windungszahl, Stromstärke und Radius eines Helmholtz-Spulenpaars aus.</source>
        <translation>Calculates the flux density from the number of turns, the current and the radius of a pair of Helmholtz coils.</translation>
    </message>
    <message>
        <source>Die Zahl der Windungen n jeder der beiden Spulen.</source>
        <translation>The number of turns n of each of the two coils.</translation>
    </message>
    <message>
        <source>Die Stromstärke I in Ampere, die durch beide Spulen fließt.</source>
        <translation>The current I in amperes that flows through both coils.</translation>
    </message>
    <message>
        <source>Der Radius R der Spulen in Metern; beim Helmholtz-Paar ist er auch ihr Abstand.</source>
        <translation>The radius R of the coils in metres; in a Helmholtz pair it is also their separation.</translation>
    </message>
    <message>
        <source>Die Flussdichte B = (4/5)^(3/2) · μ0 · n · I / R in der Mitte des Spulenpaars; OK übernimmt sie ins Feld.</source>
        <translation>The flux density B = (4/5)^(3/2) · μ0 · n · I / R at the centre of the pair of coils; OK puts it into the field.</translation>
    </message>
    <message>
        <source>Der waagerechte Anteil der Startgeschwindigkeit in m/s.</source>
        <translation>The horizontal component of the initial velocity in m/s.</translation>
    </message>
    <message>
        <source>Der senkrechte Anteil der Startgeschwindigkeit in m/s.</source>
        <translation>The vertical component of the initial velocity in m/s.</translation>
    </message>
    <message>
        <source>Die Spannung in Volt, die die Ladung vor dem Start durchlaufen hat; vemo setzt daraus den Betrag der Startgeschwindigkeit, die Richtung bleibt.</source>
        <translation>The voltage in volts through which the charge was accelerated before the start; vemo sets the magnitude of the initial velocity from it and keeps its direction.</translation>
    </message>
    <message>
        <source>Die Ladung q in As (Coulomb); ein Elektron hat −1,6e−19 As.</source>
        <translation>The charge q in C (coulombs); an electron has −1.6e−19 C.</translation>
    </message>
    <message>
        <source>Die Ruhemasse m in kg; ein Elektron hat 9,109e−31 kg.</source>
        <translation>The rest mass m in kg; an electron has 9.109e−31 kg.</translation>
    </message>
    <message>
        <source>Setzt Masse und Ladung eines bekannten Teilchens, zum Beispiel Elektron, Proton oder Ion; „eigene Werte“ lässt sie frei.</source>
        <translation>Sets the mass and charge of a known particle, for example an electron, a proton or an ion; “custom” leaves them free.</translation>
    </message>
    <message>
        <source>Ein Bereich mit homogenem elektrischem Feld. Die Pfeile zeigen die Richtung von E; die Kraft auf die Ladung ist F = q·E, auf eine negative Ladung also gegen die Pfeile. Mit einer Frequenz polt das Feld um. Ein Klick wählt es aus, das Dock „Feldeinstellungen“ zeigt dann seine Werte.</source>
        <translation>A region of homogeneous electric field. The arrows show the direction of E; the force on the charge is F = q·E, so on a negative charge against the arrows. With a frequency the field reverses its polarity. A click selects it; the dock “Field settings” then shows its values.</translation>
    </message>
    <message>
        <source>Ein Bereich mit homogenem Magnetfeld senkrecht zur Zeichenebene: Kreuze zeigen in die Ebene hinein, Kreise mit Punkt aus ihr heraus. Die Kraft F = q·v·B steht senkrecht zur Bewegung und lenkt die Ladung auf einen Kreisbogen. Ein Klick wählt es aus, das Dock „Feldeinstellungen“ zeigt dann seine Werte.</source>
        <translation>A region of homogeneous magnetic field perpendicular to the drawing plane: crosses point into the plane, circles with a dot out of it. The force F = q·v·B is perpendicular to the motion and bends the charge onto an arc of a circle. A click selects it; the dock “Field settings” then shows its values.</translation>
    </message>
    <message>
        <source>Eine Metallplatte: trifft die Ladung sie, wird sie absorbiert, und die Flugbahn endet dort. Ein Klick wählt sie aus, das Dock „Feldeinstellungen“ zeigt dann ihre Werte.</source>
        <translation>A metal plate: when the charge hits it, the charge is absorbed and the flight path ends there. A click selects it; the dock “Field settings” then shows its values.</translation>
    </message>
    <message>
        <source>Die Probeladung, das geladene Teilchen, dessen Flug vemo berechnet. Startort, Startgeschwindigkeit, Ladung und Masse stehen im Dock „Probleladung“; „Probeladung platzieren“ setzt sie an einen anderen Ort.</source>
        <translation>The test charge, the charged particle whose flight vemo calculates. Its starting point, initial velocity, charge and mass are in the dock “Test charge”; “Place test charge” puts it somewhere else.</translation>
    </message>
    <message>
        <source>Die berechnete Flugbahn der Probeladung vom Start bis zum Ende der Rechnung; in der Animation fliegt die Ladung sie entlang.</source>
        <translation>The calculated flight path of the test charge from the start to the end of the calculation; in the animation the charge flies along it.</translation>
    </message>
    <message>
        <source>Eine mit „Bahn behalten“ behaltene Flugbahn einer früheren Rechnung, blass gezeichnet zum Vergleich mit der neuen.</source>
        <translation>A flight path of an earlier calculation kept with “Keep path”, drawn faintly for comparison with the new one.</translation>
    </message>
    <message>
        <source>Ein Pfeil an der Ladung („Vektoren anzeigen“): ihre Geschwindigkeit v oder die Kraft F auf sie, im Augenblick der Animation.</source>
        <translation>An arrow at the charge (“Show vectors”): its velocity v or the force F on it, at the current moment of the animation.</translation>
    </message>
    <message>
        <source>Die Achsen im Ursprung der Szene: x zeigt nach rechts, y nach unten, gemessen in Pixeln.</source>
        <translation>The axes at the origin of the scene: x points to the right, y downwards, measured in pixels.</translation>
    </message>
    <message>
        <source>Ein Anfasser des ausgewählten Feldes: Ziehen ändert seine Größe, Esc während des Ziehens nimmt es zurück.</source>
        <translation>A handle of the selected field: dragging it changes the field&apos;s size; Esc while dragging takes that back.</translation>
    </message>
    <message>
        <source>„einfach (Euler)“ rechnet schnell und nimmt in jedem Schritt die Kraft am Schrittanfang; „genau“ rechnet relativistisch und energieerhaltend und trifft Kreisbahnen und Plattenränder genau.</source>
        <translation>“simple (Euler)” calculates quickly and takes the force at the beginning of each step; “exact” calculates relativistically, conserves energy and hits circular paths and plate edges exactly.</translation>
    </message>
    <message>
        <source>Wie viele Sekunden die Animation der ganzen Flugbahn dauert. Jede Berechnung setzt sie neu, auf die Länge der Flugbahn geteilt durch die Simulationsgeschwindigkeit; ein anderer Wert spielt dieselbe Bahn schneller oder langsamer ab.</source>
        <translation>How many seconds the animation of the whole flight path lasts. Every calculation sets it anew, to the length of the flight path divided by the simulation speed; another value plays the same path faster or more slowly.</translation>
    </message>
    <message>
        <source>Eingeschaltet zeigt das Dock während der Animation Ort und Geschwindigkeit der Ladung; beim Start von vemo ist es aus. Ausgeschaltet zeigt es nur den Start jeder neuen Rechnung.</source>
        <translation>When switched on, the dock shows the position and velocity of the charge during the animation; it is off when vemo starts. Switched off, it shows only the start of each new calculation.</translation>
    </message>
    <message>
        <source>Die Spannung, die die Ladung beim Durchqueren des Feldes durchläuft: U = E · (d + 2 px), mit der wirksamen Höhe d + 2 px in Metern, denn das Feld wirkt bis 2 px unter seine untere Kante. Eine neue Spannung ändert die Feldstärke.</source>
        <translation>The voltage the charge crosses in the field: U = E · (d + 2 px), with the acting height d + 2 px in metres, since the field acts down to 2 px below its lower edge. A new voltage changes the field strength.</translation>
    </message>
    <message>
        <source>Wie viele Teilchen der Strahl vom Start der Probeladung aus schickt, 1 bis 1000; bei 1 fliegt nur die Probeladung. Bei ungerader Zahl startet das mittlere Teilchen genau wie die Probeladung.</source>
        <translation>How many particles the beam sends from the test charge&apos;s start, 1 to 1000; with 1 only the test charge flies. With an odd number the middle particle starts exactly as the test charge.</translation>
    </message>
    <message>
        <source>Um wie viel Prozent die Startgeschwindigkeiten der Teilchen gleichmäßig nach oben und unten von der der Probeladung abweichen; die Teilchen sind vom langsamsten zum schnellsten nummeriert.</source>
        <translation>By how many per cent the particles&apos; start speeds differ evenly upwards and downwards from the test charge&apos;s; the particles are numbered from the slowest to the fastest.</translation>
    </message>
    <message>
        <source>Um wie viel Grad die Startrichtungen der Teilchen gleichmäßig nach beiden Seiten von der der Probeladung abweichen, zusammen mit der Streuung der Geschwindigkeit.</source>
        <translation>By how many degrees the particles&apos; start directions differ evenly to both sides from the test charge&apos;s, together with the speed spread.</translation>
    </message>
    <message>
        <source>Ein zweites Teilchen im Strahl, zum Beispiel das Isotop Ne-22⁺ neben Ne-20⁺ der Probeladung.</source>
        <translation>A second particle in the beam, for example the isotope Ne-22⁺ beside the test charge&apos;s Ne-20⁺.</translation>
    </message>
    <message>
        <source>Wie viel Prozent der Teilchen das zweite Teilchen sind, auf ganze Teilchen gerundet und über die ganze Streuung verteilt; 0 % ist keines.</source>
        <translation>What percentage of the particles are the second particle, rounded to whole particles and spread over the whole spread; 0 % is none.</translation>
    </message>
    <message>
        <source>Wie viele Teilchen des letzten Strahls diese Metallplatte getroffen haben; darunter, wie sie sich längs der Platte verteilen.</source>
        <translation>How many particles of the last beam hit this metal plate; below it, how they are distributed along the plate.</translation>
    </message>
    <message>
        <source>Wie viele Teilchen des Strahls jede Metallplatte getroffen haben, mit der Nummer des Felds in der Stapelreihenfolge, und wie viele keine.</source>
        <translation>How many particles of the beam hit each metal plate, with the field&apos;s number in the stacking order, and how many hit none.</translation>
    </message>
    <message>
        <source>Die Bahn eines Teilchens des Strahls, dünn gezeichnet und nach seiner Startgeschwindigkeit gefärbt (blau das langsamste, rot das schnellste; mit einem zweiten Teilchen nach dem Teilchen); in der Animation fliegen alle Teilchen mit der Probeladung.</source>
        <translation>The path of one particle of the beam, drawn thin and coloured by its start speed (blue the slowest, red the fastest; with a second particle by the particle); in the animation all particles fly with the test charge.</translation>
    </message>
    <message>
        <source>Die Größe, die von Flugbahn zu Flugbahn verändert wird: die Beschleunigungsspannung (sie setzt die Startgeschwindigkeit wie im Editor der Probeladung), die Startgeschwindigkeit, die Startrichtung, Masse oder Ladung der Probeladung, oder die Feldstärke, Spannung, Flussdichte oder Frequenz eines Felds.</source>
        <translation>The quantity that changes from flight path to flight path: the accelerating voltage (it sets the start speed as the test charge&apos;s editor does), the start speed, the start direction, the test charge&apos;s mass or charge, or a field&apos;s field strength, voltage, flux density or frequency.</translation>
    </message>
    <message>
        <source>Das Feld, dessen Wert sich verändert, mit seiner Nummer in der Anordnung.</source>
        <translation>The field whose value changes, with its number in the arrangement.</translation>
    </message>
    <message>
        <source>Der erste Wert der Messreihe, in der Einheit der gewählten Größe.</source>
        <translation>The first value of the series, in the unit of the chosen quantity.</translation>
    </message>
    <message>
        <source>Der letzte Wert der Messreihe.</source>
        <translation>The last value of the series.</translation>
    </message>
    <message>
        <source>Wie viele Flugbahnen berechnet werden, 2 bis 1000, mit dem ersten und dem letzten Wert.</source>
        <translation>How many flight paths are calculated, 2 to 1000, the first and the last value included.</translation>
    </message>
    <message>
        <source>Eingeschaltet folgen die Werte in gleichen Verhältnissen aufeinander (1, 10, 100 …), sonst in gleichen Abständen.</source>
        <translation>When on, the values follow in equal ratios (1, 10, 100 …), otherwise in equal steps.</translation>
    </message>
    <message>
        <source>Was an jeder Flugbahn gemessen wird, in SI-Einheiten: der Radius des Ausgleichskreises im Magnetfeld, der Endpunkt, der Auftreffpunkt auf einer Metallplatte, die größte Ablenkung, die Flugzeit, die Endgeschwindigkeit oder die kinetische Energie am Ende.</source>
        <translation>What is measured on each flight path, in SI units: the radius of the best-fit circle in the magnetic field, the end point, the point of impact on a metal plate, the largest deflection, the flight time, the final speed or the kinetic energy at the end.</translation>
    </message>
    <message>
        <source>Die Platte, deren Auftreffpunkt zählt; „jede“ nimmt die Platte, an der die Flugbahn endet.</source>
        <translation>The plate whose point of impact counts; “any” takes the plate the flight path ends on.</translation>
    </message>
    <message>
        <source>Die Kurve, die durch die Messwerte gelegt wird: proportional, linear oder ein Potenzgesetz mit angepasstem Exponenten, mit ihren Parametern und dem Bestimmtheitsmaß R².</source>
        <translation>The curve laid through the measured values: proportional, linear or a power law with a fitted exponent, with its parameters and the coefficient of determination R².</translation>
    </message>
    <message>
        <source>Trägt statt des Messwerts die Potenz auf, die zur veränderten Größe proportional ist, etwa r² gegen U; der Ausgleich gilt dann ihr.</source>
        <translation>Plots instead of the measured value the power of it that is proportional to the varied quantity, such as r² against U; the fit then applies to it.</translation>
    </message>
    <message>
        <source>Berechnet alle Flugbahnen der Messreihe parallel auf allen Prozessorkernen; das Fenster bleibt dabei bedienbar.</source>
        <translation>Calculates every flight path of the series in parallel on every processor core; the window stays usable meanwhile.</translation>
    </message>
    <message>
        <source>Hält eine laufende Messreihe nach der Flugbahn an, die gerade berechnet wird.</source>
        <translation>Stops a running series after the flight path being calculated.</translation>
    </message>
    <message>
        <source>Schreibt die Tabelle als CSV-Datei mit Kommas und Dezimalpunkten.</source>
        <translation>Writes the table as a CSV file with commas and decimal points.</translation>
    </message>
    <message>
        <source>Schreibt die Tabelle mit Semikolons und Dezimalkommas, wie eine deutsche Tabellenkalkulation sie liest.</source>
        <translation>Writes the table with semicolons and decimal commas, as a spreadsheet set to German reads them.</translation>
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
        <translation>The mass of the test charge must not be 0!</translation>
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
        <source>Alle Werte Zurücksetzen und alle Felder Löschen</source>
        <translation>Reset all values and delete all fields</translation>
    </message>
    <message>
        <source>Den Ladungsträger Zentrieren</source>
        <translation>Center the view on the test charge</translation>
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
        <translation>Place test charge</translation>
    </message>
    <message>
        <source>Die Probeladung neu platzieren</source>
        <translation>Put the test charge in a new place</translation>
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
        <source>Die Anordnung mit der Flugbahn als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation>Save the arrangement with its flight path as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Die berechneten Punkte der Flugbahn als Tabelle speichern</source>
        <translation>Save the calculated points of the flight path as a table</translation>
    </message>
    <message>
        <source>Die Anordnung mit der Flugbahn drucken</source>
        <translation>Print the arrangement with its flight path</translation>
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
        <source>Den letzten Schritt rückgängig machen</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>Den rückgängig gemachten Schritt wiederholen</source>
        <translation>Redo the step that was undone</translation>
    </message>
    <message>
        <source>Die Ansicht vergrößern</source>
        <translation>Zoom into the view</translation>
    </message>
    <message>
        <source>Die Ansicht verkleinern</source>
        <translation>Zoom out of the view</translation>
    </message>
    <message>
        <source>Die Ansicht in Originalgröße (100 %) zeigen</source>
        <translation>Show the view at actual size (100%)</translation>
    </message>
    <message>
        <source>Alle Felder, die Probeladung und die Flugbahn zeigen</source>
        <translation>Show all fields, the test charge and the flight path</translation>
    </message>
    <message>
        <source>Die Ansicht folgt der Ladung während der Animation</source>
        <translation>The view follows the charge during the animation</translation>
    </message>
    <message>
        <source>Alles, was die Klasse lesen soll, groß für einen Beamer</source>
        <translation>Everything the class is to read, large for a projector</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Probleladung</source>
        <translation>Test charge</translation>
    </message>
    <message>
        <source>Feldeinstellungen</source>
        <translation>Field settings</translation>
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
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bitte ein Feld auswählen</source>
        <translation>Please select a field</translation>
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
        <translation>Save As</translation>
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
        <translation>Open</translation>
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
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>CSV-Tabelle für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)</source>
        <translation>CSV table for spreadsheets, semicolons and decimal commas (*.csv)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Mit &amp;Bildunterschrift (Datei, Datum, Werte, Maßstab)</source>
        <translation>With &amp;caption (file, date, values, scale bar)</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Vergrößerung der Ansicht</source>
        <translation>Zoom of the view</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Alles Zurücksetzen</source>
        <translation>&amp;Reset all</translation>
    </message>
    <message>
        <source>&amp;Ladungsträger Zentrieren</source>
        <translation>&amp;Center test charge</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bild...</source>
        <translation>P&amp;icture...</translation>
    </message>
    <message>
        <source>Bahndaten (&amp;CSV)...</source>
        <translation>Path data (&amp;CSV)...</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Liste leeren</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>&amp;Alles zeigen</source>
        <translation>Show a&amp;ll</translation>
    </message>
    <message>
        <source>La&amp;dung verfolgen</source>
        <translation>Follow c&amp;harge</translation>
    </message>
    <message>
        <source>&amp;Präsentationsmodus</source>
        <translation>&amp;Presentation mode</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Probleladung</source>
        <translation>&amp;Test charge</translation>
    </message>
    <message>
        <source>&amp;Allgemeines (Bearbeitung)</source>
        <translation>&amp;General (editing)</translation>
    </message>
    <message>
        <source>&amp;Feldeinstellungen</source>
        <translation>&amp;Field settings</translation>
    </message>
    <message>
        <source>Allgemeines (&amp;Simulation)</source>
        <translation>General (&amp;simulation)</translation>
    </message>
    <message>
        <source>&amp;Daten</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Elektrisches Feld</source>
        <translation>&amp;Electric field</translation>
    </message>
    <message>
        <source>Ein elektrisches Feld in der Mitte der Ansicht einfügen</source>
        <translation>Insert an electric field in the middle of the view</translation>
    </message>
    <message>
        <source>&amp;Magnetfeld</source>
        <translation>&amp;Magnetic field</translation>
    </message>
    <message>
        <source>Ein Magnetfeld in der Mitte der Ansicht einfügen</source>
        <translation>Insert a magnetic field in the middle of the view</translation>
    </message>
    <message>
        <source>Metall&amp;platte</source>
        <translation>Metal &amp;plate</translation>
    </message>
    <message>
        <source>Eine Metallplatte in der Mitte der Ansicht einfügen</source>
        <translation>Insert a metal plate in the middle of the view</translation>
    </message>
    <message>
        <source>Probe&amp;ladung in die Mitte</source>
        <translation>&amp;Test charge to the middle</translation>
    </message>
    <message>
        <source>Die Probeladung in die Mitte der Ansicht setzen</source>
        <translation>Put the test charge in the middle of the view</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Nächs&amp;ter Reiter</source>
        <translation>Ne&amp;xt tab</translation>
    </message>
    <message>
        <source>Den nächsten Reiter der Fenstergruppe zeigen</source>
        <translation>Show the next tab of the window group</translation>
    </message>
    <message>
        <source>Vorh&amp;eriger Reiter</source>
        <translation>Previous ta&amp;b</translation>
    </message>
    <message>
        <source>Den vorherigen Reiter der Fenstergruppe zeigen</source>
        <translation>Show the previous tab of the window group</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Die Felder, die Probeladung und die Flugbahn. Die Pfeiltasten verschieben die ausgewählten Felder, mit Umschalt um zehn Pixel.</source>
        <translation>The fields, the test charge and the flight path. The arrow keys move the selected fields, with Shift by ten pixels.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: gerechnet wird mit der größten Geschwindigkeit unter c in derselben Richtung.</source>
        <translation>The initial speed is not below the speed of light: the calculation uses the largest speed below c in the same direction.</translation>
    </message>
    <message>
        <source>Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: die Masse wird mit der größten Geschwindigkeit unter c gerechnet, die Geschwindigkeit selbst nicht begrenzt.</source>
        <translation>The initial speed is not below the speed of light: the mass is calculated with the largest speed below c; the speed itself is not limited.</translation>
    </message>
    <message>
        <source>%v von %m Schritten</source>
        <translation>%v of %m steps</translation>
    </message>
    <message>
        <source>Fortschritt der Berechnung</source>
        <translation>Progress of the calculation</translation>
    </message>
    <message>
        <source>Die Berechnung abbrechen und zum Bearbeitungsmodus zurückkehren (Esc)</source>
        <translation>Stop the calculation and return to edit mode (Esc)</translation>
    </message>
    <message>
        <source>Die Masse des zweiten Teilchens im Strahl darf nicht 0 sein!</source>
        <translation>The mass of the beam&apos;s second particle must not be 0!</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>&amp;Messreihe…</source>
        <translation>&amp;Measurement series…</translation>
    </message>
    <message>
        <source>Dieselbe Anordnung für viele Werte einer Größe berechnen und einen Wert jeder Flugbahn messen</source>
        <translation>Calculate the same arrangement for many values of one quantity and measure one value of each flight path</translation>
    </message>
</context>
</TS>
