<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Batch</name>
    <message>
        <source>Batch converting</source>
        <translation>Extraindo em lote</translation>
    </message>
    <message>
        <source>Unsupported or bad video file: %1!</source>
        <translation>Arquivo de vídeo incompatível ou danificado: %1</translation>
    </message>
    <message>
        <source>Batch converting: %1 at once</source>
        <translation>Extraindo em lote: %1 ao mesmo tempo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The source is not in the folder whose tree the outputs keep: %1</source>
        <translation>A origem não está na pasta cuja árvore as saídas mantêm: %1</translation>
    </message>
    <message>
        <source>The converter was ended by signal %1 (%2)</source>
        <translation>O conversor foi encerrado pelo sinal %1 (%2)</translation>
    </message>
    <message>
        <source>The chapters of a track copied as it is are cut at its packets</source>
        <translation>Os capítulos de uma faixa copiada sem alteração são cortados nos limites dos seus pacotes</translation>
    </message>
    <message>
        <source>A track copied as it is keeps its own loudness: it was not normalised</source>
        <translation>Uma faixa copiada sem alteração mantém o próprio volume: ela não foi normalizada</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>O arquivo de origem não existe mais</translation>
    </message>
    <message>
        <source>No file type keeps %1 sound as it is: it was written as lossless %2</source>
        <translation>Nenhum tipo de arquivo guarda áudio %1 sem alteração: ele foi gravado em %2 sem perdas</translation>
    </message>
    <message>
        <source>The loudness could not be measured</source>
        <translation>Não foi possível medir o volume</translation>
    </message>
    <message>
        <source>Silence has no loudness to normalise: left as it is</source>
        <translation>O silêncio não tem volume a normalizar: foi mantido como está</translation>
    </message>
    <message>
        <source>Part %1 holds no sound: the sound track ends before it</source>
        <translation>A parte %1 não contém áudio: a faixa de áudio termina antes dela</translation>
    </message>
    <message>
        <source>The converter could not be run: %1</source>
        <translation>Não foi possível executar o conversor: %1</translation>
    </message>
    <message>
        <source>The converter made no output file</source>
        <translation>O conversor não gerou o arquivo de saída</translation>
    </message>
    <message>
        <source>The converter failed with exit code %1</source>
        <translation>O conversor falhou com o código de saída %1</translation>
    </message>
    <message>
        <source>Already extracted: its file is there and whole</source>
        <translation>Já extraído: o arquivo existe e está completo</translation>
    </message>
    <message>
        <source>The converter said nothing for %1 s and was stopped</source>
        <translation>O conversor ficou %1 s sem responder e foi interrompido</translation>
    </message>
    <message>
        <source>Chapter %1 starts after the end of the sound: there is nothing in it</source>
        <translation>O capítulo %1 começa depois do fim do áudio: não há nada nele</translation>
    </message>
    <message>
        <source>Seconds %1 to %2 belong to no chapter: they are in part %3</source>
        <translation>Os segundos %1 a %2 não pertencem a nenhum capítulo: eles estão na parte %3</translation>
    </message>
    <message>
        <source>Chapter %1 is too short for a file of its own: its sound is in part %2</source>
        <translation>O capítulo %1 é curto demais para ter um arquivo próprio: o áudio dele está na parte %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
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
        <translation>%1: “%2” não é stereo nem source</translation>
    </message>
    <message>
        <source>The sound track%1 was not extracted: the entry ended before its turn</source>
        <translation>A faixa de áudio%1 não foi extraída: a tarefa terminou antes de chegar a vez dela</translation>
    </message>
    <message>
        <source>The chapter %1 was not extracted: the entry ended before its turn</source>
        <translation>O capítulo %1 não foi extraído: a tarefa terminou antes de chegar a vez dele</translation>
    </message>
    <message>
        <source>The batch ended before this entry</source>
        <translation>O lote terminou antes de chegar a vez desta tarefa</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: “%2” não é um destes valores: %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 1 to %3</source>
        <translation>%1: “%2” não é um número de 1 a %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not K/N with 0 &lt;= K &lt; N, or auto</source>
        <translation>%1: “%2” não está na forma K/N com 0 &lt;= K &lt; N nem é auto</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 requer um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>option %1 is ambiguous (see --help)</source>
        <translation>a opção %1 é ambígua (veja --help)</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opção desconhecida %1 (veja --help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not first, all or a language code (eng)</source>
        <translation>%1: “%2” não é first, all nem um código de idioma (eng)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a loudness from -70 to -5 (LUFS)</source>
        <translation>%1: “%2” não é um nível de volume entre -70 e -5 (LUFS)</translation>
    </message>
    <message>
        <source>%1 takes its loudness after &apos;=&apos;: %1=%2</source>
        <translation>%1 recebe o volume depois de “=”: %1=%2</translation>
    </message>
    <message>
        <source>no PATH given (see --help)</source>
        <translation>nenhum CAMINHO informado (veja --help)</translation>
    </message>
    <message>
        <source>--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not set); give --shard K/N</source>
        <translation>--shard auto: isto não é uma tarefa de um job array do Slurm (SLURM_ARRAY_TASK_ID não está definida); informe --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 is the only task of its Slurm job array (submitted again on its own?); requeue it in its first array, or give --shard K/N</source>
        <translation>--shard auto: a tarefa %1 é a única tarefa do seu job array do Slurm (enviada de novo sozinha?); recoloque-a na fila no seu primeiro array ou informe --shard K/N</translation>
    </message>
    <message>
        <source>--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, %4 tasks); give --shard K/N</source>
        <translation>--shard auto: a tarefa %1 não tem lugar no job array do Slurm (de %2 em passos de %3, %4 tarefas); informe --shard K/N</translation>
    </message>
    <message>
        <source>--output-dir: no directory at %1</source>
        <translation>--output-dir: a pasta %1 não existe</translation>
    </message>
    <message>
        <source>--keep-tree: no directory at %1</source>
        <translation>--keep-tree: a pasta %1 não existe</translation>
    </message>
    <message>
        <source>--from-file: cannot read %1: %2</source>
        <translation>--from-file: não foi possível ler %1: %2</translation>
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
        <translation>erro de escrita na saída padrão: %1</translation>
    </message>
    <message>
        <source>strings.ini selects no format: use --format</source>
        <translation>o strings.ini não define um formato: use --format</translation>
    </message>
    <message>
        <source>strings.ini selects no sample rate: use --sample-rate</source>
        <translation>o strings.ini não define uma taxa de amostragem: use --sample-rate</translation>
    </message>
    <message>
        <source>strings.ini selects no bit rate: use --bit-rate</source>
        <translation>o strings.ini não define uma taxa de bits: use --bit-rate</translation>
    </message>
    <message>
        <source>nothing to do: shard %1/%2 holds none of the %3 sources</source>
        <translation>nada a fazer: a parte %1/%2 não contém nenhuma das %3 origens</translation>
    </message>
    <message>
        <source>--save-list: %1 is one of the sources; it is not overwritten</source>
        <translation>--save-list: %1 é uma das origens; ele não será sobrescrito</translation>
    </message>
    <message>
        <source>--save-list: %1 exists and is not a list file; it is not overwritten (--overwrite replaces it)</source>
        <translation>--save-list: %1 existe e não é um arquivo de lista; ele não será sobrescrito (--overwrite o substitui)</translation>
    </message>
    <message>
        <source>--results: cannot append to %1: %2</source>
        <translation>--results: não foi possível acrescentar a %1: %2</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Não encontrado: %1</translation>
    </message>
    <message>
        <source>cannot write the list file %1</source>
        <translation>não foi possível gravar o arquivo de lista %1</translation>
    </message>
    <message>
        <source>%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5</source>
        <translation>%1 Done, %2 já extraídas, %3 Error, %4 Abort, em %5</translation>
    </message>
    <message>
        <source>--results: not every line could be appended to %1</source>
        <translation>--results: nem todas as linhas puderam ser acrescentadas a %1</translation>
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
        <translation>Uso: quillon-cli [opções] CAMINHO...
Extrai a faixa de áudio de cada arquivo de vídeo. CAMINHOs terminados em .lst
(maiúsculas ou minúsculas) são arquivos de lista cujas linhas são adicionadas;
- lê as origens da entrada padrão, uma por linha; qualquer outro CAMINHO é uma
origem.

Opções (as omitidas vêm das configurações da janela, strings.ini):
  -f, --format FORMATO     %1
                           (Original copia a faixa de áudio como está para o
                           tipo de arquivo adequado ao seu codec, .M4A para
                           AAC...; taxa de amostragem, taxa de bits e mono não
                           se aplicam; FLAC não usa taxa de bits e é sem
                           perdas, salvo indicação em contrário: taxa de
                           amostragem, canais e profundidade da origem; OPUS
                           é sempre 48000 Hz)
  -r, --sample-rate HZ     %2
                           (source: a taxa da própria origem, ou a mais
                           próxima que o formato aceita)
  -b, --bit-rate KBIT      %3
  -m, --mono               um canal
      --channels CANAIS    stereo (dois canais, surround mixado em estéreo)
                           ou source (os da própria origem, até 7.1; MP3 e
                           WMA aceitam dois); FLAC mantém os da origem, salvo
                           indicação stereo
  -t, --track FAIXA        a faixa de áudio: first (padrão), um idioma (eng;
                           a primeira se a origem não tiver nenhuma nele) ou
                           all (um arquivo por faixa: nome.EXT,
                           nome [eng].EXT...)
      --normalize[=LUFS]   levar todas as saídas ao mesmo volume (padrão
                           -16 LUFS integrados, pico real no máximo -1 dBTP):
                           uma passagem de medição e depois um ganho linear
                           (um limitador segura os cliques fortes); não vale
                           para Original
      --no-normalize       as saídas mantêm o volume da origem
      --split-chapters     um arquivo por capítulo de uma origem que os tenha:
                           nome - 01 - Título.EXT; os segundos que nenhum
                           capítulo cobre formam partes próprias (Original
                           corta nos pacotes da faixa, não na amostra exata)
      --no-split-chapters  um arquivo por origem (e faixa)
      --keep-dates         as saídas recebem a data de modificação da origem
                           (padrão)
      --no-keep-dates      as saídas ficam com a data em que são criadas
  -o, --output-dir PASTA   onde os arquivos de áudio são gravados
      --numbered           nomear as saídas 0, 1, 2... pela posição na lista
      --overwrite          substituir os arquivos de saída existentes de uma
                           origem (nunca os de outra)
  -j, --jobs N             extrair N arquivos ao mesmo tempo (padrão: um por
                           processador que a execução pode usar, no máximo 8;
                           de 1 a %4)
      --from-file ARQUIVO  adicionar as origens listadas em ARQUIVO, uma por
                           linha; as relativas partem da pasta de ARQUIVO
  -0, --null               as origens lidas da entrada padrão (CAMINHO -) ou de
                           --from-file são separadas por NUL (find -print0)
      --shard K/N          manter só as origens cuja posição (a partir de 0) é
                           K módulo N, antes de qualquer análise: assim N
                           máquinas dividem uma biblioteca; --shard auto obtém
                           K e N de um job array do Slurm
      --skip-done          uma origem cuja saída já existe e está completa
                           (feita por uma execução anterior, em qualquer lugar)
                           não é refeita; uma saída cortada é
      --keep-tree PASTA    cada saída vai para dentro da pasta de saída, no
                           lugar que a pasta da sua origem ocupa abaixo de PASTA
      --results ARQUIVO    também acrescentar cada linha de resultado a ARQUIVO
                           (execuções simultâneas, em vários hosts, podem
                           compartilhá-lo)
      --no-settings        as opções omitidas usam os valores padrão, não os do
                           strings.ini
      --probe              admitir as origens e mostrar suas informações; sem
                           extração
      --save-list ARQUIVO  gravar as origens admitidas como arquivo de lista;
                           sem extração
      --json               um objeto JSON por linha em vez da linha separada
                           por tabulações: state, source, output, reason,
                           duration (s)
  -q, --quiet              sem exibição de progresso
  -h, --help               este texto
      --version            a versão do programa

As opções podem ser combinadas (-mq), receber valores colados (-fMP3) e ser
abreviadas quando não houver ambiguidade (--out PASTA).
As tarefas podem terminar em qualquer ordem quando várias rodam ao mesmo tempo.
Cada tarefa termina com uma linha na saída padrão:
  ESTADO&lt;TAB&gt;ORIGEM&lt;TAB&gt;SAÍDA&lt;TAB&gt;MOTIVO
MOTIVO diz por que uma tarefa terminou em Error, ou o que uma tarefa Done não
pôde respeitar.
Uma tarefa que gerou vários arquivos (--track all, --split-chapters) tem uma
linha Done para cada um.
Tabulação, quebra de linha, retorno de carro ou barra invertida dentro de um
campo são escritas como \t, \n, \r ou \\, e qualquer outro byte de controle
como \xNN.
Ctrl+C (ou SIGTERM, SIGHUP) para o lote como o botão Parar; um segundo sinal
encerra imediatamente.
Um resumo na saída de erro padrão encerra a execução.
Código de saída: 0 toda origem Done (ou já feita); 1 uma origem com problema
(ausente, recusada, danificada, sem áudio: outra execução não vai resolver);
2 erro de uso; 3 a própria execução falhou (o conversor, a pasta de saída, um
disco cheio: outra execução pode dar certo); 128 + o número do sinal quando
interrompido (130 Ctrl+C, 143 SIGTERM).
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
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo de arquivo:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>Salvar como &amp;tipo:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Look in: %1</source>
        <translation>Examinar: %1</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Arquivo não encontrado.
Verifique o nome do arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
O caminho não existe.
Verifique o caminho e tente novamente.</translation>
    </message>
    <message>
        <source>Please specify a directory</source>
        <translation>Especifique uma pasta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Selected directory:</source>
        <translation>Pasta selecionada:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Rename to %1 failed</source>
        <translation>Não foi possível renomear para %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nova &amp;pasta</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Folder (%1)</source>
        <translation>Nova pasta (%1)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Delete of %1 failed</source>
        <translation>Não foi possível excluir %1</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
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
        <translation>Não para to&amp;dos</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para t&amp;odos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>%1 cannot hold the source&apos;s %2 Hz: written at %3 Hz</source>
        <translation>%1 não comporta os %2 Hz da origem: gravado em %3 Hz</translation>
    </message>
    <message>
        <source>%1 holds at most %2 channels: the source&apos;s %3 are mixed down</source>
        <translation>%1 comporta no máximo %2 canais: o %3 da origem é reduzido por mixagem</translation>
    </message>
    <message>
        <source>The output folder does not exist: %1</source>
        <translation>A pasta de saída não existe: %1</translation>
    </message>
    <message>
        <source>Cannot create the output file %1: %2</source>
        <translation>Não foi possível criar o arquivo de saída %1: %2</translation>
    </message>
    <message>
        <source>No free name for the output file in %1</source>
        <translation>Não há nome livre para o arquivo de saída em %1</translation>
    </message>
    <message>
        <source>The converter is busy</source>
        <translation>O conversor está ocupado</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>No sound track in the language %1; the first one was taken</source>
        <translation>Não há faixa de áudio no idioma %1; foi usada a primeira</translation>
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
        <translation>&amp;Tamanho</translation>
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
        <translation>Reco&amp;lher</translation>
    </message>
    <message>
        <source>Minimize to &amp;Tray</source>
        <translation>Minimizar para a &amp;bandeja</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu do sistema</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source> (%1 tracks)</source>
        <translation> (%1 faixas)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please choose an audio file format in the options</source>
        <translation>Escolha um formato de áudio nas opções</translation>
    </message>
    <message>
        <source>Please choose an audio sample rate in the options</source>
        <translation>Escolha uma taxa de amostragem nas opções</translation>
    </message>
    <message>
        <source>Please choose an audio bit rate in the options</source>
        <translation>Escolha uma taxa de bits nas opções</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The file %1 is too large (%2 bytes; at most %3)</source>
        <translation>O arquivo %1 é grande demais (%2 bytes; no máximo %3)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The converter launcher %1 could not be run from %2: %3</source>
        <translation>Não foi possível executar o iniciador do conversor %1 a partir de %2: %3</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>The source file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo de origem: %1</translation>
    </message>
    <message>
        <source>The source has no sound track</source>
        <translation>A origem não tem faixa de áudio</translation>
    </message>
    <message>
        <source>The source is shorter than one second, or its length is unknown</source>
        <translation>A origem tem menos de um segundo, ou sua duração é desconhecida</translation>
    </message>
    <message>
        <source>The converter cannot read the source file</source>
        <translation>O conversor não consegue ler o arquivo de origem</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not find your default documents folder</source>
        <translation>Não foi possível encontrar sua pasta de documentos</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Ouput &amp;Directory:</source>
        <translation>&amp;Pasta de saída:</translation>
    </message>
    <message>
        <source>&amp;Name output file</source>
        <translation>&amp;Nomear arquivos</translation>
    </message>
    <message>
        <source>O&amp;verwrite existing file</source>
        <translation>Sob&amp;rescrever arquivos</translation>
    </message>
    <message>
        <source>&amp;Keep the source&apos;s date</source>
        <translation>Manter a &amp;data do vídeo</translation>
    </message>
    <message>
        <source>Audio file &amp;format(kHz):</source>
        <translation>&amp;Formato de áudio:</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>Audio sample &amp;rate(kHz):</source>
        <translation>Taxa de &amp;amostragem:</translation>
    </message>
    <message>
        <source>Audio bi&amp;t rate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Sound track:</source>
        <translation>Fai&amp;xa de áudio:</translation>
    </message>
    <message>
        <source>S&amp;urround</source>
        <translation>&amp;Surround</translation>
    </message>
    <message>
        <source>Norm&amp;alise loudness</source>
        <translation>Normalizar &amp;volume</translation>
    </message>
    <message>
        <source>One file per &amp;chapter</source>
        <translation>Um arquivo por &amp;capítulo</translation>
    </message>
    <message>
        <source>Simultaneous e&amp;xtractions:</source>
        <translation>&amp;Extrações simultâneas:</translation>
    </message>
    <message>
        <source>Ski&amp;p sources already extracted</source>
        <translation>Pular vídeos &amp;já extraídos</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Esquema de cores</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual ao vídeo</translation>
    </message>
    <message>
        <source>Keep the source&apos;s own channels (5.1, 7.1); MP3 and WMA take two, mixed down, as every format does without this</source>
        <translation>Manter os canais do vídeo (5.1, 7.1); MP3 e WMA ficam com dois, mixados em estéreo, como todos os formatos sem esta opção</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Remover da lista</translation>
    </message>
    <message>
        <source>Remove Rows That &amp;Failed</source>
        <translation>Remover as linhas que &amp;falharam</translation>
    </message>
    <message>
        <source>Extracting: %1% done</source>
        <translation>Extraindo: %1% concluído</translation>
    </message>
    <message>
        <source>Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</source>
        <translation>Arquivos Matroska, WebM e outros(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1</source>
        <translation>Nenhum gerenciador de arquivos pôde ser iniciado para mostrar %1</translation>
    </message>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Nenhum programa pôde ser iniciado para abrir %1</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1</source>
        <translation>Nenhum navegador da web pôde ser iniciado para mostrar %1</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2</source>
        <translation>Lendo vídeos: %1 de %2</translation>
    </message>
    <message>
        <source>Reading videos: %1 of %2 (Extract waits for them)</source>
        <translation>Lendo vídeos: %1 de %2 (Extrair aguarda a leitura)</translation>
    </message>
    <message>
        <source>%1 Done</source>
        <translation>Concluídas: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, com erro: %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, interrompidas: %1</translation>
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
        <translation>Uso: quillon [OPÇÃO...] [ARQUIVO...]
Abre a janela com os vídeos ARQUIVO (caminhos ou URLs file://; arquivos de
lista terminados em .lst adicionam suas linhas) na lista de tarefas. Se o
Quillon já estiver em execução para este usuário e esta tela, os ARQUIVOs vão
para a lista de tarefas dessa janela.

  -h, --help     este texto
      --version  a versão do programa
  --             todos os argumentos seguintes são ARQUIVOs
As opções padrão da biblioteca gráfica (-display, -platform, -style...) também
são aceitas.

Código de saída: 0 a janela foi fechada (ou os ARQUIVOs foram para uma janela
já aberta); 1 não foi possível abrir uma janela; 2 erro de uso.

O quillon-cli extrai sem janela; veja quillon-cli --help.
</translation>
    </message>
    <message>
        <source>Supported Files</source>
        <translation>Arquivos compatíveis</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.rmvb)</source>
        <translation>Arquivos Real Media (*.rm;*.rmvb)</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Arquivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</source>
        <translation>Arquivos MPEG (*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.wma;*.asf)</source>
        <translation>Arquivos Windows Media (*.wmv;*.wma;*.asf)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Arquivos QuickTime (*.mov;*.qt)</translation>
    </message>
    <message>
        <source>3GP Files(*.3gp;*.3g2)</source>
        <translation>Arquivos 3GP (*.3gp;*.3g2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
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
        <translation>Extração em lote</translation>
    </message>
    <message>
        <source>&amp;Options  </source>
        <translation>&amp;Opções  </translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Configurar o programa</translation>
    </message>
    <message>
        <source>&amp;Help        </source>
        <translation>Aj&amp;uda        </translation>
    </message>
    <message>
        <source>Get help information</source>
        <translation>Abrir a ajuda</translation>
    </message>
    <message>
        <source>Orvella Software</source>
        <translation>Orvella Software</translation>
    </message>
    <message>
        <source>Visit company site</source>
        <translation>Visitar o site da empresa</translation>
    </message>
    <message>
        <source>Batch Ripping Audio</source>
        <translation>Extração de áudio em lote</translation>
    </message>
    <message>
        <source>Video File List:</source>
        <translation>Lista de tarefas:</translation>
    </message>
    <message>
        <source>&amp;Load List  </source>
        <translation>A&amp;brir lista  </translation>
    </message>
    <message>
        <source>Load file list</source>
        <translation>Abrir uma lista de tarefas</translation>
    </message>
    <message>
        <source>&amp;Save List  </source>
        <translation>&amp;Salvar lista  </translation>
    </message>
    <message>
        <source>Save file list</source>
        <translation>Salvar a lista de tarefas</translation>
    </message>
    <message>
        <source>&amp;Clear List    </source>
        <translation>Li&amp;mpar lista    </translation>
    </message>
    <message>
        <source>Clear file list</source>
        <translation>Limpar a lista de tarefas</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extrair</translation>
    </message>
    <message>
        <source>Start batch conversion</source>
        <translation>Iniciar a extração em lote</translation>
    </message>
    <message>
        <source>&amp;Add File    </source>
        <translation>&amp;Adicionar    </translation>
    </message>
    <message>
        <source>Add file to list</source>
        <translation>Adicionar arquivos à lista de tarefas</translation>
    </message>
    <message>
        <source>&amp;Folder       </source>
        <translation>&amp;Pasta       </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir a pasta de saída</translation>
    </message>
    <message>
        <source>&amp;Stop         </source>
        <translation>Pa&amp;rar         </translation>
    </message>
    <message>
        <source>Stop conversion</source>
        <translation>Parar a extração</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Quillon Options</source>
        <translation>Opções do Quillon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Set the output directory</source>
        <translation>Pasta onde os arquivos de áudio são gravados</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Selecionar a pasta de saída</translation>
    </message>
    <message>
        <source>according to input file name</source>
        <translation>pelo nome do arquivo de origem</translation>
    </message>
    <message>
        <source>with number</source>
        <translation>por número</translation>
    </message>
    <message>
        <source>Set the naming method for the output file</source>
        <translation>Como nomear os arquivos de saída</translation>
    </message>
    <message>
        <source>Give each audio file the modification time of its video</source>
        <translation>Dar a cada arquivo de áudio a data de modificação do seu vídeo</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeira</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Which sound track of a video with several: the first, one in a language, or all</source>
        <translation>Qual faixa de áudio usar de um vídeo com várias: a primeira, a de um idioma ou todas</translation>
    </message>
    <message>
        <source>Bring every audio file to the same loudness, measured first, its dynamics kept</source>
        <translation>Levar todos os arquivos de áudio ao mesmo volume, medido antes, mantendo a dinâmica</translation>
    </message>
    <message>
        <source>Split a video with chapters into one audio file for each</source>
        <translation>Dividir um vídeo com capítulos em um arquivo de áudio para cada capítulo</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>How many files are extracted at the same time</source>
        <translation>Quantos arquivos são extraídos ao mesmo tempo</translation>
    </message>
    <message>
        <source>A video whose audio file is already there and whole is not extracted again; a cut one is</source>
        <translation>Um vídeo cujo arquivo de áudio já existe e está completo não é extraído de novo; se o arquivo estiver cortado, é</translation>
    </message>
    <message>
        <source>Quillon Light</source>
        <translation>Quillon Claro</translation>
    </message>
    <message>
        <source>Quillon Dark</source>
        <translation>Quillon Escuro</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Outro…</translation>
    </message>
    <message>
        <source>The look of the window: light, dark, as the desktop prefers, or a theme file</source>
        <translation>Aparência da janela: clara, escura, conforme a preferência da área de trabalho ou um arquivo de tema</translation>
    </message>
    <message>
        <source>The colour scheme and size of the theme file</source>
        <translation>Esquema de cores e tamanho do arquivo de tema</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded</source>
        <translation>Não foi possível carregar o tema %1</translation>
    </message>
    <message>
        <source>The theme of the program could not be loaded</source>
        <translation>Não foi possível carregar o tema do programa</translation>
    </message>
    <message>
        <source>The theme %1 could not be loaded; Quillon Light is used instead</source>
        <translation>Não foi possível carregar o tema %1; em seu lugar é usado o Quillon Claro</translation>
    </message>
    <message>
        <source>Please make sure the directory exists</source>
        <translation>Verifique se a pasta de saída existe</translation>
    </message>
    <message>
        <source>Set options to control Quillon</source>
        <translation>Ajuste as opções do Quillon</translation>
    </message>
    <message>
        <source>File List(*.lst)</source>
        <translation>Listas de tarefas (*.lst)</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Escolher um tema</translation>
    </message>
    <message>
        <source>Visual styles and themes (*.msstyles *.theme)</source>
        <translation>Estilos visuais e temas (*.msstyles *.theme)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add video file to batch convert to Flash</source>
        <translation>Adicionar vídeos à lista de tarefas</translation>
    </message>
    <message>
        <source>Load file file list</source>
        <translation>Abrir uma lista de tarefas</translation>
    </message>
    <message>
        <source>The list is not saved over one of its videos: %1</source>
        <translation>A lista não pode ser salva sobre um dos seus próprios vídeos: %1</translation>
    </message>
    <message>
        <source>Busy! Please stop the conversion before exit</source>
        <translation>Extração em andamento. Pare-a antes de sair</translation>
    </message>
    <message>
        <source>Quillon: the batch has ended</source>
        <translation>Quillon: a extração em lote terminou</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 requer um valor</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opção desconhecida %1 (veja --help)</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set); quillon-cli works without one</source>
        <translation>não há tela para abrir a janela (DISPLAY não está definida); o quillon-cli funciona sem tela</translation>
    </message>
    <message>
        <source>cannot open the display %1; quillon-cli works without one</source>
        <translation>não foi possível abrir a tela %1; o quillon-cli funciona sem tela</translation>
    </message>
</context>
</TS>
