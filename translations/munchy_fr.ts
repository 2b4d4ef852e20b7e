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
    <name>DrawingSession</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>its name ends in &quot;dat&quot;, so the level&apos;s data file would be the picture itself and saving would write over it. A level picture&apos;s name ends in &quot;.jpg&quot;.</source>
        <translation>son nom se termine par « dat » : le fichier de données du niveau serait l’image elle-même, et l’enregistrement l’écraserait. Le nom d’une image de niveau se termine par « .jpg ».</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>octet 0x%1</translation>
    </message>
    <message>
        <source>No level is open: start one with New or Open.</source>
        <translation>Aucun niveau n’est ouvert : commencez-en un avec Nouveau ou Ouvrir.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Cannot open %1 as a level picture: %2</source>
        <translation>Impossible d’ouvrir %1 comme image de niveau : %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a level data file</source>
        <translation>Impossible d’ouvrir %1 : c’est un dossier, pas un fichier de données de niveau</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>colonne %1, ligne %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the grid and kept until painted over.</source>
        <translation>%1 contient des caractères qui ne sont pas des codes de case (0 à 9, A à F) en %2. Ils sont marqués sur la grille et gardés jusqu’à ce qu’on peigne par-dessus.</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only; the file on disk was not changed</source>
        <translation>Impossible d’enregistrer %1 : le fichier est en lecture seule ; le fichier sur le disque n’a pas changé</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Choisir la musique</translation>
    </message>
    <message>
        <source>No problems: the level is playable.</source>
        <translation>Aucun problème : le niveau est jouable.</translation>
    </message>
    <message>
        <source>%1 and %2: the game cannot play this level as it is.</source>
        <translation>%1 et %2 : le jeu ne peut pas jouer ce niveau en l’état.</translation>
    </message>
    <message>
        <source>%1 and %2: the level is playable.</source>
        <translation>%1 et %2 : le niveau est jouable.</translation>
    </message>
    <message>
        <source>Cannot write the level picture to %1: %2</source>
        <translation>Impossible d’écrire l’image du niveau dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot generate that maze: %1.</source>
        <translation>Impossible de générer ce labyrinthe : %1.</translation>
    </message>
    <message>
        <source>Generate Maze</source>
        <translation>Générer un labyrinthe</translation>
    </message>
    <message>
        <source>There is no level picture to play: open a level, or draw one with Picture from Grid.</source>
        <translation>Il n’y a pas d’image de niveau à jouer : ouvrez un niveau, ou dessinez-en une avec Image depuis la grille.</translation>
    </message>
    <message>
        <source>The game reads the level from %1, which does not exist yet: save the level first.</source>
        <translation>Le jeu lit le niveau dans %1, qui n’existe pas encore : enregistrez d’abord le niveau.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Impossible de lancer le jeu : %1</translation>
    </message>
    <message>
        <source>Error: Image must be 640x447 pixels in size!</source>
        <translation>Erreur : l’image doit mesurer 640x447 pixels !</translation>
    </message>
    <message>
        <source>A valid datafile does not exist so one was created!</source>
        <translation>Aucun fichier de données valide n’existait, un fichier a donc été créé !</translation>
    </message>
    <message>
        <source>File Saved!</source>
        <translation>Fichier enregistré !</translation>
    </message>
    <message>
        <source>Sorry this colour cannot be used for the arrow color</source>
        <translation>Désolé, cette couleur ne peut pas servir de couleur de flèche</translation>
    </message>
    <message>
        <source>Paint Cell</source>
        <translation>Peindre une case</translation>
    </message>
    <message numerus="yes">
        <source>Paint %n Cells</source>
        <translation>
            <numerusform>Peindre %n case</numerusform>
            <numerusform>Peindre %n cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>a folder, not a level data file</source>
        <translation>un dossier, pas un fichier de données de niveau</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>le fichier est %1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a music line and 13 rows</source>
        <translation>le fichier est vide ; il lui faut une ligne de musique et 13 rangées</translation>
    </message>
    <message>
        <source>the file ends after row %1; a level has 13 rows</source>
        <translation>le fichier s’arrête après la rangée %1 ; un niveau a 13 rangées</translation>
    </message>
    <message>
        <source>--export needs a set folder and one FILE.zip to write</source>
        <translation>--export demande un dossier de série et un FILE.zip à écrire</translation>
    </message>
    <message>
        <source>Exported %1 files of the set in %2 to %3</source>
        <translation>%1 fichiers de la série dans %2 exportés vers %3</translation>
    </message>
    <message>
        <source>MunED, the level editor of Munchy.</source>
        <translation>MunED, l’éditeur de niveaux de Munchy.</translation>
    </message>
    <message>
        <source>Check the level data files, or every level of a set folder, and print each problem; no window opens.</source>
        <translation>Vérifie les fichiers de données de niveau, ou chaque niveau d’un dossier de série, et affiche chaque problème ; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>Write the level set in &lt;folder&gt; as one zip, FILE.zip; no window opens.</source>
        <extracomment>The name of the value of --export, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>Écrit la série de niveaux de &lt;dossier&gt; en un seul zip, FILE.zip ; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The name of the value of --generate-set, shown as &lt;folder&gt; in the help and in its description.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Level data files or set folders to check (with --check).</source>
        <translation>Fichiers de données de niveau ou dossiers de série à vérifier (avec --check).</translation>
    </message>
    <message>
        <source>The archive to write (with --export).</source>
        <translation>L’archive à écrire (avec --export).</translation>
    </message>
    <message>
        <source>The picture to write (with --generate).</source>
        <translation>L’image à écrire (avec --generate).</translation>
    </message>
    <message>
        <source>How many levels to generate (with --generate-set).</source>
        <translation>Combien de niveaux générer (avec --generate-set).</translation>
    </message>
    <message>
        <source>--check needs level data files</source>
        <translation>--check demande des fichiers de données de niveau</translation>
    </message>
    <message>
        <source>--check needs at least one level data file or set folder</source>
        <translation>--check demande au moins un fichier de données de niveau ou un dossier de série</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 doit être un nombre entier de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 4294967295, not &quot;%2&quot;</source>
        <translation>%1 doit être un nombre entier de 0 à 4294967295, pas « %2 »</translation>
    </message>
    <message>
        <source>Cannot encode the picture as JPEG</source>
        <translation>Impossible d’encoder l’image en JPEG</translation>
    </message>
    <message>
        <source>loops %1, straightness %2, symmetric</source>
        <translation>boucles %1, rectitude %2, symétrique</translation>
    </message>
    <message>
        <source>loops %1, straightness %2</source>
        <translation>boucles %1, rectitude %2</translation>
    </message>
    <message>
        <source>The seed of --generate</source>
        <translation>La graine de --generate</translation>
    </message>
    <message>
        <source>--seed goes with --generate-set; --generate takes its seed as its value</source>
        <translation>--seed va avec --generate-set ; --generate prend sa graine comme valeur</translation>
    </message>
    <message>
        <source>--generate needs a seed and one picture to write, OUT.jpg</source>
        <translation>--generate demande une graine et une image à écrire, OUT.jpg</translation>
    </message>
    <message>
        <source>--generate writes a picture whose name ends in .jpg, not &quot;%1&quot;</source>
        <translation>--generate écrit une image dont le nom se termine par .jpg, pas « %1 »</translation>
    </message>
    <message>
        <source>Generated %1 and %2 from seed %3 (%4, theme %5 %6)</source>
        <translation>%1 et %2 générés à partir de la graine %3 (%4, thème %5 %6)</translation>
    </message>
    <message>
        <source>%1 is not a folder; --force replaces only a level set&apos;s folder</source>
        <translation>%1 n’est pas un dossier ; --force ne remplace que le dossier d’une série de niveaux</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a level set&apos;s file; it was not replaced</source>
        <translation>%1 contient %2, qui n’est pas un fichier de série de niveaux ; il n’a pas été remplacé</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>--generate-set needs the name of a new folder</source>
        <translation>--generate-set demande le nom d’un nouveau dossier</translation>
    </message>
    <message>
        <source>--generate-set needs a folder and how many levels to generate, COUNT</source>
        <translation>--generate-set demande un dossier et le nombre de niveaux à générer, COUNT</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 existe déjà ; ajoutez --force pour le remplacer</translation>
    </message>
    <message numerus="yes">
        <source>these options give only %n different mazes; ask for fewer levels or for more loops or less straightness</source>
        <translation>
            <numerusform>ces options ne donnent que %n labyrinthe différent ; demandez moins de niveaux, ou plus de boucles ou moins de rectitude</numerusform>
            <numerusform>ces options ne donnent que %n labyrinthes différents ; demandez moins de niveaux, ou plus de boucles ou moins de rectitude</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Generated a set of %n levels in %1 from seed %2 (%3)</source>
        <translation>
            <numerusform>Série de %n niveau générée dans %1 à partir de la graine %2 (%3)</numerusform>
            <numerusform>Série de %n niveaux générée dans %1 à partir de la graine %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens.</source>
        <translation>Écrit un labyrinthe généré comme image de niveau OUT.jpg et son fichier de données OUT.dat ; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The name of the value of --generate, shown as &lt;seed&gt; in the help.</extracomment>
        <translation>graine</translation>
    </message>
    <message>
        <source>Write a new level set of COUNT generated mazes, no two alike, in &lt;folder&gt;; no window opens.</source>
        <translation>Écrit une nouvelle série de COUNT labyrinthes générés, tous différents, dans &lt;dossier&gt; ; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>The first seed of --generate-set (else one from the clock, printed).</source>
        <translation>La première graine de --generate-set (sinon une tirée de l’horloge, affichée).</translation>
    </message>
    <message>
        <source>Loops added to a generated maze, 0 to %1 (default 6).</source>
        <translation>Boucles ajoutées à un labyrinthe généré, de 0 à %1 (6 par défaut).</translation>
    </message>
    <message>
        <source>How often a generated corridor runs on straight, 0 to %1 percent (default 50).</source>
        <translation>La fréquence à laquelle un couloir généré continue tout droit, de 0 à %1 pour cent (50 par défaut).</translation>
    </message>
    <message>
        <source>Make each generated maze&apos;s right half the mirror of its left.</source>
        <translation>Fait de la moitié droite de chaque labyrinthe généré le miroir de sa moitié gauche.</translation>
    </message>
    <message>
        <source>The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).</source>
        <translation>Le thème de couleurs des images, de 1 à %1 (sinon selon la graine, ou selon le niveau dans une série).</translation>
    </message>
    <message>
        <source>Let --generate and --generate-set replace what is already there.</source>
        <translation>Permet à --generate et --generate-set de remplacer ce qui existe déjà.</translation>
    </message>
    <message>
        <source>Try &quot;MunED --help&quot;.</source>
        <translation>Essayez « MunED --help ».</translation>
    </message>
    <message>
        <source>--%1 goes with --generate or --generate-set</source>
        <translation>--%1 va avec --generate ou --generate-set</translation>
    </message>
    <message>
        <source>--generate and --generate-set cannot be used together</source>
        <translation>--generate et --generate-set ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>%1 cannot be used with --check or --export</source>
        <translation>%1 ne peut pas être utilisé avec --check ou --export</translation>
    </message>
</context>
<context>
    <name>ExportSetWords</name>
    <message>
        <source>Export Set</source>
        <translation>Exporter la série</translation>
    </message>
    <message>
        <source>Open a level first: the set is the folder its picture lies in.</source>
        <translation>Ouvrez d’abord un niveau : la série est le dossier où se trouve son image.</translation>
    </message>
    <message>
        <source>Export Set As</source>
        <translation>Exporter la série sous</translation>
    </message>
    <message>
        <source>Level set archives (*.zip)</source>
        <translation>Archives de séries de niveaux (*.zip)</translation>
    </message>
    <message>
        <source>The set&apos;s %1 files are in %2.</source>
        <translation>Les %1 fichiers de la série sont dans %2.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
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
        <translation>Jouer les parties de cette session à &lt;pourcentage&gt; de la vitesse d’origine, de 50 à 100 (Options &gt; Vitesse du jeu garde une vitesse pour chaque session) ; une partie se déroule de même, seulement plus lentement.</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>Munchy: --speed takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>Munchy : --speed prend un nombre entier de %1 à %2, pas « %3 »</translation>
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
    <message>
        <source>Remove Level</source>
        <translation>Retirer le niveau</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or give it its pair, first.</source>
        <translation>Impossible d’ajouter le niveau %1 : %2 se trouve déjà dans %3 sans son pendant. Sortez-le du dossier, ou donnez-lui d’abord son pendant.</translation>
    </message>
    <message>
        <source>Cannot add level %1: %2</source>
        <translation>Impossible d’ajouter le niveau %1 : %2</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>a file that cannot be read (%1)</source>
        <translation>un fichier illisible (%1)</translation>
    </message>
    <message>
        <source>%1 is %2: Set Properties writes no description in its place. Remove it, then try again.</source>
        <translation>%1 est %2 : Propriétés de la série n’écrit aucune description à sa place. Supprimez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propriétés de la série</translation>
    </message>
    <message>
        <source>The open level is not a level of a set: open a level gridN.jpg of a set&apos;s folder first.</source>
        <translation>Le niveau ouvert n’appartient à aucune série : ouvrez d’abord un niveau gridN.jpg du dossier d’une série.</translation>
    </message>
    <message>
        <source>Cannot start the game: %1</source>
        <translation>Impossible de lancer le jeu : %1</translation>
    </message>
</context>
<context>
    <name>LevelSetModel</name>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>jouable</translation>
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
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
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
    <name>ProblemWords</name>
    <message>
        <source>opens up, toward a cell outside the maze</source>
        <translation>s’ouvre vers le haut, sur une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>opens right, toward a cell outside the maze</source>
        <translation>s’ouvre vers la droite, sur une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>opens down, toward a cell outside the maze</source>
        <translation>s’ouvre vers le bas, sur une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>opens left, toward a cell outside the maze</source>
        <translation>s’ouvre vers la gauche, sur une case hors du labyrinthe</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, which is not part of the maze</source>
        <translation>s’ouvre vers le haut, sur la case du dessus, qui ne fait pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, which is not part of the maze</source>
        <translation>s’ouvre vers la droite, sur la case à sa droite, qui ne fait pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, which is not part of the maze</source>
        <translation>s’ouvre vers le bas, sur la case du dessous, qui ne fait pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, which is not part of the maze</source>
        <translation>s’ouvre vers la gauche, sur la case à sa gauche, qui ne fait pas partie du labyrinthe</translation>
    </message>
    <message>
        <source>opens up, toward the cell above, whose code is not a cell code</source>
        <translation>s’ouvre vers le haut, sur la case du dessus, dont le code n’est pas un code de case</translation>
    </message>
    <message>
        <source>opens right, toward the cell to its right, whose code is not a cell code</source>
        <translation>s’ouvre vers la droite, sur la case à sa droite, dont le code n’est pas un code de case</translation>
    </message>
    <message>
        <source>opens down, toward the cell below, whose code is not a cell code</source>
        <translation>s’ouvre vers le bas, sur la case du dessous, dont le code n’est pas un code de case</translation>
    </message>
    <message>
        <source>opens left, toward the cell to its left, whose code is not a cell code</source>
        <translation>s’ouvre vers la gauche, sur la case à sa gauche, dont le code n’est pas un code de case</translation>
    </message>
    <message>
        <source>opens up, but the cell above does not open down: a one-way passage</source>
        <translation>s’ouvre vers le haut, mais la case du dessus ne s’ouvre pas vers le bas : un passage à sens unique</translation>
    </message>
    <message>
        <source>opens right, but the cell to its right does not open left: a one-way passage</source>
        <translation>s’ouvre vers la droite, mais la case à sa droite ne s’ouvre pas vers la gauche : un passage à sens unique</translation>
    </message>
    <message>
        <source>opens down, but the cell below does not open up: a one-way passage</source>
        <translation>s’ouvre vers le bas, mais la case du dessous ne s’ouvre pas vers le haut : un passage à sens unique</translation>
    </message>
    <message>
        <source>opens left, but the cell to its left does not open right: a one-way passage</source>
        <translation>s’ouvre vers la gauche, mais la case à sa gauche ne s’ouvre pas vers la droite : un passage à sens unique</translation>
    </message>
    <message>
        <source>opens only up: a dead end, and a ghost never turns back</source>
        <translation>ne s’ouvre que vers le haut : un cul-de-sac, et un fantôme ne fait jamais demi-tour</translation>
    </message>
    <message>
        <source>opens only right: a dead end, and a ghost never turns back</source>
        <translation>ne s’ouvre que vers la droite : un cul-de-sac, et un fantôme ne fait jamais demi-tour</translation>
    </message>
    <message>
        <source>opens only down: a dead end, and a ghost never turns back</source>
        <translation>ne s’ouvre que vers le bas : un cul-de-sac, et un fantôme ne fait jamais demi-tour</translation>
    </message>
    <message>
        <source>opens only left: a dead end, and a ghost never turns back</source>
        <translation>ne s’ouvre que vers la gauche : un cul-de-sac, et un fantôme ne fait jamais demi-tour</translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n cell codes instead of 19; the missing cells are not maze</source>
        <translation>
            <numerusform>la rangée contient %n code de case au lieu de 19 ; les cases manquantes ne sont pas du labyrinthe</numerusform>
            <numerusform>la rangée contient %n codes de case au lieu de 19 ; les cases manquantes ne sont pas du labyrinthe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row holds %n characters; those after the 19th are ignored</source>
        <translation>
            <numerusform>la rangée contient %n caractère ; ceux après le 19e sont ignorés</numerusform>
            <numerusform>la rangée contient %n caractères ; ceux après le 19e sont ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell code (0 to 9 or A to F)</source>
        <translation>« %1 » n’est pas un code de case (0 à 9 ou A à F)</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not a cell code (0 to 9 or A to F)</source>
        <translation>l’octet 0x%1 n’est pas un code de case (0 à 9 ou A à F)</translation>
    </message>
    <message>
        <source>the player&apos;s start cell is not a maze cell</source>
        <translation>la case de départ du joueur n’est pas une case du labyrinthe</translation>
    </message>
    <message>
        <source>the ghosts&apos; start cell does not open right, the way the ghosts leave it</source>
        <translation>la case de départ des fantômes ne s’ouvre pas vers la droite, par où les fantômes la quittent</translation>
    </message>
    <message>
        <source>cannot be reached from the player&apos;s start cell: its pill can never be eaten</source>
        <translation>ne peut pas être atteinte depuis la case de départ du joueur : sa pilule ne peut jamais être mangée</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>colonne %1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (avertissement)</translation>
    </message>
    <message numerus="yes">
        <source>%n error</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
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
    <name>SetCheck</name>
    <message>
        <source>%1 and %2</source>
        <comment>two files</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>there is no description file: the set is shown as &quot;%1&quot;, with no author</source>
        <translation>il n’y a pas de fichier de description : la série s’affiche comme « %1 », sans auteur</translation>
    </message>
    <message>
        <source>cannot be read (%1): the set is shown as &quot;%2&quot;, with no author</source>
        <translation>ne peut pas être lu (%1) : la série s’affiche comme « %2 », sans auteur</translation>
    </message>
    <message>
        <source>is not a set description (&quot;name=&quot;, &quot;author=&quot; and &quot;text=&quot; lines, with a name): the set is shown as &quot;%1&quot;, with no author</source>
        <translation>n’est pas une description de série (lignes « name= », « author= » et « text= », avec un nom) : la série s’affiche comme « %1 », sans auteur</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a symbolic link: MunED never reads through it, and an exported set leaves it out</source>
        <translation>est un lien symbolique : MunED ne lit jamais à travers lui, et une série exportée l’omet</translation>
    </message>
    <message>
        <source>is %1, not a regular file: the game never reads it, and an exported set leaves it out</source>
        <translation>est %1, pas un fichier ordinaire : le jeu ne le lit jamais, et une série exportée l’omet</translation>
    </message>
    <message>
        <source>the game plays no level of this set</source>
        <translation>le jeu ne joue aucun niveau de cette série</translation>
    </message>
    <message>
        <source>the game plays levels 1 to %1</source>
        <translation>le jeu joue les niveaux 1 à %1</translation>
    </message>
    <message>
        <source>%1 and %2 are missing</source>
        <translation>%1 et %2 manquent</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two clauses</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>the picture&apos;s data file %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>le fichier de données %1 à côté de l’image est %2, pas un fichier ordinaire : le niveau %3 n’est donc jamais joué</translation>
    </message>
    <message>
        <source>the data file&apos;s picture %1 beside it is %2, not a regular file, so level %3 is never played</source>
        <translation>l’image %1 à côté du fichier de données est %2, pas un fichier ordinaire : le niveau %3 n’est donc jamais joué</translation>
    </message>
    <message>
        <source>the picture has no data file %1 beside it, so level %2 is never played</source>
        <translation>l’image n’a pas de fichier de données %1 à côté d’elle : le niveau %2 n’est donc jamais joué</translation>
    </message>
    <message>
        <source>the data file has no picture %1 beside it, so level %2 is never played</source>
        <translation>le fichier de données n’a pas d’image %1 à côté de lui : le niveau %2 n’est donc jamais joué</translation>
    </message>
    <message>
        <source>never played: %1 and stops at level %2, as %3</source>
        <translation>jamais joué : %1 et s’arrête au niveau %2, car %3</translation>
    </message>
    <message>
        <source>%1; %2 too</source>
        <translation>%1 ; %2 aussi</translation>
    </message>
    <message>
        <source>the level names no tune; the game plays %1 instead</source>
        <translation>le niveau ne nomme aucun air ; le jeu joue %1 à la place</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is not a plain file name, and the game looks for tunes only in the set&apos;s folder and its own audio folder; the game plays %2 instead</source>
        <translation>l’air « %1 » n’est pas un simple nom de fichier, et le jeu ne cherche les airs que dans le dossier de la série et dans son propre dossier audio ; le jeu joue %2 à la place</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; in the set&apos;s folder is %2, which the game never plays; the game plays %3 instead</source>
        <translation>l’air « %1 » du dossier de la série est %2, que le jeu ne joue jamais ; le jeu joue %3 à la place</translation>
    </message>
    <message>
        <source>the tune &quot;%1&quot; is neither in the set&apos;s folder nor in the game&apos;s audio folder (%2); the game plays %3 instead</source>
        <translation>l’air « %1 » n’est ni dans le dossier de la série ni dans le dossier audio du jeu (%2) ; le jeu joue %3 à la place</translation>
    </message>
    <message>
        <source>the folder holds no level: a set starts with grid1.jpg and grid1.dat</source>
        <translation>le dossier ne contient aucun niveau : une série commence par grid1.jpg et grid1.dat</translation>
    </message>
    <message numerus="yes">
        <source>%n level</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the set &quot;%2&quot; plays %3; %4, %5</source>
        <translation>%1 : la série « %2 » joue %3 ; %4, %5</translation>
    </message>
</context>
<context>
    <name>SetRenames</name>
    <message>
        <source>Could not rename %1 to %2: %3.</source>
        <translation>Impossible de renommer %1 en %2 : %3.</translation>
    </message>
    <message>
        <source>Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is where it was.</source>
        <translation>Annuler les renommages précédents a échoué aussi (%1) : %2 se trouve maintenant en %3 ; tous les autres fichiers sont à leur place.</translation>
    </message>
    <message>
        <source>%1 lies at %2.</source>
        <translation>%1 se trouve en %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Every file was put back where it was.</source>
        <translation>Chaque fichier a été remis à sa place.</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>Cannot make a folder in %1: %2</source>
        <translation>Impossible de créer un dossier dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a folder; it was not replaced</source>
        <translation>%1 est un dossier ; il n’a pas été remplacé</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it</source>
        <translation>%1 existe déjà ; ajoutez --force pour le remplacer</translation>
    </message>
    <message>
        <source>Cannot move %1 aside: %2</source>
        <translation>Impossible de mettre %1 de côté : %2</translation>
    </message>
    <message>
        <source>%1 appeared while it was being written; add --force to replace it</source>
        <translation>%1 est apparu pendant l’écriture ; ajoutez --force pour le remplacer</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>; and %1 could not be put back (%2)</source>
        <translation> ; et %1 n’a pas pu être remis en place (%2)</translation>
    </message>
    <message>
        <source>Cannot move the new set to %1: %2</source>
        <translation>Impossible de déplacer la nouvelle série vers %1 : %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>; the old set is left in %1 (%2)</source>
        <translation> ; l’ancienne série reste dans %1 (%2)</translation>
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
    <name>TileSet</name>
    <message>
        <source>empty picture</source>
        <translation>image vide</translation>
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
    <name>munchy::editor::ui::EditorMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Select Music</source>
        <translation>Choisir la &amp;musique</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Refresh Display</source>
        <translation>&amp;Rafraîchir l’affichage</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Vérifier le niveau</translation>
    </message>
    <message>
        <source>Picture from &amp;Grid...</source>
        <translation>Image depuis la &amp;grille...</translation>
    </message>
    <message>
        <source>Generate &amp;Maze...</source>
        <translation>Générer un &amp;labyrinthe...</translation>
    </message>
    <message>
        <source>&amp;Play Level</source>
        <translation>&amp;Jouer le niveau</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Level &amp;Set Panel</source>
        <translation>&amp;Panneau de la série</translation>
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
    <message numerus="yes">
        <source>Levels %1 of the set &quot;%2&quot; were added and never saved: they hold the blank grids that Add Level made, which the game cannot play.

Remove them from the set (into the set&apos;s &quot;removed&quot; folder), or keep them?</source>
        <translation>
            <numerusform>Le niveau %1 de la série « %2 » a été ajouté et jamais enregistré : il contient la grille vide créée par Ajouter un niveau, que le jeu ne peut pas jouer.

Le retirer de la série (dans le dossier « removed » de la série), ou le garder ?</numerusform>
            <numerusform>Les niveaux %1 de la série « %2 » ont été ajoutés et jamais enregistrés : ils contiennent les grilles vides créées par Ajouter un niveau, que le jeu ne peut pas jouer.

Les retirer de la série (dans le dossier « removed » de la série), ou les garder ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Munchy For Windows Level Editor</source>
        <translation>Munchy pour Windows – éditeur de niveaux</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>E&amp;xporter la série...</translation>
    </message>
    <message>
        <source>These pictures are missing from %1:</source>
        <translation>Ces images manquent dans %1 :</translation>
    </message>
    <message>
        <source>The editor works without them; a tile with no picture shows its code.</source>
        <translation>L’éditeur fonctionne sans elles ; une case sans image affiche son code.</translation>
    </message>
    <message>
        <source>Arrow Colour:</source>
        <translation>Couleur des flèches :</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>The screen has no room for the set panel beside the grid.</source>
        <translation>L’écran n’a pas la place pour le panneau de la série à côté de la grille.</translation>
    </message>
    <message>
        <source>Select Level File..</source>
        <translation>Choisir le fichier de niveau..</translation>
    </message>
    <message>
        <source>Jpeg Level Images (*.jpg)</source>
        <translation>Images de niveau JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Level Data...</source>
        <translation>Enregistrer les données du niveau...</translation>
    </message>
    <message>
        <source>Level Data (*.dat)</source>
        <translation>Données de niveau (*.dat)</translation>
    </message>
    <message>
        <source>untitled</source>
        <extracomment>The name a new file is offered under.</extracomment>
        <translation>sans-titre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</source>
        <translation>Fichiers pris en charge (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Save Level Picture...</source>
        <translation>Enregistrer l’image du niveau...</translation>
    </message>
    <message>
        <source>Picture from Grid</source>
        <translation>Image depuis la grille</translation>
    </message>
    <message>
        <source>Colour theme of the picture:</source>
        <translation>Thème de couleurs de l’image :</translation>
    </message>
    <message>
        <source>Check Level</source>
        <translation>Vérifier le niveau</translation>
    </message>
    <message>
        <source>The level has changed since it was opened or saved.</source>
        <translation>Le niveau a changé depuis son ouverture ou son enregistrement.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>the picture could not be written there</source>
        <translation>l’image n’a pas pu y être écrite</translation>
    </message>
    <message>
        <source>could not run %1</source>
        <translation>impossible de lancer %1</translation>
    </message>
    <message>
        <source>Remove level %1 from the set?</source>
        <translation>Retirer le niveau %1 de la série ?</translation>
    </message>
    <message>
        <source>Its picture and data file are moved into the set&apos;s &quot;removed&quot; folder, and the levels after it move up one number.</source>
        <translation>Son image et son fichier de données sont déplacés dans le dossier « removed » de la série, et les niveaux suivants remontent d’un numéro.</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::GenerateMazeDialog</name>
    <message>
        <source>Generate Maze</source>
        <translation>Générer un labyrinthe</translation>
    </message>
    <message>
        <source>A whole number from 0 to 4294967295: the same seed gives the same maze</source>
        <translation>Un nombre entier de 0 à 4294967295 : la même graine donne le même labyrinthe</translation>
    </message>
    <message>
        <source>&amp;Another</source>
        <translation>Un &amp;autre</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>&amp;Loops:</source>
        <translation>&amp;Boucles :</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After the share of straight corridors, a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>S&amp;traight corridors:</source>
        <translation>Couloirs &amp;droits :</translation>
    </message>
    <message>
        <source>Left and right &amp;mirror each other</source>
        <translation>Gauche et droite en &amp;miroir</translation>
    </message>
    <message>
        <source>Then &amp;draw its picture (Picture from Grid) in</source>
        <translation>Puis dessiner son &amp;image (Image depuis la grille) en</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::LevelSetPanel</name>
    <message>
        <source>Levels of the set</source>
        <translation>Niveaux de l&apos;ensemble</translation>
    </message>
    <message>
        <source>Level Set</source>
        <translation>Série de niveaux</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>A&amp;jouter un niveau</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Descendr&amp;e</translation>
    </message>
    <message>
        <source>Play &amp;Set From Here</source>
        <translation>Jouer la série à partir d’&amp;ici</translation>
    </message>
    <message>
        <source>Set P&amp;roperties...</source>
        <translation>&amp;Propriétés de la série...</translation>
    </message>
    <message>
        <source>Undo in &amp;Set</source>
        <translation>Annuler dans la &amp;série</translation>
    </message>
    <message>
        <source>Redo &amp;in Set</source>
        <translation>Rétablir dans la sér&amp;ie</translation>
    </message>
    <message>
        <source>Undo %1 in &amp;Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Undo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Annuler %1 dans la &amp;série</translation>
    </message>
    <message>
        <source>Redo %1 &amp;in Set</source>
        <extracomment>%1 is the step&apos;s name, as Edit &gt; Redo shows it (&quot;Remove Level&quot;).</extracomment>
        <translation>Rétablir %1 dans la sér&amp;ie</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>The set panel&apos;s title: the set&apos;s name (in bold) by its author.</extracomment>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Not played (after a gap or half a pair): %1</source>
        <translation>Non joués (après un trou ou une paire incomplète) : %1</translation>
    </message>
</context>
<context>
    <name>munchy::editor::ui::SetPropertiesDialog</name>
    <message>
        <source>%1 of the %2 bytes %3 can hold</source>
        <translation>%1 des %2 octets que %3 peut contenir</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Propriétés de la série</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur :</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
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
    <name>munchy::editor::ui::ZoomMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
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
        <translation>Le héros : un disque jaune à la bouche ouverte, tourné vers la droite.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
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
        <translation>Vitesse du &amp;jeu</translation>
    </message>
    <message>
        <source>&amp;100 % (the original speed)</source>
        <translation>&amp;100 % (la vitesse d’origine)</translation>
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
        <translation>Lance le replay de la ligne %1 : %2, %3 points, niveau %4</translation>
    </message>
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
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <translation>Meilleurs scores : %1</translation>
    </message>
    <message>
        <source>Level set: %1</source>
        <translation>Jeu de niveaux : %1</translation>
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
    <message>
        <source>Damaged: %1</source>
        <translation>Endommagé : %1</translation>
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
        <translation>Remettre les volumes</translation>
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
