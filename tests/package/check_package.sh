#!/usr/bin/env bash
# Builds the Debian package from a configured build tree, checks it with lintian, unpacks it into
# a scratch root, validates what it installs (metadata, files, desktop entry, metainfo, manual
# pages) and starts the installed program under Xvfb the way the menu does.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR PACKAGE_VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) ||
    fail "cpack did not build the package"
deb=$(ls "$work"/out/zorvel_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no zorvel_*.deb was written"

# Debian's own checker, pedantic: any error, warning or information fails the package.
# (Overrides with their reasons are in packaging/lintian-overrides.)
lintian_out=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>&1 |
    grep -v '^running with root privileges' || true)
[[ -z $lintian_out ]] || { echo "$lintian_out"; fail "lintian reports problems"; }

# Metadata: the version, and Depends from shlibdeps plus what the program loads at run time.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "package version is $(dpkg-deb -f "$deb" Version), not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6printsupport6 \
           qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] ||
        fail "package does not depend on $dep ($depends)"
done
duplicates=$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)
[[ -z $duplicates ]] || fail "Depends lists twice: $duplicates"

root=$work/root
dpkg -x "$deb" "$root"
app_id=org.zorvel.Zorvel
zorvel=usr/bin/zorvel
doc=usr/share/doc/zorvel
for f in "$zorvel" usr/share/zorvel/zorvel.ini usr/share/zorvel/zorvelhelp.rtf \
         usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         usr/share/icons/hicolor/32x32/apps/$app_id.png usr/share/mime/packages/$app_id.xml \
         $doc/copyright $doc/changelog.Debian.gz $doc/README.md $doc/database-format.md; do
    [[ -s $root/$f ]] || fail "missing or empty in the package: $f"
done
[[ -d $root/usr/share/zorvel/Dbase ]] || fail "missing in the package: usr/share/zorvel/Dbase"
[[ -x $root/$zorvel ]] || fail "$zorvel is not executable"

# Every manual page of the sources, compressed, and one for each installed program.
for page in "$source"/docs/man/*.1; do
    name=$(basename "$page")
    installed=$root/usr/share/man/man1/$name.gz
    [[ -s $installed ]] || fail "manual page $name is not installed"
    cmp -s <(gzip -dc "$installed") "$page" || fail "installed $name differs from its source"
done
for program in "$root"/usr/bin/*; do
    [[ -s $root/usr/share/man/man1/$(basename "$program").1.gz ]] ||
        fail "no manual page for $(basename "$program")"
done

# The Russian manual pages, and zorvel-db's Russian messages where gettext finds them.
for page in "$source"/docs/man/ru/*.1; do
    name=$(basename "$page")
    installed=$root/usr/share/man/ru/man1/$name.gz
    [[ -s $installed ]] || fail "Russian manual page $name is not installed"
    cmp -s <(gzip -dc "$installed") "$page" || fail "installed Russian $name differs from its source"
done
[[ -s $root/usr/share/locale/ru/LC_MESSAGES/zorvel-db.mo ]] ||
    fail "zorvel-db's Russian messages are not installed"
# The unpacked zorvel-db finds them beside itself, under the Russian locale the build made for
# its tests (when the system could make one).
if [[ -d $build/calc/tests/locale/ru_RU.UTF-8 ]]; then
    said=$(LOCPATH=$build/calc/tests/locale LC_ALL=ru_RU.UTF-8 "$root/usr/bin/zorvel-db" lsit 2>&1 || true)
    [[ $said == *"неизвестная команда"* ]] || fail "zorvel-db does not speak Russian: $said"
fi

# The package's changelog starts with this version.
head=$(gzip -dc "$root/$doc/changelog.Debian.gz" | head -n 1)
[[ $head == "zorvel ($version) "* ]] || fail "changelog starts with '$head', not version $version"

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "metainfo is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# The program on the PATH, with the files the desktop opens with it.
[[ $exec_line == "zorvel %F" ]] || fail "desktop entry's Exec is $exec_line"

# The photometric file types that the entry opens are defined by the package's MIME file, and
# the system's MIME tools read it: each pattern gives its type.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$app_id.xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null ||
    fail "the package's MIME file does not build a MIME database"
for pair in 'application/x-eulumdat:*.ldt' 'application/x-ies-photometry:*.ies'; do
    grep -qxF "50:$pair" "$mime/globs2" || fail "no file type $pair in the package's MIME file"
    grep -q "^MimeType=.*${pair%%:*};" "$desktop" ||
        fail "the desktop entry does not open ${pair%%:*}"
done
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $wm_class ]] || fail "desktop entry has no StartupWMClass"

# The installed program answers without a display.
out=$(env -u DISPLAY "$root/$zorvel" --version) || fail "zorvel --version failed"
[[ $out == "zorvel ${version%-*}" ]] || fail "zorvel --version printed: $out"

# Start the installed program as the menu does, with and without a database of the user's own,
# and check which database it runs in and its window's class.
# (A random first display number keeps clear of other virtual displays starting at the same time;
# the display's authority file lies in this test's own folder, where no other cleanup reaches;
# -noreset keeps the server up between the program's starts, where no client is connected and
# a resetting server refuses the next one.)
if ! TMPDIR=$work xvfb-run -a -n $((100 + RANDOM % 800)) -e "$work/xvfb.log" \
    -s '-screen 0 1280x1024x24 -noreset' "$here/menu_start_test.sh" "$root" "/$zorvel" "$wm_class"; then
    cat "$work/xvfb.log"
    fail "the installed program did not start as the menu starts it"
fi
echo "package ok: $(basename "$deb")"
