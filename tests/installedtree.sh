#!/usr/bin/env bash
# Installs a finished build into a temporary prefix and makes its Debian
# package in a temporary folder, then checks both with Debian's own tools and
# starts the packaged program:   installedtree.sh <build folder>
set -euo pipefail

build="$(cd "$1" && pwd)"
id=example.kravelo.Kravelo
work="$(mktemp -d)"
program=""
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a checker; it must succeed and print nothing.
quiet() {
    local out
    if ! out="$("$@" 2>&1)"; then
        fail "$* failed:"$'\n'"$out"
    fi
    [ -z "$out" ] || fail "$* is not quiet:"$'\n'"$out"
}

echo "--- install into a prefix"
prefix="$work/prefix"
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" > "$work/install.log" \
    || fail "cmake --install: $(cat "$work/install.log")"
expected=(
    bin/kravelo
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/kravelo.1.gz
    share/doc/kravelo/README.md
    share/doc/kravelo/LICENSE
    share/doc/kravelo/copyright
    share/doc/kravelo/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
installed="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] \
    || fail "installed files differ from the expected ones:"$'\n'"$installed"
for size in 16 22 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" \
        | grep -q "PNG image data, $size x $size," || fail "the ${size}px icon is not ${size}x${size}"
done

echo "--- desktop entry, metainfo, manual page"
quiet desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Exec=kravelo" "$prefix/share/applications/$id.desktop" || fail "Exec is not kravelo"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli validate"
manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/kravelo.1.gz" \
    2> "$work/man.err")" || fail "man -l: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man warns: $(cat "$work/man.err")"
for word in KraveloLogs.txt -platform -style -stylesheet PDF; do
    grep -q -- "$word" <<< "$manual" || fail "the manual page does not mention $word"
done

echo "--- Debian package"
(cd "$build" && "${CPACK:-cpack}" -G DEB -B "$work/package") > "$work/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$work/cpack.log")"
version="$(grep -m1 -o 'CPACK_PACKAGE_VERSION "[^"]*"' "$build/CPackConfig.cmake" | cut -d'"' -f2)"
deb="$work/package/kravelo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work/package")"
# The version is written in four places; they must agree.
zcat "$prefix/share/doc/kravelo/changelog.gz" | head -1 | grep -qF "kravelo ($version) " \
    || fail "the changelog's last entry is not version $version"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo has no release $version"
grep -qF "Kravelo $version" <<< "$manual" || fail "the manual page is not of version $version"
[ "$(dpkg-deb -f "$deb" Package)" = kravelo ] || fail "the package is not named kravelo"
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no extended description"
depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in libqt5core5a libqt5gui5 libqt5widgets5 libqt5printsupport5 fonts-urw-base35; do
    grep -q "\b$dependency\b" <<< "$depends" || fail "Depends lacks $dependency: $depends"
done
# The application alone: no test and no tool.
binaries="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/bin/.' || true)"
[ "$binaries" = "./usr/bin/kravelo" ] || fail "the package holds other programs: $binaries"
lintian "$deb" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then fail "lintian reports errors"; fi

echo "--- the packaged program starts"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/kravelo" | grep -q ", stripped" || fail "the binary is not stripped"
mkdir "$work/run"
(cd "$work/run" && exec env QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/kravelo") &
program=$!
log="$work/run/KraveloLogs.txt"
for _ in $(seq 300); do
    if [ -f "$log" ] && [ "$(wc -l < "$log")" -ge 3 ]; then break; fi
    kill -0 "$program" 2>/dev/null || fail "the packaged program ended at start"
    sleep 0.1
done
[ -f "$log" ] || fail "the packaged program wrote no log"
sed -n 1p "$log" | grep -q ' Start appliction$' || fail "first log line: $(cat "$log")"
sed -n 2p "$log" | grep -qF ' [length] [spacing] [h tenon] [v tenon] [diametr] [nbr rods] [saved tenon] [weight]' \
    || fail "second log line: $(cat "$log")"
sed -n 3p "$log" | grep -qF ' [2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]' \
    || fail "third log line: $(cat "$log")"
kill -0 "$program" 2>/dev/null || fail "the packaged program did not keep running"
kill "$program"
wait "$program" 2>/dev/null || true
program=""
echo "PASS"
