#!/usr/bin/env bash
# The sources a change touches are formatted as .clang-format says (clang-format from Debian, which
# scripts/setup.sh installs). "Touched" is what the last change brought: the files that differ
# between the first parent of HEAD and the working tree, so on a clean clone the last commit (for a
# merge commit, everything the merged branch brought) and, locally, whatever is not committed yet.
# SIZERION_FORMAT_BASE names another base (a branch, a commit). Without a parent (a clone of one
# commit) every source file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing: run scripts/setup.sh"
  exit 1
fi
base=${SIZERION_FORMAT_BASE:-}
if [ -z "$base" ] && git rev-parse -q --verify 'HEAD^1' >/dev/null 2>&1; then base='HEAD^1'; fi
if [ -n "$base" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
fi
[ "${#files[@]}" -eq 0 ] && { echo "format ok (no source touched)"; exit 0; }
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done
if [ "${#bad[@]}" -gt 0 ]; then
  echo "not formatted as .clang-format says (clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format ok (${#files[@]} files)"
