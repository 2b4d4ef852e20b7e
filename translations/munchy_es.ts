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
        <source>the cell above</source>
        <translation>la casilla de arriba</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>la casilla de abajo</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>la casilla a su derecha</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>la casilla a su izquierda</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>el byte 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>la fila tiene %1 códigos de casilla en lugar de 19; las casillas que faltan no son laberinto</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>la fila tiene %1 caracteres; los que siguen al 19.º se ignoran</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 no es un código de casilla (0 a 9 o A a F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>se abre %1, hacia una casilla fuera del laberinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>se abre %1, pero %2 no forma parte del laberinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>se abre %1, pero el código de %2 no es un código de casilla</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>se abre %1, pero %2 no se abre %3: un paso de sentido único</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>solo se abre %1: un callejón sin salida, y un fantasma nunca da media vuelta</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la casilla de salida del jugador no es una casilla del laberinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la casilla de salida de los fantasmas no se abre a la derecha, por donde la dejan los fantasmas</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>no se puede alcanzar desde la casilla de salida del jugador: su píldora nunca se podrá comer</translation>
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
        <translation>Juega las partidas de esta ejecución al &lt;porcentaje&gt; de la velocidad original, de 50 a 100 (Options &gt; Velocidad de juego guarda una velocidad para todas las ejecuciones); una partida transcurre igual, solo que más despacio.</translation>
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
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>El nivel %1 del conjunto «%2» se añadió y nunca se guardó: contiene la cuadrícula vacía que creó Add Level, que el juego no puede jugar.

¿Quitarlo del conjunto (a la carpeta «removed» del conjunto) o conservarlo?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Los niveles %1 del conjunto «%2» se añadieron y nunca se guardaron: contienen las cuadrículas vacías que creó Add Level, que el juego no puede jugar.

¿Quitarlos del conjunto (a la carpeta «removed» del conjunto) o conservarlos?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Niveles del conjunto</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 de los %2 bytes que caben en %3</translation>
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
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>El héroe: un disco amarillo con la boca abierta, mirando a la derecha.</translation>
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
        <translation>Velocidad de &amp;juego</translation>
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
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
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
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Reproduce la repetición de la fila %1: %2, %3 puntos, nivel %4</translation>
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
        <translation>Devolver los volúmenes a como estaban</translation>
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
