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
        <source>the cell above</source>
        <translation>上方的格子</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>下方的格子</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>右边的格子</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>左边的格子</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>字节 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>该行有 %1 个格子代码而不是 19 个；缺少的格子不属于迷宫</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>该行有 %1 个字符；第 19 个之后的字符被忽略</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 不是格子代码（0 到 9 或 A 到 F）</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>向%1开口，通向迷宫外的格子</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>向%1开口，但%2不属于迷宫</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>向%1开口，但%2的代码不是格子代码</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>向%1开口，但%2不向%3开口：单向通道</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>只向%1开口：死路，而幽灵从不掉头</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>玩家的起点格子不是迷宫格子</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>幽灵的起点格子不向右开口，而幽灵从右边离开它</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>从玩家的起点格子无法到达：它的豆子永远吃不到</translation>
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
        <translation>本次运行中的游戏以原始速度的 &lt;百分比&gt; 进行，取值 50 到 100（Options &gt; 游戏速度 会为以后每次运行保存速度）；游戏过程不变，只是更慢。</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed 需要 %1 到 %2 之间的整数，而不是“%3”</translation>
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
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>关卡集“%2”的关卡 %1 已添加但从未保存：它仍是 Add Level 创建的空白网格，游戏无法玩它。

要把它从关卡集中移除（移到关卡集的“removed”文件夹），还是保留它？</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>关卡集“%2”的关卡 %1 已添加但从未保存：它们仍是 Add Level 创建的空白网格，游戏无法玩它们。

要把它们从关卡集中移除（移到关卡集的“removed”文件夹），还是保留它们？</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>关卡集中的关卡</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%3 能容纳的 %2 字节中的 %1 字节</translation>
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
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>制作人员</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>主角：一个张着嘴、面朝右的黄色圆盘。</translation>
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
        <translation>&amp;100 %（原始速度）</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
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
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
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
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>播放第 %1 行的回放：%2，%3 分，第 %4 关</translation>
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
