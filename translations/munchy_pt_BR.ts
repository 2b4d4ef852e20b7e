<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Ferramenta 0: pinta uma célula fora do labirinto</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>fora do labirinto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Ferramenta 1: pinta uma célula aberta para cima</translation>
    </message>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Ferramenta 2: pinta uma célula aberta para a direita</translation>
    </message>
    <message>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Cima e direita</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Ferramenta 3: pinta uma célula aberta para cima e para a direita</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>para cima, para a direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Ferramenta 4: pinta uma célula aberta para baixo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Cima e baixo</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Ferramenta 5: pinta uma célula aberta para cima e para baixo</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>para cima, para baixo</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Direita e baixo</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Ferramenta 6: pinta uma célula aberta para a direita e para baixo</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>para a direita, para baixo</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Cima, direita e baixo</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Ferramenta 7: pinta uma célula aberta para cima, para a direita e para baixo</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>para cima, para a direita, para baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Ferramenta 8: pinta uma célula aberta para a esquerda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Cima e esquerda</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Ferramenta 9: pinta uma célula aberta para cima e para a esquerda</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>para cima, para a esquerda</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Direita e esquerda</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Ferramenta A: pinta uma célula aberta para a direita e para a esquerda</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>para a direita, para a esquerda</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Cima, direita e esquerda</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Ferramenta B: pinta uma célula aberta para cima, para a direita e para a esquerda</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>para cima, para a direita, para a esquerda</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Baixo e esquerda</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Ferramenta C: pinta uma célula aberta para baixo e para a esquerda</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>para baixo, para a esquerda</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Cima, baixo e esquerda</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Ferramenta D: pinta uma célula aberta para cima, para baixo e para a esquerda</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>para cima, para baixo, para a esquerda</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Direita, baixo e esquerda</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Ferramenta E: pinta uma célula aberta para a direita, para baixo e para a esquerda</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>para a direita, para baixo, para a esquerda</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Cima, direita, baixo e esquerda</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Ferramenta F: pinta uma célula aberta para cima, para a direita, para baixo e para a esquerda</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>para cima, para a direita, para baixo, para a esquerda</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>a célula de cima</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>a célula de baixo</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>a célula à sua direita</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>a célula à sua esquerda</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>o byte 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>a linha tem %1 códigos de célula em vez de 19; as células que faltam não fazem parte do labirinto</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>a linha tem %1 caracteres; os que vêm depois do 19º são ignorados</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 não é um código de célula (0 a 9 ou A a F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>abre %1, em direção a uma célula fora do labirinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>abre %1, mas %2 não faz parte do labirinto</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>abre %1, mas %2 não tem um código de célula válido</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>abre %1, mas %2 não abre %3: uma passagem de mão única</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>abre só %1: um beco sem saída, e um fantasma nunca dá meia-volta</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>a célula de partida do jogador não é uma célula do labirinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>a célula de partida dos fantasmas não abre para a direita, por onde os fantasmas saem dela</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>não pode ser alcançada a partir da célula de partida do jogador: sua pílula nunca poderá ser comida</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Coluna %1, linha %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>partida do herói</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>partida dos fantasmas</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Coluna %1, linha %2: %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>tela cheia, e de volta à janela (Esc também)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Teclas (as padrão; Options &gt; Controls... escolhe outras):</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Assistindo a um replay: 1 a 4 (ou + e -) o reproduzem em 1x, 2x, 4x ou 8x, Espaço pausa,
S ou Ponto avança um passo, e qualquer outra tecla volta ao título.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Joga as partidas desta execução a &lt;porcentagem&gt; da velocidade original, de 50 a 100 (Options &gt; Velocidade do jogo guarda uma velocidade para todas as execuções); a partida é a mesma, só que mais lenta.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>porcentagem</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy: --speed aceita um número inteiro de %1 a %2, não “%3”</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Grade do labirinto</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 colunas por 13 linhas. As setas movem a célula atual e a pintam; 0 a 9 e A a F escolhem a peça a pintar.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties não gravou nada: o nome, o autor e o texto ocupam mais que os %1 bytes que cabem em %2.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Um fantasma pegou o Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>A palavra “%1” sobre um fantasma vermelho e o Gulpo, tonto, com estrelas girando em volta da cabeça.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>O túmulo do Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>As palavras “%1” sobre uma lápide com %2 e a imagem do Gulpo, com três fantasmas flutuando ao redor.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, bem alimentado</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>As palavras “%1” sobre um Gulpo radiante, com três pílulas diante da boca e estrelas por toda parte.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, o campeão</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>A palavra “%1” sobre o Gulpo, de coroa, em cima de uma taça dourada, com confete caindo.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Ai!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Campeão!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>cima</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>baixo</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>direita</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>coma todas as pílulas  •  fuja dos fantasmas</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>ou as setas</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 para jogar</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Pontos:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Selecionar cor na tela</translation>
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
        <translation>Pílulas: %1 de %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pílulas: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Poder: %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Poder: %n segundo</numerusform>
            <numerusform>Poder: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Poder: %n segundo</numerusform>
            <numerusform>Poder: %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>nenhuma tecla</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>LANGUAGE_NAME</source>
        <extracomment>The name of this translation&apos;s language, written in that language as a person who speaks it would pick it from a list: &quot;Deutsch&quot;, &quot;Français&quot;, &quot;日本語&quot; (not the word &quot;English&quot;).</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>A fase %1 do conjunto “%2” foi adicionada e nunca salva: ela contém a grade vazia que Add Level criou, que o jogo não consegue jogar.

Removê-la do conjunto (para a pasta “removed” do conjunto) ou mantê-la?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>As fases %1 do conjunto “%2” foram adicionadas e nunca salvas: elas contêm as grades vazias que Add Level criou, que o jogo não consegue jogar.

Removê-las do conjunto (para a pasta “removed” do conjunto) ou mantê-las?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Fases do conjunto</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 dos %2 bytes que cabem em %3</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Pintar peças</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Pintar peças (T): clique ou arraste para pintar a peça da paleta; as setas pintam ao se mover</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Pintar peças</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>Cami&amp;nho</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Caminho (P): arraste para desenhar um corredor; as setas o desenham a partir da célula atual</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>Pa&amp;rede</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Parede (W): arraste ao longo dos lados das células para fechá-los; Shift+seta fecha esse lado da célula atual</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Apagar (X): arraste para esvaziar células; as setas apagam ao se mover</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Sala</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Sala (R): arraste um retângulo; ou Shift+setas a partir da célula atual, depois Enter (Esc o descarta)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>Se&amp;lecionar</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Selecionar (S): arraste um retângulo; ou Shift+setas a partir da célula atual (Esc o descarta)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Desenho si&amp;métrico</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Desenho simétrico (M): cada traço também é espelhado da esquerda para a direita</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Desenho simétrico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Colar (Ctrl+V): o bloco copiado segue o ponteiro; um clique ou Enter o coloca, as setas o movem uma célula por vez, Esc o descarta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Espelhar es&amp;querda-direita</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Espelhar c&amp;ima-baixo</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>O herói: um disco amarelo com a boca aberta, virado para a direita.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Pressione e depois pressione a tecla a ser usada no lugar.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pressione uma tecla...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, outra tecla: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Fim de jogo. Pontos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Vida perdida: resta %n vida</numerusform>
            <numerusform>Vida perdida: restam %n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Vida perdida: resta %n vida</numerusform>
            <numerusform>Vida perdida: restam %n vidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Modo de poder ativado</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Modo de poder desativado</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Jogo retomado</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Jogo concluído! Pontos: %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Encerrar o jogo atual?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Velocidade do &amp;jogo</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (a velocidade original)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Coma todas as pílulas do labirinto e fuja dos fantasmas; uma pílula de poder deixa você comê-los por um tempo.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - Pausado</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Reproduz o replay da linha %1: %2, %3 pontos, nível %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Conjuntos de fases</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Os conjuntos de fases instalados: OK faz do escolhido o conjunto que Game &gt; Start joga.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>The games recorded, newest first: Watch plays the one chosen.</source>
        <translation>As partidas gravadas, das mais recentes às mais antigas: Watch reproduz a escolhida.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::VolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efeitos:</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume dos efeitos</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Música:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Manter estes volumes</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Restaurar os volumes</translation>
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
        <translation>&amp;Idioma (na próxima inicialização)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Sistema</translation>
    </message>
</context>
</TS>
