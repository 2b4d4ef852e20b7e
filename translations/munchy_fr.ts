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
        <translation>Touches (celles par défaut ; Options &gt; Commandes... en choisit d&apos;autres) :</translation>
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
    <message>
        <source>the level&apos;s picture %1 does not exist</source>
        <translation>l&apos;image du niveau %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the level&apos;s picture %1 is not a file</source>
        <translation>l&apos;image du niveau %1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 does not exist</source>
        <translation>le fichier de données du niveau %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the level&apos;s data file %1 is not a file</source>
        <translation>le fichier de données du niveau %1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the replay %1 does not exist</source>
        <translation>le replay %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the replay %1 is not a file</source>
        <translation>le replay %1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the level set %1 does not exist</source>
        <translation>le jeu de niveaux %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the level set %1 is not a folder</source>
        <translation>le jeu de niveaux %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the level set %1 holds no level: it needs grid1.jpg and grid1.dat</source>
        <translation>le jeu de niveaux %1 ne contient aucun niveau : il lui faut grid1.jpg et grid1.dat</translation>
    </message>
    <message>
        <source>--levels needs the path of a level set&apos;s folder</source>
        <translation>--levels demande le chemin du dossier d&apos;un jeu de niveaux</translation>
    </message>
    <message>
        <source>--level needs the path of a level picture</source>
        <translation>--level demande le chemin d&apos;une image de niveau</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has only level 1</source>
        <translation>--first-level %1 n&apos;est pas un niveau du jeu : il n&apos;a que le niveau 1</translation>
    </message>
    <message>
        <source>--first-level %1 is no level of the set: it has levels 1 to %2</source>
        <translation>--first-level %1 n&apos;est pas un niveau du jeu : il a les niveaux 1 à %2</translation>
    </message>
    <message>
        <source>Gulpo, a maze-chase arcade game. Game &gt; Start plays the chosen level set (the levels beside the program until Game &gt; Level Set... chooses another), the set given with --levels, or only the level given with --level.</source>
        <translation>Gulpo, un jeu d&apos;arcade de poursuite dans un labyrinthe. Jeu &gt; Démarrer joue le jeu de niveaux choisi (les niveaux à côté du programme tant que Jeu &gt; Jeu de niveaux... n&apos;en choisit pas un autre), le jeu donné avec --levels, ou seulement le niveau donné avec --level.</translation>
    </message>
    <message>
        <source>Play only the level whose picture (a 640 x 447 JPEG) is &lt;picture&gt;; its data file is beside it, of the same name ending in &quot;dat&quot; (maze.jpg, maze.dat). Clearing it completes the game.</source>
        <translation>Jouer seulement le niveau dont l&apos;image (un JPEG de 640 x 447) est &lt;image&gt; ; son fichier de données est à côté, du même nom terminé par « dat » (maze.jpg, maze.dat). Le vider termine la partie.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Play the level set in the folder &lt;folder&gt; (grid1.jpg and grid1.dat, grid2.jpg and grid2.dat, ...) instead of the chosen one, for this run.</source>
        <translation>Jouer, pour cette session, le jeu de niveaux du dossier &lt;dossier&gt; (grid1.jpg et grid1.dat, grid2.jpg et grid2.dat, ...) au lieu de celui choisi.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Start each game on level &lt;n&gt; of the set, to try its later levels; such a game&apos;s score is not recorded.</source>
        <translation>Commencer chaque partie au niveau &lt;n&gt; du jeu, pour essayer ses niveaux suivants ; le score d&apos;une telle partie n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Install the level set in &lt;archive&gt; (a .zip) among the user&apos;s level sets, print where it went and exit; no window opens.</source>
        <translation>Installer le jeu de niveaux de &lt;archive&gt; (un .zip) parmi les jeux de niveaux de l&apos;utilisateur, afficher où il est allé et quitter ; aucune fenêtre ne s&apos;ouvre.</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archive</translation>
    </message>
    <message>
        <source>With --install-levels: replace an installed level set of the same name.</source>
        <translation>Avec --install-levels : remplacer un jeu de niveaux installé du même nom.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; again as fast as it goes, with no window, and print the score, level and lives it ends with; or say why it cannot be played (its level set changed or missing, a newer or damaged file, a game that went another way) and exit with status 1. Its levels are looked for among the level sets, and in the set of --levels or the level of --level where given.</source>
        <translation>Rejouer le replay de &lt;fichier&gt; aussi vite que possible, sans fenêtre, et afficher le score, le niveau et les vies avec lesquels il finit ; ou dire pourquoi il ne peut pas être joué (son jeu de niveaux modifié ou absent, un fichier plus récent ou abîmé, une partie qui a pris un autre tour) et quitter avec le code 1. Ses niveaux sont cherchés parmi les jeux de niveaux, et dans le jeu de --levels ou le niveau de --level s&apos;ils sont donnés.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Draw the window &lt;factor&gt; times as large, 1 to 4, for this run (a size that does not fit the screen becomes the largest that does).</source>
        <translation>Dessiner la fenêtre &lt;facteur&gt; fois plus grande, de 1 à 4, pour cette session (une taille qui ne tient pas à l&apos;écran devient la plus grande qui tient).</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>facteur</translation>
    </message>
    <message>
        <source>Fill the screen for this run (F11 leaves it).</source>
        <translation>Remplir l&apos;écran pour cette session (F11 en sort).</translation>
    </message>
    <message>
        <source>Game &gt; Random Mazes plays the mazes of seed &lt;n&gt;, 0 to 4294967295, instead of the maze of the day.</source>
        <translation>Jeu &gt; Labyrinthes aléatoires joue les labyrinthes de la graine &lt;n&gt;, de 0 à 4294967295, au lieu du labyrinthe du jour.</translation>
    </message>
    <message>
        <source>Watch the replay in &lt;file&gt; once the window opens.</source>
        <translation>Regarder le replay de &lt;fichier&gt; dès que la fenêtre s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Play the replay in &lt;file&gt; as fast as the window can draw it, at the window&apos;s size, then print the ticks per second and the mean and worst frame time and exit.</source>
        <translation>Jouer le replay de &lt;fichier&gt; aussi vite que la fenêtre peut le dessiner, à la taille de la fenêtre, puis afficher les ticks par seconde et le temps d&apos;image moyen et le pire, et quitter.</translation>
    </message>
    <message>
        <source>Try &quot;Munchy --help&quot;.</source>
        <translation>Essayez « Munchy --help ».</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 4, not %1</source>
        <translation>--zoom prend un nombre entier de 1 à 4, pas %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not %1</source>
        <translation>--seed prend un nombre entier de 0 à 4294967295, pas %1</translation>
    </message>
    <message>
        <source>--level and --levels cannot be given together</source>
        <translation>--level et --levels ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--verify-replay plays the game its replay recorded: it takes no --first-level or --install-levels</source>
        <translation>--verify-replay joue la partie que son replay a enregistrée : il ne prend ni --first-level ni --install-levels</translation>
    </message>
    <message>
        <source>--verify-replay needs a replay file</source>
        <translation>--verify-replay demande un fichier de replay</translation>
    </message>
    <message>
        <source>--replay and --timedemo cannot be given together</source>
        <translation>--replay et --timedemo ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--timedemo needs the path of a replay</source>
        <translation>--timedemo demande le chemin d&apos;un replay</translation>
    </message>
    <message>
        <source>--replay needs the path of a replay</source>
        <translation>--replay demande le chemin d&apos;un replay</translation>
    </message>
    <message>
        <source>--install-levels and --level do not go together</source>
        <translation>--install-levels et --level ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--install-levels needs an archive</source>
        <translation>--install-levels demande une archive</translation>
    </message>
    <message>
        <source>--replace goes with --install-levels</source>
        <translation>--replace va avec --install-levels</translation>
    </message>
    <message>
        <source>--first-level needs a level number from 1, not %1</source>
        <translation>--first-level demande un numéro de niveau à partir de 1, pas %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être joué : %2</translation>
    </message>
    <message>
        <source>score %1, level %2, lives %3</source>
        <translation>score %1, niveau %2, vies %3</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Jeu de niveaux « %1 » installé dans %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2; add --replace to replace it</source>
        <translation>%1 n&apos;a pas été installé : %2 ; ajoutez --replace pour le remplacer</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 n&apos;a pas été installé : %2</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>The game&apos;s pictures, levels and sounds cannot be found:</source>
        <translation>Les images, niveaux et sons du jeu sont introuvables :</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; was put back in place after an install was cut short</source>
        <translation>le jeu de niveaux « %1 » a été remis en place après une installation interrompue</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>this game is not recorded: %1</source>
        <translation>cette partie n&apos;est pas enregistrée : %1</translation>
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
    <name>InstallWords</name>
    <message>
        <source>Install Level Set</source>
        <translation>Installer un jeu de niveaux</translation>
    </message>
    <message>
        <source>A level set named &quot;%1&quot; is already installed. Replace it?</source>
        <translation>Un jeu de niveaux nommé « %1 » est déjà installé. Le remplacer ?</translation>
    </message>
    <message>
        <source>Installed the level set &quot;%1&quot; in %2</source>
        <translation>Jeu de niveaux « %1 » installé dans %2</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <translation>%1 n&apos;a pas été installé : %2</translation>
    </message>
    <message>
        <source>Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)</source>
        <translation>Jeux de niveaux (*.zip *.tar *.tar.gz *.tgz);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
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
        <source>The key %1 is already in use for %2. Choose another key, or change %2 first.</source>
        <translation>La touche %1 sert déjà pour %2. Choisissez une autre touche, ou changez d&apos;abord %2.</translation>
    </message>
    <message>
        <source>The key %1 cannot be used for the game.</source>
        <translation>La touche %1 ne peut pas servir pour le jeu.</translation>
    </message>
    <message>
        <source>There is no place for another key there.</source>
        <translation>Il n&apos;y a pas de place pour une autre touche ici.</translation>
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
    <message>
        <source>Oh Dear!</source>
        <translation>Oh là là !</translation>
    </message>
    <message>
        <source>Eaten by a hungry ghost!</source>
        <translation>Mangé par un fantôme affamé !</translation>
    </message>
    <message>
        <source>Gulpo&apos;s quest has ended!</source>
        <translation>La quête de Gulpo est terminée !</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Niveau terminé !</translation>
    </message>
    <message>
        <source>Game Completed!</source>
        <translation>Jeu terminé !</translation>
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
    <name>ShownWords</name>
    <message>
        <source>Level %1 cannot be loaded from %2 and %3: %4</source>
        <translation>Le niveau %1 ne peut pas être chargé depuis %2 et %3 : %4</translation>
    </message>
    <message>
        <source>the level folder cannot be read (%1)</source>
        <translation>le dossier des niveaux ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the picture is a symbolic link, not followed</source>
        <translation>l&apos;image est un lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>the data file is a symbolic link, not followed</source>
        <translation>le fichier de données est un lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>l&apos;image manque</translation>
    </message>
    <message>
        <source>both files are missing</source>
        <translation>les deux fichiers manquent</translation>
    </message>
    <message>
        <source>the picture cannot be loaded (%1)</source>
        <translation>l&apos;image ne peut pas être chargée (%1)</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>le fichier de données manque</translation>
    </message>
    <message>
        <source>the data file is not a file</source>
        <translation>le fichier de données n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the data file cannot be read (%1)</source>
        <translation>le fichier de données ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the data file has %1 of its %2 lines</source>
        <translation>le fichier de données a %1 de ses %2 lignes</translation>
    </message>
    <message>
        <source>the data file is %1</source>
        <translation>le fichier de données est %1</translation>
    </message>
    <message>
        <source>%1; a level file is under 400 bytes</source>
        <translation>%1 ; un fichier de niveau fait moins de 400 octets</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus grand que %1 octets</translation>
    </message>
    <message>
        <source>The sprite picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>L&apos;image de sprites « %1 » n&apos;a pas pu être chargée : %2.</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERREUR : impossible d&apos;allouer des canaux sonores - son désactivé</translation>
    </message>
    <message>
        <source>Random maze %1 of seed %2 cannot be made: %3</source>
        <translation>Le labyrinthe aléatoire %1 de la graine %2 ne peut pas être créé : %3</translation>
    </message>
    <message>
        <source>the levels run from 1 to %1</source>
        <translation>les niveaux vont de 1 à %1</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder, not a picture file</source>
        <translation>un dossier, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <source>not a file but a pipe or a device</source>
        <translation>pas un fichier mais un tube ou un périphérique</translation>
    </message>
    <message>
        <source>file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>file is larger than 64 MB, too large for a picture</source>
        <translation>le fichier dépasse 64 Mo, trop grand pour une image</translation>
    </message>
    <message>
        <source>not a picture this program can read</source>
        <translation>pas une image que ce programme sait lire</translation>
    </message>
    <message>
        <source>file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>picture is stored in more than %1 scans, more than this program reads</source>
        <translation>l&apos;image est enregistrée en plus de %1 passes, plus que ce programme ne lit</translation>
    </message>
    <message>
        <source>picture has more pixels than %1 x %2, more than this program reads</source>
        <translation>l&apos;image a plus de pixels que %1 x %2, plus que ce programme ne lit</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>pas assez de mémoire pour l&apos;image</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>pas une image JPEG</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no level: the folder holds no grid1.jpg with grid1.dat</source>
        <translation>aucun niveau : le dossier ne contient pas de grid1.jpg avec grid1.dat</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <translation>niveau %1 : %2</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.

It is kept as it is. Your next score starts a fresh table, and the old file is then kept as %3.</source>
        <translation>Le fichier des meilleurs scores %1 ne peut pas servir : %2.

Il est gardé tel quel. Votre prochain score commence un nouveau tableau, et l&apos;ancien fichier est alors gardé sous %3.</translation>
    </message>
    <message>
        <source>The high scores file %1 cannot be used: %2.</source>
        <translation>Le fichier des meilleurs scores %1 ne peut pas servir : %2.</translation>
    </message>
    <message>
        <source>It is kept as %1, and a fresh table starts with this game&apos;s score.</source>
        <translation>Il est gardé sous %1, et un nouveau tableau commence avec le score de cette partie.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the folder %1 cannot be made.</source>
        <translation>Votre score ne peut pas être enregistré : le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: %1 older copies of %2 are in the way of keeping this one.</source>
        <translation>Votre score ne peut pas être enregistré : %1 copies plus anciennes de %2 empêchent de garder celle-ci.</translation>
    </message>
    <message>
        <source>Your score cannot be saved: the old file cannot be moved to %1, so it stays as it is.</source>
        <translation>Votre score ne peut pas être enregistré : l&apos;ancien fichier ne peut pas être déplacé vers %1, il reste donc tel quel.</translation>
    </message>
    <message>
        <source>Your score cannot be saved in %1: %2.</source>
        <translation>Votre score ne peut pas être enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a plain file</source>
        <translation>c&apos;est un lien symbolique, pas un simple fichier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un simple fichier</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is too large to be a high scores file</source>
        <translation>il est trop grand pour être un fichier de meilleurs scores</translation>
    </message>
    <message>
        <source>it is not a high scores file of this game</source>
        <translation>ce n&apos;est pas un fichier de meilleurs scores de ce jeu</translation>
    </message>
    <message>
        <source>it holds more than %1 entries</source>
        <translation>il contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>la ligne %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>line %1 is not a score entry</source>
        <translation>la ligne %1 n&apos;est pas une entrée de score</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>la ligne %1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la ligne %1 n&apos;est pas à sa place</translation>
    </message>
    <message>
        <source>another copy of the game holds its lock file %1</source>
        <translation>une autre copie du jeu tient son fichier de verrou %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the game is closing</source>
        <translation>le jeu se ferme</translation>
    </message>
    <message>
        <source>larger than %1 MiB, more than a replay holds</source>
        <translation>plus de %1 Mio, plus que ne contient un replay</translation>
    </message>
    <message>
        <source>not a Gulpo replay</source>
        <translation>pas un replay de Gulpo</translation>
    </message>
    <message>
        <source>made by a newer Gulpo: replay form %1, this one reads forms 1 to %2</source>
        <translation>fait par un Gulpo plus récent : forme de replay %1, celui-ci lit les formes 1 à %2</translation>
    </message>
    <message>
        <source>no version of the replay form</source>
        <translation>aucune version de la forme du replay</translation>
    </message>
    <message>
        <source>cut short: the last line is not &quot;replay end&quot;</source>
        <translation>tronqué : la dernière ligne n&apos;est pas « replay end »</translation>
    </message>
    <message>
        <source>text after &quot;replay end&quot;</source>
        <translation>du texte après « replay end »</translation>
    </message>
    <message>
        <source>no command: a game&apos;s replay begins with Game &gt; Start</source>
        <translation>aucune commande : le replay d&apos;une partie commence par Jeu &gt; Démarrer</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>not a command</source>
        <translation>pas une commande</translation>
    </message>
    <message>
        <source>the replay does not begin with Game &gt; Start</source>
        <translation>le replay ne commence pas par Jeu &gt; Démarrer</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; has changed since the replay was recorded, or is not installed</source>
        <translation>le jeu de niveaux « %1 » a changé depuis l&apos;enregistrement du replay, ou n&apos;est pas installé</translation>
    </message>
    <message>
        <source>%1; a game of one level played with --level is verified with --level PICTURE</source>
        <translation>%1 ; une partie d&apos;un seul niveau jouée avec --level se vérifie avec --level IMAGE</translation>
    </message>
    <message>
        <source>the replay is longer than %1 game ticks</source>
        <translation>le replay dépasse %1 ticks de jeu</translation>
    </message>
    <message>
        <source>the replay went another way: command %1 %2</source>
        <translation>le replay a pris un autre tour : la commande %1 %2</translation>
    </message>
    <message>
        <source>is a game tick while the game&apos;s timer is stopped</source>
        <translation>est un tick de jeu alors que la minuterie du jeu est arrêtée</translation>
    </message>
    <message>
        <source>is a second of power mode while its timer is stopped</source>
        <translation>est une seconde de mode puissance alors que sa minuterie est arrêtée</translation>
    </message>
    <message>
        <source>the game&apos;s pictures, levels and sounds cannot be found: %1</source>
        <translation>les images, niveaux et sons du jeu sont introuvables : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of the replays the game writes</source>
        <translation>« %1 » n&apos;est pas un nom des replays que le jeu écrit</translation>
    </message>
    <message>
        <source>the game cannot be written as a replay: %1</source>
        <translation>la partie ne peut pas être écrite en replay : %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>nothing can be written in %1: %2</source>
        <translation>rien ne peut être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 is there already</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>the leftovers in %1 are left for next time: %2</source>
        <translation>les restes dans %1 sont laissés pour la prochaine fois : %2</translation>
    </message>
    <message>
        <source>the leftover %1 cannot be removed: %2</source>
        <translation>le reste %1 ne peut pas être supprimé : %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not an archive</source>
        <translation>c&apos;est un dossier, pas une archive</translation>
    </message>
    <message>
        <source>it is %1, not an archive</source>
        <translation>c&apos;est %1, pas une archive</translation>
    </message>
    <message>
        <source>it is %1, more than a level set&apos;s archive can be</source>
        <translation>il fait %1, plus que ne peut faire l&apos;archive d&apos;un jeu de niveaux</translation>
    </message>
    <message>
        <source>it is empty, not an archive</source>
        <translation>il est vide, ce n&apos;est pas une archive</translation>
    </message>
    <message>
        <source>it is not a zip or tar archive (%1)</source>
        <translation>ce n&apos;est pas une archive zip ou tar (%1)</translation>
    </message>
    <message>
        <source>the archive reader cannot start</source>
        <translation>la lecture de l&apos;archive ne peut pas commencer</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short at %1 (%2)</source>
        <translation>l&apos;archive est abîmée ou tronquée à %1 (%2)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (%1)</source>
        <translation>l&apos;archive est abîmée ou tronquée (%1)</translation>
    </message>
    <message>
        <source>the archive holds more than %1 entries</source>
        <translation>l&apos;archive contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>the archive holds no files</source>
        <translation>l&apos;archive ne contient aucun fichier</translation>
    </message>
    <message>
        <source>the archive unpacks to more than %1 MB</source>
        <translation>l&apos;archive se décompresse en plus de %1 Mo</translation>
    </message>
    <message>
        <source>the archive holds more than one folder (%1 and %2)</source>
        <translation>l&apos;archive contient plus d&apos;un dossier (%1 et %2)</translation>
    </message>
    <message>
        <source>the archive holds files both inside and outside the folder %1</source>
        <translation>l&apos;archive contient des fichiers à la fois dans le dossier %1 et hors de lui</translation>
    </message>
    <message>
        <source>the archive&apos;s folder %1 cannot name a level set</source>
        <translation>le dossier %1 de l&apos;archive ne peut pas nommer un jeu de niveaux</translation>
    </message>
    <message>
        <source>the archive holds %1, a kind of file a level set never holds</source>
        <translation>l&apos;archive contient %1, un genre de fichier qu&apos;un jeu de niveaux ne contient jamais</translation>
    </message>
    <message>
        <source>the archive holds %1 twice</source>
        <translation>l&apos;archive contient %1 deux fois</translation>
    </message>
    <message>
        <source>the archive holds no level 1 (&quot;grid1.jpg&quot; with &quot;grid1.dat&quot;)</source>
        <translation>l&apos;archive ne contient pas de niveau 1 (« grid1.jpg » avec « grid1.dat »)</translation>
    </message>
    <message>
        <source>the archive does not name its set: its files lie in no folder and it has no readable %1</source>
        <translation>l&apos;archive ne nomme pas son jeu : ses fichiers ne sont dans aucun dossier et elle n&apos;a pas de %1 lisible</translation>
    </message>
    <message>
        <source>an entry has no name</source>
        <translation>une entrée n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>an entry&apos;s name cannot be read as text (it is missing, or not in the encoding the archive gives)</source>
        <translation>le nom d&apos;une entrée ne peut pas être lu comme du texte (il manque, ou n&apos;est pas dans l&apos;encodage qu&apos;indique l&apos;archive)</translation>
    </message>
    <message>
        <source>the name of the entry %1 is not UTF-8 text; pack the set again with UTF-8 names</source>
        <translation>le nom de l&apos;entrée %1 n&apos;est pas du texte UTF-8 ; empaquetez à nouveau le jeu avec des noms en UTF-8</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>l&apos;entrée %1 a un chemin absolu</translation>
    </message>
    <message>
        <source>the entry %1 would land outside the set&apos;s folder</source>
        <translation>l&apos;entrée %1 atterrirait hors du dossier du jeu</translation>
    </message>
    <message>
        <source>the entry %1 has a path no set folder holds</source>
        <translation>l&apos;entrée %1 a un chemin qu&apos;aucun dossier de jeu ne contient</translation>
    </message>
    <message>
        <source>the entry %1 is encrypted; a level set&apos;s archive holds its files as they are</source>
        <translation>l&apos;entrée %1 est chiffrée ; l&apos;archive d&apos;un jeu de niveaux contient ses fichiers tels quels</translation>
    </message>
    <message>
        <source>the entry %1 is a hard link</source>
        <translation>l&apos;entrée %1 est un lien physique</translation>
    </message>
    <message>
        <source>the entry %1 is a symbolic link</source>
        <translation>l&apos;entrée %1 est un lien symbolique</translation>
    </message>
    <message>
        <source>the entry %1 is a device, a pipe or a socket, not a file</source>
        <translation>l&apos;entrée %1 est un périphérique, un tube ou un socket, pas un fichier</translation>
    </message>
    <message>
        <source>the entry %1 lies deeper than one folder; a set&apos;s files lie together</source>
        <translation>l&apos;entrée %1 est plus profonde qu&apos;un dossier ; les fichiers d&apos;un jeu sont ensemble</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than the game reads</source>
        <translation>%1 dépasse %2 octets, plus que le jeu ne lit</translation>
    </message>
    <message>
        <source>%1 is not a JPEG picture</source>
        <translation>%1 n&apos;est pas une image JPEG</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2)</source>
        <translation>%1 ne peut pas être lu comme une image (%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3; a level&apos;s picture is %4</source>
        <translation>%1 fait %2 x %3 ; l&apos;image d&apos;un niveau fait %4</translation>
    </message>
    <message>
        <source>the set&apos;s name %1 cannot name a folder</source>
        <translation>le nom du jeu %1 ne peut pas nommer un dossier</translation>
    </message>
    <message>
        <source>the name %1 belongs to the game&apos;s own levels</source>
        <translation>le nom %1 appartient aux niveaux du jeu lui-même</translation>
    </message>
    <message>
        <source>a level set named %1 is already installed in %2</source>
        <translation>un jeu de niveaux nommé %1 est déjà installé dans %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a level set installed there; it was left alone</source>
        <translation>%1 est un lien symbolique, pas un jeu de niveaux installé là ; il n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>%1 is a file, not a level set; it was left alone</source>
        <translation>%1 est un fichier, pas un jeu de niveaux ; il n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a file; it was left alone</source>
        <translation>%1 n&apos;est ni un dossier ni un fichier ; il n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1), nor the installed set back (%2): it is in %3, and the game puts it back when it next starts</source>
        <translation>impossible de mettre le jeu en place (%1), ni de remettre le jeu installé (%2) : il est dans %3, et le jeu le remet en place à son prochain démarrage</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1); the installed set was not changed</source>
        <translation>impossible de mettre le jeu en place (%1) ; le jeu installé n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>cannot move the installed set aside (%1); the installed set was not changed</source>
        <translation>impossible de mettre de côté le jeu installé (%1) ; le jeu installé n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>cannot put the set in place (%1)</source>
        <translation>impossible de mettre le jeu en place (%1)</translation>
    </message>
    <message>
        <source>there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)</source>
        <translation>il n&apos;y a pas de dossier pour les jeux de niveaux (ni XDG_DATA_HOME ni HOME n&apos;est défini)</translation>
    </message>
    <message>
        <source>cannot make the folder %1 (%2)</source>
        <translation>impossible de créer le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>cannot make a folder in %1 (%2)</source>
        <translation>impossible de créer un dossier dans %1 (%2)</translation>
    </message>
    <message>
        <source>cannot remove the folder %1 (%2)</source>
        <translation>impossible de supprimer le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>cannot put the level set %1 back from %2 (%3)</source>
        <translation>impossible de remettre le jeu de niveaux %1 depuis %2 (%3)</translation>
    </message>
    <message>
        <source>the level set %1 is in %2, and something that is no level set is in its place</source>
        <translation>le jeu de niveaux %1 est dans %2, et quelque chose qui n&apos;est pas un jeu de niveaux est à sa place</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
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
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>%1:  %2</source>
        <extracomment>A line of the title&apos;s panel of keys: what the keys do (up, pause), then the keys.</extracomment>
        <translation>%1 :  %2</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Full Stop</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barre oblique inverse</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Guillemet</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Crochet ouvrant</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Crochet fermant</translation>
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
        <translation>Gulpo, un jeu de poursuite dans un labyrinthe
pour le bureau Linux.

Construit avec C++20, Qt 6 et SDL2_mixer,
avec CMake, Ninja, GoogleTest et Google Benchmark.

Écrit par l&apos;équipe Munchy :
  les règles du jeu, le héros et les fantômes,
  le dessin du terrain et la barre d&apos;état,
  les fenêtres, les menus et les dialogues,
  le son et la musique,
  les images, les niveaux et les airs,
  et l&apos;éditeur de niveaux MunED.

Les effets sonores et la musique sont mixés
par SDL2_mixer.

Les fichiers de musique du dossier audio sont
des modules ProTracker (.mod) : tout lecteur
de modules peut les jouer hors du jeu.

Les sons ont été synthétisés pour ce jeu.

Musique :
Fichier	Titre	Auteur
worn_all.mod	Gulpo&apos;s Theme	Équipe Munchy
tune1.mod	First Bite	Équipe Munchy
tune2.mod	Corridor Shuffle	Équipe Munchy
tune3.mod	Ghost Waltz	Équipe Munchy
tune4.mod	Power Pill Polka	Équipe Munchy
tune5.mod	Midnight Maze	Équipe Munchy
tune6.mod	Cherry Jam	Équipe Munchy
tune7.mod	Haunted Halls	Équipe Munchy
tune8.mod	Last Crumb	Équipe Munchy

Merci d&apos;avoir joué !</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Click a key&apos;s button, then press the key to use instead.</source>
        <translation>Cliquez sur le bouton d&apos;une touche, puis appuyez sur la touche à utiliser à sa place.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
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
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Level Set...</source>
        <translation>&amp;Jeu de niveaux...</translation>
    </message>
    <message>
        <source>Random &amp;Mazes</source>
        <translation>Labyrinthes &amp;aléatoires</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Replays...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound FX</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>M&amp;usique</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Commandes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>A picture of the game cannot be loaded:</source>
        <translation>Une image du jeu ne peut pas être chargée :</translation>
    </message>
    <message>
        <source>Pictures of the game cannot be loaded:</source>
        <translation>Des images du jeu ne peuvent pas être chargées :</translation>
    </message>
    <message>
        <source>The game runs without it.</source>
        <translation>Le jeu tourne sans elle.</translation>
    </message>
    <message>
        <source>The game runs without them.</source>
        <translation>Le jeu tourne sans elles.</translation>
    </message>
    <message>
        <source>Random Mazes</source>
        <translation>Labyrinthes aléatoires</translation>
    </message>
    <message>
        <source>%1 - Random Mazes %2, level %3</source>
        <translation>%1 - Labyrinthes aléatoires %2, niveau %3</translation>
    </message>
    <message>
        <source>No replays are kept in this run of the game.</source>
        <translation>Aucun replay n&apos;est gardé dans cette session du jeu.</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played: %2</source>
        <translation>Le replay %1 ne peut pas être joué : %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played: %2</source>
        <translation>le replay %1 ne peut pas être joué : %2</translation>
    </message>
    <message>
        <source>the replay %1 cannot be played on: %2</source>
        <translation>le replay %1 ne peut pas continuer : %2</translation>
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
    <message>
        <source>No scores yet: finish a game to make the table.</source>
        <translation>Aucun score pour l&apos;instant : finissez une partie pour créer le tableau.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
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
    <message>
        <source>Level Set</source>
        <translation>Jeu de niveaux</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installer...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>vérification...</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>propre</translation>
    </message>
    <message>
        <source>no levels</source>
        <translation>aucun niveau</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problèmes</translation>
    </message>
    <message>
        <source>Not clean: %1</source>
        <translation>Pas propre : %1</translation>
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
        <translation>Les parties enregistrées, les plus récentes d&apos;abord : Regarder joue celle choisie.</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Endommagé : %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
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
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Random mazes, seed %1</source>
        <translation>Labyrinthes aléatoires, graine %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lecture...</translation>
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
    <name>munchy::game::ui::WatchController</name>
    <message>
        <source>%1 - Demo - any key or click for the title</source>
        <translation>%1 - Démo - une touche ou un clic pour le titre</translation>
    </message>
    <message>
        <source>%1 - Replay paused - Space plays, S steps</source>
        <translation>%1 - Replay en pause - Espace joue, S avance d&apos;un pas</translation>
    </message>
    <message>
        <source>%1 - Replay %2x - 1-4 speed, Space pause, S step</source>
        <translation>%1 - Replay %2x - 1-4 vitesse, Espace pause, S pas</translation>
    </message>
    <message>
        <source>The replay cannot be played on: %1</source>
        <translation>Le replay ne peut pas continuer : %1</translation>
    </message>
    <message>
        <source>the demo %1 cannot be played: %2</source>
        <translation>la démo %1 ne peut pas être jouée : %2</translation>
    </message>
</context>
<context>
    <name>munchy::game::ui::WindowZoom</name>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Taille de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <comment>a window size: the factor it is drawn larger by</comment>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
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
