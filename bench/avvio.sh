#!/bin/sh
# Whole-process start-up figures of the command line: `sizerion-cli --version` against /bin/true
# and a minimal C++ program that prints a line, and `sizerion-cli catalog check` on the sample
# catalogue against `cat` of the same files. Side by side, interleaved, median of the runs.
#
#   bench/avvio.sh [BUILD_DIR] [RUNS] [OTHER_CLI]     # defaults: build 21
#
# OTHER_CLI, when given, is another sizerion-cli (say, one built before a change) timed in the same
# runs, for a before/after figure. Needs python3 and a C++ compiler (c++) for the minimal program.
set -eu

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-21}
ALTRO=${3:-}
CLI="$BUILD/bin/sizerion-cli"
[ -x "$CLI" ] || { echo "build sizerion-cli and the catalogue first (target sizerion_data)" >&2; exit 1; }
[ -z "$ALTRO" ] || [ -x "$ALTRO" ] || { echo "$ALTRO is not a program" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sizerion-avvio-XXXXXX")
trap 'rm -rf "$WORK"' EXIT INT TERM
# The minimal C++ program prints with iostream, as C++ does; so it loads the C++ library as
# sizerion-cli does (with puts the linker would drop that library and time a C program).
printf '#include <iostream>\nint main() { std::cout << "sizerion 1.0.0\\n"; }\n' > "$WORK/riga.cpp"
c++ -O2 -o "$WORK/riga" "$WORK/riga.cpp"

exec python3 - "$CLI" "$BUILD/bin" "$WORK/riga" "$RUNS" "$ALTRO" <<'PYEOF'
import os
import statistics
import subprocess
import sys
import time

cli, bin_dir, riga, runs, altro = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]

listing = subprocess.run([cli, "catalog", "check"], cwd=bin_dir, check=True, capture_output=True, text=True)
files = [os.path.join(bin_dir, line.split(": ")[0]) for line in listing.stdout.splitlines()]

commands = {
    "/bin/true": ["/bin/true"],
    "C++ line": [riga],
    "--version": [cli, "--version"],
    "cat catalogue": ["cat"] + files,
    "catalog check": [cli, "catalog", "check"],
}
if altro:
    commands["other --version"] = [altro, "--version"]
    commands["other catalog check"] = [altro, "catalog", "check"]
times = {k: [] for k in commands}
for name, argv in commands.items():  # a warm-up run of each, not counted
    subprocess.run(argv, cwd=bin_dir, check=True, stdout=subprocess.DEVNULL)
for _ in range(runs):
    for name, argv in commands.items():
        start = time.perf_counter()
        subprocess.run(argv, cwd=bin_dir, check=True, stdout=subprocess.DEVNULL)
        times[name].append(time.perf_counter() - start)

m = {k: statistics.median(v) * 1000 for k, v in times.items()}
print("sample catalogue: %d files, %.1f kB" % (len(files), sum(os.path.getsize(f) for f in files) / 1e3))
for k, v in m.items():
    print("%-22s %8.2f ms (median of %d)" % (k, v, runs))
print("--version / /bin/true            %.2f" % (m["--version"] / m["/bin/true"]))
print("--version / C++ line             %.2f   (goal <= 1.5)" % (m["--version"] / m["C++ line"]))
print("catalog check / cat catalogue    %.2f" % (m["catalog check"] / m["cat catalogue"]))
print("catalog check / C++ line         %.2f" % (m["catalog check"] / m["C++ line"]))
if altro:
    print("other --version / /bin/true      %.2f" % (m["other --version"] / m["/bin/true"]))
    print("other --version / C++ line       %.2f" % (m["other --version"] / m["C++ line"]))
    print("other catalog check / cat        %.2f" % (m["other catalog check"] / m["cat catalogue"]))
PYEOF
