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
        <source>the cell above</source>
        <translation>上のマス</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>下のマス</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>右隣のマス</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>左隣のマス</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>バイト 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>行のセルコードが 19 個ではなく %1 個です。足りないマスは迷路ではありません</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>行に %1 文字あります。19 文字目より後は無視されます</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 はセルコード (0〜9 または A〜F) ではありません</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>%1に開いていますが、その先は迷路の外です</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>%1に開いていますが、%2は迷路ではありません</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>%1に開いていますが、%2のコードはセルコードではありません</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>%1に開いていますが、%2は%3に開いていません: 一方通行です</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>%1にしか開いていません: 行き止まりで、ゴーストは引き返しません</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>プレイヤーのスタートのマスが迷路のマスではありません</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>ゴーストのスタートのマスが、ゴーストが出ていく右に開いていません</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>プレイヤーのスタートのマスから行けません: このマスのピルは決して食べられません</translation>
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
        <translation>この起動中のゲームを元の速度の &lt;パーセント&gt; で遊びます。50〜100（Options &gt; ゲーム速度 では毎回の起動で使う速度を保存できます）。ゲームの内容は同じで、遅くなるだけです。</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed には %1〜%2 の整数を指定してください（「%3」は使えません）</translation>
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
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>セット「%2」のレベル %1 は追加されたまま一度も保存されていません。Add Level が作った空のマス目のままで、ゲームでは遊べません。

セットから取り除きますか (セットの「removed」フォルダーへ)、それとも残しますか?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>セット「%2」のレベル %1 は追加されたまま一度も保存されていません。Add Level が作った空のマス目のままで、ゲームでは遊べません。

セットから取り除きますか (セットの「removed」フォルダーへ)、それとも残しますか?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>取り除く(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>残す(&amp;K)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>セットのレベル</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%3 に入る %2 バイト中 %1 バイト</translation>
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
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>主人公: 口を開けて右を向いた黄色い円。</translation>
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
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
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
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>%1 行目のリプレイを再生します: %2、%3 点、レベル %4</translation>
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
