#!/usr/bin/env bash
# Checks a Debian package with lintian (--pedantic, informational notes shown):
# it fails on every error or warning that packaging/linux/lintian-allow.txt does
# not name, and when lintian cannot tell: not installed, ended by a fault of its
# own, skipped the package, or gave an exit status that its findings do not
# explain. Prints every finding.
#
#   tools/check-lintian.sh DEB LOG [ALLOW]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="${1:?usage: check-lintian.sh DEB LOG [ALLOW]}"
log="${2:?usage: check-lintian.sh DEB LOG [ALLOW]}"
allow="${3:-$root/packaging/linux/lintian-allow.txt}"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

if ! command -v lintian > /dev/null; then
  echo "FAIL: lintian is not installed, so the package was not checked (tools/install-deps.sh installs it)" >&2
  exit 1
fi
# Errors and warnings make lintian end with 1; a fault of its own, with more.
status=0
lintian -i -I --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" > "$log" 2>&1 || status=$?
grep -E '^[EW]: ' "$log" > "$log.failing" || true
if [ "$status" -gt 1 ]; then
  cat "$log" >&2
  fail "lintian ended with $status: it could not check $deb"
elif [ "$status" -eq 1 ] && [ ! -s "$log.failing" ]; then
  cat "$log" >&2
  fail "lintian ended with 1 but named no error or warning: it did not check $deb"
elif [ "$status" -eq 0 ] && [ -s "$log.failing" ]; then
  fail "lintian ended with 0 but named errors or warnings"
fi
# Lines that are neither findings nor their explanations: lintian skipped
# something or said why it could not go on.
if grep -vE '^([EWIPXOCM]: |N:|running with root privileges is not recommended!$|$)' "$log" > "$log.other"; then
  cat "$log.other" >&2
  fail "lintian printed what is not a finding"
fi
awk '{ print $3 }' "$log.failing" | sort -u > "$log.tags"
while read -r tag; do
  grep -Eq "^$tag( |$)" "$allow" || { grep -E "^[EW]: [^ ]+ $tag( |$)" "$log" >&2; fail "lintian: $tag"; }
done < "$log.tags"
verdict="each allowed"
[ "$failed" -eq 0 ] || verdict="not all allowed"
echo "lintian: $(grep -cE '^[EWIPX]: ' "$log" || true) finding(s)," \
  "$(grep -c . "$log.failing" || true) error(s) or warning(s), $verdict; exit status $status"
grep -E '^[EWIPX]: ' "$log" || true
exit "$failed"
