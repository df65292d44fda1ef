<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Conversión por lotes en curso</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>¡Archivo de vídeo no compatible o dañado: %1!</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Conversión por lotes en curso: %1 a la vez</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>El archivo de origen no está en la carpeta cuyo árbol conservan las salidas: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>El conversor terminó por la señal %1 (%2)</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>Los capítulos de una pista copiada tal cual se cortan en los límites de sus paquetes</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Una pista copiada tal cual conserva su propio volumen: no se normalizó</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>El archivo de origen ya no existe</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Ningún tipo de archivo conserva tal cual el audio %1: se escribió como %2 sin pérdida</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>No se pudo medir el volumen</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>El silencio no tiene volumen que normalizar: se dejó tal cual</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>La parte %1 no contiene audio: la pista de audio termina antes de ella</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>No se pudo ejecutar el conversor: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>El conversor no generó ningún archivo de salida</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>El conversor falló con el código de salida %1</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Ya extraído: su archivo existe y está completo</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>El conversor no respondió durante %1 s y fue detenido</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>El capítulo %1 empieza después del final del audio: no contiene nada</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>Los segundos %1 a %2 no pertenecen a ningún capítulo: están en la parte %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>El capítulo %1 es demasiado corto para tener un archivo propio: su audio está en la parte %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo regular</translation>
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
        <translation>%1: &apos;%2&apos; no es stereo ni source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>La pista de audio%1 no se extrajo: la entrada terminó antes de su turno</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>El capítulo %1 no se extrajo: la entrada terminó antes de su turno</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>El lote terminó antes de esta entrada</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: &apos;%2&apos; no es ninguno de estos valores: %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: &apos;%2&apos; no es un número del 1 al %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: &apos;%2&apos; no tiene la forma K/N con 0 &lt;= K &lt; N ni es auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>la opción %1 es ambigua (consulte --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opción desconocida %1 (consulte --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: &apos;%2&apos; no es first, all ni un código de idioma (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: &apos;%2&apos; no es un volumen de -70 a -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 toma el volumen después de &apos;=&apos;: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>no se indicó ninguna RUTA (consulte --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: esto no es una tarea de un job array de Slurm (SLURM_ARRAY_TASK_ID no está definida); indique --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: la tarea %1 es la única tarea de su job array de Slurm (¿se volvió a enviar sola?); vuelva a ponerla en cola en su primer array o indique --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: la tarea %1 no tiene lugar en el job array de Slurm (desde %2 con paso %3, %4 tareas); indique --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: no existe la carpeta %1</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: no existe la carpeta %1</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: no se puede leer %1: %2</translation>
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
        <translation>error de escritura en la salida estándar: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini no indica ningún formato: use --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini no indica ninguna frecuencia de muestreo: use --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini no indica ninguna tasa de bits: use --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>nada que hacer: la parte %1/%2 no contiene ninguno de los %3 archivos de origen</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 es uno de los archivos de origen; no se sobrescribe</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 existe y no es un archivo de lista; no se sobrescribe (--overwrite lo reemplaza)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: no se puede añadir a %1: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>No se encontró: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>no se puede escribir el archivo de lista %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>%1 Done, %2 ya extraídos, %3 Error, %4 Abort, en %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: no se pudieron añadir todas las líneas a %1</translation>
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
        <translation>Uso: quillon-cli [opciones] RUTA...
Extrae la pista de audio de cada archivo de vídeo. Las RUTAS que terminan en
.lst (en mayúsculas o minúsculas) son archivos de lista cuyas líneas se añaden;
la RUTA - lee los archivos de origen de la entrada estándar, uno por línea;
cualquier otra RUTA es un archivo de origen.

Opciones (las no indicadas se toman de la configuración de la ventana,
strings.ini):
  -f, --format NOMBRE      %1
                           (Original copia la pista de audio tal cual en el
                           tipo de archivo adecuado a su códec, .M4A para
                           AAC...; la frecuencia, la tasa de bits y mono no se
                           aplican; FLAC no usa tasa de bits y, salvo que se
                           indique otra cosa, es sin pérdidas: la frecuencia,
                           los canales y la profundidad del origen; OPUS
                           siempre es de 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: la frecuencia propia del origen, o la más
                           cercana que admita el formato)
  -b, --bit-rate KBIT      %3
  -m, --mono               un solo canal
      --channels CANALES   stereo (dos canales, el envolvente mezclado a
                           estéreo) o source (los del origen, hasta 7.1; MP3
                           y WMA admiten dos); FLAC conserva los del origen
                           salvo que se indique stereo
  -t, --track PISTA        la pista de audio: first (predeterminado), un idioma
                           (eng; la primera si el origen no tiene ninguna en
                           ese idioma) o all (un archivo por pista: nombre.EXT,
                           nombre [eng].EXT...)
      --normalize[=LUFS]   lleva todos los archivos de salida al mismo volumen
                           (predeterminado: -16 LUFS integrados, pico real de
                           -1 dBTP como máximo): una pasada de medición y luego
                           una ganancia lineal (un limitador atenúa los
                           chasquidos fuertes); no se aplica a Original
      --no-normalize       conserva el volumen de cada origen
      --split-chapters     un archivo por capítulo de un origen que los tenga:
                           nombre - 01 - Título.EXT; los segundos que no cubre
                           ningún capítulo forman partes propias (Original
                           corta en los paquetes de la pista, no en la muestra
                           exacta)
      --no-split-chapters  un archivo por origen (y por pista)
      --keep-dates         los archivos de salida toman la fecha de
                           modificación de su origen (predeterminado)
      --no-keep-dates      los archivos de salida llevan la fecha de su creación
  -o, --output-dir DIR     carpeta donde se guardan los archivos de audio
      --numbered           nombra los archivos de salida 0, 1, 2... según su
                           posición en la lista
      --overwrite          reemplaza los archivos de salida existentes de un
                           origen (nunca los de otro)
  -j, --jobs N             extrae N archivos a la vez (predeterminado: uno por
                           procesador que pueda usar la ejecución, como
                           máximo 8; de 1 a %4)
      --from-file ARCHIVO  añade los archivos que lista ARCHIVO, uno por línea;
                           los relativos parten de la carpeta de ARCHIVO
  -0, --null               los archivos leídos de la entrada estándar (RUTA -)
                           o de --from-file se separan con NUL (find -print0)
      --shard K/N          conserva solo los archivos de origen cuya posición
                           (desde 0) es K módulo N, antes de analizar nada: así
                           N máquinas se reparten una biblioteca; --shard auto
                           toma K y N de un job array de Slurm
      --skip-done          un origen cuya salida ya existe y está completa
                           (generada por una ejecución anterior, en cualquier
                           lugar) no se vuelve a generar; una salida cortada sí
      --keep-tree DIR      cada salida va bajo la carpeta de salida, en el lugar
                           que ocupa bajo DIR la carpeta de su origen
      --results ARCHIVO    añade también cada línea de resultado al final de
                           ARCHIVO (varias ejecuciones a la vez, en varios
                           equipos, pueden compartirlo)
      --no-settings        las opciones no indicadas toman los valores
                           predeterminados, no los de strings.ini
      --probe              admite los archivos de origen y muestra su
                           información; no extrae nada
      --save-list ARCHIVO  escribe los archivos de origen admitidos como
                           archivo de lista; no extrae nada
      --json               un objeto JSON por línea en lugar de la línea
                           separada por tabuladores: state, source, output,
                           reason, duration (s)
  -q, --quiet              no muestra el progreso
  -h, --help               muestra este texto
      --version            muestra la versión del programa

Las opciones pueden combinarse (-mq), llevar el valor pegado (-fMP3) y
abreviarse mientras no haya ambigüedad (--out DIR).
Si se ejecutan varias a la vez, las entradas pueden acabar en cualquier orden.
Cada entrada termina con una línea ESTADO&lt;TAB&gt;ORIGEN&lt;TAB&gt;SALIDA&lt;TAB&gt;MOTIVO
en la salida estándar; MOTIVO explica por qué una entrada es Error, o qué no
pudo respetar una entrada Done.
Una entrada que generó varios archivos (--track all, --split-chapters) tiene
una línea Done por cada uno.
Un tabulador, salto de línea, retorno de carro o barra invertida en un campo se
escribe como \t, \n, \r o \\, y cualquier otro byte de control como \xNN.
Ctrl+C (o SIGTERM, SIGHUP) detiene el lote como el botón Detener; una segunda
vez termina de inmediato.
Un resumen en la salida de error estándar cierra la ejecución.
Estado de salida: 0 si cada origen es Done (o ya estaba hecho); 1 si un origen
es defectuoso (falta, se rechazó, está dañado, no tiene audio: otra ejecución no
lo arreglará); 2 error de uso; 3 si falló la propia ejecución (el conversor, la
carpeta de salida, un disco lleno: otra ejecución puede funcionar); 128 + el
número de la señal si se interrumpe (130 Ctrl+C, 143 SIGTERM).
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
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Guardar como tipo:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Buscar en: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
No se encontró el archivo.
Compruebe el nombre del archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
La ruta no existe.
Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Indique una carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Carpeta seleccionada:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>No se pudo cambiar el nombre a %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nueva &amp;carpeta</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Nueva carpeta (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a to&amp;do</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 no admite los %2 Hz del origen: se escribió a %3 Hz</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 admite como máximo %2 canales: el audio %3 del origen se reduce por mezcla</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>La carpeta de salida no existe: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>No se puede crear el archivo de salida %1: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>No queda ningún nombre libre para el archivo de salida en %1</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>El conversor está ocupado</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>No hay ninguna pista de audio en el idioma %1; se tomó la primera</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>Enro&amp;llar</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>Minimizar a la &amp;bandeja</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menú del sistema</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Enrollar</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Desenrollar</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 pistas)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Elija un formato de audio en las opciones</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Elija una frecuencia de muestreo en las opciones</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Elija una tasa de bits en las opciones</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>El archivo %1 es demasiado grande (%2 bytes; como máximo %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>No se pudo ejecutar el lanzador del conversor %1 desde %2: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>No se puede leer el archivo de origen: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>El archivo de origen no tiene pista de audio</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>El archivo de origen dura menos de un segundo o su duración es desconocida</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>El conversor no puede leer el archivo de origen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>No se encontró su carpeta de documentos predeterminada</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>&amp;Carpeta de salida:</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Nombre de archivo</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>&amp;Sobrescribir archivos</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Mantener &amp;fecha original</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>Formato &amp;de audio:</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>F&amp;recuencia de muestreo:</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>Tasa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>&amp;Pista de audio:</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>&amp;Envolvente</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>Normalizar &amp;volumen</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>Un &amp;archivo por capítulo</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>E&amp;xtracciones simultáneas:</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>Omitir orígenes &amp;ya extraídos</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Combinación de colores</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Conservar los canales del origen (5.1, 7.1); MP3 y WMA admiten dos, con mezcla a estéreo, como todos los formatos sin esta opción</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir &amp;carpeta contenedora</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>Quitar las filas &amp;fallidas</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Extrayendo: %1% hecho</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Archivos Matroska, WebM y otros(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>No se pudo iniciar ningún programa para abrir %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Leyendo vídeos: %1 de %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Leyendo vídeos: %1 de %2 (Extraer espera a que terminen)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>Completados: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, con error: %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, detenidos: %1</translation>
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
        <translation>Uso: quillon [OPCIÓN...] [ARCHIVO...]
Abre la ventana con los ARCHIVOS de vídeo (rutas o URL file://; los archivos
de lista terminados en .lst añaden sus líneas) en su lista de vídeos. Si
Quillon ya se está ejecutando para este usuario y esta pantalla, los ARCHIVOS
van a la lista de vídeos de esa ventana.

  -h, --help     muestra este texto
      --version  muestra la versión del programa
  --             todos los argumentos siguientes son ARCHIVOS
También se aceptan las opciones estándar de la biblioteca gráfica (-display,
-platform, -style...).

Estado de salida: 0 se cerró la ventana (o los ARCHIVOS fueron a una ventana
ya abierta); 1 no se pudo abrir ninguna ventana; 2 error de uso.

quillon-cli extrae sin ventana; consulte quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Archivos compatibles</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>Archivos RealMedia (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Archivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>Archivos MPEG (*.mpg;*.mpeg;*.vob;*.m2v;*.m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Archivos Windows Media (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Archivos QuickTime (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>Archivos 3GP (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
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
        <translation>Árabe</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>&amp;Lote      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Opciones  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Configurar las opciones del programa</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>Ay&amp;uda        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Visitar el sitio web de la empresa</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Extracción de audio por lotes</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Lista de vídeos:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>&amp;Cargar  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Cargar una lista de vídeos</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>&amp;Guardar  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Guardar la lista de vídeos</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>&amp;Vaciar lista    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Vaciar la lista de vídeos</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extraer</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Iniciar la conversión por lotes</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>&amp;Añadir    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Añadir archivos de vídeo a la lista</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>Ca&amp;rpeta       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>&amp;Detener         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Detener la conversión</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Opciones de Quillon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Establecer la carpeta de salida</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Seleccionar la carpeta de salida</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>como el archivo de origen</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>numerado</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Elegir cómo se nombran los archivos de salida</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Dar a cada archivo de audio la fecha de modificación de su vídeo</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Qué pista de audio tomar de un vídeo con varias: la primera, la de un idioma o todas</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Llevar todos los archivos de audio al mismo volumen, medido previamente, conservando su dinámica</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Dividir un vídeo con capítulos en un archivo de audio por capítulo</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Cuántos archivos se extraen a la vez</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Un vídeo cuyo archivo de audio ya existe y está completo no se vuelve a extraer; si el archivo está cortado, sí</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon claro</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon oscuro</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otro…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>El aspecto de la ventana: claro, oscuro, el que prefiera el escritorio o un archivo de tema</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>La combinación de colores y el tamaño del archivo de tema</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>No se pudo cargar el tema %1</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>No se pudo cargar el tema del programa</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>No se pudo cargar el tema %1; se usa Quillon claro en su lugar</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Asegúrese de que la carpeta existe</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Configurar las opciones de Quillon</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>Archivos de lista (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Elegir un tema</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Estilos visuales y temas (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Añadir archivos de vídeo a la lista</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Cargar una lista de vídeos</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>La lista no se puede guardar sobre uno de sus propios vídeos: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Hay una conversión en curso: deténgala antes de salir</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: el lote ha terminado</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opción desconocida %1 (consulte --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana (la variable DISPLAY no está definida); quillon-cli funciona sin ella</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>no se puede abrir la pantalla %1; quillon-cli funciona sin ella</translation>
    </message>
</context>
</TS>
