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
#include <utility>
#include <vector>

#include "core/state/Ingresso.h"
#include "core/state/StatoApplicazione.h"
#include "core/state/TipoDispositivo.h"

namespace sizerion::core {

struct CandidatoSpiegazione;
struct Catalogo;
struct DatiCornice;
struct IngressoLimite;
struct RigaSpiegata;
struct Spiegazione;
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

// A byte of a record's head and the number of values it may take, for the check of a project read.
struct CampoTesta {
  const char* Nome;
  std::uint8_t Valore;
  std::size_t Quanti;  // values 0 .. Quanti - 1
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
  // The captions of the result list's own columns (a comma text, no blanks) in the CSV export, and
  // whether a row's text holds those cells TAB-joined (a grid) or is one line beside its code.
  CoppiaTesti ColonneLista;
  bool RigheACelle = false;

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
  // The descriptions of the kind's numeric inputs (Ingresso, in the kind's folder), by which a field's
  // tooltip finds its unit and range.
  std::vector<Ingresso> Ingressi = {};

  // The kind's main inputs with the field that holds them, for the limits of an item (core/limits).
  std::vector<IngressoLimite> (*IngressiLimite)(const StatoApplicazione& stato) = nullptr;

  // The head bytes of the kind's record in a project read (for the linear kind the record of the
  // family given), each with the number of values its list has.
  std::vector<CampoTesta> (*CampiTesta)(const StatoApplicazione& stato, std::int32_t famiglia) = nullptr;

  // The explanation (`explain`, `size --json`, "Why not?", the closest items): the kind's name and
  // what else names its record in `size --json` (the linear family, the rotary series); the items a
  // project of the kind can be explained for, one item's checks (corsaPinza: the gripper's minimum
  // stroke, --stroke) and the selection with every row's checks.
  std::string_view Nome = {};
  std::vector<std::pair<std::string, int>> (*ChiaviSize)(const StatoApplicazione& stato) = nullptr;
  std::vector<CandidatoSpiegazione> (*Candidati)(const StatoApplicazione& stato,
                                                 const Catalogo& catalogo) = nullptr;
  std::optional<Spiegazione> (*Spiega)(const StatoApplicazione& stato, const Catalogo& catalogo,
                                       std::string_view codice, float corsaPinza) = nullptr;
  std::vector<RigaSpiegata> (*SelezioneSpiegata)(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                 float corsaPinza) = nullptr;
  // The report's "What decided": the catalogue index the state has chosen, for the kinds that keep
  // one; the others give the rows of the state as it stands (the page's inputs in it), of which the
  // row of the chosen code is taken. And the fixed rules of the kind's sizing, with their figures.
  std::optional<std::size_t> (*IndiceScelto)(const StatoApplicazione& stato) = nullptr;
  std::vector<RigaSpiegata> (*RigheStato)(const StatoApplicazione& stato, const Catalogo& catalogo) = nullptr;
  std::vector<std::string> (*RegoleFisse)(const StatoApplicazione& stato, const Catalogo& catalogo, bool en,
                                          char separatore) = nullptr;

  // The options page, for the kinds that have one (the linear and rotary routes share it): the code of
  // the kind's current record the page completes, and writing it back (false when the record is not
  // there to write: an unknown linear family); whether the page is the rotary one; the KC version
  // masks of the records the rotary route's last verification gave (codiciRecordKC).
  std::string (*CodiceOpzioni)(const StatoApplicazione& stato) = nullptr;
  bool (*ImpostaCodiceOpzioni)(StatoApplicazione& stato, const std::string& codice) = nullptr;
  bool OpzioniRotanti = false;
  std::vector<std::int32_t> (*MaschereOpzioni)(const StatoApplicazione& stato, const Catalogo& catalogo,
                                               const std::vector<std::string>& codiciRecordKC) = nullptr;
  // The codes of the KC records the verification of the record's inputs gives, as the rotary page's
  // Next hands them to the options page (null: the kind's page needs none).
  std::vector<std::string> (*CodiciRecordOpzioni)(const StatoApplicazione& stato,
                                                  const Catalogo& catalogo) = nullptr;
  // `sizerion-cli options`: the codes of the kind's list for the project, with the list's name for
  // the message that refuses another code (nothing when no list can be made: an unknown family);
  // and the state the selection page hands the options page for a code on its row, with the KC
  // record codes of the rotary verification, or the refusal's text.
  std::optional<std::pair<std::vector<std::string>, std::string>> (*CodiciOpzioni)(
      const StatoApplicazione& stato, const Catalogo& catalogo) = nullptr;
  std::optional<std::string> (*EntraOpzioniCodice)(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                   std::string_view codice, StatoApplicazione& s,
                                                   std::vector<std::string>& codiciRecordKC) = nullptr;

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
