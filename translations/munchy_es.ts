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
        <translation>Teclas (las predeterminadas; Options &gt; Controls... elige otras):</translation>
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
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Las partidas grabadas, las más recientes primero: Watch reproduce la elegida.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Dañado: %1</translation>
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
