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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Отражение по горизонтали</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Отражение по вертикали</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Комната</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>его имя оканчивается на «dat», поэтому файлом данных уровня было бы само изображение, и сохранение записало бы поверх него. Имя изображения уровня оканчивается на «.jpg».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Нет открытого уровня: начните новый командой «Создать» или «Открыть».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создание</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Не удаётся открыть %1 как изображение уровня: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Не удаётся открыть %1: это папка, а не файл данных уровня</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>столбец %1, строка %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 содержит символы, не являющиеся кодами клеток (0–9, A–F), в позициях: %2. Они отмечены на сетке и сохраняются, пока их не закрасят.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Не удаётся сохранить %1: файл только для чтения; файл на диске не изменён</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Выбор музыки</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Проблем нет: уровень можно играть.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 и %2: игра не может играть этот уровень в таком виде.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 и %2: уровень можно играть.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Не удаётся записать изображение уровня в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Не удаётся создать такой лабиринт: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Создание лабиринта</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Нет изображения уровня для игры: откройте уровень или нарисуйте изображение командой «Изображение по сетке».</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Игра читает уровень из %1, которого ещё нет: сначала сохраните уровень.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Не удаётся запустить игру: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Ошибка: изображение должно быть размером 640x447 пикселей!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Правильного файла данных не было, поэтому он создан!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Файл сохранён!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Увы, этот цвет нельзя использовать для стрелок</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Закраска клетки</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Закраска %n клетки</numerusform>
            <numerusform>Закраска %n клеток</numerusform>
            <numerusform>Закраска %n клеток</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>папка, а не файл данных уровня</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>файл не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>файл: %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>файл пуст; нужны строка музыки и 13 рядов</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>файл заканчивается после ряда %1; в уровне 13 рядов</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export требует папку набора и один записываемый FILE.zip</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Файлы набора из %2 экспортированы в %3 (файлов: %1)</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, редактор уровней Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Проверяет файлы данных уровней или каждый уровень папки набора и выводит каждую проблему; окно не открывается.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Записывает набор уровней из &lt;папка&gt; в один zip, FILE.zip; окно не открывается.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Файлы данных уровней или папки наборов для проверки (с --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>Записываемый архив (с --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>Записываемое изображение (с --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Сколько уровней создать (с --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check требует файлы данных уровней</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check требует хотя бы один файл данных уровня или папку набора</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 должно быть целым числом от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 должно быть целым числом от 0 до 4294967295, а не «%2»</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Не удаётся закодировать изображение в JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>петли %1, прямизна %2, симметрично</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>петли %1, прямизна %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>Зерно --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed используется с --generate-set; --generate принимает зерно как своё значение</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate требует зерно и одно записываемое изображение, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate записывает изображение с именем на .jpg, а не «%1»</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Созданы %1 и %2 из зерна %3 (%4, тема %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 — не папка; --force заменяет только папку набора уровней</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 содержит %2, не файл набора уровней; папка не заменена</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set требует имя новой папки</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set требует папку и число создаваемых уровней, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 уже существует; добавьте --force, чтобы заменить</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>эти параметры дают только %n разный лабиринт; попросите меньше уровней или больше петель, или меньше прямизны</numerusform>
            <numerusform>эти параметры дают только %n разных лабиринта; попросите меньше уровней или больше петель, или меньше прямизны</numerusform>
            <numerusform>эти параметры дают только %n разных лабиринтов; попросите меньше уровней или больше петель, или меньше прямизны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Создан набор из %n уровня в %1 из зерна %2 (%3)</numerusform>
            <numerusform>Создан набор из %n уровней в %1 из зерна %2 (%3)</numerusform>
            <numerusform>Создан набор из %n уровней в %1 из зерна %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Записывает созданный лабиринт как изображение уровня OUT.jpg и его файл данных OUT.dat; окно не открывается.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>зерно</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Записывает новый набор из COUNT созданных лабиринтов, все разные, в &lt;папка&gt;; окно не открывается.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>Первое зерно --generate-set (иначе берётся от часов и выводится).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Петли, добавляемые в созданный лабиринт, от 0 до %1 (по умолчанию 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Как часто созданный коридор идёт дальше прямо, от 0 до %1 процентов (по умолчанию 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Делает правую половину каждого созданного лабиринта зеркалом левой.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Цветовая тема изображений, от 1 до %1 (иначе по зерну или, в наборе, по уровню).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Позволяет --generate и --generate-set заменять то, что уже есть.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Попробуйте «MunED --help».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 используется с --generate или --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate и --generate-set нельзя использовать вместе</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 нельзя использовать с --check или --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Экспорт набора</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Сначала откройте уровень: набор — это папка, где лежит его изображение.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Экспортировать набор как</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Архивы наборов уровней (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Файлы набора (%1) находятся в %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>символической ссылкой</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папкой</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованным каналом</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокетом</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройством</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычным файлом</translation>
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
        <translation>Клавиши (по умолчанию; другие выбираются в Параметры &gt; Управление...):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>При просмотре повтора: 1–4 (или + и -) воспроизводят его со скоростью 1x, 2x, 4x или 8x, Пробел ставит на паузу,
S или Точка — на один шаг вперёд, любая другая клавиша возвращает к заставке.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Играть в этом запуске на &lt;процент&gt; от исходной скорости, от 50 до 100 (Параметры &gt; Скорость игры хранит скорость для всех запусков); игра идёт так же, только медленнее.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процент</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed принимает целое число от %1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>изображение уровня %1 не существует</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>изображение уровня %1 не является файлом</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>файл данных уровня %1 не существует</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>файл данных уровня %1 не является файлом</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>повтор %1 не существует</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>повтор %1 не является файлом</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>набор уровней %1 не существует</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>набор уровней %1 не является папкой</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>в наборе уровней %1 нет ни одного уровня: нужны grid1.jpg и grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels требует путь к папке набора уровней</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level требует путь к изображению уровня</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 — не уровень этого набора: в нём есть только уровень 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 — не уровень этого набора: в нём есть уровни с 1 по %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, аркадная игра с погоней в лабиринте. Игра &gt; Начать запускает выбранный набор уровней (уровни рядом с программой, пока Игра &gt; Набор уровней... не выберет другой), набор, заданный через --levels, или только уровень, заданный через --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Играть только уровень, изображение которого (JPEG 640 x 447) — &lt;изображение&gt;; его файл данных лежит рядом, с тем же именем и окончанием «dat» (maze.jpg, maze.dat). Пройти его — значит пройти игру.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>В этом запуске играть набор уровней из папки &lt;папка&gt; (grid1.jpg и grid1.dat, grid2.jpg и grid2.dat, ...) вместо выбранного.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Начинать каждую игру с уровня &lt;n&gt; набора, чтобы опробовать дальние уровни; очки такой игры не записываются.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Установить набор уровней из &lt;архив&gt; (файл .zip) к наборам уровней пользователя, вывести, куда он попал, и выйти; окно не открывается.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>архив</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Вместе с --install-levels: заменить установленный набор уровней с тем же именем.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Сыграть повтор из &lt;файл&gt; заново как можно быстрее, без окна, и вывести очки, уровень и жизни, с которыми он заканчивается; или сказать, почему его нельзя сыграть (его набор уровней изменён или отсутствует, файл новее или повреждён, игра пошла иначе), и выйти с кодом 1. Его уровни ищутся среди наборов уровней, а также в наборе из --levels или в уровне из --level, если они заданы.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>В этом запуске рисовать окно в &lt;множитель&gt; раз крупнее, от 1 до 4 (размер, который не помещается на экране, становится наибольшим из помещающихся).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>множитель</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>В этом запуске занять весь экран (F11 выходит из этого режима).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Игра &gt; Случайные лабиринты запускает лабиринты зерна &lt;n&gt;, от 0 до 4294967295, вместо лабиринта дня.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Посмотреть повтор из &lt;файл&gt;, как только откроется окно.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Воспроизвести повтор из &lt;файл&gt; так быстро, как окно может его нарисовать в своём размере, затем вывести такты в секунду, среднее и худшее время кадра и выйти.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Попробуйте «Munchy --help».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>неожиданный аргумент %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom принимает целое число от 1 до 4, а не %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed принимает целое число от 0 до 4294967295, а не %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level и --levels нельзя задавать вместе</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay играет игру, записанную в повторе: он не принимает --first-level и --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay требует файл повтора</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay и --timedemo нельзя задавать вместе</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo требует путь к повтору</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay требует путь к повтору</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels и --level не сочетаются</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels требует архив</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace задаётся вместе с --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level требует номер уровня от 1, а не %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 нельзя сыграть: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>очки %1, уровень %2, жизни %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Набор уровней «%1» установлен в %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 не установлен: %2; добавьте --replace, чтобы заменить его</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 не установлен: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Не удаётся найти изображения, уровни и звуки игры:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>набор уровней «%1» возвращён на место после прерванной установки</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>эта игра не записывается: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Установка набора уровней</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Набор уровней «%1» уже установлен. Заменить его?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Набор уровней «%1» установлен в %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 не установлен: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Наборы уровней (*.zip *.tar *.tar.gz *.tgz);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>Клавиша %1 уже занята действием «%2». Выберите другую клавишу или сначала измените «%2».</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>Клавишу %1 нельзя использовать в игре.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Здесь нет места для ещё одной клавиши.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties ничего не записало: имя, автор и текст занимают больше %1 байт, которые вмещает %2.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Удаление уровня</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Не удаётся добавить уровень %1: %2 уже лежит в %3 без пары. Сначала уберите его из папки или дайте ему пару.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Не удаётся добавить уровень %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Добавление уровня</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Не удаётся удалить %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>файлом, который не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 является %2: «Свойства набора» не записывают описание на его место. Удалите его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Свойства набора</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Открытый уровень не входит в набор: сначала откройте уровень gridN.jpg из папки набора.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Не удаётся запустить игру: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>играбелен</translation>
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
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумрудная</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубиновая</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовая</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарная</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ледяная</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовая</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотая</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовая</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Стальная</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>Ой-ой!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Съеден голодным привидением!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Путешествие Gulpo окончено!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Уровень пройден!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Игра пройдена!</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>открыта вверх, к клетке вне лабиринта</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>открыта вправо, к клетке вне лабиринта</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>открыта вниз, к клетке вне лабиринта</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>открыта влево, к клетке вне лабиринта</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>открыта вверх, к клетке сверху, которая не входит в лабиринт</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>открыта вправо, к клетке справа, которая не входит в лабиринт</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>открыта вниз, к клетке снизу, которая не входит в лабиринт</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>открыта влево, к клетке слева, которая не входит в лабиринт</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>открыта вверх, к клетке сверху, чей код не является кодом клетки</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>открыта вправо, к клетке справа, чей код не является кодом клетки</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>открыта вниз, к клетке снизу, чей код не является кодом клетки</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>открыта влево, к клетке слева, чей код не является кодом клетки</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>открыта вверх, но клетка сверху не открыта вниз: проход в одну сторону</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>открыта вправо, но клетка справа не открыта влево: проход в одну сторону</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>открыта вниз, но клетка снизу не открыта вверх: проход в одну сторону</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>открыта влево, но клетка слева не открыта вправо: проход в одну сторону</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>открыта только вверх: тупик, а призрак никогда не поворачивает назад</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>открыта только вправо: тупик, а призрак никогда не поворачивает назад</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>открыта только вниз: тупик, а призрак никогда не поворачивает назад</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>открыта только влево: тупик, а призрак никогда не поворачивает назад</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>в ряду %n код клетки вместо 19; недостающие клетки не входят в лабиринт</numerusform>
            <numerusform>в ряду %n кода клеток вместо 19; недостающие клетки не входят в лабиринт</numerusform>
            <numerusform>в ряду %n кодов клеток вместо 19; недостающие клетки не входят в лабиринт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>в ряду %n символ; символы после 19-го пропускаются</numerusform>
            <numerusform>в ряду %n символа; символы после 19-го пропускаются</numerusform>
            <numerusform>в ряду %n символов; символы после 19-го пропускаются</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>«%1» не является кодом клетки (0–9 или A–F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>байт 0x%1 не является кодом клетки (0–9 или A–F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>стартовая клетка игрока не является клеткой лабиринта</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>стартовая клетка призраков не открыта вправо, куда призраки из неё выходят</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>недостижима из стартовой клетки игрока: её таблетку никогда не съесть</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>столбец %1, строка %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (предупреждение)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>нет файла описания: набор показывается как «%1», без автора</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>не удаётся прочитать (%1): набор показывается как «%2», без автора</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>не является описанием набора (строки «name=», «author=» и «text=», с именем): набор показывается как «%1», без автора</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 является %2, а не обычным файлом</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>является символической ссылкой: MunED никогда не читает через неё, а экспортированный набор её пропускает</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>является %1, а не обычным файлом: игра никогда его не читает, а экспортированный набор его пропускает</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>игра не играет ни одного уровня этого набора</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>игра играет уровни с 1 по %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>нет %1 и %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1, и %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>файл данных %1 рядом с изображением является %2, а не обычным файлом, поэтому уровень %3 никогда не играется</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>изображение %1 рядом с файлом данных является %2, а не обычным файлом, поэтому уровень %3 никогда не играется</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>рядом с изображением нет файла данных %1, поэтому уровень %2 никогда не играется</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>рядом с файлом данных нет изображения %1, поэтому уровень %2 никогда не играется</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>никогда не играется: %1 и останавливается на уровне %2, так как %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; также %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>уровень не называет мелодию; игра играет вместо неё %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>мелодия «%1» — не простое имя файла, а игра ищет мелодии только в папке набора и в своей папке со звуком; игра играет вместо неё %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>мелодия «%1» в папке набора является %2, а такое игра никогда не играет; игра играет вместо неё %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>мелодии «%1» нет ни в папке набора, ни в папке со звуком игры (%2); игра играет вместо неё %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>в папке нет уровней: набор начинается с grid1.jpg и grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n уровень</numerusform>
            <numerusform>%n уровня</numerusform>
            <numerusform>%n уровней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n уровень</numerusform>
            <numerusform>%n уровня</numerusform>
            <numerusform>%n уровней</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: набор «%2» — играется %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Не удалось переименовать %1 в %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Отменить прежние переименования тоже не удалось (%1): %2 теперь лежит в %3; все остальные файлы на своих местах.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 лежит в %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Все файлы возвращены на свои места.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Уровень %1 нельзя загрузить из %2 и %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>папку уровней нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>изображение — символическая ссылка, по ней игра не переходит</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>файл данных — символическая ссылка, по ней игра не переходит</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>нет изображения</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>нет обоих файлов</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>изображение нельзя загрузить (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>нет файла данных</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>файл данных не является файлом</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>файл данных нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>в файле данных строк: %1 из %2</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>файл данных — %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; файл уровня меньше 400 байт</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Не удалось загрузить изображение спрайтов «%1»: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ОШИБКА: не удаётся выделить звуковые каналы - звук отключён</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Случайный лабиринт %1 зерна %2 нельзя создать: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>уровни идут с 1 по %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>папка, а не файл изображения</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>не файл, а канал или устройство</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>файл не удалось прочитать</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>файл больше 64 МБ — слишком велик для изображения</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>это не изображение, которое может прочитать эта программа</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>изображение сохранено более чем в %1 проходов — больше, чем читает эта программа</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>в изображении больше пикселей, чем %1 x %2, — больше, чем читает эта программа</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостаточно памяти для изображения</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>это не изображение JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>символическая ссылка, по ней игра не переходит</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>нет уровня: в папке нет grid1.jpg с grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>уровень %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Файл рекордов %1 нельзя использовать: %2.

Он остаётся как есть. Ваш следующий результат начнёт новую таблицу, а старый файл тогда сохранится как %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Файл рекордов %1 нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Он сохранён как %1, и новая таблица начинается с очков этой игры.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Ваш результат нельзя сохранить: не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Ваш результат нельзя сохранить: старые копии %2 (%1 шт.) не дают сохранить эту.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Ваш результат нельзя сохранить: старый файл нельзя переместить в %1, поэтому он остаётся как есть.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Ваш результат нельзя сохранить в %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>это символическая ссылка, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>он слишком велик для файла рекордов</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>это не файл рекордов этой игры</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>в нём больше %1 записей</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>строка %1 длиннее %2 байт</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>строка %1 не является записью результата</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>в строке %1 есть управляющий символ</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>строка %1 стоит не по порядку</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>другая копия игры держит её файл блокировки %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>её файл блокировки %1 нельзя создать (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>её файл блокировки %1 нельзя создать</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>игра закрывается</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>больше %1 МиБ — больше, чем вмещает повтор</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>это не повтор Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>создан более новой версией Gulpo: форма повтора %1, эта версия читает формы с 1 по %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>нет версии формы повтора</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>обрезан: последняя строка — не «replay end»</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>текст после «replay end»</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>нет команды: повтор игры начинается с Игра &gt; Начать</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>это не команда</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>повтор не начинается с Игра &gt; Начать</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>набор уровней «%1» изменился с тех пор, как был записан повтор, или не установлен</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; игра одного уровня, сыгранная с --level, проверяется с --level ИЗОБРАЖЕНИЕ</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>повтор длиннее %1 игровых тактов</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>повтор пошёл иначе: команда %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>— игровой такт при остановленном таймере игры</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>— секунда режима силы при его остановленном таймере</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>не удаётся найти изображения, уровни и звуки игры: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>«%1» не является именем повторов, которые пишет игра</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>игру нельзя записать как повтор: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>папку %1 нельзя создать</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>в %1 ничего нельзя записать: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 уже существует</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>остатки в %1 оставлены до следующего раза: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>остаток %1 нельзя удалить: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>он не существует</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>это папка, а не архив</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>это %1, а не архив</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>его размер %1 — больше, чем может быть архив набора уровней</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>он пуст, это не архив</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>это не архив zip или tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>чтение архива не может начаться</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>архив повреждён или обрезан на %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>архив повреждён или обрезан (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>в архиве больше %1 записей</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>в архиве нет файлов</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>архив распаковывается больше чем в %1 МБ</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>в архиве больше одной папки (%1 и %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>в архиве есть файлы и внутри папки %1, и вне её</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>папка архива %1 не может быть именем набора уровней</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>в архиве есть %1 — такого файла в наборе уровней не бывает</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>в архиве дважды есть %1</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>в архиве нет уровня 1 («grid1.jpg» с «grid1.dat»)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>архив не называет свой набор: его файлы не лежат в папке, и в нём нет читаемого %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>у записи нет имени</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>имя записи нельзя прочитать как текст (оно отсутствует или не в той кодировке, что указывает архив)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>имя записи %1 не является текстом UTF-8; упакуйте набор заново с именами в UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>у записи %1 абсолютный путь</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>запись %1 оказалась бы вне папки набора</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>у записи %1 путь, которого нет ни в одной папке набора</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>запись %1 зашифрована; архив набора уровней хранит файлы как есть</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>запись %1 — жёсткая ссылка</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>запись %1 — символическая ссылка</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>запись %1 — устройство, канал или сокет, а не файл</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>запись %1 лежит глубже одной папки; файлы набора лежат вместе</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 больше %2 байт — больше, чем читает игра</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 не является изображением JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 нельзя прочитать как изображение (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>размер %1 — %2 x %3; изображение уровня — %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>имя набора %1 не может быть именем папки</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>имя %1 принадлежит собственным уровням игры</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>набор уровней %1 уже установлен в %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 — символическая ссылка, а не установленный там набор уровней; её не тронули</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 — файл, а не набор уровней; его не тронули</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 — не папка и не файл; это не тронули</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>не удаётся поставить набор на место (%1) и вернуть установленный набор (%2): он лежит в %3, и игра вернёт его при следующем запуске</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>не удаётся поставить набор на место (%1); установленный набор не изменён</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>не удаётся отложить установленный набор (%1); установленный набор не изменён</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>не удаётся поставить набор на место (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>нет папки для наборов уровней (не задан ни XDG_DATA_HOME, ни HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>не удаётся создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>не удаётся создать папку в %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>не удаётся удалить папку %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>не удаётся вернуть набор уровней %1 из %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>набор уровней %1 лежит в %2, а на его месте что-то, что не является набором уровней</translation>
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
        <translation>Не удаётся создать папку в %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 — папка; она не заменена</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 уже существует; добавьте --force, чтобы заменить</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Не удаётся отодвинуть %1 в сторону: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 появился во время записи; добавьте --force, чтобы заменить</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; и %1 не удалось вернуть на место (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Не удаётся переместить новый набор в %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; старый набор остаётся в %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>пустое изображение</translation>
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
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Двоеточие</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Косая черта</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Обратная косая черта</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Апостроф</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Кавычка</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Обратный апостроф</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Левая квадратная скобка</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Правая квадратная скобка</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Выбрать &amp;музыку</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>Изо&amp;бражение</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Обновить изображение</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Проверить уровень</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Изображение по &amp;сетке...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Создать &amp;лабиринт...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Играть уровень</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>Панель &amp;набора</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Уровни %1 набора «%2» были добавлены и ни разу не сохранены: в них пустые сетки, созданные командой «Добавить уровень», которые игра не может играть.

Убрать их из набора (в папку «removed» набора) или оставить?</numerusform>
            <numerusform>Уровни %1 набора «%2» были добавлены и ни разу не сохранены: в них пустые сетки, созданные командой «Добавить уровень», которые игра не может играть.

Убрать их из набора (в папку «removed» набора) или оставить?</numerusform>
            <numerusform>Уровни %1 набора «%2» были добавлены и ни разу не сохранены: в них пустые сетки, созданные командой «Добавить уровень», которые игра не может играть.

Убрать их из набора (в папку «removed» набора) или оставить?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy для Windows — редактор уровней</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Экспорт набора...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Этих изображений нет в %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>Редактор работает без них; клетка без изображения показывает свой код.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Цвет стрелок:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>На экране нет места для панели набора рядом с сеткой.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Выбор файла уровня..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Изображения уровней JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Сохранение данных уровня...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Данные уровня (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>без-имени</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Поддерживаемые файлы (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Сохранение изображения уровня...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Изображение по сетке</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Цветовая тема изображения:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Проверка уровня</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Уровень изменён после открытия или сохранения.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 уже существует.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>изображение не удалось записать туда</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>не удалось запустить %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Убрать уровень %1 из набора?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Его изображение и файл данных переносятся в папку «removed» набора, а следующие уровни сдвигаются на один номер вверх.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Создание лабиринта</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Целое число от 0 до 4294967295: одно и то же зерно даёт один и тот же лабиринт</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Другое</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Петли:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>П&amp;рямые коридоры:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Левая и правая половины зер&amp;кальны</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Затем &amp;нарисовать изображение (Изображение по сетке) в теме</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Уровни набора</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Набор уровней</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Добавить уровень</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Уб&amp;рать</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Вни&amp;з</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Играть набор &amp;отсюда</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>Сво&amp;йства набора...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Отменить в &amp;наборе</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Повторить в на&amp;боре</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Отменить «%1» в &amp;наборе</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Повторить «%1» в на&amp;боре</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1, автор: %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Не играются (после пропуска или половины пары): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 из %2 байт, которые вмещает %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Свойства набора</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Автор:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Масштаб &amp;%1x</translation>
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
        <translation>Герой: жёлтый диск с открытым ртом, повёрнутый вправо.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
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
        <translation>Gulpo — игра с погоней в лабиринте
для рабочего стола Linux.

Сделана на C++20, Qt 6 и SDL2_mixer,
с CMake, Ninja, GoogleTest и Google Benchmark.

Написана командой Munchy:
  правила игры, герой и привидения,
  рисование поля и строка состояния,
  окна, меню и диалоги,
  звук и музыка,
  изображения, уровни и мелодии,
  а также редактор уровней MunED.

Звуковые эффекты и музыку сводит SDL2_mixer.

Музыкальные файлы в папке audio —
модули ProTracker (.mod): их может сыграть
любой проигрыватель модулей вне игры.

Звуки синтезированы специально для этой игры.

Музыка:
Файл	Название	Автор
worn_all.mod	Gulpo&apos;s Theme	Команда Munchy
tune1.mod	First Bite	Команда Munchy
tune2.mod	Corridor Shuffle	Команда Munchy
tune3.mod	Ghost Waltz	Команда Munchy
tune4.mod	Power Pill Polka	Команда Munchy
tune5.mod	Midnight Maze	Команда Munchy
tune6.mod	Cherry Jam	Команда Munchy
tune7.mod	Haunted Halls	Команда Munchy
tune8.mod	Last Crumb	Команда Munchy

Спасибо за игру!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Нажмите кнопку клавиши, затем нажмите клавишу, которую хотите использовать вместо неё.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Другая клавиша</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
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
        <translation>Скорость &amp;игры</translation>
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
        <source>&amp;End</source>
        <translation>&amp;Завершить</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>Набор &amp;уровней...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Случайные лабиринты</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>П&amp;овторы...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Звуковые эффекты</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Управление...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Не удаётся загрузить изображение игры:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Не удаётся загрузить изображения игры:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Игра работает без него.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Игра работает без них.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Случайные лабиринты</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Случайные лабиринты %2, уровень %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>В этом запуске игры повторы не сохраняются.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Повтор %1 нельзя воспроизвести: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>повтор %1 нельзя воспроизвести: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>повтор %1 нельзя воспроизводить дальше: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Воспроизводит повтор строки %1: %2, очки: %3, уровень %4</translation>
    </message>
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
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Рекорды: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Набор уровней: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Результатов пока нет: закончите игру, чтобы появилась таблица.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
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
        <translation>Установленные наборы уровней: OK делает выбранный набор тем, в который играет Игра &gt; Начать.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Набор уровней</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Установить...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>проверка...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>без ошибок</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>нет уровней</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>есть ошибки</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Есть ошибки: %1</translation>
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
        <translation>Записанные игры, сначала новые: Смотреть воспроизводит выбранную.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Повреждён: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набор</translation>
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
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Случайные лабиринты, зерно %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>чтение...</translation>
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
        <translation>Оставить эту громкость</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Вернуть громкость</translation>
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
        <translation>%1 - Демо - любая клавиша или щелчок вернут к заставке</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Повтор на паузе - Пробел играет, S делает шаг</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Повтор %2x - 1-4 скорость, Пробел пауза, S шаг</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Повтор нельзя воспроизводить дальше: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>демо %1 нельзя воспроизвести: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Размер окна</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полный экран</translation>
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
