<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>一括変換中</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>対応していないか、破損した動画ファイルです: %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>一括変換中: %1 件を同時に処理</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>ソースが、出力がツリー構造を引き継ぐフォルダーの中にありません: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>コンバーターがシグナル %1 (%2) で終了しました</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>そのままコピーしたトラックのチャプターは、パケット単位で分割されます</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>そのままコピーしたトラックは元のラウドネスを保つため、正規化していません</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>ソースファイルが存在しなくなりました</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>%1 の音声をそのまま格納できるファイル形式がないため、ロスレスの %2 として書き出しました</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>ラウドネスを測定できませんでした</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>無音のため、ラウドネスは正規化せずにそのままにしました</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>パート %1 には音声がありません。音声トラックがその開始前に終わっています</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>コンバーターを実行できませんでした: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>コンバーターが出力ファイルを作成しませんでした</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>コンバーターが失敗しました (終了コード %1)</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>抽出済み: ファイルが既に存在し、完全です</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>コンバーターが %1 秒間応答しなかったため停止しました</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>チャプター %1 は音声の終了後に始まるため、中身がありません</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>%1 秒から %2 秒はどのチャプターにも属さないため、パート %3 に入れました</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>チャプター %1 は短すぎて単独のファイルにできないため、その音声はパート %2 に入れました</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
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
        <translation>%1: 「%2」は stereo でも source でもありません</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>抽出されなかった音声トラック%1: 順番が来る前に項目が終了しました</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>抽出されなかったチャプター %1: 順番が来る前に項目が終了しました</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>この項目の順番が来る前に一括処理が終了しました</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: 「%2」は %3 のいずれでもありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: 「%2」は 1 から %3 までの数値ではありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: 「%2」は 0 &lt;= K &lt; N を満たす K/N でも auto でもありません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>オプション %1 はあいまいです (--help を参照してください)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>不明なオプション %1 です (--help を参照してください)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: 「%2」は first、all、言語コード (eng など) のいずれでもありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: 「%2」は -70 から -5 までのラウドネス (LUFS) ではありません</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 のラウドネスは「=」の後に指定します: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>PATH が指定されていません (--help を参照してください)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: これは Slurm ジョブ配列のタスクではありません (SLURM_ARRAY_TASK_ID が設定されていません)。--shard K/N を指定してください</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: タスク %1 は Slurm ジョブ配列の唯一のタスクです (単独で再投入されましたか?)。最初の配列で再度キューに入れるか、--shard K/N を指定してください</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: タスク %1 は Slurm ジョブ配列の中に位置がありません (%2 から %3 刻み、%4 タスク)。--shard K/N を指定してください</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: %1 を読み取れません: %2</translation>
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
        <translation>標準出力への書き込みエラー: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>strings.ini で形式が選択されていません。--format を指定してください</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>strings.ini でサンプルレートが選択されていません。--sample-rate を指定してください</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>strings.ini でビットレートが選択されていません。--bit-rate を指定してください</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>何もすることがありません: シャード %1/%2 には %3 個のソースのどれも含まれません</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 はソースファイルの 1 つのため、上書きしません</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 は既に存在し、リストファイルではないため上書きしません (--overwrite で置き換えられます)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: %1 に追記できません: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>リストファイル %1 を書き込めません</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>Done %1 件、抽出済み %2 件、Error %3 件、Abort %4 件、所要時間 %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: %1 にすべての行を追記することはできませんでした</translation>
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
        <translation>使用法: quillon-cli [オプション] PATH...
各動画ファイルの音声トラックを抽出します。.lst で終わる PATH (大文字と
小文字は区別しません) はリストファイルで、その各行が追加されます。PATH が
- のときは標準入力からソースを 1 行に 1 つずつ読み込みます。それ以外の
PATH はソースです。

オプション (指定しないものはウィンドウの設定 strings.ini に従います):
  -f, --format NAME        %1
                           (Original は音声トラックを、そのコーデックに合う
                           ファイル形式へそのままコピーします。AAC なら .M4A
                           など。サンプルレート、ビットレート、モノラルは適用
                           されません。FLAC はビットレートを使わず、特に指定
                           がなければロスレスで、ソースのサンプルレート、
                           チャンネル、ビット深度を保ちます。OPUS は常に
                           48000 Hz です)
  -r, --sample-rate HZ     %2
                           (source: ソース自身のサンプルレート、またはその形式
                           で使える最も近いサンプルレート)
  -b, --bit-rate KBIT      %3
  -m, --mono               モノラル
      --channels WHICH     stereo (2 チャンネル。サラウンドはダウンミックス)
                           または source (ソース自身のチャンネル。7.1 まで。
                           MP3 と WMA は 2 チャンネル)。FLAC は stereo を指定
                           しない限りソースのチャンネルを保ちます
  -t, --track WHICH        音声トラック: first (既定)、言語 (eng など。ソース
                           にその言語のトラックがなければ最初のもの)、または
                           all (トラックごとに 1 ファイル: name.EXT、
                           name [eng].EXT など)
      --normalize[=LUFS]   すべての出力を同じラウドネスにそろえます (既定は
                           統合ラウドネス -16 LUFS、トゥルーピーク -1 dBTP
                           以下)。測定パスの後、線形ゲインを適用します
                           (大きなクリック音はリミッターで抑えます)。
                           Original には使えません
      --no-normalize       出力はソースのラウドネスを保ちます
      --split-chapters     チャプターのあるソースは、チャプターごとに 1 つの
                           ファイルにします: name - 01 - Title.EXT。どの
                           チャプターにも含まれない区間は、それぞれ独立した
                           パートになります (Original はサンプル単位ではなく、
                           トラックのパケット単位で分割します)
      --no-split-chapters  ソース (とトラック) ごとに 1 ファイル
      --keep-dates         出力にソースの更新日時を設定します
                           (既定)
      --no-keep-dates      出力の日時は作成した時刻になります
  -o, --output-dir DIR     オーディオファイルの出力フォルダー
      --numbered           出力にリスト内の位置で 0、1、2... と名前を付けます
      --overwrite          ソースの既存の出力ファイルを置き換えます
                           (他のソースの出力ファイルは置き換えません)
  -j, --jobs N             N 個のファイルを同時に抽出します (既定: この実行で
                           使えるプロセッサごとに 1 つ、最大 8。指定できるのは
                           1 から %4)
      --from-file FILE     FILE に 1 行に 1 つずつ記載されたソースを追加します。
                           相対パスは FILE のあるフォルダーを基準にします
  -0, --null               標準入力 (PATH -) または --from-file から読む
                           ソースを NUL で区切ります (find -print0)
      --shard K/N          位置 (0 から) を N で割った余りが K のソースだけを、
                           プローブの前に残します。N 台のマシンでライブラリを
                           分担できます。--shard auto は K と N を
                           Slurm のジョブ配列から取ります
      --skip-done          出力が既に存在し完全なソースは作り直しません
                           (以前の実行で作成された出力なら、場所は問いません)。
                           途中で切れた出力は作り直します
      --keep-tree DIR      各出力を、DIR の下でのソースのフォルダーの位置に
                           合わせて、出力フォルダーの下に置きます
      --results FILE       すべての結果行を FILE にも追記します
                           (複数のホストで同時に動く実行どうしでも共有できます)
      --no-settings        指定しないオプションには、strings.ini ではなく
                           既定値を使います
      --probe              ソースを受け付けて情報を表示します。
                           抽出はしません
      --save-list FILE     受け付けたソースをリストファイルに書き出します。
                           抽出はしません
      --json               タブ区切りの行の代わりに、1 行に 1 つの JSON
                           オブジェクトを出力します: state、source、output、
                           reason、duration (s)
  -q, --quiet              進行状況を表示しません
  -h, --help               このヘルプを表示します
      --version            プログラムのバージョンを表示します

オプションは組み合わせ (-mq)、値の直結 (-fMP3)、あいまいでない範囲での
省略 (--out DIR) ができます。
複数を同時に実行すると、項目の終了順序は不定です。
各項目の終わりに、標準出力へ STATE&lt;TAB&gt;SOURCE&lt;TAB&gt;OUTPUT&lt;TAB&gt;REASON の
行を出力します。REASON は Error の理由、または Done の項目で従えなかった
点を示します。複数のファイルを作成した項目 (--track all、--split-chapters)
には、ファイルごとに Done の行があります。
フィールド内のタブ、改行、キャリッジリターン、バックスラッシュは
\t、\n、\r、\\ と、その他の制御バイトは \xNN と書き出されます。
Ctrl+C (または SIGTERM、SIGHUP) は「停止」ボタンと同様に一括処理を停止
します。2 回目ですぐに終了します。
実行の最後に、標準エラー出力へ概要を出力します。
終了ステータス: 0 はすべてのソースが Done (または抽出済み) のとき。
1 は不良なソースがあるとき (存在しない、拒否された、破損している、
音声がない。再実行しても直りません)。2 は使用法の誤り。
3 は実行自体が失敗したとき (コンバーター、出力フォルダー、
ディスク容量の不足など。再実行すれば成功する可能性があります)。
中断されたときは 128 + シグナル番号 (Ctrl+C は 130、SIGTERM は 143)。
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
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>ファイルの種類(&amp;T):</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>ファイルの種類(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>場所: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
ファイルが見つかりません。
ファイル名を確認して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
パスが存在しません。
パスを確認して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>フォルダーを指定してください</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>選択したフォルダー:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>%1 に名前を変更できませんでした</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>新しいフォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>新しいフォルダー (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 はソースの %2 Hz に対応していないため、%3 Hz で書き出しました</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 は最大 %2 チャンネルのため、ソースの %3 をダウンミックスしました</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>出力フォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>出力ファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>%1 には出力ファイルに使える名前がありません</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>コンバーターは使用中です</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>言語 %1 の音声トラックがないため、最初のトラックを使用しました</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>サイズ変更(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>元のサイズに戻す(&amp;R)</translation>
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
        <translation>ロールアップ(&amp;L)</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>トレイに最小化(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>システムメニュー</translation>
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
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>ロールアップ</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>ロールダウン</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>トレイに最小化</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 トラック)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>設定でオーディオ形式を選択してください</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>設定でサンプルレートを選択してください</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>設定でビットレートを選択してください</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>ファイル %1 が大きすぎます (%2 バイト。上限は %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>コンバーター起動プログラム %1 を %2 から実行できませんでした: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>ソースファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>ソースファイルに音声トラックがありません</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>ソースファイルが 1 秒未満か、長さが不明です</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>コンバーターがソースファイルを読み取れません</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>既定のドキュメントフォルダーが見つかりません</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>出力フォルダー(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>出力ファイル名(&amp;N)</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>既存のファイルを上書き(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>ソースの日時を保持(&amp;K)</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>オーディオ形式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>モノラル(&amp;M)</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>サンプルレート (Hz)(&amp;R):</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>ビットレート(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>音声トラック(&amp;S):</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>サラウンド(&amp;U)</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>ラウドネスを正規化(&amp;A)</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>チャプターごとに分割(&amp;C)</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>同時抽出数(&amp;X):</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>抽出済みのソースをスキップ(&amp;P)</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>テーマ(&amp;E):</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>ソースと同じ</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>ソースのチャンネル構成 (5.1、7.1) を保持します。MP3 と WMA は、このオプションがない場合のすべての形式と同様に、2 チャンネルにダウンミックスされます。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>保存先フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>一覧から削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>失敗した行を削除(&amp;F)</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>抽出中: %1% 完了</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Matroska、WebM などのファイル(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>%1 を表示するファイル マネージャーを起動できませんでした</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>%1 を開くプログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>%1 を表示する Web ブラウザーを起動できませんでした</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>ビデオを読み込み中: %1 / %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>ビデオを読み込み中: %1 / %2 (抽出は読み込み後に開始します)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>%1 件完了</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>、%1 件失敗</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>、%1 件中止</translation>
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
        <translation>使用法: quillon [オプション...] [FILE...]
ウィンドウを開き、動画 FILE (パスまたは file:// URL。.lst で終わるリスト
ファイルはその各行) をファイル一覧に追加します。このユーザーがこの
ディスプレイで Quillon を既に実行している場合、FILE はそのウィンドウの
ファイル一覧に追加されます。

  -h, --help     このヘルプを表示します
      --version  プログラムのバージョンを表示します
  --             以降の引数をすべて FILE とみなします
ツールキットの標準オプション (-display、-platform、-style...) も使用
できます。

終了ステータス: 0 はウィンドウが閉じられたとき (または FILE を既に開いて
いるウィンドウに渡したとき)。1 はウィンドウを開けなかったとき。2 は使用法
の誤り。

quillon-cli はウィンドウなしで抽出します。quillon-cli --help を参照して
ください。
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>対応ファイル</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>RealMedia ファイル (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI ファイル (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>MPEG ファイル (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Windows Media ファイル (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime ファイル (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>3GP ファイル (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>&amp;Batch      </source>
        <translation>一括処理(&amp;B)      </translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>一括変換</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>設定(&amp;O)  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>プログラムの設定を行います。</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>ヘルプ(&amp;H)        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>ヘルプを表示します。</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>会社の Web サイトを開きます。</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>オーディオの一括抽出</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>動画ファイル一覧:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>読み込み(&amp;L)  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>リストファイルを読み込みます。</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>保存(&amp;S)  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>ファイル一覧をリストファイルに保存します。</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>クリア(&amp;C)    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>ファイル一覧をクリアします。</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>抽出(&amp;E)</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>一括変換を開始します。</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>追加(&amp;A)    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>ファイル一覧にファイルを追加します。</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>出力先(&amp;F)       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>出力フォルダーを開きます。</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>停止(&amp;S)         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>変換を停止します。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Quillon の設定</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>出力フォルダーを設定します。</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>出力フォルダーの選択</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>ソースファイル名を使用</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>出力ファイルの名前の付け方を設定します。</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>各オーディオファイルに、元の動画の更新日時を設定します。</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>無変換</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初のトラック</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべてのトラック</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>複数の音声トラックがある動画で抽出するトラック: 最初のトラック、特定の言語のトラック、またはすべて</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>先に測定し、すべてのオーディオファイルを同じラウドネスにそろえます。ダイナミクスは保たれます。</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>チャプターのある動画を、チャプターごとのオーディオファイルに分割します。</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>一括処理:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>同時に抽出するファイルの数</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>オーディオファイルが既に存在し完全な動画は、再び抽出しません。途中で切れている場合は抽出し直します。</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon ライト</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon ダーク</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>ウィンドウの外観: ライト、ダーク、デスクトップの設定に合わせる、またはテーマファイル</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>テーマファイルの配色とサイズ</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>テーマ %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>プログラムのテーマを読み込めませんでした</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>テーマ %1 を読み込めなかったため、代わりに Quillon ライトを使用します</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>フォルダーが存在することを確認してください</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Quillon の動作を設定します。</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>リストファイル (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>テーマの選択</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>ビジュアルスタイルとテーマ (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>一括変換する動画ファイルの追加</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>リストファイルの読み込み</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>リストに含まれる動画ファイルにリストを上書き保存することはできません: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>変換中です。終了する前に変換を停止してください。</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: 一括処理が終了しました</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>不明なオプション %1 です (--help を参照してください)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>ウィンドウを開くディスプレイがありません (DISPLAY が設定されていません)。quillon-cli はディスプレイなしで動作します</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>ディスプレイ %1 を開けません。quillon-cli はディスプレイなしで動作します</translation>
    </message>
</context>
</TS>
