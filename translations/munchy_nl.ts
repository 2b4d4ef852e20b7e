<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Gereedschap 0: schildert een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>buiten het doolhof</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Gereedschap 1: schildert een cel die open is naar boven</translation>
    </message>
    <message>
        <source>up</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Gereedschap 2: schildert een cel die open is naar rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Boven en rechts</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Gereedschap 3: schildert een cel die open is naar boven en rechts</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>boven, rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Beneden</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Gereedschap 4: schildert een cel die open is naar beneden</translation>
    </message>
    <message>
        <source>down</source>
        <translation>beneden</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Boven en beneden</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Gereedschap 5: schildert een cel die open is naar boven en beneden</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>boven, beneden</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Rechts en beneden</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Gereedschap 6: schildert een cel die open is naar rechts en beneden</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>rechts, beneden</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Boven, rechts en beneden</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Gereedschap 7: schildert een cel die open is naar boven, rechts en beneden</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>boven, rechts, beneden</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Gereedschap 8: schildert een cel die open is naar links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Boven en links</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Gereedschap 9: schildert een cel die open is naar boven en links</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>boven, links</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Rechts en links</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Gereedschap A: schildert een cel die open is naar rechts en links</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>rechts, links</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Boven, rechts en links</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Gereedschap B: schildert een cel die open is naar boven, rechts en links</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>boven, rechts, links</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Beneden en links</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Gereedschap C: schildert een cel die open is naar beneden en links</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>beneden, links</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Boven, beneden en links</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Gereedschap D: schildert een cel die open is naar boven, beneden en links</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>boven, beneden, links</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Rechts, beneden en links</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Gereedschap E: schildert een cel die open is naar rechts, beneden en links</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>rechts, beneden, links</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Boven, rechts, beneden en links</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Gereedschap F: schildert een cel die open is naar boven, rechts, beneden en links</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>boven, rechts, beneden, links</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>de cel erboven</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>de cel eronder</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>de cel rechts ervan</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>de cel links ervan</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>de byte 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>de rij bevat %1 celcodes in plaats van 19; de ontbrekende cellen horen niet bij het doolhof</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>de rij bevat %1 tekens; die na het 19e worden genegeerd</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 is geen celcode (0 tot 9 of A tot F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>opent naar %1, naar een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>opent naar %1, maar %2 hoort niet bij het doolhof</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>opent naar %1, maar %2 heeft geen celcode</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>opent naar %1, maar %2 opent niet naar %3: een doorgang in één richting</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>opent alleen naar %1: een doodlopend stuk, en een spook keert nooit om</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>de startcel van de speler is geen doolhofcel</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>de startcel van de spoken opent niet naar rechts, waar de spoken haar verlaten</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>is niet te bereiken vanaf de startcel van de speler: de pil erop kan nooit opgegeten worden</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Kolom %1, rij %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>start van de held</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>start van de spoken</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Kolom %1, rij %2: %3</translation>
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
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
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
        <translation>Pauze</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>volledig scherm, en terug naar het venster (ook Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Toetsen (de standaard; Options &gt; Controls... kiest andere):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Bij het bekijken van een herhaling: 1 tot 4 (of + en -) spelen hem af op 1x, 2x, 4x of 8x, Spatie pauzeert,
S of Punt gaat één stap verder, en elke andere toets brengt het titelscherm terug.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Speelt de spellen van deze start op &lt;procent&gt; van de oorspronkelijke snelheid, 50 tot 100 (Options &gt; Spelsnelheid bewaart een snelheid voor elke start); een spel verloopt hetzelfde, alleen langzamer.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed verwacht een geheel getal van %1 tot %2, niet ‘%3’</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Doolhofraster</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 kolommen bij 13 rijen. De pijltjestoetsen verplaatsen de huidige cel en schilderen haar; 0 tot 9 en A tot F kiezen de tegel om te schilderen.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties heeft niets geschreven: naam, auteur en tekst beslaan meer dan de %1 bytes die %2 kan bevatten.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Een spook heeft Gulpo gevangen</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Het woord ‘%1’ boven een rood spook en een versufte Gulpo, met sterretjes rond zijn hoofd.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Het graf van Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>De woorden ‘%1’ boven een grafsteen met %2 erop en de beeltenis van Gulpo, met drie spoken die eromheen zweven.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, goed gevoed</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>De woorden ‘%1’ boven een stralende Gulpo, met drie pillen voor zijn mond en overal sterretjes.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, de kampioen</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Het woord ‘%1’ boven Gulpo met een kroon op, boven op een gouden beker, terwijl er confetti valt.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Au!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Kampioen!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>omlaag</translation>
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
        <translation>eet elke pil  •  ontwijk de spoken</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>of de pijltjestoetsen</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 om te spelen</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Levens:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Punten:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Aange&amp;paste kleuren</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Aan &amp;eigen kleuren toevoegen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Schermkleur o&amp;ppakken</translation>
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
        <translation>Pillen: %1 van %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pillen: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Levens: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Kracht: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Kracht: %n seconde</numerusform>
            <numerusform>Kracht: %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Kracht: %n seconde</numerusform>
            <numerusform>Kracht: %n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>geen toets</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Level %1 van de set ‘%2’ is toegevoegd en nooit opgeslagen: het bevat het lege raster dat Add Level maakte, dat het spel niet kan spelen.

Uit de set verwijderen (naar de map ‘removed’ van de set) of behouden?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Levels %1 van de set ‘%2’ zijn toegevoegd en nooit opgeslagen: ze bevatten de lege rasters die Add Level maakte, die het spel niet kan spelen.

Uit de set verwijderen (naar de map ‘removed’ van de set) of behouden?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behouden</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Levels van de set</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 van de %2 bytes die %3 kan bevatten</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (toets %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Gereedschap</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Tegels schilderen</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Tegels schilderen (T): klik of sleep om de tegel van het palet te schilderen; de pijltjestoetsen schilderen terwijl ze bewegen</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Tegels schilderen</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Pad</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Pad (P): sleep om een gang te tekenen; de pijltjestoetsen tekenen hem vanaf de huidige cel</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Muur</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Muur (W): sleep langs de zijden van cellen om ze dicht te metselen; Shift+pijl metselt die zijde van de huidige cel dicht</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muur</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Gummen</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Gummen (X): sleep om cellen leeg te maken; de pijltjestoetsen gummen terwijl ze bewegen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gummen</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Kamer</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Kamer (R): sleep een rechthoek; of Shift+pijlen vanaf de huidige cel, dan Enter (Escape laat hem vallen)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;Selecteren</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Selecteren (S): sleep een rechthoek; of Shift+pijlen vanaf de huidige cel (Escape laat hem vallen)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>S&amp;ymmetrisch tekenen</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Symmetrisch tekenen (M): elke streek wordt ook van links naar rechts gespiegeld</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Symmetrisch tekenen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Pl&amp;akken</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Plakken (Ctrl+V): het gekopieerde blok volgt de aanwijzer; een klik of Enter zet het neer, de pijltjestoetsen verplaatsen het cel voor cel, Escape laat het vallen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Spiegelen &amp;links-rechts</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Spiegelen &amp;boven-onder</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>De held: een gele schijf met een open mond, naar rechts gericht.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Druk hierop en druk dan op de toets die je in plaats daarvan wilt gebruiken.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Druk op een toets...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, andere toets: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Spel voorbij. Punten: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Leven verloren: nog %n leven over</numerusform>
            <numerusform>Leven verloren: nog %n levens over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Leven verloren: nog %n leven over</numerusform>
            <numerusform>Leven verloren: nog %n levens over</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Krachtmodus aan</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Krachtmodus uit</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Spel hervat</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Spel uitgespeeld! Punten: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Het huidige spel beëindigen?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>S&amp;pelsnelheid</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (de oorspronkelijke snelheid)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Eet elke pil in het doolhof en blijf uit de buurt van de spoken; met een krachtpil kun je ze een tijdje opeten.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoog contrast</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - Gepauzeerd</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <translation>Speelt de herhaling van rij %1 af: %2, %3 punten, niveau %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Levelsets</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>De geïnstalleerde levelsets: OK maakt de gekozen set tot de set die Game &gt; Start speelt.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Herhalingen</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>De opgenomen spellen, nieuwste eerst: Watch speelt het gekozen spel af.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Effecten:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume van de effecten</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Muziek:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume van de muziek</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Deze volumes behouden</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>De volumes terugzetten</translation>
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
        <translation>&amp;Taal (bij de volgende start)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Systeem</translation>
    </message>
</context>
</TS>
