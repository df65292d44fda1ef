# bash completion for quillon-cli                        -*- shell-script -*-
# Its options and their values; the tests check them against quillon-cli --help.

_quillon_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -f | --format)
            COMPREPLY=($(compgen -W 'MP3 MP4 3GP WMA WAV AU AIFF OGG Original FLAC OPUS' -- "$cur"))
            return
            ;;
        -r | --sample-rate)
            COMPREPLY=($(compgen -W '11025 22050 44100 48000 source' -- "$cur"))
            return
            ;;
        --channels)
            COMPREPLY=($(compgen -W 'stereo source' -- "$cur"))
            return
            ;;
        -b | --bit-rate)
            COMPREPLY=($(compgen -W '16 24 32 48 56 96 112 128 160 192 224 256 320' -- "$cur"))
            return
            ;;
        -t | --track)
            COMPREPLY=($(compgen -W 'first all eng deu fra spa ita por rus zho jpn' -- "$cur"))
            return
            ;;
        -j | --jobs)
            COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16' -- "$cur"))
            return
            ;;
        -o | --output-dir)
            _filedir -d
            return
            ;;
        --from-file | --save-list | --results)
            _filedir
            return
            ;;
        --keep-tree)
            _filedir -d
            return
            ;;
        --shard)
            COMPREPLY=($(compgen -W 'auto' -- "$cur"))
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-f --format -r --sample-rate -b --bit-rate -m --mono --channels -t --track
            --normalize --normalize= --no-normalize --split-chapters --no-split-chapters --keep-dates
            --no-keep-dates -o --output-dir --numbered --overwrite -j --jobs --from-file -0 --null
            --shard --skip-done --keep-tree --results --no-settings --probe --save-list --json -q --quiet -h
            --help --version' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir
} &&
    complete -F _quillon_cli quillon-cli
