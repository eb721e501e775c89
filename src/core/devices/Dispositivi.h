#pragma once
// Everything that differs by device kind, in one table: the project file's extension and file-type
// texts, the type list and the 3D models of the component page, the result list that a change of
// the modified mark cuts, the record head the component page writes, the project block, the report
// and the sizing of `sizerion-cli`. Code that cares about the kind reads its entry here instead of
// switching on the kind; a kind that has no report or no command-line sizing yet has an empty entry.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Ingresso.h"
#include "core/state/StatoApplicazione.h"
#include "core/state/TipoDispositivo.h"

namespace sizerion::core {

struct Catalogo;
struct DatiCornice;
struct PaginaReport;
class VisitaBlocco;
class VisitaBloccoConst;

struct CoppiaTesti {
  std::string_view Italiano;
  std::string_view English;
  [[nodiscard]] std::string In(bool inglese) const { return Tr(inglese, Italiano, English); }
};

// The first bytes every application record begins with: the type (family, series) index, the
// orientation code and the sign.
struct TestaRecord {
  int Indice = 0;
  std::uint8_t Orientamento = 0;
  bool Segno = false;
};

struct Dispositivo {
  TipoDispositivo Tipo;
  std::string_view Estensione;  // of the project files, without the dot
  CoppiaTesti FileSalva;        // the file type of Save As
  CoppiaTesti FileApri;         // the same type in the filter of Open
  // The type (family, series) list of the component page.
  std::vector<std::string> ListeTesti::*Tipi;
  // The 3D model base names by type index; the kind with one model shows it for any index.
  std::vector<std::string> Modelli;
  bool ModelloUnico = false;
  // The model loaded when the kind is chosen on the first page.
  std::size_t ModelloScelta = 0;
  // The load marker, its links and the rotation arrow of the 3D view belong to this kind.
  bool Carico = false;
  GrigliaDaTagliare Griglia = GrigliaDaTagliare::Nessuna;

  // The head of the kind's current record (for the linear kind the record of FamigliaLineare, whose
  // index is the family), and the component page's Next writing it (the linear kind also makes the
  // family the one being sized).
  TestaRecord (*Testa)(const StatoApplicazione& stato) = nullptr;
  void (*ImpostaTesta)(StatoApplicazione& stato, const TestaRecord& testa) = nullptr;

  // The kind's project block, field by field (the linear one for FamigliaLineare, without its
  // leading family index).
  void (*Blocco)(VisitaBlocco& v, StatoApplicazione& stato) = nullptr;
  void (*BloccoConst)(VisitaBloccoConst& v, const StatoApplicazione& stato) = nullptr;

  // The first stored input of the kind's current record that its field does not admit (its range
  // from the input's one description, Ingresso); the command line refuses such a project.
  std::optional<IngressoRifiutato> (*Rifiuto)(const StatoApplicazione& stato) = nullptr;
  // The report page of the state; null while the kind has none.
  PaginaReport (*Report)(const StatoApplicazione& stato, const Catalogo& catalogo,
                         const DatiCornice& dati) = nullptr;
  // `sizerion-cli size`: the text printed for a project of the kind; null while it has none. corsa is
  // --stroke (0 when not given), riga --row when given; a kind that lists no chosen row ignores it. A
  // row the list does not have throws std::out_of_range with the text to show (naming no file).
  std::string (*Size)(const StatoApplicazione& stato, const Catalogo& catalogo, float corsa,
                      std::optional<long long> riga) = nullptr;
  // The warnings of that sizing, one line each (records left out because a figure of their checks
  // is undefined); null when the kind's sizing has none to give.
  std::vector<std::string> (*AvvisiSize)(const StatoApplicazione& stato, const Catalogo& catalogo) = nullptr;
  // `sizerion-cli report`: the selection as opening the project runs it, then the row asked for;
  // without one, the row opening the project chooses (the stored row when the list has it). An error
  // text (naming no file) when the row is not in the list; null while the kind has no report.
  std::optional<std::string> (*SelezionePerReport)(StatoApplicazione& stato, const Catalogo& catalogo,
                                                   float corsa, std::optional<long long> riga) = nullptr;
};

// The model the 3D view shows at start-up and after New, whatever the kind: the first gripper type's.
inline constexpr TipoDispositivo kTipoModelloIniziale = TipoDispositivo::Pinza;
inline constexpr int kIndiceModelloIniziale = 0;

// The entry of a kind. Throws std::invalid_argument for a value outside the four kinds.
[[nodiscard]] const Dispositivo& DatiDispositivo(TipoDispositivo tipo);

// The first stored input of the project in stato that its field does not admit; none for a kind
// outside the table.
[[nodiscard]] std::optional<IngressoRifiutato> IngressoProgettoRifiutato(const StatoApplicazione& stato);

// Every kind, in the order of their values.
[[nodiscard]] std::span<const Dispositivo> Dispositivi();

// The file types of the Open dialog, in the order the dialog lists them: every project of the program
// ("Sizerion projects (*.pnz *.aln *.art *.dcl)"), then each kind ("File pinza (*.pnz)" and "*.pnz"),
// and the one it shows first: all projects, so that none is hidden when the dialog opens.
struct TipoFile {
  std::string Descrizione;
  std::string Modello;
};
[[nodiscard]] std::vector<TipoFile> TipiFileApri(bool inglese);
inline constexpr std::size_t kTipoFileApriScelto = 0;
// The single type Save As offers for a kind.
[[nodiscard]] TipoFile TipoFileSalva(TipoDispositivo tipo, bool inglese);

// The project name a report of the kind prints: the file's name when its extension is the kind's
// (in any case), else nothing, so that a report never names a file of another kind.
[[nodiscard]] std::string NomeProgettoReport(TipoDispositivo tipo, const std::string& nomeFile);

}  // namespace sizerion::core
