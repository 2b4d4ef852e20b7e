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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Espelho esquerda-direita</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Espelho cima-baixo</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>o nome termina em “dat”, então o arquivo de dados da fase seria a própria imagem e salvar a sobrescreveria. O nome de uma imagem de fase termina em “.jpg”.</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Nenhuma fase aberta: comece uma com Novo ou Abrir.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Não é possível abrir %1 como imagem de fase: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Não é possível abrir %1: é uma pasta, não um arquivo de dados de fase</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>coluna %1, linha %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 contém caracteres que não são códigos de casa (0 a 9, A a F) em %2. Eles estão marcados na grade e ficam até serem pintados por cima.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Não é possível salvar %1: o arquivo é somente leitura; o arquivo no disco não foi alterado</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Escolher música</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Nenhum problema: a fase é jogável.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 e %2: o jogo não pode jogar esta fase como está.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 e %2: a fase é jogável.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Não é possível gravar a imagem da fase em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Não é possível gerar esse labirinto: %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Gerar labirinto</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Não há imagem de fase para jogar: abra uma fase ou desenhe uma com Imagem a partir da grade.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>O jogo lê a fase de %1, que ainda não existe: salve a fase primeiro.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Não é possível iniciar o jogo: %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Erro: a imagem deve ter 640x447 pixels!</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Não havia um arquivo de dados válido, então um foi criado!</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Arquivo salvo!</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Desculpe, esta cor não pode ser usada para as setas</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Pintar casa</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Pintar %n casa</numerusform>
            <numerusform>Pintar %n casas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>uma pasta, não um arquivo de dados de fase</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>o arquivo é %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>o arquivo está vazio; ele precisa de uma linha de música e 13 linhas</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>o arquivo termina após a linha %1; uma fase tem 13 linhas</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export precisa de uma pasta de conjunto e de um FILE.zip para gravar</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>Exportados %1 arquivos do conjunto em %2 para %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, o editor de fases do Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Verifica os arquivos de dados de fase, ou cada fase de uma pasta de conjunto, e mostra cada problema; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Grava o conjunto de fases em &lt;pasta&gt; como um único zip, FILE.zip; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Arquivos de dados de fase ou pastas de conjunto a verificar (com --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>O arquivo compactado a gravar (com --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>A imagem a gravar (com --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Quantas fases gerar (com --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check precisa de arquivos de dados de fase</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check precisa de pelo menos um arquivo de dados de fase ou uma pasta de conjunto</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 deve ser um número inteiro de %2 a %3, não “%4”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 deve ser um número inteiro de 0 a 4294967295, não “%2”</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Não é possível codificar a imagem como JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>laços %1, retidão %2, simétrico</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>laços %1, retidão %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>A semente de --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed vai com --generate-set; --generate recebe a semente como valor</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate precisa de uma semente e de uma imagem a gravar, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate grava uma imagem cujo nome termina em .jpg, não “%1”</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>Gerados %1 e %2 a partir da semente %3 (%4, tema %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 não é uma pasta; --force só substitui a pasta de um conjunto de fases</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 contém %2, que não é um arquivo de conjunto de fases; ela não foi substituída</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set precisa do nome de uma pasta nova</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set precisa de uma pasta e de quantas fases gerar, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 já existe; acrescente --force para substituí-lo</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>estas opções dão só %n labirinto diferente; peça menos fases, ou mais laços ou menos retidão</numerusform>
            <numerusform>estas opções dão só %n labirintos diferentes; peça menos fases, ou mais laços ou menos retidão</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Gerado um conjunto de %n fase em %1 a partir da semente %2 (%3)</numerusform>
            <numerusform>Gerado um conjunto de %n fases em %1 a partir da semente %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Grava um labirinto gerado como imagem de fase OUT.jpg e seu arquivo de dados OUT.dat; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>semente</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Grava um novo conjunto de COUNT labirintos gerados, todos diferentes, em &lt;pasta&gt;; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>A primeira semente de --generate-set (senão uma tirada do relógio, mostrada).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Laços acrescentados a um labirinto gerado, de 0 a %1 (padrão 6).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>Com que frequência um corredor gerado segue reto, de 0 a %1 por cento (padrão 50).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Faz da metade direita de cada labirinto gerado o espelho da esquerda.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>O tema de cores das imagens, de 1 a %1 (senão pela semente ou, num conjunto, pela fase).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Deixa --generate e --generate-set substituírem o que já existe.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Tente “MunED --help”.</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 vai com --generate ou --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate e --generate-set não podem ser usados juntos</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 não pode ser usado com --check ou --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Exportar conjunto</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Abra uma fase primeiro: o conjunto é a pasta onde está a imagem dela.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Exportar conjunto como</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Arquivos de conjuntos de fases (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Os %1 arquivos do conjunto estão em %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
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
        <translation>Jogar as partidas desta execução a &lt;porcentagem&gt; da velocidade original, de 50 a 100 (Opções &gt; Velocidade do jogo guarda uma velocidade para cada execução); uma partida se joga igual, só mais devagar.</translation>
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
    <message>
        <source>Remove Level</source>
        <translation>Remover fase</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Não é possível adicionar a fase %1: %2 já está em %3 sem o seu par. Tire-o da pasta ou dê a ele o seu par primeiro.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Não é possível adicionar a fase %1: %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Adicionar fase</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Não é possível remover %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>um arquivo que não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 é %2: Propriedades do conjunto não grava nenhuma descrição no lugar. Remova-o e tente de novo.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propriedades do conjunto</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>A fase aberta não é de um conjunto: abra primeiro uma fase gridN.jpg da pasta de um conjunto.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Não é possível iniciar o jogo: %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>jogável</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Gelo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Aço</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>abre para cima, para uma casa fora do labirinto</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>abre para a direita, para uma casa fora do labirinto</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>abre para baixo, para uma casa fora do labirinto</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>abre para a esquerda, para uma casa fora do labirinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>abre para cima, para a casa de cima, que não faz parte do labirinto</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>abre para a direita, para a casa à sua direita, que não faz parte do labirinto</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>abre para baixo, para a casa de baixo, que não faz parte do labirinto</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>abre para a esquerda, para a casa à sua esquerda, que não faz parte do labirinto</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>abre para cima, para a casa de cima, cujo código não é um código de casa</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>abre para a direita, para a casa à sua direita, cujo código não é um código de casa</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>abre para baixo, para a casa de baixo, cujo código não é um código de casa</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>abre para a esquerda, para a casa à sua esquerda, cujo código não é um código de casa</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>abre para cima, mas a casa de cima não abre para baixo: uma passagem de mão única</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>abre para a direita, mas a casa à sua direita não abre para a esquerda: uma passagem de mão única</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>abre para baixo, mas a casa de baixo não abre para cima: uma passagem de mão única</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>abre para a esquerda, mas a casa à sua esquerda não abre para a direita: uma passagem de mão única</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>abre só para cima: um beco sem saída, e um fantasma nunca dá meia-volta</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>abre só para a direita: um beco sem saída, e um fantasma nunca dá meia-volta</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>abre só para baixo: um beco sem saída, e um fantasma nunca dá meia-volta</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>abre só para a esquerda: um beco sem saída, e um fantasma nunca dá meia-volta</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>a linha tem %n código de casa em vez de 19; as casas que faltam não são labirinto</numerusform>
            <numerusform>a linha tem %n códigos de casa em vez de 19; as casas que faltam não são labirinto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>a linha tem %n caractere; os que vêm depois do 19º são ignorados</numerusform>
            <numerusform>a linha tem %n caracteres; os que vêm depois do 19º são ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>“%1” não é um código de casa (0 a 9 ou A a F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>o byte 0x%1 não é um código de casa (0 a 9 ou A a F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>a casa inicial do jogador não é uma casa do labirinto</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>a casa inicial dos fantasmas não abre para a direita, por onde os fantasmas saem dela</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>não pode ser alcançada a partir da casa inicial do jogador: a pílula dela nunca pode ser comida</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>coluna %1, linha %2: %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (aviso)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>não há arquivo de descrição: o conjunto aparece como “%1”, sem autor</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>não pode ser lido (%1): o conjunto aparece como “%2”, sem autor</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>não é uma descrição de conjunto (linhas “name=”, “author=” e “text=”, com um nome): o conjunto aparece como “%1”, sem autor</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 está faltando</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 é %2, não um arquivo comum</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>é um link simbólico: o MunED nunca lê através dele, e um conjunto exportado o deixa de fora</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>é %1, não um arquivo comum: o jogo nunca o lê, e um conjunto exportado o deixa de fora</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>o jogo não joga nenhuma fase deste conjunto</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>o jogo joga as fases 1 a %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 e %2 estão faltando</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>o arquivo de dados %1 ao lado da imagem é %2, não um arquivo comum, então a fase %3 nunca é jogada</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>a imagem %1 ao lado do arquivo de dados é %2, não um arquivo comum, então a fase %3 nunca é jogada</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>a imagem não tem um arquivo de dados %1 ao lado, então a fase %2 nunca é jogada</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>o arquivo de dados não tem uma imagem %1 ao lado, então a fase %2 nunca é jogada</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>nunca jogada: %1 e para na fase %2, pois %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1; %2 também</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>a fase não indica nenhuma música; o jogo toca %1 no lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>a música “%1” não é um simples nome de arquivo, e o jogo procura músicas só na pasta do conjunto e na sua própria pasta de áudio; o jogo toca %2 no lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>a música “%1” na pasta do conjunto é %2, que o jogo nunca toca; o jogo toca %3 no lugar</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>a música “%1” não está nem na pasta do conjunto nem na pasta de áudio do jogo (%2); o jogo toca %3 no lugar</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>a pasta não contém nenhuma fase: um conjunto começa com grid1.jpg e grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n fase</numerusform>
            <numerusform>%n fases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n fase</numerusform>
            <numerusform>%n fases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1: o conjunto “%2” joga %3; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Não foi possível renomear %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Desfazer as renomeações anteriores também falhou (%1): %2 agora está em %3; todos os outros arquivos estão onde estavam.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 está em %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Cada arquivo voltou para onde estava.</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>Não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 é uma pasta; ela não foi substituída</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 já existe; acrescente --force para substituí-lo</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Não é possível pôr %1 de lado: %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 apareceu enquanto era gravado; acrescente --force para substituí-lo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation>; e não foi possível devolver %1 ao lugar (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Não é possível mover o novo conjunto para %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation>; o conjunto antigo fica em %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>imagem vazia</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Escolher &amp;música</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Atualizar a exibição</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Fa&amp;se</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Verificar fase</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Imagem a partir da &amp;grade...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Gerar &amp;labirinto...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Jogar fase</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>&amp;Painel do conjunto</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>A fase %1 do conjunto “%2” foi adicionada e nunca salva: ela contém a grade vazia que Adicionar fase criou, que o jogo não pode jogar.

Removê-la do conjunto (para a pasta “removed” do conjunto) ou mantê-la?</numerusform>
            <numerusform>As fases %1 do conjunto “%2” foram adicionadas e nunca salvas: elas contêm as grades vazias que Adicionar fase criou, que o jogo não pode jogar.

Removê-las do conjunto (para a pasta “removed” do conjunto) ou mantê-las?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy para Windows – editor de fases</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>Exportar c&amp;onjunto...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Estas imagens estão faltando em %1:</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>O editor funciona sem elas; uma casa sem imagem mostra o seu código.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Cor das setas:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>A tela não tem espaço para o painel do conjunto ao lado da grade.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Escolher arquivo de fase..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Imagens de fase JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Salvar dados da fase...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Dados de fase (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>sem-titulo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Arquivos suportados (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Salvar imagem da fase...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Imagem a partir da grade</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Tema de cores da imagem:</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Verificar fase</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>A fase mudou desde que foi aberta ou salva.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 já existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>não foi possível gravar a imagem ali</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>não foi possível executar %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Remover a fase %1 do conjunto?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>A imagem e o arquivo de dados dela vão para a pasta “removed” do conjunto, e as fases seguintes sobem um número.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Gerar labirinto</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Um número inteiro de 0 a 4294967295: a mesma semente dá o mesmo labirinto</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>&amp;Outra</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Laços:</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>Corredores &amp;retos:</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Esquerda e direita es&amp;pelhadas</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Depois &amp;desenhar a imagem (Imagem a partir da grade) em</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Fases do conjunto</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Conjunto de fases</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Adi&amp;cionar fase</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Jogar o conjunto a partir &amp;daqui</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;Propriedades do conjunto...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Desfazer no &amp;conjunto</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Refazer no con&amp;junto</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Desfazer %1 no &amp;conjunto</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Refazer %1 no con&amp;junto</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Não jogadas (após uma lacuna ou meio par): %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 dos %2 bytes que cabem em %3</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propriedades do conjunto</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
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
        <translation>O herói: um disco amarelo com a boca aberta, virado para a direita.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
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
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Reproduz o replay da linha %1: %2, %3 pontos, nível %4</translation>
    </message>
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
        <translation>Fase</translation>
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
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Recordes: %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Conjunto de fases: %1</translation>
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
    <message>
        <source>Damaged: %1</source>
        <translation>Danificado: %1</translation>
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
