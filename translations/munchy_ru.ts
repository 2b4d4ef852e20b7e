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
    <message>
        <source>Damaged: %1</source>
        <translation>Повреждён: %1</translation>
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
