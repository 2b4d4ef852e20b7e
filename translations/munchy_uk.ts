<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Інструмент 0: малює клітинку поза лабіринтом</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>поза лабіринтом</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Інструмент 1: малює клітинку, відкриту вгору</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вгору</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Інструмент 2: малює клітинку, відкриту праворуч</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Вгору і праворуч</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Інструмент 3: малює клітинку, відкриту вгору і праворуч</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>вгору, праворуч</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Інструмент 4: малює клітинку, відкриту вниз</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Вгору і вниз</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Інструмент 5: малює клітинку, відкриту вгору і вниз</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>вгору, вниз</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Праворуч і вниз</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Інструмент 6: малює клітинку, відкриту праворуч і вниз</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>праворуч, вниз</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Вгору, праворуч і вниз</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Інструмент 7: малює клітинку, відкриту вгору, праворуч і вниз</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>вгору, праворуч, вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Інструмент 8: малює клітинку, відкриту ліворуч</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Вгору і ліворуч</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Інструмент 9: малює клітинку, відкриту вгору і ліворуч</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>вгору, ліворуч</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Праворуч і ліворуч</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Інструмент A: малює клітинку, відкриту праворуч і ліворуч</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>праворуч, ліворуч</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Вгору, праворуч і ліворуч</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Інструмент B: малює клітинку, відкриту вгору, праворуч і ліворуч</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>вгору, праворуч, ліворуч</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Вниз і ліворуч</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Інструмент C: малює клітинку, відкриту вниз і ліворуч</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>вниз, ліворуч</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Вгору, вниз і ліворуч</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Інструмент D: малює клітинку, відкриту вгору, вниз і ліворуч</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>вгору, вниз, ліворуч</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Праворуч, вниз і ліворуч</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Інструмент E: малює клітинку, відкриту праворуч, вниз і ліворуч</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>праворуч, вниз, ліворуч</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Вгору, праворуч, вниз і ліворуч</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Інструмент F: малює клітинку, відкриту вгору, праворуч, вниз і ліворуч</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>вгору, праворуч, вниз, ліворуч</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>клітинка згори</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>клітинка знизу</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>клітинка праворуч</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>клітинка ліворуч</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>у рядку %1 кодів клітинок замість 19; відсутні клітинки не належать до лабіринту</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>у рядку %1 символів; символи після 19-го не враховуються</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 — не код клітинки (від 0 до 9 або від A до F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>відкрита %1, до клітинки поза лабіринтом</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>відкрита %1, але %2 не належить до лабіринту</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>відкрита %1, але %2 не має коду клітинки</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>відкрита %1, але %2 не відкрита %3: прохід в один бік</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>відкрита лише %1: глухий кут, а привид ніколи не повертає назад</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>стартова клітинка гравця не належить до лабіринту</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>стартова клітинка привидів не відкрита праворуч, куди привиди з неї виходять</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>недосяжна зі стартової клітинки гравця: її пігулку ніколи не з&apos;їсти</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Попередження: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>старт героя</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>старт привидів</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Стовпець %1, рядок %2: %3</translation>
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
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>повний екран і назад у вікно (також Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Клавіші (типові; інші вибираються в Options &gt; Controls...):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Під час перегляду повтору: 1–4 (або + і -) відтворюють його зі швидкістю 1x, 2x, 4x або 8x, Пробіл ставить на паузу,
S або Крапка — на один крок уперед, будь-яка інша клавіша повертає до заставки.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Грати ігри цього запуску зі швидкістю &lt;відсотки&gt; від початкової, від 50 до 100 (Options &gt; Швидкість гри зберігає швидкість для всіх запусків); гра йде так само, лише повільніше.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>відсотки</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed приймає ціле число від %1 до %2, а не «%3»</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Сітка лабіринту</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 стовпців на 13 рядків. Стрілки переміщують поточну клітинку й малюють у ній; від 0 до 9 і від A до F вибирають плитку для малювання.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties нічого не записало: назва, автор і текст займають більше за %1 байт, які вміщує %2.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Привид спіймав Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Слово «%1» над червоним привидом і приголомшеним Gulpo, довкола голови якого кружляють зірочки.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Могила Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Напис «%1» над надгробком із написом %2 і зображенням Gulpo; довкола надгробка ширяють три привиди.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Ситий Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Напис «%1» над усміхненим Gulpo, перед його ротом три пігулки, довкола зірочки.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo-чемпіон</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Слово «%1» над Gulpo в короні, що стоїть на золотому кубку; падає конфеті.</translation>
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
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Молодець!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Чемпіон!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>вгору</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>вниз</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>вліво</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>вправо</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>з’їж усі пігулки  •  уникай привидів</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Керування</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>або стрілки</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2, щоб грати</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Життя:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Рахунок:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Кольори користувача</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Додати до кольорів користувача</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Взя&amp;ти колір з екрану</translation>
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
        <translation>Пігулки: %1 з %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Пігулки: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Життя: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Сила: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Сила: %n секунда</numerusform>
            <numerusform>Сила: %n секунди</numerusform>
            <numerusform>Сила: %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Сила: %n секунда</numerusform>
            <numerusform>Сила: %n секунди</numerusform>
            <numerusform>Сила: %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>немає клавіші</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Рівень %1 набору «%2» було додано й жодного разу не збережено: у ньому порожня сітка, створена Add Level, у яку гра не може грати.

Вилучити його з набору (до теки «removed» набору) чи залишити?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Рівні %1 набору «%2» було додано й жодного разу не збережено: у них порожні сітки, створені Add Level, у які гра не може грати.

Вилучити їх з набору (до теки «removed» набору) чи залишити?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Залишити</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Рівні набору</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 з %2 байт, які вміщує %3</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (клавіша %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Малювати плитки</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Малювати плитки (T): клацніть або протягніть, щоб малювати плиткою з палітри; стрілки малюють на ходу</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Малювати плитки</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Шлях</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Шлях (P): протягніть, щоб намалювати коридор; стрілки малюють його від поточної клітинки</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Стіна</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Стіна (W): протягніть уздовж сторін клітинок, щоб закрити їх стіною; Shift+стрілка закриває цю сторону поточної клітинки</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стіна</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>С&amp;терти</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Стерти (X): протягніть, щоб очистити клітинки; стрілки стирають на ходу</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Кімната</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Кімната (R): протягніть прямокутник; або Shift+стрілки від поточної клітинки, потім Enter (Escape скасовує)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Кімната</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;Виділення</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Виділення (S): протягніть прямокутник; або Shift+стрілки від поточної клітинки (Escape скасовує)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Симетр&amp;ичне малювання</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Симетричне малювання (M): кожен штрих віддзеркалюється ще й зліва направо</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Симетричне малювання</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>К&amp;опіювати</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Вставити (Ctrl+V): скопійований блок іде за вказівником; клацання або Enter кладе його, стрілки рухають його на клітинку, Escape скасовує</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Вида&amp;лити</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Віддзеркалити &amp;горизонтально</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Віддзеркалити в&amp;ертикально</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Автори</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Герой: жовтий диск із відкритим ротом, повернутий праворуч.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Натисніть, потім натисніть клавішу, яку використовувати замість цієї.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Натисніть клавішу...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, інша клавіша: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Гру закінчено. Рахунок: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Втрачено життя: залишилося %n життя</numerusform>
            <numerusform>Втрачено життя: залишилося %n життя</numerusform>
            <numerusform>Втрачено життя: залишилося %n життів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Втрачено життя: залишилося %n життя</numerusform>
            <numerusform>Втрачено життя: залишилося %n життя</numerusform>
            <numerusform>Втрачено життя: залишилося %n життів</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Режим сили ввімкнено</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Режим сили вимкнено</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Гру призупинено</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Гру продовжено</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Гру пройдено! Рахунок: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Завершити поточну гру?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Гучність...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Швидкість гри</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (початкова швидкість)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>З’їжте всі пігулки в лабіринті й тримайтеся подалі від привидів; пігулка сили дає змогу якийсь час їсти їх.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Високий контраст</translation>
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
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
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
        <translation>Відтворює повтор рядка %1: %2, рахунок %3, рівень %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Набори рівнів</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Встановлені набори рівнів: OK робить вибраний набір тим, у який грає Гра &gt; Почати.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Повтори</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>Записані ігри, від найновішої: Watch відтворює вибрану.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Ефекти:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Гучність ефектів</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Музика:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Гучність музики</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Залишити цю гучність</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Повернути попередню гучність</translation>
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
        <translation>&amp;Мова (з наступного запуску)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Системна</translation>
    </message>
</context>
</TS>
