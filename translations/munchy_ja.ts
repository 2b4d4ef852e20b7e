<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>ツール 0: 迷路の外のマスを描く</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>迷路の外</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>ツール 1: 上に開いたマスを描く</translation>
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
        <translation>ツール 2: 右に開いたマスを描く</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>上・右</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>ツール 3: 上・右に開いたマスを描く</translation>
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
        <translation>ツール 4: 下に開いたマスを描く</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>上・下</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>ツール 5: 上・下に開いたマスを描く</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>上、下</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>右・下</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>ツール 6: 右・下に開いたマスを描く</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>右、下</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>上・右・下</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>ツール 7: 上・右・下に開いたマスを描く</translation>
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
        <translation>ツール 8: 左に開いたマスを描く</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>上・左</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>ツール 9: 上・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>上、左</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>右・左</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>ツール A: 右・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>右、左</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>上・右・左</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>ツール B: 上・右・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>上、右、左</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>下・左</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>ツール C: 下・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>下、左</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>上・下・左</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>ツール D: 上・下・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>上、下、左</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>右・下・左</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>ツール E: 右・下・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>右、下、左</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>上・右・下・左</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>ツール F: 上・右・下・左に開いたマスを描く</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>上、右、下、左</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>%1 列、%2 行</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>主人公のスタート</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>ゴーストのスタート</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>%1 列、%2 行: %3</translation>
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
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>通路</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>部屋</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>名前が「dat」で終わるため、レベルのデータファイルが画像そのものになり、保存すると画像が上書きされます。レベル画像の名前は「.jpg」で終わります。</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>バイト 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>開いているレベルがありません。「新規」か「開く」で始めてください。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>%1 をレベル画像として開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>%1 を開けません: レベルのデータファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>%1 列 %2 行 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 の %2 に、セルコード (0～9、A～F) でない文字があります。グリッドに印が付き、塗り替えるまで残ります。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>%1 を保存できません: ファイルは読み取り専用です。ディスク上のファイルは変更されていません</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>音楽の選択</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>問題はありません。このレベルはプレイできます。</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1、%2: このままではゲームはこのレベルをプレイできません。</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1、%2: このレベルはプレイできます。</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>レベル画像を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>その迷路は生成できません: %1。</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>迷路の生成</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>プレイするレベル画像がありません。レベルを開くか、「グリッドから画像」で描いてください。</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>ゲームはレベルを %1 から読みますが、まだ存在しません。先にレベルを保存してください。</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>ゲームを起動できません: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>エラー: 画像は 640x447 ピクセルでなければなりません！</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>有効なデータファイルがなかったので作成しました！</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>ファイルを保存しました！</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>申し訳ありませんが、この色は矢印の色に使えません</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>セルを塗る</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>%n 個のセルを塗る</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>レベルのデータファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読めません (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>ファイルが空です。音楽の行と 13 の行が必要です</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>ファイルが %1 行目の後で終わっています。レベルは 13 行です</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export にはセットのフォルダーと書き込む FILE.zip が 1 つ必要です</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>%2 のセットのファイル %1 個を %3 にエクスポートしました</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED — Munchy のレベルエディター。</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>レベルのデータファイル、またはセットのフォルダーの全レベルを検査し、問題をすべて表示します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>&lt;フォルダー&gt; のレベルセットを 1 つの zip、FILE.zip に書き出します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>検査するレベルのデータファイルまたはセットのフォルダー (--check と共に)。</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>書き込むアーカイブ (--export と共に)。</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>書き込む画像 (--generate と共に)。</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>生成するレベルの数 (--generate-set と共に)。</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check にはレベルのデータファイルが必要です</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check にはレベルのデータファイルかセットのフォルダーが少なくとも 1 つ必要です</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 は %2 から %3 までの整数でなければなりません (「%4」ではなく)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 は 0 から 4294967295 までの整数でなければなりません (「%2」ではなく)</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>画像を JPEG にエンコードできません</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>ループ %1、直線度 %2、左右対称</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>ループ %1、直線度 %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>--generate のシード</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed は --generate-set と共に使います。--generate はシードを値として取ります</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate にはシードと書き込む画像 1 つ (OUT.jpg) が必要です</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate は名前が .jpg で終わる画像を書き込みます (「%1」ではなく)</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>シード %3 から %1 と %2 を生成しました (%4、テーマ %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 はフォルダーではありません。--force が置き換えるのはレベルセットのフォルダーだけです</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 にはレベルセットのファイルでない %2 があります。置き換えませんでした</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set には新しいフォルダーの名前が必要です</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set にはフォルダーと生成するレベルの数 COUNT が必要です</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 はすでに存在します。置き換えるには --force を付けてください</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>このオプションでは異なる迷路が %n 個しかできません。レベルを減らすか、ループを増やすか直線度を下げてください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>シード %2 から %n レベルのセットを %1 に生成しました (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>生成した迷路をレベル画像 OUT.jpg とデータファイル OUT.dat として書き出します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>シード</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>互いに異なる COUNT 個の生成迷路からなる新しいレベルセットを &lt;フォルダー&gt; に書き出します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>--generate-set の最初のシード (省略時は時計から取り、表示します)。</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>生成迷路に加えるループ、0～%1 (既定値 6)。</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>生成した通路がまっすぐ続く割合、0～%1 パーセント (既定値 50)。</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>生成する各迷路の右半分を左半分の鏡像にします。</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>画像の配色テーマ、1～%1 (省略時はシード、セットではレベルで決まります)。</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>--generate と --generate-set が既存のものを置き換えられるようにします。</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>「MunED --help」を試してください。</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 は --generate か --generate-set と共に使います</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate と --generate-set は同時に使えません</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 は --check や --export と共に使えません</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>セットのエクスポート</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>先にレベルを開いてください。セットとは、その画像があるフォルダーのことです。</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>セットを名前を付けてエクスポート</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>レベルセットのアーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>セットのファイル %1 個は %2 にあります。</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではないもの</translation>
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
        <translation>一時停止</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>全画面表示と、ウィンドウへの復帰（Escape でも可）</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>キー（既定値。オプション &gt; 操作方法... で変更できます）：</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>リプレイの視聴中: 1〜4（または + と -）で 1x、2x、4x、8x 再生、スペースで一時停止、
S またはピリオドで 1 ティック進み、その他のキーでタイトルに戻ります。</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>この実行のゲームを元の速度の &lt;パーセント&gt; でプレイします。50～100 (「オプション &gt; ゲーム速度」はすべての実行に速度を保存します)。ゲームの内容は同じで、遅くなるだけです。</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed には %1 から %2 までの整数を指定してください (「%3」ではなく)</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>レベルの画像 %1 がありません</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>レベルの画像 %1 はファイルではありません</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>レベルのデータファイル %1 がありません</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>レベルのデータファイル %1 はファイルではありません</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>リプレイ %1 がありません</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>リプレイ %1 はファイルではありません</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>レベルセット %1 がありません</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>レベルセット %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>レベルセット %1 にはレベルがありません: grid1.jpg と grid1.dat が必要です</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels にはレベルセットのフォルダーのパスが必要です</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level にはレベル画像のパスが必要です</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 はこのセットのレベルではありません: レベル 1 しかありません</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 はこのセットのレベルではありません: レベルは 1 から %2 までです</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo は迷路の追いかけっこのアーケードゲームです。ゲーム &gt; スタート は選んだレベルセット (ゲーム &gt; レベルセット... で別のものを選ぶまではプログラムと同じ場所のレベル)、--levels で指定したセット、または --level で指定したレベルだけを遊びます。</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>画像 (640 x 447 の JPEG) が &lt;画像&gt; であるレベルだけを遊びます。データファイルは同じ場所にある、同じ名前で末尾が「dat」のファイルです (maze.jpg、maze.dat)。クリアするとゲームクリアです。</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>この実行では、選んだセットの代わりにフォルダー &lt;フォルダー&gt; のレベルセット (grid1.jpg と grid1.dat、grid2.jpg と grid2.dat、...) を遊びます。</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>後半のレベルを試すため、各ゲームをセットのレベル &lt;n&gt; から始めます。そのゲームのスコアは記録されません。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>&lt;アーカイブ&gt; (.zip) のレベルセットをユーザーのレベルセットにインストールし、置いた場所を表示して終了します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>--install-levels と共に: 同じ名前のインストール済みレベルセットを置き換えます。</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>&lt;ファイル&gt; のリプレイをウィンドウなしでできるだけ速く再現し、終わったときのスコア、レベル、残機を表示します。再現できない場合は理由 (レベルセットの変更や欠落、新しい形式や壊れたファイル、記録と違う進み方をしたゲーム) を表示し、状態 1 で終了します。レベルはレベルセットの中と、指定があれば --levels のセットや --level のレベルから探します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>この実行ではウィンドウを &lt;倍率&gt; 倍 (1～4) の大きさで描きます (画面に収まらない大きさは、収まる最大の大きさになります)。</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>この実行では全画面で表示します (F11 で戻ります)。</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>ゲーム &gt; ランダム迷路 で、今日の迷路の代わりにシード &lt;n&gt; (0～4294967295) の迷路を遊びます。</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>ウィンドウが開いたら &lt;ファイル&gt; のリプレイを見ます。</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>&lt;ファイル&gt; のリプレイをウィンドウの大きさで描ける限り速く再生し、1 秒あたりのティック数と平均および最悪のフレーム時間を表示して終了します。</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>「Munchy --help」を試してください。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom には 1 から 4 の整数を指定します (%1 ではなく)</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed には 0 から 4294967295 の整数を指定します (%1 ではなく)</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level と --levels は同時に指定できません</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay はリプレイに記録されたゲームを再現します: --first-level や --install-levels は指定できません</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay にはリプレイファイルが必要です</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay と --timedemo は同時に指定できません</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo にはリプレイのパスが必要です</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay にはリプレイのパスが必要です</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels と --level は一緒に使えません</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels にはアーカイブが必要です</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace は --install-levels と共に使います</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level には 1 以上のレベル番号が必要です (%1 ではなく)</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 は再現できません: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>スコア %1、レベル %2、残機 %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>レベルセット「%1」を %2 にインストールしました</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 はインストールされませんでした: %2。置き換えるには --replace を付けてください</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 はインストールされませんでした: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>ゲームの画像、レベル、サウンドが見つかりません:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>中断されたインストールの後、レベルセット「%1」を元の場所に戻しました</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>このゲームは記録されません: %1</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>迷路のマス目</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 列 × 13 行。矢印キーで現在のマスを動かして描きます。0〜9 と A〜F で描くタイルを選びます。</translation>
    </message>
</context>
<context>
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>レベルセットのインストール</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>「%1」という名前のレベルセットはすでにインストールされています。置き換えますか?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>レベルセット「%1」を %2 にインストールしました</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 はインストールされませんでした: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>レベルセット (*.zip *.tar *.tar.gz *.tgz);;すべてのファイル (*)</translation>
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
        <translation>一時停止</translation>
    </message>
    <message>
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>キー %1 はすでに「%2」に使われています。別のキーを選ぶか、先に「%2」を変更してください。</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>キー %1 はゲームに使えません。</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>そこにはもうキーを追加できません。</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties は何も書き込みませんでした: 名前、作者、説明が %2 に入る %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>Remove Level</source>
        <translation>レベルの削除</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>レベル %1 を追加できません: %3 にはすでに %2 が対になるファイルなしで置かれています。先にフォルダーから移すか、対になるファイルを用意してください。</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>レベル %1 を追加できません: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>レベルの追加</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>読めないファイル (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 は %2 です。「セットのプロパティ」はその代わりに説明を書き込みません。削除してからやり直してください。</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>セットのプロパティ</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>開いているレベルはどのセットにも属していません。先にセットのフォルダーにあるレベル gridN.jpg を開いてください。</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>ゲームを起動できません: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>プレイ可能</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>LevelTheme</name>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>エメラルド</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ルビー</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>アンバー</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>アイス</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>スチール</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>ゴーストが Gulpo を捕まえた</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>赤いゴーストと、目を回して頭の周りを星が回っている Gulpo の上に「%1」の文字。</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>Gulpo のお墓</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>%2 と刻まれ Gulpo の姿が描かれた墓石の上に「%1」の文字。周りには 3 匹のゴーストが浮かんでいる。</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>満腹の Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>にっこり笑う Gulpo の上に「%1」の文字。口の前に 3 個のピル、周りには星。</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>チャンピオンの Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>王冠をかぶって金のカップの上に立つ Gulpo の上に「%1」の文字。紙吹雪が舞っている。</translation>
    </message>
    <message>
        <source>Oh Dear!</source>
        <translation>ああっ!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>腹ぺこのおばけに食べられた!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>Gulpo の冒険は終わった!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとう!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>レベルクリア!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>ゲームクリア!</translation>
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
        <translation>いたっ！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>安らかに</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>お見事！</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>チャンピオン！</translation>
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
        <translation>ピルを全部食べて  •  おばけをかわせ</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>または矢印キー</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 でプレイ</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>レベル：</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>残機：</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>スコア：</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>上に開いていますが、その先は迷路の外のセルです</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>右に開いていますが、その先は迷路の外のセルです</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>下に開いていますが、その先は迷路の外のセルです</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>左に開いていますが、その先は迷路の外のセルです</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>上に開いていますが、上のセルは迷路の一部ではありません</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>右に開いていますが、右のセルは迷路の一部ではありません</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>下に開いていますが、下のセルは迷路の一部ではありません</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>左に開いていますが、左のセルは迷路の一部ではありません</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>上に開いていますが、上のセルのコードはセルコードではありません</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>右に開いていますが、右のセルのコードはセルコードではありません</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>下に開いていますが、下のセルのコードはセルコードではありません</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>左に開いていますが、左のセルのコードはセルコードではありません</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>上に開いていますが、上のセルは下に開いていません: 一方通行です</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>右に開いていますが、右のセルは左に開いていません: 一方通行です</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>下に開いていますが、下のセルは上に開いていません: 一方通行です</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>左に開いていますが、左のセルは右に開いていません: 一方通行です</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>上にしか開いていません: 行き止まりで、ゴーストは引き返しません</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>右にしか開いていません: 行き止まりで、ゴーストは引き返しません</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>下にしか開いていません: 行き止まりで、ゴーストは引き返しません</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>左にしか開いていません: 行き止まりで、ゴーストは引き返しません</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>行のセルコードが 19 個ではなく %n 個です。足りないセルは迷路ではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>行が %n 文字あります。19 文字目より後は無視されます</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>「%1」はセルコード (0～9 または A～F) ではありません</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>バイト 0x%1 はセルコード (0～9 または A～F) ではありません</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>プレイヤーの開始セルが迷路のセルではありません</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>ゴーストの開始セルが、ゴーストが出ていく右方向に開いていません</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>プレイヤーの開始セルから到達できません: ここのピルは決して食べられません</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>%1 列 %2 行: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>%1 行: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (警告)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>カスタムカラー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタムカラーに追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>スクリーンの色を取得(&amp;P)</translation>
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
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>説明ファイルがありません: セットは作者なしの「%1」として表示されます</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>読めません (%1): セットは作者なしの「%2」として表示されます</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>セットの説明 (名前のある「name=」「author=」「text=」の行) ではありません: セットは作者なしの「%1」として表示されます</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 は通常のファイルではなく%2です</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>シンボリックリンクです: MunED はリンク先を読まず、エクスポートしたセットにも含まれません</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>通常のファイルではなく%1です: ゲームは読まず、エクスポートしたセットにも含まれません</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>ゲームはこのセットのレベルを 1 つもプレイしません</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>ゲームはレベル 1～%1 をプレイします</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 と %2 がありません</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1。また%2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>画像の隣のデータファイル %1 が通常のファイルではなく%2なので、レベル %3 はプレイされません</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>データファイルの隣の画像 %1 が通常のファイルではなく%2なので、レベル %3 はプレイされません</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>画像の隣にデータファイル %1 がないので、レベル %2 はプレイされません</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>データファイルの隣に画像 %1 がないので、レベル %2 はプレイされません</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>プレイされません: %1、レベル %2 で止まります (理由: %3)</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1。%2 も同様です</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>レベルに曲の指定がありません。ゲームは代わりに %1 を演奏します</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>曲「%1」は単純なファイル名ではありません。ゲームはセットのフォルダーと自分のオーディオフォルダーでしか曲を探しません。ゲームは代わりに %2 を演奏します</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>セットのフォルダーの曲「%1」は%2で、ゲームは演奏しません。ゲームは代わりに %3 を演奏します</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>曲「%1」はセットのフォルダーにもゲームのオーディオフォルダー (%2) にもありません。ゲームは代わりに %3 を演奏します</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>フォルダーにレベルがありません: セットは grid1.jpg と grid1.dat から始まります</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n レベル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n レベル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: セット「%2」は %3 をプレイします。%4、%5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>%1 の名前を %2 に変更できませんでした: %3。</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>それまでの名前の変更を元に戻すことにも失敗しました (%1): %2 は現在 %3 にあります。ほかのファイルはすべて元の場所にあります。</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 は %2 にあります。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>すべてのファイルを元の場所に戻しました。</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>レベル %1 を %2 と %3 から読み込めません: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>レベルのフォルダーを読み込めません (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>画像はシンボリックリンクで、たどりません</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>データファイルはシンボリックリンクで、たどりません</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>両方のファイルがありません</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>画像を読み込めません (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>データファイルがありません</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>データファイルがファイルではありません</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>データファイルを読み込めません (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>データファイルには %2 行のうち %1 行しかありません</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>データファイルは %1 です</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1。レベルのファイルは 400 バイト未満です</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトより大きい</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>スプライト画像「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>エラー: サウンドチャンネルを確保できません - サウンドを無効にしました</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>シード %2 のランダム迷路 %1 を作れません: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>レベルは 1 から %1 までです</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>画像ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>ファイルではなくパイプかデバイスです</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>ファイルが 64 MB を超えていて、画像としては大きすぎます</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>このプログラムが読める画像ではありません</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>画像が %1 回を超えるスキャンで保存されていて、このプログラムが読める数を超えています</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>画像の画素数が %1 x %2 を超えていて、このプログラムが読める数を超えています</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>画像のためのメモリが足りません</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>JPEG 画像ではありません</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>シンボリックリンクで、たどりません</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>レベルがありません: フォルダーに grid1.jpg と grid1.dat がありません</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>レベル %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>ハイスコアのファイル %1 は使えません: %2。

ファイルはそのまま残します。次のスコアから新しい表を作り、そのとき古いファイルは %3 として残します。</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>ハイスコアのファイル %1 は使えません: %2。</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>ファイルは %1 として残し、このゲームのスコアから新しい表を始めます。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>スコアを保存できません: フォルダー %1 を作れません。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>スコアを保存できません: %2 の古いコピーが %1 個あり、これを残せません。</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>スコアを保存できません: 古いファイルを %1 に移せないので、そのままにします。</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>スコアを %1 に保存できません: %2。</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>通常のファイルではなくシンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>ハイスコアのファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>このゲームのハイスコアのファイルではありません</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>%1 件を超える項目があります</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>%1 行目が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>%1 行目はスコアの項目ではありません</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>%1 行目に制御文字があります</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>%1 行目の順番が正しくありません</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>ゲームの別のコピーがロックファイル %1 を使っています</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>ロックファイル %1 を作れません (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>ロックファイル %1 を作れません</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>ゲームを終了しています</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>%1 MiB を超えていて、リプレイとしては大きすぎます</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>Gulpo のリプレイではありません</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>新しい Gulpo で作られています: リプレイ形式 %1、このバージョンが読めるのは形式 1 から %2 までです</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>リプレイ形式のバージョンがありません</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>途中で切れています: 最後の行が「replay end」ではありません</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>「replay end」の後にテキストがあります</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>コマンドがありません: ゲームのリプレイは ゲーム &gt; スタート で始まります</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>コマンドではありません</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>リプレイが ゲーム &gt; スタート で始まっていません</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>レベルセット「%1」はリプレイの記録後に変更されたか、インストールされていません</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1。--level で遊んだ 1 レベルのゲームは --level 画像 を付けて検証します</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>リプレイが %1 ゲームティックより長いです</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>リプレイが記録と違う進み方をしました: コマンド %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>はゲームのタイマーが止まっているときのゲームティックです</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>はタイマーが止まっているときのパワーモードの 1 秒です</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>ゲームの画像、レベル、サウンドが見つかりません: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>「%1」はゲームが書き出すリプレイの名前ではありません</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>ゲームをリプレイとして書き出せません: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作れません</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>%1 には何も書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 はすでにあります</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>%1 の残りは次回まで残します: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>残り %1 を削除できません: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>アーカイブではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>アーカイブではなく %1 です</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>%1 あり、レベルセットのアーカイブとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>空で、アーカイブではありません</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>zip や tar のアーカイブではありません (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>アーカイブの読み込みを始められません</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>アーカイブが %1 で壊れているか途中で切れています (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>アーカイブが壊れているか途中で切れています (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>アーカイブに %1 個を超える項目があります</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>アーカイブにファイルがありません</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>アーカイブを展開すると %1 MB を超えます</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>アーカイブに複数のフォルダーがあります (%1 と %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>アーカイブのファイルがフォルダー %1 の中と外の両方にあります</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>アーカイブのフォルダー %1 はレベルセットの名前になれません</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>アーカイブに %1 があります。これはレベルセットが持つことのない種類のファイルです</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>アーカイブに %1 が 2 回あります</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>アーカイブにレベル 1 (「grid1.jpg」と「grid1.dat」) がありません</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>アーカイブがセットの名前を示していません: ファイルがどのフォルダーにもなく、読める %1 もありません</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>名前のない項目があります</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>項目の名前をテキストとして読めません (名前がないか、アーカイブが示す文字コードではありません)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>項目 %1 の名前が UTF-8 のテキストではありません。UTF-8 の名前でセットを固め直してください</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>項目 %1 が絶対パスです</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>項目 %1 はセットのフォルダーの外に置かれてしまいます</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>項目 %1 のパスはどのセットのフォルダーにも収まりません</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>項目 %1 が暗号化されています。レベルセットのアーカイブはファイルをそのまま持ちます</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>項目 %1 はハードリンクです</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>項目 %1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>項目 %1 はファイルではなく、デバイス、パイプ、ソケットのいずれかです</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>項目 %1 がフォルダー 1 段より深くにあります。セットのファイルは 1 か所にまとめます</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 は %2 バイトを超えていて、ゲームが読める量を超えています</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 は JPEG 画像ではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 を画像として読めません (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 は %2 x %3 です。レベルの画像は %4 です</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>セットの名前 %1 はフォルダーの名前になれません</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>名前 %1 はゲーム自身のレベルのものです</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>%1 という名前のレベルセットがすでに %2 にインストールされています</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 はインストールされたレベルセットではなくシンボリックリンクです。そのままにしました</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 はレベルセットではなくファイルです。そのままにしました</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 はフォルダーでもファイルでもありません。そのままにしました</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>セットを置けず (%1)、インストール済みのセットも戻せません (%2): セットは %3 にあり、次にゲームを起動したときに戻します</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>セットを置けません (%1)。インストール済みのセットは変わっていません</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>インストール済みのセットをよけられません (%1)。インストール済みのセットは変わっていません</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>セットを置けません (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>レベルセットのフォルダーがありません (XDG_DATA_HOME も HOME も設定されていません)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>フォルダー %1 を作れません (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>%1 にフォルダーを作れません (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>フォルダー %1 を削除できません (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>レベルセット %1 を %2 から戻せません (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>レベルセット %1 は %2 にあり、元の場所にはレベルセットではないものがあります</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>%1 にフォルダーを作れません: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 はフォルダーです。置き換えませんでした</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 はすでに存在します。置き換えるには --force を付けてください</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>%1 を退避できません: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>書き込み中に %1 が現れました。置き換えるには --force を付けてください</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>。また %1 を元に戻せませんでした (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>新しいセットを %1 に移動できません: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>。古いセットは %1 に残っています (%2)</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Pills: %1 of %2</source>
        <translation>ピル：%1 / %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>ピル：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>レベル：%1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>残機：%1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>パワー：%1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>パワー：残り %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>パワー：残り %n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>空の画像</translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>ピリオド</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>コロン</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>スラッシュ</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>バックスラッシュ</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>アポストロフィ</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用符</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>バッククォート</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>左角かっこ</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>右角かっこ</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>音楽を選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>表示を更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>レベルを検査(&amp;C)</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>グリッドから画像(&amp;G)...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>迷路を生成(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>レベルをプレイ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>レベルセットパネル(&amp;S)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>セット「%2」のレベル %1 は追加されたまま一度も保存されていません。Add Level が作った空のマス目のままで、ゲームでは遊べません。

セットから取り除きますか (セットの「removed」フォルダーへ)、それとも残しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>セット「%2」のレベル %1 は追加されたまま一度も保存されていません。「レベルを追加」が作った空のグリッドのままで、ゲームはプレイできません。

セットから削除しますか (セットの「removed」フォルダーへ)、それとも残しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>取り除く(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>残す(&amp;K)</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy for Windows レベルエディター</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>セットをエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>%1 に次の画像がありません:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>エディターはそれらなしでも動きます。画像のないタイルにはコードが表示されます。</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>矢印の色:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>画面にはグリッドの横にセットパネルを置く余裕がありません。</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>レベルファイルを選択..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>JPEG レベル画像 (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>レベルデータを保存...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>レベルデータ (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>無題</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>対応ファイル (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>レベル画像を保存...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>グリッドから画像</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>画像の配色テーマ:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>レベルの検査</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>レベルは開いたとき、または保存したときから変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>そこに画像を書き込めませんでした</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>%1 を実行できませんでした</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>レベル %1 をセットから削除しますか？</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>画像とデータファイルはセットの「removed」フォルダーに移され、後のレベルは番号が 1 つずつ繰り上がります。</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>迷路の生成</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>0 から 4294967295 までの整数。同じシードからは同じ迷路ができます</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>別のシード(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>シード(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>ループ(&amp;L):</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>まっすぐな通路(&amp;T):</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>左右を鏡像にする(&amp;M)</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>続けて画像を描く (グリッドから画像)(&amp;D)、テーマ:</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>セットのレベル</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>レベルセット</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>レベルを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>ここからセットをプレイ(&amp;S)</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>セットのプロパティ(&amp;R)...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>セットで元に戻す(&amp;S)</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>セットでやり直し(&amp;I)</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>セットで「%1」を元に戻す(&amp;S)</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>セットで「%1」をやり直し(&amp;I)</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 (作者: %2)</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>プレイされないレベル (欠番の後、または対の片方だけ): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%3 に入る %2 バイト中 %1 バイト</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>セットのプロパティ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作者(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (キー %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>タイルを描く(&amp;P)</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>タイルを描く (T): クリックまたはドラッグでパレットのタイルを描きます。矢印キーは動きながら描きます</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>タイルを描く</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>通路(&amp;T)</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>通路 (P): ドラッグで通路を描きます。矢印キーは現在のマスから描きます</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>通路</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>壁(&amp;W)</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>壁 (W): マスの辺に沿ってドラッグすると壁になります。Shift+矢印で現在のマスのその辺を壁にします</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>消去(&amp;E)</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>消去 (X): ドラッグでマスを空にします。矢印キーは動きながら消します</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>部屋(&amp;R)</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>部屋 (R): 四角形をドラッグします。または現在のマスから Shift+矢印キー、続けて Return (Escape で取りやめ)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>部屋</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>選択(&amp;L)</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>選択 (S): 四角形をドラッグします。または現在のマスから Shift+矢印キー (Escape で取りやめ)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>左右対称に描く(&amp;Y)</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>左右対称に描く (M): どのストロークも左右に反転してもう一度描きます</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>左右対称に描く</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>切り取り(&amp;U)</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>貼り付け(&amp;A)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>貼り付け (Ctrl+V): コピーしたブロックがポインターに付いて動きます。クリックか Return で置き、矢印キーで 1 マスずつ動かし、Escape で取りやめます</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>左右反転(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>上下反転(&amp;O)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>ズーム &amp;%1x</translation>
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
        <translation>主人公: 口を開けて右を向いた黄色い円。</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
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
        <translation>Gulpo は Linux デスクトップ向けの
迷路の追いかけっこゲームです。

C++20、Qt 6、SDL2_mixer で作り、
CMake、Ninja、GoogleTest、Google Benchmark を使いました。

Munchy チームが書きました:
  ゲームのルール、主人公とおばけ、
  フィールドの描画とステータスバー、
  ウィンドウ、メニュー、ダイアログ、
  サウンドと音楽、
  画像、レベル、曲、
  そしてレベルエディター MunED。

効果音と音楽は SDL2_mixer がミックスします。

audio フォルダーの音楽ファイルは
ProTracker モジュール (.mod) です。
どのモジュールプレーヤーでもゲームの外で再生できます。

サウンドはこのゲームのために合成しました。

音楽:
ファイル	タイトル	作者
worn_all.mod	Gulpo&apos;s Theme	Munchy チーム
tune1.mod	First Bite	Munchy チーム
tune2.mod	Corridor Shuffle	Munchy チーム
tune3.mod	Ghost Waltz	Munchy チーム
tune4.mod	Power Pill Polka	Munchy チーム
tune5.mod	Midnight Maze	Munchy チーム
tune6.mod	Cherry Jam	Munchy チーム
tune7.mod	Haunted Halls	Munchy チーム
tune8.mod	Last Crumb	Munchy チーム

遊んでくれてありがとう!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>押してから、代わりに使うキーを押してください。</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>キーを押してください...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1、もう一つのキー: %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>キーのボタンをクリックしてから、代わりに使うキーを押してください。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>別のキー</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>ゲームオーバー。スコア：%1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>ミス：残機 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>ミス：残機 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>パワーモード開始</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>パワーモード終了</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>ゲームを一時停止しました</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>ゲームを再開しました</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>ゲームクリア！スコア：%1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>迷路のピルをすべて食べ、ゴーストから逃げましょう。パワーピルを食べると、しばらくの間ゴーストを食べられます。</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - 一時停止中</translation>
    </message>
    <message>
        <source>End the current game?</source>
        <translation>現在のゲームを終了しますか？</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>スタート(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>音量(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>ゲーム速度(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (元の速度)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>ゲームをやめる(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>ハイスコア(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>レベルセット(&amp;L)...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>ランダム迷路(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>リプレイ(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>効果音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>音楽(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>操作方法(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>ゲームの画像を読み込めません:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>ゲームの画像を読み込めません:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>ゲームはその画像なしで動きます。</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>ゲームはそれらの画像なしで動きます。</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>ランダム迷路</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - ランダム迷路 %2、レベル %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>この実行ではリプレイを残しません。</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>リプレイ %1 を再生できません: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>リプレイ %1 を再生できません: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>リプレイ %1 の再生を続けられません: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>%1 行目のリプレイを再生します: %2、%3 点、レベル %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>ハイスコア: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>レベルセット: %1</translation>
    </message>
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>まだスコアがありません。ゲームを最後まで遊ぶと表ができます。</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>見る</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>レベルセット</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>インストールされているレベルセット: OK を押すと、選んだセットが ゲーム &gt; スタート で遊ぶセットになります。</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>レベルセット</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル数</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>インストール...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>チェック中...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>問題なし</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>レベルなし</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>問題あり</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>問題あり: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>記録されたゲーム (新しい順): 見る で選んだゲームを再生します。</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>破損: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>見る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>ランダム迷路、シード %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>読み込み中...</translation>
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
        <translation>効果音(&amp;E):</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>効果音の音量</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>音楽(&amp;M):</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音楽の音量</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>この音量にする</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>音量を元に戻す</translation>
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
        <translation>%1 - デモ - キーかクリックでタイトルへ</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - リプレイ一時停止中 - Space で再生、S で 1 コマ</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - リプレイ %2 倍速 - 1-4 で速度、Space で一時停止、S で 1 コマ</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>リプレイの再生を続けられません: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>デモ %1 を再生できません: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>ウィンドウサイズ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面(&amp;F)</translation>
    </message>
</context>
<context>
    <name>munchy::translation::LanguageMenu</name>
    <message>
        <source>&amp;Language (at next start)</source>
        <extracomment>The menu of the windows&apos; language; a new choice is shown from the program&apos;s next start.</extracomment>
        <translation>言語 (次回の起動から)(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>システム(&amp;S)</translation>
    </message>
</context>
</TS>
