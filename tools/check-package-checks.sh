#!/usr/bin/env bash
# The package checks fail where they cannot tell, and tell what they found:
#   - tools/check-install.sh and tools/check-lintian.sh with lintian hidden from PATH;
#   - tools/check-lintian.sh with a stand-in lintian that ends with a fault of its own,
#     skips the package, names an error the allow-list does not name, or ends with a
#     status its findings do not explain; and passing where lintian finds only what is
#     allowed;
#   - tools/check-reproducible.sh --compare on two packages that differ in one file.
#
#   tools/check-package-checks.sh SCRATCH
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="${1:?usage: check-package-checks.sh SCRATCH}"
rm -rf "$scratch"
mkdir -p "$scratch"
scratch="$(cd "$scratch" && pwd)"
failed=0
cases=0

# expect NAME STATUS WORDS COMMAND...: COMMAND ends with STATUS ("fail" for
# any but 0) and prints WORDS.
expect() {
  local name="$1" want="$2" words="$3"
  shift 3
  cases=$((cases + 1))
  local status=0
  "$@" > "$scratch/out.txt" 2>&1 || status=$?
  if { [ "$want" = fail ] && [ "$status" -eq 0 ]; } || { [ "$want" = 0 ] && [ "$status" -ne 0 ]; }; then
    echo "FAIL: $name: ended with $status, expected $want" >&2
    sed 's/^/    /' "$scratch/out.txt" >&2
    failed=1
  elif ! grep -qF -- "$words" "$scratch/out.txt"; then
    echo "FAIL: $name: did not say \"$words\"" >&2
    sed 's/^/    /' "$scratch/out.txt" >&2
    failed=1
  fi
}

# ---- lintian hidden from PATH: every other program stays where it was ----
hidden="$scratch/path-without-lintian"
mkdir -p "$hidden"
IFS=: read -r -a dirs <<< "$PATH"
for dir in "${dirs[@]}"; do
  [ -d "$dir" ] || continue
  for program in "$dir"/*; do
    name="$(basename "$program")"
    [ "$name" != lintian ] && [ -x "$program" ] && [ ! -e "$hidden/$name" ] && ln -s "$program" "$hidden/$name"
  done
done
expect "check-install.sh without lintian" fail "not installed: lintian;" \
  env PATH="$hidden" bash "$root/tools/check-install.sh" "$scratch" "$scratch/install"
expect "check-lintian.sh without lintian" fail "lintian is not installed" \
  env PATH="$hidden" bash "$root/tools/check-lintian.sh" "$scratch/none.deb" "$scratch/lintian.log"

# ---- stand-in lintians ----
allow="$scratch/allow.txt"
printf '# tags kept, with their reasons\nallowed-tag the reason it is kept\n' > "$allow"
stand_in() {
  mkdir -p "$scratch/$1"
  printf '#!/bin/sh\n%s\n' "$2" > "$scratch/$1/lintian"
  chmod +x "$scratch/$1/lintian"
  echo "$scratch/$1:$hidden"
}
lintian_case() {
  local name="$1" want="$2" words="$3" script="$4"
  expect "lintian that $name" "$want" "$words" \
    env PATH="$(stand_in "lintian-$cases" "$script")" bash "$root/tools/check-lintian.sh" "$scratch/p.deb" "$scratch/lintian.log" "$allow"
}
lintian_case "ends with a fault of its own" fail "lintian ended with 2" \
  'echo "Can'"'"'t locate Lintian/Check.pm" >&2; exit 2'
lintian_case "skips the package" fail "named no error or warning" \
  'echo "Skipping p.deb: Non-zero status 2 from tar"; echo "No packages selected."; exit 1'
lintian_case "finds an error not allowed" fail "lintian: bad-tag" \
  'echo "E: spectrall: bad-tag usr/bin/x"; exit 1'
lintian_case "ends with 0 after a warning" fail "ended with 0 but named errors or warnings" \
  'echo "W: spectrall: allowed-tag x"; exit 0'
lintian_case "prints what is not a finding" fail "printed what is not a finding" \
  'echo "I: spectrall: some-note x"; echo "warning: cannot read the profile"; exit 0'
lintian_case "finds only what is allowed" 0 "1 error(s) or warning(s), each allowed" \
  'echo "running with root privileges is not recommended!" >&2; echo "W: spectrall: allowed-tag x"; echo "N:"; echo "N:   why"; echo "I: spectrall: some-note y"; exit 1'
lintian_case "finds nothing" 0 "0 finding(s)" 'exit 0'

# ---- two packages that differ in one file ----
for side in one two; do
  mkdir -p "$scratch/$side/DEBIAN" "$scratch/$side/usr/share/sample"
  printf 'Package: sample\nVersion: 1\nArchitecture: all\nMaintainer: A <a@b.invalid>\nDescription: a sample\n' \
    > "$scratch/$side/DEBIAN/control"
  echo "$side" > "$scratch/$side/usr/share/sample/text"
  echo same > "$scratch/$side/usr/share/sample/same"
  touch -d @1700000000 "$scratch/$side/usr/share/sample/"*
  SOURCE_DATE_EPOCH=1700000000 dpkg-deb --root-owner-group -Zxz --build "$scratch/$side" "$scratch/$side.deb" > /dev/null
done
cp "$scratch/one.deb" "$scratch/copy.deb"
expect "compare of one package with its copy" 0 "the same package twice" \
  bash "$root/tools/check-reproducible.sh" --compare "$scratch/one.deb" "$scratch/copy.deb" "$scratch/compare-same"
expect "compare of packages that differ in a file" fail "differs: data/usr/share/sample/text" \
  bash "$root/tools/check-reproducible.sh" --compare "$scratch/one.deb" "$scratch/two.deb" "$scratch/compare-other"

[ "$failed" -eq 0 ] && echo "$cases cases as expected"
exit "$failed"
