#!/usr/bin/env bash
# Builds the .deb from the build tree, installs it into a throw-away root and
# checks that the programs, the desktop entry, the icon and the metainfo are in
# it and that it depends on Debian's Qt 6 packages.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/*.deb | head -1)"
[ -f "$deb" ] || { echo "no .deb built"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/lumivo usr/bin/lumivo-cli \
         usr/share/applications/org.lumivo.Lumivo.desktop \
         usr/share/icons/hicolor/scalable/apps/org.lumivo.Lumivo.svg \
         usr/share/metainfo/org.lumivo.Lumivo.metainfo.xml; do
    [ -e "$work/root/$f" ] || { echo "missing in package: $f"; exit 1; }
done
[ -x "$work/root/usr/bin/lumivo" ] || { echo "lumivo not executable"; exit 1; }
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$lib" <<<"$depends" || { echo "missing dependency on $lib"; exit 1; }
done
echo "package ok: $(basename "$deb")"
