<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Идёт пакетное извлечение</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>Видеофайл не поддерживается или повреждён: %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Идёт пакетное извлечение: %1 одновременно</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>Источник находится вне папки, структуру которой сохраняют выходные файлы: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>Конвертер завершён сигналом %1 (%2)</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>Главы дорожки, скопированной без изменений, разрезаны по границам её пакетов</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Дорожка, скопированная без изменений, сохраняет свою громкость: она не нормализована</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Исходный файл больше не существует</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Ни один тип файла не хранит звук %1 без изменений: он записан в %2 без потерь</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>Не удалось измерить громкость</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>Тишина не имеет громкости для нормализации: оставлена как есть</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>В части %1 нет звука: звуковая дорожка заканчивается до её начала</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>Не удалось запустить конвертер: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>Конвертер не создал выходной файл</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>Конвертер завершился с ошибкой, код выхода %1</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Уже извлечено: файл существует и цел</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>Конвертер ничего не сообщал в течение %1 с и был остановлен</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>Глава %1 начинается после окончания звука: в ней ничего нет</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>Секунды с %1 по %2 не входят ни в одну главу: они находятся в части %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>Глава %1 слишком короткая для отдельного файла: её звук находится в части %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код выхода %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не является обычным файлом</translation>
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
        <translation>%1: «%2» — не stereo и не source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>Звуковая дорожка%1 не извлечена: задание завершилось раньше, чем до неё дошла очередь</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>Глава %1 не извлечена: задание завершилось раньше, чем до неё дошла очередь</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>Пакет завершился раньше, чем очередь дошла до этого задания</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: недопустимое значение «%2», допустимы: %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: «%2» — не число от 1 до %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: «%2» не имеет вида K/N, где 0 &lt;= K &lt; N, и не равно auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для параметра %1 требуется значение</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>параметр %1 не принимает значений</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>параметр %1 неоднозначен (см. --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>неизвестный параметр %1 (см. --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: «%2» — не first, не all и не код языка (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: «%2» — не значение громкости от -70 до -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>громкость для %1 указывается после «=»: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>не указан ни один ПУТЬ (см. --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: это не задача массива заданий Slurm (SLURM_ARRAY_TASK_ID не задана); укажите --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: задача %1 — единственная задача своего массива заданий Slurm (отправлена повторно отдельно?); верните её в очередь в её первом массиве или укажите --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: задаче %1 нет места в массиве заданий Slurm (от %2 с шагом %3, задач: %4); укажите --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: папка %1 не существует</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: папка %1 не существует</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <translation>ошибка записи в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>в strings.ini не выбран формат: укажите --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>в strings.ini не выбрана частота дискретизации: укажите --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>в strings.ini не выбран битрейт: укажите --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>нечего делать: в части %1/%2 нет ни одного источника (всего источников: %3)</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 — один из источников; он не будет перезаписан</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 существует и не является файлом списка; он не будет перезаписан (--overwrite заменит его)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: не удалось дописать в %1: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Не найдено: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>не удалось записать файл списка %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>Done: %1, уже извлечено: %2, Error: %3, Abort: %4, время: %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: не все строки удалось дописать в %1</translation>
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
        <translation>Использование: quillon-cli [параметры] ПУТЬ...
Извлекает звуковую дорожку из каждого видеофайла. ПУТИ с окончанием .lst
(в любом регистре) — файлы списков, их строки добавляются; - читает
источники со стандартного ввода, по одному на строку; любой другой ПУТЬ —
источник.

Параметры (незаданные берутся из настроек окна, strings.ini):
  -f, --format ФОРМАТ      %1
                           (Original копирует звуковую дорожку как есть в тип
                           файла, подходящий её кодеку: .M4A для AAC...;
                           частота, битрейт и моно к нему не относятся; FLAC
                           не использует битрейт и, если не указано иное,
                           сохраняет без потерь частоту, каналы и разрядность
                           источника; OPUS — всегда 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: собственная частота источника или
                           ближайшая, которую поддерживает формат)
  -b, --bit-rate KBIT      %3
  -m, --mono               один канал
      --channels КАНАЛЫ    stereo (два канала, объёмный звук сводится в
                           стерео) или source (каналы источника, до 7.1; MP3
                           и WMA — только два); FLAC сохраняет каналы
                           источника, если не указано stereo
  -t, --track ДОРОЖКА      звуковая дорожка: first (по умолчанию), код языка
                           (eng; первая, если на этом языке дорожки нет) или
                           all (по файлу на дорожку: имя.EXT, имя [eng].EXT...)
      --normalize[=LUFS]   привести все выходные файлы к одной громкости (по
                           умолчанию интегральная -16 LUFS, истинный пик не
                           выше -1 dBTP): проход измерения, затем линейное
                           усиление (лимитер сдерживает громкие щелчки); не
                           для Original
      --no-normalize       сохранять громкость источника
      --split-chapters     по файлу на каждую главу источника с главами:
                           имя - 01 - Название.EXT; секунды, не входящие ни
                           в одну главу, становятся отдельными частями
                           (Original режет по пакетам дорожки, а не с
                           точностью до отсчёта)
      --no-split-chapters  по файлу на источник (и дорожку)
      --keep-dates         выходные файлы получают время изменения источника
                           (по умолчанию)
      --no-keep-dates      выходные файлы получают время своего создания
  -o, --output-dir ПАПКА   куда записывать аудиофайлы
      --numbered           называть выходные файлы 0, 1, 2... по месту в списке
      --overwrite          заменять существующие выходные файлы источника (но
                           никогда не файлы другого источника)
  -j, --jobs N             извлекать N файлов одновременно (по умолчанию по
                           одному на процессор, доступный запуску, не более 8;
                           от 1 до %4)
      --from-file ФАЙЛ     добавить источники, перечисленные в ФАЙЛЕ, по одному
                           на строку; относительные пути отсчитываются от
                           папки ФАЙЛА
  -0, --null               источники со стандартного ввода (ПУТЬ -) или из
                           --from-file разделены символами NUL (find -print0)
      --shard K/N          оставить только источники, чей номер (с 0) равен K
                           по модулю N, до какой-либо проверки: так N машин
                           делят между собой одну библиотеку; --shard auto берёт
                           K и N из массива заданий Slurm
      --skip-done          источник, чей выходной файл уже существует и цел
                           (создан прежним запуском, где угодно), не создаётся
                           заново; обрезанный — создаётся
      --keep-tree ПАПКА    каждый выходной файл помещается в выходную папку по
                           тому же пути, по которому папка его источника лежит
                           внутри ПАПКИ
      --results ФАЙЛ       также дописывать каждую строку результата в ФАЙЛ (его
                           могут делить одновременные запуски, в том числе на
                           разных узлах)
      --no-settings        незаданные параметры берут значения по умолчанию, а
                           не из strings.ini
      --probe              принять источники и вывести сведения о них; без
                           извлечения
      --save-list ФАЙЛ     записать принятые источники в файл списка; без
                           извлечения
      --json               по объекту JSON на строку вместо строки с
                           табуляциями: state, source, output, reason,
                           duration (s)
  -q, --quiet              не показывать ход выполнения
  -h, --help               этот текст
      --version            версия программы

Параметры можно объединять (-mq), указывать значения слитно (-fMP3)
и сокращать, если сокращение однозначно (--out ПАПКА).
Задания, идущие одновременно, могут завершаться в любом порядке.
Каждое задание завершается на стандартном выводе строкой
  СОСТОЯНИЕ&lt;TAB&gt;ИСТОЧНИК&lt;TAB&gt;РЕЗУЛЬТАТ&lt;TAB&gt;ПРИЧИНА
ПРИЧИНА объясняет, почему задание завершилось с Error, или что не удалось
соблюсти в задании, завершённом с Done.
Задание, создавшее несколько файлов (--track all, --split-chapters), выводит
строку Done для каждого из них.
Табуляция, перевод строки, возврат каретки и обратная косая черта внутри поля
записываются как \t, \n, \r и \\, любой другой управляющий байт — как \xNN.
Ctrl+C (или SIGTERM, SIGHUP) останавливает пакет, как кнопка «Стоп»; второй
сигнал завершает программу сразу.
Запуск завершается сводкой на стандартном выводе ошибок.
Код выхода: 0 — каждый источник Done (или уже извлечён); 1 — плохой источник
(отсутствует, отклонён, повреждён, без звука: повторный запуск не поможет);
2 — ошибка в параметрах; 3 — сбой самого запуска (конвертер, выходная папка,
переполненный диск: повторный запуск может удаться); 128 + номер сигнала при
прерывании (130 — Ctrl+C, 143 — SIGTERM).
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Тип файлов:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Тип файла:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Файл не найден.
Проверьте имя файла и повторите попытку.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Путь не существует.
Проверьте путь и повторите попытку.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Укажите папку</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Выбранная папка:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>Не удалось переименовать в %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Создать &amp;папку</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Переи&amp;меновать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Новая папка (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>П&amp;овторить</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>П&amp;ропустить</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Нет д&amp;ля всех</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для вс&amp;ех</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 не поддерживает частоту источника %2 Hz: записано с частотой %3 Hz</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 поддерживает не более %2 каналов: звук источника (%3) сведён к меньшему числу каналов</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>Выходная папка не существует: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>Не удалось создать выходной файл %1: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>В %1 нет свободного имени для выходного файла</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>Конвертер занят</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>Нет звуковой дорожки на языке %1; взята первая</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Р&amp;азвернуть</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>Свернуть в за&amp;головок</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>Свернуть в &amp;область уведомлений</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Свернуть в заголовок</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Развернуть из заголовка</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Свернуть в область уведомлений</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Вы&amp;делить всё</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (дорожек: %1)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Выберите формат аудиофайла в настройках</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Выберите частоту дискретизации в настройках</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Выберите битрейт в настройках</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>Файл %1 слишком велик (%2 байт; допустимо не более %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>Не удалось запустить загрузчик конвертера %1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>Не удаётся прочитать исходный файл: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>В источнике нет звуковой дорожки</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>Источник короче одной секунды, или его длительность неизвестна</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>Конвертер не может прочитать исходный файл</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>Не удалось найти вашу папку документов</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>&amp;Выходная папка:</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Имена файлов</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>П&amp;ерезаписывать файлы</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Сохранять &amp;дату видео</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>Формат &amp;аудио:</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Моно</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>&amp;Частота:</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>&amp;Битрейт:</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>&amp;Звуковая дорожка:</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>&amp;Объёмный</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>Нормализовать &amp;громкость</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>Файл на &amp;каждую главу</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>&amp;Файлов одновременно:</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>Пропускать &amp;уже извлечённые</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Тема:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Как в видео</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Сохранять каналы видео (5.1, 7.1); в MP3 и WMA — два канала со сведением в стерео, как во всех форматах без этого флажка</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Открыть &amp;папку</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Убрать из списка</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>Убрать &amp;неудачные строки</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Извлечение: выполнено %1%</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Файлы Matroska, WebM и другие(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>Не удалось запустить файловый менеджер, чтобы показать %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Не удалось запустить программу, чтобы открыть %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Не удалось запустить веб-браузер, чтобы показать %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Чтение видео: %1 из %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Чтение видео: %1 из %2 (извлечение начнётся после чтения)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, прервано: %1</translation>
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
        <translation>Использование: quillon [ПАРАМЕТР...] [ФАЙЛ...]
Открывает окно и помещает в его список заданий видеофайлы ФАЙЛ (пути или
адреса file://; из файлов списков с окончанием .lst добавляются их строки).
Если Quillon уже запущен этим пользователем на этом дисплее, ФАЙЛЫ
добавляются в список заданий уже открытого окна.

  -h, --help     этот текст
      --version  версия программы
  --             все последующие аргументы — ФАЙЛЫ
Принимаются также стандартные параметры графической библиотеки (-display,
-platform, -style...).

Код выхода: 0 — окно закрыто (или ФАЙЛЫ переданы уже открытому окну);
1 — не удалось открыть окно; 2 — ошибка в параметрах.

quillon-cli извлекает звук без окна; см. quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Поддерживаемые файлы</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>Файлы Real Media (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Файлы AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>Файлы MPEG (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Файлы Windows Media (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Файлы QuickTime (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>Файлы 3GP (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>&amp;Пакет      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Пакетное извлечение</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Настройки  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Настройка программы</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>&amp;Справка        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Перейти на сайт компании</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Пакетное извлечение звука</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Список заданий:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>&amp;Загрузить  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Загрузить список заданий</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>Сох&amp;ранить  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Сохранить список заданий</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>&amp;Очистить    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Очистить список заданий</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Извлечь</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Начать пакетное извлечение</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>&amp;Добавить    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Добавить файлы в список заданий</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>Пап&amp;ка       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Открыть выходную папку</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>С&amp;топ         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Остановить извлечение</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Настройки Quillon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выходные файлы</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Папка, в которую записываются аудиофайлы</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Выбрать выходную папку</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>по имени исходного файла</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>по номеру</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Как называть выходные файлы</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Присваивать каждому аудиофайлу время изменения его видеофайла</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодирование:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Какую звуковую дорожку брать из видео, где их несколько: первую, на выбранном языке или все</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Приводить все аудиофайлы к одинаковой громкости (с предварительным измерением, без потери динамики)</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Разбивать видео с главами на отдельные аудиофайлы по главам</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Пакет:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Сколько файлов извлекается одновременно</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Видео, чей аудиофайл уже существует и цел, не извлекается повторно; если файл обрезан — извлекается</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon, светлая</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon, тёмная</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другая…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>Оформление окна: светлое, тёмное, как в настройках рабочего стола или из файла темы</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>Цветовая схема и размер из файла темы</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>Не удалось загрузить тему %1</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>Не удалось загрузить тему программы</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>Не удалось загрузить тему %1; вместо неё используется «Quillon, светлая»</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Убедитесь, что выходная папка существует</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Настройка параметров Quillon</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>Списки заданий (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Выбор темы</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Визуальные стили и темы (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Добавить видеофайлы в список заданий</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Загрузить список заданий</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>Список нельзя сохранить поверх одного из его видеофайлов: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Идёт извлечение. Остановите его перед выходом</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: пакетное извлечение завершено</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для параметра %1 требуется значение</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>неизвестный параметр %1 (см. --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>нет дисплея, на котором можно открыть окно (переменная DISPLAY не задана); quillon-cli работает без дисплея</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>не удалось открыть дисплей %1; quillon-cli работает без дисплея</translation>
    </message>
</context>
</TS>
