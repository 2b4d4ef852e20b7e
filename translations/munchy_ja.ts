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
        <translation>キー（既定値。Options &gt; Controls... で変更できます）：</translation>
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
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>記録されたゲーム (新しい順): Watch で選んだゲームを再生します。</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>破損: %1</translation>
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
