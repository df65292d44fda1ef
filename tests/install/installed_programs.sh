#!/bin/sh
# Installs the build into a temporary prefix and uses the installed programs
# as an ordinary user would: the converter launcher is found in the package's
# own folder, the settings land in the user's configuration folder, and
# nothing is ever written beside the programs.
#   installed_programs.sh BUILD_DIR
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
cd "$tmp/prefix"
find . -type f | sed 's|^\./||' | sort >"$tmp/installed"
{
    echo bin/quillon
    echo bin/quillon-cli
    echo libexec/quillon/videoenc.dll
    echo share/applications/io.github.quillon.Quillon.desktop
    echo share/mime/packages/quillon.xml
    echo share/bash-completion/completions/quillon-cli
    echo share/zsh/vendor-completions/_quillon-cli
    echo share/doc/quillon/manual.html
    echo share/doc/quillon/README.md
    for lang in de es fr it ja pt_BR ru zh_CN; do echo "share/quillon/translations/quillon_$lang.qm"; done
    for size in 128 16 22 24 256 32 48 64; do echo "share/icons/hicolor/${size}x${size}/apps/quillon.png"; done
    echo share/icons/hicolor/scalable/apps/quillon.svg
    echo share/man/man1/quillon-cli.1.gz
    echo share/man/man1/quillon.1.gz
    echo share/metainfo/io.github.quillon.Quillon.metainfo.xml
    echo share/doc/quillon/changelog.gz
    echo share/doc/quillon/copyright
} | sort >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/installed" || fail "the installed files differ"

# A display of its own: a window open elsewhere must not take the files.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen DISPLAY=":install-test-$$"
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR
mkdir -p "$HOME" "$tmp/out"
ffmpeg -nostdin -v error -f lavfi -i testsrc=size=64x48:rate=5:duration=1 -f lavfi -i sine=duration=1 \
    -c:v mpeg4 -c:a aac "$tmp/clip.mp4"
ls -la bin libexec/quillon >"$tmp/before"

line=$(bin/quillon-cli -q -f mp3 -r 44100 -b 128 -o "$tmp/out" "$tmp/clip.mp4")
[ "$line" = "$(printf 'Done\t%s\t%s\t' "$tmp/clip.mp4" "$tmp/out/clip.MP3")" ] || fail "quillon-cli said: $line"
[ "$(bin/quillon --version)" = "$(bin/quillon-cli --version | sed 's/^quillon-cli/quillon/')" ] ||
    fail "quillon --version"

# The window's own arguments: a usage error, and no display, are said in a
# line (no toolkit abort); help wins over files.
code=0; said=$(bin/quillon --bogus 2>&1) || code=$?
[ "$code:$said" = "2:quillon: unknown option --bogus (see --help)" ] || fail "quillon --bogus: $code $said"
code=0; said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bin/quillon "$tmp/clip.mp4" 2>&1) || code=$?
case "$code:$said" in "1:quillon: no display to open the window on"*) ;; *) fail "without a display: $code $said" ;; esac
code=0; said=$(env -u QT_QPA_PLATFORM bin/quillon -display :4711 2>&1) || code=$?
case "$code:$said" in "1:quillon: cannot open the display :4711"*) ;; *) fail "an unreachable display: $code $said" ;; esac
[ "$(bin/quillon --help x | head -1)" = "Usage: quillon [OPTION...] [FILE...]" ] || fail "quillon --help x"

# The window, ended from outside, writes its settings as it goes.
bin/quillon "$tmp/clip.mp4" >/dev/null 2>&1 &
window=$!
sleep 3
kill -TERM "$window"
wait "$window" || fail "the window ended with $?"
[ -f "$XDG_CONFIG_HOME/quillon/strings.ini" ] || fail "no settings in $XDG_CONFIG_HOME/quillon"
ls -la bin libexec/quillon >"$tmp/after"
diff -u "$tmp/before" "$tmp/after" || fail "something was written beside the programs"

# Without its launcher the program says where it looked, and why.
mv libexec/quillon/videoenc.dll "$tmp/"
message=$(bin/quillon-cli -q -o "$tmp/out" "$tmp/clip.mp4" 2>&1 >/dev/null || true)
case $message in
*"could not be run from $tmp/prefix/bin/videoenc.dll, $tmp/prefix/bin/../libexec/quillon/videoenc.dll or "*": No such file or directory"*) ;;
*) fail "without the launcher: $message" ;;
esac
# Each man page names every option its program's --help names.
for option in $(bin/quillon --help | grep -oE -- '(^|[ (])--?[a-z][a-z-]*' | tr -d ' (' | sort -u); do
    zcat share/man/man1/quillon.1.gz | grep -qF "$(echo "$option" | sed 's/-/\\-/g')" ||
        fail "quillon(1) does not name $option"
done
# The man page names every option --help names.
for option in $(bin/quillon-cli --help | grep -o '\-\-[a-z][a-z-]*' | sort -u); do
    zcat share/man/man1/quillon-cli.1.gz | grep -qF "$(echo "$option" | sed 's/-/\\-/g')" ||
        fail "quillon-cli(1) does not name $option"
done
# Completion: the scripts know every option of --help and none that it lacks,
# and bash completes an option and a format.
bash_script=share/bash-completion/completions/quillon-cli zsh_script=share/zsh/vendor-completions/_quillon-cli
helped=$(bin/quillon-cli --help | grep -E '^ +-' | grep -oE -- '(^| )(--[a-z][a-z-]*|-[a-z0]\b)' | tr -d ' ' | sort -u)
for option in $helped; do
    grep -qe "[^a-z-]$option\b" "$bash_script" || fail "the bash completion lacks $option"
    grep -qe "$option" "$zsh_script" || fail "the zsh completion lacks $option"
done
for option in $(sed -n "/compgen -W '-f/,/' -- /p" "$bash_script" | grep -oE -- '(^|[ '"'"'])--?[a-z0-9][a-z0-9-]*' | tr -d " '" | sort -u); do
    echo "$helped" | grep -qx -- "$option" || fail "the bash completion offers $option, which --help does not name"
done
if [ -f /usr/share/bash-completion/bash_completion ]; then
    complete_line() {
        bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            _quillon_cli; echo "${COMPREPLY[*]}"' - "$bash_script" "$@"
    }
    [ "$(complete_line quillon-cli --split)" = "--split-chapters" ] || fail "completion of --split: $(complete_line quillon-cli --split)"
    [ "$(complete_line quillon-cli -f F)" = "FLAC" ] || fail "completion of -f F: $(complete_line quillon-cli -f F)"
fi

# The desktop file and the metainfo are valid where the validators are installed.
if command -v desktop-file-validate >/dev/null; then
    # SingleMainWindow is of the format's version 1.5, newer than some
    # validators (Debian 12's): only that complaint is let pass.
    said=$(desktop-file-validate share/applications/io.github.quillon.Quillon.desktop 2>&1 |
        grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' || true)
    [ -z "$said" ] || fail "the desktop file: $said"
fi
# The desktop file names the canonical MIME types of shared-mime-info (no
# aliases, nothing it does not know), and our own for job lists, which the
# MIME database takes.
if [ -d /usr/share/mime/video ]; then
    for type in $(sed -n 's/^MimeType=//p' share/applications/io.github.quillon.Quillon.desktop | tr ';' ' '); do
        [ "$type" = application/x-quillon-list ] || [ -f "/usr/share/mime/$type.xml" ] ||
            fail "the desktop file's $type is no canonical MIME type"
    done
fi
if command -v update-mime-database >/dev/null; then
    mkdir -p "$tmp/mime/packages"
    cp share/mime/packages/quillon.xml "$tmp/mime/packages/"
    update-mime-database "$tmp/mime" 2>&1 | grep -i "error\|warning" && fail "the MIME package"
    grep -q "#Quillon File List" "$tmp/mime/magic" || fail "job lists are not known by their first line"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net share/metainfo/io.github.quillon.Quillon.metainfo.xml >/dev/null ||
        fail "the metainfo"
fi
echo "installed programs: OK"
