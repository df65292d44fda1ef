<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>正在批量转换</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>不支持或已损坏的视频文件：%1！</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>正在批量转换：同时处理 %1 个</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>源文件不在输出文件沿用其目录结构的文件夹中：%1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>转换器被信号 %1（%2）终止</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>原样复制的音轨按数据包切分章节</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>原样复制的音轨保留其自身响度：未进行标准化</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>源文件已不存在</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>没有文件类型能原样保存 %1 音频：已写为无损 %2</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>无法测量响度</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>静音没有可标准化的响度：保持原样</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>部分 %1 没有声音：音轨在它开始之前就已结束</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>无法运行转换器：%1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>转换器未生成输出文件</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>转换器运行失败，退出代码 %1</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>已提取过：其文件已存在且完整</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>转换器 %1 秒无任何输出，已被停止</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>章节 %1 开始于声音结束之后：其中没有任何内容</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>%1 至 %2 秒不属于任何章节：已放入部分 %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>章节 %1 太短，无法单独成为一个文件：其声音已并入部分 %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出代码 %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1: &apos;%2&apos; is not stereo or source</source>
        <translation>%1：“%2”不是 stereo 或 source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>未提取音轨%1：该条目在轮到它之前已结束</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>未提取章节 %1：该条目在轮到它之前已结束</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>批处理在轮到此条目之前已结束</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1：“%2”不是 %3 之一</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1：“%2”不是 1 到 %3 之间的数字</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1：“%2”既不是满足 0 &lt;= K &lt; N 的 K/N，也不是 auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>选项 %1 有歧义（参见 --help）</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>未知选项 %1（参见 --help）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1：“%2”不是 first、all 或语言代码（如 eng）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1：“%2”不是 -70 到 -5 之间的响度（LUFS）</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 的响度须写在“=”之后：%1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>未指定 PATH（参见 --help）</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto：这不是 Slurm 作业数组中的任务（未设置 SLURM_ARRAY_TASK_ID）；请使用 --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto：任务 %1 是其 Slurm 作业数组中唯一的任务（是否被单独重新提交？）；请在它最初的数组中将其重新排队，或使用 --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto：任务 %1 在 Slurm 作业数组中没有对应的位置（从 %2 起，步长 %3，共 %4 个任务）；请使用 --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir：文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree：文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file：无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <translation>写入标准输出时出错：%1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini 未选择格式：请使用 --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini 未选择采样率：请使用 --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini 未选择比特率：请使用 --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>无事可做：分片 %1/%2 不含 %3 个源文件中的任何一个</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list：%1 是源文件之一，不会覆盖它</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list：%1 已存在且不是列表文件，不会覆盖它（使用 --overwrite 可替换）</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results：无法追加到 %1：%2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>未找到：%1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>无法写入列表文件 %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>Done %1 个，已提取过 %2 个，Error %3 个，Abort %4 个，用时 %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results：未能将所有行追加到 %1</translation>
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
        <translation>用法：quillon-cli [选项] PATH...
提取每个视频文件的音轨。以 .lst 结尾（不区分大小写）的 PATH 是列表文件，
其中各行会被加入；PATH 为 - 时从标准输入读取源文件，每行一个；其他 PATH
均为源文件。

选项（未指定的选项取自窗口的设置，即 strings.ini）：
  -f, --format NAME        %1
                           （Original 将音轨原样复制到适合其编解码器的文件
                           类型，如 AAC 对应 .M4A……；采样率、比特率和单声道
                           不适用；FLAC 不使用比特率，且除非另行指定，均为
                           无损，保留源文件的采样率、声道和位深；OPUS 始终为
                           48000 Hz）
  -r, --sample-rate HZ     %2
                           （source：源文件自身的采样率，或该格式支持的
                           最接近的采样率）
  -b, --bit-rate KBIT      %3
  -m, --mono               单声道
      --channels WHICH     stereo（双声道，环绕声缩混）或 source（源文件
                           自身的声道，最多 7.1；MP3 和 WMA 为双声道）；
                           除非指定 stereo，FLAC 保留源文件的声道
  -t, --track WHICH        音轨：first（默认）、一种语言（如 eng；源文件中
                           没有该语言时取第一条）或 all（每条音轨一个文件：
                           name.EXT、name [eng].EXT 等）
      --normalize[=LUFS]   将每个输出文件调整到相同响度（默认综合响度
                           -16 LUFS，真峰值不超过 -1 dBTP）：先测量一遍，
                           再施加线性增益（由限制器压住响亮的咔嗒声）；
                           不适用于 Original
      --no-normalize       输出文件保留源文件的响度
      --split-chapters     源文件有章节时，每个章节一个文件：
                           name - 01 - Title.EXT；不属于任何章节的时段各自
                           成为单独的部分（Original 按音轨的数据包切分，
                           不精确到采样）
      --no-split-chapters  每个源文件（及音轨）一个文件
      --keep-dates         输出文件采用源文件的修改时间
                           （默认）
      --no-keep-dates      输出文件的日期为其生成时间
  -o, --output-dir DIR     音频文件的输出文件夹
      --numbered           按列表中的位置将输出文件命名为 0、1、2...
      --overwrite          替换某个源文件已有的输出文件（绝不替换其他源文件的）
  -j, --jobs N             同时提取 N 个文件（默认：本次运行可用的
                           每个处理器一个，最多 8 个；可为 1 到 %4）
      --from-file FILE     加入 FILE 中列出的源文件，每行一个；相对路径
                           以 FILE 所在的文件夹为准
  -0, --null               从标准输入（PATH -）或 --from-file 读取的源文件
                           以 NUL 分隔（find -print0）
      --shard K/N          在探测之前只保留位置（从 0 起）模 N 余 K 的源文件：
                           N 台机器可分担同一个媒体库；
                           --shard auto 从 Slurm 作业数组取得 K 和 N
      --skip-done          若源文件的输出文件已存在且完整（由之前某次运行生成，
                           无论在何处），则不再重新生成；输出不完整的会重新生成
      --keep-tree DIR      按源文件所在文件夹相对于 DIR 的位置，将每个输出文件
                           放入输出文件夹下的相应位置
      --results FILE       也将每条结果行追加到 FILE（同时进行的多次运行，
                           即使在多台主机上，也可共用它）
      --no-settings        未指定的选项取默认值，而不是 strings.ini 中的值
      --probe              接纳源文件并输出其信息；
                           不提取
      --save-list FILE     将接纳的源文件写为列表文件；
                           不提取
      --json               每行输出一个 JSON 对象，而非制表符分隔的行：
                           state、source、output、reason、duration（s）
  -q, --quiet              不显示进度
  -h, --help               显示此帮助
      --version            显示程序版本

选项可以合并（-mq），可以直接附带值（-fMP3），在无歧义时可以缩写
（--out DIR）。
同时运行多个提取时，各条目可能以任意顺序结束。
每个条目结束时在标准输出打印一行 STATE&lt;TAB&gt;SOURCE&lt;TAB&gt;OUTPUT&lt;TAB&gt;REASON；
REASON 说明 Error 的原因，或 Done 条目未能照办之处。
生成多个文件的条目（--track all、--split-chapters）每个文件各有一行 Done。
字段中的制表符、换行符、回车符或反斜杠写作 \t、\n、\r 或 \\，
其他控制字节写作 \xNN。
Ctrl+C（或 SIGTERM、SIGHUP）会像“停止”按钮一样停止批处理；第二次则立即
结束。
运行结束时在标准错误输出一份摘要。
退出状态：0 表示每个源文件都为 Done（或已提取过）；
1 表示有源文件有问题（缺失、被拒绝、已损坏、没有声音：
再次运行也无法解决）；2 表示用法错误；
3 表示运行本身失败（转换器、输出文件夹、磁盘已满等：再次运行可能成功）；
被中断时为 128 + 信号编号（Ctrl+C 为 130，SIGTERM 为 143）。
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
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名(&amp;N):</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>文件类型(&amp;T):</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>保存类型(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>查找范围: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
找不到文件。
请检查文件名后重试。</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
路径不存在。
请检查路径后重试。</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>请指定一个文件夹</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>所选文件夹：</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>无法重命名为 %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>新建文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>重命名(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>新建文件夹 (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 不支持源文件的 %2 Hz：已按 %3 Hz 写入</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 最多只能容纳 %2 个声道：源文件的 %3 已缩混</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>输出文件夹不存在：%1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>无法创建输出文件 %1：%2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>%1 中已没有可用的输出文件名</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>转换器正忙</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>没有 %1 语言的音轨，已使用第一条音轨</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Ro&amp;llup</source>
        <translation>卷起(&amp;L)</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>最小化到托盘(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>系统菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>卷起</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 条音轨)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>请在选项中选择音频格式</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>请在选项中选择采样率</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>请在选项中选择比特率</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>文件 %1 过大（%2 字节；最大 %3）</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>无法从 %2 运行转换器启动程序 %1：%3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>无法读取源文件：%1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>源文件没有音轨</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>源文件短于一秒，或时长未知</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>转换器无法读取源文件</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>找不到默认的文档文件夹</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>输出文件夹(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>输出文件命名(&amp;N)</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>覆盖已有文件(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>保留源文件日期(&amp;K)</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>音频格式(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>单声道(&amp;M)</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>采样率 (Hz)(&amp;R)：</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>比特率(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>音轨(&amp;S)：</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>环绕声(&amp;U)</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>响度标准化(&amp;A)</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>每个章节一个文件(&amp;C)</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>同时提取数(&amp;X)：</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>跳过已提取的源文件(&amp;P)</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>主题(&amp;E)：</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>配色方案</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>保留源文件自身的声道（5.1、7.1）；MP3 和 WMA 只能容纳两个声道，会缩混为立体声，未勾选此项时所有格式都是如此</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>打开所在文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>从列表中移除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>移除失败的行(&amp;F)</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>正在提取：已完成 %1%</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Matroska、WebM 及其他文件(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>无法启动文件管理器来显示 %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>无法启动程序来打开 %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>无法启动网页浏览器来显示 %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>正在读取视频：%1 / %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>正在读取视频：%1 / %2（读取完成后开始提取）</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>完成 %1 个</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>，失败 %1 个</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>，中止 %1 个</translation>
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
        <translation>用法：quillon [选项...] [FILE...]
打开窗口，并将视频 FILE（路径或 file:// URL；以 .lst 结尾的列表文件会加入
其中各行）放入其文件列表。如果此用户已在此显示上运行 Quillon，FILE 会
加入那个窗口的文件列表。

  -h, --help     显示此帮助
      --version  显示程序版本
  --             其后的每个参数都是 FILE
也接受工具包的标准选项（-display、-platform、-style...）。

退出状态：0 表示窗口已关闭（或 FILE 已交给已打开的窗口）；1 表示无法打开
窗口；2 表示用法错误。

quillon-cli 无需窗口即可提取；请参阅 quillon-cli --help。
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>支持的文件</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>RealMedia 文件 (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI 文件 (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>MPEG 文件 (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Windows Media 文件 (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime 文件 (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>3GP 文件 (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>批处理(&amp;B)      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>批量转换</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>选项(&amp;O)  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>设置程序选项</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>帮助(&amp;H)        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>获取帮助信息</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>访问公司网站</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>批量提取音频</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>视频文件列表：</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>载入列表(&amp;L)  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>载入列表文件</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>保存列表(&amp;S)  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>将文件列表保存为列表文件</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>清空列表(&amp;C)    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>清空文件列表</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>提取(&amp;E)</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>开始批量转换</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>添加(&amp;A)    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>向文件列表添加文件</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>文件夹(&amp;F)       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>停止(&amp;S)         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>停止转换</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Quillon 选项</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>设置输出文件夹</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>沿用源文件名</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>使用序号</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>设置输出文件的命名方式</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>让每个音频文件沿用其视频的修改时间</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一条</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>视频有多条音轨时提取哪一条：第一条、某种语言的一条，或全部</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>先测量，再将每个音频文件调整到相同响度，保留其动态</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>将带章节的视频按章节拆分为多个音频文件</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>批处理：</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>同时提取的文件数</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>音频文件已存在且完整的视频不再重新提取；文件不完整的则重新提取</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon 浅色</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon 深色</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>窗口外观：浅色、深色、跟随桌面设置，或主题文件</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>主题文件的配色方案和尺寸</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>无法加载主题 %1</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>无法加载程序的主题</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>无法加载主题 %1，改用 Quillon 浅色</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>请确认该文件夹存在</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>设置 Quillon 的各项选项</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>列表文件 (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>视觉样式和主题 (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>添加要批量转换的视频文件</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>载入列表文件</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>不会用列表覆盖其中的视频文件：%1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>正在转换！请先停止转换再退出</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon：批处理已结束</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>未知选项 %1（参见 --help）</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>没有可打开窗口的显示（未设置 DISPLAY）；quillon-cli 无需显示即可工作</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>无法打开显示 %1；quillon-cli 无需显示即可工作</translation>
    </message>
</context>
</TS>
