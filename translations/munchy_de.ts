<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Werkzeug 0: malt eine Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Werkzeug 1: malt eine Zelle, die nach oben offen ist</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Werkzeug 2: malt eine Zelle, die nach rechts offen ist</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Oben und rechts</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Werkzeug 3: malt eine Zelle, die nach oben und rechts offen ist</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>oben, rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Werkzeug 4: malt eine Zelle, die nach unten offen ist</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Oben und unten</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Werkzeug 5: malt eine Zelle, die nach oben und unten offen ist</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>oben, unten</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Rechts und unten</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Werkzeug 6: malt eine Zelle, die nach rechts und unten offen ist</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>rechts, unten</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Oben, rechts und unten</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Werkzeug 7: malt eine Zelle, die nach oben, rechts und unten offen ist</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>oben, rechts, unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Werkzeug 8: malt eine Zelle, die nach links offen ist</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Oben und links</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Werkzeug 9: malt eine Zelle, die nach oben und links offen ist</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>oben, links</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Rechts und links</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Werkzeug A: malt eine Zelle, die nach rechts und links offen ist</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>rechts, links</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Oben, rechts und links</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Werkzeug B: malt eine Zelle, die nach oben, rechts und links offen ist</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>oben, rechts, links</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Unten und links</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Werkzeug C: malt eine Zelle, die nach unten und links offen ist</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>unten, links</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Oben, unten und links</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Werkzeug D: malt eine Zelle, die nach oben, unten und links offen ist</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>oben, unten, links</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Rechts, unten und links</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Werkzeug E: malt eine Zelle, die nach rechts, unten und links offen ist</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>rechts, unten, links</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Oben, rechts, unten und links</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Werkzeug F: malt eine Zelle, die nach oben, rechts, unten und links offen ist</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>oben, rechts, unten, links</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>Start des Helden</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>Start der Geister</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Oben-unten spiegeln</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>sein Name endet auf „dat“, also wäre die Datendatei des Levels das Bild selbst, und Speichern würde es überschreiben. Der Name eines Levelbilds endet auf „.jpg“.</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>Byte 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Kein Level ist offen: Beginnen Sie eines mit Neu oder Öffnen.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>%1 kann nicht als Levelbild geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner, keine Level-Datendatei</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>Spalte %1, Zeile %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 enthält Zeichen, die keine Zellcodes (0 bis 9, A bis F) sind, bei %2. Sie sind im Raster markiert und bleiben, bis sie übermalt werden.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist schreibgeschützt; die Datei auf der Platte wurde nicht verändert</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Musik wählen</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Keine Probleme: Das Level ist spielbar.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 und %2: Das Spiel kann dieses Level so nicht spielen.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 und %2: Das Level ist spielbar.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Das Levelbild kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Dieses Labyrinth kann nicht erzeugt werden: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Es gibt kein Levelbild zum Spielen: Öffnen Sie ein Level oder zeichnen Sie eines mit „Bild aus Raster“.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Das Spiel liest das Level aus %1, das es noch nicht gibt: Speichern Sie das Level zuerst.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Das Spiel kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Fehler: Das Bild muss 640x447 Pixel groß sein!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Es gibt keine gültige Datendatei, also wurde eine angelegt!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Datei gespeichert!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Diese Farbe kann leider nicht als Pfeilfarbe verwendet werden</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Zelle malen</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>%n Zelle malen</numerusform>
            <numerusform>%n Zellen malen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>ein Ordner, keine Level-Datendatei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>die Datei ist %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>die Datei ist leer; sie braucht eine Musikzeile und 13 Zeilen</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>die Datei endet nach Zeile %1; ein Level hat 13 Zeilen</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export braucht einen Set-Ordner und eine zu schreibende FILE.zip</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>%1 Dateien des Sets in %2 nach %3 exportiert</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, der Level-Editor von Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Prüft die Level-Datendateien oder jedes Level eines Set-Ordners und gibt jedes Problem aus; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Schreibt das Level-Set in &lt;Ordner&gt; als eine ZIP-Datei, FILE.zip; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Zu prüfende Level-Datendateien oder Set-Ordner (mit --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>Das zu schreibende Archiv (mit --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>Das zu schreibende Bild (mit --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Wie viele Level erzeugt werden (mit --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check braucht Level-Datendateien</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check braucht mindestens eine Level-Datendatei oder einen Set-Ordner</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Das Bild kann nicht als JPEG kodiert werden</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>Schleifen %1, Geradheit %2, symmetrisch</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>Schleifen %1, Geradheit %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>Der Startwert von --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed gehört zu --generate-set; --generate nimmt seinen Startwert als Wert</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate braucht einen Startwert und ein zu schreibendes Bild, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate schreibt ein Bild, dessen Name auf .jpg endet, nicht „%1“</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>%1 und %2 aus Startwert %3 erzeugt (%4, Farbschema %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 ist kein Ordner; --force ersetzt nur den Ordner eines Level-Sets</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 enthält %2, keine Datei eines Level-Sets; er wurde nicht ersetzt</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set braucht den Namen eines neuen Ordners</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set braucht einen Ordner und die Zahl der zu erzeugenden Level, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 existiert bereits; fügen Sie --force hinzu, um es zu ersetzen</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>diese Optionen ergeben nur %n verschiedenes Labyrinth; verlangen Sie weniger Level oder mehr Schleifen oder weniger Geradheit</numerusform>
            <numerusform>diese Optionen ergeben nur %n verschiedene Labyrinthe; verlangen Sie weniger Level oder mehr Schleifen oder weniger Geradheit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Ein Set mit %n Level in %1 aus Startwert %2 erzeugt (%3)</numerusform>
            <numerusform>Ein Set mit %n Leveln in %1 aus Startwert %2 erzeugt (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Schreibt ein erzeugtes Labyrinth als Levelbild OUT.jpg und seine Datendatei OUT.dat; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Schreibt ein neues Level-Set aus COUNT erzeugten Labyrinthen, keine zwei gleich, in &lt;Ordner&gt;; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>Der erste Startwert von --generate-set (sonst einer aus der Uhr, ausgegeben).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Schleifen, die einem erzeugten Labyrinth hinzugefügt werden, 0 bis %1 (Vorgabe 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Wie oft ein erzeugter Gang geradeaus weiterläuft, 0 bis %1 Prozent (Vorgabe 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Macht die rechte Hälfte jedes erzeugten Labyrinths zum Spiegelbild der linken.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Das Farbschema der Bilder, 1 bis %1 (sonst nach Startwert oder, in einem Set, nach Level).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Lässt --generate und --generate-set ersetzen, was schon da ist.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Versuchen Sie „MunED --help“.</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 gehört zu --generate oder --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate und --generate-set können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 kann nicht mit --check oder --export verwendet werden</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Set exportieren</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Öffnen Sie zuerst ein Level: Das Set ist der Ordner, in dem sein Bild liegt.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Set exportieren als</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Level-Set-Archive (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Die %1 Dateien des Sets liegen in %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>Vollbild und zurück ins Fenster (auch Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Tasten (die Vorgaben; Optionen &gt; Steuerung... wählt andere):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Beim Ansehen einer Aufzeichnung: 1 bis 4 (oder + und -) spielen sie mit 1x, 2x, 4x oder 8x, Leertaste hält an,
S oder Punkt geht einen Takt weiter, jede andere Taste kehrt zum Titel zurück.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Die Spiele dieses Laufs mit &lt;Prozent&gt; der ursprünglichen Geschwindigkeit spielen, 50 bis 100 (Optionen &gt; Spieltempo behält ein Tempo für jeden Lauf); ein Spiel läuft gleich ab, nur langsamer.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed nimmt eine ganze Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>das Bild des Levels %1 existiert nicht</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>das Bild des Levels %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>die Datendatei des Levels %1 existiert nicht</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>die Datendatei des Levels %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>die Aufzeichnung %1 existiert nicht</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>die Aufzeichnung %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>das Level-Set %1 existiert nicht</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>das Level-Set %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>das Level-Set %1 enthält kein Level: es braucht grid1.jpg und grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels braucht den Pfad zum Ordner eines Level-Sets</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level braucht den Pfad zu einem Levelbild</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 ist kein Level des Sets: es hat nur Level 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 ist kein Level des Sets: es hat die Level 1 bis %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, ein Labyrinth-Verfolgungsspiel. Spiel &gt; Start spielt das gewählte Level-Set (die Level neben dem Programm, bis Spiel &gt; Level-Set... ein anderes wählt), das mit --levels angegebene Set oder nur das mit --level angegebene Level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Nur das Level spielen, dessen Bild (ein JPEG von 640 x 447) &lt;Bild&gt; ist; seine Datendatei liegt daneben, gleichnamig mit der Endung „dat“ (maze.jpg, maze.dat). Wer es leert, hat das Spiel geschafft.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Für diesen Lauf das Level-Set im Ordner &lt;Ordner&gt; (grid1.jpg und grid1.dat, grid2.jpg und grid2.dat, ...) statt des gewählten spielen.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Jedes Spiel auf Level &lt;n&gt; des Sets beginnen, um seine späteren Level auszuprobieren; die Punkte eines solchen Spiels werden nicht eingetragen.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Das Level-Set in &lt;Archiv&gt; (eine .zip) bei den Level-Sets des Benutzers installieren, ausgeben, wohin es kam, und beenden; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Mit --install-levels: ein installiertes Level-Set gleichen Namens ersetzen.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Die Aufzeichnung in &lt;Datei&gt; so schnell wie möglich ohne Fenster nachspielen und die Punkte, das Level und die Leben ausgeben, mit denen sie endet; oder sagen, warum sie nicht gespielt werden kann (ihr Level-Set geändert oder fehlend, eine neuere oder beschädigte Datei, ein Spiel, das anders verlief), und mit Status 1 beenden. Ihre Level werden bei den Level-Sets gesucht und, wo angegeben, im Set von --levels oder im Level von --level.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Das Fenster für diesen Lauf &lt;Faktor&gt;-mal so groß zeichnen, 1 bis 4 (eine Größe, die nicht auf den Bildschirm passt, wird zur größten, die passt).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Für diesen Lauf den ganzen Bildschirm füllen (F11 verlässt ihn).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Spiel &gt; Zufallslabyrinthe spielt die Labyrinthe des Startwerts &lt;n&gt;, 0 bis 4294967295, statt des Labyrinths des Tages.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Die Aufzeichnung in &lt;Datei&gt; ansehen, sobald sich das Fenster öffnet.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Die Aufzeichnung in &lt;Datei&gt; so schnell abspielen, wie das Fenster sie in seiner Größe zeichnen kann, dann die Ticks pro Sekunde sowie die mittlere und die schlechteste Bildzeit ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Siehe „Munchy --help“.</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom nimmt eine ganze Zahl von 1 bis 4, nicht %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 4294967295, nicht %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level und --levels können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay spielt das Spiel, das seine Aufzeichnung festhielt: es nimmt kein --first-level und kein --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay braucht eine Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay und --timedemo können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo braucht den Pfad zu einer Aufzeichnung</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay braucht den Pfad zu einer Aufzeichnung</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels und --level passen nicht zusammen</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels braucht ein Archiv</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace gehört zu --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level braucht eine Levelnummer ab 1, nicht %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht gespielt werden: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>Punkte %1, Level %2, Leben %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Das Level-Set „%1“ wurde in %2 installiert</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 wurde nicht installiert: %2; mit --replace wird es ersetzt</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 wurde nicht installiert: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Die Bilder, Level und Klänge des Spiels sind nicht zu finden:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>das Level-Set „%1“ wurde nach einer abgebrochenen Installation an seinen Platz zurückgelegt</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>dieses Spiel wird nicht aufgezeichnet: %1</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Labyrinthraster</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 Spalten mal 13 Zeilen. Die Pfeiltasten bewegen die aktuelle Zelle und malen sie; 0 bis 9 und A bis F wählen die Kachel zum Malen.</translation>
    </message>
</context>
<context>
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Level-Set installieren</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Ein Level-Set namens „%1“ ist schon installiert. Ersetzen?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Das Level-Set „%1“ wurde in %2 installiert</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 wurde nicht installiert: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Level-Sets (*.zip *.tar *.tar.gz *.tgz);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>Die Taste %1 ist schon für %2 belegt. Wähle eine andere Taste oder ändere zuerst %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>Die Taste %1 kann für das Spiel nicht verwendet werden.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Dort ist kein Platz für eine weitere Taste.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties hat nichts geschrieben: Name, Autor und Text füllen mehr als die %1 Bytes, die %2 fassen kann.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Level entfernen</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Level %1 kann nicht hinzugefügt werden: %2 liegt schon ohne sein Gegenstück in %3. Verschieben Sie es aus dem Ordner oder geben Sie ihm zuerst sein Gegenstück.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Level %1 kann nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>eine Datei, die nicht gelesen werden kann (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 ist %2: „Set-Eigenschaften“ schreibt an ihrer Stelle keine Beschreibung. Entfernen Sie sie und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Set-Eigenschaften</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Das offene Level gehört zu keinem Set: Öffnen Sie zuerst ein Level gridN.jpg aus dem Ordner eines Sets.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Das Spiel kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>spielbar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>LevelTheme</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Ein Geist hat Gulpo erwischt</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Das Wort „%1“ über einem roten Geist und einem benommenen Gulpo, dem Sterne um den Kopf kreisen.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Gulpos Grab</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Die Worte „%1“ über einem Grabstein mit der Aufschrift %2 und Gulpos Bild darauf, um den drei Geister schweben.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, wohlgenährt</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Die Worte „%1“ über einem strahlenden Gulpo, drei Pillen vor seinem Mund, ringsum Sterne.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, der Meister</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Das Wort „%1“ über Gulpo, der mit einer Krone auf einem goldenen Pokal sitzt, während Konfetti fällt.</translation>
    </message>
    <message>
        <source>Oh Dear!</source>
        <translation>Oje!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Von einem hungrigen Geist gefressen!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Gulpos Abenteuer ist zu Ende!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Level geschafft!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Spiel geschafft!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Autsch!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Meister!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>runter</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>friss jede Pille  •  weich den Geistern aus</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>oder die Pfeiltasten</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 zum Spielen</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Leben:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Punkte:</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>öffnet nach oben, zu einer Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>öffnet nach rechts, zu einer Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>öffnet nach unten, zu einer Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>öffnet nach links, zu einer Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>öffnet nach oben, zur Zelle darüber, die nicht zum Labyrinth gehört</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>öffnet nach rechts, zur Zelle rechts daneben, die nicht zum Labyrinth gehört</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>öffnet nach unten, zur Zelle darunter, die nicht zum Labyrinth gehört</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>öffnet nach links, zur Zelle links daneben, die nicht zum Labyrinth gehört</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>öffnet nach oben, zur Zelle darüber, deren Code kein Zellcode ist</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>öffnet nach rechts, zur Zelle rechts daneben, deren Code kein Zellcode ist</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>öffnet nach unten, zur Zelle darunter, deren Code kein Zellcode ist</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>öffnet nach links, zur Zelle links daneben, deren Code kein Zellcode ist</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>öffnet nach oben, aber die Zelle darüber öffnet nicht nach unten: eine Einbahnstraße</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>öffnet nach rechts, aber die Zelle rechts daneben öffnet nicht nach links: eine Einbahnstraße</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>öffnet nach unten, aber die Zelle darunter öffnet nicht nach oben: eine Einbahnstraße</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>öffnet nach links, aber die Zelle links daneben öffnet nicht nach rechts: eine Einbahnstraße</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>öffnet nur nach oben: eine Sackgasse, und ein Geist kehrt nie um</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>öffnet nur nach rechts: eine Sackgasse, und ein Geist kehrt nie um</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>öffnet nur nach unten: eine Sackgasse, und ein Geist kehrt nie um</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>öffnet nur nach links: eine Sackgasse, und ein Geist kehrt nie um</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>die Zeile enthält %n Zellcode statt 19; die fehlenden Zellen gehören nicht zum Labyrinth</numerusform>
            <numerusform>die Zeile enthält %n Zellcodes statt 19; die fehlenden Zellen gehören nicht zum Labyrinth</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>die Zeile enthält %n Zeichen; die nach dem 19. werden übergangen</numerusform>
            <numerusform>die Zeile enthält %n Zeichen; die nach dem 19. werden übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>„%1“ ist kein Zellcode (0 bis 9 oder A bis F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>das Byte 0x%1 ist kein Zellcode (0 bis 9 oder A bis F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>die Startzelle des Spielers ist keine Labyrinthzelle</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>die Startzelle der Geister öffnet nicht nach rechts, wo die Geister sie verlassen</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>ist von der Startzelle des Spielers aus nicht erreichbar: ihre Pille kann nie gefressen werden</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (Warnung)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm wählen</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left (Arabic, Hebrew), &quot;LTR&quot; for every other: Qt lays the windows out from it, as it does from its own translations.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>es gibt keine Beschreibungsdatei: Das Set wird als „%1“ gezeigt, ohne Autor</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>kann nicht gelesen werden (%1): Das Set wird als „%2“ gezeigt, ohne Autor</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>ist keine Set-Beschreibung (Zeilen „name=“, „author=“ und „text=“, mit einem Namen): Das Set wird als „%1“ gezeigt, ohne Autor</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine normale Datei</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>ist eine symbolische Verknüpfung: MunED liest nie durch sie hindurch, und ein exportiertes Set lässt sie weg</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>ist %1, keine normale Datei: Das Spiel liest sie nie, und ein exportiertes Set lässt sie weg</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>das Spiel spielt kein Level dieses Sets</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>das Spiel spielt die Level 1 bis %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 und %2 fehlen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>die Datendatei %1 neben dem Bild ist %2, keine normale Datei, also wird Level %3 nie gespielt</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>das Bild %1 neben der Datendatei ist %2, keine normale Datei, also wird Level %3 nie gespielt</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>neben dem Bild liegt keine Datendatei %1, also wird Level %2 nie gespielt</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>neben der Datendatei liegt kein Bild %1, also wird Level %2 nie gespielt</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>nie gespielt: %1 und hört bei Level %2 auf, da %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; %2 ebenfalls</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>das Level nennt keine Melodie; das Spiel spielt stattdessen %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>die Melodie „%1“ ist kein einfacher Dateiname, und das Spiel sucht Melodien nur im Ordner des Sets und in seinem eigenen Audio-Ordner; das Spiel spielt stattdessen %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>die Melodie „%1“ im Ordner des Sets ist %2, was das Spiel nie abspielt; das Spiel spielt stattdessen %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>die Melodie „%1“ liegt weder im Ordner des Sets noch im Audio-Ordner des Spiels (%2); das Spiel spielt stattdessen %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>der Ordner enthält kein Level: Ein Set beginnt mit grid1.jpg und grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: Das Set „%2“ spielt %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Auch das Zurücknehmen der früheren Umbenennungen schlug fehl (%1): %2 liegt jetzt unter %3; jede andere Datei ist, wo sie war.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 liegt unter %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde verändert.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Jede Datei wurde dorthin zurückgelegt, wo sie war.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Level %1 kann nicht aus %2 und %3 geladen werden: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>der Level-Ordner kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>das Bild ist eine symbolische Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>die Datendatei ist eine symbolische Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>das Bild fehlt</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>beide Dateien fehlen</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>das Bild kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>die Datendatei fehlt</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>die Datendatei ist keine Datei</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>die Datendatei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>die Datendatei hat %1 ihrer %2 Zeilen</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>die Datendatei ist %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; eine Leveldatei ist kleiner als 400 Bytes</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Bytes</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Das Sprite-Bild „%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>FEHLER: Es können keine Tonkanäle belegt werden - Ton ausgeschaltet</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Zufallslabyrinth %1 des Startwerts %2 kann nicht erzeugt werden: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>die Level reichen von 1 bis %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>ein Ordner, keine Bilddatei</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>keine Datei, sondern eine Pipe oder ein Gerät</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>Datei ist größer als 64 MB, zu groß für ein Bild</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>kein Bild, das dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>Bild ist in mehr als %1 Durchgängen gespeichert, mehr als dieses Programm liest</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>Bild hat mehr Pixel als %1 x %2, mehr als dieses Programm liest</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>kein JPEG-Bild</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>eine symbolische Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>kein Level: der Ordner enthält kein grid1.jpg mit grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht verwendet werden: %2.

Sie bleibt, wie sie ist. Deine nächsten Punkte beginnen eine neue Liste, und die alte Datei wird dann als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Sie wird als %1 aufbewahrt, und eine neue Liste beginnt mit den Punkten dieses Spiels.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Deine Punkte können nicht gespeichert werden: der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Deine Punkte können nicht gespeichert werden: %1 ältere Kopien von %2 verhindern, dass diese aufbewahrt wird.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Deine Punkte können nicht gespeichert werden: die alte Datei kann nicht nach %1 verschoben werden und bleibt daher, wie sie ist.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Deine Punkte können nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>sie ist eine symbolische Verknüpfung, keine einfache Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine einfache Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>sie ist zu groß für eine Bestenlisten-Datei</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>sie ist keine Bestenlisten-Datei dieses Spiels</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>sie enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>Zeile %1 ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>Zeile %1 ist kein Punkte-Eintrag</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>Zeile %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>Zeile %1 steht nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>eine andere Kopie des Spiels hält seine Sperrdatei %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>seine Sperrdatei %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>seine Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>das Spiel wird beendet</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>größer als %1 MiB, mehr als eine Aufzeichnung enthält</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>keine Gulpo-Aufzeichnung</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>von einem neueren Gulpo erstellt: Aufzeichnungsform %1, dieses liest die Formen 1 bis %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>keine Version der Aufzeichnungsform</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>abgeschnitten: die letzte Zeile ist nicht „replay end“</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>Text nach „replay end“</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>kein Befehl: die Aufzeichnung eines Spiels beginnt mit Spiel &gt; Start</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>kein Befehl</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>die Aufzeichnung beginnt nicht mit Spiel &gt; Start</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>das Level-Set „%1“ hat sich seit der Aufzeichnung geändert oder ist nicht installiert</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; ein mit --level gespieltes Spiel eines Levels wird mit --level BILD geprüft</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>die Aufzeichnung ist länger als %1 Spielticks</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>die Aufzeichnung verlief anders: Befehl %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>ist ein Spieltick, während der Zeitgeber des Spiels steht</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>ist eine Sekunde des Kraftmodus, während sein Zeitgeber steht</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>die Bilder, Level und Klänge des Spiels sind nicht zu finden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>„%1“ ist kein Name der Aufzeichnungen, die das Spiel schreibt</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>das Spiel kann nicht als Aufzeichnung geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>in %1 kann nichts geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 gibt es schon</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>die Reste in %1 bleiben für das nächste Mal liegen: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>der Rest %1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>es ist ein Ordner, kein Archiv</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>es ist %1, kein Archiv</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>es ist %1, mehr als das Archiv eines Level-Sets sein kann</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>es ist leer, kein Archiv</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>es ist kein zip- oder tar-Archiv (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>das Lesen des Archivs kann nicht beginnen</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>das Archiv ist bei %1 beschädigt oder abgeschnitten (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>das Archiv ist beschädigt oder abgeschnitten (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>das Archiv enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>das Archiv enthält keine Dateien</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>das Archiv entpackt sich zu mehr als %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>das Archiv enthält mehr als einen Ordner (%1 und %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>das Archiv enthält Dateien sowohl innerhalb als auch außerhalb des Ordners %1</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>der Ordner %1 des Archivs kann kein Level-Set benennen</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>das Archiv enthält %1, eine Art Datei, die ein Level-Set nie enthält</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>das Archiv enthält %1 zweimal</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>das Archiv enthält kein Level 1 („grid1.jpg“ mit „grid1.dat“)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>das Archiv nennt sein Set nicht: seine Dateien liegen in keinem Ordner, und es hat keine lesbare %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>ein Eintrag hat keinen Namen</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>der Name eines Eintrags kann nicht als Text gelesen werden (er fehlt oder ist nicht in der Kodierung, die das Archiv angibt)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>der Name des Eintrags %1 ist kein UTF-8-Text; pack das Set erneut mit UTF-8-Namen</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>der Eintrag %1 hat einen absoluten Pfad</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>der Eintrag %1 würde außerhalb des Set-Ordners landen</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>der Eintrag %1 hat einen Pfad, den kein Set-Ordner enthält</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>der Eintrag %1 ist verschlüsselt; das Archiv eines Level-Sets enthält seine Dateien, wie sie sind</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>der Eintrag %1 ist ein harter Link</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>der Eintrag %1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>der Eintrag %1 ist ein Gerät, eine Pipe oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>der Eintrag %1 liegt tiefer als einen Ordner; die Dateien eines Sets liegen beisammen</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 ist größer als %2 Bytes, mehr als das Spiel liest</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 ist kein JPEG-Bild</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 kann nicht als Bild gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 ist %2 x %3; das Bild eines Levels ist %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>der Name %1 des Sets kann keinen Ordner benennen</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>der Name %1 gehört den eigenen Leveln des Spiels</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>ein Level-Set namens %1 ist schon in %2 installiert</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 ist eine symbolische Verknüpfung, kein dort installiertes Level-Set; es blieb unangetastet</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 ist eine Datei, kein Level-Set; es blieb unangetastet</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 ist weder ein Ordner noch eine Datei; es blieb unangetastet</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>das Set kann nicht an seinen Platz gelegt werden (%1), noch das installierte Set zurück (%2): es liegt in %3, und das Spiel legt es beim nächsten Start zurück</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>das Set kann nicht an seinen Platz gelegt werden (%1); das installierte Set wurde nicht geändert</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>das installierte Set kann nicht beiseitegelegt werden (%1); das installierte Set wurde nicht geändert</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>das Set kann nicht an seinen Platz gelegt werden (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>es gibt keinen Ordner für Level-Sets (weder XDG_DATA_HOME noch HOME ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>in %1 kann kein Ordner angelegt werden (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>der Ordner %1 kann nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>das Level-Set %1 kann nicht aus %2 zurückgelegt werden (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>das Level-Set %1 liegt in %2, und an seinem Platz liegt etwas, das kein Level-Set ist</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>In %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 ist ein Ordner; er wurde nicht ersetzt</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 existiert bereits; fügen Sie --force hinzu, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 erschien, während es geschrieben wurde; fügen Sie --force hinzu, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; und %1 konnte nicht zurückgelegt werden (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Das neue Set kann nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; das alte Set bleibt in %1 (%2)</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Pills: %1 of %2</source>
        <translation>Pillen: %1 von %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pillen: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Leben: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Kraft: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Kraft: %n Sekunde</numerusform>
            <numerusform>Kraft: %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Kraft: %n Sekunde</numerusform>
            <numerusform>Kraft: %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>leeres Bild</translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>keine Taste</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Eckige Klammer auf</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Eckige Klammer zu</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>&amp;Musik wählen</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Anzeige auffrischen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;arbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>Level &amp;prüfen</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Bild aus &amp;Raster...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Labyrin&amp;th erzeugen...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>Level &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>Level-Set-&amp;Leiste</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Level %1 des Sets „%2“ wurde hinzugefügt und nie gespeichert: Es enthält das leere Raster, das Add Level angelegt hat und das das Spiel nicht spielen kann.

Aus dem Set entfernen (in den Ordner „removed“ des Sets) oder behalten?</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Level %1 des Sets „%2“ wurde hinzugefügt und nie gespeichert: Es enthält das leere Raster, das „Level hinzufügen“ angelegt hat und das das Spiel nicht spielen kann.

Aus dem Set entfernen (in den Ordner „removed“ des Sets) oder behalten?</numerusform>
            <numerusform>Die Level %1 des Sets „%2“ wurden hinzugefügt und nie gespeichert: Sie enthalten die leeren Raster, die „Level hinzufügen“ angelegt hat und die das Spiel nicht spielen kann.

Aus dem Set entfernen (in den Ordner „removed“ des Sets) oder behalten?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy für Windows – Level-Editor</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>Set e&amp;xportieren...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Diese Bilder fehlen in %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>Der Editor arbeitet ohne sie; ein Feld ohne Bild zeigt seinen Code.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Pfeilfarbe:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>Der Bildschirm hat keinen Platz für die Set-Leiste neben dem Raster.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Leveldatei wählen..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>JPEG-Levelbilder (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Leveldaten speichern...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Leveldaten (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Unterstützte Dateien (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Levelbild speichern...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Bild aus Raster</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Farbschema des Bilds:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Level prüfen</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Das Level wurde seit dem Öffnen oder Speichern verändert.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>das Bild konnte dort nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Level %1 aus dem Set entfernen?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Sein Bild und seine Datendatei werden in den Ordner „removed“ des Sets verschoben, und die Level danach rücken um eine Nummer auf.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Eine ganze Zahl von 0 bis 4294967295: Derselbe Startwert ergibt dasselbe Labyrinth</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Neu würfeln</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>Sch&amp;leifen:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>&amp;Gerade Gänge:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Links und rechts s&amp;piegeln einander</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Dann sein Bild &amp;zeichnen (Bild aus Raster) in</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Level des Sets</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Level-Set</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Level &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Set &amp;ab hier spielen</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>Set-&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Im &amp;Set rückgängig</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Im Set w&amp;iederholen</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>%1 im &amp;Set rückgängig</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>%1 im Set w&amp;iederholen</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Nicht gespielt (nach einer Lücke oder einem halben Paar): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 der %2 Bytes, die %3 fassen kann</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Set-Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Kacheln malen</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Kacheln malen (T): klicken oder ziehen, um die Kachel der Palette zu malen; die Pfeiltasten malen beim Bewegen</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Kacheln malen</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Pfad</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Pfad (P): ziehen, um einen Gang zu zeichnen; die Pfeiltasten zeichnen ihn von der aktuellen Zelle aus</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wand</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Wand (W): an den Seiten von Zellen entlangziehen, um sie zuzumauern; Umschalt+Pfeil mauert diese Seite der aktuellen Zelle zu</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Radieren</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Radieren (X): ziehen, um Zellen zu leeren; die Pfeiltasten radieren beim Bewegen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>Ra&amp;um</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Raum (R): ein Rechteck ziehen; oder Umschalt+Pfeile von der aktuellen Zelle aus, dann Eingabe (Esc verwirft es)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Auswählen (S): ein Rechteck ziehen; oder Umschalt+Pfeile von der aktuellen Zelle aus (Esc verwirft es)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>&amp;Symmetrisch zeichnen</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Symmetrisch zeichnen (M): jeder Strich wird auch von links nach rechts gespiegelt</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Symmetrisch zeichnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Aussch&amp;neiden</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Einfügen (Ctrl+V): der kopierte Block folgt dem Zeiger; ein Klick oder Eingabe legt ihn ab, die Pfeiltasten bewegen ihn zellenweise, Esc verwirft ihn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Links-rechts spie&amp;geln</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>&amp;Oben-unten spiegeln</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Der Held: eine gelbe Scheibe mit offenem Mund, nach rechts gewandt.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase game for the Linux desktop.

Built with C++20, Qt 6 and SDL2_mixer,
with CMake, Ninja, GoogleTest and Google Benchmark.

Written by the Munchy team:
  the game rules, the hero and the ghosts,
  the playfield drawing and the status bar,
  the windows, menus and dialogs,
  the sound and music,
  the pictures, levels and tunes,
  and the level editor MunED.

Sound effects and music are mixed by SDL2_mixer.

The music files in the audio folder are
ProTracker modules (.mod): any module player
can play them outside the game.

The sounds were synthesised for this game.

Music:
File	Title	Author
worn_all.mod	Gulpo&apos;s Theme	Munchy team
tune1.mod	First Bite	Munchy team
tune2.mod	Corridor Shuffle	Munchy team
tune3.mod	Ghost Waltz	Munchy team
tune4.mod	Power Pill Polka	Munchy team
tune5.mod	Midnight Maze	Munchy team
tune6.mod	Cherry Jam	Munchy team
tune7.mod	Haunted Halls	Munchy team
tune8.mod	Last Crumb	Munchy team

Thank you for playing!</source>
        <translation>Gulpo, ein Labyrinth-Verfolgungsspiel für den Linux-Desktop.

Gebaut mit C++20, Qt 6 und SDL2_mixer,
mit CMake, Ninja, GoogleTest und Google Benchmark.

Geschrieben vom Munchy-Team:
  die Spielregeln, der Held und die Geister,
  das Zeichnen des Spielfelds und die Statusleiste,
  die Fenster, Menüs und Dialoge,
  der Ton und die Musik,
  die Bilder, Level und Melodien,
  und der Level-Editor MunED.

Soundeffekte und Musik mischt SDL2_mixer.

Die Musikdateien im Ordner audio sind
ProTracker-Module (.mod): jeder Modul-Player
kann sie auch außerhalb des Spiels abspielen.

Die Klänge wurden für dieses Spiel synthetisiert.

Musik:
Datei	Titel	Autor
worn_all.mod	Gulpo&apos;s Theme	Munchy-Team
tune1.mod	First Bite	Munchy-Team
tune2.mod	Corridor Shuffle	Munchy-Team
tune3.mod	Ghost Waltz	Munchy-Team
tune4.mod	Power Pill Polka	Munchy-Team
tune5.mod	Midnight Maze	Munchy-Team
tune6.mod	Cherry Jam	Munchy-Team
tune7.mod	Haunted Halls	Munchy-Team
tune8.mod	Last Crumb	Munchy-Team

Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Drücken, dann die Taste drücken, die stattdessen gelten soll.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, andere Taste: %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Klicke auf den Knopf einer Taste und drücke dann die Taste, die stattdessen gelten soll.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Andere Taste</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Spiel vorbei. Punkte: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Leben verloren: noch %n Leben</numerusform>
            <numerusform>Leben verloren: noch %n Leben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Leben verloren: noch %n Leben</numerusform>
            <numerusform>Leben verloren: noch %n Leben</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Kraftmodus an</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Kraftmodus aus</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Spiel fortgesetzt</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Spiel geschafft! Punkte: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Friss jede Pille im Labyrinth und halte dich von den Geistern fern; eine Kraftpille lässt dich sie eine Weile lang fressen.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - Angehalten</translation>
    </message>
    <message>
        <source>End the current game?</source>
        <translation>Das laufende Spiel beenden?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Lautstärke...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Spiel&amp;tempo</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (das ursprüngliche Tempo)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Beste&amp;nliste</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Level-Set...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Zufallslabyrinthe</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Aufzeichnungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>S&amp;oundeffekte</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>St&amp;euerung...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Ein Bild des Spiels kann nicht geladen werden:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Bilder des Spiels können nicht geladen werden:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Das Spiel läuft ohne es.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Das Spiel läuft ohne sie.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Zufallslabyrinthe</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Zufallslabyrinthe %2, Level %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>In diesem Lauf des Spiels werden keine Aufzeichnungen aufbewahrt.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Die Aufzeichnung %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>die Aufzeichnung %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>die Aufzeichnung %1 kann nicht weiter abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Spielt die Aufzeichnung von Zeile %1 ab: %2, %3 Punkte, Level %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Bestenliste: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Level-Set: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Noch keine Punkte: beende ein Spiel, um die Liste anzulegen.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Level-Sets</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Die installierten Level-Sets: OK macht das gewählte zu dem Set, das Spiel &gt; Start spielt.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Level-Set</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installieren...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>wird geprüft...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>einwandfrei</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>keine Level</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Nicht einwandfrei: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Die aufgezeichneten Spiele, neueste zuerst: Ansehen spielt das gewählte ab.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Beschädigt: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Zufallslabyrinthe, Startwert %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wird gelesen...</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Effekte:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Lautstärke der Effekte</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musik:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Lautstärke der Musik</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Diese Lautstärken behalten</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Die Lautstärken zurücksetzen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a volume in percent</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - Demo - beliebige Taste oder Klick für den Titel</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Aufzeichnung angehalten - Leertaste spielt, S geht einen Schritt</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Aufzeichnung %2x - 1-4 Tempo, Leertaste Pause, S Schritt</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Die Aufzeichnung kann nicht weiter abgespielt werden: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>die Demo %1 kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>munchy::translation::LanguageMenu</name>
    <message>
        <source>&amp;Language (at next start)</source>
        <extracomment>The menu of the windows&apos; language; a new choice is shown from the program&apos;s next start.</extracomment>
        <translation>&amp;Sprache (beim nächsten Start)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;System</translation>
    </message>
</context>
</TS>
