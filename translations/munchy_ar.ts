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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>عكس أفقي</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>عكس رأسي</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>مسار</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>غرفة</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>جدار</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>ينتهي اسمه بـ«dat»، فيكون ملف بيانات المستوى هو الصورة نفسها ويكتب الحفظ فوقها. ينتهي اسم صورة المستوى بـ«.jpg».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>البايت 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>لا يوجد مستوى مفتوح: ابدأ مستوى بأمر «جديد» أو «فتح».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>تعذّر فتح %1 كصورة مستوى: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>تعذّر فتح %1: إنه مجلد وليس ملف بيانات مستوى</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>العمود %1، الصف %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>يحوي %1 محارف ليست رموز خانات (0 إلى 9، A إلى F) في %2. وهي معلَّمة على الشبكة وتبقى حتى يُطلى فوقها.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>تعذّر حفظ %1: الملف للقراءة فقط؛ لم يتغير الملف على القرص</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>اختيار الموسيقى</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>لا مشكلات: المستوى قابل للعب.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 و%2: لا تستطيع اللعبة لعب هذا المستوى كما هو.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 و%2: المستوى قابل للعب.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>تعذّرت كتابة صورة المستوى في %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>تعذّر توليد هذه المتاهة: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>توليد متاهة</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>لا توجد صورة مستوى للعب: افتح مستوى أو ارسم صورة بأمر «صورة من الشبكة».</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>تقرأ اللعبة المستوى من %1، وهو غير موجود بعد: احفظ المستوى أولًا.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>تعذّر تشغيل اللعبة: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>خطأ: يجب أن يكون حجم الصورة 640x447 بكسل!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>لم يوجد ملف بيانات صالح فأُنشئ واحد!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>حُفظ الملف!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>عذرًا، لا يمكن استخدام هذا اللون للأسهم</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>طلاء خانة</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>طلاء %n خانة</numerusform>
            <numerusform>طلاء خانة واحدة</numerusform>
            <numerusform>طلاء خانتين</numerusform>
            <numerusform>طلاء %n خانات</numerusform>
            <numerusform>طلاء %n خانة</numerusform>
            <numerusform>طلاء %n خانة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>مجلد وليس ملف بيانات مستوى</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>تتعذّر قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>الملف %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>الملف فارغ؛ يحتاج إلى سطر موسيقى و13 صفًا</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>ينتهي الملف بعد الصف %1؛ للمستوى 13 صفًا</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>يحتاج --export إلى مجلد مجموعة وملف FILE.zip واحد للكتابة</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>صُدِّرت ملفات المجموعة في %2 إلى %3 (عدد الملفات: %1)</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED، محرر مستويات Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>يفحص ملفات بيانات المستويات أو كل مستوى في مجلد مجموعة ويطبع كل مشكلة؛ لا تُفتح أي نافذة.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>يكتب مجموعة المستويات في &lt;مجلد&gt; كملف zip واحد، FILE.zip؛ لا تُفتح أي نافذة.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>ملفات بيانات المستويات أو مجلدات المجموعات المراد فحصها (مع --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>الأرشيف المراد كتابته (مع --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>الصورة المراد كتابتها (مع --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>عدد المستويات المراد توليدها (مع --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>يحتاج --check إلى ملفات بيانات مستويات</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>يحتاج --check إلى ملف بيانات مستوى أو مجلد مجموعة واحد على الأقل</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>يجب أن يكون %1 عددًا صحيحًا من %2 إلى %3، لا «%4»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>يجب أن يكون %1 عددًا صحيحًا من 0 إلى 4294967295، لا «%2»</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>تعذّر ترميز الصورة بصيغة JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>الحلقات %1، الاستقامة %2، متناظرة</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>الحلقات %1، الاستقامة %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>بذرة --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>يُستخدم --seed مع --generate-set؛ يأخذ --generate بذرته قيمةً له</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>يحتاج --generate إلى بذرة وصورة واحدة للكتابة، OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>يكتب --generate صورة ينتهي اسمها بـ.jpg، لا «%1»</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>وُلِّد %1 و%2 من البذرة %3 (%4، السمة %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 ليس مجلدًا؛ لا يستبدل --force إلا مجلد مجموعة مستويات</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>يحوي %1 الملف %2، وهو ليس من ملفات مجموعة مستويات؛ لم يُستبدل</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>يحتاج --generate-set إلى اسم مجلد جديد</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>يحتاج --generate-set إلى مجلد وعدد المستويات المراد توليدها، COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 موجود مسبقًا؛ أضف --force لاستبداله</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>لا تعطي هذه الخيارات إلا %n متاهة مختلفة؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
            <numerusform>لا تعطي هذه الخيارات إلا متاهة واحدة؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
            <numerusform>لا تعطي هذه الخيارات إلا متاهتين مختلفتين؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
            <numerusform>لا تعطي هذه الخيارات إلا %n متاهات مختلفة؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
            <numerusform>لا تعطي هذه الخيارات إلا %n متاهة مختلفة؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
            <numerusform>لا تعطي هذه الخيارات إلا %n متاهة مختلفة؛ اطلب مستويات أقل أو حلقات أكثر أو استقامة أقل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>وُلِّدت مجموعة من %n مستوى في %1 من البذرة %2 (%3)</numerusform>
            <numerusform>وُلِّدت مجموعة من مستوى واحد في %1 من البذرة %2 (%3)</numerusform>
            <numerusform>وُلِّدت مجموعة من مستويين في %1 من البذرة %2 (%3)</numerusform>
            <numerusform>وُلِّدت مجموعة من %n مستويات في %1 من البذرة %2 (%3)</numerusform>
            <numerusform>وُلِّدت مجموعة من %n مستوى في %1 من البذرة %2 (%3)</numerusform>
            <numerusform>وُلِّدت مجموعة من %n مستوى في %1 من البذرة %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>يكتب متاهة مولَّدة كصورة المستوى OUT.jpg وملف بياناتها OUT.dat؛ لا تُفتح أي نافذة.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>بذرة</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>يكتب مجموعة مستويات جديدة من COUNT متاهة مولَّدة، لا تتشابه اثنتان منها، في &lt;مجلد&gt;؛ لا تُفتح أي نافذة.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>البذرة الأولى لـ--generate-set (وإلا فبذرة من الساعة تُطبع).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>الحلقات المضافة إلى متاهة مولَّدة، من 0 إلى %1 (الافتراضي 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>كم مرة يستمر ممر مولَّد مستقيمًا، من 0 إلى %1 بالمئة (الافتراضي 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>يجعل النصف الأيمن من كل متاهة مولَّدة مرآةً لنصفها الأيسر.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>سمة ألوان الصور، من 1 إلى %1 (وإلا فحسب البذرة، أو حسب المستوى في مجموعة).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>يسمح لـ--generate و--generate-set باستبدال ما هو موجود.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>جرّب «MunED --help».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>يُستخدم --%1 مع --generate أو --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>لا يمكن استخدام --generate و--generate-set معًا</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>لا يمكن استخدام %1 مع --check أو --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>تصدير المجموعة</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>افتح مستوى أولًا: المجموعة هي المجلد الذي توجد فيه صورته.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>تصدير المجموعة باسم</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>أرشيفات مجموعات المستويات (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>ملفات المجموعة (%1) موجودة في %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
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
        <translation>المفاتيح (الافتراضية؛ يختار «الخيارات &gt; التحكم...» غيرها):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>أثناء مشاهدة إعادة: من 1 إلى 4 (أو + و -) تشغلها بسرعة 1x أو 2x أو 4x أو 8x، والمسافة توقفها مؤقتًا،
وS أو النقطة تتقدم خطوة واحدة، وأي مفتاح آخر يعيد شاشة العنوان.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>العب ألعاب هذا التشغيل بـ&lt;نسبة&gt; من السرعة الأصلية، من 50 إلى 100 (تحفظ «الخيارات &gt; سرعة اللعبة» سرعة لكل تشغيل)؛ تجري اللعبة كما هي، لكن أبطأ.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>نسبة</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: يأخذ --speed عددًا صحيحًا من %1 إلى %2، لا «%3»</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>صورة المستوى %1 غير موجودة</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>صورة المستوى %1 ليست ملفًا</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>ملف بيانات المستوى %1 غير موجود</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>ملف بيانات المستوى %1 ليس ملفًا</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>الإعادة %1 غير موجودة</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>الإعادة %1 ليست ملفًا</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>مجموعة المستويات %1 غير موجودة</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>مجموعة المستويات %1 ليست مجلدًا</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>لا تحوي مجموعة المستويات %1 أي مستوى: يلزمها grid1.jpg وgrid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>يحتاج --levels إلى مسار مجلد مجموعة مستويات</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>يحتاج --level إلى مسار صورة مستوى</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>ليس --first-level %1 مستوى من المجموعة: فيها المستوى 1 فقط</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>ليس --first-level %1 مستوى من المجموعة: فيها المستويات من 1 إلى %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo، لعبة مطاردة في متاهة. يلعب «اللعبة &gt; ابدأ» مجموعة المستويات المختارة (المستويات بجانب البرنامج إلى أن يختار «اللعبة &gt; مجموعة المستويات...» غيرها)، أو المجموعة المعطاة بـ--levels، أو المستوى المعطى بـ--level وحده.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>العب المستوى الذي صورته (JPEG بمقاس 640 x 447) هي &lt;صورة&gt; وحده؛ ملف بياناته بجانبه بالاسم نفسه منتهيًا بـ«dat» (maze.jpg، maze.dat). إنهاؤه يُتمّ اللعبة.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>العب في هذا التشغيل مجموعة المستويات في المجلد &lt;مجلد&gt; (grid1.jpg وgrid1.dat، grid2.jpg وgrid2.dat، ...) بدل المختارة.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>ابدأ كل لعبة من المستوى &lt;n&gt; من المجموعة لتجربة مستوياتها اللاحقة؛ لا تُسجَّل نقاط لعبة كهذه.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>ثبّت مجموعة المستويات الموجودة في &lt;أرشيف&gt; (ملف .zip) بين مجموعات مستويات المستخدم، واطبع أين وُضعت ثم اخرج؛ لا تُفتح أي نافذة.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>مع --install-levels: استبدل مجموعة مستويات مثبّتة بالاسم نفسه.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>أعد لعب الإعادة في &lt;ملف&gt; بأقصى سرعة ودون نافذة، واطبع النقاط والمستوى والأرواح التي تنتهي بها؛ أو اذكر لماذا لا يمكن لعبها (مجموعة مستوياتها تغيّرت أو مفقودة، أو الملف أحدث أو تالف، أو اللعبة سارت على نحو آخر) واخرج بالحالة 1. يُبحث عن مستوياتها بين مجموعات المستويات، وفي مجموعة --levels أو مستوى --level إن أُعطيا.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>ارسم النافذة في هذا التشغيل أكبر بـ&lt;معامل&gt; مرات، من 1 إلى 4 (الحجم الذي لا تتسع له الشاشة يصير أكبر حجم تتسع له).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>معامل</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>املأ الشاشة في هذا التشغيل (F11 يخرج منها).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>يلعب «اللعبة &gt; متاهات عشوائية» متاهات البذرة &lt;n&gt;، من 0 إلى 4294967295، بدل متاهة اليوم.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>شاهد الإعادة في &lt;ملف&gt; حالما تُفتح النافذة.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>شغّل الإعادة في &lt;ملف&gt; بأسرع ما تستطيع النافذة رسمها بحجمها، ثم اطبع عدد النبضات في الثانية ومتوسط زمن الإطار وأسوأه واخرج.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>جرّب «Munchy --help».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>وسيط غير متوقع %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>يأخذ --zoom عددًا صحيحًا من 1 إلى 4، لا %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>يأخذ --seed عددًا صحيحًا من 0 إلى 4294967295، لا %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>لا يمكن إعطاء --level و--levels معًا</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>يلعب --verify-replay اللعبة التي سجّلتها إعادته: لا يأخذ --first-level ولا --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>يحتاج --verify-replay إلى ملف إعادة</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>لا يمكن إعطاء --replay و--timedemo معًا</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>يحتاج --timedemo إلى مسار إعادة</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>يحتاج --replay إلى مسار إعادة</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>لا يجتمع --install-levels و--level</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>يحتاج --install-levels إلى أرشيف</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>يُستعمل --replace مع --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>يحتاج --first-level إلى رقم مستوى من 1 فما فوق، لا %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>لا يمكن لعب %1: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>النقاط %1، المستوى %2، الأرواح %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>ثُبّتت مجموعة المستويات «%1» في %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>لم يُثبَّت %1: %2؛ أضف --replace لاستبدالها</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>لم يُثبَّت %1: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>تعذّر العثور على صور اللعبة ومستوياتها وأصواتها:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>أُعيدت مجموعة المستويات «%1» إلى مكانها بعد تثبيت انقطع</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>لا تُسجَّل هذه اللعبة: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>تثبيت مجموعة مستويات</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>مجموعة المستويات «%1» مثبّتة من قبل. أتستبدلها؟</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>ثُبّتت مجموعة المستويات «%1» في %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>لم يُثبَّت %1: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>مجموعات المستويات (*.zip *.tar *.tar.gz *.tgz);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>المفتاح %1 مستعمل من قبل لـ«%2». اختر مفتاحًا آخر، أو غيّر «%2» أولًا.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>لا يمكن استعمال المفتاح %1 في اللعبة.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>لا مكان هناك لمفتاح آخر.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>لم تكتب Set Properties شيئًا: الاسم والمؤلف والنص أكثر من %1 بايت التي يتسع لها %2.</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>إزالة المستوى</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>تعذّرت إضافة المستوى %1: يوجد %2 في %3 بلا قرينه. انقله خارج المجلد أو أعطه قرينه أولًا.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>تعذّرت إضافة المستوى %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>إضافة مستوى</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>تعذّرت إزالة %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>ملف تتعذّر قراءته (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 هو %2: لا تكتب «خصائص المجموعة» وصفًا مكانه. أزِله ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>خصائص المجموعة</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>المستوى المفتوح ليس من مستويات مجموعة: افتح أولًا مستوى gridN.jpg من مجلد مجموعة.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>تعذّر تشغيل اللعبة: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>غير مقروء</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>قابل للعب</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>LevelTheme</name>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>زمردي</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ياقوتي</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>كهرماني</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>جليدي</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>فولاذي</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>يا للأسف!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>التهمه شبح جائع!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>انتهت مغامرة Gulpo!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>اكتمل المستوى!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>اكتملت اللعبة!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>مفتوحة إلى الأعلى، نحو خانة خارج المتاهة</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>مفتوحة إلى اليمين، نحو خانة خارج المتاهة</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>مفتوحة إلى الأسفل، نحو خانة خارج المتاهة</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>مفتوحة إلى اليسار، نحو خانة خارج المتاهة</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>مفتوحة إلى الأعلى، نحو الخانة التي فوقها، وهي ليست من المتاهة</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>مفتوحة إلى اليمين، نحو الخانة التي على يمينها، وهي ليست من المتاهة</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>مفتوحة إلى الأسفل، نحو الخانة التي تحتها، وهي ليست من المتاهة</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>مفتوحة إلى اليسار، نحو الخانة التي على يسارها، وهي ليست من المتاهة</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>مفتوحة إلى الأعلى، نحو الخانة التي فوقها، ورمزها ليس رمز خانة</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>مفتوحة إلى اليمين، نحو الخانة التي على يمينها، ورمزها ليس رمز خانة</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>مفتوحة إلى الأسفل، نحو الخانة التي تحتها، ورمزها ليس رمز خانة</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>مفتوحة إلى اليسار، نحو الخانة التي على يسارها، ورمزها ليس رمز خانة</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>مفتوحة إلى الأعلى، لكن الخانة التي فوقها ليست مفتوحة إلى الأسفل: ممر باتجاه واحد</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>مفتوحة إلى اليمين، لكن الخانة التي على يمينها ليست مفتوحة إلى اليسار: ممر باتجاه واحد</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>مفتوحة إلى الأسفل، لكن الخانة التي تحتها ليست مفتوحة إلى الأعلى: ممر باتجاه واحد</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>مفتوحة إلى اليسار، لكن الخانة التي على يسارها ليست مفتوحة إلى اليمين: ممر باتجاه واحد</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>مفتوحة إلى الأعلى فقط: طريق مسدود، والشبح لا يعود أدراجه أبدًا</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>مفتوحة إلى اليمين فقط: طريق مسدود، والشبح لا يعود أدراجه أبدًا</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>مفتوحة إلى الأسفل فقط: طريق مسدود، والشبح لا يعود أدراجه أبدًا</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>مفتوحة إلى اليسار فقط: طريق مسدود، والشبح لا يعود أدراجه أبدًا</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>في الصف %n رمز خانة بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
            <numerusform>في الصف رمز خانة واحد بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
            <numerusform>في الصف رمزا خانة بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
            <numerusform>في الصف %n رموز خانات بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
            <numerusform>في الصف %n رمز خانة بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
            <numerusform>في الصف %n رمز خانة بدل 19؛ الخانات الناقصة ليست من المتاهة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>في الصف %n محرف؛ يُتجاهل ما بعد التاسع عشر</numerusform>
            <numerusform>في الصف محرف واحد؛ يُتجاهل ما بعد التاسع عشر</numerusform>
            <numerusform>في الصف محرفان؛ يُتجاهل ما بعد التاسع عشر</numerusform>
            <numerusform>في الصف %n محارف؛ يُتجاهل ما بعد التاسع عشر</numerusform>
            <numerusform>في الصف %n محرفًا؛ يُتجاهل ما بعد التاسع عشر</numerusform>
            <numerusform>في الصف %n محرف؛ يُتجاهل ما بعد التاسع عشر</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>«%1» ليس رمز خانة (0 إلى 9 أو A إلى F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>البايت 0x%1 ليس رمز خانة (0 إلى 9 أو A إلى F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>خانة بداية اللاعب ليست خانة متاهة</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>خانة بداية الأشباح ليست مفتوحة إلى اليمين، حيث تغادرها الأشباح</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>لا يمكن بلوغها من خانة بداية اللاعب: لا يمكن أكل حبتها أبدًا</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>العمود %1، الصف %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (تحذير)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n خطأ</numerusform>
            <numerusform>خطأ واحد</numerusform>
            <numerusform>خطآن</numerusform>
            <numerusform>%n أخطاء</numerusform>
            <numerusform>%n خطأً</numerusform>
            <numerusform>%n خطأ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n خطأ</numerusform>
            <numerusform>خطأ واحد</numerusform>
            <numerusform>خطآن</numerusform>
            <numerusform>%n أخطاء</numerusform>
            <numerusform>%n خطأً</numerusform>
            <numerusform>%n خطأ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n تحذير</numerusform>
            <numerusform>تحذير واحد</numerusform>
            <numerusform>تحذيران</numerusform>
            <numerusform>%n تحذيرات</numerusform>
            <numerusform>%n تحذيرًا</numerusform>
            <numerusform>%n تحذير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n تحذير</numerusform>
            <numerusform>تحذير واحد</numerusform>
            <numerusform>تحذيران</numerusform>
            <numerusform>%n تحذيرات</numerusform>
            <numerusform>%n تحذيرًا</numerusform>
            <numerusform>%n تحذير</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>لا يوجد ملف وصف: تظهر المجموعة باسم «%1» بلا مؤلف</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>تتعذّر قراءته (%1): تظهر المجموعة باسم «%2» بلا مؤلف</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>ليس وصف مجموعة (أسطر «name=» و«author=» و«text=» مع اسم): تظهر المجموعة باسم «%1» بلا مؤلف</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 هو %2، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>رابط رمزي: لا يقرأ MunED عبره أبدًا، والمجموعة المصدَّرة تستبعده</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>هو %1، وليس ملفًا عاديًا: لا تقرؤه اللعبة أبدًا، والمجموعة المصدَّرة تستبعده</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>لا تلعب اللعبة أي مستوى من هذه المجموعة</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>تلعب اللعبة المستويات من 1 إلى %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 و%2 مفقودان</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1، و%2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>ملف البيانات %1 بجانب الصورة هو %2، وليس ملفًا عاديًا، لذا لا يُلعب المستوى %3 أبدًا</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>الصورة %1 بجانب ملف البيانات هي %2، وليست ملفًا عاديًا، لذا لا يُلعب المستوى %3 أبدًا</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>لا يوجد بجانب الصورة ملف بيانات %1، لذا لا يُلعب المستوى %2 أبدًا</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>لا توجد بجانب ملف البيانات صورة %1، لذا لا يُلعب المستوى %2 أبدًا</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>لا يُلعب أبدًا: %1 وتتوقف عند المستوى %2، لأن %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1؛ و%2 أيضًا</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>لا يسمّي المستوى لحنًا؛ تعزف اللعبة %1 بدلًا منه</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>اللحن «%1» ليس اسم ملف بسيطًا، واللعبة لا تبحث عن الألحان إلا في مجلد المجموعة ومجلد الصوت الخاص بها؛ تعزف اللعبة %2 بدلًا منه</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>اللحن «%1» في مجلد المجموعة هو %2، ولا تعزفه اللعبة أبدًا؛ تعزف اللعبة %3 بدلًا منه</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>اللحن «%1» ليس في مجلد المجموعة ولا في مجلد صوت اللعبة (%2)؛ تعزف اللعبة %3 بدلًا منه</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>لا يحوي المجلد أي مستوى: تبدأ المجموعة بـgrid1.jpg وgrid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n مستوى</numerusform>
            <numerusform>مستوى واحد</numerusform>
            <numerusform>مستويان</numerusform>
            <numerusform>%n مستويات</numerusform>
            <numerusform>%n مستوى</numerusform>
            <numerusform>%n مستوى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n مستوى</numerusform>
            <numerusform>مستوى واحد</numerusform>
            <numerusform>مستويان</numerusform>
            <numerusform>%n مستويات</numerusform>
            <numerusform>%n مستوى</numerusform>
            <numerusform>%n مستوى</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: المجموعة «%2» تُلعب فيها %3؛ %4، %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>تعذّرت إعادة تسمية %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>فشل أيضًا التراجع عن إعادات التسمية السابقة (%1): صار %2 في %3؛ وكل ملف آخر في مكانه.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 موجود في %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>أُعيد كل ملف إلى مكانه.</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>تعذّر تحميل المستوى %1 من %2 و%3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>تعذّرت قراءة مجلد المستويات (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>الصورة رابط رمزي لا يُتبع</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>ملف البيانات رابط رمزي لا يُتبع</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>الصورة مفقودة</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>الملفان كلاهما مفقودان</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>تعذّر تحميل الصورة (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>ملف البيانات مفقود</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>ملف البيانات ليس ملفًا</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>تعذّرت قراءة ملف البيانات (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>في ملف البيانات %1 من أسطره الـ%2 فقط</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>ملف البيانات %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1؛ ملف المستوى أقل من 400 بايت</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>تعذّر تحميل صورة الرسوم «%1»: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>خطأ: تعذّر حجز قنوات الصوت - عُطّل الصوت</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>تعذّر إنشاء المتاهة العشوائية %1 للبذرة %2: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>المستويات من 1 إلى %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>مجلد، لا ملف صورة</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>ليس ملفًا بل أنبوب أو جهاز</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>الملف أكبر من 64 ميغابايت، وهو كبير جدًا على صورة</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>ليس صورة يستطيع هذا البرنامج قراءتها</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>الملف مبتور</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>الصورة محفوظة في أكثر من %1 مسحًا، أكثر مما يقرأ هذا البرنامج</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>في الصورة بكسلات أكثر من %1 x %2، أكثر مما يقرأ هذا البرنامج</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>لا تكفي الذاكرة للصورة</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>ليست صورة JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>رابط رمزي لا يُتبع</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>مجلد، لا ملف</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>لا مستوى: ليس في المجلد grid1.jpg مع grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>المستوى %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>لا يمكن استعمال ملف أفضل النتائج %1: %2.

سيبقى كما هو. نتيجتك التالية تبدأ جدولًا جديدًا، ويُحفظ الملف القديم حينئذ باسم %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>لا يمكن استعمال ملف أفضل النتائج %1: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>حُفظ باسم %1، ويبدأ جدول جديد بنتيجة هذه اللعبة.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>تعذّر حفظ نتيجتك: تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>تعذّر حفظ نتيجتك: نسخ أقدم من %2 (عددها %1) تحول دون حفظ هذه.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>تعذّر حفظ نتيجتك: تعذّر نقل الملف القديم إلى %1، فبقي كما هو.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>تعذّر حفظ نتيجتك في %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>إنه رابط رمزي، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد، لا ملف</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>تعذّرت قراءته (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>إنه أكبر من أن يكون ملف أفضل النتائج</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>ليس ملف أفضل النتائج لهذه اللعبة</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>فيه أكثر من %1 مدخلات</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>السطر %1 أطول من %2 بايت</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>السطر %1 ليس مدخل نتيجة</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>في السطر %1 محرف تحكم</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>السطر %1 ليس في ترتيبه</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>نسخة أخرى من اللعبة تمسك ملف القفل %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>تعذّر إنشاء ملف القفل %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>تعذّر إنشاء ملف القفل %1</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>اللعبة تُغلق</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>أكبر من %1 ميبيبايت، أكثر مما تحويه إعادة</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>ليست إعادة من Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>صنعها إصدار أحدث من Gulpo: صيغة الإعادة %1، وهذا يقرأ الصيغ من 1 إلى %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>لا إصدار لصيغة الإعادة</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>مبتورة: السطر الأخير ليس «replay end»</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>نص بعد «replay end»</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>لا أمر: إعادة اللعبة تبدأ بـ«اللعبة &gt; ابدأ»</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>ليس أمرًا</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>الإعادة لا تبدأ بـ«اللعبة &gt; ابدأ»</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>تغيّرت مجموعة المستويات «%1» منذ تسجيل الإعادة، أو أنها غير مثبّتة</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1؛ لعبة المستوى الواحد الملعوبة بـ--level يُتحقق منها بـ--level صورة</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>الإعادة أطول من %1 نبضة لعب</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>سارت الإعادة على نحو آخر: الأمر %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>نبضة لعب ومؤقت اللعبة متوقف</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>ثانية من وضع القوة ومؤقته متوقف</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>تعذّر العثور على صور اللعبة ومستوياتها وأصواتها: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>«%1» ليس اسمًا من أسماء الإعادات التي تكتبها اللعبة</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>تعذّرت كتابة اللعبة إعادةً: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>لا يمكن كتابة شيء في %1: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 موجود من قبل</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>بقايا %1 متروكة للمرة القادمة: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>تعذّر حذف البقية %1: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>إنه مجلد، لا أرشيف</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>إنه %1، لا أرشيف</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>حجمه %1، أكثر مما يمكن أن يكون عليه أرشيف مجموعة مستويات</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>إنه فارغ، لا أرشيف</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>ليس أرشيف zip ولا tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>تعذّر بدء قراءة الأرشيف</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>الأرشيف تالف أو مبتور عند %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>الأرشيف تالف أو مبتور (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>في الأرشيف أكثر من %1 مدخل</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>ليس في الأرشيف ملفات</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>يُفك الأرشيف إلى أكثر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>في الأرشيف أكثر من مجلد (%1 و%2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>في الأرشيف ملفات داخل المجلد %1 وخارجه</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>لا يصلح مجلد الأرشيف %1 اسمًا لمجموعة مستويات</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>في الأرشيف %1، وهو نوع من الملفات لا تحويه مجموعة مستويات أبدًا</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>في الأرشيف %1 مرتين</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>ليس في الأرشيف المستوى 1 («grid1.jpg» مع «grid1.dat»)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>لا يسمّي الأرشيف مجموعته: ملفاته ليست في أي مجلد، وليس فيه %1 مقروء</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>مدخل بلا اسم</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>تعذّرت قراءة اسم مدخل نصًا (الاسم مفقود، أو ليس بالترميز الذي يذكره الأرشيف)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>اسم المدخل %1 ليس نصًا بترميز UTF-8؛ احزم المجموعة من جديد بأسماء UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>للمدخل %1 مسار مطلق</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>سيقع المدخل %1 خارج مجلد المجموعة</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>للمدخل %1 مسار لا يحويه أي مجلد مجموعة</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>المدخل %1 مشفّر؛ أرشيف مجموعة المستويات يحوي ملفاتها كما هي</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>المدخل %1 رابط صلب</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>المدخل %1 رابط رمزي</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>المدخل %1 جهاز أو أنبوب أو مقبس، لا ملف</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>المدخل %1 أعمق من مجلد واحد؛ ملفات المجموعة تكون معًا</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 أكبر من %2 بايت، أكثر مما تقرأ اللعبة</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 ليست صورة JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>تعذّرت قراءة %1 صورةً (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>مقاس %1 هو %2 x %3؛ ومقاس صورة المستوى %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>لا يصلح اسم المجموعة %1 اسمًا لمجلد</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>الاسم %1 لمستويات اللعبة نفسها</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>مجموعة المستويات %1 مثبّتة من قبل في %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 رابط رمزي، لا مجموعة مستويات مثبّتة هناك؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 ملف، لا مجموعة مستويات؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 ليس مجلدًا ولا ملفًا؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>تعذّر وضع المجموعة في مكانها (%1)، ولا إعادة المجموعة المثبّتة (%2): هي في %3، وستعيدها اللعبة في تشغيلها القادم</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>تعذّر وضع المجموعة في مكانها (%1)؛ لم تتغير المجموعة المثبّتة</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>تعذّر إزاحة المجموعة المثبّتة جانبًا (%1)؛ لم تتغير المجموعة المثبّتة</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>تعذّر وضع المجموعة في مكانها (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>لا مجلد لمجموعات المستويات (لم يُضبط XDG_DATA_HOME ولا HOME)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>تعذّر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>تعذّر إنشاء مجلد في %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>تعذّر حذف المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>تعذّرت إعادة مجموعة المستويات %1 من %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>مجموعة المستويات %1 في %2، وفي مكانها شيء ليس مجموعة مستويات</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>تعذّر إنشاء مجلد في %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 مجلد؛ لم يُستبدل</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 موجود مسبقًا؛ أضف --force لاستبداله</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>تعذّر إزاحة %1 جانبًا: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>ظهر %1 أثناء الكتابة؛ أضف --force لاستبداله</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>؛ وتعذّرت إعادة %1 إلى مكانه (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>تعذّر نقل المجموعة الجديدة إلى %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>تعذّر استبدال %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>؛ وبقيت المجموعة القديمة في %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>صورة فارغة</translation>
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
    <message>
        <source>pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>فاصلة منقوطة</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>نقطتان</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>شرطة مائلة</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>شرطة مائلة عكسية</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>فاصلة عليا</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>علامة تنصيص</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>علامة نبر</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>قوس مربع أيسر</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>قوس مربع أيمن</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>حفظ &amp;باسم</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>ا&amp;ختيار الموسيقى</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;صورة</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;تحديث العرض</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>م&amp;ستوى</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;فحص المستوى</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>صورة من ال&amp;شبكة...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>توليد م&amp;تاهة...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;لعب المستوى</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>لوحة ال&amp;مجموعة</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
            <numerusform>أُضيفت المستويات %1 من المجموعة «%2» ولم تُحفظ قط: فيها الشبكات الفارغة التي أنشأها أمر «إضافة مستوى»، ولا تستطيع اللعبة لعبها.

هل تزيلها من المجموعة (إلى مجلد «removed» في المجموعة) أم تبقيها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;إزالة</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>إ&amp;بقاء</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy لنظام Windows – محرر المستويات</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>ت&amp;صدير المجموعة...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>هذه الصور مفقودة من %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>يعمل المحرر بدونها؛ والخانة التي بلا صورة تُظهر رمزها.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>لون الأسهم:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>لا مكان على الشاشة للوحة المجموعة بجانب الشبكة.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>اختيار ملف مستوى..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>صور مستويات JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>حفظ بيانات المستوى...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>بيانات المستوى (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>بلا-عنوان</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>الملفات المدعومة (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>حفظ صورة المستوى...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>صورة من الشبكة</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>سمة ألوان الصورة:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>فحص المستوى</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>تغيّر المستوى منذ فتحه أو حفظه.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 موجود مسبقًا.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>تعذّرت كتابة الصورة هناك</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>تعذّر تشغيل %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>إزالة المستوى %1 من المجموعة؟</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>تُنقل صورته وملف بياناته إلى مجلد «removed» في المجموعة، وتتقدم المستويات التي بعده رقمًا واحدًا.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>توليد متاهة</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>عدد صحيح من 0 إلى 4294967295: البذرة نفسها تعطي المتاهة نفسها</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;أخرى</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>ال&amp;بذرة:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>ال&amp;حلقات:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>ممرات م&amp;ستقيمة:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>اليسار واليمين م&amp;تناظران</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>ثم &amp;ارسم صورتها (صورة من الشبكة) بالسمة</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>مستويات المجموعة</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>مجموعة المستويات</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>إ&amp;ضافة مستوى</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;رفع</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>إ&amp;نزال</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>لعب المجموعة من &amp;هنا</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;خصائص المجموعة...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>تراجع في ال&amp;مجموعة</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>إعادة &amp;في المجموعة</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>تراجع عن «%1» في ال&amp;مجموعة</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>إعادة «%1» &amp;في المجموعة</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 من تأليف %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>لا تُلعب (بعد فجوة أو نصف زوج): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 من %2 بايت يتسع لها %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>خصائص المجموعة</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>الا&amp;سم:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>ال&amp;مؤلف:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>ال&amp;نص:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>تكبير &amp;%1x</translation>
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
        <translation>البطل: قرص أصفر بفم مفتوح، متجه إلى اليمين.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>الشكر والتقدير</translation>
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
        <translation>هذه Gulpo، لعبة مطاردة في متاهة
لسطح مكتب لينكس.

بُنيت بـC++20 وQt 6 وSDL2_mixer،
وبـCMake وNinja وGoogleTest وGoogle Benchmark.

كتبها فريق Munchy:
  قواعد اللعبة والبطل والأشباح،
  رسم الملعب وشريط الحالة،
  النوافذ والقوائم ومربعات الحوار،
  الصوت والموسيقى،
  الصور والمستويات والألحان،
  ومحرر المستويات MunED.

يمزج SDL2_mixer المؤثرات الصوتية والموسيقى.

ملفات الموسيقى في مجلد audio
وحدات ProTracker ‏(.mod): يستطيع أي مشغّل
وحدات تشغيلها خارج اللعبة.

رُكّبت الأصوات لهذه اللعبة خصيصًا.

الموسيقى:
الملف	العنوان	المؤلف
worn_all.mod	Gulpo&apos;s Theme	فريق Munchy
tune1.mod	First Bite	فريق Munchy
tune2.mod	Corridor Shuffle	فريق Munchy
tune3.mod	Ghost Waltz	فريق Munchy
tune4.mod	Power Pill Polka	فريق Munchy
tune5.mod	Midnight Maze	فريق Munchy
tune6.mod	Cherry Jam	فريق Munchy
tune7.mod	Haunted Halls	فريق Munchy
tune8.mod	Last Crumb	فريق Munchy

شكرًا لأنك لعبت!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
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
    <message>
        <source>Controls</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>انقر زر مفتاح، ثم اضغط المفتاح الذي تريد استعماله بدلًا منه.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>مفتاح آخر</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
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
        <translation>مستوى ال&amp;صوت...</translation>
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
        <source>&amp;End</source>
        <translation>إن&amp;هاء</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;إيقاف مؤقت</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>أفضل ال&amp;نتائج</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>مجموعة ال&amp;مستويات...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>متاهات &amp;عشوائية</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>الإعا&amp;دات...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>ال&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;مؤثرات صوتية</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>م&amp;وسيقى</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>ال&amp;تحكم...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>تعذّر تحميل صورة من صور اللعبة:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>تعذّر تحميل صور من صور اللعبة:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>تعمل اللعبة من دونها.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>تعمل اللعبة من دونها.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>متاهات عشوائية</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - متاهات عشوائية %2، المستوى %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>لا تُحفظ إعادات في هذا التشغيل للعبة.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>تعذّر تشغيل الإعادة %1: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>تعذّر تشغيل الإعادة %1: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>تعذّر مواصلة تشغيل الإعادة %1: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>يشغّل إعادة الصف %1: %2، النقاط %3، المستوى %4</translation>
    </message>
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
        <source>High Scores</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>أفضل النتائج: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>مجموعة المراحل: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>لا نتائج بعد: أكمل لعبة ليبدأ الجدول.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>شاهد</translation>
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
    <message>
        <source>Level Set</source>
        <translation>مجموعة المستويات</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>الفحص</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>تثبيت...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>جارٍ الفحص...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>سليمة</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>لا مستويات</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>فيها مشكلات</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>فيها مشكلات: %1</translation>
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
        <translation>الألعاب المسجلة، الأحدث أولًا: يشغّل «شاهد» اللعبة المختارة.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>تالف: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>المجموعة</translation>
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
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>شاهد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>متاهات عشوائية، البذرة %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>جارٍ القراءة...</translation>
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
        <translation>ال&amp;مؤثرات:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>مستوى صوت المؤثرات</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>الموس&amp;يقى:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>مستوى صوت الموسيقى</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>إبقاء مستويات الصوت هذه</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>إعادة مستويات الصوت</translation>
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
        <translation>%1 - عرض - أي مفتاح أو نقرة للعودة إلى الشاشة الأولى</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - الإعادة متوقفة - المسافة تشغّل، وS خطوة</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - الإعادة %2x - 1-4 السرعة، المسافة إيقاف، S خطوة</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>تعذّر مواصلة تشغيل الإعادة: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>تعذّر تشغيل العرض %1: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;حجم النافذة</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>ملء ال&amp;شاشة</translation>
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
