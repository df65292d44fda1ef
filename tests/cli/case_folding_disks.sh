#!/bin/bash
# Two runs at once, and one run with two extractions at once, split sources
# whose names differ only in letter case into chapters on a disk that folds
# case, as USB sticks and camera cards do: exFAT through exfat-fuse and FAT
# through fusefat. Those drivers give each spelling of a name a node (and an
# inode number) of its own, so a lock under one spelling goes unseen under
# another, and exfat-fuse dies when a file open under one spelling is removed
# under another. Every Done line must name a file that is there, and the
# disk must still be mounted afterwards.
#   case_folding_disks.sh BUILD_DIR
# Skipped (exit 77), saying why, where nothing can be mounted.
set -u
build=$(cd "$1" && pwd)
cli="$build/quillon-cli"
skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "mounting the disk images needs root"
[ -e /dev/fuse ] || skip "there is no /dev/fuse"
for tool in losetup mount.exfat-fuse mkfs.exfat fusefat mkfs.vfat fusermount ffmpeg; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
tmp=$(mktemp -d)
loop=""
cleanup() {
    for m in "$tmp"/mnt-*; do mountpoint -q "$m" 2>/dev/null && { fusermount -u "$m" 2>/dev/null || umount -l "$m"; }; done
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cat >"$tmp/chapters.txt" <<'META'
;FFMETADATA1
[CHAPTER]
TIMEBASE=1/1000
START=0
END=1000
title=One
[CHAPTER]
TIMEBASE=1/1000
START=1000
END=2000
title=Two
[CHAPTER]
TIMEBASE=1/1000
START=2000
END=3000
title=Three
META
mkdir -p "$tmp/srcA" "$tmp/srcB"
ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=3:s=32x24:r=5 -f lavfi -i sine=d=3 -i "$tmp/chapters.txt" \
    -map 0 -map 1 -map_metadata 2 -c:v mpeg4 -c:a aac "$tmp/srcA/Clip.mkv" || fail "no source clip"
cp "$tmp/srcA/Clip.mkv" "$tmp/srcB/clip.mkv"

# Every Done line names a file that is there, each file once; nothing of
# ours is left behind.
check() {
    local disk=$1 what=$2 results=$3 folder=$4
    local done_lines
    done_lines=$(grep -c '^Done' "$results")
    [ "$done_lines" = 6 ] || { cat "$results"; fail "$disk, $what: $done_lines Done lines, not 6"; }
    grep '^Done' "$results" | cut -f3 | while read -r file; do
        [ -f "$file" ] || fail "$disk, $what: Done names $file, which is not there"
    done || exit 1
    [ "$(grep '^Done' "$results" | cut -f3 | tr '[:upper:]' '[:lower:]' | sort -u | wc -l)" = 6 ] ||
        fail "$disk, $what: two entries name one file"
    [ "$(ls -A "$folder" | grep -v "^.quillon-done$" | grep -c quillon)" = 0 ] ||
        fail "$disk, $what: left $(ls -A "$folder" | grep quillon)"
}

run_on() {
    local disk=$1 mnt=$2
    mkdir -p "$mnt/out" "$mnt/j2"
    # Two runs at once, into the folder under two spellings of its name.
    "$cli" -q -f mp3 -r 44100 -b 128 --split-chapters -o "$mnt/out" "$tmp/srcA/Clip.mkv" >"$tmp/a.txt" 2>&1 &
    "$cli" -q -f mp3 -r 44100 -b 128 --split-chapters -o "$mnt/OUT" "$tmp/srcB/clip.mkv" >"$tmp/b.txt" 2>&1
    wait
    cat "$tmp/a.txt" "$tmp/b.txt" >"$tmp/two.txt"
    mountpoint -q "$mnt" && ls "$mnt" >/dev/null || fail "$disk: the disk is gone after two runs"
    check "$disk" "two runs" "$tmp/two.txt" "$mnt/out"
    "$cli" -q -f mp3 -r 44100 -b 128 --split-chapters -j2 -o "$mnt/j2" "$tmp/srcA/Clip.mkv" "$tmp/srcB/clip.mkv" \
        >"$tmp/j2.txt" 2>&1
    mountpoint -q "$mnt" && ls "$mnt" >/dev/null || fail "$disk: the disk is gone after -j2"
    check "$disk" "-j2" "$tmp/j2.txt" "$mnt/j2"
    echo "$disk: two runs and -j2 kept every output"
}

truncate -s 64M "$tmp/exfat.img" "$tmp/fat.img"
mkfs.exfat "$tmp/exfat.img" >/dev/null 2>&1 || fail "mkfs.exfat"
mkfs.vfat "$tmp/fat.img" >/dev/null 2>&1 || fail "mkfs.vfat"
mkdir -p "$tmp/mnt-exfat" "$tmp/mnt-fat"
mounted=0
if loop=$(losetup -f --show "$tmp/exfat.img" 2>/dev/null) && mount.exfat-fuse "$loop" "$tmp/mnt-exfat" >/dev/null 2>&1; then
    run_on exFAT "$tmp/mnt-exfat"
    mounted=$((mounted + 1))
else
    echo "exFAT: cannot be mounted here (no loop device or no FUSE)"
fi
if fusefat -o rw+ "$tmp/fat.img" "$tmp/mnt-fat" >/dev/null 2>&1 && mountpoint -q "$tmp/mnt-fat"; then
    run_on FAT "$tmp/mnt-fat"
    mounted=$((mounted + 1))
else
    echo "FAT: cannot be mounted here (no FUSE)"
fi
[ "$mounted" -gt 0 ] || skip "neither disk image could be mounted"
