<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Herramienta 0: pinta una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>fuera del laberinto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Herramienta 1: pinta una casilla abierta arriba</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Herramienta 2: pinta una casilla abierta a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Arriba y derecha</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Herramienta 3: pinta una casilla abierta arriba y a la derecha</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>arriba, a la derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Herramienta 4: pinta una casilla abierta abajo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Herramienta 5: pinta una casilla abierta arriba y abajo</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>arriba, abajo</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Derecha y abajo</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Herramienta 6: pinta una casilla abierta a la derecha y abajo</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>a la derecha, abajo</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Arriba, derecha y abajo</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Herramienta 7: pinta una casilla abierta arriba, a la derecha y abajo</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>arriba, a la derecha, abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Herramienta 8: pinta una casilla abierta a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Arriba e izquierda</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Herramienta 9: pinta una casilla abierta arriba y a la izquierda</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>arriba, a la izquierda</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Derecha e izquierda</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Herramienta A: pinta una casilla abierta a la derecha y a la izquierda</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>a la derecha, a la izquierda</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Arriba, derecha e izquierda</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Herramienta B: pinta una casilla abierta arriba, a la derecha y a la izquierda</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>arriba, a la derecha, a la izquierda</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Abajo e izquierda</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Herramienta C: pinta una casilla abierta abajo y a la izquierda</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>abajo, a la izquierda</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Arriba, abajo e izquierda</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Herramienta D: pinta una casilla abierta arriba, abajo y a la izquierda</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>arriba, abajo, a la izquierda</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Derecha, abajo e izquierda</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Herramienta E: pinta una casilla abierta a la derecha, abajo y a la izquierda</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>a la derecha, abajo, a la izquierda</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Arriba, derecha, abajo e izquierda</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Herramienta F: pinta una casilla abierta arriba, a la derecha, abajo y a la izquierda</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>arriba, a la derecha, abajo, a la izquierda</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>salida del héroe</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>salida de los fantasmas</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Columna %1, fila %2: %3</translation>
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
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Espejo izquierda-derecha</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Espejo arriba-abajo</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Camino</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
        <translation>su nombre termina en «dat», así que el archivo de datos del nivel sería la propia imagen y guardar la sobrescribiría. El nombre de una imagen de nivel termina en «.jpg».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>No hay ningún nivel abierto: empiece uno con Nuevo o Abrir.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>No se puede abrir %1 como imagen de nivel: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>No se puede abrir %1: es una carpeta, no un archivo de datos de nivel</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>columna %1, fila %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 contiene caracteres que no son códigos de casilla (0 a 9, A a F) en %2. Están marcados en la cuadrícula y se conservan hasta que se pinte encima.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>No se puede guardar %1: el archivo es de solo lectura; el archivo del disco no ha cambiado</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Elegir música</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Sin problemas: el nivel se puede jugar.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 y %2: el juego no puede jugar este nivel tal como está.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 y %2: el nivel se puede jugar.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>No se puede escribir la imagen del nivel en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>No se puede generar ese laberinto: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Generar laberinto</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>No hay ninguna imagen de nivel que jugar: abra un nivel o dibuje una con Imagen desde la cuadrícula.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>El juego lee el nivel de %1, que aún no existe: guarde primero el nivel.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>No se puede iniciar el juego: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Error: ¡la imagen debe medir 640x447 píxeles!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>No existía un archivo de datos válido, así que se ha creado uno.</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>¡Archivo guardado!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Lo sentimos, este color no se puede usar para las flechas</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Pintar casilla</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Pintar %n casilla</numerusform>
            <numerusform>Pintar %n casillas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>una carpeta, no un archivo de datos de nivel</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>el archivo es %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>el archivo está vacío; necesita una línea de música y 13 filas</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>el archivo termina tras la fila %1; un nivel tiene 13 filas</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export necesita una carpeta de conjunto y un FILE.zip que escribir</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Exportados %1 archivos del conjunto de %2 a %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, el editor de niveles de Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Comprueba los archivos de datos de nivel, o cada nivel de una carpeta de conjunto, y muestra cada problema; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Escribe el conjunto de niveles de &lt;carpeta&gt; como un solo zip, FILE.zip; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Archivos de datos de nivel o carpetas de conjunto que comprobar (con --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>El archivo comprimido que escribir (con --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>La imagen que escribir (con --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Cuántos niveles generar (con --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check necesita archivos de datos de nivel</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check necesita al menos un archivo de datos de nivel o una carpeta de conjunto</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 debe ser un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 debe ser un número entero de 0 a 4294967295, no «%2»</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>No se puede codificar la imagen como JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>bucles %1, rectitud %2, simétrico</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>bucles %1, rectitud %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>La semilla de --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed va con --generate-set; --generate toma su semilla como valor</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate necesita una semilla y una imagen que escribir, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate escribe una imagen cuyo nombre termina en .jpg, no «%1»</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Generados %1 y %2 a partir de la semilla %3 (%4, tema %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 no es una carpeta; --force solo reemplaza la carpeta de un conjunto de niveles</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 contiene %2, que no es un archivo de un conjunto de niveles; no se ha reemplazado</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set necesita el nombre de una carpeta nueva</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set necesita una carpeta y cuántos niveles generar, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 ya existe; añada --force para reemplazarlo</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>estas opciones solo dan %n laberinto distinto; pida menos niveles, o más bucles o menos rectitud</numerusform>
            <numerusform>estas opciones solo dan %n laberintos distintos; pida menos niveles, o más bucles o menos rectitud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Generado un conjunto de %n nivel en %1 a partir de la semilla %2 (%3)</numerusform>
            <numerusform>Generado un conjunto de %n niveles en %1 a partir de la semilla %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Escribe un laberinto generado como imagen de nivel OUT.jpg y su archivo de datos OUT.dat; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>semilla</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Escribe un nuevo conjunto de COUNT laberintos generados, todos distintos, en &lt;carpeta&gt;; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>La primera semilla de --generate-set (si no, una tomada del reloj, que se muestra).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Bucles añadidos a un laberinto generado, de 0 a %1 (6 por omisión).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Con qué frecuencia un pasillo generado sigue recto, de 0 a %1 por ciento (50 por omisión).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Hace que la mitad derecha de cada laberinto generado sea el espejo de la izquierda.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>El tema de color de las imágenes, de 1 a %1 (si no, según la semilla o, en un conjunto, según el nivel).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Permite que --generate y --generate-set reemplacen lo que ya existe.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Pruebe «MunED --help».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 va con --generate o --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate y --generate-set no se pueden usar juntos</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 no se puede usar con --check ni con --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Exportar conjunto</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Abra primero un nivel: el conjunto es la carpeta donde está su imagen.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Exportar conjunto como</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Archivos de conjuntos de niveles (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Los %1 archivos del conjunto están en %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>no un archivo normal</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>pantalla completa, y vuelta a la ventana (también Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Teclas (las predeterminadas; Opciones &gt; Controles... elige otras):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Al ver una repetición: 1 a 4 (o + y -) la reproducen a 1x, 2x, 4x u 8x, Espacio la pausa,
S o Punto avanza un paso, y cualquier otra tecla vuelve al título.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Jugar las partidas de esta ejecución al &lt;porcentaje&gt; de la velocidad original, de 50 a 100 (Opciones &gt; Velocidad del juego guarda una velocidad para cada ejecución); una partida se juega igual, solo más despacio.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed admite un número entero de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>la imagen del nivel %1 no existe</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>la imagen del nivel %1 no es un archivo</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>el archivo de datos del nivel %1 no existe</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>el archivo de datos del nivel %1 no es un archivo</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>la repetición %1 no existe</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>la repetición %1 no es un archivo</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>el conjunto de niveles %1 no existe</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>el conjunto de niveles %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>el conjunto de niveles %1 no contiene ningún nivel: necesita grid1.jpg y grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels necesita la ruta de la carpeta de un conjunto de niveles</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level necesita la ruta de una imagen de nivel</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 no es un nivel del conjunto: solo tiene el nivel 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 no es un nivel del conjunto: tiene los niveles 1 a %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, un juego arcade de persecución en un laberinto. Juego &gt; Iniciar juega el conjunto de niveles elegido (los niveles junto al programa hasta que Juego &gt; Conjunto de niveles... elija otro), el conjunto dado con --levels, o solo el nivel dado con --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Jugar solo el nivel cuya imagen (un JPEG de 640 x 447) es &lt;imagen&gt;; su archivo de datos está al lado, con el mismo nombre terminado en «dat» (maze.jpg, maze.dat). Vaciarlo completa el juego.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Jugar en esta ejecución el conjunto de niveles de la carpeta &lt;carpeta&gt; (grid1.jpg y grid1.dat, grid2.jpg y grid2.dat, ...) en lugar del elegido.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Empezar cada partida en el nivel &lt;n&gt; del conjunto, para probar sus niveles posteriores; la puntuación de esa partida no se registra.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Instalar el conjunto de niveles de &lt;archivo&gt; (un .zip) entre los conjuntos de niveles del usuario, mostrar dónde quedó y salir; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Con --install-levels: reemplazar un conjunto de niveles instalado con el mismo nombre.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Volver a jugar la repetición de &lt;fichero&gt; tan rápido como se pueda, sin ventana, y mostrar la puntuación, el nivel y las vidas con que termina; o decir por qué no se puede jugar (su conjunto de niveles cambiado o ausente, un archivo más nuevo o dañado, una partida que fue de otra manera) y salir con el estado 1. Sus niveles se buscan entre los conjuntos de niveles, y en el conjunto de --levels o el nivel de --level si se dan.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichero</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Dibujar la ventana &lt;factor&gt; veces más grande, de 1 a 4, en esta ejecución (un tamaño que no cabe en la pantalla pasa a ser el mayor que cabe).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Llenar la pantalla en esta ejecución (F11 la deja).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Juego &gt; Laberintos aleatorios juega los laberintos de la semilla &lt;n&gt;, de 0 a 4294967295, en lugar del laberinto del día.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Ver la repetición de &lt;fichero&gt; en cuanto se abra la ventana.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Reproducir la repetición de &lt;fichero&gt; tan rápido como la ventana pueda dibujarla, al tamaño de la ventana, luego mostrar los ticks por segundo y el tiempo de fotograma medio y el peor, y salir.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Pruebe «Munchy --help».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom toma un número entero de 1 a 4, no %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed toma un número entero de 0 a 4294967295, no %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level y --levels no pueden darse juntos</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay juega la partida que grabó su repetición: no admite --first-level ni --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay necesita un archivo de repetición</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay y --timedemo no pueden darse juntos</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo necesita la ruta de una repetición</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay necesita la ruta de una repetición</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels y --level no van juntos</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels necesita un archivo comprimido</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace va con --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level necesita un número de nivel desde 1, no %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 no se puede jugar: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>puntos %1, nivel %2, vidas %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Conjunto de niveles «%1» instalado en %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 no se instaló: %2; añada --replace para reemplazarlo</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 no se instaló: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>No se encuentran las imágenes, los niveles y los sonidos del juego:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>el conjunto de niveles «%1» se devolvió a su sitio tras una instalación interrumpida</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>esta partida no se graba: %1</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Cuadrícula del laberinto</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 columnas por 13 filas. Las flechas mueven la casilla actual y la pintan; 0 a 9 y A a F eligen la pieza que se pinta.</translation>
    </message>
</context>
<context>
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Instalar conjunto de niveles</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Ya hay instalado un conjunto de niveles llamado «%1». ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Conjunto de niveles «%1» instalado en %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 no se instaló: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Conjuntos de niveles (*.zip *.tar *.tar.gz *.tgz);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>La tecla %1 ya se usa para %2. Elija otra tecla o cambie primero %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>La tecla %1 no se puede usar en el juego.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Ahí no hay sitio para otra tecla.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties no escribió nada: el nombre, el autor y el texto ocupan más de los %1 bytes que caben en %2.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Quitar nivel</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>No se puede añadir el nivel %1: %2 ya está en %3 sin su pareja. Sáquelo de la carpeta o dele primero su pareja.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>No se puede añadir el nivel %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Añadir nivel</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>un archivo que no se puede leer (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 es %2: Propiedades del conjunto no escribe ninguna descripción en su lugar. Elimínelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propiedades del conjunto</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>El nivel abierto no es de ningún conjunto: abra primero un nivel gridN.jpg de la carpeta de un conjunto.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>No se puede iniciar el juego: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>jugable</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Hielo</translation>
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
        <translation>Lima</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Un fantasma ha atrapado a Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>La palabra «%1» sobre un fantasma rojo y Gulpo, aturdido, con estrellas girando alrededor de su cabeza.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>La tumba de Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Las palabras «%1» sobre una lápida con la inscripción %2 y la imagen de Gulpo, con tres fantasmas flotando a su alrededor.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, bien comido</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Las palabras «%1» sobre un Gulpo radiante, con tres pastillas delante de la boca y estrellas alrededor.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, el campeón</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>La palabra «%1» sobre Gulpo, con una corona, encima de una copa dorada, mientras cae confeti.</translation>
    </message>
    <message>
        <source>Oh Dear!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>¡Devorado por un fantasma hambriento!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>¡La aventura de Gulpo ha terminado!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>¡Nivel completado!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>¡Juego completado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>¡Ay!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>D.E.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>¡Campeón!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>abajo</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>derecha</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>come todas las pastillas  •  esquiva a los fantasmas</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>o las flechas</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 para jugar</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Puntos:</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>se abre hacia arriba, hacia una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>se abre hacia la derecha, hacia una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>se abre hacia abajo, hacia una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>se abre hacia la izquierda, hacia una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>se abre hacia arriba, hacia la casilla de encima, que no forma parte del laberinto</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>se abre hacia la derecha, hacia la casilla de su derecha, que no forma parte del laberinto</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>se abre hacia abajo, hacia la casilla de debajo, que no forma parte del laberinto</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>se abre hacia la izquierda, hacia la casilla de su izquierda, que no forma parte del laberinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>se abre hacia arriba, hacia la casilla de encima, cuyo código no es un código de casilla</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>se abre hacia la derecha, hacia la casilla de su derecha, cuyo código no es un código de casilla</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>se abre hacia abajo, hacia la casilla de debajo, cuyo código no es un código de casilla</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>se abre hacia la izquierda, hacia la casilla de su izquierda, cuyo código no es un código de casilla</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>se abre hacia arriba, pero la casilla de encima no se abre hacia abajo: un paso de sentido único</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>se abre hacia la derecha, pero la casilla de su derecha no se abre hacia la izquierda: un paso de sentido único</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>se abre hacia abajo, pero la casilla de debajo no se abre hacia arriba: un paso de sentido único</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>se abre hacia la izquierda, pero la casilla de su izquierda no se abre hacia la derecha: un paso de sentido único</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>solo se abre hacia arriba: un callejón sin salida, y un fantasma nunca da la vuelta</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>solo se abre hacia la derecha: un callejón sin salida, y un fantasma nunca da la vuelta</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>solo se abre hacia abajo: un callejón sin salida, y un fantasma nunca da la vuelta</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>solo se abre hacia la izquierda: un callejón sin salida, y un fantasma nunca da la vuelta</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>la fila tiene %n código de casilla en lugar de 19; las casillas que faltan no son laberinto</numerusform>
            <numerusform>la fila tiene %n códigos de casilla en lugar de 19; las casillas que faltan no son laberinto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>la fila tiene %n carácter; los que siguen al 19.º se ignoran</numerusform>
            <numerusform>la fila tiene %n caracteres; los que siguen al 19.º se ignoran</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>«%1» no es un código de casilla (0 a 9 o A a F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>el byte 0x%1 no es un código de casilla (0 a 9 o A a F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la casilla de salida del jugador no es una casilla del laberinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la casilla de salida de los fantasmas no se abre hacia la derecha, por donde la dejan los fantasmas</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>no se puede alcanzar desde la casilla de salida del jugador: su píldora nunca se podrá comer</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>columna %1, fila %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (aviso)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Tomar un color de la &amp;pantalla</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>no hay archivo de descripción: el conjunto se muestra como «%1», sin autor</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>no se puede leer (%1): el conjunto se muestra como «%2», sin autor</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>no es una descripción de conjunto (líneas «name=», «author=» y «text=», con un nombre): el conjunto se muestra como «%1», sin autor</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>es un enlace simbólico: MunED nunca lee a través de él, y un conjunto exportado lo omite</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>es %1, no un archivo normal: el juego nunca lo lee, y un conjunto exportado lo omite</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>el juego no juega ningún nivel de este conjunto</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>el juego juega los niveles 1 a %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>faltan %1 y %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>el archivo de datos %1 junto a la imagen es %2, no un archivo normal, así que el nivel %3 nunca se juega</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>la imagen %1 junto al archivo de datos es %2, no un archivo normal, así que el nivel %3 nunca se juega</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>la imagen no tiene al lado un archivo de datos %1, así que el nivel %2 nunca se juega</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>el archivo de datos no tiene al lado una imagen %1, así que el nivel %2 nunca se juega</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>nunca se juega: %1 y se detiene en el nivel %2, ya que %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; también %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>el nivel no nombra ninguna melodía; el juego toca %1 en su lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>la melodía «%1» no es un simple nombre de archivo, y el juego solo busca melodías en la carpeta del conjunto y en su propia carpeta de audio; el juego toca %2 en su lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>la melodía «%1» de la carpeta del conjunto es %2, que el juego nunca toca; el juego toca %3 en su lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>la melodía «%1» no está ni en la carpeta del conjunto ni en la carpeta de audio del juego (%2); el juego toca %3 en su lugar</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>la carpeta no contiene ningún nivel: un conjunto empieza con grid1.jpg y grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n nivel</numerusform>
            <numerusform>%n niveles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n nivel</numerusform>
            <numerusform>%n niveles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: el conjunto «%2» juega %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>No se pudo cambiar el nombre de %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Deshacer los cambios de nombre anteriores también falló (%1): %2 está ahora en %3; todos los demás archivos están donde estaban.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 está en %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Cada archivo ha vuelto a su sitio.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>El nivel %1 no se puede cargar desde %2 y %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>la carpeta de niveles no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>la imagen es un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>el archivo de datos es un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>falta la imagen</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>faltan los dos archivos</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>la imagen no se puede cargar (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>falta el archivo de datos</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>el archivo de datos no es un archivo</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>el archivo de datos no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>el archivo de datos tiene %1 de sus %2 líneas</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>el archivo de datos es %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; un archivo de nivel ocupa menos de 400 bytes</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>mayor que %1 bytes</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>No se pudo cargar la imagen de sprites «%1»: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERROR: no se pueden asignar canales de sonido - sonido desactivado</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>El laberinto aleatorio %1 de la semilla %2 no se puede crear: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>los niveles van de 1 a %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>una carpeta, no un archivo de imagen</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>no es un archivo sino una tubería o un dispositivo</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>el archivo supera los 64 MB, demasiado grande para una imagen</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>no es una imagen que este programa sepa leer</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>el archivo está truncado</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>la imagen está guardada en más de %1 pasadas, más de las que lee este programa</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>la imagen tiene más píxeles que %1 x %2, más de los que lee este programa</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>no es una imagen JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>ningún nivel: la carpeta no contiene grid1.jpg con grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>nivel %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>El archivo de mejores puntuaciones %1 no se puede usar: %2.

Se conserva tal cual. Su próxima puntuación empieza una tabla nueva, y el archivo antiguo se guarda entonces como %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>El archivo de mejores puntuaciones %1 no se puede usar: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Se guarda como %1, y una tabla nueva empieza con la puntuación de esta partida.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Su puntuación no se puede guardar: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Su puntuación no se puede guardar: %1 copias más antiguas de %2 impiden conservar esta.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Su puntuación no se puede guardar: el archivo antiguo no se puede mover a %1, así que queda tal cual.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Su puntuación no se puede guardar en %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>es demasiado grande para ser un archivo de mejores puntuaciones</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>no es un archivo de mejores puntuaciones de este juego</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la línea %1 supera los %2 bytes</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>la línea %1 no es una entrada de puntuación</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la línea %1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la línea %1 está fuera de orden</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>otra copia del juego tiene su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>no se puede crear su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>el juego se está cerrando</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>mayor que %1 MiB, más de lo que contiene una repetición</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>no es una repetición de Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>hecha por un Gulpo más nuevo: forma de repetición %1, este lee las formas 1 a %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>ninguna versión de la forma de repetición</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>truncada: la última línea no es «replay end»</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>texto después de «replay end»</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>ninguna orden: la repetición de una partida empieza con Juego &gt; Iniciar</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>no es una orden</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>la repetición no empieza con Juego &gt; Iniciar</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>el conjunto de niveles «%1» ha cambiado desde que se grabó la repetición, o no está instalado</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; una partida de un nivel jugada con --level se verifica con --level IMAGEN</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>la repetición dura más de %1 ticks de juego</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>la repetición fue de otra manera: la orden %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>es un tick de juego con el temporizador del juego parado</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>es un segundo del modo poder con su temporizador parado</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>no se encuentran las imágenes, los niveles y los sonidos del juego: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>«%1» no es un nombre de las repeticiones que escribe el juego</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>la partida no se puede escribir como repetición: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>no se puede escribir nada en %1: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>los restos en %1 se dejan para la próxima vez: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>el resto %1 no se puede eliminar: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>es una carpeta, no un archivo comprimido</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>es %1, no un archivo comprimido</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>ocupa %1, más de lo que puede ocupar el archivo de un conjunto de niveles</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>está vacío, no es un archivo comprimido</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>no es un archivo zip ni tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>la lectura del archivo comprimido no puede empezar</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>el archivo comprimido está dañado o truncado en %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>el archivo comprimido está dañado o truncado (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>el archivo comprimido contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>el archivo comprimido no contiene archivos</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>el archivo comprimido se descomprime en más de %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>el archivo comprimido contiene más de una carpeta (%1 y %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>el archivo comprimido contiene archivos dentro y fuera de la carpeta %1</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>la carpeta %1 del archivo comprimido no puede nombrar un conjunto de niveles</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>el archivo comprimido contiene %1, un tipo de archivo que un conjunto de niveles nunca contiene</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>el archivo comprimido contiene %1 dos veces</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>el archivo comprimido no contiene el nivel 1 («grid1.jpg» con «grid1.dat»)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>el archivo comprimido no nombra su conjunto: sus archivos no están en ninguna carpeta y no tiene un %1 legible</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>una entrada no tiene nombre</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>el nombre de una entrada no se puede leer como texto (falta, o no está en la codificación que indica el archivo)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>el nombre de la entrada %1 no es texto UTF-8; vuelva a empaquetar el conjunto con nombres UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>la entrada %1 tiene una ruta absoluta</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>la entrada %1 caería fuera de la carpeta del conjunto</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>la entrada %1 tiene una ruta que ninguna carpeta de conjunto contiene</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>la entrada %1 está cifrada; el archivo de un conjunto de niveles contiene sus archivos tal cual</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>la entrada %1 es un enlace duro</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>la entrada %1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>la entrada %1 es un dispositivo, una tubería o un socket, no un archivo</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>la entrada %1 está a más de una carpeta de profundidad; los archivos de un conjunto están juntos</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 supera los %2 bytes, más de lo que lee el juego</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 no es una imagen JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 no se puede leer como imagen (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 mide %2 x %3; la imagen de un nivel mide %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>el nombre del conjunto %1 no puede nombrar una carpeta</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>el nombre %1 pertenece a los niveles propios del juego</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>un conjunto de niveles llamado %1 ya está instalado en %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 es un enlace simbólico, no un conjunto de niveles instalado allí; no se tocó</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 es un archivo, no un conjunto de niveles; no se tocó</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 no es ni una carpeta ni un archivo; no se tocó</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>no se puede poner el conjunto en su sitio (%1), ni devolver el conjunto instalado (%2): está en %3, y el juego lo devuelve la próxima vez que se inicie</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>no se puede poner el conjunto en su sitio (%1); el conjunto instalado no se modificó</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>no se puede apartar el conjunto instalado (%1); el conjunto instalado no se modificó</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>no se puede poner el conjunto en su sitio (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>no hay carpeta para conjuntos de niveles (no está definido ni XDG_DATA_HOME ni HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>no se puede crear una carpeta en %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>no se puede eliminar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>no se puede devolver el conjunto de niveles %1 desde %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>el conjunto de niveles %1 está en %2, y en su sitio hay algo que no es un conjunto de niveles</translation>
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
        <translation>No se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 es una carpeta; no se ha reemplazado</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 ya existe; añada --force para reemplazarlo</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>No se puede apartar %1: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 apareció mientras se escribía; añada --force para reemplazarlo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; y %1 no se pudo devolver a su sitio (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>No se puede mover el nuevo conjunto a %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; el conjunto antiguo queda en %1 (%2)</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Pills: %1 of %2</source>
        <translation>Pastillas: %1 de %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pastillas: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Poder: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Poder: %n segundo</numerusform>
            <numerusform>Poder: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Poder: %n segundo</numerusform>
            <numerusform>Poder: %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>imagen vacía</translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>ninguna tecla</translation>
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
        <translation>Coma</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Comillas</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Acento grave</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Corchete de apertura</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Corchete de cierre</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Elegir &amp;música</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Actualizar la vista</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Comprobar nivel</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>&amp;Imagen desde la cuadrícula...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Generar la&amp;berinto...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Jugar nivel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>&amp;Panel del conjunto</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>El nivel %1 del conjunto «%2» se añadió y nunca se guardó: contiene la cuadrícula vacía que creó Add Level, que el juego no puede jugar.

¿Quitarlo del conjunto (a la carpeta «removed» del conjunto) o conservarlo?</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>El nivel %1 del conjunto «%2» se añadió y nunca se guardó: contiene la cuadrícula vacía que creó Añadir nivel, que el juego no puede jugar.

¿Quitarlo del conjunto (a la carpeta «removed» del conjunto) o conservarlo?</numerusform>
            <numerusform>Los niveles %1 del conjunto «%2» se añadieron y nunca se guardaron: contienen las cuadrículas vacías que creó Añadir nivel, que el juego no puede jugar.

¿Quitarlos del conjunto (a la carpeta «removed» del conjunto) o conservarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy para Windows – editor de niveles</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>E&amp;xportar conjunto...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Faltan estas imágenes en %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>El editor funciona sin ellas; una casilla sin imagen muestra su código.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Color de flechas:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>La pantalla no tiene sitio para el panel del conjunto junto a la cuadrícula.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Elegir archivo de nivel..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Imágenes de nivel JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Guardar datos del nivel...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Datos de nivel (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>sin-titulo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Archivos admitidos (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Guardar imagen del nivel...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Imagen desde la cuadrícula</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Tema de color de la imagen:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Comprobar nivel</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>El nivel ha cambiado desde que se abrió o se guardó.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>¿Quiere guardar los cambios?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>no se pudo escribir allí la imagen</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>no se pudo ejecutar %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>¿Quitar el nivel %1 del conjunto?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Su imagen y su archivo de datos se mueven a la carpeta «removed» del conjunto, y los niveles siguientes suben un número.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Generar laberinto</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Un número entero de 0 a 4294967295: la misma semilla da el mismo laberinto</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Otra</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Bucles:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>Pasillos &amp;rectos:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Izquierda y derecha en espe&amp;jo</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Luego &amp;dibujar su imagen (Imagen desde la cuadrícula) en</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Niveles del conjunto</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Conjunto de niveles</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Aña&amp;dir nivel</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Jugar el conjunto desde &amp;aquí</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;Propiedades del conjunto...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Deshacer en el &amp;conjunto</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Rehacer en el con&amp;junto</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Deshacer %1 en el &amp;conjunto</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Rehacer %1 en el con&amp;junto</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>No se juegan (tras un hueco o media pareja): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 de los %2 bytes que caben en %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propiedades del conjunto</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Pintar piezas</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Pintar piezas (T): haz clic o arrastra para pintar la pieza de la paleta; las flechas pintan al moverse</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Pintar piezas</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>Ca&amp;mino</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Camino (P): arrastra para dibujar un pasillo; las flechas lo dibujan desde la casilla actual</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Camino</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>M&amp;uro</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Muro (W): arrastra por los lados de las casillas para tapiarlos; Mayús+flecha tapia ese lado de la casilla actual</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Borrar (X): arrastra para vaciar casillas; las flechas borran al moverse</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Sala</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Sala (R): arrastra un rectángulo; o Mayús+flechas desde la casilla actual y luego Intro (Esc lo descarta)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>Se&amp;leccionar</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Seleccionar (S): arrastra un rectángulo; o Mayús+flechas desde la casilla actual (Esc lo descarta)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Dibujo simé&amp;trico</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Dibujo simétrico (M): cada trazo se refleja también de izquierda a derecha</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Dibujo simétrico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>P&amp;egar</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Pegar (Ctrl+V): el bloque copiado sigue al puntero; un clic o Intro lo coloca, las flechas lo mueven de casilla en casilla, Esc lo descarta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Elim&amp;inar</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Espe&amp;jo izquierda-derecha</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Espejo &amp;arriba-abajo</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <translation>El héroe: un disco amarillo con la boca abierta, mirando a la derecha.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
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
        <translation>Gulpo, un juego de persecución en un laberinto
para el escritorio Linux.

Hecho con C++20, Qt 6 y SDL2_mixer,
con CMake, Ninja, GoogleTest y Google Benchmark.

Escrito por el equipo Munchy:
  las reglas del juego, el héroe y los fantasmas,
  el dibujo del tablero y la barra de estado,
  las ventanas, los menús y los diálogos,
  el sonido y la música,
  las imágenes, los niveles y las melodías,
  y el editor de niveles MunED.

Los efectos de sonido y la música los mezcla
SDL2_mixer.

Los archivos de música de la carpeta audio son
módulos ProTracker (.mod): cualquier reproductor
de módulos puede tocarlos fuera del juego.

Los sonidos se sintetizaron para este juego.

Música:
Archivo	Título	Autor
worn_all.mod	Gulpo&apos;s Theme	Equipo Munchy
tune1.mod	First Bite	Equipo Munchy
tune2.mod	Corridor Shuffle	Equipo Munchy
tune3.mod	Ghost Waltz	Equipo Munchy
tune4.mod	Power Pill Polka	Equipo Munchy
tune5.mod	Midnight Maze	Equipo Munchy
tune6.mod	Cherry Jam	Equipo Munchy
tune7.mod	Haunted Halls	Equipo Munchy
tune8.mod	Last Crumb	Equipo Munchy

¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Púlsalo y luego pulsa la tecla que quieras usar en su lugar.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pulsa una tecla...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, otra tecla: %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Pulse el botón de una tecla y luego la tecla que quiere usar en su lugar.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Otra tecla</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Fin del juego. Puntos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Vida perdida: queda %n vida</numerusform>
            <numerusform>Vida perdida: quedan %n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Vida perdida: queda %n vida</numerusform>
            <numerusform>Vida perdida: quedan %n vidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Modo poder activado</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Modo poder desactivado</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Partida reanudada</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>¡Juego completado! Puntos: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Come todas las pastillas del laberinto y mantente lejos de los fantasmas; una pastilla de poder te deja comértelos durante un rato.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - En pausa</translation>
    </message>
    <message>
        <source>End the current game?</source>
        <translation>¿Terminar la partida actual?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volumen...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Velocidad del &amp;juego</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (la velocidad original)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Conjunto de niveles...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Laberintos aleatorios</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Repeticiones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Controles...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>No se puede cargar una imagen del juego:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>No se pueden cargar imágenes del juego:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>El juego funciona sin ella.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>El juego funciona sin ellas.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Laberintos aleatorios</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Laberintos aleatorios %2, nivel %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>En esta ejecución del juego no se guardan repeticiones.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>La repetición %1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>la repetición %1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>la repetición %1 no puede continuar: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Reproduce la repetición de la fila %1: %2, %3 puntos, nivel %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Mejores puntuaciones: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Conjunto de niveles: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Aún no hay puntuaciones: termine una partida para crear la tabla.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Conjuntos de niveles</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Los conjuntos de niveles instalados: OK hace del elegido el conjunto que juega Juego &gt; Iniciar.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Conjunto de niveles</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>revisando...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>sin niveles</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemas</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>No es correcto: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Las partidas grabadas, las más recientes primero: Ver reproduce la elegida.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Dañado: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Laberintos aleatorios, semilla %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>leyendo...</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efectos:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volumen de los efectos</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Música:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Conservar estos volúmenes</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Restablecer los volúmenes</translation>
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
        <translation>%1 - Demostración - cualquier tecla o clic para el título</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Repetición en pausa - Espacio reproduce, S avanza un paso</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Repetición %2x - 1-4 velocidad, Espacio pausa, S paso</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>La repetición no puede continuar: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>la demostración %1 no se puede reproducir: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Tamaño de la ventana</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>munchy::translation::LanguageMenu</name>
    <message>
        <source>&amp;Language (at next start)</source>
        <extracomment>The menu of the windows&apos; language; a new choice is shown from the program&apos;s next start.</extracomment>
        <translation>&amp;Idioma (en el próximo inicio)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Sistema</translation>
    </message>
</context>
</TS>
