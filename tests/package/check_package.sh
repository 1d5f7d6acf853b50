#!/usr/bin/env bash
# Builds the Debian package from a configured build tree, unpacks it into a scratch root,
# validates the desktop entry and the AppStream metainfo, and starts the installed program
# under Xvfb from the desktop entry's working directory until its main window shows.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) ||
    fail "cpack did not build the package"
deb=$(ls "$work"/out/zorvel_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no zorvel_*.deb was written"

# Package metadata: the runtime dependencies a clean machine needs.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
    [[ $depends == *"$dep"* ]] || fail "package does not depend on $dep ($depends)"
done

root=$work/root
dpkg -x "$deb" "$root"
app_id=org.zorvel.Zorvel
for f in usr/bin/zorvel usr/share/zorvel/zorvel.ini usr/share/zorvel/zorvelhelp.rtf \
         usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         usr/share/icons/hicolor/32x32/apps/$app_id.png; do
    [[ -s $root/$f ]] || fail "missing or empty in the package: $f"
done
[[ -d $root/usr/share/zorvel/Dbase ]] || fail "missing in the package: usr/share/zorvel/Dbase"
[[ -x $root/usr/bin/zorvel ]] || fail "usr/bin/zorvel is not executable"

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "metainfo is not valid"

path=$(sed -n 's/^Path=//p' "$desktop")
[[ $path == /usr/share/zorvel ]] || fail "desktop entry's Path is $path"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ $exec_line == zorvel ]] || fail "desktop entry's Exec is $exec_line"

# Start the installed program the way the menu does: in the Path= directory (inside the
# scratch root here), with a fresh settings folder.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cat >"$work/start.sh" <<SCRIPT
#!/usr/bin/env bash
cd "$root$path"
"$root/usr/bin/zorvel" &
pid=\$!
for _ in \$(seq 1 100); do
    if xdotool search --onlyvisible --name '^Zorvel v\.2\.92c$' >/dev/null 2>&1; then
        echo "main window shown"
        kill \$pid
        wait \$pid 2>/dev/null
        exit 0
    fi
    kill -0 \$pid 2>/dev/null || { echo "program ended before its window showed"; exit 1; }
    sleep 0.1
done
kill \$pid
exit 1
SCRIPT
chmod +x "$work/start.sh"
xvfb-run -a -s '-screen 0 1280x1024x24' "$work/start.sh" || fail "the installed program did not show its main window"
echo "package ok: $(basename "$deb")"
