<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>工具 0：绘制迷宫外的格子</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>迷宫外</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>工具 1：绘制向上开口的格子</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>工具 2：绘制向右开口的格子</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>上和右</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>工具 3：绘制向上和右开口的格子</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>上、右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>工具 4：绘制向下开口的格子</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>上和下</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>工具 5：绘制向上和下开口的格子</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>上、下</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>右和下</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>工具 6：绘制向右和下开口的格子</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>右、下</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>上、右和下</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>工具 7：绘制向上、右和下开口的格子</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>上、右、下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>工具 8：绘制向左开口的格子</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>上和左</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>工具 9：绘制向上和左开口的格子</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>上、左</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>右和左</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>工具 A：绘制向右和左开口的格子</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>右、左</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>上、右和左</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>工具 B：绘制向上、右和左开口的格子</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>上、右、左</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>下和左</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>工具 C：绘制向下和左开口的格子</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>下、左</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>上、下和左</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>工具 D：绘制向上、下和左开口的格子</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>上、下、左</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>右、下和左</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>工具 E：绘制向右、下和左开口的格子</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>右、下、左</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>上、右、下和左</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>工具 F：绘制向上、右、下和左开口的格子</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>上、右、下、左</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>主角的起点</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>幽灵的起点</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>第 %1 列，第 %2 行：%3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>左右翻转</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>墙</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>它的名称以“dat”结尾，因此关卡的数据文件就会是图片本身，保存时会覆盖它。关卡图片的名称应以“.jpg”结尾。</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>字节 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>没有打开的关卡：请用“新建”或“打开”开始一个。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>无法将 %1 作为关卡图片打开：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>无法打开 %1：它是文件夹，不是关卡数据文件</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>第 %1 列第 %2 行（%3）</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 在 %2 处含有不是格子代码（0 到 9、A 到 F）的字符。它们已在网格上标出，直到被涂盖前都会保留。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>无法保存 %1：文件为只读；磁盘上的文件未被更改</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>选择音乐</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>没有问题：该关卡可以玩。</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1，%2：游戏无法按现状玩这个关卡。</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1，%2：该关卡可以玩。</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>无法将关卡图片写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>无法生成该迷宫：%1。</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>生成迷宫</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>没有可玩的关卡图片：请打开一个关卡，或用“由网格生成图片”绘制一张。</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>游戏从 %1 读取关卡，但它还不存在：请先保存关卡。</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>无法启动游戏：%1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>错误：图片尺寸必须为 640x447 像素！</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>没有有效的数据文件，因此已新建一个！</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>文件已保存！</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>抱歉，此颜色不能用作箭头颜色</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>涂格子</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>涂 %n 个格子</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>是文件夹，不是关卡数据文件</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取文件（%1）</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>文件%1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>文件为空；需要一行音乐和 13 行格子</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>文件在第 %1 行后结束；一个关卡有 13 行</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export 需要一个关卡集文件夹和一个要写入的 FILE.zip</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>已将 %2 中关卡集的 %1 个文件导出到 %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED，Munchy 的关卡编辑器。</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>检查关卡数据文件或关卡集文件夹中的每个关卡，并打印每个问题；不打开窗口。</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>将 &lt;文件夹&gt; 中的关卡集写成一个 zip，FILE.zip；不打开窗口。</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>要检查的关卡数据文件或关卡集文件夹（与 --check 一起）。</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>要写入的压缩包（与 --export 一起）。</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>要写入的图片（与 --generate 一起）。</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>要生成的关卡数（与 --generate-set 一起）。</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check 需要关卡数据文件</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check 至少需要一个关卡数据文件或关卡集文件夹</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 必须是 0 到 4294967295 之间的整数，而不是“%2”</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>无法将图片编码为 JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>环路 %1，直度 %2，对称</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>环路 %1，直度 %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>--generate 的种子</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed 与 --generate-set 一起使用；--generate 以其值作为种子</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate 需要一个种子和一个要写入的图片 OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate 写入名称以 .jpg 结尾的图片，而不是“%1”</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>已由种子 %3 生成 %1 和 %2（%4，主题 %5 %6）</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 不是文件夹；--force 只替换关卡集的文件夹</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 中有 %2，它不是关卡集的文件；未替换</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set 需要一个新文件夹的名称</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set 需要一个文件夹和要生成的关卡数 COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 已存在；加上 --force 才能替换它</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>这些选项只能得到 %n 个不同的迷宫；请减少关卡数，或增加环路、降低直度</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>已由种子 %2 在 %1 中生成含 %n 个关卡的关卡集（%3）</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>将生成的迷宫写成关卡图片 OUT.jpg 及其数据文件 OUT.dat；不打开窗口。</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>种子</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>在 &lt;文件夹&gt; 中写入由 COUNT 个互不相同的生成迷宫组成的新关卡集；不打开窗口。</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>--generate-set 的第一个种子（否则取自时钟，并打印出来）。</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>加入生成迷宫的环路数，0 到 %1（默认 6）。</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>生成的通道继续直行的频率，0 到 %1 百分比（默认 50）。</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>让每个生成迷宫的右半边成为左半边的镜像。</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>图片的配色主题，1 到 %1（否则按种子决定，关卡集中按关卡决定）。</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>允许 --generate 和 --generate-set 替换已有的内容。</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>请试试“MunED --help”。</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 需与 --generate 或 --generate-set 一起使用</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate 和 --generate-set 不能同时使用</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 不能与 --check 或 --export 一起使用</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>导出关卡集</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>请先打开一个关卡：关卡集就是它的图片所在的文件夹。</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>将关卡集导出为</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>关卡集压缩包 (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>关卡集的 %1 个文件位于 %2。</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>非普通文件</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>全屏，以及返回窗口（也可按 Escape）</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>按键（默认值；可在 Options &gt; Controls... 中更改）：</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>观看回放时：1 到 4（或 + 和 -）以 1x、2x、4x 或 8x 播放，空格键暂停，
S 或句点键前进一步，其他任意键返回标题画面。</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>以原速度的 &lt;百分比&gt; 玩本次运行的游戏，50 到 100（“选项 &gt; 游戏速度”会为每次运行保留速度）；游戏过程相同，只是更慢。</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy：--speed 接受 %1 到 %2 之间的整数，而不是“%3”</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>迷宫网格</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 列 × 13 行。方向键移动当前格子并绘制；0 到 9 和 A 到 F 选择要绘制的图块。</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties 未写入任何内容：名称、作者和说明超过了 %2 能容纳的 %1 字节。</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>移除关卡</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>无法添加关卡 %1：%3 中已有不成对的 %2。请先把它移出文件夹，或为它补上配对的文件。</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>无法添加关卡 %1：%2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>添加关卡</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>无法读取的文件（%1）</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 是%2：“关卡集属性”不会在它的位置写入说明。请删除它后重试。</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>关卡集属性</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>打开的关卡不属于任何关卡集：请先打开关卡集文件夹中的关卡 gridN.jpg。</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>无法启动游戏：%1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>可玩</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>LevelTheme</name>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>翡翠绿</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>宝石红</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>冰蓝</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢灰</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>幽灵抓住了 Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>一只红色幽灵和晕头转向、头上绕着星星的 Gulpo，上方写着“%1”。</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Gulpo 的坟墓</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>一块刻着 %2、印有 Gulpo 画像的墓碑，上方写着“%1”，三只幽灵在墓碑周围飘荡。</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>吃饱的 Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>笑容满面的 Gulpo，上方写着“%1”，嘴前有三颗豆子，周围满是星星。</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>冠军 Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>头戴王冠、站在金杯顶上的 Gulpo，上方写着“%1”，五彩纸屑纷纷落下。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>哎哟！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>安息</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>干得好！</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>冠军！</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>右</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>吃掉所有豆子  •  躲开幽灵</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>操作</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>或方向键</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 即可开玩</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>关卡：</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>生命：</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>得分：</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>向上开口，通向迷宫外的格子</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>向右开口，通向迷宫外的格子</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>向下开口，通向迷宫外的格子</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>向左开口，通向迷宫外的格子</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>向上开口，通向上方的格子，而它不属于迷宫</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>向右开口，通向右边的格子，而它不属于迷宫</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>向下开口，通向下方的格子，而它不属于迷宫</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>向左开口，通向左边的格子，而它不属于迷宫</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>向上开口，通向上方的格子，而它的代码不是格子代码</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>向右开口，通向右边的格子，而它的代码不是格子代码</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>向下开口，通向下方的格子，而它的代码不是格子代码</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>向左开口，通向左边的格子，而它的代码不是格子代码</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>向上开口，但上方的格子没有向下开口：单向通道</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>向右开口，但右边的格子没有向左开口：单向通道</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>向下开口，但下方的格子没有向上开口：单向通道</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>向左开口，但左边的格子没有向右开口：单向通道</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>只向上开口：死路，而幽灵从不掉头</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>只向右开口：死路，而幽灵从不掉头</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>只向下开口：死路，而幽灵从不掉头</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>只向左开口：死路，而幽灵从不掉头</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>该行有 %n 个格子代码，而不是 19 个；缺少的格子不属于迷宫</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>该行有 %n 个字符；第 19 个之后的会被忽略</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>“%1”不是格子代码（0 到 9 或 A 到 F）</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>字节 0x%1 不是格子代码（0 到 9 或 A 到 F）</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>玩家的起始格子不是迷宫格子</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>幽灵的起始格子没有向右开口，而幽灵要从右边离开</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>从玩家的起始格子无法到达：这里的药丸永远吃不到</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>第 %1 列第 %2 行：%3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1（警告）</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>拾取屏幕颜色(&amp;P)</translation>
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
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>没有说明文件：关卡集显示为“%1”，没有作者</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>无法读取（%1）：关卡集显示为“%2”，没有作者</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>不是关卡集说明（含名称的“name=”、“author=”和“text=”行）：关卡集显示为“%1”，没有作者</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 是%2，不是普通文件</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>是符号链接：MunED 从不通过它读取，导出的关卡集也不包含它</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>是%1，不是普通文件：游戏从不读取它，导出的关卡集也不包含它</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>游戏不会玩这个关卡集的任何关卡</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>游戏玩第 1 到第 %1 关</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>缺少 %1 和 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1，且%2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>图片旁的数据文件 %1 是%2，不是普通文件，因此第 %3 关永远不会被玩到</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>数据文件旁的图片 %1 是%2，不是普通文件，因此第 %3 关永远不会被玩到</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>图片旁没有数据文件 %1，因此第 %2 关永远不会被玩到</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>数据文件旁没有图片 %1，因此第 %2 关永远不会被玩到</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>永远不会被玩到：%1，并在第 %2 关停止，因为%3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1；%2 也是如此</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>关卡没有指定乐曲；游戏改为播放 %1</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>乐曲“%1”不是简单的文件名，而游戏只在关卡集文件夹和自己的音频文件夹中查找乐曲；游戏改为播放 %2</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>关卡集文件夹中的乐曲“%1”是%2，游戏从不播放它；游戏改为播放 %3</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>乐曲“%1”既不在关卡集文件夹中，也不在游戏的音频文件夹（%2）中；游戏改为播放 %3</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>文件夹中没有关卡：关卡集从 grid1.jpg 和 grid1.dat 开始</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n 个关卡</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n 个关卡</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1：关卡集“%2”可玩 %3；%4，%5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>无法将 %1 重命名为 %2：%3。</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>撤销之前的重命名也失败了（%1）：%2 现在位于 %3；其他文件都在原处。</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 位于 %2。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>没有任何更改。</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>所有文件都已放回原处。</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 是文件夹；未替换</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 已存在；加上 --force 才能替换它</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>无法把 %1 移到一边：%2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>写入时出现了 %1；加上 --force 才能替换它</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>；而且无法放回 %1（%2）</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>无法将新关卡集移到 %1：%2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>；旧关卡集留在 %1（%2）</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Pills: %1 of %2</source>
        <translation>豆子：%1 / %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>豆子：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>关卡：%1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>生命：%1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>能量：%1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>能量：%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>能量：%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>空图片</translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>无按键</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>选择音乐(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>图片(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>刷新显示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>关卡(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>检查关卡(&amp;C)</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>由网格生成图片(&amp;G)...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>生成迷宫(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>玩此关卡(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>关卡集面板(&amp;S)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>关卡集“%2”的关卡 %1 已添加但从未保存：它仍是 Add Level 创建的空白网格，游戏无法玩它。

要把它从关卡集中移除（移到关卡集的“removed”文件夹），还是保留它？</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>关卡集“%2”的第 %1 关已添加但从未保存：它们仍是“添加关卡”创建的空白网格，游戏无法玩它们。

要把它们从关卡集中移除（移到关卡集的“removed”文件夹），还是保留？</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy for Windows 关卡编辑器</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>导出关卡集(&amp;E)...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>%1 中缺少以下图片：</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>编辑器没有它们也能工作；没有图片的图块会显示其代码。</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>箭头颜色：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>屏幕上没有空间在网格旁放置关卡集面板。</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>选择关卡文件..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>JPEG 关卡图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>保存关卡数据...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>关卡数据 (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>支持的文件 (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>保存关卡图片...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>由网格生成图片</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>图片的配色主题：</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>检查关卡</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>关卡自打开或保存以来已被更改。</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>要保存更改吗？</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>要替换它吗？</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>无法在那里写入图片</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>无法运行 %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>从关卡集中移除第 %1 关吗？</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>它的图片和数据文件会被移到关卡集的“removed”文件夹中，后面的关卡编号依次前移一位。</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>生成迷宫</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>0 到 4294967295 之间的整数：相同的种子生成相同的迷宫</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>换一个(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>种子(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>环路(&amp;L)：</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>直通道(&amp;T)：</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>左右互为镜像(&amp;M)</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>然后绘制图片（由网格生成图片）(&amp;D)，主题：</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>关卡集中的关卡</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>关卡集</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>添加关卡(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>从此处玩关卡集(&amp;S)</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>关卡集属性(&amp;R)...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>在关卡集中撤销(&amp;S)</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>在关卡集中重做(&amp;I)</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>在关卡集中撤销“%1”(&amp;S)</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>在关卡集中重做“%1”(&amp;I)</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1（作者：%2）</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>不会被玩到（在空缺之后或只有半对）：%1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%3 能容纳的 %2 字节中的 %1 字节</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>关卡集属性</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作者(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文字(&amp;T)：</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（按键 %2）</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>绘制图块(&amp;P)</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>绘制图块 (T)：单击或拖动以绘制调色板中的图块；方向键边移动边绘制</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>绘制图块</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>通道(&amp;T)</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>通道 (P)：拖动以绘制走廊；方向键从当前格子开始绘制</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>墙(&amp;W)</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>墙 (W)：沿格子边拖动以砌墙；Shift+方向键为当前格子的那一边砌墙</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>墙</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>擦除(&amp;E)</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>擦除 (X)：拖动以清空格子；方向键边移动边擦除</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>房间(&amp;R)</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>房间 (R)：拖出一个矩形；或从当前格子按 Shift+方向键，再按回车（Esc 放弃）</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>选择(&amp;L)</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>选择 (S)：拖出一个矩形；或从当前格子按 Shift+方向键（Esc 放弃）</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>对称绘制(&amp;Y)</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>对称绘制 (M)：每一笔也会左右镜像</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>对称绘制</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>剪切(&amp;U)</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>粘贴(&amp;A)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>粘贴 (Ctrl+V)：复制的块跟随指针；单击或回车放下，方向键每次移动一格，Esc 放弃</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>左右镜像(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>上下镜像(&amp;O)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>缩放 &amp;%1x</translation>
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
        <translation>主角：一个张着嘴、面朝右的黄色圆盘。</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>制作人员</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>按下后，再按要改用的键。</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>请按一个键...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1，另一个键：%2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>游戏结束。得分：%1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>失去一条命：还剩 %n 条命</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>失去一条命：还剩 %n 条命</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第 %1 关</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>能量模式开启</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>能量模式结束</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>游戏已暂停</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>游戏已继续</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>全部通关！得分：%1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>吃掉迷宫里所有的豆子并躲开幽灵；吃下能量豆后，可以在一段时间内吃掉幽灵。</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>高对比度(&amp;H)</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - 已暂停</translation>
    </message>
    <message>
        <source>End the current game?</source>
        <translation>结束当前游戏？</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>音量(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>游戏速度(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 %（原速度）</translation>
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
        <translation>播放第 %1 行的回放：%2，%3 分，第 %4 关</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>最高分：%1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>关卡集：%1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>关卡集</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>已安装的关卡集：按“确定”后，“游戏 &gt; 开始”将玩所选的关卡集。</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>录制的游戏，最新的在前：Watch 播放所选的一局。</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>已损坏：%1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>音效(&amp;E)：</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>音效音量</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>音乐(&amp;M)：</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>保留这些音量</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>恢复原来的音量</translation>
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
        <translation>语言（下次启动时生效）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>跟随系统(&amp;S)</translation>
    </message>
</context>
</TS>
