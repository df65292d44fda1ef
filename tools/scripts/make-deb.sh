#!/bin/sh
# Builds what the package holds (the two programs, the launcher, the man
# pages, the translations and the manual) for the prefix /usr, packs it as a
# Debian package, build/package/quillon_VERSION_ARCH.deb, then shows what it
# holds and checks it with lintian where that is installed. Two runs on the
# same tree give the same bytes: file dates are those of the last commit
# (SOURCE_DATE_EPOCH, unless set). Installing it needs root:
#   apt-get install ./build/package/quillon_*.deb
set -eu
cd "$(dirname "$0")/../.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
export SOURCE_DATE_EPOCH
cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/quillon_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/quillon_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
if command -v lintian >/dev/null; then
    lintian --info "$deb" || true
fi
echo "$deb"
