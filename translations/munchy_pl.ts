<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Narzędzie 0: maluje komórkę poza labiryntem</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>poza labiryntem</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Narzędzie 1: maluje komórkę otwartą w górę</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Narzędzie 2: maluje komórkę otwartą w prawo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Góra i prawo</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Narzędzie 3: maluje komórkę otwartą w górę i w prawo</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>w górę, w prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Narzędzie 4: maluje komórkę otwartą w dół</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Góra i dół</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Narzędzie 5: maluje komórkę otwartą w górę i w dół</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>w górę, w dół</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Prawo i dół</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Narzędzie 6: maluje komórkę otwartą w prawo i w dół</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>w prawo, w dół</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Góra, prawo i dół</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Narzędzie 7: maluje komórkę otwartą w górę, w prawo i w dół</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>w górę, w prawo, w dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Narzędzie 8: maluje komórkę otwartą w lewo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Góra i lewo</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Narzędzie 9: maluje komórkę otwartą w górę i w lewo</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>w górę, w lewo</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Prawo i lewo</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Narzędzie A: maluje komórkę otwartą w prawo i w lewo</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>w prawo, w lewo</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Góra, prawo i lewo</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Narzędzie B: maluje komórkę otwartą w górę, w prawo i w lewo</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>w górę, w prawo, w lewo</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Dół i lewo</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Narzędzie C: maluje komórkę otwartą w dół i w lewo</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>w dół, w lewo</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Góra, dół i lewo</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Narzędzie D: maluje komórkę otwartą w górę, w dół i w lewo</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>w górę, w dół, w lewo</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Prawo, dół i lewo</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Narzędzie E: maluje komórkę otwartą w prawo, w dół i w lewo</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>w prawo, w dół, w lewo</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Góra, prawo, dół i lewo</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Narzędzie F: maluje komórkę otwartą w górę, w prawo, w dół i w lewo</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>w górę, w prawo, w dół, w lewo</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>komórka powyżej</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>komórka poniżej</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>komórka po prawej</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>komórka po lewej</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>bajt 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>wiersz zawiera %1 kodów komórek zamiast 19; brakujące komórki nie należą do labiryntu</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>wiersz zawiera %1 znaków; te po 19. są pomijane</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 nie jest kodem komórki (od 0 do 9 lub od A do F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>otwiera się %1, ku komórce poza labiryntem</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>otwiera się %1, ale %2 nie należy do labiryntu</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>otwiera się %1, ale %2 nie ma kodu komórki</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>otwiera się %1, ale %2 nie otwiera się %3: przejście jednokierunkowe</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>otwiera się tylko %1: ślepy zaułek, a duch nigdy nie zawraca</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>komórka startowa gracza nie jest komórką labiryntu</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>komórka startowa duchów nie otwiera się w prawo, którędy duchy ją opuszczają</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>nie da się do niej dojść z komórki startowej gracza: jej pigułki nie da się nigdy zjeść</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>start bohatera</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>start duchów</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Kolumna %1, wiersz %2: %3</translation>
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
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>pełny ekran i powrót do okna (także Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Klawisze (domyślne; Options &gt; Controls... wybiera inne):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Podczas oglądania powtórki: 1 do 4 (lub + i -) odtwarzają ją w tempie 1x, 2x, 4x lub 8x, Spacja wstrzymuje,
S lub Kropka przesuwa o jeden krok, a każdy inny klawisz wraca do ekranu tytułowego.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Rozgrywa gry w tym uruchomieniu z prędkością wynoszącą &lt;procent&gt; prędkości oryginalnej, od 50 do 100 (Options &gt; Prędkość gry zapamiętuje prędkość dla każdego uruchomienia); gra przebiega tak samo, tylko wolniej.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed przyjmuje liczbę całkowitą od %1 do %2, a nie „%3”</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Siatka labiryntu</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 kolumn na 13 wierszy. Strzałki przesuwają bieżącą komórkę i ją malują; od 0 do 9 i od A do F wybierają kafelek do malowania.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties nic nie zapisało: nazwa, autor i tekst zajmują więcej niż %1 bajtów, które mieści %2.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Duch złapał Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Napis „%1” nad czerwonym duchem i oszołomionym Gulpo, wokół którego głowy krążą gwiazdki.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Grób Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Napis „%1” nad nagrobkiem z napisem %2 i podobizną Gulpo, wokół którego unoszą się trzy duchy.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Najedzony Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Napis „%1” nad rozpromienionym Gulpo z trzema pigułkami przed buzią, a dookoła gwiazdki.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, mistrz</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Napis „%1” nad Gulpo w koronie, stojącym na złotym pucharze, wśród spadającego konfetti.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Auć!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>Ś.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Brawo!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Mistrz!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>góra</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>dół</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>lewo</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>prawo</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>zjedz każdą pigułkę  •  unikaj duchów</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>lub strzałki</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2, aby grać</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Życia:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Wynik:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Wła&amp;sne kolory</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj do własnych kolorów</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Wybierz kolor z ekranu</translation>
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
        <translation>Pigułki: %1 z %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pigułki: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Życia: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Moc: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Moc: %n sekunda</numerusform>
            <numerusform>Moc: %n sekundy</numerusform>
            <numerusform>Moc: %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Moc: %n sekunda</numerusform>
            <numerusform>Moc: %n sekundy</numerusform>
            <numerusform>Moc: %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>brak klawisza</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Poziom %1 zestawu „%2” został dodany i nigdy nie zapisany: zawiera pustą siatkę utworzoną przez Add Level, której gra nie może rozegrać.

Usunąć go z zestawu (do folderu „removed” zestawu) czy zachować?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Poziomy %1 zestawu „%2” zostały dodane i nigdy nie zapisane: zawierają puste siatki utworzone przez Add Level, których gra nie może rozegrać.

Usunąć je z zestawu (do folderu „removed” zestawu) czy zachować?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Poziomy zestawu</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 z %2 bajtów, które mieści %3</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (klawisz %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Malowanie kafelków</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Malowanie kafelków (T): kliknij lub przeciągnij, aby malować kafelkiem z palety; strzałki malują podczas ruchu</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Malowanie kafelków</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>Ś&amp;cieżka</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Ścieżka (P): przeciągnij, aby narysować korytarz; strzałki rysują go od bieżącej komórki</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>Ści&amp;ana</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Ściana (W): przeciągnij wzdłuż boków komórek, aby je zamurować; Shift+strzałka zamurowuje ten bok bieżącej komórki</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Gumka</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Gumka (X): przeciągnij, aby opróżnić komórki; strzałki wymazują podczas ruchu</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Pokój</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Pokój (R): przeciągnij prostokąt; albo Shift+strzałki od bieżącej komórki, potem Enter (Escape go porzuca)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pokój</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;Zaznaczanie</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Zaznaczanie (S): przeciągnij prostokąt; albo Shift+strzałki od bieżącej komórki (Escape go porzuca)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznaczanie</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>&amp;Rysowanie symetryczne</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Rysowanie symetryczne (M): każde pociągnięcie odbijane także z lewa na prawo</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Rysowanie symetryczne</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Wklej (Ctrl+V): skopiowany blok podąża za wskaźnikiem; kliknięcie lub Enter go kładzie, strzałki przesuwają go o komórkę, Escape go porzuca</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>&amp;Odbij lewo-prawo</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Odbij góra-&amp;dół</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Bohater: żółty krążek z otwartą buzią, zwrócony w prawo.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Naciśnij, a potem naciśnij klawisz, który ma być używany zamiast tego.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Naciśnij klawisz...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, drugi klawisz: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Koniec gry. Wynik: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Stracone życie: zostało %n życie</numerusform>
            <numerusform>Stracone życie: zostały %n życia</numerusform>
            <numerusform>Stracone życie: zostało %n żyć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Stracone życie: zostało %n życie</numerusform>
            <numerusform>Stracone życie: zostały %n życia</numerusform>
            <numerusform>Stracone życie: zostało %n żyć</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Tryb mocy włączony</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Tryb mocy wyłączony</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Gra wznowiona</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Gra ukończona! Wynik: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Zakończyć bieżącą grę?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Głośność...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Prędkość gry</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (prędkość oryginalna)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Zjedz każdą pigułkę w labiryncie i unikaj duchów; pigułka mocy pozwala przez chwilę je zjadać.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Wysoki &amp;kontrast</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - Pauza</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Odtwarza powtórkę z wiersza %1: %2, wynik %3, poziom %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Zestawy poziomów</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Zainstalowane zestawy poziomów: OK sprawia, że wybrany zestaw staje się tym, który rozgrywa Game &gt; Start.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Powtórki</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Nagrane gry, od najnowszej: Watch odtwarza wybraną.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efekty:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Głośność efektów</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Muzyka:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Zachowaj te głośności</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Przywróć poprzednie głośności</translation>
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
        <translation>&amp;Język (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Systemowy</translation>
    </message>
</context>
</TS>
