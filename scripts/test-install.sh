#!/usr/bin/env bash
# The installed program, as a user gets it: installs the build into a scratch root (DESTDIR, prefix
# /usr), then, from an empty folder elsewhere, runs the installed sizerion-cli (catalog check, size,
# report) and expects the output of the build folder's copy; validates the launcher, the software-
# centre entry and the file types; with a display, starts the installed program with a project file
# and waits for the project's name in its title. Nothing may be written into the empty folder.
#
# Usage: scripts/test-install.sh BUILD_DIR   (the ctest "install" runs it)
set -euo pipefail

build=$(cd "${1:?usage: test-install.sh BUILD_DIR}" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/sizerion-install-XXXXXX")
gui_pid=
cleanup() {
  if [ -n "$gui_pid" ]; then kill "$gui_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "test-install: $*" >&2
  exit 1
}

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$tmp/root/usr"
cli="$prefix/bin/sizerion-cli"
[ -x "$cli" ] || fail "sizerion-cli not installed in $prefix/bin"
[ -f "$prefix/share/sizerion/DatiPinzeQD.erd" ] || fail "the catalogue is not in $prefix/share/sizerion"

empty="$tmp/empty"
mkdir "$empty"
"$cli" project build "$src/tests/install/presa.pnz.json" "$tmp/presa.pnz"

# The same verb in the build folder and, installed, in the empty folder: the same output.
same() {
  local name=$1
  shift
  (cd "$build/bin" && ./sizerion-cli "$@") >"$tmp/$name.build" 2>&1 || fail "$name failed in the build folder"
  (cd "$empty" && "$cli" "$@") >"$tmp/$name.installed" 2>&1 || {
    cat "$tmp/$name.installed" >&2
    fail "$name failed installed"
  }
  diff -u "$tmp/$name.build" "$tmp/$name.installed" || fail "$name: installed output differs"
}
same catalog-check catalog check
same size size "$tmp/presa.pnz"
# The report draws the 3D view and the pictures: the models and pictures are found too.
(cd "$empty" && "$cli" report "$tmp/presa.pnz" -o "$tmp/presa.pdf") || fail "report failed installed"
[ -s "$tmp/presa.pdf" ] || fail "no report written"
[ -z "$(ls -A "$empty")" ] || fail "the installed program wrote into the folder it was started in"

app=example.quandor.Sizerion
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
for s in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${s}x${s}/apps/$app.png" ] || fail "no ${s}x${s} icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
# The file types compile into a MIME database, one type per project kind.
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "the file types do not compile into a MIME database"
for t in gripper linear rotary shock; do
  [ -f "$prefix/share/mime/application/x-sizerion-$t.xml" ] || fail "MIME type x-sizerion-$t missing"
done
# A project is binary: *.dcl must win over the text format of that name.
grep -q '^60:application/x-sizerion-shock:\*\.dcl$' "$prefix/share/mime/globs2" || fail "*.dcl is not a project"

# The installed program from the empty folder with a project file, as a double-click starts it.
if [ -n "${DISPLAY:-}" ] && [ -x "$prefix/bin/sizerion" ]; then
  mkdir -p "$tmp/home"
  (cd "$empty" && HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" QT_QPA_PLATFORM=xcb \
    exec "$prefix/bin/sizerion" "$tmp/presa.pnz") >"$tmp/gui.log" 2>&1 &
  gui_pid=$!
  seen=
  for _ in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q 'Sizerion .* - presa\.pnz'; then
      seen=1
      break
    fi
    kill -0 "$gui_pid" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$seen" ] || {
    cat "$tmp/gui.log" >&2
    fail "the installed program did not show the project's title"
  }
  kill "$gui_pid"
  wait "$gui_pid" 2>/dev/null || true
  gui_pid=
  [ -z "$(ls -A "$empty")" ] || fail "the installed program wrote into the folder it was started in"
fi
echo "test-install: ok"
