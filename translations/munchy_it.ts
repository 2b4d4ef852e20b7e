<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Strumento 0: dipinge una cella fuori dal labirinto</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>fuori dal labirinto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Strumento 1: dipinge una cella aperta in alto</translation>
    </message>
    <message>
        <source>up</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Strumento 2: dipinge una cella aperta a destra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Su e destra</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Strumento 3: dipinge una cella aperta in alto e a destra</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>in alto, a destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Strumento 4: dipinge una cella aperta in basso</translation>
    </message>
    <message>
        <source>down</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Su e giù</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Strumento 5: dipinge una cella aperta in alto e in basso</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>in alto, in basso</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Destra e giù</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Strumento 6: dipinge una cella aperta a destra e in basso</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>a destra, in basso</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Su, destra e giù</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Strumento 7: dipinge una cella aperta in alto, a destra e in basso</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>in alto, a destra, in basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Strumento 8: dipinge una cella aperta a sinistra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Su e sinistra</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Strumento 9: dipinge una cella aperta in alto e a sinistra</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>in alto, a sinistra</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Destra e sinistra</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Strumento A: dipinge una cella aperta a destra e a sinistra</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>a destra, a sinistra</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Su, destra e sinistra</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Strumento B: dipinge una cella aperta in alto, a destra e a sinistra</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>in alto, a destra, a sinistra</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Giù e sinistra</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Strumento C: dipinge una cella aperta in basso e a sinistra</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>in basso, a sinistra</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Su, giù e sinistra</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Strumento D: dipinge una cella aperta in alto, in basso e a sinistra</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>in alto, in basso, a sinistra</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Destra, giù e sinistra</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Strumento E: dipinge una cella aperta a destra, in basso e a sinistra</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>a destra, in basso, a sinistra</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Su, destra, giù e sinistra</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Strumento F: dipinge una cella aperta in alto, a destra, in basso e a sinistra</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>in alto, a destra, in basso, a sinistra</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>la cella sopra</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>la cella sotto</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>la cella alla sua destra</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>la cella alla sua sinistra</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>il byte 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>la riga contiene %1 codici di cella invece di 19; le celle mancanti non fanno parte del labirinto</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>la riga contiene %1 caratteri; quelli dopo il 19º sono ignorati</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 non è un codice di cella (da 0 a 9 o da A a F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>si apre %1, verso una cella fuori dal labirinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>si apre %1, ma %2 non fa parte del labirinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>si apre %1, ma %2 non ha un codice di cella valido</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>si apre %1, ma %2 non si apre %3: un passaggio a senso unico</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>si apre solo %1: un vicolo cieco, e un fantasma non torna mai indietro</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la cella di partenza del giocatore non è una cella del labirinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la cella di partenza dei fantasmi non si apre a destra, da dove i fantasmi la lasciano</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>non si raggiunge dalla cella di partenza del giocatore: la sua pillola non potrà mai essere mangiata</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>partenza dell&apos;eroe</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>partenza dei fantasmi</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonna %1, riga %2: %3</translation>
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
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>schermo intero, e ritorno alla finestra (anche Esc)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Tasti (quelli predefiniti; Options &gt; Controls... ne sceglie altri):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Guardando un replay: da 1 a 4 (o + e -) lo riproducono a 1x, 2x, 4x o 8x, Spazio mette in pausa,
S o Punto avanza di un passo, e qualsiasi altro tasto torna al titolo.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Gioca le partite di questa esecuzione al &lt;percentuale&gt; della velocità originale, da 50 a 100 (Options &gt; Velocità di gioco mantiene una velocità per tutte le esecuzioni); una partita si svolge allo stesso modo, solo più lentamente.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentuale</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed accetta un numero intero da %1 a %2, non «%3»</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Griglia del labirinto</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 colonne per 13 righe. I tasti freccia spostano la cella corrente e la dipingono; da 0 a 9 e da A a F scelgono la tessera da dipingere.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties non ha scritto nulla: nome, autore e testo superano i %1 byte che %2 può contenere.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Un fantasma ha preso Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>La parola «%1» sopra un fantasma rosso e Gulpo, stordito, con le stelle che gli girano intorno alla testa.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>La tomba di Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Le parole «%1» sopra una lapide con la scritta %2 e l&apos;effigie di Gulpo, con tre fantasmi che le fluttuano intorno.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, ben pasciuto</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Le parole «%1» sopra un Gulpo raggiante, tre pillole davanti alla bocca, stelle tutt&apos;intorno.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, il campione</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>La parola «%1» sopra Gulpo, con una corona, in cima a una coppa d&apos;oro, mentre cadono coriandoli.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Ahia!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Ben fatto!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Campione!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>giù</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>destra</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>mangia tutte le pillole  •  schiva i fantasmi</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>o i tasti freccia</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 per giocare</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Vite:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Punti:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Preleva un colore dallo schermo</translation>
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
        <translation>Pillole: %1 di %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pillole: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vite: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Potere: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Potere: %n secondo</numerusform>
            <numerusform>Potere: %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Potere: %n secondo</numerusform>
            <numerusform>Potere: %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>nessun tasto</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Il livello %1 della raccolta «%2» è stato aggiunto e mai salvato: contiene la griglia vuota creata da Add Level, che il gioco non può giocare.

Rimuoverlo dalla raccolta (nella cartella «removed» della raccolta) o mantenerlo?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>I livelli %1 della raccolta «%2» sono stati aggiunti e mai salvati: contengono le griglie vuote create da Add Level, che il gioco non può giocare.

Rimuoverli dalla raccolta (nella cartella «removed» della raccolta) o mantenerli?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Livelli della raccolta</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 dei %2 byte che %3 può contenere</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tasto %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Dipingi tessere</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Dipingi tessere (T): fai clic o trascina per dipingere la tessera della tavolozza; i tasti freccia dipingono mentre si spostano</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Dipingi tessere</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Percorso</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Percorso (P): trascina per disegnare un corridoio; i tasti freccia lo disegnano dalla cella corrente</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Muro</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Muro (W): trascina lungo i lati delle celle per murarli; Maiusc+freccia mura quel lato della cella corrente</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Cancella (X): trascina per svuotare le celle; i tasti freccia cancellano mentre si spostano</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Stanza</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Stanza (R): trascina un rettangolo; oppure Maiusc+frecce dalla cella corrente, poi Invio (Esc lo scarta)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>Se&amp;leziona</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Seleziona (S): trascina un rettangolo; oppure Maiusc+frecce dalla cella corrente (Esc lo scarta)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Disegno simme&amp;trico</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Disegno simmetrico (M): ogni tratto viene anche specchiato da sinistra a destra</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Disegno simmetrico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Ta&amp;glia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Incolla (Ctrl+V): il blocco copiato segue il puntatore; un clic o Invio lo posa, i tasti freccia lo spostano di una cella alla volta, Esc lo scarta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Specchia si&amp;nistra-destra</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Specchia &amp;alto-basso</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>L&apos;eroe: un disco giallo con la bocca aperta, rivolto a destra.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Premilo, poi premi il tasto da usare al suo posto.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Premi un tasto...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, altro tasto: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Fine partita. Punti: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Vita persa: resta %n vita</numerusform>
            <numerusform>Vita persa: restano %n vite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Vita persa: resta %n vita</numerusform>
            <numerusform>Vita persa: restano %n vite</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Modalità potere attivata</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Modalità potere disattivata</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Partita in pausa</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Partita ripresa</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Gioco completato! Punti: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Terminare la partita in corso?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Velocità di &amp;gioco</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (la velocità originale)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Mangia tutte le pillole del labirinto e stai lontano dai fantasmi; una pillola del potere ti permette di mangiarli per un po&apos;.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contrasto</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - In pausa</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Riproduce il replay della riga %1: %2, %3 punti, livello %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Raccolte di livelli</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Le raccolte di livelli installate: OK rende quella scelta la raccolta che gioca Gioco &gt; Inizia.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Le partite registrate, dalla più recente: Watch riproduce quella scelta.</translation>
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
        <translation>&amp;Effetti:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume degli effetti</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musica:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Mantieni questi volumi</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Ripristina i volumi</translation>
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
        <translation>&amp;Lingua (al prossimo avvio)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Sistema</translation>
    </message>
</context>
</TS>
