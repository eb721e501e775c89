#!/usr/bin/env bash
# Times `sizerion-cli recheck` on generated folders of saved projects of every kind (1 000, 10 000
# and 100 000 by default) against the built sample catalogue, with --was too (two sizings per
# project). Prints one line per run: projects, jobs, seconds, peak memory. Figures: bench/README.md.
# Usage: bench/recheck.sh [BUILD_DIR] [COUNT...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift || true
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000 10000 100000)
cli="$build/bin/sizerion-cli"
jobs="${JOBS:-2}"
work="$(mktemp -d "${TMPDIR:-/tmp}/sizerion-bench-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

# The base projects, written by the program's own writer from their readable form, each in a few
# variants (the load scaled) so that the lists differ from project to project.
mkdir -p "$work/base"
python3 - "$root/bench/projects" "$work/base-json" <<'PY'
import json, os, sys
src, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
for name in sorted(os.listdir(src)):
    base = json.load(open(os.path.join(src, name)))
    for k, factor in enumerate((0.5, 1.0, 1.5, 2.5)):
        d = dict(base)
        for key in ("Massa", "Inerzia"):
            if key in d:
                d[key] = round(d[key] * factor, 3)
        stem = name[: -len(".json")]
        stem, ext = stem.rsplit(".", 1)
        json.dump(d, open(os.path.join(out, f"{stem}-{k}.{ext}.json"), "w"))
PY
for j in "$work/base-json"/*.json; do
  f="$(basename "$j" .json)"
  "$cli" project build "$j" "$work/base/$f"
done

for n in "${counts[@]}"; do
  dir="$work/p$n"
  # Folders of 1 000 files, as a share would hold them; copies of the base projects in turn.
  python3 - "$work/base" "$dir" "$n" <<'PY'
import os, shutil, sys
base, out, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
files = sorted(os.listdir(base))
data = [(f, open(os.path.join(base, f), "rb").read()) for f in files]
for i in range(n):
    f, b = data[i % len(data)]
    d = os.path.join(out, "%04d" % (i // 1000))
    if i % 1000 == 0:
        os.makedirs(d, exist_ok=True)
    stem, ext = f.rsplit(".", 1)
    with open(os.path.join(d, "%06d-%s.%s" % (i, stem, ext)), "wb") as h:
        h.write(b)
PY
  for was in "" "--was $build/bin"; do
    # Exit code 0 or 3 (the variants differ from nothing stored): both are a completed run.
    set +e
    /usr/bin/time -f "%e %M" -o "$work/time" "$cli" recheck --catalog "$build/bin" $was --jobs "$jobs" \
      "$dir" >"$work/out" 2>"$work/err"
    rc=$?
    set -e
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 3 ]; then
      echo "recheck failed (exit $rc):" >&2
      head -5 "$work/err" >&2
      exit 1
    fi
    read -r secondi kb <"$work/time"
    printf '%7d projects  jobs %s  %-6s %6.2f s  %6d MB peak  %s\n' "$n" "$jobs" "${was:+--was}" "$secondi" \
      "$((kb / 1024))" "$(tail -1 "$work/out")"
  done
  rm -rf -- "$dir"
done
