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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Spiegelen links-rechts</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Spiegelen boven-onder</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gummen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muur</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>de naam eindigt op ‘dat’, dus het gegevensbestand van het level zou de afbeelding zelf zijn en opslaan zou die overschrijven. De naam van een levelafbeelding eindigt op ‘.jpg’.</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Er is geen level open: begin er een met Nieuw of Openen.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Kan %1 niet openen als levelafbeelding: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Kan %1 niet openen: het is een map, geen gegevensbestand van een level</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>kolom %1, rij %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 bevat tekens die geen celcodes (0 tot 9, A tot F) zijn op %2. Ze zijn gemarkeerd op het raster en blijven staan tot ze worden overschilderd.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Kan %1 niet opslaan: het bestand is alleen-lezen; het bestand op de schijf is niet gewijzigd</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Muziek kiezen</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Geen problemen: het level is speelbaar.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 en %2: het spel kan dit level zo niet spelen.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 en %2: het level is speelbaar.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Kan de levelafbeelding niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Kan dat doolhof niet genereren: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Doolhof genereren</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Er is geen levelafbeelding om te spelen: open een level of teken er een met Afbeelding uit raster.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Het spel leest het level uit %1, dat nog niet bestaat: sla het level eerst op.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Kan het spel niet starten: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Fout: de afbeelding moet 640x447 pixels groot zijn!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Er was geen geldig gegevensbestand, dus er is er een gemaakt!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Bestand opgeslagen!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Sorry, deze kleur kan niet worden gebruikt voor de pijlen</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Cel schilderen</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>%n cel schilderen</numerusform>
            <numerusform>%n cellen schilderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>een map, geen gegevensbestand van een level</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>het bestand is %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>het bestand is leeg; het heeft een muziekregel en 13 rijen nodig</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>het bestand eindigt na rij %1; een level heeft 13 rijen</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export heeft een setmap en één te schrijven FILE.zip nodig</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>%1 bestanden van de set in %2 geëxporteerd naar %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, de level-editor van Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Controleert de gegevensbestanden van levels, of elk level van een setmap, en toont elk probleem; er opent geen venster.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Schrijft de levelset in &lt;map&gt; als één zip, FILE.zip; er opent geen venster.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>map</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Te controleren gegevensbestanden van levels of setmappen (met --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>Het te schrijven archief (met --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>De te schrijven afbeelding (met --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Hoeveel levels er gegenereerd worden (met --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check heeft gegevensbestanden van levels nodig</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check heeft minstens één gegevensbestand van een level of een setmap nodig</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 moet een geheel getal van %2 tot %3 zijn, niet ‘%4’</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 moet een geheel getal van 0 tot 4294967295 zijn, niet ‘%2’</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Kan de afbeelding niet als JPEG coderen</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>lussen %1, rechtheid %2, symmetrisch</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>lussen %1, rechtheid %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>De startwaarde van --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed hoort bij --generate-set; --generate neemt de startwaarde als waarde</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate heeft een startwaarde en één te schrijven afbeelding nodig, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate schrijft een afbeelding waarvan de naam op .jpg eindigt, niet ‘%1’</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>%1 en %2 gegenereerd uit startwaarde %3 (%4, thema %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 is geen map; --force vervangt alleen de map van een levelset</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 bevat %2, dat geen bestand van een levelset is; de map is niet vervangen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set heeft de naam van een nieuwe map nodig</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set heeft een map nodig en hoeveel levels er gegenereerd worden, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 bestaat al; voeg --force toe om het te vervangen</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>deze opties geven maar %n verschillend doolhof; vraag om minder levels, of om meer lussen of minder rechtheid</numerusform>
            <numerusform>deze opties geven maar %n verschillende doolhoven; vraag om minder levels, of om meer lussen of minder rechtheid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Een set van %n level gegenereerd in %1 uit startwaarde %2 (%3)</numerusform>
            <numerusform>Een set van %n levels gegenereerd in %1 uit startwaarde %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Schrijft een gegenereerd doolhof als levelafbeelding OUT.jpg en het gegevensbestand OUT.dat; er opent geen venster.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>startwaarde</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Schrijft een nieuwe levelset van COUNT gegenereerde doolhoven, geen twee gelijk, in &lt;map&gt;; er opent geen venster.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>De eerste startwaarde van --generate-set (anders een van de klok, getoond).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Lussen die aan een gegenereerd doolhof worden toegevoegd, 0 tot %1 (standaard 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Hoe vaak een gegenereerde gang rechtdoor loopt, 0 tot %1 procent (standaard 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Maakt de rechterhelft van elk gegenereerd doolhof het spiegelbeeld van de linker.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Het kleurthema van de afbeeldingen, 1 tot %1 (anders naar startwaarde, of in een set naar level).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Laat --generate en --generate-set vervangen wat er al is.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Probeer ‘MunED --help’.</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 hoort bij --generate of --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate en --generate-set kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 kan niet met --check of --export worden gebruikt</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Set exporteren</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Open eerst een level: de set is de map waarin de afbeelding ervan ligt.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Set exporteren als</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Levelset-archieven (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>De %1 bestanden van de set staan in %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>een symbolische koppeling</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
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
        <translation>Toetsen (de standaard; Opties &gt; Besturing... kiest andere):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Bij het bekijken van een herhaling: 1 tot 4 (of + en -) spelen hem af op 1x, 2x, 4x of 8x, Spatie pauzeert,
S of Punt gaat één stap verder, en elke andere toets brengt het titelscherm terug.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Speel de spellen van deze run op &lt;procent&gt; van de oorspronkelijke snelheid, 50 tot 100 (Opties &gt; Spelsnelheid bewaart een snelheid voor elke run); een spel verloopt hetzelfde, alleen trager.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed neemt een geheel getal van %1 tot %2, niet ‘%3’</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>de afbeelding van het level %1 bestaat niet</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>de afbeelding van het level %1 is geen bestand</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>het gegevensbestand van het level %1 bestaat niet</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>het gegevensbestand van het level %1 is geen bestand</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>de herhaling %1 bestaat niet</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>de herhaling %1 is geen bestand</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>de levelset %1 bestaat niet</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>de levelset %1 is geen map</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>de levelset %1 bevat geen level: hij heeft grid1.jpg en grid1.dat nodig</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels heeft het pad naar de map van een levelset nodig</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level heeft het pad naar een levelafbeelding nodig</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 is geen level van de set: die heeft alleen level 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 is geen level van de set: die heeft de levels 1 tot %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, een arcadespel vol achtervolgingen in een doolhof. Spel &gt; Starten speelt de gekozen levelset (de levels naast het programma tot Spel &gt; Levelset... een andere kiest), de set opgegeven met --levels, of alleen het level opgegeven met --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Speel alleen het level waarvan de afbeelding (een JPEG van 640 x 447) &lt;afbeelding&gt; is; het gegevensbestand staat ernaast, met dezelfde naam eindigend op „dat” (maze.jpg, maze.dat). Wie het leegmaakt, voltooit het spel.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>afbeelding</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Speel in deze run de levelset in de map &lt;map&gt; (grid1.jpg en grid1.dat, grid2.jpg en grid2.dat, ...) in plaats van de gekozen set.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Begin elk spel op level &lt;n&gt; van de set, om de latere levels te proberen; de score van zo&apos;n spel wordt niet bijgehouden.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Installeer de levelset in &lt;archief&gt; (een .zip) bij de levelsets van de gebruiker, meld waar hij terechtkwam en sluit af; er opent geen venster.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archief</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Met --install-levels: vervang een geïnstalleerde levelset met dezelfde naam.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Speel de herhaling in &lt;bestand&gt; zo snel mogelijk opnieuw, zonder venster, en meld de score, het level en de levens waarmee ze eindigt; of zeg waarom ze niet gespeeld kan worden (haar levelset gewijzigd of ontbrekend, een nieuwer of beschadigd bestand, een spel dat anders verliep) en sluit af met status 1. Haar levels worden gezocht bij de levelsets, en in de set van --levels of het level van --level als die opgegeven zijn.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Teken het venster in deze run &lt;factor&gt; keer zo groot, 1 tot 4 (een grootte die niet op het scherm past, wordt de grootste die wel past).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Vul in deze run het hele scherm (F11 verlaat het).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Spel &gt; Willekeurige doolhoven speelt de doolhoven van startwaarde &lt;n&gt;, 0 tot 4294967295, in plaats van het doolhof van de dag.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Bekijk de herhaling in &lt;bestand&gt; zodra het venster opent.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Speel de herhaling in &lt;bestand&gt; zo snel af als het venster haar op zijn grootte kan tekenen, meld dan de ticks per seconde en de gemiddelde en slechtste beeldtijd en sluit af.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Probeer „Munchy --help”.</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom neemt een geheel getal van 1 tot 4, niet %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed neemt een geheel getal van 0 tot 4294967295, niet %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level en --levels kunnen niet samen opgegeven worden</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay speelt het spel dat zijn herhaling opnam: het neemt geen --first-level of --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay heeft een herhalingsbestand nodig</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay en --timedemo kunnen niet samen opgegeven worden</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo heeft het pad naar een herhaling nodig</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay heeft het pad naar een herhaling nodig</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels en --level gaan niet samen</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels heeft een archief nodig</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace hoort bij --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level heeft een levelnummer vanaf 1 nodig, niet %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kan niet gespeeld worden: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>score %1, level %2, levens %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>De levelset „%1” is geïnstalleerd in %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 is niet geïnstalleerd: %2; voeg --replace toe om hem te vervangen</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 is niet geïnstalleerd: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>De afbeeldingen, levels en geluiden van het spel zijn niet te vinden:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>de levelset „%1” is teruggezet na een afgebroken installatie</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>dit spel wordt niet opgenomen: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Levelset installeren</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Er is al een levelset met de naam „%1” geïnstalleerd. Vervangen?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>De levelset „%1” is geïnstalleerd in %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 is niet geïnstalleerd: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Levelsets (*.zip *.tar *.tar.gz *.tgz);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>De toets %1 wordt al gebruikt voor %2. Kies een andere toets of wijzig eerst %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>De toets %1 kan niet voor het spel gebruikt worden.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Daar is geen plaats voor nog een toets.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties heeft niets geschreven: naam, auteur en tekst beslaan meer dan de %1 bytes die %2 kan bevatten.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Level verwijderen</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Kan level %1 niet toevoegen: %2 ligt al zonder zijn tegenhanger in %3. Haal het eerst uit de map of geef het zijn tegenhanger.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Kan level %1 niet toevoegen: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Level toevoegen</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>een bestand dat niet kan worden gelezen (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 is %2: Set-eigenschappen schrijft er geen beschrijving voor in de plaats. Verwijder het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Set-eigenschappen</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Het open level hoort niet bij een set: open eerst een level gridN.jpg uit de map van een set.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Kan het spel niet starten: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>speelbaar</translation>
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
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Robijn</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>IJs</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Staal</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>O jee!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Opgegeten door een hongerig spook!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>De tocht van Gulpo is voorbij!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Level voltooid!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Spel voltooid!</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>opent naar boven, naar een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>opent naar rechts, naar een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>opent naar beneden, naar een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>opent naar links, naar een cel buiten het doolhof</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>opent naar boven, naar de cel erboven, die niet bij het doolhof hoort</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>opent naar rechts, naar de cel rechts ervan, die niet bij het doolhof hoort</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>opent naar beneden, naar de cel eronder, die niet bij het doolhof hoort</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>opent naar links, naar de cel links ervan, die niet bij het doolhof hoort</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>opent naar boven, naar de cel erboven, waarvan de code geen celcode is</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>opent naar rechts, naar de cel rechts ervan, waarvan de code geen celcode is</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>opent naar beneden, naar de cel eronder, waarvan de code geen celcode is</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>opent naar links, naar de cel links ervan, waarvan de code geen celcode is</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>opent naar boven, maar de cel erboven opent niet naar beneden: een doorgang in één richting</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>opent naar rechts, maar de cel rechts ervan opent niet naar links: een doorgang in één richting</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>opent naar beneden, maar de cel eronder opent niet naar boven: een doorgang in één richting</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>opent naar links, maar de cel links ervan opent niet naar rechts: een doorgang in één richting</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>opent alleen naar boven: een doodlopend stuk, en een spook keert nooit om</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>opent alleen naar rechts: een doodlopend stuk, en een spook keert nooit om</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>opent alleen naar beneden: een doodlopend stuk, en een spook keert nooit om</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>opent alleen naar links: een doodlopend stuk, en een spook keert nooit om</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>de rij bevat %n celcode in plaats van 19; de ontbrekende cellen zijn geen doolhof</numerusform>
            <numerusform>de rij bevat %n celcodes in plaats van 19; de ontbrekende cellen zijn geen doolhof</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>de rij bevat %n teken; die na het 19e worden genegeerd</numerusform>
            <numerusform>de rij bevat %n tekens; die na het 19e worden genegeerd</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>‘%1’ is geen celcode (0 tot 9 of A tot F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>de byte 0x%1 is geen celcode (0 tot 9 of A tot F)</translation>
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
        <translation>is niet te bereiken vanaf de startcel van de speler: de pil ervan kan nooit worden opgegeten</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>kolom %1, rij %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>rij %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (waarschuwing)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>er is geen beschrijvingsbestand: de set wordt getoond als ‘%1’, zonder auteur</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>kan niet worden gelezen (%1): de set wordt getoond als ‘%2’, zonder auteur</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>is geen setbeschrijving (regels ‘name=’, ‘author=’ en ‘text=’, met een naam): de set wordt getoond als ‘%1’, zonder auteur</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 is %2, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>is een symbolische koppeling: MunED leest er nooit doorheen, en een geëxporteerde set laat haar weg</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>is %1, geen gewoon bestand: het spel leest het nooit, en een geëxporteerde set laat het weg</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>het spel speelt geen level van deze set</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>het spel speelt de levels 1 tot en met %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 en %2 ontbreken</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>het gegevensbestand %1 naast de afbeelding is %2, geen gewoon bestand, dus level %3 wordt nooit gespeeld</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>de afbeelding %1 naast het gegevensbestand is %2, geen gewoon bestand, dus level %3 wordt nooit gespeeld</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>naast de afbeelding ligt geen gegevensbestand %1, dus level %2 wordt nooit gespeeld</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>naast het gegevensbestand ligt geen afbeelding %1, dus level %2 wordt nooit gespeeld</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>nooit gespeeld: %1 en stopt bij level %2, want %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; ook %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>het level noemt geen melodie; het spel speelt in plaats daarvan %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>de melodie ‘%1’ is geen gewone bestandsnaam, en het spel zoekt melodieën alleen in de map van de set en in zijn eigen audiomap; het spel speelt in plaats daarvan %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>de melodie ‘%1’ in de map van de set is %2, dat het spel nooit afspeelt; het spel speelt in plaats daarvan %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>de melodie ‘%1’ staat niet in de map van de set en ook niet in de audiomap van het spel (%2); het spel speelt in plaats daarvan %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>de map bevat geen level: een set begint met grid1.jpg en grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: de set ‘%2’ speelt %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Kon %1 niet hernoemen naar %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Het terugdraaien van de eerdere hernoemingen mislukte ook (%1): %2 ligt nu op %3; elk ander bestand staat waar het stond.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 ligt op %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Elk bestand is teruggezet waar het stond.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Level %1 kan niet geladen worden uit %2 en %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>de levelmap kan niet gelezen worden (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>de afbeelding is een symbolische koppeling, die niet gevolgd wordt</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>het gegevensbestand is een symbolische koppeling, die niet gevolgd wordt</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>de afbeelding ontbreekt</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>beide bestanden ontbreken</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>de afbeelding kan niet geladen worden (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>het gegevensbestand ontbreekt</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>het gegevensbestand is geen bestand</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>het gegevensbestand kan niet gelezen worden (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>het gegevensbestand heeft %1 van zijn %2 regels</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>het gegevensbestand is %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; een levelbestand is kleiner dan 400 bytes</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>groter dan %1 bytes</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>De sprite-afbeelding „%1” kon niet geladen worden: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>FOUT: er kunnen geen geluidskanalen worden toegewezen - geluid uitgeschakeld</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Willekeurig doolhof %1 van startwaarde %2 kan niet gemaakt worden: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>de levels lopen van 1 tot %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>een map, geen afbeeldingsbestand</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>geen bestand maar een pipe of een apparaat</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>bestand kon niet gelezen worden</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>bestand is groter dan 64 MB, te groot voor een afbeelding</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>geen afbeelding die dit programma kan lezen</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>bestand is afgekapt</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>afbeelding is in meer dan %1 scans opgeslagen, meer dan dit programma leest</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>afbeelding heeft meer pixels dan %1 x %2, meer dan dit programma leest</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>geen JPEG-afbeelding</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>een symbolische koppeling, die niet gevolgd wordt</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>een map, geen bestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>geen level: de map bevat geen grid1.jpg met grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>level %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Het bestand met hoogste scores %1 kan niet gebruikt worden: %2.

Het blijft zoals het is. Je volgende score begint een nieuwe tabel, en het oude bestand wordt dan bewaard als %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Het bestand met hoogste scores %1 kan niet gebruikt worden: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Het wordt bewaard als %1, en een nieuwe tabel begint met de score van dit spel.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Je score kan niet opgeslagen worden: de map %1 kan niet gemaakt worden.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Je score kan niet opgeslagen worden: %1 oudere kopieën van %2 staan het bewaren van deze in de weg.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Je score kan niet opgeslagen worden: het oude bestand kan niet naar %1 verplaatst worden, dus het blijft zoals het is.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Je score kan niet in %1 opgeslagen worden: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>het is een symbolische koppeling, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het kan niet gelezen worden (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>het is te groot voor een bestand met hoogste scores</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>het is geen bestand met hoogste scores van dit spel</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>het bevat meer dan %1 regels</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>regel %1 is langer dan %2 bytes</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>regel %1 is geen score</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>regel %1 bevat een stuurteken</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>regel %1 staat niet op volgorde</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>een andere kopie van het spel houdt zijn vergrendelbestand %1 vast</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>zijn vergrendelbestand %1 kan niet gemaakt worden (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>zijn vergrendelbestand %1 kan niet gemaakt worden</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>het spel sluit af</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>groter dan %1 MiB, meer dan een herhaling bevat</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>geen herhaling van Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>gemaakt door een nieuwere Gulpo: herhalingsvorm %1, deze leest de vormen 1 tot %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>geen versie van de herhalingsvorm</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>afgekapt: de laatste regel is niet „replay end”</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>tekst na „replay end”</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>geen opdracht: de herhaling van een spel begint met Spel &gt; Starten</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>geen opdracht</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>de herhaling begint niet met Spel &gt; Starten</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>de levelset „%1” is gewijzigd sinds de herhaling werd opgenomen, of is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; een spel van één level, gespeeld met --level, wordt gecontroleerd met --level AFBEELDING</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>de herhaling is langer dan %1 spelticks</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>de herhaling verliep anders: opdracht %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>is een speltick terwijl de timer van het spel stilstaat</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>is een seconde krachtmodus terwijl de timer daarvan stilstaat</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>de afbeeldingen, levels en geluiden van het spel zijn niet te vinden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>„%1” is geen naam van de herhalingen die het spel schrijft</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>het spel kan niet als herhaling geschreven worden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet gemaakt worden</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>in %1 kan niets geschreven worden: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 bestaat al</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>de restanten in %1 blijven liggen tot de volgende keer: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>het restant %1 kan niet verwijderd worden: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>het is een map, geen archief</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>het is %1, geen archief</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>het is %1, meer dan het archief van een levelset mag zijn</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>het is leeg, geen archief</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>het is geen zip- of tar-archief (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>het lezen van het archief kan niet beginnen</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>het archief is beschadigd of afgekapt bij %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>het archief is beschadigd of afgekapt (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>het archief bevat meer dan %1 items</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>het archief bevat geen bestanden</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>het archief pakt uit tot meer dan %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>het archief bevat meer dan één map (%1 en %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>het archief bevat bestanden zowel binnen als buiten de map %1</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>de map %1 van het archief kan geen levelset een naam geven</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>het archief bevat %1, een soort bestand dat een levelset nooit bevat</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>het archief bevat %1 twee keer</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>het archief bevat geen level 1 („grid1.jpg” met „grid1.dat”)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>het archief noemt zijn set niet: zijn bestanden staan in geen map en het heeft geen leesbare %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>een item heeft geen naam</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>de naam van een item kan niet als tekst gelezen worden (hij ontbreekt, of is niet in de codering die het archief opgeeft)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>de naam van het item %1 is geen UTF-8-tekst; pak de set opnieuw in met UTF-8-namen</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>het item %1 heeft een absoluut pad</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>het item %1 zou buiten de map van de set terechtkomen</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>het item %1 heeft een pad dat geen setmap bevat</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>het item %1 is versleuteld; het archief van een levelset bevat zijn bestanden zoals ze zijn</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>het item %1 is een harde koppeling</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>het item %1 is een symbolische koppeling</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>het item %1 is een apparaat, een pipe of een socket, geen bestand</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>het item %1 ligt dieper dan één map; de bestanden van een set liggen bij elkaar</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 is groter dan %2 bytes, meer dan het spel leest</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 is geen JPEG-afbeelding</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 kan niet als afbeelding gelezen worden (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 is %2 x %3; de afbeelding van een level is %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>de naam %1 van de set kan geen map een naam geven</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>de naam %1 hoort bij de eigen levels van het spel</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>er is al een levelset met de naam %1 geïnstalleerd in %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 is een symbolische koppeling, geen daar geïnstalleerde levelset; hij is met rust gelaten</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 is een bestand, geen levelset; het is met rust gelaten</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 is geen map en geen bestand; het is met rust gelaten</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>de set kan niet op zijn plaats gezet worden (%1), en de geïnstalleerde set niet teruggezet (%2): die staat in %3, en het spel zet hem terug bij de volgende start</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>de set kan niet op zijn plaats gezet worden (%1); de geïnstalleerde set is niet gewijzigd</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>de geïnstalleerde set kan niet opzijgezet worden (%1); de geïnstalleerde set is niet gewijzigd</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>de set kan niet op zijn plaats gezet worden (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>er is geen map voor levelsets (XDG_DATA_HOME noch HOME is ingesteld)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>de map %1 kan niet gemaakt worden (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>in %1 kan geen map gemaakt worden (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>de map %1 kan niet verwijderd worden (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>de levelset %1 kan niet teruggezet worden vanuit %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>de levelset %1 staat in %2, en op zijn plaats staat iets dat geen levelset is</translation>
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
        <translation>Kan geen map maken in %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 is een map; die is niet vervangen</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 bestaat al; voeg --force toe om het te vervangen</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Kan %1 niet opzij zetten: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 verscheen terwijl het werd geschreven; voeg --force toe om het te vervangen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; en %1 kon niet worden teruggezet (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Kan de nieuwe set niet verplaatsen naar %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kan %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; de oude set blijft in %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>lege afbeelding</translation>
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
    <message>
        <source>pause</source>
        <translation>pauze</translation>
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
        <translation>Punt</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dubbele punt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schuine streep</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrof</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Aanhalingsteken</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is-gelijkteken</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Openingshaak</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Sluithaak</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>O&amp;pslaan</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>&amp;Muziek kiezen</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Afbeelding</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Weergave vernieuwen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>Level &amp;controleren</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Afbeelding uit &amp;raster...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Doolhof &amp;genereren...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>Level &amp;spelen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>&amp;Setpaneel</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Level %1 van de set ‘%2’ is toegevoegd en nooit opgeslagen: het bevat het lege raster dat Level toevoegen maakte, dat het spel niet kan spelen.

Uit de set verwijderen (naar de map ‘removed’ van de set) of behouden?</numerusform>
            <numerusform>De levels %1 van de set ‘%2’ zijn toegevoegd en nooit opgeslagen: ze bevatten de lege rasters die Level toevoegen maakte, die het spel niet kan spelen.

Uit de set verwijderen (naar de map ‘removed’ van de set) of behouden?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behouden</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy voor Windows – level-editor</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>Set e&amp;xporteren...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Deze afbeeldingen ontbreken in %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>De editor werkt zonder ze; een tegel zonder afbeelding toont zijn code.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Pijlkleur:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>Het scherm heeft geen ruimte voor het setpaneel naast het raster.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Levelbestand kiezen..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>JPEG-levelafbeeldingen (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Levelgegevens opslaan...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Levelgegevens (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Ondersteunde bestanden (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Levelafbeelding opslaan...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Afbeelding uit raster</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Kleurthema van de afbeelding:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Level controleren</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Het level is gewijzigd sinds het werd geopend of opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 bestaat al.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>de afbeelding kon daar niet worden geschreven</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>kon %1 niet starten</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Level %1 uit de set verwijderen?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>De afbeelding en het gegevensbestand gaan naar de map ‘removed’ van de set, en de levels erna schuiven één nummer op.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Doolhof genereren</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Een geheel getal van 0 tot 4294967295: dezelfde startwaarde geeft hetzelfde doolhof</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Nog een</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwaarde:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Lussen:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>&amp;Rechte gangen:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Links en rechts spie&amp;gelen elkaar</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Dan de afbeelding &amp;tekenen (Afbeelding uit raster) in</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Levels van de set</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Levelset</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Level &amp;toevoegen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Omlaag</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Set vanaf &amp;hier spelen</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>Set-&amp;eigenschappen...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Ongedaan maken in &amp;set</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Opnieuw &amp;in set</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>%1 ongedaan maken in &amp;set</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>%1 opnieuw &amp;in set</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 door %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Niet gespeeld (na een gat of een half paar): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 van de %2 bytes die %3 kan bevatten</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Set-eigenschappen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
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
        <translation>De held: een gele schijf met een open mond, naar rechts gericht.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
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
        <translation>Gulpo, een achtervolgingsspel in een doolhof
voor de Linux-desktop.

Gebouwd met C++20, Qt 6 en SDL2_mixer,
met CMake, Ninja, GoogleTest en Google Benchmark.

Geschreven door het Munchy-team:
  de spelregels, de held en de spoken,
  het tekenen van het speelveld en de statusbalk,
  de vensters, menu&apos;s en dialoogvensters,
  het geluid en de muziek,
  de afbeeldingen, levels en melodieën,
  en de leveleditor MunED.

Geluidseffecten en muziek worden gemengd
door SDL2_mixer.

De muziekbestanden in de map audio zijn
ProTracker-modules (.mod): elke modulespeler
kan ze buiten het spel afspelen.

De geluiden zijn voor dit spel gesynthetiseerd.

Muziek:
Bestand	Titel	Auteur
worn_all.mod	Gulpo&apos;s Theme	Munchy-team
tune1.mod	First Bite	Munchy-team
tune2.mod	Corridor Shuffle	Munchy-team
tune3.mod	Ghost Waltz	Munchy-team
tune4.mod	Power Pill Polka	Munchy-team
tune5.mod	Midnight Maze	Munchy-team
tune6.mod	Cherry Jam	Munchy-team
tune7.mod	Haunted Halls	Munchy-team
tune8.mod	Last Crumb	Munchy-team

Bedankt voor het spelen!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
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
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Klik op de knop van een toets en druk dan op de toets die je in plaats daarvan wilt gebruiken.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Andere toets</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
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
        <source>&amp;End</source>
        <translation>&amp;Beëindigen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Hoogste scores</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Levelset...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Willekeurige doolhoven</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>He&amp;rhalingen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Besturing...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Een afbeelding van het spel kan niet geladen worden:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Afbeeldingen van het spel kunnen niet geladen worden:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Het spel draait zonder.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Het spel draait zonder.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Willekeurige doolhoven</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Willekeurige doolhoven %2, level %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>In deze run van het spel worden geen herhalingen bewaard.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>De herhaling %1 kan niet afgespeeld worden: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>de herhaling %1 kan niet afgespeeld worden: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>de herhaling %1 kan niet verder afgespeeld worden: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Speelt de herhaling van rij %1 af: %2, %3 punten, niveau %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwaarde</translation>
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
        <source>High Scores</source>
        <translation>Hoogste scores</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Hoogste scores: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Levelset: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Nog geen scores: maak een spel af om de tabel te beginnen.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bekijken</translation>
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
        <translation>De geïnstalleerde levelsets: OK maakt de gekozen set tot de set die Spel &gt; Starten speelt.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Levelset</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>controleren...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>in orde</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>geen levels</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemen</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Niet in orde: %1</translation>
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
        <translation>De opgenomen spellen, nieuwste eerst: Bekijken speelt het gekozen spel af.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Beschadigd: %1</translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Willekeurige doolhoven, startwaarde %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lezen...</translation>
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
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - Demo - een toets of klik voor het titelscherm</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Herhaling gepauzeerd - Spatie speelt, S zet een stap</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Herhaling %2x - 1-4 snelheid, Spatie pauze, S stap</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>De herhaling kan niet verder afgespeeld worden: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>de demo %1 kan niet afgespeeld worden: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>Vensterg&amp;rootte</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Volle&amp;dig scherm</translation>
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
