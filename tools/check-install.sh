#!/usr/bin/env bash
# Installs the program from a build folder into a scratch root, as a package
# would, and checks what an installed copy needs:
#   - the files land where the Filesystem Hierarchy Standard puts them, nothing elsewhere;
#   - the desktop entry, the AppStream metainfo and the MIME package are valid, and the
#     MIME database made from the package knows ".splproj";
#   - the installed program starts from that root with a project on its command line,
#     opens it, and keeps its data in the per-user data folder, not beside itself;
#   - `cpack -G DEB` makes a package that holds only files under /usr and depends on
#     the libraries the program links and on what it loads at run time;
#   - the package is the project's version and carries a copyright file, a changelog and a
#     manual page, dated by the sources' date; the copyright file, the metainfo and the
#     program state one licence and one holder in the same words, and the data the
#     project did not make has a paragraph of its own (tools/check-copyright.py);
#   - the program is hardened (PIE, relro, now, stack protector, fortified calls) and
#     stripped as dh_strip strips, in the package and in `cmake --install`; no file of the
#     package names the build or source folder;
#   - lintian finds no error or warning but those packaging/linux/lintian-allow.txt names
#     with its reason (tools/check-lintian.sh).
# A tool it needs that is missing fails it at once: a check that did not run passes nothing.
#
#   tools/check-install.sh BUILD [SCRATCH]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: check-install.sh BUILD [SCRATCH]}" && pwd)"
scratch="${2:-$(mktemp -d)}"
id=com.brennick.spectrall
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

missing=()
for tool in lintian cpack dpkg-deb desktop-file-validate appstreamcli xmllint update-mime-database \
            readelf man python3 gzip; do
  command -v "$tool" > /dev/null || missing+=("$tool")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "FAIL: not installed: ${missing[*]}; nothing was checked (tools/install-deps.sh installs them)" >&2
  exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch"

# ---- cmake --install into a scratch root ----
dest="$scratch/root"
DESTDIR="$dest" cmake --install "$build" --prefix /usr > "$scratch/install.log"
for f in bin/spectrall share/applications/$id.desktop share/mime/packages/$id.xml \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/512x512/apps/$id.png share/spectrall/screenshots/devicelist.png; do
  [ -e "$dest/usr/$f" ] || fail "not installed: /usr/$f"
done
outside="$(cd "$dest" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "installed outside /usr: $outside"
# A Release build is installed stripped, as the package is.
if grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
  readelf -SW "$dest/usr/bin/spectrall" > "$scratch/sections.txt"
  if grep -E ' \.(symtab|comment|note) ' "$scratch/sections.txt"; then
    fail "cmake --install leaves the program unstripped (symbol table, .comment or .note)"
  fi
fi

# ---- the desktop's files ----
desktop-file-validate "$dest/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml" > "$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }
xmllint --noout "$dest/usr/share/mime/packages/$id.xml" || fail "xmllint of the MIME package"
mime="$scratch/mime"
mkdir -p "$mime/packages"
cp "$dest/usr/share/mime/packages/$id.xml" "$mime/packages/"
update-mime-database "$mime" > "$scratch/mime.log" 2>&1 || fail "update-mime-database"
grep -q 'application/x-spectrall-project:\*\.splproj' "$mime/globs2" 2>/dev/null || fail "the MIME database has no *.splproj"
grep -q 'MimeType=application/x-spectrall-project;' "$dest/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not open projects"

# ---- the installed program, a project on its command line ----
home="$scratch/home"
mkdir -p "$home" "$scratch/projects"
project="$scratch/projects/Site plan.splproj"
"$build/bench/project_files/project_files" --write "$project" --units 2 --channels 4 > /dev/null ||
  fail "could not write the project to open"
status=0
env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
  "$dest/usr/bin/spectrall" --loopback-only --quit-after 8000 --trace spectrall.datamanager --trace spectrall.files "$project" \
  > "$scratch/program.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { tail -20 "$scratch/program.log" >&2; fail "the installed program ended with $status"; }
if ! grep -q "openProjectInBackground.*Site plan.splproj" "$scratch/program.log" ||
   ! grep -q "importProject success" "$scratch/program.log"; then
  tail -20 "$scratch/program.log" >&2
  fail "the installed program did not open the project"
fi
if grep -q "###SPL_WARN" "$scratch/program.log"; then
  grep "###SPL_WARN" "$scratch/program.log" >&2
  fail "the installed program warned"
fi
userdata="$home/.local/share/Spectrall/Spectrall"
for f in data.db setting.ini; do
  [ -f "$userdata/$f" ] || fail "$f is not in the per-user data folder"
  [ ! -e "$dest/usr/bin/$f" ] || fail "$f was written beside the installed program"
done

# ---- the Debian package ----
(cd "$build" && cpack -G DEB -B "$scratch/deb" > "$scratch/cpack.log" 2>&1) ||
  { tail -20 "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
deb="$(ls "$scratch"/deb/*.deb 2>/dev/null | head -1)"
if [ -z "$deb" ]; then
  fail "no .deb was made"
else
  TZ=UTC dpkg-deb -c "$deb" > "$scratch/contents.txt"
  awk '{ print $6 }' "$scratch/contents.txt" | grep -v '^\./$' | grep -v '^\./usr/' && fail "the package holds files outside /usr"
  for f in ./usr/bin/spectrall ./usr/share/applications/$id.desktop ./usr/share/mime/packages/$id.xml \
           ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$id.png; do
    awk '{ print $6 }' "$scratch/contents.txt" | grep -qxF "$f" || fail "the package lacks $f"
  done
  if awk '{ print $6 }' "$scratch/contents.txt" | grep -E '/tst_|emulator|_bench|journeys'; then
    fail "the package holds test or bench programs"
  fi
  depends="$(dpkg-deb -f "$deb" Depends)"
  names() { printf '%s\n' "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//'; }
  for p in libc6 libqt5core5a libqt5quick5 libquazip1-qt5-1 libqt5sql5-sqlite qml-module-qtquick2 \
           qml-module-qtquick-controls2 qml-module-qtcharts qttranslations5-l10n; do
    names "$depends" | grep -qxF "$p" || fail "Depends lacks $p"
  done
  # The program runs without the Japanese font (the description says what is then seen).
  recommends="$(dpkg-deb -f "$deb" Recommends)"
  names "$recommends" | grep -qxF fonts-ipafont-gothic || fail "Recommends lacks fonts-ipafont-gothic"
  ! names "$depends" | grep -qxF fonts-ipafont-gothic || fail "the Japanese font is a Depends, not a Recommends"
  dpkg-deb -f "$deb" Description | grep -qF "fonts-ipafont-gothic" ||
    fail "the description does not tell what happens without the Japanese font"
  # No contact address and no web site are published (README.md): the package says neither.
  maintainer="$(dpkg-deb -f "$deb" Maintainer)"
  [[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is not a name and an address: $maintainer"
  [ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "Homepage names a site the project does not publish"
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, $(grep -c . "$scratch/contents.txt") entries"
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  echo "Maintainer: $maintainer"

  # ---- what a Debian maintainer checks: one version, the documents, hardening, lintian ----
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "the package is version $(dpkg-deb -f "$deb" Version), the project $version"
  for f in ./usr/share/doc/spectrall/copyright ./usr/share/doc/spectrall/changelog.gz \
           ./usr/share/man/man1/spectrall.1.gz; do
    awk '{ print $6 }' "$scratch/contents.txt" | grep -qxF "$f" || fail "the package lacks $f"
  done
  doc="$dest/usr/share/doc/spectrall"
  zcat "$doc/changelog.gz" | head -1 | grep -qF "spectrall ($version)" ||
    fail "the changelog does not begin with version $version"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
  python3 "$root/tools/check-copyright.py" --source "$root" --copyright "$doc/copyright" \
    --metainfo "$dest/usr/share/metainfo/$id.metainfo.xml" --binary "$dest/usr/bin/spectrall" >&2 ||
    fail "the licence and its holder are not stated alike (tools/check-copyright.py)"

  # One date, the sources' (SOURCE_DATE_EPOCH, else the last commit's time), in the
  # changelog, the manual page, the metainfo and every file time of the package.
  epoch_file="$build/packaging/source-date-epoch"
  if [ ! -s "$epoch_file" ]; then
    fail "the build wrote no sources' date ($epoch_file): the package's dates are not checked"
  else
    epoch="$(cat "$epoch_file")"
    day="$(date -u -d "@$epoch" +%Y-%m-%d)"
    zcat "$doc/changelog.gz" | grep -xF -- " -- $(dpkg-deb -f "$deb" Maintainer)  $(LC_ALL=C date -u -d "@$epoch" -R)" > /dev/null ||
      fail "the changelog's trailer is not the maintainer and the sources' date ($day)"
    zcat "$dest/usr/share/man/man1/spectrall.1.gz" | grep -xF ".TH SPECTRALL 1 \"$day\" \"Spectrall $version\" \"User Commands\"" > /dev/null ||
      fail "the manual page is not dated $day"
    grep -qF "<release version=\"$version\" date=\"$day\"/>" "$dest/usr/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo's release is not version $version of $day"
    stamp="$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')"
    awk -v stamp="$stamp" '$4 " " $5 != stamp' "$scratch/contents.txt" > "$scratch/other-times.txt"
    if [ -s "$scratch/other-times.txt" ]; then
      head -5 "$scratch/other-times.txt" >&2
      fail "files of the package are not dated $stamp, the sources' date"
    fi
  fi
  # The archive's entries and the control's checksums in a fixed order, not the file system's.
  awk '{ print $6 }' "$scratch/contents.txt" | LC_ALL=C sort -c 2> /dev/null ||
    fail "the package's files are not in sorted order"
  dpkg-deb -e "$deb" "$scratch/control"
  awk '{ print $2 }' "$scratch/control/md5sums" | LC_ALL=C sort -c 2> /dev/null ||
    fail "the package's md5sums are not in sorted order"
  # No file of the package names the folders it was built in.
  mkdir -p "$scratch/unpacked"
  dpkg-deb -x "$deb" "$scratch/unpacked"
  folders=(-e "$build/")
  for entry in "$root"/*; do folders+=(-e "$entry"); done
  if grep -rlaF "${folders[@]}" "$scratch/unpacked" > "$scratch/paths.txt"; then
    cat "$scratch/paths.txt" >&2
    fail "files of the package name the build or source folder"
  fi
  page="$dest/usr/share/man/man1/spectrall.1.gz"
  if [ -f "$page" ]; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > "$scratch/man.txt" 2> "$scratch/man.log" ||
      fail "man -l of the manual page"
    if [ -s "$scratch/man.log" ]; then cat "$scratch/man.log" >&2; fail "the manual page has warnings"; fi
    for option in --data-dir --loopback-only --trace --quit-after .splproj "$version"; do
      grep -qF -- "$option" "$scratch/man.txt" || fail "the manual page does not tell $option"
    done
    # Every folder the program writes to, under FILES.
    sed -n '/^FILES/,/^[A-Z]/p' "$scratch/man.txt" > "$scratch/man-files.txt"
    for folder in '~/.local/share/Spectrall/Spectrall/' '~/Documents/Brennick/Logs/' 'Logs/' \
                  '~/.cache/Spectrall/Spectrall/qmlcache/'; do
      grep -qF -- "$folder" "$scratch/man-files.txt" || fail "the manual page's FILES does not tell $folder"
    done
  fi
  # Read into a file first: grep -q ending the pipe early would fail it under pipefail.
  readelf -hlW --dyn-syms -d "$dest/usr/bin/spectrall" > "$scratch/elf.txt"
  grep -q 'Type:.*DYN' "$scratch/elf.txt" || fail "the program is not a position-independent executable"
  grep -q GNU_RELRO "$scratch/elf.txt" || fail "the program has no read-only relocations (relro)"
  grep -Eq 'BIND_NOW|FLAGS.*NOW' "$scratch/elf.txt" || fail "the program is not linked with -z now"
  grep -q ' __stack_chk_fail@' "$scratch/elf.txt" || fail "the program has no stack protector"
  grep -Eq ' __[a-z0-9_]+printf_chk@| __mem[a-z]+_chk@' "$scratch/elf.txt" || fail "the program has no fortified calls"
  bash "$root/tools/check-lintian.sh" "$deb" "$scratch/lintian.log" || fail "lintian (tools/check-lintian.sh)"
fi

[ "$failed" -eq 0 ] && echo "the installed program and its package are whole"
exit "$failed"
