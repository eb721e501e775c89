/*
 * Tests how the report's PDF file name is built from the project path and the chosen code, and
 * which folder the report is written to.
 */
#include <gtest/gtest.h>

#include "core/report/FileReport.h"

namespace sizerion::core {
namespace {

TEST(FileReport, NameOfTheProjectAndTheCode) {
  // Only the project's base name before its last extension is kept, and "default" stands in when
  // that is empty. Path separators, control characters and characters other systems refuse each
  // become "_", so "../../etc/x" stays one name as ".._.._etc_x".
  const struct {
    const char* progetto;
    const char* codice;
    const char* atteso;
    const char* perche;
  } casi[] = {
      {"", "QGPA020N006", "default.pdf", "an untitled project keeps the one name"},
      {"", "", "default.pdf", "untitled, nothing chosen"},
      {"/home/a/g1.pnz", "QGPA020N006", "g1 - QGPA020N006.pdf", "base name without folder or extension"},
      {"/home/a/g1.pnz", "", "g1.pdf", "no code: the project's name alone"},
      {"rel/ka.art", "R-20", "ka - R-20.pdf", "a relative project file"},
      {"/p/lin.v2.aln", "L32", "lin.v2 - L32.pdf", "only the last extension goes"},
      {"/p/g1.pnz", "A/B\\C", "g1 - A_B_C.pdf", "path separators cannot lead out of the folder"},
      {"/p/g1.pnz", "../../etc/x", "g1 - .._.._etc_x.pdf", "a climbing code stays one name in the folder"},
      {"/p/g1.pnz", "A\nB\tC\x7f", "g1 - A_B_C_.pdf", "control characters"},
      {"/p/g1.pnz", "A?B*C:D\"E<F>G|H", "g1 - A_B_C_D_E_F_G_H.pdf", "characters other systems refuse"},
      {"/p/g1.pnz", "Ø20 à", "g1 - Ø20 à.pdf", "letters beyond ASCII are kept as typed"},
      {"/p/.pnz", "X1", "default - X1.pdf", "a file that is only an extension"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.perche);
    EXPECT_EQ(NomeFileReport(c.progetto, c.codice), c.atteso);
  }
}

TEST(FileReport, FolderOfTheProjectElseWorkingElseDocuments) {
  // The working folder is "/work" in every case, and scrivibile says whether it can be written. A
  // project path with a folder uses that folder, and a bare file name uses the working folder even
  // when it is read-only. An untitled project falls back to the documents folder only when the
  // working folder is read-only and a documents folder is known.
  const struct {
    const char* progetto;
    bool scrivibile;
    const char* documenti;
    const char* atteso;
    const char* perche;
  } casi[] = {
      {"/p/q/g1.pnz", false, "/home/u/Documents", "/p/q", "a named project: its own folder"},
      {"/p/q/g1.pnz", true, "/home/u/Documents", "/p/q", "its own folder, even when the working one is fine"},
      {"g1.pnz", false, "/home/u/Documents", "/work", "a bare file name lives in the working folder"},
      {"", true, "/home/u/Documents", "/work", "untitled: the working folder when it can be written"},
      {"", false, "/home/u/Documents", "/home/u/Documents", "untitled, read-only working folder"},
      {"", false, "", "/work", "no documents folder known: the working folder (the write then says why)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.perche);
    EXPECT_EQ(CartellaReport(c.progetto, "/work", c.scrivibile, c.documenti), c.atteso);
  }
}

}  // namespace
}  // namespace sizerion::core
