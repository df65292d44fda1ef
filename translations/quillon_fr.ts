<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Conversion par lots en cours</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>Fichier vidéo non pris en charge ou endommagé : %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Conversion par lots en cours : %1 à la fois</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>La source n&apos;est pas dans le dossier dont les sorties reprennent l&apos;arborescence : %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>Le convertisseur a été arrêté par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>Les chapitres d&apos;une piste copiée telle quelle sont découpés aux limites de ses paquets</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Une piste copiée telle quelle garde son propre volume : elle n&apos;a pas été normalisée</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Le fichier source n&apos;existe plus</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Aucun type de fichier ne conserve le son %1 tel quel : il a été enregistré en %2 sans perte</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>Le volume n&apos;a pas pu être mesuré</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>Le silence n&apos;a pas de volume à normaliser : laissé tel quel</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>La partie %1 ne contient aucun son : la piste audio se termine avant elle</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>Impossible de lancer le convertisseur : %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>Le convertisseur n&apos;a produit aucun fichier de sortie</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>Le convertisseur a échoué avec le code de sortie %1</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Déjà extrait : son fichier existe et est complet</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>Le convertisseur n&apos;a rien signalé pendant %1 s et a été arrêté</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>Le chapitre %1 commence après la fin du son : il ne contient rien</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>Les secondes %1 à %2 n&apos;appartiennent à aucun chapitre : elles sont dans la partie %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>Le chapitre %1 est trop court pour avoir son propre fichier : son audio se trouve dans la partie %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1: &apos;%2&apos; is not stereo or source</source>
        <translation>%1 : « %2 » n&apos;est ni stereo ni source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>La piste audio%1 n&apos;a pas été extraite : l&apos;entrée s&apos;est terminée avant son tour</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>Le chapitre %1 n&apos;a pas été extrait : l&apos;entrée s&apos;est terminée avant son tour</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>Le traitement par lots s&apos;est terminé avant cette entrée</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1 : « %2 » n&apos;est pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre de 1 à %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1 : « %2 » n&apos;est ni de la forme K/N avec 0 &lt;= K &lt; N, ni auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte aucune valeur</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>l&apos;option %1 est ambiguë (voir --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1 : « %2 » n&apos;est ni first, ni all, ni un code de langue (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1 : « %2 » n&apos;est pas un volume de -70 à -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 attend le volume après « = » : %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>aucun CHEMIN indiqué (voir --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto : ce n&apos;est pas une tâche d&apos;un job array Slurm (SLURM_ARRAY_TASK_ID n&apos;est pas défini) ; indiquez --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto : la tâche %1 est la seule tâche de son job array Slurm (soumise à nouveau toute seule ?) ; remettez-la en file dans son premier job array, ou indiquez --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto : la tâche %1 n&apos;a pas de place dans le job array Slurm (de %2 par pas de %3, %4 tâches) ; indiquez --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir : aucun dossier à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree : aucun dossier à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file : impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <translation>erreur d&apos;écriture sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini ne définit aucun format : utilisez --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini ne définit aucune fréquence d&apos;échantillonnage : utilisez --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini ne définit aucun débit : utilisez --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>rien à faire : la tranche %1/%2 ne contient aucune des %3 sources</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list : %1 est l&apos;une des sources ; il n&apos;est pas écrasé</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list : %1 existe et n&apos;est pas un fichier de liste ; il n&apos;est pas écrasé (--overwrite le remplace)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results : impossible d&apos;ajouter à la fin de %1 : %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Introuvable : %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>impossible d&apos;écrire le fichier de liste %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>%1 Done, %2 déjà extraites, %3 Error, %4 Abort, en %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results : certaines lignes n&apos;ont pas pu être ajoutées à la fin de %1</translation>
    </message>
    <message>
        <source>Usage: quillon-cli [options] PATH...
Extracts the sound track of each video file. PATHs ending in .lst (any case)
are list files whose lines are added; - reads sources from standard input,
one a line; every other PATH is a source.

Options (unset ones come from the window&apos;s settings, strings.ini):
  -f, --format NAME        %1
                           (Original copies the sound track as it is into the
                           file type that suits its codec, .M4A for AAC...;
                           rate, bit rate and mono do not apply; FLAC takes no
                           bit rate and is lossless unless told otherwise:
                           the source&apos;s rate, channels and depth; OPUS is
                           always 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: the source&apos;s own rate, or the nearest
                           one the format takes)
  -b, --bit-rate KBIT      %3
  -m, --mono               one channel
      --channels WHICH     stereo (two channels, surround mixed down) or
                           source (the source&apos;s own, up to 7.1; MP3 and
                           WMA take two); FLAC keeps the source&apos;s unless
                           told stereo
  -t, --track WHICH        the sound track: first (default), a language (eng;
                           the first when the source has none in it), or all
                           (a file per track: name.EXT, name [eng].EXT...)
      --normalize[=LUFS]   bring every output to the same loudness (default
                           -16 LUFS integrated, true peak at most -1 dBTP): a
                           measuring pass, then a linear gain (a limiter holds
                           loud clicks down); not for Original
      --no-normalize       outputs keep their source&apos;s loudness
      --split-chapters     one file per chapter of a source that has them:
                           name - 01 - Title.EXT; seconds no chapter covers
                           are parts of their own (Original cuts at the
                           track&apos;s packets, not to the sample)
      --no-split-chapters  one file per source (and track)
      --keep-dates         outputs take their source&apos;s modification time
                           (the default)
      --no-keep-dates      outputs are dated when they are made
  -o, --output-dir DIR     where the audio files go
      --numbered           name outputs 0, 1, 2... by list position
      --overwrite          replace a source&apos;s existing output files (never
                           another source&apos;s)
  -j, --jobs N             extract N files at once (default: one per processor
                           the run may use, at most 8; 1 to %4)
      --from-file FILE     add the sources listed in FILE, one a line; relative
                           ones are taken from FILE&apos;s folder
  -0, --null               sources read from standard input (PATH -) or
                           --from-file are separated by NULs (find -print0)
      --shard K/N          keep only the sources whose place (from 0) is K
                           modulo N, before anything is probed: N machines
                           share a library; --shard auto takes K and N from
                           a Slurm job array
      --skip-done          a source whose output is already there and whole
                           (made by an earlier run, anywhere) is not made
                           again; a cut one is
      --keep-tree DIR      each output goes under the output folder at its
                           source&apos;s folder below DIR
      --results FILE       also append every result line to FILE (runs at
                           once, on several hosts, may share it)
      --no-settings        options not given take the defaults, not
                           strings.ini
      --probe              admit the sources and print their information;
                           no extraction
      --save-list FILE     write the admitted sources as a list file;
                           no extraction
      --json               one JSON object a line instead of the tab-separated
                           line: state, source, output, reason, duration (s)
  -q, --quiet              no progress display
  -h, --help               this text
      --version            the program&apos;s version

Options may be combined (-mq), take attached values (-fMP3) and be shortened
where that is unambiguous (--out DIR).
Entries may end in any order when several run at once.
Every entry ends with a line STATE&lt;TAB&gt;SOURCE&lt;TAB&gt;OUTPUT&lt;TAB&gt;REASON on standard
output; REASON says why an Error is one, or what a Done entry could not follow.
An entry that made several files (--track all, --split-chapters) has a Done
line for each.
A tab, line break, carriage return or backslash inside a field is written as
\t, \n, \r or \\, any other control byte as \xNN.
Ctrl+C (or SIGTERM, SIGHUP) stops the batch as the Stop button does; a second
one ends at once.
A summary on standard error ends the run.
Exit status: 0 every source Done (or already done); 1 a source is bad (missing,
refused, damaged, no sound: another run will not mend it); 2 usage; 3 the run
itself failed (the converter, the output folder, a full disk: another run
may succeed); 128 + the signal&apos;s number when interrupted (130 Ctrl+C, 143
SIGTERM).
</source>
        <translation>Utilisation : quillon-cli [options] CHEMIN...
Extrait la piste audio de chaque fichier vidéo. Un CHEMIN se terminant par
.lst (majuscules ou minuscules) est un fichier de liste dont les lignes sont
ajoutées ; - lit les sources sur l&apos;entrée standard, une par ligne ; tout
autre CHEMIN est une source.

Options (les manquantes viennent des réglages de la fenêtre, strings.ini) :
  -f, --format NOM         %1
                           (Original copie la piste audio telle quelle dans
                           le type de fichier adapté à son codec, .M4A pour
                           AAC... ; fréquence, débit et mono ne s&apos;appliquent
                           pas ; FLAC n&apos;a pas de débit et est sans perte sauf
                           indication contraire : fréquence, canaux et
                           profondeur de la source ; OPUS est toujours en
                           48000 Hz)
  -r, --sample-rate HZ     %2
                           (source : la fréquence propre de la source, ou la
                           plus proche que le format accepte)
  -b, --bit-rate KBIT      %3
  -m, --mono               un seul canal
      --channels CANAUX    stereo (deux canaux, le surround réduit par
                           mixage) ou source (ceux de la source, jusqu&apos;à 7.1 ;
                           MP3 et WMA en prennent deux) ; FLAC garde ceux de
                           la source sauf si stereo est indiqué
  -t, --track PISTE        la piste audio : first (par défaut), une langue
                           (eng ; la première si la source n&apos;en a aucune dans
                           cette langue) ou all (un fichier par piste :
                           nom.EXT, nom [eng].EXT...)
      --normalize[=LUFS]   amener chaque sortie au même volume (par défaut
                           -16 LUFS intégrés, crête vraie d&apos;au plus -1 dBTP) :
                           une passe de mesure, puis un gain linéaire (un
                           limiteur atténue les clics trop forts) ; pas pour
                           Original
      --no-normalize       les sorties gardent le volume de leur source
      --split-chapters     un fichier par chapitre si la source en a :
                           nom - 01 - Titre.EXT ; les secondes qu&apos;aucun
                           chapitre ne couvre forment des parties à part
                           (Original coupe aux paquets de la piste, pas à
                           l&apos;échantillon près)
      --no-split-chapters  un fichier par source (et par piste)
      --keep-dates         les sorties prennent la date de modification de
                           leur source (par défaut)
      --no-keep-dates      les sorties sont datées de leur création
  -o, --output-dir RÉP     le dossier où vont les fichiers audio
      --numbered           nommer les sorties 0, 1, 2... selon leur rang
                           dans la liste
      --overwrite          remplacer les fichiers de sortie existants d&apos;une
                           source (jamais ceux d&apos;une autre source)
  -j, --jobs N             extraire N fichiers à la fois (par défaut : un par
                           processeur que l&apos;exécution peut utiliser, 8 au plus ;
                           de 1 à %4)
      --from-file FICHIER  ajouter les sources listées dans FICHIER, une par
                           ligne ; les chemins relatifs partent du dossier
                           de FICHIER
  -0, --null               les sources lues sur l&apos;entrée standard (CHEMIN -)
                           ou par --from-file sont séparées par des NUL
                           (find -print0)
      --shard K/N          ne garder que les sources dont le rang (depuis 0)
                           vaut K modulo N, avant toute analyse : N machines
                           se partagent ainsi une bibliothèque ; --shard auto
                           prend K et N d&apos;un job array Slurm
      --skip-done          une source dont la sortie existe déjà et est complète
                           (produite par une exécution précédente, où que ce
                           soit) n&apos;est pas refaite ; une sortie tronquée l&apos;est
      --keep-tree RÉP      chaque sortie va sous le dossier de sortie, à la
                           place qu&apos;occupe le dossier de sa source sous RÉP
      --results FICHIER    ajouter aussi chaque ligne de résultat à la fin de
                           FICHIER (des exécutions simultanées, sur plusieurs
                           hôtes, peuvent le partager)
      --no-settings        les options non indiquées prennent les valeurs par
                           défaut, pas celles de strings.ini
      --probe              accepter les sources et afficher leurs
                           informations ; aucune extraction
      --save-list FICHIER  écrire les sources acceptées dans un fichier de
                           liste ; aucune extraction
      --json               un objet JSON par ligne au lieu de la ligne
                           séparée par des tabulations : state, source,
                           output, reason, duration (s)
  -q, --quiet              pas d&apos;affichage de la progression
  -h, --help               ce texte
      --version            la version du programme

Les options peuvent être combinées (-mq), recevoir une valeur accolée (-fMP3)
et être abrégées tant qu&apos;il n&apos;y a pas d&apos;ambiguïté (--out RÉP).
Quand plusieurs entrées sont traitées à la fois, elles peuvent se terminer
dans n&apos;importe quel ordre.
Chaque entrée se termine par une ligne ÉTAT&lt;TAB&gt;SOURCE&lt;TAB&gt;SORTIE&lt;TAB&gt;RAISON
sur la sortie standard ; RAISON indique pourquoi une entrée finit en Error,
ou ce qu&apos;une entrée Done n&apos;a pas pu respecter.
Une entrée qui a produit plusieurs fichiers (--track all, --split-chapters) a
une ligne Done pour chacun.
Dans un champ, une tabulation, un saut de ligne, un retour chariot ou une barre
oblique inverse s&apos;écrit \t, \n, \r ou \\, tout autre octet de contrôle en \xNN.
Ctrl+C (ou SIGTERM, SIGHUP) arrête le traitement comme le bouton Arrêter ; un
second signal termine immédiatement.
Un résumé sur la sortie d&apos;erreur standard termine l&apos;exécution.
Code de sortie : 0 si chaque source est Done (ou déjà faite) ; 1 si une source
est mauvaise (manquante, refusée, endommagée, sans son : une autre exécution n&apos;y
changera rien) ; 2 erreur d&apos;utilisation ; 3 si l&apos;exécution elle-même a échoué
(le convertisseur, le dossier de sortie, un disque plein : une autre exécution
peut réussir) ; 128 + le numéro du signal en cas d&apos;interruption (130 Ctrl+C,
143 SIGTERM).
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Regarder dans : %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Fichier introuvable.
Vérifiez le nom du fichier et réessayez.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Le chemin d'accès n'existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Dossier sélectionné :</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>Impossible de renommer en %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Nouveau dossier (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ou&amp;i à tout</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 ne peut pas contenir les %2 Hz de la source : écrit en %3 Hz</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 accepte au plus %2 canaux : le %3 de la source est réduit par mixage</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>Le dossier de sortie n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>Impossible de créer le fichier de sortie %1 : %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>Aucun nom libre pour le fichier de sortie dans %1</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>Le convertisseur est occupé</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>Aucune piste audio dans la langue %1 ; la première a été utilisée</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Agra&amp;ndir</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>Enr&amp;ouler</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>Réduire dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu système</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Enrouler</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Dérouler</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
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
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 pistes)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Veuillez choisir un format audio dans les options</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Veuillez choisir une fréquence d&apos;échantillonnage dans les options</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Veuillez choisir un débit audio dans les options</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>Le fichier %1 est trop volumineux (%2 octets ; %3 au plus)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>Le lanceur du convertisseur, %1, n&apos;a pas pu être exécuté depuis %2 : %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>Impossible de lire le fichier source : %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>La source n&apos;a pas de piste audio</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>La source dure moins d&apos;une seconde, ou sa durée est inconnue</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>Le convertisseur ne peut pas lire le fichier source</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>Impossible de trouver votre dossier Documents par défaut</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>&amp;Dossier de sortie :</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Nommage</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>Écraser les fichiers &amp;existants</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Conserver la date de la &amp;source</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>&amp;Format audio :</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>É&amp;chantillonnage (Hz) :</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>Dé&amp;bit audio :</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>&amp;Piste audio :</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>Mu&amp;lticanal</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>Normaliser le &amp;volume</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>&amp;Un fichier par chapitre</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>E&amp;xtractions simultanées :</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>&amp;Ignorer les sources déjà extraites</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>T&amp;hème :</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Comme la source</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Conserver les canaux propres à la source (5.1, 7.1) ; MP3 et WMA n&apos;en gardent que deux, mixés en stéréo, comme tout format sans cette option</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier parent</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Retirer de la liste</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>Retirer les lignes en é&amp;chec</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Extraction : %1% effectués</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Fichiers Matroska, WebM et autres(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>Aucun gestionnaire de fichiers n'a pu être lancé pour afficher %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Aucun programme n'a pu être lancé pour ouvrir %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Aucun navigateur web n'a pu être lancé pour afficher %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Lecture des vidéos : %1 sur %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Lecture des vidéos : %1 sur %2 (Extraire attend la fin)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>Terminés : %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, en échec : %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, interrompus : %1</translation>
    </message>
    <message>
        <source>Usage: quillon [OPTION...] [FILE...]
Opens the window with the video FILEs (paths or file:// URLs; list files
ending in .lst add their lines) in its job list. When Quillon already runs
for this user and display, the FILEs go to that window&apos;s job list.

  -h, --help     this text
      --version  the program&apos;s version
  --             every later argument is a FILE
The toolkit&apos;s standard options (-display, -platform, -style...) are taken
too.

Exit status: 0 the window was closed (or the FILEs went to a window
already open); 1 no window could be opened; 2 usage.

quillon-cli extracts without a window; see quillon-cli --help.
</source>
        <translation>Utilisation : quillon [OPTION...] [FICHIER...]
Ouvre la fenêtre avec chaque FICHIER vidéo (chemin ou URL file:// ; un
fichier de liste en .lst ajoute ses lignes) dans sa liste des tâches. Si
Quillon tourne déjà pour cet utilisateur et cet affichage, les fichiers vont
dans la liste des tâches de cette fenêtre.

  -h, --help     ce texte
      --version  la version du programme
  --             tout argument suivant est un FICHIER
Les options standard de la bibliothèque graphique (-display, -platform,
-style...) sont aussi acceptées.

Code de sortie : 0 la fenêtre a été fermée (ou les fichiers sont allés à une
fenêtre déjà ouverte) ; 1 aucune fenêtre n&apos;a pu être ouverte ; 2 erreur
d&apos;utilisation.

quillon-cli extrait sans fenêtre ; voir quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Fichiers pris en charge</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>Fichiers RealMedia (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Fichiers AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>Fichiers MPEG (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Fichiers Windows Media (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Fichiers QuickTime (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>Fichiers 3GP (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>&amp;Tâches      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Conversion par lots</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Options  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Régler les options du programme</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>&amp;Aide        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Visiter le site de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Extraction audio par lots</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Fichiers vidéo :</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>&amp;Charger  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>&amp;Enregistrer  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>&amp;Vider    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>E&amp;xtraire</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Lancer la conversion par lots</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>A&amp;jouter    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Ajouter un fichier à la liste</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>&amp;Dossier       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>A&amp;rrêter         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Arrêter la conversion</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Options de Quillon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Définir le dossier de sortie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>selon le nom du fichier source</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>par numéro</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Définir le nommage des fichiers de sortie</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Donner à chaque fichier audio la date de modification de sa vidéo</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Quelle piste audio d&apos;une vidéo qui en a plusieurs : la première, celle d&apos;une langue donnée, ou toutes</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Amener chaque fichier audio au même volume, mesuré au préalable, en préservant sa dynamique</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Découper une vidéo à chapitres en un fichier audio par chapitre</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Traitement par lots :</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Nombre de fichiers extraits en même temps</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Une vidéo dont le fichier audio existe déjà et est complet n&apos;est pas extraite à nouveau ; si ce fichier est tronqué, elle l&apos;est</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon clair</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon sombre</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>L&apos;apparence de la fenêtre : claire, sombre, selon la préférence du bureau, ou d&apos;après un fichier de thème</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>Jeu de couleurs et taille du fichier de thème</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>Le thème %1 n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>Le thème du programme n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>Le thème %1 n&apos;a pas pu être chargé ; Quillon clair est utilisé à la place</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Veuillez vérifier que le dossier existe</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Réglez ici le fonctionnement de Quillon</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>Fichiers de liste (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Choisir un thème</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Styles visuels et thèmes (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Ajouter des fichiers vidéo</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>La liste n&apos;est pas enregistrée, car elle écraserait l&apos;une de ses vidéos : %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Une conversion est en cours. Veuillez l&apos;arrêter avant de quitter.</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon : traitement par lots terminé</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>aucun affichage où ouvrir la fenêtre (DISPLAY n&apos;est pas défini) ; quillon-cli fonctionne sans</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1 ; quillon-cli fonctionne sans</translation>
    </message>
</context>
</TS>
