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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Specchio sinistra-destra</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Specchio alto-basso</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>il suo nome finisce con «dat», quindi il file dati del livello sarebbe l’immagine stessa e il salvataggio la sovrascriverebbe. Il nome di un’immagine di livello finisce con «.jpg».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Nessun livello aperto: iniziane uno con Nuovo o Apri.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Impossibile aprire %1 come immagine di livello: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Impossibile aprire %1: è una cartella, non un file dati di livello</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>colonna %1, riga %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 contiene caratteri che non sono codici di casella (da 0 a 9, da A a F) in %2. Sono segnati sulla griglia e restano finché non vengono ridipinti.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Impossibile salvare %1: il file è di sola lettura; il file sul disco non è stato modificato</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Scegli musica</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Nessun problema: il livello è giocabile.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 e %2: il gioco non può giocare questo livello così com’è.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 e %2: il livello è giocabile.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Impossibile scrivere l’immagine del livello in %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Impossibile generare quel labirinto: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Genera labirinto</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Non c’è nessuna immagine di livello da giocare: apri un livello o disegnane una con Immagine dalla griglia.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Il gioco legge il livello da %1, che non esiste ancora: salva prima il livello.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Impossibile avviare il gioco: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Errore: l’immagine deve misurare 640x447 pixel!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Non esisteva un file dati valido, quindi ne è stato creato uno!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>File salvato!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Spiacenti, questo colore non si può usare per le frecce</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Dipingi casella</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Dipingi %n casella</numerusform>
            <numerusform>Dipingi %n caselle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>una cartella, non un file dati di livello</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>il file non si può leggere (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>il file è %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>il file è vuoto; servono una riga di musica e 13 righe</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>il file finisce dopo la riga %1; un livello ha 13 righe</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export richiede una cartella di serie e un FILE.zip da scrivere</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Esportati %1 file della serie in %2 verso %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, l’editor di livelli di Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Controlla i file dati di livello, o ogni livello di una cartella di serie, e stampa ogni problema; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Scrive la serie di livelli in &lt;cartella&gt; come un unico zip, FILE.zip; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>File dati di livello o cartelle di serie da controllare (con --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>L’archivio da scrivere (con --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>L’immagine da scrivere (con --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Quanti livelli generare (con --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check richiede file dati di livello</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check richiede almeno un file dati di livello o una cartella di serie</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 deve essere un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 deve essere un numero intero da 0 a 4294967295, non «%2»</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Impossibile codificare l’immagine come JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>anelli %1, rettilineità %2, simmetrico</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>anelli %1, rettilineità %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>Il seme di --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed va con --generate-set; --generate prende il seme come valore</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate richiede un seme e un’immagine da scrivere, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate scrive un’immagine il cui nome finisce con .jpg, non «%1»</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Generati %1 e %2 dal seme %3 (%4, tema %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 non è una cartella; --force sostituisce solo la cartella di una serie di livelli</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 contiene %2, che non è un file di una serie di livelli; non è stata sostituita</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set richiede il nome di una nuova cartella</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set richiede una cartella e quanti livelli generare, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 esiste già; aggiungi --force per sostituirlo</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>queste opzioni danno solo %n labirinto diverso; chiedi meno livelli, o più anelli o meno rettilineità</numerusform>
            <numerusform>queste opzioni danno solo %n labirinti diversi; chiedi meno livelli, o più anelli o meno rettilineità</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Generata una serie di %n livello in %1 dal seme %2 (%3)</numerusform>
            <numerusform>Generata una serie di %n livelli in %1 dal seme %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Scrive un labirinto generato come immagine di livello OUT.jpg e il suo file dati OUT.dat; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>seme</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Scrive una nuova serie di COUNT labirinti generati, tutti diversi, in &lt;cartella&gt;; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>Il primo seme di --generate-set (altrimenti uno preso dall’orologio, stampato).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Anelli aggiunti a un labirinto generato, da 0 a %1 (predefinito 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Quanto spesso un corridoio generato prosegue dritto, da 0 a %1 per cento (predefinito 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Rende la metà destra di ogni labirinto generato lo specchio della sinistra.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Il tema di colori delle immagini, da 1 a %1 (altrimenti secondo il seme o, in una serie, secondo il livello).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Lascia che --generate e --generate-set sostituiscano ciò che c’è già.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Prova «MunED --help».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 va con --generate o --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate e --generate-set non si possono usare insieme</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 non si può usare con --check o --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Esporta serie</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Apri prima un livello: la serie è la cartella in cui si trova la sua immagine.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Esporta serie come</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Archivi di serie di livelli (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>I %1 file della serie sono in %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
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
        <translation>Tasti (quelli predefiniti; Opzioni &gt; Comandi... ne sceglie altri):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Guardando un replay: da 1 a 4 (o + e -) lo riproducono a 1x, 2x, 4x o 8x, Spazio mette in pausa,
S o Punto avanza di un passo, e qualsiasi altro tasto torna al titolo.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Gioca le partite di questa esecuzione al &lt;percentuale&gt; della velocità originale, da 50 a 100 (Opzioni &gt; Velocità di gioco tiene una velocità per ogni esecuzione); una partita si gioca uguale, solo più lenta.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentuale</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed accetta un numero intero da %1 a %2, non «%3»</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>l&apos;immagine del livello %1 non esiste</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>l&apos;immagine del livello %1 non è un file</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>il file dati del livello %1 non esiste</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>il file dati del livello %1 non è un file</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>il replay %1 non esiste</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>il replay %1 non è un file</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>il set di livelli %1 non esiste</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>il set di livelli %1 non è una cartella</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>il set di livelli %1 non contiene livelli: gli servono grid1.jpg e grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels richiede il percorso della cartella di un set di livelli</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level richiede il percorso di un&apos;immagine di livello</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 non è un livello del set: ha solo il livello 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 non è un livello del set: ha i livelli da 1 a %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, un gioco arcade di inseguimenti in un labirinto. Gioco &gt; Inizia gioca il set di livelli scelto (i livelli accanto al programma finché Gioco &gt; Set di livelli... non ne sceglie un altro), il set dato con --levels, o solo il livello dato con --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Gioca solo il livello la cui immagine (un JPEG di 640 x 447) è &lt;immagine&gt;; il suo file dati sta accanto, con lo stesso nome che finisce in «dat» (maze.jpg, maze.dat). Ripulirlo completa il gioco.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Gioca in questa esecuzione il set di livelli della cartella &lt;cartella&gt; (grid1.jpg e grid1.dat, grid2.jpg e grid2.dat, ...) al posto di quello scelto.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Inizia ogni partita dal livello &lt;n&gt; del set, per provarne i livelli successivi; il punteggio di una tale partita non viene registrato.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Installa il set di livelli di &lt;archivio&gt; (uno .zip) tra i set di livelli dell&apos;utente, stampa dove è finito ed esce; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archivio</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Con --install-levels: sostituisce un set di livelli installato con lo stesso nome.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Rigioca il replay di &lt;file&gt; il più velocemente possibile, senza finestra, e stampa il punteggio, il livello e le vite con cui finisce; oppure dice perché non si può giocare (il suo set di livelli cambiato o mancante, un file più recente o danneggiato, una partita andata diversamente) ed esce con stato 1. I suoi livelli vengono cercati tra i set di livelli, e nel set di --levels o nel livello di --level se indicati.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Disegna la finestra &lt;fattore&gt; volte più grande, da 1 a 4, in questa esecuzione (una dimensione che non sta sullo schermo diventa la più grande che ci sta).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>fattore</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Riempie lo schermo in questa esecuzione (F11 lo lascia).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Gioco &gt; Labirinti casuali gioca i labirinti del seme &lt;n&gt;, da 0 a 4294967295, al posto del labirinto del giorno.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Guarda il replay di &lt;file&gt; appena si apre la finestra.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Riproduce il replay di &lt;file&gt; alla velocità con cui la finestra riesce a disegnarlo, alla sua dimensione, poi stampa i tick al secondo e il tempo di fotogramma medio e peggiore ed esce.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Prova «Munchy --help».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom vuole un numero intero da 1 a 4, non %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed vuole un numero intero da 0 a 4294967295, non %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level e --levels non si possono dare insieme</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay gioca la partita registrata dal suo replay: non accetta --first-level né --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay richiede un file di replay</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay e --timedemo non si possono dare insieme</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo richiede il percorso di un replay</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay richiede il percorso di un replay</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels e --level non vanno insieme</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels richiede un archivio</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace va con --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level richiede un numero di livello da 1 in su, non %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 non si può giocare: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>punti %1, livello %2, vite %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Set di livelli «%1» installato in %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 non è stato installato: %2; aggiungi --replace per sostituirlo</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 non è stato installato: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Le immagini, i livelli e i suoni del gioco non si trovano:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>il set di livelli «%1» è stato rimesso al suo posto dopo un&apos;installazione interrotta</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>questa partita non viene registrata: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Installa set di livelli</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Un set di livelli chiamato «%1» è già installato. Sostituirlo?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Set di livelli «%1» installato in %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 non è stato installato: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Set di livelli (*.zip *.tar *.tar.gz *.tgz);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>Il tasto %1 è già usato per %2. Scegli un altro tasto, o cambia prima %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>Il tasto %1 non si può usare per il gioco.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Lì non c&apos;è posto per un altro tasto.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties non ha scritto nulla: nome, autore e testo superano i %1 byte che %2 può contenere.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Rimuovi livello</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Impossibile aggiungere il livello %1: %2 si trova già in %3 senza la sua coppia. Spostalo fuori dalla cartella o prima dagli la sua coppia.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Impossibile aggiungere il livello %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Aggiungi livello</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>un file che non si può leggere (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 è %2: Proprietà della serie non scrive nessuna descrizione al suo posto. Rimuovilo, poi riprova.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Proprietà della serie</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Il livello aperto non fa parte di una serie: apri prima un livello gridN.jpg della cartella di una serie.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Impossibile avviare il gioco: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>giocabile</translation>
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
        <translation>Blu</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ghiaccio</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acciaio</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>Accidenti!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Mangiato da un fantasma affamato!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>L&apos;avventura di Gulpo è finita!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Livello completato!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Gioco completato!</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>si apre verso l’alto, su una casella fuori dal labirinto</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>si apre verso destra, su una casella fuori dal labirinto</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>si apre verso il basso, su una casella fuori dal labirinto</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>si apre verso sinistra, su una casella fuori dal labirinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>si apre verso l’alto, sulla casella sopra, che non fa parte del labirinto</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>si apre verso destra, sulla casella alla sua destra, che non fa parte del labirinto</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>si apre verso il basso, sulla casella sotto, che non fa parte del labirinto</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>si apre verso sinistra, sulla casella alla sua sinistra, che non fa parte del labirinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>si apre verso l’alto, sulla casella sopra, il cui codice non è un codice di casella</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>si apre verso destra, sulla casella alla sua destra, il cui codice non è un codice di casella</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>si apre verso il basso, sulla casella sotto, il cui codice non è un codice di casella</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>si apre verso sinistra, sulla casella alla sua sinistra, il cui codice non è un codice di casella</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>si apre verso l’alto, ma la casella sopra non si apre verso il basso: un passaggio a senso unico</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>si apre verso destra, ma la casella alla sua destra non si apre verso sinistra: un passaggio a senso unico</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>si apre verso il basso, ma la casella sotto non si apre verso l’alto: un passaggio a senso unico</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>si apre verso sinistra, ma la casella alla sua sinistra non si apre verso destra: un passaggio a senso unico</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>si apre solo verso l’alto: un vicolo cieco, e un fantasma non torna mai indietro</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>si apre solo verso destra: un vicolo cieco, e un fantasma non torna mai indietro</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>si apre solo verso il basso: un vicolo cieco, e un fantasma non torna mai indietro</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>si apre solo verso sinistra: un vicolo cieco, e un fantasma non torna mai indietro</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>la riga contiene %n codice di casella invece di 19; le caselle mancanti non sono labirinto</numerusform>
            <numerusform>la riga contiene %n codici di casella invece di 19; le caselle mancanti non sono labirinto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>la riga contiene %n carattere; quelli dopo il 19° sono ignorati</numerusform>
            <numerusform>la riga contiene %n caratteri; quelli dopo il 19° sono ignorati</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>«%1» non è un codice di casella (da 0 a 9 o da A a F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>il byte 0x%1 non è un codice di casella (da 0 a 9 o da A a F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la casella di partenza del giocatore non è una casella del labirinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la casella di partenza dei fantasmi non si apre verso destra, da dove i fantasmi la lasciano</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>non si raggiunge dalla casella di partenza del giocatore: la sua pillola non potrà mai essere mangiata</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>colonna %1, riga %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (avviso)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>non c’è un file di descrizione: la serie appare come «%1», senza autore</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>non si può leggere (%1): la serie appare come «%2», senza autore</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>non è una descrizione di serie (righe «name=», «author=» e «text=», con un nome): la serie appare come «%1», senza autore</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 è %2, non un file normale</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>è un collegamento simbolico: MunED non legge mai attraverso di esso, e una serie esportata lo tralascia</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>è %1, non un file normale: il gioco non lo legge mai, e una serie esportata lo tralascia</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>il gioco non gioca nessun livello di questa serie</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>il gioco gioca i livelli da 1 a %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>mancano %1 e %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>il file dati %1 accanto all’immagine è %2, non un file normale, quindi il livello %3 non viene mai giocato</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>l’immagine %1 accanto al file dati è %2, non un file normale, quindi il livello %3 non viene mai giocato</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>l’immagine non ha accanto un file dati %1, quindi il livello %2 non viene mai giocato</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>il file dati non ha accanto un’immagine %1, quindi il livello %2 non viene mai giocato</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>mai giocato: %1 e si ferma al livello %2, poiché %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; anche %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>il livello non indica nessun brano; il gioco suona invece %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>il brano «%1» non è un semplice nome di file, e il gioco cerca i brani solo nella cartella della serie e nella propria cartella audio; il gioco suona invece %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>il brano «%1» nella cartella della serie è %2, che il gioco non suona mai; il gioco suona invece %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>il brano «%1» non è né nella cartella della serie né nella cartella audio del gioco (%2); il gioco suona invece %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>la cartella non contiene nessun livello: una serie inizia con grid1.jpg e grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n livello</numerusform>
            <numerusform>%n livelli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n livello</numerusform>
            <numerusform>%n livelli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: la serie «%2» gioca %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Impossibile rinominare %1 in %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Anche il ripristino delle rinomine precedenti è fallito (%1): %2 ora si trova in %3; ogni altro file è dove era.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 si trova in %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Ogni file è stato rimesso al suo posto.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Il livello %1 non si può caricare da %2 e %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>la cartella dei livelli non si può leggere (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>l&apos;immagine è un collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>il file dati è un collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>manca l&apos;immagine</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>mancano entrambi i file</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>l&apos;immagine non si può caricare (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>manca il file dati</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>il file dati non è un file</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>il file dati non si può leggere (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>il file dati ha %1 delle sue %2 righe</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>il file dati è %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; un file di livello è sotto i 400 byte</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più grande di %1 byte</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Non è stato possibile caricare l&apos;immagine degli sprite «%1»: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERRORE: impossibile allocare i canali audio - audio disattivato</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Il labirinto casuale %1 del seme %2 non si può creare: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>i livelli vanno da 1 a %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>una cartella, non un file d&apos;immagine</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>non un file ma una pipe o un dispositivo</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>non è stato possibile leggere il file</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>il file supera i 64 MB, troppo grande per un&apos;immagine</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>non è un&apos;immagine che questo programma sa leggere</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>l&apos;immagine è salvata in più di %1 passate, più di quante ne legga questo programma</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>l&apos;immagine ha più pixel di %1 x %2, più di quanti ne legga questo programma</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memoria insufficiente per l&apos;immagine</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>non è un&apos;immagine JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una cartella, non un file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>nessun livello: la cartella non contiene grid1.jpg con grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>livello %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Il file dei punteggi migliori %1 non si può usare: %2.

Viene lasciato com&apos;è. Il tuo prossimo punteggio inizia una nuova tabella, e il vecchio file viene allora tenuto come %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Il file dei punteggi migliori %1 non si può usare: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Viene tenuto come %1, e una nuova tabella inizia con il punteggio di questa partita.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Il tuo punteggio non si può salvare: la cartella %1 non si può creare.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Il tuo punteggio non si può salvare: %1 copie più vecchie di %2 impediscono di tenere questa.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Il tuo punteggio non si può salvare: il vecchio file non si può spostare in %1, quindi resta com&apos;è.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Il tuo punteggio non si può salvare in %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>è un collegamento simbolico, non un semplice file</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un semplice file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>è troppo grande per essere un file di punteggi migliori</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>non è un file di punteggi migliori di questo gioco</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>contiene più di %1 voci</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la riga %1 supera i %2 byte</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>la riga %1 non è una voce di punteggio</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la riga %1 contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la riga %1 è fuori ordine</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>un&apos;altra copia del gioco tiene il suo file di blocco %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>il suo file di blocco %1 non si può creare (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>il suo file di blocco %1 non si può creare</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>il gioco si sta chiudendo</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>più di %1 MiB, più di quanto contenga un replay</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>non è un replay di Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>fatto da un Gulpo più recente: forma di replay %1, questo legge le forme da 1 a %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>nessuna versione della forma del replay</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>troncato: l&apos;ultima riga non è «replay end»</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>testo dopo «replay end»</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>nessun comando: il replay di una partita inizia con Gioco &gt; Inizia</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>non è un comando</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>il replay non inizia con Gioco &gt; Inizia</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>il set di livelli «%1» è cambiato da quando il replay è stato registrato, o non è installato</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; una partita di un solo livello giocata con --level si verifica con --level IMMAGINE</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>il replay supera i %1 tick di gioco</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>il replay è andato diversamente: il comando %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>è un tick di gioco mentre il timer del gioco è fermo</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>è un secondo della modalità potenza mentre il suo timer è fermo</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>le immagini, i livelli e i suoni del gioco non si trovano: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>«%1» non è un nome dei replay che il gioco scrive</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>la partita non si può scrivere come replay: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non si può creare</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>in %1 non si può scrivere nulla: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 esiste già</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>i resti in %1 restano per la prossima volta: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>il resto %1 non si può rimuovere: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>è una cartella, non un archivio</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>è %1, non un archivio</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>è %1, più di quanto possa essere l&apos;archivio di un set di livelli</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>è vuoto, non un archivio</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>non è un archivio zip o tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>la lettura dell&apos;archivio non può iniziare</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>l&apos;archivio è danneggiato o troncato in %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>l&apos;archivio è danneggiato o troncato (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>l&apos;archivio contiene più di %1 voci</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>l&apos;archivio non contiene file</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>l&apos;archivio si estrae in più di %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>l&apos;archivio contiene più di una cartella (%1 e %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>l&apos;archivio contiene file sia dentro sia fuori dalla cartella %1</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>la cartella %1 dell&apos;archivio non può dare il nome a un set di livelli</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>l&apos;archivio contiene %1, un tipo di file che un set di livelli non contiene mai</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>l&apos;archivio contiene %1 due volte</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>l&apos;archivio non contiene il livello 1 («grid1.jpg» con «grid1.dat»)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>l&apos;archivio non dà il nome al suo set: i suoi file non stanno in nessuna cartella e non ha un %1 leggibile</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>una voce non ha nome</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>il nome di una voce non si può leggere come testo (manca, o non è nella codifica indicata dall&apos;archivio)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>il nome della voce %1 non è testo UTF-8; impacchetta di nuovo il set con nomi UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>la voce %1 ha un percorso assoluto</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>la voce %1 finirebbe fuori dalla cartella del set</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>la voce %1 ha un percorso che nessuna cartella di set contiene</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>la voce %1 è cifrata; l&apos;archivio di un set di livelli contiene i suoi file così come sono</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>la voce %1 è un collegamento fisico</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>la voce %1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>la voce %1 è un dispositivo, una pipe o un socket, non un file</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>la voce %1 sta più in profondità di una cartella; i file di un set stanno insieme</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 supera i %2 byte, più di quanto legga il gioco</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 non è un&apos;immagine JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 non si può leggere come immagine (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 è %2 x %3; l&apos;immagine di un livello è %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>il nome del set %1 non può dare il nome a una cartella</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>il nome %1 appartiene ai livelli propri del gioco</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>un set di livelli chiamato %1 è già installato in %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 è un collegamento simbolico, non un set di livelli installato lì; non è stato toccato</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 è un file, non un set di livelli; non è stato toccato</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 non è né una cartella né un file; non è stato toccato</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>impossibile mettere il set al suo posto (%1), o rimettere il set installato (%2): si trova in %3, e il gioco lo rimette a posto al prossimo avvio</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>impossibile mettere il set al suo posto (%1); il set installato non è stato cambiato</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>impossibile spostare da parte il set installato (%1); il set installato non è stato cambiato</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>impossibile mettere il set al suo posto (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>non c&apos;è una cartella per i set di livelli (non è impostato né XDG_DATA_HOME né HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>impossibile creare la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>impossibile creare una cartella in %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>impossibile rimuovere la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>impossibile rimettere il set di livelli %1 da %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>il set di livelli %1 è in %2, e al suo posto c&apos;è qualcosa che non è un set di livelli</translation>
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
        <translation>Impossibile creare una cartella in %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 è una cartella; non è stata sostituita</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 esiste già; aggiungi --force per sostituirlo</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Impossibile spostare da parte %1: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 è comparso mentre veniva scritto; aggiungi --force per sostituirlo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; e non è stato possibile rimettere a posto %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Impossibile spostare la nuova serie in %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; la vecchia serie resta in %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>immagine vuota</translation>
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
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Due punti</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra rovesciata</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrofo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Virgolette</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Accento grave</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Parentesi quadra aperta</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Parentesi quadra chiusa</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva c&amp;on nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Scegli &amp;musica</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Aggiorna la vista</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Controlla livello</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Immagine dalla &amp;griglia...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Genera &amp;labirinto...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>G&amp;ioca livello</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>&amp;Pannello della serie</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Il livello %1 della serie «%2» è stato aggiunto e mai salvato: contiene la griglia vuota creata da Aggiungi livello, che il gioco non può giocare.

Rimuoverlo dalla serie (nella cartella «removed» della serie) o tenerlo?</numerusform>
            <numerusform>I livelli %1 della serie «%2» sono stati aggiunti e mai salvati: contengono le griglie vuote create da Aggiungi livello, che il gioco non può giocare.

Rimuoverli dalla serie (nella cartella «removed» della serie) o tenerli?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy per Windows – editor di livelli</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Esporta serie...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Queste immagini mancano in %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>L’editor funziona senza di esse; una casella senza immagine mostra il suo codice.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Colore frecce:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>Lo schermo non ha spazio per il pannello della serie accanto alla griglia.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Scegli file di livello..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Immagini di livello JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Salva dati del livello...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Dati di livello (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>senza-titolo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>File supportati (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Salva immagine del livello...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Immagine dalla griglia</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Tema di colori dell’immagine:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Controlla livello</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Il livello è cambiato da quando è stato aperto o salvato.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>non è stato possibile scrivere lì l’immagine</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>impossibile eseguire %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Rimuovere il livello %1 dalla serie?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>La sua immagine e il suo file dati vengono spostati nella cartella «removed» della serie, e i livelli successivi salgono di un numero.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Genera labirinto</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Un numero intero da 0 a 4294967295: lo stesso seme dà lo stesso labirinto</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Un altro</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Seme:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Anelli:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>Corridoi &amp;dritti:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Sinistra e destra a spe&amp;cchio</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Poi disegna la sua &amp;immagine (Immagine dalla griglia) in</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Livelli della raccolta</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Serie di livelli</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>A&amp;ggiungi livello</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta gi&amp;ù</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Gioca la serie da &amp;qui</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>P&amp;roprietà della serie...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Annulla nella &amp;serie</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Ripeti nella ser&amp;ie</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Annulla %1 nella &amp;serie</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Ripeti %1 nella ser&amp;ie</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Non giocati (dopo un buco o mezza coppia): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 dei %2 byte che %3 può contenere</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Proprietà della serie</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autore:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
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
        <translation>L&apos;eroe: un disco giallo con la bocca aperta, rivolto a destra.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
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
        <translation>Gulpo, un gioco di inseguimenti in un labirinto
per il desktop Linux.

Costruito con C++20, Qt 6 e SDL2_mixer,
con CMake, Ninja, GoogleTest e Google Benchmark.

Scritto dal team Munchy:
  le regole del gioco, l&apos;eroe e i fantasmi,
  il disegno del campo e la barra di stato,
  le finestre, i menu e le finestre di dialogo,
  il suono e la musica,
  le immagini, i livelli e le melodie,
  e l&apos;editor di livelli MunED.

Effetti sonori e musica sono mixati da SDL2_mixer.

I file musicali della cartella audio sono
moduli ProTracker (.mod): qualsiasi lettore
di moduli può suonarli fuori dal gioco.

I suoni sono stati sintetizzati per questo gioco.

Musica:
File	Titolo	Autore
worn_all.mod	Gulpo&apos;s Theme	Team Munchy
tune1.mod	First Bite	Team Munchy
tune2.mod	Corridor Shuffle	Team Munchy
tune3.mod	Ghost Waltz	Team Munchy
tune4.mod	Power Pill Polka	Team Munchy
tune5.mod	Midnight Maze	Team Munchy
tune6.mod	Cherry Jam	Team Munchy
tune7.mod	Haunted Halls	Team Munchy
tune8.mod	Last Crumb	Team Munchy

Grazie per aver giocato!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Fai clic sul pulsante di un tasto, poi premi il tasto da usare al suo posto.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Altro tasto</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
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
        <source>&amp;End</source>
        <translation>&amp;Termina</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Punteggi &amp;migliori</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Set di livelli...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>Labirinti &amp;casuali</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Replay...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Comandi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Un&apos;immagine del gioco non si può caricare:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Alcune immagini del gioco non si possono caricare:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Il gioco funziona senza.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Il gioco funziona senza di esse.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Labirinti casuali</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Labirinti casuali %2, livello %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>In questa esecuzione del gioco non si tengono replay.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Il replay %1 non si può riprodurre: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>il replay %1 non si può riprodurre: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>il replay %1 non può proseguire: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Riproduce il replay della riga %1: %2, %3 punti, livello %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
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
        <source>High Scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Punteggi migliori: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Set di livelli: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Ancora nessun punteggio: finisci una partita per creare la tabella.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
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
    <message>
        <source>Level Set</source>
        <translation>Set di livelli</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installa...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>controllo...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>pulito</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>nessun livello</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemi</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Non pulito: %1</translation>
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
        <translation>Le partite registrate, dalla più recente: Guarda riproduce quella scelta.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Danneggiato: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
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
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Labirinti casuali, seme %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lettura...</translation>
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
        <translation>Tieni questi volumi</translation>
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
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - Demo - un tasto o un clic per il titolo</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Replay in pausa - Spazio riproduce, S avanza di un passo</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Replay %2x - 1-4 velocità, Spazio pausa, S passo</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Il replay non può proseguire: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>la demo %1 non si può riprodurre: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Dimensione finestra</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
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
