#!/usr/bin/env bash
# Two builds of the same sources, in different folders, give the same Debian
# package, byte for byte: no file time of the build, no build or source
# folder, no order that depends on the file system may reach it.
#
# The second build is made from a copy of the sources (the files git tracks
# and those it would add, as they are in the work tree) in a folder of its
# own, so both its source and its build folder differ from the first; it is
# dated with the first build's date (the copy has no history to read it
# from). Only what the package holds is built. The compiler's cache serves
# its compilations, and hides nothing there: the build calls the compiler
# through the cache with paths relative to the sources, so a compilation
# taken from the cache is the one the compiler would make anew in the second
# folder (same sources, same options, same relative paths; no debug
# information in a Release build). The steps the cache does not keep (rcc,
# qmlcachegen, lrelease, moc, the link, the documents, CPack) run afresh, in
# the new folders. SPECTRALL_REPRODUCIBLE_CACHE=0 compiles the second build
# without the cache, with the absolute paths of its own folders (some three
# minutes on three cores).
#
#   tools/check-reproducible.sh BUILD SCRATCH
#   tools/check-reproducible.sh --compare FIRST.deb SECOND.deb SCRATCH
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Compares two packages; when they differ, says which member and which file
# differ (and for a program, which of its sections).
compare() {
  local first="$1" second="$2" out="$3"
  if cmp -s "$first" "$second"; then
    echo "the same package twice: $(sha256sum "$first" | cut -d' ' -f1) ($(stat -c %s "$first") bytes)"
    return 0
  fi
  echo "FAIL: two builds of the same sources give different packages:" >&2
  sha256sum "$first" "$second" >&2
  rm -rf "$out/diff"
  mkdir -p "$out/diff/first" "$out/diff/second"
  local side deb
  for side in first second; do
    deb="$first"
    [ "$side" = first ] || deb="$second"
    (cd "$out/diff/$side" && ar x "$deb" && ar tv "$deb" > members.txt) || true
    TZ=UTC dpkg-deb -c "$deb" > "$out/diff/$side.contents" 2>/dev/null || true
    mkdir -p "$out/diff/$side/control" "$out/diff/$side/data"
    dpkg-deb -e "$deb" "$out/diff/$side/control" 2>/dev/null || true
    dpkg-deb -x "$deb" "$out/diff/$side/data" 2>/dev/null || true
  done
  diff "$out/diff/first/members.txt" "$out/diff/second/members.txt" >&2 || true
  diff "$out/diff/first.contents" "$out/diff/second.contents" >&2 || true
  local f
  (cd "$out/diff/first" && find control data -type f | LC_ALL=C sort) | while read -r f; do
    if ! cmp -s "$out/diff/first/$f" "$out/diff/second/$f"; then
      echo "differs: $f" >&2
      if file -b "$out/diff/first/$f" | grep -q '^ELF'; then
        python3 - "$out/diff/first/$f" "$out/diff/second/$f" >&2 <<'EOF' || true
import re, subprocess, sys
a, b = (open(p, "rb").read() for p in sys.argv[1:3])
sections = []
for line in subprocess.run(["readelf", "-SW", sys.argv[1]], capture_output=True, text=True).stdout.splitlines():
    m = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
    if m:
        sections.append((m.group(1), int(m.group(2), 16), int(m.group(3), 16)))
counts = {}
for i in range(min(len(a), len(b))):
    if a[i] != b[i]:
        name = next((s for s, o, z in sections if o <= i < o + z), "(outside the sections)")
        counts[name] = counts.get(name, 0) + 1
print("  sizes %d and %d; differing bytes by section: %s" % (len(a), len(b), counts))
EOF
      fi
    fi
  done
  (cd "$out/diff/second" && find control data -type f | LC_ALL=C sort) > "$out/diff/second.files"
  (cd "$out/diff/first" && find control data -type f | LC_ALL=C sort) | diff - "$out/diff/second.files" >&2 || true
  return 1
}

if [ "${1:-}" = --compare ]; then
  compare "$(realpath "$2")" "$(realpath "$3")" "$(mkdir -p "$4" && cd "$4" && pwd)"
  exit $?
fi

build="$(cd "${1:?usage: check-reproducible.sh BUILD SCRATCH}" && pwd)"
scratch="${2:?usage: check-reproducible.sh BUILD SCRATCH}"
for tool in cpack dpkg-deb ar python3 readelf file git; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed; nothing was checked" >&2; exit 1; }
done
rm -rf "$scratch"
mkdir -p "$scratch"
scratch="$(cd "$scratch" && pwd)"
started=$SECONDS

epoch_file="$build/packaging/source-date-epoch"
[ -f "$epoch_file" ] || { echo "FAIL: $build has no sources' date: build it first" >&2; exit 1; }
epoch="$(cat "$epoch_file")"

# ---- the first build's package ----
(cd "$build" && cpack -G DEB -B "$scratch/first" > "$scratch/first.log" 2>&1) ||
  { tail -20 "$scratch/first.log" >&2; echo "FAIL: cpack of $build" >&2; exit 1; }

# ---- the same sources elsewhere ----
sources="$scratch/sources"
mkdir -p "$sources"
if ! git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "FAIL: $root is not a git work tree: the sources to copy are not known" >&2
  exit 1
fi
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
   tar --null -T - -cf -) | tar -xf - -C "$sources"
# The second build lies where the first lies relative to its sources, so that
# the compiler sees the same relative paths (and its cache serves it).
relative="$(realpath --relative-to="$root" "$build")"
case "$relative" in
  ..*) second="$sources/build"
       echo "note: $build lies outside the sources: the second build may find little in the compiler's cache" ;;
  *) second="$sources/$relative" ;;
esac
options=(-G "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")")
while IFS= read -r entry; do
  options+=("-D$entry")
done < <(grep -E '^(CMAKE_BUILD_TYPE|SPECTRALL_[A-Z0-9_]+):(STRING|BOOL)=' "$build/CMakeCache.txt")
# `cpack` builds nothing more than the package needs.
cache=()
[ "${SPECTRALL_REPRODUCIBLE_CACHE:-1}" != 0 ] || cache=(CCACHE_DISABLE=1)
SOURCE_DATE_EPOCH="$epoch" cmake -S "$sources" -B "$second" "${options[@]}" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > "$scratch/configure.log" 2>&1 ||
  { tail -20 "$scratch/configure.log" >&2; echo "FAIL: configuring the second build" >&2; exit 1; }
env "${cache[@]}" SOURCE_DATE_EPOCH="$epoch" cmake --build "$second" -j "${SPECTRALL_REPRODUCIBLE_JOBS:-3}" \
  --target spectrall spectrall_docs > "$scratch/build.log" 2>&1 ||
  { tail -20 "$scratch/build.log" >&2; echo "FAIL: the second build" >&2; exit 1; }
(cd "$second" && cpack -G DEB -B "$scratch/second" > "$scratch/second.log" 2>&1) ||
  { tail -20 "$scratch/second.log" >&2; echo "FAIL: cpack of the second build" >&2; exit 1; }

status=0
compare "$(ls "$scratch"/first/*.deb)" "$(ls "$scratch"/second/*.deb)" "$scratch" || status=1
echo "second build and both packages: $((SECONDS - started)) s"
# The copy is large; what went wrong is kept in the logs and the unpacked packages.
rm -rf "$sources"
exit "$status"
