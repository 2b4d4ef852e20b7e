<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CellWords</name>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Tool 0: paints a cell outside the maze</source>
        <translation>Outil 0 : peint une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>outside the maze</source>
        <translation>hors du labyrinthe</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Tool 1: paints a cell open up</source>
        <translation>Outil 1 : peint une case ouverte en haut</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Tool 2: paints a cell open right</source>
        <translation>Outil 2 : peint une case ouverte à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Haut et droite</translation>
    </message>
    <message>
        <source>Tool 3: paints a cell open up and right</source>
        <translation>Outil 3 : peint une case ouverte en haut et à droite</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>en haut, à droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Tool 4: paints a cell open down</source>
        <translation>Outil 4 : peint une case ouverte en bas</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>Tool 5: paints a cell open up and down</source>
        <translation>Outil 5 : peint une case ouverte en haut et en bas</translation>
    </message>
    <message>
        <source>up, down</source>
        <translation>en haut, en bas</translation>
    </message>
    <message>
        <source>Right and down</source>
        <translation>Droite et bas</translation>
    </message>
    <message>
        <source>Tool 6: paints a cell open right and down</source>
        <translation>Outil 6 : peint une case ouverte à droite et en bas</translation>
    </message>
    <message>
        <source>right, down</source>
        <translation>à droite, en bas</translation>
    </message>
    <message>
        <source>Up, right and down</source>
        <translation>Haut, droite et bas</translation>
    </message>
    <message>
        <source>Tool 7: paints a cell open up, right and down</source>
        <translation>Outil 7 : peint une case ouverte en haut, à droite et en bas</translation>
    </message>
    <message>
        <source>up, right, down</source>
        <translation>en haut, à droite, en bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Tool 8: paints a cell open left</source>
        <translation>Outil 8 : peint une case ouverte à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Haut et gauche</translation>
    </message>
    <message>
        <source>Tool 9: paints a cell open up and left</source>
        <translation>Outil 9 : peint une case ouverte en haut et à gauche</translation>
    </message>
    <message>
        <source>up, left</source>
        <translation>en haut, à gauche</translation>
    </message>
    <message>
        <source>Right and left</source>
        <translation>Droite et gauche</translation>
    </message>
    <message>
        <source>Tool A: paints a cell open right and left</source>
        <translation>Outil A : peint une case ouverte à droite et à gauche</translation>
    </message>
    <message>
        <source>right, left</source>
        <translation>à droite, à gauche</translation>
    </message>
    <message>
        <source>Up, right and left</source>
        <translation>Haut, droite et gauche</translation>
    </message>
    <message>
        <source>Tool B: paints a cell open up, right and left</source>
        <translation>Outil B : peint une case ouverte en haut, à droite et à gauche</translation>
    </message>
    <message>
        <source>up, right, left</source>
        <translation>en haut, à droite, à gauche</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Bas et gauche</translation>
    </message>
    <message>
        <source>Tool C: paints a cell open down and left</source>
        <translation>Outil C : peint une case ouverte en bas et à gauche</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>en bas, à gauche</translation>
    </message>
    <message>
        <source>Up, down and left</source>
        <translation>Haut, bas et gauche</translation>
    </message>
    <message>
        <source>Tool D: paints a cell open up, down and left</source>
        <translation>Outil D : peint une case ouverte en haut, en bas et à gauche</translation>
    </message>
    <message>
        <source>up, down, left</source>
        <translation>en haut, en bas, à gauche</translation>
    </message>
    <message>
        <source>Right, down and left</source>
        <translation>Droite, bas et gauche</translation>
    </message>
    <message>
        <source>Tool E: paints a cell open right, down and left</source>
        <translation>Outil E : peint une case ouverte à droite, en bas et à gauche</translation>
    </message>
    <message>
        <source>right, down, left</source>
        <translation>à droite, en bas, à gauche</translation>
    </message>
    <message>
        <source>Up, right, down and left</source>
        <translation>Haut, droite, bas et gauche</translation>
    </message>
    <message>
        <source>Tool F: paints a cell open up, right, down and left</source>
        <translation>Outil F : peint une case ouverte en haut, à droite, en bas et à gauche</translation>
    </message>
    <message>
        <source>up, right, down, left</source>
        <translation>en haut, à droite, en bas, à gauche</translation>
    </message>
    <message>
        <source>the cell above</source>
        <translation>la case au-dessus</translation>
    </message>
    <message>
        <source>the cell below</source>
        <translation>la case au-dessous</translation>
    </message>
    <message>
        <source>the cell to its right</source>
        <translation>la case à sa droite</translation>
    </message>
    <message>
        <source>the cell to its left</source>
        <translation>la case à sa gauche</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>l&apos;octet 0x%1</translation>
    </message>
    <message>
        <source>the row holds %1 cell codes instead of 19; the missing cells are not maze</source>
        <translation>la ligne contient %1 codes de case au lieu de 19 ; les cases manquantes ne font pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>the row holds %1 characters; those after the 19th are ignored</source>
        <translation>la ligne contient %1 caractères ; ceux après le 19e sont ignorés</translation>
    </message>
    <message>
        <source>%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>%1 n&apos;est pas un code de case (0 à 9 ou A à F)</translation>
    </message>
    <message>
        <source>opens %1, toward a cell outside the maze</source>
        <translation>s&apos;ouvre %1, vers une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>opens %1, toward %2, which is not part of the maze</source>
        <translation>s&apos;ouvre %1, mais %2 ne fait pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>opens %1, toward %2, whose code is not a cell code</source>
        <translation>s&apos;ouvre %1, mais le code de %2 n&apos;est pas un code de case</translation>
    </message>
    <message>
        <source>opens %1, but %2 does not open %3: a one-way passage</source>
        <translation>s&apos;ouvre %1, mais %2 ne s&apos;ouvre pas %3 : un passage à sens unique</translation>
    </message>
    <message>
        <source>opens only %1: a dead end, and a ghost never turns back</source>
        <translation>ne s&apos;ouvre que %1 : un cul-de-sac, et un fantôme ne fait jamais demi-tour</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la case de départ du joueur n&apos;est pas une case du labyrinthe</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la case de départ des fantômes ne s&apos;ouvre pas à droite, par où les fantômes la quittent</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>inaccessible depuis la case de départ du joueur : sa pastille ne peut jamais être mangée</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>hero&apos;s start</source>
        <translation>départ du héros</translation>
    </message>
    <message>
        <source>ghosts&apos; start</source>
        <translation>départ des fantômes</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonne %1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>full screen, and back to the window (Escape too)</source>
        <translation>plein écran, et retour à la fenêtre (Échap aussi)</translation>
    </message>
    <message>
        <source>Keys (the defaults; Options &gt; Controls... chooses others):</source>
        <translation>Touches (par défaut ; Options &gt; Controls... en choisit d&apos;autres) :</translation>
    </message>
    <message>
        <source>Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,
S or Full Stop steps one tick, and any other key gives the title back.</source>
        <translation>Pendant un replay : 1 à 4 (ou + et -) le jouent à 1x, 2x, 4x ou 8x, Espace le met en pause,
S ou Point avance d&apos;un pas, et toute autre touche ramène à l&apos;écran titre.</translation>
    </message>
    <message>
        <source>Play the games of this run at &lt;percent&gt; of the original speed, 50 to 100 (Options &gt; Game Speed keeps a speed for every run); a game plays the same, only slower.</source>
        <translation>Joue les parties de cette exécution à &lt;pourcentage&gt; de la vitesse d&apos;origine, de 50 à 100 (Options &gt; Vitesse du jeu garde une vitesse pour toutes les exécutions) ; une partie se déroule de la même façon, seulement plus lentement.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy : --speed attend un nombre entier de %1 à %2, pas « %3 »</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Maze grid</source>
        <translation>Grille du labyrinthe</translation>
    </message>
    <message>
        <source>19 columns by 13 rows. The cursor keys move the current cell and paint it; 0 to 9 and A to F choose the tile to paint.</source>
        <translation>19 colonnes sur 13 lignes. Les flèches déplacent la case courante et la peignent ; 0 à 9 et A à F choisissent la tuile à peindre.</translation>
    </message>
</context>
<context>
    <name>LevelSetActions</name>
    <message>
        <source>Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 can hold.</source>
        <translation>Set Properties n&apos;a rien écrit : le nom, l&apos;auteur et le texte dépassent les %1 octets que %2 peut contenir.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>A ghost has caught Gulpo</source>
        <translation>Un fantôme a attrapé Gulpo</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over a red ghost and Gulpo, dazed, stars going round its head.</source>
        <translation>Le mot « %1 » au-dessus d&apos;un fantôme rouge et de Gulpo, étourdi, des étoiles tournant autour de sa tête.</translation>
    </message>
    <message>
        <source>Gulpo&apos;s grave</source>
        <translation>La tombe de Gulpo</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a tombstone marked %2 with Gulpo&apos;s likeness on it, three ghosts floating around it.</source>
        <translation>Les mots « %1 » au-dessus d&apos;une pierre tombale marquée %2 et portant l&apos;effigie de Gulpo, trois fantômes flottant autour.</translation>
    </message>
    <message>
        <source>Gulpo, well fed</source>
        <translation>Gulpo, bien repu</translation>
    </message>
    <message>
        <source>The words &quot;%1&quot; over a beaming Gulpo, three pills before its mouth, stars all around.</source>
        <translation>Les mots « %1 » au-dessus d&apos;un Gulpo radieux, trois pastilles devant sa bouche, des étoiles tout autour.</translation>
    </message>
    <message>
        <source>Gulpo, the champion</source>
        <translation>Gulpo, le champion</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; over Gulpo, wearing a crown, on top of a golden cup, confetti falling.</source>
        <translation>Le mot « %1 » au-dessus de Gulpo, couronné, juché sur une coupe dorée, sous une pluie de confettis.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ouch!</source>
        <extracomment>The banner of the picture of a life lost: the hero caught by a ghost (a cry, a few letters).</extracomment>
        <translation>Aïe&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The banner of the picture of the game&apos;s end, all lives lost.</extracomment>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>R.I.P.</source>
        <extracomment>Carved on the tombstone in the picture of the game&apos;s end: a short epitaph of a few letters (&quot;R.I.P.&quot; where readers know it).</extracomment>
        <translation>R.I.P.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <extracomment>The banner of the picture of a level completed: praise.</extracomment>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <extracomment>The banner of the picture of the whole game completed: the player is the champion.</extracomment>
        <translation>Champion&#xa0;!</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>The title picture&apos;s controls: the key that steers up, a short word beside its arrow (a long one is drawn smaller).</extracomment>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>The title picture&apos;s controls: the key that steers down.</extracomment>
        <translation>bas</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The title picture&apos;s controls: the key that steers left.</extracomment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>The title picture&apos;s controls: the key that steers right.</extracomment>
        <translation>droite</translation>
    </message>
    <message>
        <source>eat every pill  •  dodge the ghosts</source>
        <extracomment>The title picture&apos;s line under the game&apos;s name, across the picture: what a game is about.</extracomment>
        <translation>mange toutes les pastilles  •  évite les fantômes</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The heading of the title picture&apos;s panel of keys.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>or the arrow keys</source>
        <extracomment>In the title picture&apos;s panel, before the pictures of the four arrow keys, which steer too.</extracomment>
        <translation>ou les flèches</translation>
    </message>
    <message>
        <source>%1 ▸ %2 to play</source>
        <extracomment>The title picture&apos;s last line: how a game starts. %1 is the game window&apos;s menu (Game), %2 its item (Start), both as the menus show them in this language; the arrow points from the menu to its item (use U+25C2 ◂ in a language written right to left).</extracomment>
        <translation>%1 ▸ %2 pour jouer</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The status bar: the word before the number of the level being played (a long word is drawn smaller).</extracomment>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <extracomment>The status bar: the word before the number of lives left.</extracomment>
        <translation>Vies&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status bar: the word before the score.</extracomment>
        <translation>Score&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Sélectionner une couleur à l&apos;écran</translation>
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
        <translation>Pastilles : %1 sur %2</translation>
    </message>
    <message>
        <source>Pills: %1</source>
        <translation>Pastilles : %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vies : %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <translation>Puissance : %1</translation>
    </message>
    <message numerus="yes">
        <source>Power: %n second</source>
        <translation>
            <numerusform>Puissance : %n seconde</numerusform>
            <numerusform>Puissance : %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Power: %n seconds</source>
        <translation>
            <numerusform>Puissance : %n seconde</numerusform>
            <numerusform>Puissance : %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleKeys</name>
    <message>
        <source>no key</source>
        <translation>aucune touche</translation>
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
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::EditorWindow</name>
    <message>
        <source>Level %1 of the set &quot;%2&quot; was added and never saved: it holds the blank grid that Add Level made, which the game cannot play.

Remove it from the set (into the set&apos;s &quot;removed&quot; folder), or keep it?</source>
        <translation>Le niveau %1 de l&apos;ensemble « %2 » a été ajouté et jamais enregistré : il contient la grille vide créée par Add Level, que le jeu ne peut pas jouer.

Le retirer de l&apos;ensemble (dans le dossier « removed » de l&apos;ensemble), ou le garder ?</translation>
    </message>
    <message>
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>Les niveaux %1 de l&apos;ensemble « %2 » ont été ajoutés et jamais enregistrés : ils contiennent les grilles vides créées par Add Level, que le jeu ne peut pas jouer.

Les retirer de l&apos;ensemble (dans le dossier « removed » de l&apos;ensemble), ou les garder ?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Niveaux de l&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 des %2 octets que %3 peut contenir</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::TilePalette</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (touche %2)</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Paint Tiles</source>
        <translation>&amp;Peindre les tuiles</translation>
    </message>
    <message>
        <source>Paint Tiles (T): click or drag to paint the palette&apos;s tile; the cursor keys paint as they move</source>
        <translation>Peindre les tuiles (T) : cliquer ou glisser pour peindre la tuile de la palette ; les flèches peignent en se déplaçant</translation>
    </message>
    <message>
        <source>Paint Tiles</source>
        <translation>Peindre les tuiles</translation>
    </message>
    <message>
        <source>Pa&amp;th</source>
        <translation>&amp;Chemin</translation>
    </message>
    <message>
        <source>Path (P): drag to draw a corridor; the cursor keys draw it from the current cell</source>
        <translation>Chemin (P) : glisser pour tracer un couloir ; les flèches le tracent depuis la case courante</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Mur</translation>
    </message>
    <message>
        <source>Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell</source>
        <translation>Mur (W) : glisser le long des côtés des cases pour les murer ; Maj+flèche mure ce côté de la case courante</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Erase (X): drag to empty cells; the cursor keys erase as they move</source>
        <translation>Effacer (X) : glisser pour vider des cases ; les flèches effacent en se déplaçant</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Salle</translation>
    </message>
    <message>
        <source>Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)</source>
        <translation>Salle (R) : glisser un rectangle ; ou Maj+flèches depuis la case courante, puis Entrée (Échap l&apos;abandonne)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Se&amp;lect</source>
        <translation>Sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)</source>
        <translation>Sélectionner (S) : glisser un rectangle ; ou Maj+flèches depuis la case courante (Échap l&apos;abandonne)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>S&amp;ymmetric Drawing</source>
        <translation>Dessin s&amp;ymétrique</translation>
    </message>
    <message>
        <source>Symmetric Drawing (M): every stroke mirrored left to right as well</source>
        <translation>Dessin symétrique (M) : chaque trait est aussi reflété de gauche à droite</translation>
    </message>
    <message>
        <source>Symmetric Drawing</source>
        <translation>Dessin symétrique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys move it a cell at a time, Escape drops it</source>
        <translation>Coller (Ctrl+V) : le bloc copié suit le pointeur ; un clic ou Entrée le pose, les flèches le déplacent d&apos;une case à la fois, Échap l&apos;abandonne</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Miroir &amp;gauche-droite</translation>
    </message>
    <message>
        <source>Mirror T&amp;op-Bottom</source>
        <translation>Miroir &amp;haut-bas</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::AboutBox</name>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Gulpo</source>
        <translation>Gulpo</translation>
    </message>
    <message>
        <source>The hero: a yellow disc with an open mouth, facing right.</source>
        <translation>Le héros : un disque jaune à la bouche ouverte, tourné vers la droite.</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::ControlsDialog</name>
    <message>
        <source>Press, then press the key to use instead.</source>
        <translation>Appuyer ici, puis sur la touche à utiliser à la place.</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Appuyer sur une touche...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, autre touche : %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameAnnouncer</name>
    <message>
        <source>Game over. Score: %1</source>
        <translation>Partie terminée. Score : %1</translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n life left</source>
        <translation>
            <numerusform>Vie perdue : %n vie restante</numerusform>
            <numerusform>Vie perdue : %n vies restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Life lost: %n lives left</source>
        <translation>
            <numerusform>Vie perdue : %n vie restante</numerusform>
            <numerusform>Vie perdue : %n vies restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Power mode on</source>
        <translation>Mode puissance activé</translation>
    </message>
    <message>
        <source>Power mode off</source>
        <translation>Mode puissance désactivé</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Partie reprise</translation>
    </message>
    <message>
        <source>Game completed! Score: %1</source>
        <translation>Partie gagnée ! Score : %1</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::GameWindow</name>
    <message>
        <source>End the current game?</source>
        <translation>Terminer la partie en cours ?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Vi&amp;tesse du jeu</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (la vitesse d&apos;origine)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while.</source>
        <translation>Mange toutes les pastilles du labyrinthe et évite les fantômes ; une pastille de puissance te permet de les manger pendant un moment.</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Co&amp;ntraste élevé</translation>
    </message>
    <message>
        <source>%1 - Paused</source>
        <translation>%1 - En pause</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::HighScoresDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a game speed in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plays the replay of row %1: %2, %3 points, level %4</source>
        <translation>Lance le replay de la ligne %1 : %2, %3 points, niveau %4</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::LevelSetDialog</name>
    <message>
        <source>Level sets</source>
        <translation>Ensembles de niveaux</translation>
    </message>
    <message>
        <source>The level sets installed: OK makes the one chosen the set Game &gt; Start plays.</source>
        <translation>Les ensembles de niveaux installés : OK fait de celui choisi l&apos;ensemble que joue Jeu &gt; Démarrer.</translation>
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
        <translation>Les parties enregistrées, les plus récentes d&apos;abord : Watch joue celle choisie.</translation>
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
        <translation>&amp;Effets :</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume des effets</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musique :</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Keep these volumes</source>
        <translation>Garder ces volumes</translation>
    </message>
    <message>
        <source>Put the volumes back</source>
        <translation>Remettre les volumes comme avant</translation>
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
        <translation>&amp;Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <extracomment>The item that shows the windows in the desktop&apos;s own language.</extracomment>
        <translation>&amp;Système</translation>
    </message>
</context>
</TS>
