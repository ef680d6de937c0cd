#!/usr/bin/env bash
# The game as a family gets it: installed, then played from where it was installed.
#   installed_session.sh prefix BUILD SESSION OUTDIR   cmake --install into OUTDIR/prefix
#   installed_session.sh deb BUILD SESSION OUTDIR      cpack -G DEB, its control data checked, unpacked into
#                                                      OUTDIR/root as dpkg would
# Then: every file a desktop needs is in place (validated where desktop-file-validate and appstreamcli
# are installed), the program says it reads its pictures from beside itself, and SESSION (a session file,
# tests/sessions/README) plays through the installed program, started from an unrelated folder.
set -euo pipefail
mode="$1"
build="$(realpath "$2")"
session="$(realpath "$3")"
out="$4"
here="$(dirname "$(realpath "$0")")"
rm -rf "$out"
mkdir -p "$out"
out="$(realpath "$out")"
fail() {
    echo "$*" >&2
    exit 1
}

case "$mode" in
    prefix)
        cmake --install "$build" --prefix "$out/prefix" > "$out/install.log"
        prefix="$out/prefix"
        ;;
    deb)
        (cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/package" > "$out/cpack.log") ||
            { cat "$out/cpack.log"; fail "cpack failed"; }
        deb="$(ls "$out"/package/*.deb)"
        dpkg-deb --info "$deb" > "$out/info.txt"
        dpkg-deb --contents "$deb" > "$out/contents.txt"
        # The libraries it links and the fonts it asks for by name come with it.
        for need in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
                    libpugixml1v5 libfontconfig1 fonts-dejavu-core fonts-noto-cjk fonts-wqy-microhei; do
            grep -q "Depends:.*$need" "$out/info.txt" || { cat "$out/info.txt"; fail "the package does not depend on $need"; }
        done
        grep -q "Section: games" "$out/info.txt" || fail "the package is not in the games section"
        dpkg-deb -x "$deb" "$out/root"
        prefix="$out/root/usr"
        ;;
    *) fail "mode is prefix or deb, not $mode" ;;
esac

id="org.bosqueclaro.tiko"
for f in bin/tiko share/tiko/resources/XML/cadenas.xml share/tiko/assets/art/tiko_neutral.svg \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
    [[ -e "$prefix/$f" ]] || fail "not installed: $f"
done
[[ "$(ls "$prefix/share/tiko/assets/art" | wc -l)" == "$(ls "$here/../../assets/art"/*.svg | wc -l)" ]] ||
    fail "not every picture was installed"
grep -q "^Categories=Education;Game;KidsGame;" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry is not in Education and Game for children"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" > "$out/appstream.log" 2>&1 ||
        { cat "$out/appstream.log"; fail "the AppStream metadata is not valid"; }
fi

cd "$out"
env -u TIKO_ROOT "$prefix/bin/tiko" --version > version.txt
grep -q "pictures and texts: $prefix/share/tiko" version.txt || { cat version.txt; fail "the installed program does not read its own pictures"; }
env -u TIKO_ROOT "$here/../sessions/run_session.sh" "$prefix/bin/tiko" "$session" "$out/session"
