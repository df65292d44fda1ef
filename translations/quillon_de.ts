<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Stapelkonvertierung läuft</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>Nicht unterstützte oder beschädigte Videodatei: %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Stapelkonvertierung läuft: %1 gleichzeitig</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>Die Quelle liegt nicht in dem Ordner, dessen Baumstruktur die Ausgaben übernehmen: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>Der Konverter wurde durch das Signal %1 (%2) beendet</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>Die Kapitel einer unverändert kopierten Tonspur werden an ihren Paketgrenzen geschnitten</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Eine unverändert kopierte Tonspur behält ihre eigene Lautheit: Sie wurde nicht normalisiert</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Die Quelldatei existiert nicht mehr</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Kein Dateityp nimmt %1-Ton unverändert auf: Er wurde verlustfrei als %2 gespeichert</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>Die Lautheit konnte nicht gemessen werden</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>Stille hat keine Lautheit, die sich normalisieren ließe: unverändert belassen</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>Teil %1 enthält keinen Ton: Die Tonspur endet vor seinem Beginn</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>Der Konverter konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>Der Konverter hat keine Ausgabedatei erzeugt</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>Der Konverter ist mit Exit-Code %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Bereits extrahiert: Die Datei ist vorhanden und vollständig</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>Der Konverter hat %1 s lang nichts gemeldet und wurde beendet</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>Kapitel %1 beginnt nach dem Ende des Tons: Es enthält nichts</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>Die Sekunden %1 bis %2 gehören zu keinem Kapitel: Sie liegen in Teil %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>Kapitel %1 ist zu kurz für eine eigene Datei: Sein Ton liegt in Teil %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1: &apos;%2&apos; is not stereo or source</source>
        <translation>%1: „%2“ ist weder stereo noch source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>Die Tonspur%1 wurde nicht extrahiert: Der Eintrag endete, bevor sie an der Reihe war</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>Das Kapitel %1 wurde nicht extrahiert: Der Eintrag endete, bevor es an der Reihe war</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>Die Stapelverarbeitung endete vor diesem Eintrag</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: „%2“ ist keiner der Werte %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: „%2“ ist keine Zahl von 1 bis %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: „%2“ ist weder K/N mit 0 &lt;= K &lt; N noch auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erfordert einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>Option %1 ist mehrdeutig (siehe --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: „%2“ ist weder first noch all noch ein Sprachcode (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: „%2“ ist keine Lautheit von -70 bis -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 erwartet die Lautheit nach „=“: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>kein PFAD angegeben (siehe --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: Dies ist kein Task eines Slurm-Job-Arrays (SLURM_ARRAY_TASK_ID ist nicht gesetzt); geben Sie --shard K/N an</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: Task %1 ist der einzige Task seines Slurm-Job-Arrays (einzeln erneut eingereicht?); reihen Sie ihn in seinem ersten Array erneut ein oder geben Sie --shard K/N an</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: Task %1 hat keinen Platz im Slurm-Job-Array (ab %2 in Schritten von %3, %4 Tasks); geben Sie --shard K/N an</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: kein Ordner unter %1</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: kein Ordner unter %1</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: %1 kann nicht gelesen werden: %2</translation>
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
        <translation>Schreibfehler auf der Standardausgabe: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini legt kein Format fest: Verwenden Sie --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini legt keine Abtastrate fest: Verwenden Sie --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini legt keine Bitrate fest: Verwenden Sie --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>nichts zu tun: Shard %1/%2 enthält keine der %3 Quellen</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 ist eine der Quellen und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 existiert und ist keine Listendatei; sie wird nicht überschrieben (--overwrite ersetzt sie)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: an %1 kann nichts angehängt werden: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>Listendatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>%1 Done, %2 bereits extrahiert, %3 Error, %4 Abort, in %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: nicht jede Zeile konnte an %1 angehängt werden</translation>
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
        <translation>Aufruf: quillon-cli [Optionen] PFAD...
Extrahiert die Tonspur jeder Videodatei. Ein PFAD mit der Endung .lst
(Groß-/Kleinschreibung beliebig) ist eine Listendatei, deren Zeilen
hinzugefügt werden; - liest Quellen von der Standardeingabe, eine pro Zeile;
jeder andere PFAD ist eine Quelle.

Optionen (fehlende kommen aus den Einstellungen des Fensters, strings.ini):
  -f, --format NAME        %1
                           (Original kopiert die Tonspur unverändert in den
                           Dateityp, der zu ihrem Codec passt, .M4A für
                           AAC...; Abtastrate, Bitrate und Mono gelten dann
                           nicht; FLAC hat keine Bitrate und ist verlustfrei,
                           sofern nicht anders angegeben: Abtastrate, Kanäle
                           und Bittiefe der Quelle; OPUS hat immer 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: die eigene Abtastrate der Quelle oder die
                           nächstliegende, die das Format unterstützt)
  -b, --bit-rate KBIT      %3
  -m, --mono               ein Kanal
      --channels KANÄLE    stereo (zwei Kanäle, Surround heruntergemischt)
                           oder source (die der Quelle, bis 7.1; MP3 und WMA
                           haben zwei); FLAC behält die der Quelle, außer
                           bei stereo
  -t, --track SPUR         die Tonspur: first (Standard), eine Sprache (eng;
                           die erste, wenn die Quelle keine in dieser Sprache
                           hat) oder all (eine Datei pro Tonspur: Name.EXT,
                           Name [eng].EXT...)
      --normalize[=LUFS]   jede Ausgabe auf dieselbe Lautheit bringen
                           (Standard -16 LUFS integriert, True Peak höchstens
                           -1 dBTP): ein Messdurchgang, dann eine lineare
                           Verstärkung (ein Limiter fängt laute Knackser ab);
                           nicht für Original
      --no-normalize       Ausgaben behalten die Lautheit ihrer Quelle
      --split-chapters     eine Datei pro Kapitel, wenn die Quelle Kapitel
                           hat: Name - 01 - Titel.EXT; Sekunden, die kein
                           Kapitel abdeckt, werden zu eigenen Teilen
                           (Original schneidet an den Paketen der Tonspur,
                           nicht samplegenau)
      --no-split-chapters  eine Datei pro Quelle (und Tonspur)
      --keep-dates         Ausgaben erhalten die Änderungszeit ihrer Quelle
                           (Standard)
      --no-keep-dates      Ausgaben erhalten den Zeitpunkt ihrer Erstellung
  -o, --output-dir ORDNER  wohin die Audiodateien geschrieben werden
      --numbered           Ausgaben nach Listenposition 0, 1, 2... benennen
      --overwrite          die vorhandenen Ausgabedateien einer Quelle ersetzen
                           (nie die einer anderen Quelle)
  -j, --jobs N             N Dateien gleichzeitig extrahieren (Standard: eine
                           pro Prozessor, den der Lauf nutzen darf, höchstens 8;
                           1 bis %4)
      --from-file DATEI    die in DATEI aufgeführten Quellen hinzufügen, eine
                           pro Zeile; relative Pfade gelten ab dem Ordner
                           von DATEI
  -0, --null               Quellen von der Standardeingabe (PFAD -) oder aus
                           --from-file sind durch NUL getrennt (find -print0)
      --shard K/N          nur die Quellen behalten, deren Position (ab 0)
                           modulo N gleich K ist, bevor etwas geprüft wird:
                           N Rechner teilen sich eine Sammlung; --shard auto
                           nimmt K und N aus einem Slurm-Job-Array
      --skip-done          eine Quelle, deren Ausgabe schon vorhanden und
                           vollständig ist (von einem früheren Lauf, gleich wo),
                           wird nicht erneut erzeugt; eine abgeschnittene schon
      --keep-tree ORDNER   jede Ausgabe kommt in den Ausgabeordner, an den
                           Platz, den der Ordner ihrer Quelle unterhalb von
                           ORDNER hat
      --results DATEI      zusätzlich jede Ergebniszeile an DATEI anhängen
                           (gleichzeitige Läufe, auch auf mehreren Rechnern,
                           dürfen sie sich teilen)
      --no-settings        nicht angegebene Optionen erhalten die Standardwerte
                           statt der Werte aus strings.ini
      --probe              die Quellen annehmen und ihre Informationen
                           ausgeben; keine Extraktion
      --save-list DATEI    die angenommenen Quellen als Listendatei
                           schreiben; keine Extraktion
      --json               ein JSON-Objekt pro Zeile statt der durch
                           Tabulatoren getrennten Zeile: state, source,
                           output, reason, duration (s)
  -q, --quiet              keine Fortschrittsanzeige
  -h, --help               dieser Text
      --version            die Version des Programms

Optionen lassen sich zusammenfassen (-mq), Werte direkt anhängen (-fMP3) und
abkürzen, solange das eindeutig ist (--out ORDNER).
Laufen mehrere Einträge gleichzeitig, können sie in beliebiger Reihenfolge
enden.
Jeder Eintrag endet mit einer Zeile ZUSTAND&lt;TAB&gt;QUELLE&lt;TAB&gt;AUSGABE&lt;TAB&gt;GRUND
auf der Standardausgabe; GRUND nennt bei Error die Ursache, bei Done, was
nicht wie gewünscht umgesetzt werden konnte.
Ein Eintrag mit mehreren Dateien (--track all, --split-chapters) hat für jede
eine eigene Done-Zeile.
In einem Feld werden Tabulator, Zeilenumbruch, Wagenrücklauf und Backslash als
\t, \n, \r bzw. \\ geschrieben, jedes andere Steuerbyte als \xNN.
Strg+C (oder SIGTERM, SIGHUP) bricht die Stapelverarbeitung ab wie die
Schaltfläche „Abbrechen“; ein zweites Signal beendet sofort.
Eine Zusammenfassung auf der Standardfehlerausgabe beschließt den Lauf.
Exit-Status: 0, wenn jede Quelle Done ist (oder schon erledigt war); 1, wenn
eine Quelle unbrauchbar ist (fehlt, abgewiesen, beschädigt, ohne Ton: ein neuer
Lauf ändert daran nichts); 2 bei falschem Aufruf; 3, wenn der Lauf selbst
fehlschlug (der Konverter, der Ausgabeordner, ein volles Laufwerk: ein neuer
Lauf kann gelingen); 128 + Nummer des Signals nach einer Unterbrechung
(130 Strg+C, 143 SIGTERM).
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Suchen in: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Datei nicht gefunden.
Überprüfen Sie den Dateinamen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Der Pfad existiert nicht.
Überprüfen Sie den Pfad, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Bitte wählen Sie einen Ordner aus</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Ausgewählter Ordner:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>Umbenennen in %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Neuer &amp;Ordner</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Neuer Ordner (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nein, &amp;keine</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, a&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 kann die %2 Hz der Quelle nicht aufnehmen: mit %3 Hz geschrieben</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 fasst höchstens %2 Kanäle: %3 der Quelle wird heruntergemischt</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>Der Ausgabeordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>Die Ausgabedatei %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>Kein freier Name für die Ausgabedatei in %1</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>Der Konverter ist beschäftigt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>Keine Tonspur in der Sprache %1; die erste wurde verwendet</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>Auf&amp;rollen</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>&amp;In den Systemabschnitt minimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Systemmenü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Aufrollen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Abrollen</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Systemabschnitt minimieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 Tonspuren)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Bitte wählen Sie in den Optionen ein Audioformat</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Bitte wählen Sie in den Optionen eine Abtastrate</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Bitte wählen Sie in den Optionen eine Bitrate</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>Die Datei %1 ist zu groß (%2 Bytes; höchstens %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>Das Startprogramm des Konverters, %1, konnte nicht aus %2 ausgeführt werden: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>Die Quelldatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>Die Quelle hat keine Tonspur</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>Die Quelle ist kürzer als eine Sekunde, oder ihre Länge ist unbekannt</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>Der Konverter kann die Quelldatei nicht lesen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>Ihr Standardordner für Dokumente wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>Ausgabeord&amp;ner:</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Benennung</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>&amp;Dateien überschreiben</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Datum der &amp;Quelle behalten</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>Audio&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>Abtast&amp;rate (Hz):</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>Bi&amp;trate:</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>Ton&amp;spur:</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>S&amp;urround</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>&amp;Lautheit normalisieren</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>Eine Datei pro &amp;Kapitel</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>&amp;Gleichzeitige Extraktionen:</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>&amp;Extrahierte Quellen überspringen</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>Des&amp;ign:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie die Quelle</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Die Kanäle der Quelle beibehalten (5.1, 7.1); MP3 und WMA erhalten zwei (heruntergemischt), wie ohne diese Option jedes Format</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Enthaltenden &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>&amp;Fehlgeschlagene Zeilen entfernen</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Extrahieren: %1% erledigt</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Matroska-, WebM- und andere Dateien(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>Es konnte kein Dateimanager gestartet werden, um %1 anzuzeigen</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Es konnte kein Programm gestartet werden, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 anzuzeigen</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Videos werden gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Videos werden gelesen: %1 von %2 (Extrahieren wartet darauf)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>%1 fertig</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 abgebrochen</translation>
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
        <translation>Aufruf: quillon [OPTION...] [DATEI...]
Öffnet das Fenster mit jeder Video-DATEI (Pfad oder file://-URL; eine
Listendatei mit der Endung .lst fügt ihre Zeilen hinzu) in seiner
Auftragsliste. Läuft Quillon für diesen Benutzer und diese Anzeige bereits,
kommen die Dateien in die Auftragsliste dieses Fensters.

  -h, --help     dieser Text
      --version  die Version des Programms
  --             jedes weitere Argument ist eine DATEI
Die Standardoptionen des Toolkits (-display, -platform, -style...) werden
ebenfalls angenommen.

Exit-Status: 0 das Fenster wurde geschlossen (oder die Dateien gingen an ein
bereits geöffnetes Fenster); 1 kein Fenster konnte geöffnet werden; 2 bei
falschem Aufruf.

quillon-cli extrahiert ohne Fenster; siehe quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Unterstützte Dateien</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>RealMedia-Dateien (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI-Dateien (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>MPEG-Dateien (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Windows-Media-Dateien (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime-Dateien (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>3GP-Dateien (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>&amp;Aufträge      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Videos im Stapel umwandeln</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Optionen  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Programmoptionen festlegen</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>&amp;Hilfe        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Website des Herstellers besuchen</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Tonspuren stapelweise extrahieren</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Videodateien:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>&amp;Laden  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>&amp;Speichern  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>Lee&amp;ren    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extrahieren</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Stapelkonvertierung starten</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>H&amp;inzufügen    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Datei zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>Or&amp;dner       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>Ab&amp;brechen         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Konvertierung abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Quillon-Optionen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Ausgabeordner festlegen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>nach dem Namen der Quelldatei</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>fortlaufend nummeriert</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Benennung der Ausgabedateien festlegen</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Jeder Audiodatei die Änderungszeit ihres Videos geben</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Welche Tonspur eines Videos mit mehreren: die erste, die in einer bestimmten Sprache oder alle</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Alle Audiodateien auf dieselbe Lautheit bringen: erst messen, Dynamik bleibt erhalten</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Ein Video mit Kapiteln in eine Audiodatei pro Kapitel aufteilen</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Stapelverarbeitung:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Wie viele Dateien gleichzeitig extrahiert werden</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Ein Video, dessen Audiodatei schon vorhanden und vollständig ist, wird nicht erneut extrahiert; ist die Datei abgeschnitten, schon</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon Hell</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon Dunkel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Anderes …</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>Das Aussehen des Fensters: hell, dunkel, wie von der Arbeitsumgebung bevorzugt oder aus einer Designdatei</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>Farbschema und Größe der Designdatei</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>Das Design %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>Das Design des Programms konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>Das Design %1 konnte nicht geladen werden; stattdessen wird Quillon Hell verwendet</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Bitte stellen Sie sicher, dass der Ordner existiert</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Hier legen Sie fest, wie Quillon arbeitet</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>Listendateien (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Design auswählen</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Visuelle Stile und Designs (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Videodateien hinzufügen</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>Die Liste wird nicht gespeichert, da sie eines ihrer Videos überschreiben würde: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Eine Konvertierung läuft noch. Bitte brechen Sie sie ab, bevor Sie das Programm beenden.</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: Stapelverarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erfordert einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>keine Anzeige zum Öffnen des Fensters (DISPLAY ist nicht gesetzt); quillon-cli kommt ohne aus</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>Anzeige %1 kann nicht geöffnet werden; quillon-cli kommt ohne aus</translation>
    </message>
</context>
</TS>
