// The usage text, shared by the command line and its drawing module (which prints it on a usage
// error of `view` or `report`).

#include <iostream>
#include <string>

#include "cli/Comandi.h"

namespace sizerion::cli {
namespace {

// Each command starts at a two-space indent, and its description starts in a fixed column,
// continuing on lines of its own when the arguments are long. Square brackets mark optional
// arguments, and "..." marks an argument that may repeat. The text ends in a newline, so `--help`
// and ErroreUso print it with nothing added. The verbs' own usage strings, such as those of `view`
// and `report`, are separate literals, so a change to a command's arguments has to be made in both
// places.
constexpr const char* kUso =
    "usage: sizerion-cli COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  --help                          this text\n"
    "  --version                       the program version\n"
    "  catalog check                   load every catalogue file of the working directory\n"
    "  catalog constants               print the order-code constants as JSON, keyed by role\n"
    "  catalog dump FILE [--format NAME]\n"
    "                                  print a catalogue file as JSON\n"
    "  catalog build SRC.json OUT [--format NAME]\n"
    "                                  write a catalogue file from its JSON form\n"
    "  project dump FILE               print a project file (.pnz .aln .art .dcl) as JSON\n"
    "  project build SRC.json OUT      write a project file from its JSON form\n"
    "  kavo3d ACTION CODE [--lang it|en]\n"
    "                                  print the 3D-model program's arguments for action A, E, D\n"
    "                                  or P (preferences), one per line\n"
    "  size FILE.pnz [--stroke X] [--lang it|en]\n"
    "                                  size a gripper project: the memo, a line ---, then\n"
    "                                  the admissible grippers, cells separated by TAB\n"
    "  size FILE.dcl [--row N] [--lang it|en]\n"
    "                                  size a shock absorber project: the admissible models,\n"
    "                                  cells separated by TAB, a line ---, then the memo of row N\n"
    "                                  (default: the row stored in the project when the list has\n"
    "                                  it, else row 1)\n"
    "  size FILE.aln|FILE.art [--lang it|en]\n"
    "                                  size a linear or rotary actuator project: the lines of\n"
    "                                  the selection list, one per line\n"
    "  size FILE --json [--stroke X] [--lang it|en]\n"
    "                                  size a project of any kind: the admitted list with each\n"
    "                                  item's checks and utilisation, as one JSON document\n"
    "  size FILE --csv [--stroke X] [--lang it|en]\n"
    "                                  size a project of any kind: the list as CSV (a header\n"
    "                                  row, the list's columns, the utilisation, the value and\n"
    "                                  limit of every check; decimal point, UTF-8), as File >\n"
    "                                  Export list... writes it\n"
    "  explain FILE CODE [--stroke X] [--lang it|en]\n"
    "                                  every check the sizing of the project made for the item\n"
    "                                  CODE (a code of the route's catalogue, or a listed code),\n"
    "                                  one per line, TAB-joined: check, value, comparison, limit,\n"
    "                                  ratio, pass or fail (--stroke: a gripper's minimum stroke)\n"
    "  compare FILE CODE CODE... [--stroke X] [--lang it|en] [--json]\n"
    "                                  2 to 6 items side by side, the first the reference: one\n"
    "                                  line per row, the row's name then one cell per item,\n"
    "                                  TAB-joined, a cell more than 10 % from the reference's\n"
    "                                  marked *; or one JSON document\n"
    "  limits FILE CODE [--stroke X] [--lang it|en] [--json]\n"
    "                                  for each main input of the project, the value at which\n"
    "                                  the item CODE is still admitted, every other input as\n"
    "                                  entered: input, now, limit, margin, TAB-joined; or JSON\n"
    "  options FILE.aln|FILE.art --code CODE [--choose GROUP=ITEM ...] [--lang it|en]\n"
    "                                  the option groups shown for CODE (caption, then the\n"
    "                                  items, TAB-joined, the selected one marked *), the\n"
    "                                  choices applied in order, then code: and the code\n"
    "  calc FORMULA [--var NAME=VALUE ...] [--integer]\n"
    "                                  evaluate a formula (+ - * / ^, parentheses, functions,\n"
    "                                  pi, the named values): the value on stdout, or the\n"
    "                                  evaluator's message on stderr and exit code 1\n"
    "  model info FILE.stl             triangle count and bounds (mm) of an STL model\n"
    "  model generate DIR              write the sample component models into DIR\n"
    "  view FILE.pnz -o OUT.png [--size WxH]\n"
    "                                  draw the project's 3D view into a PNG (no display needed)\n"
    "  report FILE.pnz -o OUT.pdf [--stroke X] [--row N] [--lang it|en]\n"
    "                                  size a gripper project as size does and write the report\n"
    "                                  of row N of the list as a PDF (default: the row the\n"
    "                                  project stores, row 1 when the list has not that row)\n"
    "  report FILE.dcl -o OUT.pdf [--row N] [--lang it|en]\n"
    "                                  size a shock absorber project as size does and write the\n"
    "                                  report of row N of the list (default as for size) as a PDF\n"
    "  report FILE.aln|FILE.art -o OUT.pdf [--row N] [--lang it|en]\n"
    "                                  size a project as size does and write the report of\n"
    "                                  row N of the list (default 1) as a PDF; the options of\n"
    "                                  an actuator's code are those the options page presets\n";

}  // namespace

// The pointer is to a string literal, so it stays valid for the whole run and the caller must not
// free it.
const char* TestoUso() { return kUso; }

// Used for every usage error: the optional reason, then the whole usage text, all on stderr.
int ErroreUso(const std::string& motivo) {
  // With an empty reason no "sizerion-cli:" line is printed, only the usage text.
  if (!motivo.empty()) std::cerr << "sizerion-cli: " << motivo << "\n";
  std::cerr << kUso;
  // Exit code 2 keeps usage errors apart from refused files and failed reads, which the verbs
  // report with 1.
  return 2;
}

}  // namespace sizerion::cli
