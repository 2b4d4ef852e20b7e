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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Odbij lewo-prawo</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Odbij góra-dół</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pokój</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznaczanie</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>jego nazwa kończy się na „dat”, więc plikiem danych poziomu byłby sam obraz i zapis by go nadpisał. Nazwa obrazu poziomu kończy się na „.jpg”.</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>bajt 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Żaden poziom nie jest otwarty: zacznij nowy poleceniem Nowy lub Otwórz.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Nie można otworzyć %1 jako obrazu poziomu: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Nie można otworzyć %1: to folder, a nie plik danych poziomu</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>kolumna %1, wiersz %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 zawiera znaki, które nie są kodami pól (0–9, A–F), w miejscach: %2. Są zaznaczone na siatce i zostają, dopóki nie zostaną zamalowane.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Nie można zapisać %1: plik jest tylko do odczytu; plik na dysku nie został zmieniony</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Wybierz muzykę</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Brak problemów: poziom jest grywalny.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 i %2: gra nie może zagrać tego poziomu w tej postaci.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 i %2: poziom jest grywalny.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Nie można zapisać obrazu poziomu w %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Nie można wygenerować tego labiryntu: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Generuj labirynt</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Nie ma obrazu poziomu do zagrania: otwórz poziom albo narysuj obraz poleceniem Obraz z siatki.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Gra czyta poziom z %1, który jeszcze nie istnieje: najpierw zapisz poziom.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Nie można uruchomić gry: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Błąd: obraz musi mieć rozmiar 640x447 pikseli!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Nie było prawidłowego pliku danych, więc go utworzono!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Plik zapisany!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Niestety tego koloru nie można użyć dla strzałek</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Maluj pole</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Maluj %n pole</numerusform>
            <numerusform>Maluj %n pola</numerusform>
            <numerusform>Maluj %n pól</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>folder, a nie plik danych poziomu</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>plik jest %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>plik jest pusty; potrzebuje wiersza muzyki i 13 wierszy</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>plik kończy się po wierszu %1; poziom ma 13 wierszy</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export wymaga folderu zestawu i jednego pliku FILE.zip do zapisania</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Wyeksportowano pliki zestawu z %2 do %3 (plików: %1)</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, edytor poziomów gry Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Sprawdza pliki danych poziomów lub każdy poziom folderu zestawu i wypisuje każdy problem; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Zapisuje zestaw poziomów z &lt;folder&gt; jako jeden plik zip, FILE.zip; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>folder</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Pliki danych poziomów lub foldery zestawów do sprawdzenia (z --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>Archiwum do zapisania (z --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>Obraz do zapisania (z --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Ile poziomów wygenerować (z --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check wymaga plików danych poziomów</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check wymaga co najmniej jednego pliku danych poziomu lub folderu zestawu</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 musi być liczbą całkowitą od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 musi być liczbą całkowitą od 0 do 4294967295, a nie „%2”</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Nie można zakodować obrazu jako JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>pętle %1, prostota %2, symetryczny</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>pętle %1, prostota %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>Ziarno --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed łączy się z --generate-set; --generate przyjmuje ziarno jako swoją wartość</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate wymaga ziarna i jednego obrazu do zapisania, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate zapisuje obraz, którego nazwa kończy się na .jpg, a nie „%1”</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Wygenerowano %1 i %2 z ziarna %3 (%4, motyw %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 nie jest folderem; --force zastępuje tylko folder zestawu poziomów</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 zawiera %2, który nie jest plikiem zestawu poziomów; nie został zastąpiony</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set wymaga nazwy nowego folderu</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set wymaga folderu i liczby poziomów do wygenerowania, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 już istnieje; dodaj --force, aby go zastąpić</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>te opcje dają tylko %n różny labirynt; poproś o mniej poziomów albo o więcej pętli lub mniejszą prostotę</numerusform>
            <numerusform>te opcje dają tylko %n różne labirynty; poproś o mniej poziomów albo o więcej pętli lub mniejszą prostotę</numerusform>
            <numerusform>te opcje dają tylko %n różnych labiryntów; poproś o mniej poziomów albo o więcej pętli lub mniejszą prostotę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Wygenerowano zestaw z %n poziomem w %1 z ziarna %2 (%3)</numerusform>
            <numerusform>Wygenerowano zestaw z %n poziomami w %1 z ziarna %2 (%3)</numerusform>
            <numerusform>Wygenerowano zestaw z %n poziomami w %1 z ziarna %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Zapisuje wygenerowany labirynt jako obraz poziomu OUT.jpg i jego plik danych OUT.dat; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>ziarno</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Zapisuje nowy zestaw COUNT wygenerowanych labiryntów, każdy inny, w &lt;folder&gt;; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>Pierwsze ziarno --generate-set (w przeciwnym razie wzięte z zegara i wypisane).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Pętle dodane do wygenerowanego labiryntu, od 0 do %1 (domyślnie 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Jak często wygenerowany korytarz biegnie dalej prosto, od 0 do %1 procent (domyślnie 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Czyni prawą połowę każdego wygenerowanego labiryntu lustrzanym odbiciem lewej.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Motyw kolorów obrazów, od 1 do %1 (w przeciwnym razie według ziarna albo, w zestawie, według poziomu).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Pozwala --generate i --generate-set zastąpić to, co już istnieje.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Spróbuj „MunED --help”.</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 łączy się z --generate lub --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate i --generate-set nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 nie może być użyte z --check ani --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Eksportuj zestaw</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Najpierw otwórz poziom: zestaw to folder, w którym leży jego obraz.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Eksportuj zestaw jako</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Archiwa zestawów poziomów (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Pliki zestawu (%1) są w %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folderem</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>nazwanym potokiem</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzeniem</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie zwykłym plikiem</translation>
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
        <translation>Klawisze (domyślne; Opcje &gt; Sterowanie... wybiera inne):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Podczas oglądania powtórki: 1 do 4 (lub + i -) odtwarzają ją w tempie 1x, 2x, 4x lub 8x, Spacja wstrzymuje,
S lub Kropka przesuwa o jeden krok, a każdy inny klawisz wraca do ekranu tytułowego.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Graj w gry tego uruchomienia z &lt;procent&gt; pierwotnej prędkości, od 50 do 100 (Opcje &gt; Prędkość gry zachowuje prędkość dla każdego uruchomienia); gra przebiega tak samo, tylko wolniej.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed przyjmuje liczbę całkowitą od %1 do %2, a nie „%3”</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>obraz poziomu %1 nie istnieje</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>obraz poziomu %1 nie jest plikiem</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>plik danych poziomu %1 nie istnieje</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>plik danych poziomu %1 nie jest plikiem</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>powtórka %1 nie istnieje</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>powtórka %1 nie jest plikiem</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>zestaw poziomów %1 nie istnieje</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>zestaw poziomów %1 nie jest folderem</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>zestaw poziomów %1 nie zawiera żadnego poziomu: potrzebuje grid1.jpg i grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels wymaga ścieżki do folderu zestawu poziomów</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level wymaga ścieżki do obrazu poziomu</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 nie jest poziomem zestawu: ma on tylko poziom 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 nie jest poziomem zestawu: ma on poziomy od 1 do %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, zręcznościowa gra w pościg po labiryncie. Gra &gt; Rozpocznij uruchamia wybrany zestaw poziomów (poziomy obok programu, dopóki Gra &gt; Zestaw poziomów... nie wybierze innego), zestaw podany w --levels albo tylko poziom podany w --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Zagraj tylko w poziom, którego obrazem (JPEG 640 x 447) jest &lt;obraz&gt;; jego plik danych leży obok, pod tą samą nazwą z końcówką „dat” (maze.jpg, maze.dat). Wyczyszczenie go kończy grę.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>W tym uruchomieniu graj w zestaw poziomów z folderu &lt;folder&gt; (grid1.jpg i grid1.dat, grid2.jpg i grid2.dat, ...) zamiast wybranego.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Zaczynaj każdą grę od poziomu &lt;n&gt; zestawu, by wypróbować dalsze poziomy; wynik takiej gry nie jest zapisywany.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Zainstaluj zestaw poziomów z &lt;archiwum&gt; (plik .zip) wśród zestawów poziomów użytkownika, wypisz, gdzie trafił, i zakończ; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archiwum</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Z --install-levels: zastąp zainstalowany zestaw poziomów o tej samej nazwie.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Rozegraj ponownie powtórkę z &lt;plik&gt; najszybciej, jak się da, bez okna, i wypisz wynik, poziom i życia, z którymi się kończy; albo powiedz, dlaczego nie da się jej rozegrać (jej zestaw poziomów zmieniony lub brakujący, nowszy lub uszkodzony plik, gra, która potoczyła się inaczej), i zakończ ze stanem 1. Jej poziomów szuka się wśród zestawów poziomów oraz w zestawie z --levels lub w poziomie z --level, jeśli je podano.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>W tym uruchomieniu rysuj okno &lt;czynnik&gt; razy większe, od 1 do 4 (rozmiar, który nie mieści się na ekranie, staje się największym, który się mieści).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>czynnik</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>W tym uruchomieniu wypełnij cały ekran (F11 go opuszcza).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Gra &gt; Losowe labirynty uruchamia labirynty ziarna &lt;n&gt;, od 0 do 4294967295, zamiast labiryntu dnia.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Obejrzyj powtórkę z &lt;plik&gt;, gdy tylko otworzy się okno.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Odtwórz powtórkę z &lt;plik&gt; tak szybko, jak okno zdoła ją narysować w swoim rozmiarze, potem wypisz takty na sekundę oraz średni i najgorszy czas klatki i zakończ.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Spróbuj „Munchy --help”.</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom przyjmuje liczbę całkowitą od 1 do 4, nie %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed przyjmuje liczbę całkowitą od 0 do 4294967295, nie %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level i --levels nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay rozgrywa grę zapisaną w powtórce: nie przyjmuje --first-level ani --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay wymaga pliku powtórki</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay i --timedemo nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo wymaga ścieżki do powtórki</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay wymaga ścieżki do powtórki</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels i --level nie idą w parze</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels wymaga archiwum</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace idzie w parze z --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level wymaga numeru poziomu od 1, nie %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>nie można rozegrać %1: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>wynik %1, poziom %2, życia %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Zainstalowano zestaw poziomów „%1” w %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>nie zainstalowano %1: %2; dodaj --replace, aby go zastąpić</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>nie zainstalowano %1: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Nie można znaleźć obrazów, poziomów i dźwięków gry:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>zestaw poziomów „%1” odłożono na miejsce po przerwanej instalacji</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>ta gra nie jest nagrywana: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Zainstaluj zestaw poziomów</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Zestaw poziomów o nazwie „%1” jest już zainstalowany. Zastąpić go?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Zainstalowano zestaw poziomów „%1” w %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>nie zainstalowano %1: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Zestawy poziomów (*.zip *.tar *.tar.gz *.tgz);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>Klawisz %1 jest już używany dla: %2. Wybierz inny klawisz albo najpierw zmień %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>Klawisza %1 nie można użyć w grze.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Nie ma tam miejsca na kolejny klawisz.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties nic nie zapisało: nazwa, autor i tekst zajmują więcej niż %1 bajtów, które mieści %2.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Usuń poziom</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Nie można dodać poziomu %1: %2 leży już w %3 bez swojej pary. Najpierw przenieś go z folderu albo daj mu parę.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Nie można dodać poziomu %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Dodaj poziom</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>plikiem, którego nie można odczytać (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 jest %2: Właściwości zestawu nie zapisują w jego miejscu opisu. Usuń go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Właściwości zestawu</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Otwarty poziom nie należy do zestawu: najpierw otwórz poziom gridN.jpg z folderu zestawu.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Nie można uruchomić gry: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>grywalny</translation>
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
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragdowy</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubinowy</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bursztynowy</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Lodowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stalowy</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>O rety!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Pożarty przez głodnego ducha!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Wyprawa Gulpo dobiegła końca!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Poziom ukończony!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Gra ukończona!</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>otwiera się w górę, na pole poza labiryntem</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>otwiera się w prawo, na pole poza labiryntem</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>otwiera się w dół, na pole poza labiryntem</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>otwiera się w lewo, na pole poza labiryntem</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>otwiera się w górę, na pole powyżej, które nie należy do labiryntu</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>otwiera się w prawo, na pole po prawej, które nie należy do labiryntu</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>otwiera się w dół, na pole poniżej, które nie należy do labiryntu</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>otwiera się w lewo, na pole po lewej, które nie należy do labiryntu</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>otwiera się w górę, na pole powyżej, którego kod nie jest kodem pola</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>otwiera się w prawo, na pole po prawej, którego kod nie jest kodem pola</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>otwiera się w dół, na pole poniżej, którego kod nie jest kodem pola</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>otwiera się w lewo, na pole po lewej, którego kod nie jest kodem pola</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>otwiera się w górę, ale pole powyżej nie otwiera się w dół: przejście jednokierunkowe</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>otwiera się w prawo, ale pole po prawej nie otwiera się w lewo: przejście jednokierunkowe</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>otwiera się w dół, ale pole poniżej nie otwiera się w górę: przejście jednokierunkowe</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>otwiera się w lewo, ale pole po lewej nie otwiera się w prawo: przejście jednokierunkowe</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>otwiera się tylko w górę: ślepy zaułek, a duch nigdy nie zawraca</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>otwiera się tylko w prawo: ślepy zaułek, a duch nigdy nie zawraca</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>otwiera się tylko w dół: ślepy zaułek, a duch nigdy nie zawraca</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>otwiera się tylko w lewo: ślepy zaułek, a duch nigdy nie zawraca</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>wiersz ma %n kod pola zamiast 19; brakujące pola nie należą do labiryntu</numerusform>
            <numerusform>wiersz ma %n kody pól zamiast 19; brakujące pola nie należą do labiryntu</numerusform>
            <numerusform>wiersz ma %n kodów pól zamiast 19; brakujące pola nie należą do labiryntu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>wiersz ma %n znak; znaki po 19. są pomijane</numerusform>
            <numerusform>wiersz ma %n znaki; znaki po 19. są pomijane</numerusform>
            <numerusform>wiersz ma %n znaków; znaki po 19. są pomijane</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>„%1” nie jest kodem pola (0–9 lub A–F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>bajt 0x%1 nie jest kodem pola (0–9 lub A–F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>pole startowe gracza nie jest polem labiryntu</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>pole startowe duchów nie otwiera się w prawo, którędy duchy je opuszczają</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>nie da się do niego dojść z pola startowego gracza: jego pigułki nigdy nie można zjeść</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>kolumna %1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (ostrzeżenie)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>brak pliku opisu: zestaw jest pokazywany jako „%1”, bez autora</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>nie można odczytać (%1): zestaw jest pokazywany jako „%2”, bez autora</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>nie jest opisem zestawu (wiersze „name=”, „author=” i „text=”, z nazwą): zestaw jest pokazywany jako „%1”, bez autora</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>brakuje %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 jest %2, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>jest dowiązaniem symbolicznym: MunED nigdy przez nie nie czyta, a wyeksportowany zestaw je pomija</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>jest %1, a nie zwykłym plikiem: gra nigdy go nie czyta, a wyeksportowany zestaw go pomija</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>gra nie gra żadnego poziomu tego zestawu</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>gra gra poziomy od 1 do %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>brakuje %1 i %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>plik danych %1 obok obrazu jest %2, a nie zwykłym plikiem, więc poziom %3 nigdy nie jest grany</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>obraz %1 obok pliku danych jest %2, a nie zwykłym plikiem, więc poziom %3 nigdy nie jest grany</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>obok obrazu nie ma pliku danych %1, więc poziom %2 nigdy nie jest grany</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>obok pliku danych nie ma obrazu %1, więc poziom %2 nigdy nie jest grany</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>nigdy nie grany: %1 i zatrzymuje się na poziomie %2, bo %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; także %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>poziom nie podaje melodii; gra gra w zamian %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>melodia „%1” nie jest zwykłą nazwą pliku, a gra szuka melodii tylko w folderze zestawu i we własnym folderze audio; gra gra w zamian %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>melodia „%1” w folderze zestawu jest %2, czego gra nigdy nie odtwarza; gra gra w zamian %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>melodii „%1” nie ma ani w folderze zestawu, ani w folderze audio gry (%2); gra gra w zamian %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>folder nie zawiera żadnego poziomu: zestaw zaczyna się od grid1.jpg i grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n poziom</numerusform>
            <numerusform>%n poziomy</numerusform>
            <numerusform>%n poziomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n poziom</numerusform>
            <numerusform>%n poziomy</numerusform>
            <numerusform>%n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: zestaw „%2” – grane: %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Nie udało się zmienić nazwy %1 na %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Cofnięcie wcześniejszych zmian nazw też się nie udało (%1): %2 leży teraz w %3; każdy inny plik jest tam, gdzie był.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 leży w %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Każdy plik wrócił na swoje miejsce.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Nie można wczytać poziomu %1 z %2 i %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>nie można odczytać folderu poziomów (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>obraz jest dowiązaniem symbolicznym, za którym gra nie podąża</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>plik danych jest dowiązaniem symbolicznym, za którym gra nie podąża</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>brakuje obrazu</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>brakuje obu plików</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>nie można wczytać obrazu (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>brakuje pliku danych</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>plik danych nie jest plikiem</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>nie można odczytać pliku danych (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>plik danych ma %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>plik danych jest %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; plik poziomu ma mniej niż 400 bajtów</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Nie udało się wczytać obrazu duszków „%1”: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>BŁĄD: nie można przydzielić kanałów dźwięku - dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Nie można utworzyć losowego labiryntu %1 ziarna %2: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>poziomy mają numery od 1 do %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>folder, nie plik obrazu</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>nie plik, lecz potok lub urządzenie</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>nie udało się odczytać pliku</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>plik ma ponad 64 MB, za dużo jak na obraz</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>nie jest to obraz, który ten program umie odczytać</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>plik jest ucięty</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>obraz zapisano w ponad %1 przebiegach, więcej niż czyta ten program</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>obraz ma więcej pikseli niż %1 x %2, więcej niż czyta ten program</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>za mało pamięci na obraz</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>nie jest to obraz JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>dowiązanie symboliczne, za którym gra nie podąża</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>folder, nie plik</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>brak poziomu: folder nie zawiera grid1.jpg z grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>poziom %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Nie można użyć pliku najlepszych wyników %1: %2.

Zostaje taki, jaki jest. Twój następny wynik zaczyna nową tabelę, a stary plik zostanie wtedy zachowany jako %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Nie można użyć pliku najlepszych wyników %1: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Zachowano go jako %1, a nowa tabela zaczyna się od wyniku tej gry.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Nie można zapisać twojego wyniku: nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Nie można zapisać twojego wyniku: starsze kopie %2 (%1) nie pozwalają zachować tej.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Nie można zapisać twojego wyniku: starego pliku nie można przenieść do %1, więc zostaje taki, jaki jest.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Nie można zapisać twojego wyniku w %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>jest dowiązaniem symbolicznym, nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>jest folderem, nie plikiem</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>jest za duży jak na plik najlepszych wyników</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>nie jest plikiem najlepszych wyników tej gry</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>zawiera ponad %1 wpisów</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>wiersz %1 ma ponad %2 bajtów</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>wiersz %1 nie jest wpisem wyniku</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>wiersz %1 zawiera znak sterujący</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>wiersz %1 jest nie na swoim miejscu</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>inna kopia gry trzyma jej plik blokady %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>nie można utworzyć jej pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>nie można utworzyć jej pliku blokady %1</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>gra się zamyka</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>większa niż %1 MiB, więcej niż mieści powtórka</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>nie jest to powtórka Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>utworzona przez nowszą wersję Gulpo: forma powtórki %1, ta czyta formy od 1 do %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>brak wersji formy powtórki</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>ucięta: ostatni wiersz to nie „replay end”</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>tekst po „replay end”</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>brak polecenia: powtórka gry zaczyna się od Gra &gt; Rozpocznij</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>nie jest poleceniem</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>powtórka nie zaczyna się od Gra &gt; Rozpocznij</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>zestaw poziomów „%1” zmienił się od nagrania powtórki albo nie jest zainstalowany</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; grę jednego poziomu rozegraną z --level sprawdza się z --level OBRAZ</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>powtórka trwa dłużej niż %1 taktów gry</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>powtórka potoczyła się inaczej: polecenie %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>jest taktem gry, gdy zegar gry stoi</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>jest sekundą trybu mocy, gdy jego zegar stoi</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>nie można znaleźć obrazów, poziomów i dźwięków gry: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>„%1” nie jest nazwą powtórek, które zapisuje gra</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>nie można zapisać gry jako powtórki: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>nie można nic zapisać w %1: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 już istnieje</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>pozostałości w %1 zostają na następny raz: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>nie można usunąć pozostałości %1: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>jest folderem, nie archiwum</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>jest to %1, nie archiwum</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>ma %1, więcej niż może mieć archiwum zestawu poziomów</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>jest puste, nie jest archiwum</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>nie jest archiwum zip ani tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>nie można zacząć czytać archiwum</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>archiwum jest uszkodzone lub ucięte przy %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>archiwum jest uszkodzone lub ucięte (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>archiwum zawiera ponad %1 wpisów</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>archiwum nie zawiera plików</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>archiwum rozpakowuje się do ponad %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>archiwum zawiera więcej niż jeden folder (%1 i %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>archiwum zawiera pliki zarówno w folderze %1, jak i poza nim</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>folder archiwum %1 nie może być nazwą zestawu poziomów</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>archiwum zawiera %1, rodzaj pliku, którego zestaw poziomów nigdy nie zawiera</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>archiwum zawiera %1 dwa razy</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>archiwum nie zawiera poziomu 1 („grid1.jpg” z „grid1.dat”)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>archiwum nie nazywa swojego zestawu: jego pliki nie leżą w żadnym folderze i nie ma czytelnego %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>wpis nie ma nazwy</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>nazwy wpisu nie można odczytać jako tekstu (brakuje jej albo nie jest w kodowaniu podanym przez archiwum)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>nazwa wpisu %1 nie jest tekstem UTF-8; spakuj zestaw ponownie z nazwami w UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>wpis %1 ma ścieżkę bezwzględną</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>wpis %1 trafiłby poza folder zestawu</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>wpis %1 ma ścieżkę, której nie zawiera żaden folder zestawu</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>wpis %1 jest zaszyfrowany; archiwum zestawu poziomów zawiera pliki takie, jakie są</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>wpis %1 jest dowiązaniem twardym</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>wpis %1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>wpis %1 jest urządzeniem, potokiem lub gniazdem, nie plikiem</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>wpis %1 leży głębiej niż jeden folder; pliki zestawu leżą razem</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 ma ponad %2 bajtów, więcej niż czyta gra</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 nie jest obrazem JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>nie można odczytać %1 jako obrazu (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 ma %2 x %3; obraz poziomu ma %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>nazwa zestawu %1 nie może być nazwą folderu</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>nazwa %1 należy do własnych poziomów gry</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>zestaw poziomów o nazwie %1 jest już zainstalowany w %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 jest dowiązaniem symbolicznym, nie zainstalowanym tam zestawem poziomów; pozostawiono je w spokoju</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 jest plikiem, nie zestawem poziomów; pozostawiono go w spokoju</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 nie jest ani folderem, ani plikiem; pozostawiono to w spokoju</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>nie można umieścić zestawu na miejscu (%1) ani odłożyć zainstalowanego zestawu (%2): leży w %3, a gra odłoży go przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>nie można umieścić zestawu na miejscu (%1); zainstalowanego zestawu nie zmieniono</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>nie można odsunąć zainstalowanego zestawu (%1); zainstalowanego zestawu nie zmieniono</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>nie można umieścić zestawu na miejscu (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>nie ma folderu na zestawy poziomów (nie ustawiono ani XDG_DATA_HOME, ani HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>nie można utworzyć folderu %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>nie można utworzyć folderu w %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>nie można usunąć folderu %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>nie można odłożyć zestawu poziomów %1 z %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>zestaw poziomów %1 leży w %2, a na jego miejscu jest coś, co nie jest zestawem poziomów</translation>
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
        <translation>Nie można utworzyć folderu w %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 jest folderem; nie został zastąpiony</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 już istnieje; dodaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Nie można odsunąć %1 na bok: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 pojawił się podczas zapisu; dodaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; a %1 nie udało się przywrócić (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Nie można przenieść nowego zestawu do %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; stary zestaw pozostaje w %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>pusty obraz</translation>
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
    <message>
        <source>pause</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dwukropek</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Ukośnik</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Ukośnik wsteczny</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrof</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cudzysłów</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Grawis</translation>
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
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Lewy nawias kwadratowy</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Prawy nawias kwadratowy</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Wybierz &amp;muzykę</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Odśwież widok</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Po&amp;ziom</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Sprawdź poziom</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Obraz z si&amp;atki...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Generuj &amp;labirynt...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Graj poziom</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>Panel &amp;zestawu</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Poziom %1 zestawu „%2” został dodany i nigdy nie zapisany: zawiera pustą siatkę utworzoną przez Dodaj poziom, której gra nie może zagrać.

Usunąć go z zestawu (do folderu „removed” zestawu) czy zachować?</numerusform>
            <numerusform>Poziomy %1 zestawu „%2” zostały dodane i nigdy nie zapisane: zawierają puste siatki utworzone przez Dodaj poziom, których gra nie może zagrać.

Usunąć je z zestawu (do folderu „removed” zestawu) czy zachować?</numerusform>
            <numerusform>Poziomy %1 zestawu „%2” zostały dodane i nigdy nie zapisane: zawierają puste siatki utworzone przez Dodaj poziom, których gra nie może zagrać.

Usunąć je z zestawu (do folderu „removed” zestawu) czy zachować?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy dla Windows – edytor poziomów</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Eksportuj zestaw...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Brakuje tych obrazów w %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>Edytor działa bez nich; pole bez obrazu pokazuje swój kod.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Kolor strzałek:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>Na ekranie nie ma miejsca na panel zestawu obok siatki.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Wybierz plik poziomu..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Obrazy poziomów JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Zapisz dane poziomu...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Dane poziomu (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>bez-nazwy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Obsługiwane pliki (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Zapisz obraz poziomu...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Obraz z siatki</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Motyw kolorów obrazu:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Sprawdź poziom</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Poziom zmienił się od otwarcia lub zapisania.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 już istnieje.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Czy go zastąpić?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>nie udało się tam zapisać obrazu</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>nie udało się uruchomić %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Usunąć poziom %1 z zestawu?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Jego obraz i plik danych zostaną przeniesione do folderu „removed” zestawu, a następne poziomy przesuną się o jeden numer w górę.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Generuj labirynt</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Liczba całkowita od 0 do 4294967295: to samo ziarno daje ten sam labirynt</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Inne</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Ziarno:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Pętle:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>P&amp;roste korytarze:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Lewa i prawa strona jako &amp;lustrzane odbicia</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Potem &amp;narysuj obraz (Obraz z siatki) w motywie</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Poziomy zestawu</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Zestaw poziomów</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Dodaj poziom</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>W d&amp;ół</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Graj zestaw &amp;od tego miejsca</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;Właściwości zestawu...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Cofnij w &amp;zestawie</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Ponów w ze&amp;stawie</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Cofnij %1 w &amp;zestawie</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Ponów %1 w ze&amp;stawie</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1, autor: %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Niegrane (po luce lub połowie pary): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 z %2 bajtów, które mieści %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Właściwości zestawu</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Powiększenie &amp;%1x</translation>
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
        <translation>Bohater: żółty krążek z otwartą buzią, zwrócony w prawo.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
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
        <translation>Gulpo, gra w pościg po labiryncie
na pulpit Linuksa.

Zbudowana w C++20, Qt 6 i SDL2_mixer,
z CMake, Ninja, GoogleTest i Google Benchmark.

Napisana przez zespół Munchy:
  zasady gry, bohater i duchy,
  rysowanie planszy i pasek stanu,
  okna, menu i okna dialogowe,
  dźwięk i muzyka,
  obrazy, poziomy i melodie
  oraz edytor poziomów MunED.

Efekty dźwiękowe i muzykę miksuje SDL2_mixer.

Pliki muzyczne w folderze audio to
moduły ProTracker (.mod): każdy odtwarzacz
modułów zagra je poza grą.

Dźwięki zsyntetyzowano dla tej gry.

Muzyka:
Plik	Tytuł	Autor
worn_all.mod	Gulpo&apos;s Theme	Zespół Munchy
tune1.mod	First Bite	Zespół Munchy
tune2.mod	Corridor Shuffle	Zespół Munchy
tune3.mod	Ghost Waltz	Zespół Munchy
tune4.mod	Power Pill Polka	Zespół Munchy
tune5.mod	Midnight Maze	Zespół Munchy
tune6.mod	Cherry Jam	Zespół Munchy
tune7.mod	Haunted Halls	Zespół Munchy
tune8.mod	Last Crumb	Zespół Munchy

Dziękujemy za grę!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Kliknij przycisk klawisza, a potem naciśnij klawisz, którego chcesz używać zamiast niego.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Drugi klawisz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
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
        <translation>&amp;100 % (pierwotna prędkość)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>Z&amp;estaw poziomów...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>Losowe &amp;labirynty</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>Po&amp;wtórki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Wyj&amp;dź</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Sterowanie...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Nie można wczytać obrazu gry:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Nie można wczytać obrazów gry:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Gra działa bez niego.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Gra działa bez nich.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Losowe labirynty</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Losowe labirynty %2, poziom %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>W tym uruchomieniu gry nie są przechowywane żadne powtórki.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Nie można odtworzyć powtórki %1: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>nie można odtworzyć powtórki %1: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>nie można dalej odtwarzać powtórki %1: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Odtwarza powtórkę z wiersza %1: %2, wynik %3, poziom %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Najlepsze wyniki: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Zestaw poziomów: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Nie ma jeszcze wyników: ukończ grę, aby utworzyć tabelę.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Obejrzyj</translation>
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
        <translation>Zainstalowane zestawy poziomów: OK sprawia, że wybrany zestaw staje się tym, który rozgrywa Gra &gt; Rozpocznij.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Zestaw poziomów</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdzenie</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Zainstaluj...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>sprawdzanie...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>bez błędów</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>brak poziomów</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemy</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Z błędami: %1</translation>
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
        <translation>Nagrane gry, od najnowszej: Obejrzyj odtwarza wybraną.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Uszkodzony: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zestaw</translation>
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
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Obejrzyj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Losowe labirynty, ziarno %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>odczytywanie...</translation>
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
        <translation>Przywróć głośności</translation>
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
        <translation>%1 - Demo - dowolny klawisz lub kliknięcie wraca do tytułu</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Powtórka wstrzymana - Spacja odtwarza, S krok</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Powtórka %2x - 1-4 prędkość, Spacja pauza, S krok</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Nie można dalej odtwarzać powtórki: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>nie można odtworzyć dema %1: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Rozmiar okna</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Peł&amp;ny ekran</translation>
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
