#!/bin/sh
# Installs what Quillon needs on Debian 12, only what is missing:
#   install-deps.sh run    building the programs and running them (./run)
#   install-deps.sh        that, and what the tests and benchmarks need (./run-tests)
set -e
run="cmake ninja-build g++ pkg-config qt6-base-dev qt6-l10n-tools qt6-translations-l10n zlib1g-dev libxcb1-dev libxcb-xkb-dev ffmpeg fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei"
tests="libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream bash-completion shared-mime-info xvfb xauth imagemagick exfat-fuse exfatprogs fusefat dosfstools slurm-wlm munge openbox trayer xdotool x11-utils dbus at-spi2-core python3-pyatspi weston qt6-wayland"
packages=$run
[ "${1:-all}" = run ] || packages="$run $tests"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
fi
