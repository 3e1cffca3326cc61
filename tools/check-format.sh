#!/usr/bin/env bash
# Lists C++ files whose formatting differs from .clang-format; exits 1 if any.
# With --fix, rewrites them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
status=0
while IFS= read -r f; do
  if [ "$fix" -eq 1 ]; then
    clang-format -i "$f"
  elif ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "$f"
    status=1
  fi
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
exit $status
