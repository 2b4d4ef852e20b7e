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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Вирізання</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалення</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Відбиття по горизонталі</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Відбиття по вертикалі</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Кімната</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стіна</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>його назва закінчується на «dat», тож файлом даних рівня було б саме зображення, і збереження записало б поверх нього. Назва зображення рівня закінчується на «.jpg».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Немає відкритого рівня: почніть новий командою «Створити» або «Відкрити».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створення</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Не вдається відкрити %1 як зображення рівня: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Не вдається відкрити %1: це тека, а не файл даних рівня</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>стовпець %1, рядок %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 містить символи, що не є кодами клітинок (0–9, A–F), у позиціях: %2. Їх позначено на сітці, і вони лишаються, доки їх не замалюють.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Не вдається зберегти %1: файл лише для читання; файл на диску не змінено</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Вибір музики</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Проблем немає: рівень можна грати.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 і %2: гра не може грати цей рівень у такому вигляді.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 і %2: рівень можна грати.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Не вдається записати зображення рівня в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Не вдається створити такий лабіринт: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Створення лабіринту</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Немає зображення рівня для гри: відкрийте рівень або намалюйте зображення командою «Зображення за сіткою».</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Гра читає рівень з %1, якого ще немає: спершу збережіть рівень.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Не вдається запустити гру: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Помилка: зображення має бути розміром 640x447 пікселів!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Правильного файлу даних не було, тож його створено!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Файл збережено!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>На жаль, цей колір не можна використати для стрілок</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Замальовування клітинки</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Замальовування %n клітинки</numerusform>
            <numerusform>Замальовування %n клітинок</numerusform>
            <numerusform>Замальовування %n клітинок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>тека, а не файл даних рівня</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>файл не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>файл: %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>файл порожній; потрібні рядок музики і 13 рядів</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>файл закінчується після ряду %1; у рівні 13 рядів</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export потребує теку набору й один FILE.zip для запису</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Файли набору з %2 експортовано в %3 (файлів: %1)</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, редактор рівнів Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Перевіряє файли даних рівнів або кожен рівень теки набору й виводить кожну проблему; вікно не відкривається.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Записує набір рівнів з &lt;тека&gt; в один zip, FILE.zip; вікно не відкривається.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>тека</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Файли даних рівнів або теки наборів для перевірки (з --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>Архів для запису (з --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>Зображення для запису (з --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Скільки рівнів створити (з --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check потребує файли даних рівнів</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check потребує принаймні один файл даних рівня або теку набору</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 має бути цілим числом від %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 має бути цілим числом від 0 до 4294967295, а не «%2»</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Не вдається закодувати зображення в JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>петлі %1, прямота %2, симетрично</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>петлі %1, прямота %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>Зерно --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed використовується з --generate-set; --generate бере зерно як своє значення</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate потребує зерно й одне зображення для запису, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate записує зображення з назвою на .jpg, а не «%1»</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Створено %1 і %2 із зерна %3 (%4, тема %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 — не тека; --force замінює лише теку набору рівнів</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 містить %2, що не є файлом набору рівнів; теку не замінено</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set потребує назву нової теки</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set потребує теку й кількість рівнів для створення, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 уже існує; додайте --force, щоб замінити</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>ці параметри дають лише %n різний лабіринт; попросіть менше рівнів або більше петель, або меншу прямоту</numerusform>
            <numerusform>ці параметри дають лише %n різні лабіринти; попросіть менше рівнів або більше петель, або меншу прямоту</numerusform>
            <numerusform>ці параметри дають лише %n різних лабіринтів; попросіть менше рівнів або більше петель, або меншу прямоту</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Створено набір з %n рівня в %1 із зерна %2 (%3)</numerusform>
            <numerusform>Створено набір з %n рівнів в %1 із зерна %2 (%3)</numerusform>
            <numerusform>Створено набір з %n рівнів в %1 із зерна %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Записує створений лабіринт як зображення рівня OUT.jpg і його файл даних OUT.dat; вікно не відкривається.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>зерно</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Записує новий набір з COUNT створених лабіринтів, усі різні, в &lt;тека&gt;; вікно не відкривається.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>Перше зерно --generate-set (інакше береться з годинника й виводиться).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Петлі, що додаються до створеного лабіринту, від 0 до %1 (типово 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Як часто створений коридор іде далі прямо, від 0 до %1 відсотків (типово 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Робить праву половину кожного створеного лабіринту дзеркалом лівої.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Колірна тема зображень, від 1 до %1 (інакше за зерном або, у наборі, за рівнем).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Дозволяє --generate і --generate-set замінювати те, що вже є.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Спробуйте «MunED --help».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 використовується з --generate або --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate і --generate-set не можна використовувати разом</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 не можна використовувати з --check або --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Експорт набору</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Спершу відкрийте рівень: набір — це тека, де лежить його зображення.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Експортувати набір як</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Архіви наборів рівнів (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Файли набору (%1) лежать у %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>символьним посиланням</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>текою</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>іменованим каналом</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокетом</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристроєм</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайним файлом</translation>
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
        <translation>Клавіші (типові; інші вибираються в Параметри &gt; Керування...):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Під час перегляду повтору: 1–4 (або + і -) відтворюють його зі швидкістю 1x, 2x, 4x або 8x, Пробіл ставить на паузу,
S або Крапка — на один крок уперед, будь-яка інша клавіша повертає до заставки.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Грати в цьому запуску на &lt;відсоток&gt; від початкової швидкості, від 50 до 100 (Параметри &gt; Швидкість гри зберігає швидкість для всіх запусків); гра йде так само, тільки повільніше.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>відсоток</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed приймає ціле число від %1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>зображення рівня %1 не існує</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>зображення рівня %1 не є файлом</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>файл даних рівня %1 не існує</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>файл даних рівня %1 не є файлом</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>повтор %1 не існує</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>повтор %1 не є файлом</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>набір рівнів %1 не існує</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>набір рівнів %1 не є текою</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>у наборі рівнів %1 немає жодного рівня: потрібні grid1.jpg і grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels потребує шляху до теки набору рівнів</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level потребує шляху до зображення рівня</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 — не рівень цього набору: у ньому є лише рівень 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 — не рівень цього набору: у ньому є рівні з 1 по %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, аркадна гра з погонею в лабіринті. Гра &gt; Почати запускає вибраний набір рівнів (рівні поруч із програмою, доки Гра &gt; Набір рівнів... не вибере інший), набір, заданий через --levels, або лише рівень, заданий через --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Грати лише рівень, зображення якого (JPEG 640 x 447) — &lt;зображення&gt;; його файл даних лежить поруч, з тією самою назвою й закінченням «dat» (maze.jpg, maze.dat). Пройти його — означає пройти гру.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>зображення</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>У цьому запуску грати набір рівнів із теки &lt;тека&gt; (grid1.jpg і grid1.dat, grid2.jpg і grid2.dat, ...) замість вибраного.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Починати кожну гру з рівня &lt;n&gt; набору, щоб випробувати подальші рівні; рахунок такої гри не записується.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Встановити набір рівнів з &lt;архів&gt; (файл .zip) до наборів рівнів користувача, вивести, куди він потрапив, і вийти; вікно не відкривається.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>архів</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Разом з --install-levels: замінити встановлений набір рівнів з тією самою назвою.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Зіграти повтор з &lt;файл&gt; знову якнайшвидше, без вікна, і вивести рахунок, рівень і життя, з якими він закінчується; або сказати, чому його не можна зіграти (його набір рівнів змінено чи немає, файл новіший чи пошкоджений, гра пішла інакше), і вийти з кодом 1. Його рівні шукаються серед наборів рівнів, а також у наборі з --levels або в рівні з --level, якщо їх задано.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>У цьому запуску малювати вікно в &lt;множник&gt; разів більшим, від 1 до 4 (розмір, що не вміщується на екрані, стає найбільшим з тих, що вміщуються).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>множник</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>У цьому запуску зайняти весь екран (F11 виходить з цього режиму).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Гра &gt; Випадкові лабіринти запускає лабіринти зерна &lt;n&gt;, від 0 до 4294967295, замість лабіринту дня.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Переглянути повтор з &lt;файл&gt;, щойно відкриється вікно.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Відтворити повтор з &lt;файл&gt; так швидко, як вікно може його намалювати у своєму розмірі, потім вивести такти за секунду, середній і найгірший час кадру та вийти.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Спробуйте «Munchy --help».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>неочікуваний аргумент %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom приймає ціле число від 1 до 4, а не %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed приймає ціле число від 0 до 4294967295, а не %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level і --levels не можна задавати разом</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay грає гру, записану в повторі: він не приймає --first-level і --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay потребує файлу повтору</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay і --timedemo не можна задавати разом</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo потребує шляху до повтору</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay потребує шляху до повтору</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels і --level не поєднуються</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels потребує архіву</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace задається разом з --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level потребує номера рівня від 1, а не %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 не можна зіграти: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>рахунок %1, рівень %2, життя %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Набір рівнів «%1» встановлено в %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 не встановлено: %2; додайте --replace, щоб замінити його</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 не встановлено: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Не вдається знайти зображення, рівні та звуки гри:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>набір рівнів «%1» повернуто на місце після перерваного встановлення</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>ця гра не записується: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Встановлення набору рівнів</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Набір рівнів «%1» уже встановлено. Замінити його?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Набір рівнів «%1» встановлено в %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 не встановлено: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Набори рівнів (*.zip *.tar *.tar.gz *.tgz);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>Клавіша %1 уже зайнята дією «%2». Виберіть іншу клавішу або спершу змініть «%2».</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>Клавішу %1 не можна використати в грі.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Тут немає місця для ще однієї клавіші.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties нічого не записало: назва, автор і текст займають більше за %1 байт, які вміщує %2.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>Вилучення рівня</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Не вдається додати рівень %1: %2 уже лежить у %3 без пари. Спершу приберіть його з теки або дайте йому пару.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Не вдається додати рівень %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Додавання рівня</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Не вдається вилучити %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>файлом, який не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 є %2: «Властивості набору» не записують опис на його місце. Вилучіть його й спробуйте знову.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Властивості набору</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Відкритий рівень не входить до набору: спершу відкрийте рівень gridN.jpg з теки набору.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Не вдається запустити гру: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>можна грати</translation>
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
        <translation>Синя</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Смарагдова</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубінова</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фіолетова</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Бурштинова</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Крижана</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожева</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золота</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймова</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Сталева</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>Ой леле!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>З&apos;їдений голодним привидом!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Мандрівка Gulpo скінчилася!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Рівень пройдено!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Гру пройдено!</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>відкрита вгору, до клітинки поза лабіринтом</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>відкрита праворуч, до клітинки поза лабіринтом</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>відкрита вниз, до клітинки поза лабіринтом</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>відкрита ліворуч, до клітинки поза лабіринтом</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>відкрита вгору, до клітинки зверху, яка не входить до лабіринту</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>відкрита праворуч, до клітинки праворуч, яка не входить до лабіринту</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>відкрита вниз, до клітинки знизу, яка не входить до лабіринту</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>відкрита ліворуч, до клітинки ліворуч, яка не входить до лабіринту</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>відкрита вгору, до клітинки зверху, чий код не є кодом клітинки</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>відкрита праворуч, до клітинки праворуч, чий код не є кодом клітинки</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>відкрита вниз, до клітинки знизу, чий код не є кодом клітинки</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>відкрита ліворуч, до клітинки ліворуч, чий код не є кодом клітинки</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>відкрита вгору, але клітинка зверху не відкрита вниз: прохід в один бік</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>відкрита праворуч, але клітинка праворуч не відкрита ліворуч: прохід в один бік</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>відкрита вниз, але клітинка знизу не відкрита вгору: прохід в один бік</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>відкрита ліворуч, але клітинка ліворуч не відкрита праворуч: прохід в один бік</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>відкрита лише вгору: глухий кут, а привид ніколи не повертає назад</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>відкрита лише праворуч: глухий кут, а привид ніколи не повертає назад</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>відкрита лише вниз: глухий кут, а привид ніколи не повертає назад</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>відкрита лише ліворуч: глухий кут, а привид ніколи не повертає назад</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>у ряду %n код клітинки замість 19; відсутні клітинки не входять до лабіринту</numerusform>
            <numerusform>у ряду %n коди клітинок замість 19; відсутні клітинки не входять до лабіринту</numerusform>
            <numerusform>у ряду %n кодів клітинок замість 19; відсутні клітинки не входять до лабіринту</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>у ряду %n символ; символи після 19-го пропускаються</numerusform>
            <numerusform>у ряду %n символи; символи після 19-го пропускаються</numerusform>
            <numerusform>у ряду %n символів; символи після 19-го пропускаються</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>«%1» не є кодом клітинки (0–9 або A–F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>байт 0x%1 не є кодом клітинки (0–9 або A–F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>стартова клітинка гравця не є клітинкою лабіринту</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>стартова клітинка привидів не відкрита праворуч, куди привиди з неї виходять</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>недосяжна зі стартової клітинки гравця: її пігулку ніколи не з’їсти</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>стовпець %1, рядок %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (попередження)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n помилка</numerusform>
            <numerusform>%n помилки</numerusform>
            <numerusform>%n помилок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n помилка</numerusform>
            <numerusform>%n помилки</numerusform>
            <numerusform>%n помилок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попереджень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попереджень</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>немає файлу опису: набір показано як «%1», без автора</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>не вдається прочитати (%1): набір показано як «%2», без автора</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>не є описом набору (рядки «name=», «author=» і «text=», з назвою): набір показано як «%1», без автора</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>немає %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 є %2, а не звичайним файлом</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>є символьним посиланням: MunED ніколи не читає через нього, а експортований набір його пропускає</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>є %1, а не звичайним файлом: гра ніколи його не читає, а експортований набір його пропускає</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>гра не грає жодного рівня цього набору</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>гра грає рівні з 1 по %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>немає %1 і %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1, і %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>файл даних %1 поруч із зображенням є %2, а не звичайним файлом, тож рівень %3 ніколи не грається</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>зображення %1 поруч із файлом даних є %2, а не звичайним файлом, тож рівень %3 ніколи не грається</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>поруч із зображенням немає файлу даних %1, тож рівень %2 ніколи не грається</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>поруч із файлом даних немає зображення %1, тож рівень %2 ніколи не грається</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>ніколи не грається: %1 і зупиняється на рівні %2, бо %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; також %2</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>рівень не називає мелодії; гра грає замість неї %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>мелодія «%1» — не проста назва файлу, а гра шукає мелодії лише в теці набору і в своїй теці зі звуком; гра грає замість неї %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>мелодія «%1» у теці набору є %2, а таке гра ніколи не грає; гра грає замість неї %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>мелодії «%1» немає ні в теці набору, ні в теці зі звуком гри (%2); гра грає замість неї %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>у теці немає рівнів: набір починається з grid1.jpg і grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n рівень</numerusform>
            <numerusform>%n рівні</numerusform>
            <numerusform>%n рівнів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n рівень</numerusform>
            <numerusform>%n рівні</numerusform>
            <numerusform>%n рівнів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: набір «%2» — грається %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Не вдалося перейменувати %1 на %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Скасувати попередні перейменування теж не вдалося (%1): %2 тепер лежить у %3; усі інші файли на своїх місцях.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 лежить у %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Нічого не змінено.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Усі файли повернуто на свої місця.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Рівень %1 не можна завантажити з %2 і %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>теку рівнів не можна прочитати (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>зображення — символічне посилання, за ним гра не переходить</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>файл даних — символічне посилання, за ним гра не переходить</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>немає зображення</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>немає обох файлів</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>зображення не можна завантажити (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>немає файлу даних</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>файл даних не є файлом</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>файл даних не можна прочитати (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>у файлі даних рядків: %1 з %2</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>файл даних — %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; файл рівня менший за 400 байтів</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>більший за %1 байтів</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Не вдалося завантажити зображення спрайтів «%1»: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ПОМИЛКА: не вдається виділити звукові канали - звук вимкнено</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Випадковий лабіринт %1 зерна %2 не можна створити: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>рівні йдуть з 1 по %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не знайдено</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>тека, а не файл зображення</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>не файл, а канал або пристрій</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>файл не вдалося прочитати</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>файл більший за 64 МБ — завеликий для зображення</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>це не зображення, яке може прочитати ця програма</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>файл обрізано</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>зображення збережено більш ніж у %1 проходів — більше, ніж читає ця програма</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>у зображенні більше пікселів, ніж %1 x %2, — більше, ніж читає ця програма</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостатньо пам&apos;яті для зображення</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>це не зображення JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>символічне посилання, за ним гра не переходить</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>тека, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>немає рівня: у теці немає grid1.jpg з grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>рівень %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Файл рекордів %1 не можна використати: %2.

Він лишається як є. Ваш наступний результат почне нову таблицю, а старий файл тоді збережеться як %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Файл рекордів %1 не можна використати: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Його збережено як %1, і нова таблиця починається з рахунку цієї гри.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Ваш результат не можна зберегти: не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Ваш результат не можна зберегти: старі копії %2 (%1 шт.) не дають зберегти цю.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Ваш результат не можна зберегти: старий файл не можна перемістити в %1, тож він лишається як є.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Ваш результат не можна зберегти в %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>це символічне посилання, а не звичайний файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>його не можна прочитати (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>він завеликий для файлу рекордів</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>це не файл рекордів цієї гри</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>у ньому більше ніж %1 записів</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>рядок %1 довший за %2 байтів</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>рядок %1 не є записом результату</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>у рядку %1 є керівний символ</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>рядок %1 стоїть не по порядку</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>інша копія гри тримає її файл блокування %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>її файл блокування %1 не можна створити (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>її файл блокування %1 не можна створити</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>гра закривається</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>більший за %1 МіБ — більше, ніж вміщує повтор</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>це не повтор Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>створений новішою версією Gulpo: форма повтору %1, ця версія читає форми з 1 по %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>немає версії форми повтору</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>обрізаний: останній рядок — не «replay end»</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>текст після «replay end»</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>немає команди: повтор гри починається з Гра &gt; Почати</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>це не команда</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>повтор не починається з Гра &gt; Почати</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>набір рівнів «%1» змінився відтоді, як записано повтор, або не встановлений</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; гра одного рівня, зіграна з --level, перевіряється з --level ЗОБРАЖЕННЯ</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>повтор довший за %1 ігрових тактів</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>повтор пішов інакше: команда %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>— ігровий такт при зупиненому таймері гри</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>— секунда режиму сили при зупиненому його таймері</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>не вдається знайти зображення, рівні та звуки гри: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>«%1» не є назвою повторів, які записує гра</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>гру не можна записати як повтор: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>теку %1 не можна створити</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>у %1 нічого не можна записати: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 уже існує</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>залишки в %1 лишено до наступного разу: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>залишок %1 не можна вилучити: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>він не існує</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>це тека, а не архів</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>це %1, а не архів</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>його розмір %1 — більше, ніж може бути архів набору рівнів</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>він порожній, це не архів</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>це не архів zip або tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>читання архіву не може початися</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>архів пошкоджено або обрізано на %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>архів пошкоджено або обрізано (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>в архіві більше ніж %1 записів</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>в архіві немає файлів</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>архів розпаковується більш ніж у %1 МБ</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>в архіві більше однієї теки (%1 і %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>в архіві є файли і в теці %1, і поза нею</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>тека архіву %1 не може бути назвою набору рівнів</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>в архіві є %1 — такого файлу в наборі рівнів не буває</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>в архіві двічі є %1</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>в архіві немає рівня 1 («grid1.jpg» з «grid1.dat»)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>архів не називає свій набір: його файли не лежать у теці, і в ньому немає читабельного %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>запис не має назви</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>назву запису не можна прочитати як текст (її немає або вона не в тому кодуванні, що вказує архів)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>назва запису %1 не є текстом UTF-8; запакуйте набір знову з назвами в UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>запис %1 має абсолютний шлях</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>запис %1 опинився б поза текою набору</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>запис %1 має шлях, якого немає в жодній теці набору</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>запис %1 зашифровано; архів набору рівнів зберігає файли як є</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>запис %1 — жорстке посилання</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>запис %1 — символічне посилання</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>запис %1 — пристрій, канал або сокет, а не файл</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>запис %1 лежить глибше однієї теки; файли набору лежать разом</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 більший за %2 байтів — більше, ніж читає гра</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 не є зображенням JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 не можна прочитати як зображення (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>розмір %1 — %2 x %3; зображення рівня — %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>назва набору %1 не може бути назвою теки</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>назва %1 належить власним рівням гри</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>набір рівнів %1 уже встановлено в %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 — символічне посилання, а не встановлений там набір рівнів; його не чіпали</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 — файл, а не набір рівнів; його не чіпали</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 — не тека й не файл; це не чіпали</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>не вдається поставити набір на місце (%1) і повернути встановлений набір (%2): він лежить у %3, і гра поверне його під час наступного запуску</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>не вдається поставити набір на місце (%1); встановлений набір не змінено</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>не вдається відкласти встановлений набір (%1); встановлений набір не змінено</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>не вдається поставити набір на місце (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>немає теки для наборів рівнів (не задано ні XDG_DATA_HOME, ні HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>не вдається створити теку %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>не вдається створити теку в %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>не вдається вилучити теку %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>не вдається повернути набір рівнів %1 з %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>набір рівнів %1 лежить у %2, а на його місці щось, що не є набором рівнів</translation>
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
        <translation>Не вдається створити теку в %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 — тека; її не замінено</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 уже існує; додайте --force, щоб замінити</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Не вдається відсунути %1 убік: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 з’явився під час запису; додайте --force, щоб замінити</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; і %1 не вдалося повернути на місце (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Не вдається перемістити новий набір у %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Не вдається замінити %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; старий набір лишається в %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>порожнє зображення</translation>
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
        <translation>Кома</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Крапка з комою</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Двокрапка</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Скісна риска</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Зворотна скісна риска</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Апостроф</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Лапки</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Гравіс</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Мінус</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Ліва квадратна дужка</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Права квадратна дужка</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Зберегти &amp;як</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Вибрати &amp;музику</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Зображення</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Оновити зображення</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Рі&amp;вень</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Перевірити рівень</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Зображення за &amp;сіткою...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Створити &amp;лабіринт...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Грати рівень</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Перегляд</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>Панель &amp;набору</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Рівні %1 набору «%2» було додано й жодного разу не збережено: у них порожні сітки, створені командою «Додати рівень», які гра не може грати.

Прибрати їх з набору (у теку «removed» набору) чи залишити?</numerusform>
            <numerusform>Рівні %1 набору «%2» було додано й жодного разу не збережено: у них порожні сітки, створені командою «Додати рівень», які гра не може грати.

Прибрати їх з набору (у теку «removed» набору) чи залишити?</numerusform>
            <numerusform>Рівні %1 набору «%2» було додано й жодного разу не збережено: у них порожні сітки, створені командою «Додати рівень», які гра не може грати.

Прибрати їх з набору (у теку «removed» набору) чи залишити?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Залишити</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy для Windows — редактор рівнів</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Експорт набору...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Цих зображень немає в %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>Редактор працює без них; клітинка без зображення показує свій код.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Колір стрілок:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>На екрані немає місця для панелі набору поруч із сіткою.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Вибір файлу рівня..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Зображення рівнів JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Збереження даних рівня...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Дані рівня (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>без-назви</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Підтримувані файли (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Збереження зображення рівня...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Зображення за сіткою</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Колірна тема зображення:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Перевірка рівня</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Рівень змінено після відкриття чи збереження.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Зберегти зміни?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 уже існує.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Замінити його?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>зображення не вдалося туди записати</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>не вдалося запустити %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Прибрати рівень %1 з набору?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Його зображення і файл даних переносяться в теку «removed» набору, а наступні рівні зсуваються на один номер угору.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Створення лабіринту</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Ціле число від 0 до 4294967295: те саме зерно дає той самий лабіринт</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Інше</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Петлі:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>П&amp;рямі коридори:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Ліва й права половини дзер&amp;кальні</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Потім &amp;намалювати зображення (Зображення за сіткою) в темі</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Рівні набору</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Набір рівнів</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Додати рівень</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>При&amp;брати</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Вг&amp;ору</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Грати набір &amp;звідси</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;Властивості набору...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Скасувати в &amp;наборі</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Повторити в на&amp;борі</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Скасувати «%1» в &amp;наборі</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Повторити «%1» в на&amp;борі</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1, автор: %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Не граються (після пропуску чи половини пари): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 з %2 байт, які вміщує %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Властивості набору</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Перегляд</translation>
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
        <translation>Герой: жовтий диск із відкритим ротом, повернутий праворуч.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Автори</translation>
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
        <translation>Gulpo — гра з погонею в лабіринті
для стільниці Linux.

Зроблена на C++20, Qt 6 і SDL2_mixer,
з CMake, Ninja, GoogleTest і Google Benchmark.

Написана командою Munchy:
  правила гри, герой і привиди,
  малювання поля та рядок стану,
  вікна, меню й діалоги,
  звук і музика,
  зображення, рівні й мелодії,
  а також редактор рівнів MunED.

Звукові ефекти й музику зводить SDL2_mixer.

Музичні файли в теці audio —
модулі ProTracker (.mod): їх може зіграти
будь-який програвач модулів поза грою.

Звуки синтезовано спеціально для цієї гри.

Музика:
Файл	Назва	Автор
worn_all.mod	Gulpo&apos;s Theme	Команда Munchy
tune1.mod	First Bite	Команда Munchy
tune2.mod	Corridor Shuffle	Команда Munchy
tune3.mod	Ghost Waltz	Команда Munchy
tune4.mod	Power Pill Polka	Команда Munchy
tune5.mod	Midnight Maze	Команда Munchy
tune6.mod	Cherry Jam	Команда Munchy
tune7.mod	Haunted Halls	Команда Munchy
tune8.mod	Last Crumb	Команда Munchy

Дякуємо за гру!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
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
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Натисніть кнопку клавіші, потім натисніть клавішу, яку хочете використовувати замість неї.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Інша клавіша</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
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
        <source>&amp;End</source>
        <translation>&amp;Завершити</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорди</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Набір рівнів...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Випадкові лабіринти</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>П&amp;овтори...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Звукові ефекти</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>М&amp;узика</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Керування...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Не вдається завантажити зображення гри:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Не вдається завантажити зображення гри:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Гра працює без нього.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Гра працює без них.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Випадкові лабіринти</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Випадкові лабіринти %2, рівень %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>У цьому запуску гри повтори не зберігаються.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Повтор %1 не можна відтворити: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>повтор %1 не можна відтворити: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>повтор %1 не можна відтворювати далі: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Відтворює повтор рядка %1: %2, рахунок %3, рівень %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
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
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Рекорди: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Набір рівнів: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Результатів ще немає: закінчіть гру, щоб з&apos;явилася таблиця.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Дивитися</translation>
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
    <message>
        <source>Level Set</source>
        <translation>Набір рівнів</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набір</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Встановити...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>перевірка...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>без помилок</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>немає рівнів</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>є помилки</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Є помилки: %1</translation>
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
        <translation>Записані ігри, від найновішої: Дивитися відтворює вибрану.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Пошкоджено: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набір</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Дивитися</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Випадкові лабіринти, зерно %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>читання...</translation>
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
        <translation>Повернути гучність</translation>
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
        <translation>%1 - Демо - будь-яка клавіша чи клацання повернуть до заставки</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Повтор на паузі - Пропуск грає, S робить крок</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Повтор %2x - 1-4 швидкість, Пропуск пауза, S крок</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Повтор не можна відтворювати далі: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>демо %1 не можна відтворити: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Розмір вікна</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Повний екран</translation>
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
