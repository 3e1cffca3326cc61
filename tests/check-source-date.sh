#!/usr/bin/env bash
# The sources' date (cmake/SpectrallSourceDate.cmake) in each of its three
# ways, and in the documents it dates: SOURCE_DATE_EPOCH when given (and
# refused when it is not a number), else the last commit's time, else noon of
# the version's date, never the clock.
#
#   tests/check-source-date.sh SCRATCH
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="${1:?usage: check-source-date.sh SCRATCH}"
rm -rf "$scratch"
mkdir -p "$scratch"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# run NAME SOURCE_DIR VERSION_DATE [ENV...]: the script's output folder is $scratch/NAME.
run() {
  local name="$1" source="$2" day="$3"
  shift 3
  env -u SOURCE_DATE_EPOCH "$@" cmake -DSOURCE_DIR="$source" -DOUT_DIR="$scratch/$name" \
    -DPACKAGING="$root/packaging/linux" -DVERSION=9.8.7 -DVERSION_DATE="$day" \
    -DSCREENSHOT_BASE_URL=https://example.invalid -DAPP_ID=com.brennick.spectrall \
    -P "$root/cmake/SpectrallSourceDate.cmake" > "$scratch/$name.log" 2>&1
}

# dated NAME EPOCH: every document of NAME carries that date.
dated() {
  local name="$1" epoch="$2" out="$scratch/$1"
  local day
  day="$(date -u -d "@$epoch" +%Y-%m-%d)"
  [ "$(cat "$out/source-date-epoch" 2>/dev/null)" = "$epoch" ] ||
    fail "$name: the date is $(cat "$out/source-date-epoch" 2>/dev/null), not $epoch ($day)"
  grep -qxF ".TH SPECTRALL 1 \"$day\" \"Spectrall 9.8.7\" \"User Commands\"" "$out/doc/spectrall.1" ||
    fail "$name: the manual page is not dated $day: $(head -1 "$out/doc/spectrall.1")"
  grep -qF "  $(LC_ALL=C date -u -d "@$epoch" -R)" "$out/doc/changelog" ||
    fail "$name: the changelog is not dated $(LC_ALL=C date -u -d "@$epoch" -R): $(tail -1 "$out/doc/changelog")"
  grep -qF "<release version=\"9.8.7\" date=\"$day\"/>" "$out/com.brennick.spectrall.metainfo.xml" ||
    fail "$name: the metainfo's release is not of $day"
}

mkdir -p "$scratch/plain"
# Noon of the version's date, in months before and after February and across
# a leap day.
for day in 2026-12-31 2024-02-29 2024-03-01 1970-01-01 2001-10-09; do
  run "version-$day" "$scratch/plain" "$day" || fail "version-$day: $(tail -3 "$scratch/version-$day.log")"
  dated "version-$day" "$(date -u -d "$day 12:00" +%s)"
done
run given "$scratch/plain" 2026-12-31 SOURCE_DATE_EPOCH=951782400 || fail "given: $(tail -3 "$scratch/given.log")"
dated given 951782400
if run refused "$scratch/plain" 2026-12-31 SOURCE_DATE_EPOCH=yesterday; then
  fail "a SOURCE_DATE_EPOCH that is not a number was taken"
fi
repo="$scratch/repo"
git init -q "$repo"
echo x > "$repo/file"
git -C "$repo" add file
GIT_COMMITTER_DATE=@1700000001 GIT_AUTHOR_DATE=@1600000000 git -C "$repo" -c user.name=t -c user.email=t@t.invalid \
  commit -q -m one
run commit "$repo" 2026-12-31 || fail "commit: $(tail -3 "$scratch/commit.log")"
dated commit 1700000001
run commit-given "$repo" 2026-12-31 SOURCE_DATE_EPOCH=1750000000 || fail "commit-given: $(tail -3 "$scratch/commit-given.log")"
dated commit-given 1750000000

[ "$failed" -eq 0 ] && echo "the sources' date in each of its ways"
exit "$failed"
