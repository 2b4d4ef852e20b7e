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
        <translation>Teclas (as padrão; Opções &gt; Controles... escolhe outras):</translation>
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
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>a imagem da fase %1 não existe</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>a imagem da fase %1 não é um arquivo</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>o arquivo de dados da fase %1 não existe</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>o arquivo de dados da fase %1 não é um arquivo</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>o replay %1 não existe</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>o replay %1 não é um arquivo</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>o conjunto de fases %1 não existe</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>o conjunto de fases %1 não é uma pasta</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>o conjunto de fases %1 não contém nenhuma fase: ele precisa de grid1.jpg e grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels precisa do caminho da pasta de um conjunto de fases</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level precisa do caminho de uma imagem de fase</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 não é uma fase do conjunto: ele só tem a fase 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 não é uma fase do conjunto: ele tem as fases 1 a %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, um jogo de arcade de perseguição em labirinto. Jogo &gt; Iniciar joga o conjunto de fases escolhido (as fases ao lado do programa até que Jogo &gt; Conjunto de fases... escolha outro), o conjunto dado com --levels, ou só a fase dada com --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Jogar só a fase cuja imagem (um JPEG de 640 x 447) é &lt;imagem&gt;; o arquivo de dados fica ao lado, com o mesmo nome terminado em &quot;dat&quot; (maze.jpg, maze.dat). Limpá-la completa o jogo.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagem</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Jogar nesta execução o conjunto de fases da pasta &lt;pasta&gt; (grid1.jpg e grid1.dat, grid2.jpg e grid2.dat, ...) em vez do escolhido.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Começar cada partida na fase &lt;n&gt; do conjunto, para testar as fases seguintes; a pontuação de uma partida assim não é registrada.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Instalar o conjunto de fases de &lt;pacote&gt; (um .zip) entre os conjuntos de fases do usuário, mostrar para onde foi e sair; nenhuma janela se abre.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>pacote</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Com --install-levels: substituir um conjunto de fases instalado com o mesmo nome.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Jogar de novo o replay de &lt;arquivo&gt; o mais rápido possível, sem janela, e mostrar a pontuação, a fase e as vidas com que termina; ou dizer por que não pode ser jogado (seu conjunto de fases mudou ou falta, um arquivo mais novo ou danificado, uma partida que foi de outro jeito) e sair com o status 1. Suas fases são procuradas entre os conjuntos de fases, e no conjunto de --levels ou na fase de --level, quando dados.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Desenhar a janela &lt;fator&gt; vezes maior, de 1 a 4, nesta execução (um tamanho que não cabe na tela vira o maior que cabe).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>fator</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Ocupar a tela inteira nesta execução (F11 sai).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Jogo &gt; Labirintos aleatórios joga os labirintos da semente &lt;n&gt;, de 0 a 4294967295, em vez do labirinto do dia.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Assistir ao replay de &lt;arquivo&gt; assim que a janela abrir.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Reproduzir o replay de &lt;arquivo&gt; tão rápido quanto a janela consegue desenhá-lo, no tamanho da janela, depois mostrar os ticks por segundo e o tempo de quadro médio e o pior, e sair.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Tente &quot;Munchy --help&quot;.</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom aceita um número inteiro de 1 a 4, não %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed aceita um número inteiro de 0 a 4294967295, não %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level e --levels não podem ser dados juntos</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay joga a partida que seu replay gravou: não aceita --first-level nem --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay precisa de um arquivo de replay</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay e --timedemo não podem ser dados juntos</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo precisa do caminho de um replay</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay precisa do caminho de um replay</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels e --level não combinam</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels precisa de um pacote</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace vai com --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level precisa de um número de fase a partir de 1, não %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 não pode ser jogado: %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>pontos %1, fase %2, vidas %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Conjunto de fases &quot;%1&quot; instalado em %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 não foi instalado: %2; acrescente --replace para substituí-lo</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 não foi instalado: %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>As imagens, fases e sons do jogo não foram encontrados:</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>o conjunto de fases &quot;%1&quot; foi posto de volta no lugar depois de uma instalação interrompida</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>esta partida não é gravada: %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Instalar conjunto de fases</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Um conjunto de fases chamado &quot;%1&quot; já está instalado. Substituí-lo?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Conjunto de fases &quot;%1&quot; instalado em %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 não foi instalado: %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Conjuntos de fases (*.zip *.tar *.tar.gz *.tgz);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>A tecla %1 já é usada para %2. Escolha outra tecla ou mude %2 primeiro.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>A tecla %1 não pode ser usada no jogo.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Não há lugar para outra tecla ali.</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>Ai, não!</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Devorado por um fantasma faminto!</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>A aventura de Gulpo acabou!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Fase concluída!</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Jogo concluído!</translation>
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
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>A fase %1 não pode ser carregada de %2 e %3: %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>a pasta das fases não pode ser lida (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>a imagem é um link simbólico, que não é seguido</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>o arquivo de dados é um link simbólico, que não é seguido</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>falta a imagem</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>faltam os dois arquivos</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>a imagem não pode ser carregada (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>falta o arquivo de dados</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>o arquivo de dados não é um arquivo</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>o arquivo de dados não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>o arquivo de dados tem %1 de suas %2 linhas</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>o arquivo de dados é %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1; um arquivo de fase tem menos de 400 bytes</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>maior que %1 bytes</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>A imagem de sprites &quot;%1&quot; não pôde ser carregada: %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERRO: não foi possível alocar canais de som - som desativado</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>O labirinto aleatório %1 da semente %2 não pode ser criado: %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>as fases vão de 1 a %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>uma pasta, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>não é um arquivo, e sim um pipe ou um dispositivo</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>o arquivo não pôde ser lido</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>o arquivo passa de 64 MB, grande demais para uma imagem</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>não é uma imagem que este programa saiba ler</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>a imagem está gravada em mais de %1 passadas, mais do que este programa lê</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>a imagem tem mais pixels que %1 x %2, mais do que este programa lê</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>não há memória suficiente para a imagem</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>não é uma imagem JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>um link simbólico, que não é seguido</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>nenhuma fase: a pasta não contém grid1.jpg com grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>fase %1: %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>O arquivo de recordes %1 não pode ser usado: %2.

Ele é mantido como está. Sua próxima pontuação começa uma tabela nova, e o arquivo antigo é então guardado como %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>O arquivo de recordes %1 não pode ser usado: %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Ele é guardado como %1, e uma tabela nova começa com a pontuação desta partida.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Sua pontuação não pode ser salva: a pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Sua pontuação não pode ser salva: %1 cópias mais antigas de %2 impedem guardar esta.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Sua pontuação não pode ser salva: o arquivo antigo não pode ser movido para %1, então fica como está.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Sua pontuação não pode ser salva em %1: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>é um link simbólico, não um arquivo simples</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo simples</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>é grande demais para ser um arquivo de recordes</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>não é um arquivo de recordes deste jogo</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>contém mais de %1 entradas</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>a linha %1 passa de %2 bytes</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>a linha %1 não é uma entrada de pontuação</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>a linha %1 contém um caractere de controle</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>a linha %1 está fora de ordem</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>outra cópia do jogo está com seu arquivo de trava %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>seu arquivo de trava %1 não pode ser criado (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>seu arquivo de trava %1 não pode ser criado</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>o jogo está fechando</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>maior que %1 MiB, mais do que um replay contém</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>não é um replay do Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>feito por um Gulpo mais novo: forma de replay %1, este lê as formas 1 a %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>nenhuma versão da forma do replay</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>truncado: a última linha não é &quot;replay end&quot;</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>texto depois de &quot;replay end&quot;</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>nenhum comando: o replay de uma partida começa com Jogo &gt; Iniciar</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>não é um comando</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>o replay não começa com Jogo &gt; Iniciar</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>o conjunto de fases &quot;%1&quot; mudou desde que o replay foi gravado, ou não está instalado</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1; uma partida de uma fase jogada com --level é verificada com --level IMAGEM</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>o replay passa de %1 ticks de jogo</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>o replay foi de outro jeito: o comando %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>é um tick de jogo com o temporizador do jogo parado</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>é um segundo do modo poder com seu temporizador parado</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>as imagens, fases e sons do jogo não foram encontrados: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>&quot;%1&quot; não é um nome dos replays que o jogo grava</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>a partida não pode ser gravada como replay: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>a pasta %1 não pode ser criada</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>nada pode ser gravado em %1: %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>as sobras em %1 ficam para a próxima vez: %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>a sobra %1 não pode ser removida: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>é uma pasta, não um pacote</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>é %1, não um pacote</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>tem %1, mais do que o pacote de um conjunto de fases pode ter</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>está vazio, não é um pacote</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>não é um pacote zip nem tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>a leitura do pacote não pode começar</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>o pacote está danificado ou truncado em %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>o pacote está danificado ou truncado (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>o pacote contém mais de %1 entradas</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>o pacote não contém arquivos</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>o pacote se descompacta em mais de %1 MB</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>o pacote contém mais de uma pasta (%1 e %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>o pacote contém arquivos dentro e fora da pasta %1</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>a pasta %1 do pacote não pode dar nome a um conjunto de fases</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>o pacote contém %1, um tipo de arquivo que um conjunto de fases nunca contém</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>o pacote contém %1 duas vezes</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>o pacote não contém a fase 1 (&quot;grid1.jpg&quot; com &quot;grid1.dat&quot;)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>o pacote não dá nome ao seu conjunto: seus arquivos não estão em nenhuma pasta e ele não tem um %1 legível</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>uma entrada não tem nome</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>o nome de uma entrada não pode ser lido como texto (falta, ou não está na codificação que o pacote indica)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>o nome da entrada %1 não é texto UTF-8; empacote o conjunto de novo com nomes em UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>a entrada %1 tem um caminho absoluto</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>a entrada %1 cairia fora da pasta do conjunto</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>a entrada %1 tem um caminho que nenhuma pasta de conjunto contém</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>a entrada %1 está criptografada; o pacote de um conjunto de fases contém seus arquivos como são</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>a entrada %1 é um link físico</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>a entrada %1 é um link simbólico</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>a entrada %1 é um dispositivo, um pipe ou um socket, não um arquivo</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>a entrada %1 está mais funda que uma pasta; os arquivos de um conjunto ficam juntos</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 passa de %2 bytes, mais do que o jogo lê</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 não é uma imagem JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 não pode ser lido como imagem (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 tem %2 x %3; a imagem de uma fase tem %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>o nome do conjunto %1 não pode dar nome a uma pasta</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>o nome %1 pertence às fases do próprio jogo</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>um conjunto de fases chamado %1 já está instalado em %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 é um link simbólico, não um conjunto de fases instalado ali; não foi mexido</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 é um arquivo, não um conjunto de fases; não foi mexido</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 não é nem uma pasta nem um arquivo; não foi mexido</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>não é possível pôr o conjunto no lugar (%1), nem devolver o conjunto instalado (%2): ele está em %3, e o jogo o devolve na próxima vez que iniciar</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>não é possível pôr o conjunto no lugar (%1); o conjunto instalado não foi alterado</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>não é possível pôr de lado o conjunto instalado (%1); o conjunto instalado não foi alterado</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>não é possível pôr o conjunto no lugar (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>não há pasta para conjuntos de fases (nem XDG_DATA_HOME nem HOME está definido)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>não é possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>não é possível criar uma pasta em %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>não é possível remover a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>não é possível devolver o conjunto de fases %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>o conjunto de fases %1 está em %2, e no lugar dele há algo que não é um conjunto de fases</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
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
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1:  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Aspas</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Acento grave</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Colchete esquerdo</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Colchete direito</translation>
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
        <translation>Gulpo, um jogo de perseguição em labirinto
para o desktop Linux.

Feito com C++20, Qt 6 e SDL2_mixer,
com CMake, Ninja, GoogleTest e Google Benchmark.

Escrito pela equipe Munchy:
  as regras do jogo, o herói e os fantasmas,
  o desenho do tabuleiro e a barra de status,
  as janelas, os menus e os diálogos,
  o som e a música,
  as imagens, as fases e as melodias,
  e o editor de fases MunED.

Os efeitos sonoros e a música são mixados
pelo SDL2_mixer.

Os arquivos de música da pasta audio são
módulos ProTracker (.mod): qualquer player
de módulos toca eles fora do jogo.

Os sons foram sintetizados para este jogo.

Música:
Arquivo	Título	Autor
worn_all.mod	Gulpo&apos;s Theme	Equipe Munchy
tune1.mod	First Bite	Equipe Munchy
tune2.mod	Corridor Shuffle	Equipe Munchy
tune3.mod	Ghost Waltz	Equipe Munchy
tune4.mod	Power Pill Polka	Equipe Munchy
tune5.mod	Midnight Maze	Equipe Munchy
tune6.mod	Cherry Jam	Equipe Munchy
tune7.mod	Haunted Halls	Equipe Munchy
tune8.mod	Last Crumb	Equipe Munchy

Obrigado por jogar!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Clique no botão de uma tecla e depois pressione a tecla que vai usar no lugar dela.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Outra tecla</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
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
    <message>
        <source>&amp;End</source>
        <translation>&amp;Encerrar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Conjunto de fases...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>&amp;Labirintos aleatórios</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>Replay&amp;s...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Efeitos sonoros</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>C&amp;ontroles...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Uma imagem do jogo não pode ser carregada:</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Imagens do jogo não podem ser carregadas:</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>O jogo funciona sem ela.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>O jogo funciona sem elas.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Labirintos aleatórios</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Labirintos aleatórios %2, fase %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>Nenhum replay é guardado nesta execução do jogo.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>O replay %1 não pode ser reproduzido: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>o replay %1 não pode ser reproduzido: %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>o replay %1 não pode continuar: %2</translation>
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
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Ainda não há pontuações: termine uma partida para criar a tabela.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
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
        <translation>Os conjuntos de fases instalados: OK faz do escolhido o conjunto que Jogo &gt; Iniciar joga.</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Conjunto de fases</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>verificando...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>sem problemas</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>sem fases</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemas</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Com problemas: %1</translation>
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
        <translation>As partidas gravadas, das mais recentes às mais antigas: Assistir reproduz a escolhida.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Danificado: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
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
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Labirintos aleatórios, semente %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lendo...</translation>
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
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - Demonstração - qualquer tecla ou clique para o título</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Replay pausado - Espaço reproduz, S avança um passo</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Replay %2x - 1-4 velocidade, Espaço pausa, S passo</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>O replay não pode continuar: %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>a demonstração %1 não pode ser reproduzida: %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Tamanho da janela</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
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
