#!/usr/bin/env bash
# Builds the two .deb files from the build tree and checks each: its files, its
# dependencies (lumivo-cli without Qt Gui or Widgets), one version everywhere,
# the metainfo naming only the package's own programs, English and German man
# pages that `man -k` finds, and lintian with no error and no warning.
#
#   check-package.sh <build dir> <project version>
#
# Exits 77 (skipped) where dpkg-deb or cpack's Debian tools are missing.
set -euo pipefail
build="$1"
version="$2"
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool on this system"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
arch="$(dpkg --print-architecture)"

files_lumivo_cli=(
    usr/bin/lumivo-cli
    usr/share/man/man1/lumivo-cli.1.gz
    usr/share/man/de/man1/lumivo-cli.1.gz
    usr/share/bash-completion/completions/lumivo-cli
    usr/share/metainfo/org.lumivo.Lumivo.Cli.metainfo.xml
    usr/share/doc/lumivo-cli/copyright
    usr/share/doc/lumivo-cli/changelog.gz
    usr/share/doc/lumivo-cli/README.md
)
files_lumivo=(
    usr/bin/lumivo
    usr/share/man/man1/lumivo.1.gz
    usr/share/man/de/man1/lumivo.1.gz
    usr/share/applications/org.lumivo.Lumivo.desktop
    usr/share/icons/hicolor/scalable/apps/org.lumivo.Lumivo.svg
    usr/share/metainfo/org.lumivo.Lumivo.metainfo.xml
    usr/share/doc/lumivo/copyright
    usr/share/doc/lumivo/changelog.gz
    usr/share/doc/lumivo/README.md
)

# check_package <package> <metainfo> <depends...> -- <must not depend...>
check_package() {
    local package="$1" metainfo="$2"
    shift 2
    local deb="$work/out/${package}_${version}_${arch}.deb"
    [ -f "$deb" ] || fail "no $(basename "$deb"); built: $(ls "$work/out")"
    local root="$work/root-$package"
    dpkg-deb -x "$deb" "$root"

    local -n files="files_${package//-/_}"
    for f in "${files[@]}"; do
        [ -e "$root/$f" ] || fail "$package: missing $f"
    done
    [ -x "$root/usr/bin/$package" ] || fail "$package: program not executable"
    # Nothing of the other package slips in.
    local listed unexpected
    listed="$(cd "$root" && find . -type f | sed 's|^\./||' | sort)"
    unexpected="$(comm -23 <(echo "$listed") <(printf '%s\n' "${files[@]}" \
        "usr/share/lintian/overrides/$package" | sort))"
    [ -z "$unexpected" ] || fail "$package: unexpected files: $unexpected"

    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$package: package version"
    grep -q "<release version=\"$version\"" "$root/$metainfo" || fail "$package: no metainfo release $version"
    local provides
    provides="$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$root/$metainfo")"
    [ "$provides" = "$package" ] || fail "$package: metainfo provides '$provides'"
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^lumivo ($version) " ||
        fail "$package: changelog does not start with $version"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$root/usr/share/doc/$package/copyright" || fail "$package: copyright not machine-readable"
    grep -q 'GeoNames' "$root/usr/share/doc/$package/copyright" || fail "$package: no GeoNames credit"

    # The English page in man1, the German one in de/man1, umlauts intact; both
    # name the version.
    local page
    page="$(zcat "$root/usr/share/man/man1/$package.1.gz")"
    grep -q '^\.SH NAME' <<<"$page" || fail "$package: English man page headings not English"
    grep -q 'Sun and Moon calculator' <<<"$page" || fail "$package: English man page name"
    grep -q '^\.SH "SEE ALSO"' <<<"$page" || fail "$package: English man page without SEE ALSO"
    ! grep -q 'Rechner\|Ausgabe' <<<"$page" || fail "$package: German text in the English man page"
    grep -q "Lumivo $version" <<<"$page" || fail "$package: English man page version"
    page="$(zcat "$root/usr/share/man/de/man1/$package.1.gz")"
    grep -q '^\.SH BEZEICHNUNG' <<<"$page" || fail "$package: German man page headings not German"
    grep -q 'Rechner für Sonne und Mond' <<<"$page" || fail "$package: German man page umlauts broken"
    grep -q "Lumivo $version" <<<"$page" || fail "$package: German man page version"

    local depends
    depends="$(dpkg-deb -f "$deb" Depends)"
    echo "$package Depends: $depends"
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        grep -q "\b$1\b" <<<"$depends" || fail "$package: no dependency on $1"
        shift
    done
    [ $# -gt 0 ] && shift
    for lib in "$@"; do
        ! grep -q "\b$lib\b" <<<"$depends" || fail "$package: depends on $lib"
    done
}

check_package lumivo-cli usr/share/metainfo/org.lumivo.Lumivo.Cli.metainfo.xml \
    libqt6core6 -- libqt6gui6 libqt6widgets6 libqt6svg6
check_package lumivo usr/share/metainfo/org.lumivo.Lumivo.metainfo.xml \
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 -- lumivo-cli

# Both programs tell the package's version.
for program in lumivo lumivo-cli; do
    first="$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root-$program/usr/bin/$program" --version | head -1)"
    [ "$first" = "$program (Lumivo) $version" ] || fail "$program --version: '$first'"
done

# man -k finds both programs' pages in the unpacked packages, the English ones
# in man1 and the German ones in de/man1 (its own index, as mandb keeps it).
if command -v mandb >/dev/null; then
    man_root="$work/man"
    mkdir -p "$man_root/man1" "$man_root/de/man1"
    cp "$work"/root-*/usr/share/man/man1/*.1.gz "$man_root/man1/"
    cp "$work"/root-*/usr/share/man/de/man1/*.1.gz "$man_root/de/man1/"
    mandb -q "$man_root" >/dev/null 2>&1
    mandb -q "$man_root/de" >/dev/null 2>&1
    found="$(man -M "$man_root" -k lumivo)"
    echo "$found"
    grep -q '^lumivo (1) *- Sun and Moon calculator$' <<<"$found" || fail "man -k lumivo: no lumivo(1)"
    grep -q '^lumivo-cli (1) *- Sun and Moon calculator for the command line$' <<<"$found" ||
        fail "man -k lumivo: no lumivo-cli(1)"
    found="$(man -M "$man_root/de" -k lumivo)"
    echo "$found"
    grep -q '^lumivo (1) *- Rechner für Sonne und Mond$' <<<"$found" ||
        fail "man -k lumivo: no German lumivo(1)"
    grep -q '^lumivo-cli (1) *- Rechner für Sonne und Mond auf der Kommandozeile$' <<<"$found" ||
        fail "man -k lumivo: no German lumivo-cli(1)"
else
    echo "man -k not checked: no mandb"
fi

if command -v lintian >/dev/null; then
    report="$(lintian -I -E --pedantic "$work"/out/*.deb 2>&1 || true)"
    [ -z "$report" ] || echo "$report"
    ! grep -E '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
else
    echo "lintian not run: not installed"
fi
echo "packages ok: $(cd "$work/out" && ls ./*.deb | tr '\n' ' ')"
