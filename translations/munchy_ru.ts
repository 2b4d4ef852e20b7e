<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Инструмент 0: рисует клетку вне лабиринта</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>вне лабиринта</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Инструмент 1: рисует клетку, открытую вверх</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Инструмент 2: рисует клетку, открытую вправо</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Вверх и вправо</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Инструмент 3: рисует клетку, открытую вверх и вправо</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>вверх, вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Инструмент 4: рисует клетку, открытую вниз</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Вверх и вниз</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Инструмент 5: рисует клетку, открытую вверх и вниз</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>вверх, вниз</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Вправо и вниз</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Инструмент 6: рисует клетку, открытую вправо и вниз</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>вправо, вниз</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Вверх, вправо и вниз</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Инструмент 7: рисует клетку, открытую вверх, вправо и вниз</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>вверх, вправо, вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Инструмент 8: рисует клетку, открытую влево</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Вверх и влево</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Инструмент 9: рисует клетку, открытую вверх и влево</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>вверх, влево</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Вправо и влево</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Инструмент A: рисует клетку, открытую вправо и влево</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>вправо, влево</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Вверх, вправо и влево</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Инструмент B: рисует клетку, открытую вверх, вправо и влево</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>вверх, вправо, влево</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Вниз и влево</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Инструмент C: рисует клетку, открытую вниз и влево</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>вниз, влево</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Вверх, вниз и влево</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Инструмент D: рисует клетку, открытую вверх, вниз и влево</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>вверх, вниз, влево</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Вправо, вниз и влево</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Инструмент E: рисует клетку, открытую вправо, вниз и влево</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>вправо, вниз, влево</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Вверх, вправо, вниз и влево</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Инструмент F: рисует клетку, открытую вверх, вправо, вниз и влево</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>вверх, вправо, вниз, влево</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>клетка сверху</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>клетка снизу</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>клетка справа</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>клетка слева</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>в строке %1 кодов клеток вместо 19; недостающие клетки не входят в лабиринт</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>в строке %1 символов; символы после 19-го не учитываются</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 — не код клетки (от 0 до 9 или от A до F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>открыта %1, к клетке вне лабиринта</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>открыта %1, но %2 не входит в лабиринт</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>открыта %1, но у %2 нет кода клетки</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>открыта %1, но %2 не открыта %3: проход в одну сторону</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>открыта только %1: тупик, а призрак никогда не поворачивает назад</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>стартовая клетка игрока не входит в лабиринт</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>стартовая клетка призраков не открыта вправо, куда призраки из неё уходят</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>недостижима из стартовой клетки игрока: её таблетку никогда не съесть</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Предупреждение: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Столбец %1, строка %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>старт героя</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>старт призраков</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Столбец %1, строка %2: %3</translation>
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
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>полный экран и обратно в окно (также Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Клавиши (по умолчанию; другие выбираются в Options &gt; Controls...):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>При просмотре повтора: 1–4 (или + и -) воспроизводят его со скоростью 1x, 2x, 4x или 8x, Пробел ставит на паузу,
S или Точка — на один шаг вперёд, любая другая клавиша возвращает к заставке.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Играть в этом запуске со скоростью &lt;процент&gt; от исходной, от 50 до 100 (Options &gt; Скорость игры сохраняет скорость для всех запусков); игра идёт так же, только медленнее.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процент</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed принимает целое число от %1 до %2, а не «%3»</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Сетка лабиринта</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 столбцов на 13 строк. Стрелки перемещают текущую клетку и рисуют в ней; от 0 до 9 и от A до F выбирают плитку для рисования.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties ничего не записало: имя, автор и текст занимают больше %1 байт, которые вмещает %2.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Призрак поймал Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Слово «%1» над красным призраком и оглушённым Gulpo, вокруг головы которого кружатся звёзды.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Могила Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Слова «%1» над надгробием с надписью %2 и изображением Gulpo, вокруг которого парят три призрака.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Сытый Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Слова «%1» над сияющим Gulpo с тремя таблетками перед ртом, вокруг звёзды.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, чемпион</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Слово «%1» над Gulpo в короне, стоящим на золотом кубке, падает конфетти.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Чемпион!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>вверх</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>вниз</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>вправо</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>съешь все пилюли  •  избегай призраков</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Управление</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>или стрелки</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2, чтобы играть</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Жизни:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Очки:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Пользовательские цвета</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Добавить к пользовательским цветам</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Взять цвет с экрана</translation>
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
        <translation>Таблетки: %1 из %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Таблетки: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Жизни: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Сила: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Сила: %n секунда</numerusform>
            <numerusform>Сила: %n секунды</numerusform>
            <numerusform>Сила: %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Сила: %n секунда</numerusform>
            <numerusform>Сила: %n секунды</numerusform>
            <numerusform>Сила: %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>нет клавиши</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Уровень %1 набора «%2» был добавлен и ни разу не сохранён: в нём пустая сетка, созданная Add Level, в которую игра не может играть.

Убрать его из набора (в папку «removed» набора) или оставить?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Уровни %1 набора «%2» были добавлены и ни разу не сохранены: в них пустые сетки, созданные Add Level, в которые игра не может играть.

Убрать их из набора (в папку «removed» набора) или оставить?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Уровни набора</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 из %2 байт, которые вмещает %3</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (клавиша %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Рисовать плитки</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Рисовать плитки (T): щёлкните или протяните, чтобы рисовать плиткой из палитры; стрелки рисуют на ходу</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Рисовать плитки</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Путь</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Путь (P): протяните, чтобы нарисовать коридор; стрелки рисуют его от текущей клетки</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Стена</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Стена (W): протяните вдоль сторон клеток, чтобы закрыть их стеной; Shift+стрелка закрывает эту сторону текущей клетки</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Ластик</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Ластик (X): протяните, чтобы очистить клетки; стрелки стирают на ходу</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Комната</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Комната (R): протяните прямоугольник; или Shift+стрелки от текущей клетки, затем Enter (Escape отменяет)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Комната</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;Выделение</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Выделение (S): протяните прямоугольник; или Shift+стрелки от текущей клетки (Escape отменяет)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Си&amp;мметричное рисование</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Симметричное рисование (M): каждый штрих отражается ещё и слева направо</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Симметричное рисование</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>К&amp;опировать</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Вставить (Ctrl+V): скопированный блок следует за указателем; щелчок или Enter кладёт его, стрелки двигают его на клетку, Escape отменяет</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Отразить &amp;горизонтально</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Отразить в&amp;ертикально</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Герой: жёлтый диск с открытым ртом, повёрнутый вправо.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Нажмите, а затем нажмите клавишу, которую использовать вместо этой.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Нажмите клавишу...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, другая клавиша: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Игра окончена. Очки: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Жизнь потеряна: осталась %n жизнь</numerusform>
            <numerusform>Жизнь потеряна: осталось %n жизни</numerusform>
            <numerusform>Жизнь потеряна: осталось %n жизней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Жизнь потеряна: осталась %n жизнь</numerusform>
            <numerusform>Жизнь потеряна: осталось %n жизни</numerusform>
            <numerusform>Жизнь потеряна: осталось %n жизней</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Режим силы включён</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Режим силы выключен</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Игра продолжается</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Игра пройдена! Очки: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Завершить текущую игру?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Громкость...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Скорость игры</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (исходная скорость)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Съешь все таблетки в лабиринте и держись подальше от призраков; усиливающая таблетка на время позволяет их есть.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Высокий контраст</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - Пауза</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Воспроизводит повтор строки %1: %2, очки: %3, уровень %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Наборы уровней</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Установленные наборы уровней: OK делает выбранный набор тем, в который играет Game &gt; Start.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Записанные игры, сначала новые: Watch воспроизводит выбранную.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Эффекты:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Громкость эффектов</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Музыка:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Громкость музыки</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Сохранить эту громкость</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Вернуть прежнюю громкость</translation>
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
        <translation>&amp;Язык (при следующем запуске)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Системный</translation>
    </message>
</context>
</TS>
