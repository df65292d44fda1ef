<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Conversione batch in corso</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>File video non supportato o danneggiato: %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Conversione batch in corso: %1 alla volta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>Il file di origine non è nella cartella di cui i file di destinazione mantengono la struttura: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>Il convertitore è stato terminato dal segnale %1 (%2)</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>I capitoli di una traccia copiata così com&apos;è vengono tagliati in corrispondenza dei suoi pacchetti</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Una traccia copiata così com&apos;è mantiene il proprio volume: non è stata normalizzata</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Il file di origine non esiste più</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Nessun tipo di file conserva l&apos;audio %1 così com&apos;è: è stato scritto in formato %2 senza perdita</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>Impossibile misurare il volume</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>Il silenzio non ha un volume da normalizzare: lasciato invariato</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>La parte %1 non contiene audio: la traccia audio termina prima del suo inizio</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>Impossibile eseguire il convertitore: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>Il convertitore non ha prodotto alcun file</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>Il convertitore non è riuscito (codice di uscita %1)</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Già estratto: il suo file esiste ed è completo</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>Il convertitore non ha risposto per %1 s ed è stato interrotto</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>Il capitolo %1 inizia dopo la fine dell&apos;audio: non contiene nulla</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>I secondi da %1 a %2 non appartengono ad alcun capitolo: sono nella parte %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>Il capitolo %1 è troppo breve per un file a sé: il suo audio è nella parte %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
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
        <translation>%1: &apos;%2&apos; non è stereo né source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>La traccia audio%1 non è stata estratta: la voce è terminata prima del suo turno</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>Il capitolo %1 non è stato estratto: la voce è terminata prima del suo turno</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>Il batch è terminato prima di questa voce</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: &apos;%2&apos; non è tra i valori ammessi: %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: &apos;%2&apos; non è un numero da 1 a %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: &apos;%2&apos; non è nella forma K/N con 0 &lt;= K &lt; N, né è auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>l&apos;opzione %1 è ambigua (vedere --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opzione sconosciuta %1 (vedere --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: &apos;%2&apos; non è first, all né un codice di lingua (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: &apos;%2&apos; non è un volume da -70 a -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 richiede il volume dopo &apos;=&apos;: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>nessun PERCORSO indicato (vedere --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: questo non è un task di un job array di Slurm (SLURM_ARRAY_TASK_ID non è impostata); indicare --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: il task %1 è l&apos;unico task del suo job array di Slurm (reinviato da solo?); rimetterlo in coda nel suo primo array, oppure indicare --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: il task %1 non ha posto nel job array di Slurm (da %2 con passo %3, %4 task); indicare --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: impossibile leggere %1: %2</translation>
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
        <translation>errore di scrittura sullo standard output: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini non specifica alcun formato: usare --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini non specifica alcuna frequenza di campionamento: usare --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini non specifica alcun bitrate: usare --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>niente da fare: la parte %1/%2 non contiene nessuno dei %3 file di origine</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 è uno dei file di origine; non viene sovrascritto</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 esiste e non è un file di lista; non viene sovrascritto (--overwrite lo sostituisce)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: impossibile aggiungere righe a %1: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Non trovato: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>impossibile scrivere il file di lista %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>%1 Done, %2 già estratti, %3 Error, %4 Abort, in %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: non è stato possibile aggiungere tutte le righe a %1</translation>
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
        <translation>Uso: quillon-cli [opzioni] PERCORSO...
Estrae la traccia audio di ogni file video. I PERCORSI che terminano in .lst
(maiuscolo o minuscolo) sono file di lista, le cui righe vengono aggiunte; il
PERCORSO - legge i file di origine dallo standard input, uno per riga; ogni
altro PERCORSO è un file di origine.

Opzioni (quelle non indicate vengono dalle impostazioni della finestra,
strings.ini):
  -f, --format NOME        %1
                           (Original copia la traccia audio così com&apos;è nel
                           tipo di file adatto al suo codec, .M4A per AAC...;
                           frequenza, bitrate e mono non si applicano; FLAC
                           non usa il bitrate ed è senza perdita salvo diversa
                           indicazione: frequenza, canali e profondità del
                           file di origine; OPUS è sempre a 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: la frequenza propria del file di origine,
                           o la più vicina che il formato accetta)
  -b, --bit-rate KBIT      %3
  -m, --mono               un solo canale
      --channels CANALI    stereo (due canali, il surround mixato in stereo)
                           o source (quelli del file di origine, fino a 7.1;
                           MP3 e WMA ne accettano due); FLAC mantiene quelli
                           del file di origine salvo indicazione stereo
  -t, --track TRACCIA      la traccia audio: first (predefinito), una lingua
                           (eng; la prima se il file non ne ha in quella
                           lingua) o all (un file per traccia: nome.EXT,
                           nome [eng].EXT...)
      --normalize[=LUFS]   porta tutti i file di destinazione allo stesso
                           volume (predefinito: -16 LUFS integrati, picco reale
                           al massimo -1 dBTP): una passata di misura, poi un
                           guadagno lineare (un limitatore attenua i clic più
                           forti); non per Original
      --no-normalize       mantiene il volume di ogni file di origine
      --split-chapters     un file per capitolo, se il file di origine ne ha:
                           nome - 01 - Titolo.EXT; i secondi non coperti da
                           alcun capitolo diventano parti a sé (Original
                           taglia sui pacchetti della traccia, non al
                           campione esatto)
      --no-split-chapters  un file per ogni file di origine (e traccia)
      --keep-dates         i file di destinazione prendono la data di modifica
                           del rispettivo file di origine (predefinito)
      --no-keep-dates      i file di destinazione hanno la data di creazione
  -o, --output-dir DIR     la cartella in cui vanno i file audio
      --numbered           numera i file di destinazione 0, 1, 2... secondo la
                           posizione nella lista
      --overwrite          sostituisce i file di destinazione esistenti di un
                           file di origine (mai quelli di un altro)
  -j, --jobs N             estrae N file alla volta (predefinito: uno per
                           processore utilizzabile dall&apos;esecuzione, al
                           massimo 8; da 1 a %4)
      --from-file FILE     aggiunge i file elencati in FILE, uno per riga;
                           quelli relativi partono dalla cartella di FILE
  -0, --null               i file letti dallo standard input (PERCORSO -) o da
                           --from-file sono separati da NUL (find -print0)
      --shard K/N          tiene solo i file di origine la cui posizione (da 0)
                           è K modulo N, prima di analizzare alcunché: così N
                           macchine si dividono una libreria; --shard auto
                           prende K e N da un job array di Slurm
      --skip-done          un file di origine la cui destinazione esiste già ed
                           è completa (creata da un&apos;esecuzione precedente,
                           ovunque) non viene rifatto; se è troncata, sì
      --keep-tree DIR      ogni file di destinazione va sotto la cartella di
                           destinazione, nella posizione che la cartella del suo
                           file di origine ha sotto DIR
      --results FILE       aggiunge anche ogni riga di risultato in fondo a FILE
                           (più esecuzioni contemporanee, anche su più host,
                           possono condividerlo)
      --no-settings        le opzioni non indicate prendono i valori
                           predefiniti, non quelli di strings.ini
      --probe              ammette i file di origine e ne mostra le
                           informazioni; nessuna estrazione
      --save-list FILE     scrive i file di origine ammessi come file di lista;
                           nessuna estrazione
      --json               un oggetto JSON per riga invece della riga separata
                           da tabulazioni: state, source, output, reason,
                           duration (s)
  -q, --quiet              non mostra l&apos;avanzamento
  -h, --help               mostra questo testo
      --version            mostra la versione del programma

Le opzioni si possono combinare (-mq), avere il valore attaccato (-fMP3) ed
essere abbreviate se non c&apos;è ambiguità (--out DIR).
Con più estrazioni insieme, le voci possono terminare in qualsiasi ordine.
Ogni voce termina con una riga STATO&lt;TAB&gt;ORIGINE&lt;TAB&gt;DESTINAZIONE&lt;TAB&gt;MOTIVO
sullo standard output; MOTIVO spiega perché una voce è Error, o che cosa una
voce Done non ha potuto rispettare.
Una voce che ha prodotto più file (--track all, --split-chapters) ha una riga
Done per ciascuno.
Una tabulazione, un a capo, un ritorno carrello o una barra rovesciata in un
campo si scrivono come \t, \n, \r o \\, ogni altro byte di controllo come \xNN.
Ctrl+C (o SIGTERM, SIGHUP) interrompe il batch come il pulsante Interrompi; un
secondo segnale termina subito.
Un riepilogo sullo standard error conclude l&apos;esecuzione.
Stato di uscita: 0 ogni file di origine Done (o già fatto); 1 un file di origine
non valido (mancante, rifiutato, danneggiato, senza audio: un&apos;altra esecuzione
non lo risolverà); 2 errore d&apos;uso; 3 l&apos;esecuzione stessa non è riuscita (il
convertitore, la cartella di destinazione, un disco pieno: un&apos;altra esecuzione
può riuscire); 128 + il numero del segnale se interrotto (130 Ctrl+C,
143 SIGTERM).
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
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo file:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>Sal&amp;va come:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Cerca in: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
File non trovato.
Controllare il nome del file e riprovare.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Il percorso non esiste.
Controllare il percorso e riprovare.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Specificare una cartella</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Cartella selezionata:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>Impossibile rinominare in %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nuova &amp;cartella</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Nuova cartella (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnora</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a t&amp;utti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 non supporta i %2 Hz del file di origine: scritto a %3 Hz</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 supporta al massimo %2 canali: il %3 del file di origine viene sottoposto a downmix</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>La cartella di destinazione non esiste: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>Impossibile creare il file di destinazione %1: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>Nessun nome libero per il file di destinazione in %1</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>Il convertitore è occupato</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>Nessuna traccia audio nella lingua %1; è stata usata la prima</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Di&amp;mensione</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>&amp;Arrotola</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>Riduci nell&apos;area di &amp;notifica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu di sistema</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Arrotola</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Srotola</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 tracce)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Scegliere un formato audio nelle opzioni</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Scegliere una frequenza di campionamento nelle opzioni</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Scegliere un bitrate nelle opzioni</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>Il file %1 è troppo grande (%2 byte; al massimo %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>Impossibile eseguire il programma di avvio del convertitore %1 da %2: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>Impossibile leggere il file di origine: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>Il file di origine non ha tracce audio</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>Il file di origine dura meno di un secondo o la sua durata è sconosciuta</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>Il convertitore non riesce a leggere il file di origine</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>Impossibile trovare la cartella Documenti predefinita</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>&amp;Cartella:</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Nome del file</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>Sovrascrivi &amp;i file</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Mantieni &amp;data originale</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>&amp;Formato audio:</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>Fre&amp;quenza di campionamento:</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>Bit&amp;rate:</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>Traccia &amp;audio:</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>&amp;Surround</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>Normalizza &amp;volume</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>Un file &amp;per capitolo</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>&amp;Estrazioni simultanee:</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>Salta i file &amp;già estratti</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Combinazione di colori</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Mantieni i canali originali (5.1, 7.1); MP3 e WMA ne accettano due, mixati in stereo, come ogni formato senza questa opzione</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Apri &amp;cartella contenitore</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Rimuovi dall'elenco</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>Rimuovi le righe &amp;fallite</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Estrazione: %1% completato</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>File Matroska, WebM e altri(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>Non è stato possibile avviare un file manager per mostrare %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Non è stato possibile avviare un programma per aprire %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Non è stato possibile avviare un browser web per mostrare %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Lettura dei video: %1 di %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Lettura dei video: %1 di %2 (Estrai attende la fine)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>Completati: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, non riusciti: %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, interrotti: %1</translation>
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
        <translation>Uso: quillon [OPZIONE...] [FILE...]
Apre la finestra con i FILE video (percorsi o URL file://; i file di lista
che terminano in .lst aggiungono le loro righe) nella sua lista dei video.
Se Quillon è già in esecuzione per questo utente e questo display, i FILE
vanno nella lista dei video di quella finestra.

  -h, --help     mostra questo testo
      --version  mostra la versione del programma
  --             tutti gli argomenti successivi sono FILE
Sono accettate anche le opzioni standard della libreria grafica (-display,
-platform, -style...).

Stato di uscita: 0 la finestra è stata chiusa (o i FILE sono andati a una
finestra già aperta); 1 impossibile aprire la finestra; 2 errore d&apos;uso.

quillon-cli estrae senza finestra; vedere quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>File supportati</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>File RealMedia (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>File AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>File MPEG (*.mpg;*.mpeg;*.vob;*.m2v;*.m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>File Windows Media (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>File QuickTime (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>File 3GP (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>&amp;Batch      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Conversione batch</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Opzioni  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Imposta le opzioni del programma</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>Ai&amp;uto        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Mostra la guida</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Visita il sito web dell&apos;azienda</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Estrazione audio in batch</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Lista dei video:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>&amp;Carica lista  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Carica una lista di video</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>&amp;Salva lista  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Salva la lista dei video</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>S&amp;vuota lista    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Svuota la lista dei video</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Estrai</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Avvia la conversione batch</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>&amp;Aggiungi    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Aggiungi file video alla lista</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>Ca&amp;rtella       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri la cartella di destinazione</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>&amp;Interrompi         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Interrompi la conversione</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Opzioni di Quillon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Imposta la cartella di destinazione</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>come il file di origine</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>numerato</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Scegli come assegnare il nome ai file di destinazione</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Assegna a ogni file audio la data di modifica del suo video</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Quale traccia audio usare se un video ne ha diverse: la prima, quella in una lingua o tutte</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Porta tutti i file audio allo stesso volume, misurato prima, mantenendone la dinamica</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Dividi un video con capitoli in un file audio per capitolo</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Batch:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Quanti file vengono estratti contemporaneamente</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Un video il cui file audio esiste già ed è completo non viene estratto di nuovo; se il file è troncato, sì</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon chiaro</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon scuro</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>L&apos;aspetto della finestra: chiaro, scuro, quello preferito dal desktop o un file di tema</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>Lo schema di colori e la dimensione del file di tema</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>Impossibile caricare il tema %1</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>Impossibile caricare il tema del programma</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>Impossibile caricare il tema %1; al suo posto viene usato Quillon chiaro</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Assicurarsi che la cartella esista</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Imposta le opzioni di Quillon</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>File di lista (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Scegli un tema</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Stili visivi e temi (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Aggiungi file video alla lista</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Carica una lista di video</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>La lista non può essere salvata sopra uno dei suoi video: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Conversione in corso: interromperla prima di uscire</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: il batch è terminato</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opzione sconosciuta %1 (vedere --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>nessun display su cui aprire la finestra (la variabile DISPLAY non è impostata); quillon-cli funziona anche senza</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>impossibile aprire il display %1; quillon-cli funziona anche senza</translation>
    </message>
</context>
</TS>
