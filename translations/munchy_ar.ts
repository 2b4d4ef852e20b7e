<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>الأداة 0: ترسم خلية خارج المتاهة</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>خارج المتاهة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>الأداة 1: ترسم خلية مفتوحة للأعلى</translation>
    </message>
    <message>
        <source>up</source>
        <translation>للأعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>الأداة 2: ترسم خلية مفتوحة لليمين</translation>
    </message>
    <message>
        <source>right</source>
        <translation>لليمين</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>أعلى ويمين</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>الأداة 3: ترسم خلية مفتوحة للأعلى ولليمين</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>للأعلى، لليمين</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>الأداة 4: ترسم خلية مفتوحة للأسفل</translation>
    </message>
    <message>
        <source>down</source>
        <translation>للأسفل</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>أعلى وأسفل</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>الأداة 5: ترسم خلية مفتوحة للأعلى وللأسفل</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>للأعلى، للأسفل</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>يمين وأسفل</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>الأداة 6: ترسم خلية مفتوحة لليمين وللأسفل</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>لليمين، للأسفل</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>أعلى ويمين وأسفل</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>الأداة 7: ترسم خلية مفتوحة للأعلى ولليمين وللأسفل</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>للأعلى، لليمين، للأسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>الأداة 8: ترسم خلية مفتوحة لليسار</translation>
    </message>
    <message>
        <source>left</source>
        <translation>لليسار</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>أعلى ويسار</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>الأداة 9: ترسم خلية مفتوحة للأعلى ولليسار</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>للأعلى، لليسار</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>يمين ويسار</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>الأداة A: ترسم خلية مفتوحة لليمين ولليسار</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>لليمين، لليسار</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>أعلى ويمين ويسار</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>الأداة B: ترسم خلية مفتوحة للأعلى ولليمين ولليسار</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>للأعلى، لليمين، لليسار</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>أسفل ويسار</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>الأداة C: ترسم خلية مفتوحة للأسفل ولليسار</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>للأسفل، لليسار</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>أعلى وأسفل ويسار</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>الأداة D: ترسم خلية مفتوحة للأعلى وللأسفل ولليسار</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>للأعلى، للأسفل، لليسار</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>يمين وأسفل ويسار</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>الأداة E: ترسم خلية مفتوحة لليمين وللأسفل ولليسار</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>لليمين، للأسفل، لليسار</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>أعلى ويمين وأسفل ويسار</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>الأداة F: ترسم خلية مفتوحة للأعلى ولليمين وللأسفل ولليسار</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>للأعلى، لليمين، للأسفل، لليسار</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>الخلية التي فوقها</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>الخلية التي تحتها</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>الخلية التي على يمينها</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>الخلية التي على يسارها</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>البايت 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>يحتوي الصف على %1 من رموز الخلايا بدلًا من 19؛ الخلايا الناقصة ليست من المتاهة</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>يحتوي الصف على %1 من المحارف؛ يُتجاهل ما بعد التاسع عشر منها</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 ليس رمز خلية (من 0 إلى 9 أو من A إلى F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>مفتوحة %1، نحو خلية خارج المتاهة</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>مفتوحة %1، لكن %2 ليست من المتاهة</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>مفتوحة %1، لكن رمز %2 ليس رمز خلية</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>مفتوحة %1، لكن %2 ليست مفتوحة %3: ممر باتجاه واحد</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>مفتوحة %1 فقط: طريق مسدود، والشبح لا يرجع أبدًا</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>خلية بداية اللاعب ليست خلية من المتاهة</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>خلية بداية الأشباح ليست مفتوحة لليمين، حيث تغادرها الأشباح</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>لا يمكن الوصول إليها من خلية بداية اللاعب: لا يمكن أكل حبتها أبدًا</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>بداية البطل</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>بداية الأشباح</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>العمود %1، الصف %2: %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>ملء الشاشة، والعودة إلى النافذة (وكذلك Escape)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>المفاتيح (الافتراضية؛ يختار Options &gt; Controls... غيرها):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>أثناء مشاهدة إعادة: من 1 إلى 4 (أو + و -) تشغلها بسرعة 1x أو 2x أو 4x أو 8x، والمسافة توقفها مؤقتًا،
وS أو النقطة تتقدم خطوة واحدة، وأي مفتاح آخر يعيد شاشة العنوان.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>العب ألعاب هذا التشغيل بـ &lt;النسبة&gt; من السرعة الأصلية، من 50 إلى 100 (يحفظ Options &gt; سرعة اللعبة سرعةً لكل تشغيل)؛ تجري اللعبة كما هي، لكن أبطأ.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: يأخذ --speed عددًا صحيحًا من %1 إلى %2، وليس &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>شبكة المتاهة</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 عمودًا في 13 صفًا. تحرك مفاتيح الأسهم الخلية الحالية وترسمها؛ وتختار المفاتيح من 0 إلى 9 ومن A إلى F المربع المرسوم.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>لم تكتب Set Properties شيئًا: الاسم والمؤلف والنص أكثر من %1 بايت التي يتسع لها %2.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>أمسك شبحٌ بـ Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>كلمة &quot;%1&quot; فوق شبح أحمر و Gulpo المذهول، والنجوم تدور حول رأسه.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>قبر Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>عبارة &quot;%1&quot; فوق شاهد قبر مكتوب عليه %2 وعليه صورة Gulpo، وثلاثة أشباح تطفو حوله.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo شبعان</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>عبارة &quot;%1&quot; فوق Gulpo مبتهجًا، أمام فمه ثلاث حبوب، والنجوم من حوله.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo البطل</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>كلمة &quot;%1&quot; فوق Gulpo وهو يلبس تاجًا ويقف على كأس ذهبية، والقصاصات الملونة تتساقط.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>آخ!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>بسلام</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>أنت البطل!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>يسار</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>يمين</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>التهم كل الحبوب  •  تفادَ الأشباح</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>أو مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ◂ %2 للعب</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>الأرواح:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>النقاط:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>الألوان الم&amp;خصّصة</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>أ&amp;ضف إلى الألوان المخصّصة</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>اخ&amp;تر لونًا من الشّاشة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left (Arabic, Hebrew), &quot;LTR&quot; for every other: Qt lays the windows out from it, as it does from its own translations.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Pills: %1 of %2</source>
        <translation>الحبوب: %1 من %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>الحبوب: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>المستوى: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>الأرواح: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>النقاط: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>القوة: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانيتان</numerusform>
            <numerusform>القوة: %n ثوانٍ</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانيتان</numerusform>
            <numerusform>القوة: %n ثوانٍ</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
            <numerusform>القوة: %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>لا مفتاح</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>أُضيف المستوى %1 من المجموعة &quot;%2&quot; ولم يُحفظ قط: فيه الشبكة الفارغة التي أنشأها Add Level، ولا يمكن للعبة أن تلعبه.

هل تزيله من المجموعة (إلى مجلد &quot;removed&quot; فيها) أم تبقيه؟</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>أُضيفت المستويات %1 من المجموعة &quot;%2&quot; ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها Add Level، ولا يمكن للعبة أن تلعبها.

هل تزيلها من المجموعة (إلى مجلد &quot;removed&quot; فيها) أم تبقيها؟</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;إزالة</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>إ&amp;بقاء</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>مستويات المجموعة</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 من %2 بايت يتسع لها %3</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (المفتاح %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;طلاء المربعات</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>طلاء المربعات (T): انقر أو اسحب لطلاء مربع اللوحة؛ ترسم مفاتيح الأسهم أثناء تحركها</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>طلاء المربعات</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;مسار</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>مسار (P): اسحب لرسم ممر؛ ترسمه مفاتيح الأسهم من الخلية الحالية</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>مسار</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;جدار</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>جدار (W): اسحب على طول جوانب الخلايا لإغلاقها بجدار؛ يغلق Shift+سهم ذلك الجانب من الخلية الحالية</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>جدار</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>م&amp;سح</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>مسح (X): اسحب لإفراغ الخلايا؛ تمسح مفاتيح الأسهم أثناء تحركها</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;غرفة</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>غرفة (R): اسحب مستطيلًا؛ أو Shift+الأسهم من الخلية الحالية، ثم Return (يلغيه Escape)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>غرفة</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>&amp;تحديد</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>تحديد (S): اسحب مستطيلًا؛ أو Shift+الأسهم من الخلية الحالية (يلغيه Escape)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>&amp;رسم متناظر</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>رسم متناظر (M): تنعكس كل ضربة من اليسار إلى اليمين أيضًا</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>رسم متناظر</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>لصق (Ctrl+V): تتبع الكتلة المنسوخة المؤشر؛ تضعها نقرة أو Return، وتحركها مفاتيح الأسهم خلية في كل مرة، ويلغيها Escape</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>&amp;عكس أفقي</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>عكس عمو&amp;دي</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>الشكر والتقدير</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>البطل: قرص أصفر بفم مفتوح، متجه إلى اليمين.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>اضغط، ثم اضغط المفتاح الذي تريد استخدامه بدلًا منه.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>اضغط مفتاحًا...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1، المفتاح الآخر: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>انتهت اللعبة. النقاط: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>خسرت روحًا: تبقّى %n روح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روحان</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n أرواح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روحًا</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>خسرت روحًا: تبقّى %n روح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روحان</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n أرواح</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روحًا</numerusform>
            <numerusform>خسرت روحًا: تبقّت %n روح</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>بدأ وضع القوة</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>انتهى وضع القوة</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>أُوقفت اللعبة مؤقتًا</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>استُؤنفت اللعبة</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>اكتملت اللعبة! النقاط: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>هل تريد إنهاء اللعبة الحالية؟</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;مستوى الصوت...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;سرعة اللعبة</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (السرعة الأصلية)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>التهم كل الحبوب في المتاهة وابتعد عن الأشباح؛ حبة القوة تتيح لك أكلها لبعض الوقت.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;التباين العالي</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - متوقفة مؤقتًا</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>البذرة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>يشغّل إعادة الصف %1: %2، النقاط %3، المستوى %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>مجموعات المستويات</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>مجموعات المستويات المثبّتة: يجعل زر &quot;حسنًا&quot; المجموعة المختارة هي التي يلعبها &quot;اللعبة &gt; ابدأ&quot;.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>الإعادات</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>الألعاب المسجلة، الأحدث أولًا: يشغّل Watch اللعبة المختارة.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;المؤثرات:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>مستوى صوت المؤثرات</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>ال&amp;موسيقى:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>مستوى صوت الموسيقى</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>احتفظ بمستويات الصوت هذه</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>أعد مستويات الصوت كما كانت</translation>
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
        <translation>&amp;لغة الواجهة (عند التشغيل التالي)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;لغة النظام</translation>
    </message>
</context>
</TS>
