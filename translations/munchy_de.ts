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
        <source>the cell above</source>
        <translation>die Zelle darüber</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>die Zelle darunter</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>die Zelle rechts daneben</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>die Zelle links daneben</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>das Byte 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>die Zeile enthält %1 Zellcodes statt 19; die fehlenden Zellen gehören nicht zum Labyrinth</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>die Zeile enthält %1 Zeichen; die nach dem 19. werden ignoriert</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 ist kein Zellcode (0 bis 9 oder A bis F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>öffnet nach %1, zu einer Zelle außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>öffnet nach %1, doch %2 gehört nicht zum Labyrinth</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>öffnet nach %1, doch %2 hat keinen Zellcode</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>öffnet nach %1, aber %2 öffnet nicht nach %3: eine Einbahnpassage</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>öffnet nur nach %1: eine Sackgasse, und ein Geist kehrt nie um</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>die Startzelle des Spielers ist keine Labyrinthzelle</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>die Startzelle der Geister öffnet nicht nach rechts, wohin die Geister sie verlassen</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>ist von der Startzelle des Spielers aus nicht erreichbar: ihre Pille kann nie gefressen werden</translation>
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
        <translation>Tasten (die Vorgaben; Options &gt; Controls... wählt andere):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Beim Ansehen einer Aufzeichnung: 1 bis 4 (oder + und -) spielen sie mit 1x, 2x, 4x oder 8x, Leertaste hält an,
S oder Punkt geht einen Takt weiter, jede andere Taste kehrt zum Titel zurück.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Spielt die Spiele dieses Aufrufs mit &lt;Prozent&gt; der Originalgeschwindigkeit, 50 bis 100 (Options &gt; Spielgeschwindigkeit merkt sich eine Geschwindigkeit für alle Aufrufe); ein Spiel verläuft genauso, nur langsamer.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed erwartet eine ganze Zahl von %1 bis %2, nicht „%3“</translation>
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
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties hat nichts geschrieben: Name, Autor und Text füllen mehr als die %1 Bytes, die %2 fassen kann.</translation>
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
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>keine Taste</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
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
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Level %1 des Sets „%2“ wurde hinzugefügt und nie gespeichert: Es enthält das leere Raster, das Add Level angelegt hat und das das Spiel nicht spielen kann.

Aus dem Set entfernen (in den Ordner „removed“ des Sets) oder behalten?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Die Level %1 des Sets „%2“ wurden hinzugefügt und nie gespeichert: Sie enthalten die leeren Raster, die Add Level angelegt hat und die das Spiel nicht spielen kann.

Aus dem Set entfernen (in den Ordner „removed“ des Sets) oder behalten?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Level des Sets</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 der %2 Bytes, die %3 fassen kann</translation>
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
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Der Held: eine gelbe Scheibe mit offenem Mund, nach rechts gewandt.</translation>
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
        <translation>Spiel&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (Originalgeschwindigkeit)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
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
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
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
        <translation>Geschwindigkeit</translation>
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
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Spielt die Aufzeichnung von Zeile %1 ab: %2, %3 Punkte, Level %4</translation>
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
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Die aufgezeichneten Spiele, neueste zuerst: Watch spielt das gewählte ab.</translation>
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
