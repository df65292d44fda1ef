#!/bin/bash
# The README's Slurm job array, as it stands there, on a one-node cluster of
# our own on localhost (munge, slurmctld, slurmd; processes tracked by
# /proc, no control groups): ten tasks over a library whose folders repeat
# each other's file names and hold a few bad files. One task is cancelled
# half-way and requeued; a finished one is submitted again on its own, as the
# README says. Afterwards every good source has exactly one whole output, at
# its folder's place, with no "(1)" copies; every source's last line in the
# shared results file is its final state; and the second runs made only what
# the first had not.
#   slurm_cluster.sh BUILD_DIR SOURCE_DIR
# Skipped (exit 77), saying why, where no cluster can be started.
set -u
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in munged munge slurmctld slurmd sbatch scontrol squeue scancel sinfo ffmpeg ffprobe; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: slurm-wlm, munge)"
done
[ "$(id -u)" = 0 ] || skip "slurmd launches its tasks as root here"

tmp=$(mktemp -d)
chmod 755 "$tmp"
cleanup() {
    [ -n "${SLURM_CONF:-}" ] && scancel --quiet --user=root 2>/dev/null
    for pidfile in "$tmp"/slurmd.pid "$tmp"/slurmctld.pid "$tmp"/munged.pid; do
        [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    sleep 0.5
    rm -rf "$tmp"
}
trap cleanup EXIT

# A free TCP port on localhost.
free_port() {
    local port
    while :; do
        port=$((20000 + RANDOM % 20000))
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
    done
}

# --- The cluster -----------------------------------------------------------
mkdir -p "$tmp/state" "$tmp/spool"
head -c 1024 /dev/urandom >"$tmp/munge.key"
chmod 400 "$tmp/munge.key"
munged -f --socket="$tmp/munge.sock" --key-file="$tmp/munge.key" --log-file="$tmp/munged.log" \
    --pid-file="$tmp/munged.pid" --seed-file="$tmp/munged.seed" || skip "munged does not start: $(tail -1 "$tmp/munged.log")"
node=$(hostname -s)
cat >"$tmp/slurm.conf" <<CONF
ClusterName=quillon-test
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$tmp/munge.sock
CredType=cred/munge
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$tmp/slurmctld.pid
SlurmdPidFile=$tmp/slurmd.pid
SlurmctldLogFile=$tmp/slurmctld.log
SlurmdLogFile=$tmp/slurmd.log
PlugStackConfig=$tmp/plugstack.conf
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
MpiDefault=none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
KillWait=15
NodeName=$node NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=main Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
: >"$tmp/plugstack.conf"
export SLURM_CONF="$tmp/slurm.conf"
slurmctld -c -i || skip "slurmctld does not start: $(tail -2 "$tmp/slurmctld.log")"
slurmd || skip "slurmd does not start: $(tail -2 "$tmp/slurmd.log")"
for _ in $(seq 50); do
    [ "$(sinfo -h -o %t 2>/dev/null)" = idle ] && break
    sleep 0.2
done
[ "$(sinfo -h -o %t 2>/dev/null)" = idle ] || skip "the node never came up: $(tail -2 "$tmp/slurmd.log")"

# --- The library -----------------------------------------------------------
# Three years of a camera's clips, the same names in each; a few clips of the
# fourth task are long, so that it can be cancelled half-way. Every clip
# sounds differently.
shared="$tmp/shared"
videos="$shared/videos"
mkdir -p "$videos/2019" "$videos/2020" "$videos/2021" "$shared/audio" "$shared/logs"
list="$shared/list.txt"
: >"$list"
n=0
jobs=()
for year in 2019 2020 2021; do
    for i in $(seq -w 1 19); do
        case $year in 2019) ext=mkv ;; 2020) ext=mp4 ;; *) ext=MOV ;; esac
        file="$videos/$year/IMG_00$i.$ext"
        seconds=2
        [ $((n % 10)) = 3 ] && seconds=60
        jobs+=("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=$seconds:s=32x24:r=5 -f lavfi -i sine=f=$((200 + 7 * n)):d=$seconds -c:v mpeg4 -c:a aac -shortest '$file'")
        echo "$file" >>"$list"
        n=$((n + 1))
    done
done
printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -I{} sh -c '{}' || fail "no clips made"
# The bad ones: no video at all, a clip without sound, a clip cut short.
echo "not a video" >"$videos/2019/notes.mp4"
ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=2:s=32x24:r=5 -c:v mpeg4 "$videos/2020/silent.mp4"
head -c 4000 "$videos/2021/IMG_0001.MOV" >"$videos/2021/cut.MOV"
printf '%s\n' "$videos/2019/notes.mp4" "$videos/2020/silent.mp4" "$videos/2021/cut.MOV" >>"$list"
sources=$(wc -l <"$list")
bad=3

# --- The README's job script, as it stands there ---------------------------
# The block after the line that names job.sh, with /shared/ moved here.
awk '/`job.sh`/ { found = 1; next } found && /^```sh/ { inside = 1; next } inside && /^```/ { exit } inside' \
    "$source_dir/README.md" | sed "s|/shared/|$shared/|g" >"$tmp/job.sh"
grep -q -- '--shard' "$tmp/job.sh" || fail "README.md has no job.sh"
export PATH="$build:$PATH"
command -v quillon-cli >/dev/null || fail "no quillon-cli in $build"

job=$(sbatch --parsable "$tmp/job.sh") || fail "sbatch refused the README's job.sh"
job=${job%%;*}
# Task 3 is cancelled once it has made part of its shard.
results="$shared/results.tsv"
cancelled=0
for _ in $(seq 600); do
    task3=$(awk -F'\t' '$2 ~ /IMG_00(04|14)\.mkv$|IMG_00(05|15)\.mp4$|IMG_00(06|16)\.MOV$/' "$results" 2>/dev/null | grep -c '^Done')
    if [ "$task3" -ge 1 ]; then
        scancel "${job}_3"
        cancelled=1
        break
    fi
    sleep 0.1
done
[ "$cancelled" = 1 ] || fail "task 3 made nothing in a minute: $(cat "$shared"/logs/* 2>/dev/null)"
wait_all() {
    for _ in $(seq 900); do
        [ -z "$(squeue -h -j "$1" 2>/dev/null)" ] && return
        sleep 0.2
    done
    fail "job $1 did not end: $(squeue)"
}
wait_all "$job"
first_done=$(grep -c '^Done' "$results")
before_requeue=$(mktemp -p "$tmp")
cp "$results" "$before_requeue"
outputs_now() { find "$shared/audio" -name '*.MP3' -printf '%p %s %T@ %i\n' | sort; }
outputs_now >"$tmp/audio-before"

# Requeued in its array (and started at once, not after Slurm's delay).
scontrol requeue "${job}_3" || fail "scontrol requeue"
scontrol update jobid="${job}_3" starttime=now
wait_all "$job"
# A finished task submitted again on its own, with its place.
again=$(sbatch --parsable --array=5 --export=ALL,SHARD=5/10 "$tmp/job.sh") || fail "sbatch --array=5"
wait_all "${again%%;*}"

# --- What there is -----------------------------------------------------------
# Every source's last line is its final state: Done for the good ones, with a
# whole output; Error for the bad ones.
awk -F'\t' '{ last[$2] = $0 } END { for (s in last) print last[s] }' "$results" | sort >"$tmp/final"
[ "$(wc -l <"$tmp/final")" = "$sources" ] || fail "$(wc -l <"$tmp/final") sources in the results, not $sources"
[ "$(grep -c '^Done' "$tmp/final")" = $((sources - bad)) ] || { cat "$tmp/final"; fail "not every good source ends Done"; }
[ "$(grep -c '^Error' "$tmp/final")" = "$bad" ] || { cat "$tmp/final"; fail "not every bad source ends Error"; }
while IFS=$'\t' read -r state source output reason; do
    [ "$state" = Done ] || continue
    year=$(basename "$(dirname "$source")")
    name=$(basename "$source")
    [ "$output" = "$shared/audio/$year/${name%.*}.MP3" ] || fail "$source went to $output"
    [ -f "$output" ] || fail "$output is not there"
    want=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$source")
    got=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$output")
    awk -v w="$want" -v g="$got" 'BEGIN { exit !(g > w - 0.3 && g < w + 0.3) }' ||
        fail "$output holds $got s of $source's $want s"
done <"$tmp/final"
outputs=$(find "$shared/audio" -type f ! -name .quillon-done | wc -l)
[ "$outputs" = $((sources - bad)) ] || { find "$shared/audio" -type f; fail "$outputs files for $((sources - bad)) good sources"; }
find "$shared/audio" -name '*(*' | grep -q . && fail "copies: $(find "$shared/audio" -name '*(*')"

# The requeued task made what its first run had not, and nothing again; the
# task submitted again made nothing.
redone=$(tail -n +"$(($(wc -l <"$before_requeue") + 1))" "$results" | grep '^Done' | grep -vc 'Already extracted')
made_first=$(grep '^Done' "$before_requeue" | cut -f2 | sort -u | wc -l)
[ $((made_first + redone)) = $((sources - bad)) ] ||
    fail "the first run made $made_first, the second ones $redone, of $((sources - bad))"
[ "$(grep -c 'Already extracted' "$results")" -ge 6 ] || fail "task 5's second run was not skipped"
# Outputs the first run made are the very files (same time) they were.
outputs_now >"$tmp/audio-after"
[ -z "$(comm -23 "$tmp/audio-before" "$tmp/audio-after")" ] ||
    fail "made again: $(comm -23 "$tmp/audio-before" "$tmp/audio-after")"
echo "ten tasks, one cancelled after $first_done outputs in all and requeued, one submitted again:"
echo "$((sources - bad)) outputs, each once, $bad errors, $redone made by the second runs"
