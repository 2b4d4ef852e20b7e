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
        <translation>按键（默认值；可在“选项 &gt; 操作...”中更改）：</translation>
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
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>关卡图片 %1 不存在</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>关卡图片 %1 不是文件</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>关卡数据文件 %1 不存在</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>关卡数据文件 %1 不是文件</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>回放 %1 不存在</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>回放 %1 不是文件</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>关卡集 %1 不存在</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>关卡集 %1 不是文件夹</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>关卡集 %1 中没有关卡：需要 grid1.jpg 和 grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels 需要关卡集文件夹的路径</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level 需要关卡图片的路径</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 不是该关卡集中的关卡：它只有第 1 关</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 不是该关卡集中的关卡：它有第 1 到 %2 关</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo，一款迷宫追逐街机游戏。“游戏 &gt; 开始”会玩所选的关卡集（在“游戏 &gt; 关卡集...”选择其他关卡集之前，是程序旁边的关卡）、用 --levels 指定的关卡集，或只玩用 --level 指定的关卡。</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>只玩图片（640 x 447 的 JPEG）为 &lt;图片&gt; 的关卡；其数据文件在旁边，同名并以“dat”结尾（maze.jpg、maze.dat）。通过该关即通关。</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>本次运行中，玩文件夹 &lt;文件夹&gt; 中的关卡集（grid1.jpg 和 grid1.dat、grid2.jpg 和 grid2.dat、...），而不是所选的关卡集。</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>每局都从关卡集的第 &lt;n&gt; 关开始，以便试玩后面的关卡；这种游戏的得分不会被记录。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>将 &lt;压缩包&gt;（.zip）中的关卡集安装到用户的关卡集中，显示安装位置后退出；不打开窗口。</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>与 --install-levels 一起使用：替换已安装的同名关卡集。</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>不打开窗口，以最快速度重玩 &lt;文件&gt; 中的回放，并显示结束时的得分、关卡和生命；或者说明无法重玩的原因（关卡集已更改或缺失、文件较新或已损坏、游戏走向不同），并以状态 1 退出。其关卡会在各关卡集中查找，如有指定，也在 --levels 的关卡集或 --level 的关卡中查找。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>本次运行中将窗口放大 &lt;倍数&gt; 倍绘制，1 到 4（放不下屏幕的大小会改为能放下的最大大小）。</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>倍数</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>本次运行中全屏显示（F11 退出）。</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>“游戏 &gt; 随机迷宫”玩种子 &lt;n&gt;（0 到 4294967295）的迷宫，而不是每日迷宫。</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>窗口打开后观看 &lt;文件&gt; 中的回放。</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>以窗口当前大小所能绘制的最快速度播放 &lt;文件&gt; 中的回放，然后显示每秒节拍数以及平均和最差帧时间并退出。</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>请尝试“Munchy --help”。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>意外的参数 %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom 需要 1 到 4 的整数，而不是 %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed 需要 0 到 4294967295 的整数，而不是 %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level 和 --levels 不能同时指定</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay 重玩回放所录制的游戏：它不接受 --first-level 或 --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay 需要一个回放文件</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay 和 --timedemo 不能同时指定</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo 需要回放的路径</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay 需要回放的路径</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels 和 --level 不能一起使用</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels 需要一个压缩包</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace 需与 --install-levels 一起使用</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level 需要从 1 起的关卡号，而不是 %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>无法重玩 %1：%2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>得分 %1，关卡 %2，生命 %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>已将关卡集“%1”安装到 %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 未安装：%2；添加 --replace 可替换它</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 未安装：%2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>找不到游戏的图片、关卡和声音：</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>安装被中断后，关卡集“%1”已放回原处</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>本局未录制：%1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>安装关卡集</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>名为“%1”的关卡集已安装。要替换它吗？</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>已将关卡集“%1”安装到 %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 未安装：%2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>关卡集 (*.zip *.tar *.tar.gz *.tgz);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>键 %1 已用于“%2”。请选择其他键，或先更改“%2”。</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>键 %1 不能用于游戏。</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>那里放不下更多的键了。</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>糟糕！</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>被饥饿的幽灵吃掉了！</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Gulpo 的冒险结束了！</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>过关了！</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>通关了！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>无法从 %2 和 %3 加载第 %1 关：%4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>无法读取关卡文件夹（%1）</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>图片是符号链接，不会跟随</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>数据文件是符号链接，不会跟随</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>缺少图片</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>两个文件都缺失</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>无法加载图片（%1）</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>缺少数据文件</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>数据文件不是文件</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>无法读取数据文件（%1）</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>数据文件只有 %2 行中的 %1 行</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>数据文件%1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1；关卡文件不到 400 字节</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>大于 %1 字节</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>无法加载精灵图片“%1”：%2。</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>错误：无法分配声道 - 已禁用声音</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>无法生成种子 %2 的随机迷宫 %1：%3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>关卡编号为 1 到 %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>是文件夹，不是图片文件</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>不是文件，而是管道或设备</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>文件超过 64 MB，对图片来说太大</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>不是本程序能读取的图片</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>图片以超过 %1 次扫描存储，超出本程序能读取的范围</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>图片像素多于 %1 x %2，超出本程序能读取的范围</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>内存不足，无法容纳图片</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>不是 JPEG 图片</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>是符号链接，不会跟随</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>没有关卡：文件夹中没有 grid1.jpg 和 grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>第 %1 关：%2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>无法使用最高分文件 %1：%2。

它将保持原样。你的下一次得分会开始一张新表，届时旧文件会保存为 %3。</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>无法使用最高分文件 %1：%2。</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>它已保存为 %1，新表从本局的得分开始。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>无法保存你的得分：无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>无法保存你的得分：已有 %1 份 %2 的旧副本，无法再保留这一份。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>无法保存你的得分：旧文件无法移到 %1，因此保持原样。</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>无法将你的得分保存到 %1：%2。</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>它是符号链接，不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取它（%1）</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>它太大，不可能是最高分文件</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>它不是本游戏的最高分文件</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>它包含超过 %1 条记录</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>第 %1 行超过 %2 字节</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>第 %1 行不是得分记录</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>第 %1 行包含控制字符</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>第 %1 行顺序不对</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>游戏的另一个副本正占用其锁文件 %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>无法创建其锁文件 %1（%2）</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>无法创建其锁文件 %1</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>游戏正在关闭</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>大于 %1 MiB，超出回放的容量</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>不是 Gulpo 回放</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>由更新版本的 Gulpo 生成：回放格式 %1，此版本可读取格式 1 到 %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>没有回放格式的版本</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>不完整：最后一行不是“replay end”</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>“replay end”之后还有文本</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>没有命令：游戏回放以“游戏 &gt; 开始”开头</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>不是命令</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>回放不是以“游戏 &gt; 开始”开头</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>关卡集“%1”在录制回放后已更改，或未安装</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1；用 --level 玩的单关游戏要用 --level 图片 来验证</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>回放超过 %1 个游戏节拍</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>回放的走向不同：命令 %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>是游戏计时器停止时的游戏节拍</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>是其计时器停止时的能量模式中的一秒</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>找不到游戏的图片、关卡和声音：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>“%1”不是游戏所写回放的名称</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>无法将该局写成回放：%1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>无法在 %1 中写入任何内容：%2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 已存在</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>%1 中的残留留待下次处理：%2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>无法删除残留 %1：%2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>它是文件夹，不是压缩包</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>它是%1，不是压缩包</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>它有 %1，超出关卡集压缩包的上限</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>它是空的，不是压缩包</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>它不是 zip 或 tar 压缩包（%1）</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>无法开始读取压缩包</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>压缩包在 %1 处损坏或不完整（%2）</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>压缩包已损坏或不完整（%1）</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>压缩包包含超过 %1 个条目</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>压缩包中没有文件</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>压缩包解压后超过 %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>压缩包包含多个文件夹（%1 和 %2）</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>压缩包中的文件既有在文件夹 %1 里的，也有在外面的</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>压缩包的文件夹 %1 不能作为关卡集的名称</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>压缩包包含 %1，关卡集中从不会有这类文件</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>压缩包中有两个 %1</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>压缩包中没有第 1 关（“grid1.jpg”和“grid1.dat”）</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>压缩包没有给出关卡集的名称：它的文件不在任何文件夹中，也没有可读的 %1</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>有一个条目没有名称</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>条目的名称无法作为文本读取（名称缺失，或不是压缩包所标明的编码）</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>条目 %1 的名称不是 UTF-8 文本；请用 UTF-8 名称重新打包关卡集</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>条目 %1 使用了绝对路径</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>条目 %1 会落到关卡集文件夹之外</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>条目 %1 的路径不属于任何关卡集文件夹</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>条目 %1 已加密；关卡集的压缩包应原样保存文件</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>条目 %1 是硬链接</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>条目 %1 是符号链接</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>条目 %1 是设备、管道或套接字，不是文件</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>条目 %1 的位置深于一层文件夹；关卡集的文件应放在一起</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 大于 %2 字节，超出游戏能读取的大小</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 不是 JPEG 图片</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>无法将 %1 作为图片读取（%2）</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 为 %2 x %3；关卡图片应为 %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>关卡集名称 %1 不能作为文件夹名称</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>名称 %1 属于游戏自带的关卡</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>名为 %1 的关卡集已安装在 %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 是符号链接，不是安装在那里的关卡集；未做改动</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 是文件，不是关卡集；未做改动</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 既不是文件夹也不是文件；未做改动</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>无法将关卡集放到位（%1），也无法放回已安装的关卡集（%2）：它在 %3，游戏下次启动时会将其放回</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>无法将关卡集放到位（%1）；已安装的关卡集未改变</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>无法将已安装的关卡集移到一边（%1）；已安装的关卡集未改变</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>无法将关卡集放到位（%1）</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>没有存放关卡集的文件夹（XDG_DATA_HOME 和 HOME 都未设置）</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>无法创建文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>无法在 %1 中创建文件夹（%2）</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>无法删除文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>无法从 %2 放回关卡集 %1（%3）</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>关卡集 %1 在 %2，而它原来的位置上有一个不是关卡集的东西</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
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
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>句点</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>冒号</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斜杠</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>反斜杠</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>撇号</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引号</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>反引号</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等号</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>左方括号</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>右方括号</translation>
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
        <translation>Gulpo，一款适用于 Linux 桌面的
迷宫追逐游戏。

使用 C++20、Qt 6 和 SDL2_mixer 构建，
并借助 CMake、Ninja、GoogleTest 和 Google Benchmark。

由 Munchy 团队编写：
  游戏规则、主角和幽灵，
  游戏场地的绘制和状态栏，
  窗口、菜单和对话框，
  声音和音乐，
  图片、关卡和乐曲，
  以及关卡编辑器 MunED。

音效和音乐由 SDL2_mixer 混音。

audio 文件夹中的音乐文件是
ProTracker 模块（.mod）：任何模块播放器
都可以在游戏之外播放它们。

这些声音是专为本游戏合成的。

音乐：
文件	标题	作者
worn_all.mod	Gulpo&apos;s Theme	Munchy 团队
tune1.mod	First Bite	Munchy 团队
tune2.mod	Corridor Shuffle	Munchy 团队
tune3.mod	Ghost Waltz	Munchy 团队
tune4.mod	Power Pill Polka	Munchy 团队
tune5.mod	Midnight Maze	Munchy 团队
tune6.mod	Cherry Jam	Munchy 团队
tune7.mod	Haunted Halls	Munchy 团队
tune8.mod	Last Crumb	Munchy 团队

感谢游玩！</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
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
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>点击某个键的按钮，然后按下要改用的键。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>另一个键</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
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
    <message>
        <source>&amp;End</source>
        <translation>结束游戏(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>最高分(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>关卡集(&amp;L)...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>随机迷宫(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>回放(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>音效(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>音乐(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>操作(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>无法加载游戏的一张图片：</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>无法加载游戏的几张图片：</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>游戏会在没有它的情况下运行。</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>游戏会在没有它们的情况下运行。</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>随机迷宫</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - 随机迷宫 %2，第 %3 关</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>本次运行不保存回放。</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>无法播放回放 %1：%2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>无法播放回放 %1：%2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>回放 %1 无法继续播放：%2</translation>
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
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>还没有得分：玩完一局即可生成表格。</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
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
    <message>
        <source>Level Set</source>
        <translation>关卡集</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>关卡集</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>关卡数</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>安装...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>检查中...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>无问题</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>无关卡</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>有问题</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>有问题：%1</translation>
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
        <translation>录制的游戏，最新的在前：“观看”播放所选的一局。</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>已损坏：%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>关卡集</translation>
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
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>随机迷宫，种子 %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>读取中...</translation>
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
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - 演示 - 按任意键或点击返回标题</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - 回放已暂停 - 空格播放，S 单步</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - 回放 %2 倍速 - 1-4 速度，空格暂停，S 单步</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>回放无法继续播放：%1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>无法播放演示 %1：%2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>窗口大小(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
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
