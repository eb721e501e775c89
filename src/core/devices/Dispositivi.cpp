/*
 * Builds, once, a four-entry table that describes each device kind: gripper, linear actuator,
 * rotary actuator and shock absorber. Each Dispositivo gets its plain data through designated
 * initializers. Its function-pointer fields are then set to captureless lambdas or free functions,
 * each of which reaches into that kind's part of StatoApplicazione. Tabella builds the table
 * lazily through a function-local static. DatiDispositivo and Dispositivi are the public ways in,
 * and the file-type and report-name helpers read only an entry's extension and text pairs.
 * DatiDispositivo indexes the array by the kind's numeric value, so the element order in
 * CreaTabella must follow TipoDispositivo.
 */
#include "core/devices/Dispositivi.h"

#include <array>
#include <stdexcept>

#include "core/devices/FamigliaLineare.h"
#include "core/gripper/CampiProgettoPinza.h"
#include "core/gripper/IngressiPinza.h"
#include "core/gripper/ReportPinzaStato.h"
#include "core/gripper/SelezionePinze.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/limits/LimitiElemento.h"
#include "core/linear/CampiProgettoLineare.h"
#include "core/linear/PaginaLineare.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/linear/RecordLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/linear/SpiegazioneLineare.h"
#include "core/project/VisitaBlocco.h"
#include "core/report/DecisioneReport.h"
#include "core/report/ReportLineare.h"
#include "core/report/ReportRotante.h"
#include "core/rotary/CampiProgettoAR.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/rotary/SelezioneRotante.h"
#include "core/rotary/SpiegazioneAR.h"
#include "core/rotary/VerificaAR.h"
#include "core/shock/CampiProgettoDecel.h"
#include "core/shock/IngressiDecel.h"
#include "core/shock/ReportDecelStato.h"
#include "core/shock/SelezioneDecel.h"
#include "core/shock/SpiegazioneDecel.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {
namespace {

// The refusal of `sizerion-cli report` for a row the list of the linear or rotary route does not have.
std::string RigaAssente(long long riga, std::size_t righe) {
  // An empty list gets its own sentence instead of the odd "row N is not in the list of 0 rows".
  if (righe == 0) return "no code is admissible, so there is no row to report";
  // For riga 5 and righe 3 this gives "row 5 is not in the list of 3 rows"; with righe 1 the noun
  // stays singular ("1 row").
  return "row " + std::to_string(riga) + " is not in the list of " + std::to_string(righe) +
         (righe == 1 ? " row" : " rows");
}

// A chosen catalogue index as the records keep it: -1 (or any negative) for none.
std::optional<std::size_t> IndiceValido(std::int32_t indice) {
  // Any negative index maps to no choice, so -1 and other negative values read the same.
  if (indice < 0) return std::nullopt;
  return static_cast<std::size_t>(indice);
}

// Every function-pointer field is filled with a lambda that captures nothing, because only such
// lambdas convert to the plain pointers Dispositivo holds; a capturing lambda would not compile
// here.
std::array<Dispositivo, kNumeroTipiDispositivo> CreaTabella() {
  // Only the gripper sets Carico, so only its kind shows the load marker and rotation arrow. Its
  // result grid is cut through GrigliaDaTagliare::Pinze, and its rows hold TAB-joined cells.
  Dispositivo pinza{
      .Tipo = TipoDispositivo::Pinza,
      .Estensione = "pnz",
      .FileSalva = {"File pinza", "Gripper file"},
      .FileApri = {"File pinza", "Gripper file"},
      .Tipi = &ListeTesti::TipiPinza,
      .Modelli = {"Parallele a due griffe", "Fulcrate", "Parallele a tre griffe"},
      // The type list shows its third item after a device choice; the model is that item's.
      .ModelloScelta = 2,
      .Carico = true,
      .Griglia = GrigliaDaTagliare::Pinze,
      .ColonneLista = {"Tipo,Famiglia,Descrizione,Codice", "Type,Family,Description,Code"},
      .RigheACelle = true,
  };
  // The gripper's head comes straight from s.Pinza. Segno is already a bool there, so it needs no
  // conversion, unlike the byte-valued sign of the rotary and shock-absorber kinds.
  pinza.Testa = [](const StatoApplicazione& s) {
    return TestaRecord{s.Pinza.Tipo, s.Pinza.Orientamento, s.Pinza.Segno};
  };
  pinza.ImpostaTesta = [](StatoApplicazione& s, const TestaRecord& t) {
    // Indice is stored in the record's one-byte Tipo field.
    s.Pinza.Tipo = static_cast<std::uint8_t>(t.Indice);
    s.Pinza.Orientamento = t.Orientamento;
    s.Pinza.Segno = t.Segno;
  };
  pinza.Blocco = [](VisitaBlocco& v, StatoApplicazione& s) { CampiPinza(v, s.Pinza); };
  pinza.BloccoConst = [](VisitaBloccoConst& v, const StatoApplicazione& s) { CampiPinza(v, s.Pinza); };
  pinza.Ingressi = {kIngressoMassaPinza, kIngressoParL, kIngressoParS,
                    kIngressoParT,       kIngressoParD, kIngressoCoeffAttr};
  pinza.IngressiLimite = IngressiLimitePinza;
  // The family argument is ignored, since the gripper has one record. The bounds are 6
  // orientations, 2 sign values and 3 rotation axes, and the type is bounded by the current length
  // of TipiPinza.
  pinza.CampiTesta = [](const StatoApplicazione& s, std::int32_t) {
    return std::vector<CampoTesta>{{"Tipo", s.Pinza.Tipo, s.Liste.TipiPinza.size()},
                                   {"Orientamento", s.Pinza.Orientamento, 6},
                                   {"Segno", static_cast<std::uint8_t>(s.Pinza.Segno ? 1 : 0), 2},
                                   {"AsseRot", s.Pinza.AsseRot, 3}};
  };
  pinza.Nome = "gripper";
  pinza.Candidati = CandidatiPinzeDaProgetto;
  pinza.Spiega = SpiegaProgettoPinza;
  pinza.SelezioneSpiegata = SelezioneSpiegataProgettoPinza;
  pinza.IndiceScelto = [](const StatoApplicazione& s) { return IndiceValido(s.Pinza.IndiceSel); };
  pinza.RegoleFisse = RegoleFissePinza;
  pinza.Report = ReportPinzaDaStato;
  // Reports the first gripper input outside its admitted range, or nothing when all are inside.
  pinza.Rifiuto = [](const StatoApplicazione& s) { return PrimoFuoriIntervallo(IngressiPinza(s.Pinza)); };
  // The gripper's size lists no chosen row; its report takes row 1 unless told otherwise.
  pinza.Size = [](const StatoApplicazione& s, const Catalogo& c, float corsa, std::optional<long long>) {
    // The gripper ignores the row argument, but passes the --stroke value (0 when absent) on to
    // its sizing.
    return EseguiSizePinza(s, c, corsa);
  };
  pinza.SelezionePerReport = [](StatoApplicazione& s, const Catalogo& c, float corsa,
                                std::optional<long long> riga) {
    return PreparaReportPinza(s, c, corsa, riga);
  };

  // Seven model names, one per linear family index, with the rodless cylinder at index 2.
  Dispositivo lineare{
      .Tipo = TipoDispositivo::AttuatoreLineare,
      .Estensione = "aln",
      .FileSalva = {"File attuatore lineare", "Linear actuator file"},
      .FileApri = {"File attuatore lineare", "Linear actuator file"},
      .Tipi = &ListeTesti::TipiAttLin,
      .Modelli = {"ISO 6432", "ISO 15552", "Senza stelo", "Slitta T27", "Slitta T28", "CmpGuid", "NORV"},
      // The third item, the rodless cylinder, is the one shown after a device choice.
      .ModelloScelta = 2,
      .ColonneLista = {"Codice,Riga", "Code,Line"},
  };
  // The model and the record follow the family being sized, not the record's own family byte,
  // which only a damaged file could set otherwise.
  lineare.Testa = [](const StatoApplicazione& s) {
    // The head's index is FamigliaLineare itself, and only orientation and sign come from that
    // family's record. A record's nonzero sign byte becomes true.
    return ConRecordLineare(s, s.FamigliaLineare, [&](const auto& r) {
      return TestaRecord{s.FamigliaLineare, r.Orientamento, r.Segno != 0};
    });
  };
  lineare.ImpostaTesta = [](StatoApplicazione& s, const TestaRecord& t) {
    // Makes the given family the one being sized and writes the same index into that family's
    // record Tipo byte. This keeps the state's family and the record's type in step for later
    // reads through Testa.
    s.FamigliaLineare = t.Indice;
    ConRecordLineare(s, t.Indice, [&](auto& r) {
      r.Tipo = static_cast<std::uint8_t>(t.Indice);
      r.Orientamento = t.Orientamento;
      r.Segno = t.Segno;
    });
  };
  lineare.Blocco = [](VisitaBlocco& v, StatoApplicazione& s) { CampiBloccoLineare(v, s, s.FamigliaLineare); };
  lineare.BloccoConst = [](VisitaBloccoConst& v, const StatoApplicazione& s) {
    CampiBloccoLineare(v, s, s.FamigliaLineare);
  };
  lineare.Ingressi = {kIngressoMassaLineare, kIngressoCorsaLineare, kIngressoTempoLineare,
                      kIngressoPressLineare, kIngressoCoeffFu};
  lineare.IngressiLimite = IngressiLimiteLineare;
  lineare.CampiTesta = [](const StatoApplicazione& s, std::int32_t famiglia) {
    std::vector<CampoTesta> campi;
    ConRecordLineare(s, famiglia, [&](const auto& d) {
      // A T28 record of an earlier version stores 7, read as 4.
      const std::uint8_t t =
          FamigliaLineareDi(famiglia) == FamigliaLin::SlittaT28 && d.Tipo == 7 ? std::uint8_t{4} : d.Tipo;
      // The fields are filled inside the callback, from the record of the family passed in, which
      // need not be the one being sized.
      campi = {{"Tipo", t, s.Liste.TipiAttLin.size()},
               {"Orientamento", d.Orientamento, 6},
               {"Segno", static_cast<std::uint8_t>(d.Segno), 2}};
    });
    // Only rodless cylinders add a fourth checked byte, the variant, bounded by the length of the
    // rodless type list.
    if (FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo)
      campi.push_back({"Variante", s.DatiALSS.Variante, s.Liste.TipiSenzaStelo.size()});
    return campi;
  };
  lineare.Nome = "linear actuator";
  // For example, family 2 yields {"family", 2}, which names the record in `size --json`.
  lineare.ChiaviSize = [](const StatoApplicazione& s) {
    return std::vector<std::pair<std::string, int>>{{"family", s.FamigliaLineare}};
  };
  lineare.Candidati = [](const StatoApplicazione& s, const Catalogo& c) { return CandidatiLineari(c, s); };
  lineare.Spiega = [](const StatoApplicazione& s, const Catalogo& c, std::string_view codice, float) {
    return SpiegaProgettoLineare(s, c, codice);
  };
  lineare.SelezioneSpiegata = [](const StatoApplicazione& s, const Catalogo& c, float) {
    return SelezioneSpiegataProgettoLineare(s, c);
  };
  lineare.RigheStato = [](const StatoApplicazione& s, const Catalogo& c) {
    return SelezioneSpiegataLineare(c, s);
  };
  lineare.RegoleFisse = RegoleFisseLineare;
  lineare.CodiceOpzioni = [](const StatoApplicazione& s) -> std::string {
    // An unknown family returns an empty code before ConRecordLineare is called, so no record
    // lookup is attempted for it.
    if (!FamigliaLineareDi(s.FamigliaLineare)) return {};
    return ConRecordLineare(s, s.FamigliaLineare, [](const auto& r) { return r.Codice; });
  };
  lineare.ImpostaCodiceOpzioni = [](StatoApplicazione& s, const std::string& codice) {
    // Returning false for an unknown family is the "record not there to write" case the options
    // command relies on.
    if (!FamigliaLineareDi(s.FamigliaLineare)) return false;
    ConRecordLineare(s, s.FamigliaLineare, [&](auto& r) { r.Codice = codice; });
    return true;
  };
  lineare.CodiciOpzioni =
      [](const StatoApplicazione& s,
         const Catalogo& c) -> std::optional<std::pair<std::vector<std::string>, std::string>> {
    if (!FamigliaLineareDi(s.FamigliaLineare)) return std::nullopt;
    // The list name is the wording the options command uses when it refuses a code not in the
    // list.
    return std::pair{CodiciSelezioneLineare(s, c), std::string("the linear actuator's list")};
  };
  lineare.EntraOpzioniCodice = [](const StatoApplicazione& stato, const Catalogo& catalogo,
                                  std::string_view codice, StatoApplicazione& s,
                                  std::vector<std::string>&) -> std::optional<std::string> {
    const int famiglia = stato.FamigliaLineare;
    // A family FamigliaLineareDi does not recognise is refused with its number, before any state
    // is built.
    if (!FamigliaLineareDi(famiglia))
      return "unknown linear actuator family " + std::to_string(famiglia) + " (0 to 6)";
    // s starts from the state as the selection page sees it. The verification's return value is
    // discarded, and '.' is passed as the separator character.
    s = StatoLineareSullaPagina(stato);
    (void)VerificaFamigliaLineare(catalogo, s, famiglia, '.');
    ImpostaCodiceOpzioni(s, std::string(codice));
    // Next on the selection page with the code on its row: CodiceSelezionato and, for the rodless
    // cylinders, the A/B/C flag of the code (the row is not the first, so it is not read again).
    (void)AvantiSelezioneLineare(s, famiglia, 1, codice);
    // Success is signalled by no text; the KC code list is left untouched because the linear
    // options page needs none.
    return std::nullopt;
  };
  // The report prints the items chosen on the options page and the rodless variant of the record.
  lineare.Rifiuto = [](const StatoApplicazione& s) { return IngressoLineareRifiutato(s, s.FamigliaLineare); };
  lineare.Report = [](const StatoApplicazione& s, const Catalogo& catalogo, const DatiCornice& dati) {
    // Combines the options-page choices, with the rodless variant, and the "What decided" section
    // built from the project with the frame's separator.
    return ReportLineare(s, dati, ScelteReportLineare(s.Opzioni, dati.Inglese, s.DatiALSS.Variante),
                         DecisioneProgetto(s, catalogo, dati.Inglese, SeparatoreCarattere(dati.Separatore)));
  };
  lineare.Size = [](const StatoApplicazione& s, const Catalogo& catalogo, float, std::optional<long long>) {
    return EseguiSizeLineare(s, catalogo);
  };
  lineare.SelezionePerReport = [](StatoApplicazione& s, const Catalogo& catalogo, float,
                                  std::optional<long long> rigaChiesta) -> std::optional<std::string> {
    // Without --row the report takes row 1.
    const long long riga = rigaChiesta.value_or(1);
    // A row beyond the grid is refused before it is narrowed to the grid's index type.
    const int r = riga < 1 || riga > 1'000'000 ? 0 : static_cast<int>(riga);
    EsitoRigaLineare e = SelezionaRigaLineare(s, catalogo, r, '.');
    // The row exists but was not chosen, because the list's rows are verification messages rather
    // than codes. With rows {"A1", "msg"} and riga 2, the text is "row 2 carries no code: msg",
    // which lists every codeless row, not just the one asked for.
    if (!e.RigaScelta && r >= 1 && static_cast<std::size_t>(r) <= e.Righe.size()) {
      // A message of the verification ("Velocità troppo elevata!") is no code to report.
      std::string messaggio = "row " + std::to_string(riga) + " carries no code:";
      for (std::size_t i = 0; i < e.Righe.size(); ++i)
        if (!e.RigheCodice[i]) messaggio += " " + e.Righe[i];
      return messaggio;
    }
    // Otherwise the row lies outside the list, or the list is empty.
    if (!e.RigaScelta) return RigaAssente(riga, e.Righe.size());
    // s takes the selection's state only when a row was chosen; each refusal returns before this
    // point.
    s = std::move(e.Stato);
    // Fills the options page from the chosen state, so that the report can print the chosen items.
    EntraOpzioni(s.Opzioni, s, catalogo);
    return std::nullopt;
  };

  // The rotary kind takes its model names from the Italian lists whatever the language, with index
  // 0 loaded on a device choice.
  Dispositivo rotante{
      .Tipo = TipoDispositivo::AttuatoreRotante,
      .Estensione = "art",
      .FileSalva = {"File attuatore rotativo", "Rotary actuator file"},
      .FileApri = {"File attuatore rotante", "Rotary actuator file"},
      .Tipi = &ListeTesti::TipiAttRot,
      // The model file names have no English form.
      .Modelli = ListeTesti::Italiano().FileModelloAR,
      // The list shows its third series after a device choice while the model is the first series'.
      .ModelloScelta = 0,
      .ColonneLista = {"Codice,Riga", "Code,Line"},
  };
  rotante.Testa = [](const StatoApplicazione& s) {
    return TestaRecord{s.DatiAR.Serie, s.DatiAR.Orientamento, s.DatiAR.Segno != 0};
  };
  rotante.ImpostaTesta = [](StatoApplicazione& s, const TestaRecord& t) {
    s.DatiAR.Serie = static_cast<std::uint8_t>(t.Indice);
    s.DatiAR.Orientamento = t.Orientamento;
    // The rotary record keeps its sign as a byte, so true is stored as 1 and false as 0.
    s.DatiAR.Segno = t.Segno ? 1 : 0;
  };
  rotante.Blocco = [](VisitaBlocco& v, StatoApplicazione& s) { CampiAR(v, s.DatiAR); };
  rotante.BloccoConst = [](VisitaBloccoConst& v, const StatoApplicazione& s) { CampiAR(v, s.DatiAR); };
  // One input description per rotary field, in the order of CampiAttRot.
  for (const CampoAttRot& c : CampiAttRot) rotante.Ingressi.push_back(c.In);
  rotante.IngressiLimite = IngressiLimiteRotante;
  rotante.CampiTesta = [](const StatoApplicazione& s, std::int32_t) {
    return std::vector<CampoTesta>{{"Serie", s.DatiAR.Serie, s.Liste.TipiAttRot.size()},
                                   {"Orientamento", s.DatiAR.Orientamento, 6},
                                   {"Segno", s.DatiAR.Segno, 2}};
  };
  rotante.Nome = "rotary actuator";
  rotante.ChiaviSize = [](const StatoApplicazione& s) {
    return std::vector<std::pair<std::string, int>>{{"series", s.DatiAR.Serie}};
  };
  rotante.Candidati = CandidatiProgettoAR;
  rotante.Spiega = [](const StatoApplicazione& s, const Catalogo& c, std::string_view codice, float) {
    return SpiegaProgettoAR(s, c, codice);
  };
  rotante.SelezioneSpiegata = [](const StatoApplicazione& s, const Catalogo& c, float) {
    return SelezioneSpiegataProgettoAR(s, c);
  };
  rotante.RigheStato = [](const StatoApplicazione& s, const Catalogo& c) {
    return SelezioneSpiegataAR(c, s.DatiAR, s.Inglese);
  };
  // The rotary code lives directly in DatiAR, so reading it needs no family check and writing it
  // always succeeds.
  rotante.CodiceOpzioni = [](const StatoApplicazione& s) { return s.DatiAR.Codice; };
  rotante.ImpostaCodiceOpzioni = [](StatoApplicazione& s, const std::string& codice) {
    s.DatiAR.Codice = codice;
    return true;
  };
  rotante.OpzioniRotanti = true;
  rotante.MaschereOpzioni = [](const StatoApplicazione& s, const Catalogo& c,
                               const std::vector<std::string>& kc) {
    // Version masks come from the catalogue's DatiARS3 data, for the KC record codes given and the
    // record's current code.
    return MaschereVersioniKC(c.DatiARS3, kc, s.DatiAR.Codice);
  };
  rotante.CodiciRecordOpzioni = [](const StatoApplicazione& stato, const Catalogo& c) {
    // On a copy, so that the state keeps the chosen row's code.
    StatoApplicazione s = stato;
    // The page is rebuilt from DatiAR on a default PaginaAttRot, and only the KC record codes of
    // AvantiPaginaAR's result are kept.
    return AvantiPaginaAR(s, c, PaginaDaDatiAR(s.DatiAR, PaginaAttRot{})).CodiciRecord;
  };
  rotante.CodiciOpzioni =
      [](const StatoApplicazione& stato,
         const Catalogo& c) -> std::optional<std::pair<std::vector<std::string>, std::string>> {
    // The same Next runs on a copy, but this time the rows of its result serve as the list of
    // codes the options command accepts.
    StatoApplicazione s = stato;
    return std::pair{AvantiPaginaAR(s, c, PaginaDaDatiAR(s.DatiAR, PaginaAttRot{})).Righe,
                     std::string("the rotary actuator's list")};
  };
  rotante.EntraOpzioniCodice = [](const StatoApplicazione& stato, const Catalogo& catalogo,
                                  std::string_view codice, StatoApplicazione& s,
                                  std::vector<std::string>& codiciRecordKC) -> std::optional<std::string> {
    // Here s is the output, so whatever AvantiPaginaAR leaves in it is kept. The code is written
    // only after the Next, so that step cannot replace it.
    s = stato;
    PaginaAttRot pagina = PaginaDaDatiAR(s.DatiAR, PaginaAttRot{});
    codiciRecordKC = AvantiPaginaAR(s, catalogo, pagina).CodiciRecord;
    ImpostaCodiceOpzioni(s, std::string(codice));
    return std::nullopt;
  };
  // Reports the first rotary input its field does not admit.
  rotante.Rifiuto = [](const StatoApplicazione& s) { return PrimoFuoriIntervallo(IngressiAR(s.DatiAR)); };
  rotante.Report = [](const StatoApplicazione& s, const Catalogo& catalogo, const DatiCornice& dati) {
    return ReportRotanteDaStato(
        s, OpzioniReportRotante(s.Opzioni, dati.Inglese), dati,
        DecisioneProgetto(s, catalogo, dati.Inglese, SeparatoreCarattere(dati.Separatore)));
  };
  rotante.Size = [](const StatoApplicazione& s, const Catalogo& catalogo, float, std::optional<long long>) {
    return EseguiSizeRotante(s, catalogo);
  };
  // Runs the whole rotary sizing again only to collect its warnings through the pointer; the
  // printed text is discarded.
  rotante.AvvisiSize = [](const StatoApplicazione& s, const Catalogo& catalogo) {
    std::vector<std::string> avvisi;
    (void)EseguiSizeRotante(s, catalogo, &avvisi);
    return avvisi;
  };
  rotante.SelezionePerReport = [](StatoApplicazione& s, const Catalogo& catalogo, float,
                                  std::optional<long long> rigaChiesta) -> std::optional<std::string> {
    const long long riga = rigaChiesta.value_or(1);
    // Unlike the linear route, the requested row goes to the selection as a long long, with no
    // narrowing or range check here.
    EsitoRigaRotante e = SelezionaRigaRotante(s, catalogo, riga);
    if (!e.RigaScelta) return RigaAssente(riga, e.Righe.size());
    s = std::move(e.Stato);
    return std::nullopt;
  };

  // One model serves every shock absorber type, which ModelloUnico marks, and its grid is cut
  // through GrigliaDaTagliare::Decel.
  Dispositivo deceleratore{
      .Tipo = TipoDispositivo::Deceleratore,
      .Estensione = "dcl",
      .FileSalva = {"File deceleratore", "Shock absorber file"},
      .FileApri = {"File deceleratore", "Shock absorber file"},
      .Tipi = &ListeTesti::TipoDecel,
      .Modelli = {"deceleratore"},
      .ModelloUnico = true,
      .ModelloScelta = 0,
      .Griglia = GrigliaDaTagliare::Decel,
      .ColonneLista = {"Codice,Modello,Taglia", "Code,Model,Size"},
      .RigheACelle = true,
  };
  deceleratore.Testa = [](const StatoApplicazione& s) {
    return TestaRecord{s.Decel.Tipo, s.Decel.Orientamento, s.Decel.Segno != 0};
  };
  deceleratore.ImpostaTesta = [](StatoApplicazione& s, const TestaRecord& t) {
    s.Decel.Tipo = static_cast<std::uint8_t>(t.Indice);
    s.Decel.Orientamento = t.Orientamento;
    s.Decel.Segno = t.Segno ? 1 : 0;
  };
  deceleratore.Blocco = [](VisitaBlocco& v, StatoApplicazione& s) { CampiDecel(v, s.Decel); };
  deceleratore.BloccoConst = [](VisitaBloccoConst& v, const StatoApplicazione& s) { CampiDecel(v, s.Decel); };
  // Reports the first shock absorber input outside its range.
  deceleratore.Rifiuto = [](const StatoApplicazione& s) {
    return PrimoFuoriIntervallo(IngressiDecel(s.Decel));
  };
  // Thirteen input descriptions covering both the linear and the rotary impact cases, plus the
  // distance.
  deceleratore.Ingressi = {kIngressoMassaDecel,    kIngressoCorsaDecel,    kIngressoFreqLinDecel,
                           kIngressoSpintaDecel,   kIngressoTempoLinDecel, kIngressoKLinDecel,
                           kIngressoInerziaDecel,  kIngressoCoppiaDecel,   kIngressoFreqRotDecel,
                           kIngressoCorsaAngDecel, kIngressoTempoRotDecel, kIngressoKRotDecel,
                           kIngressoDistanzaDecel};
  deceleratore.IngressiLimite = IngressiLimiteDecel;
  deceleratore.CampiTesta = [](const StatoApplicazione& s, std::int32_t) {
    return std::vector<CampoTesta>{{"Tipo", s.Decel.Tipo, s.Liste.TipoDecel.size()},
                                   {"Orientamento", s.Decel.Orientamento, 6},
                                   {"Segno", s.Decel.Segno, 2}};
  };
  deceleratore.Nome = "shock absorber";
  deceleratore.Candidati = CandidatiDecelDaProgetto;
  deceleratore.Spiega = [](const StatoApplicazione& s, const Catalogo& c, std::string_view codice, float) {
    return SpiegaProgettoDecel(s, c, codice);
  };
  deceleratore.SelezioneSpiegata = [](const StatoApplicazione& s, const Catalogo& c, float) {
    return SelezioneSpiegataProgettoDecel(s, c);
  };
  deceleratore.IndiceScelto = [](const StatoApplicazione& s) { return IndiceValido(s.Decel.IndiceSel); };
  deceleratore.RegoleFisse = RegoleFisseDecel;
  deceleratore.Report = ReportDecelDaStato;
  // The shock absorber needs no stroke: the models' own strokes enter its figures.
  deceleratore.Size = [](const StatoApplicazione& s, const Catalogo& c, float,
                         std::optional<long long> riga) { return EseguiSizeDecel(s, c, riga); };
  // Preparing the report uses the requested row and ignores the stroke.
  deceleratore.SelezionePerReport = [](StatoApplicazione& s, const Catalogo& c, float,
                                       std::optional<long long> riga) {
    return PreparaReportDecel(s, c, riga);
  };

  // The element order must match the TipoDispositivo values, because DatiDispositivo indexes this
  // array by that value.
  return {std::move(pinza), std::move(lineare), std::move(rotante), std::move(deceleratore)};
}

const std::array<Dispositivo, kNumeroTipiDispositivo>& Tabella() {
  // Built once on first use, with thread-safe initialization of the local static. References from
  // DatiDispositivo stay valid for the rest of the program.
  static const std::array<Dispositivo, kNumeroTipiDispositivo> tabella = CreaTabella();
  return tabella;
}

TipoFile Tipo(const CoppiaTesti& descrizione, std::string_view estensione, bool inglese) {
  // For "pnz" the pattern is "*.pnz", and the gripper's Italian description becomes "File pinza
  // (*.pnz)".
  const std::string modello = "*." + std::string(estensione);
  return {descrizione.In(inglese) + " (" + modello + ")", modello};
}

}  // namespace

std::optional<IngressoRifiutato> IngressoProgettoRifiutato(const StatoApplicazione& stato) {
  const auto indice = static_cast<std::size_t>(stato.TipoDispositivo);
  // A value outside the four kinds yields no refusal here, checked before DatiDispositivo could
  // throw for it.
  if (indice >= kNumeroTipiDispositivo) return std::nullopt;
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  // A null Rifiuto counts as nothing refused.
  return d.Rifiuto ? d.Rifiuto(stato) : std::nullopt;
}

const Dispositivo& DatiDispositivo(TipoDispositivo tipo) {
  const auto indice = static_cast<std::size_t>(tipo);
  if (indice >= kNumeroTipiDispositivo) {
    // The text carries the numeric value, for example "unknown device kind 7".
    throw std::invalid_argument("unknown device kind " + std::to_string(indice));
  }
  return Tabella()[indice];
}

// The std::array converts to a span over the static table, so the span never dangles.
std::span<const Dispositivo> Dispositivi() { return Tabella(); }

std::vector<TipoFile> TipiFileApri(bool inglese) {
  // First every project of the program, whatever its kind, then each kind on its own.
  std::string modelli;
  // In table order this joins the extensions as "*.pnz *.aln *.art *.dcl", with a space only
  // between entries.
  for (const Dispositivo& d : Dispositivi()) {
    if (!modelli.empty()) modelli += ' ';
    modelli += "*." + std::string(d.Estensione);
  }
  std::vector<TipoFile> tipi = {
      {Tr(inglese, "Progetti Sizerion", "Sizerion projects") + " (" + modelli + ")", modelli}};
  // The per-kind filters follow this explicit order (gripper, shock absorber, linear, rotary), not
  // the table order.
  for (const TipoDispositivo t : {TipoDispositivo::Pinza, TipoDispositivo::Deceleratore,
                                  TipoDispositivo::AttuatoreLineare, TipoDispositivo::AttuatoreRotante}) {
    const Dispositivo& d = DatiDispositivo(t);
    tipi.push_back(Tipo(d.FileApri, d.Estensione, inglese));
  }
  return tipi;
}

TipoFile TipoFileSalva(TipoDispositivo tipo, bool inglese) {
  const Dispositivo& d = DatiDispositivo(tipo);
  return Tipo(d.FileSalva, d.Estensione, inglese);
}

std::string NomeProgettoReport(TipoDispositivo tipo, const std::string& nomeFile) {
  const std::string_view estensione = DatiDispositivo(tipo).Estensione;
  // Both searches run from the end of the name; a path separator may be '/' or '\'.
  const std::size_t punto = nomeFile.find_last_of('.');
  const std::size_t cartella = nomeFile.find_last_of("/\\");
  // A dot that comes before the last separator belongs to a folder name, as in "dir.v2/progetto",
  // so that name has no extension and yields nothing.
  if (punto == std::string::npos || (cartella != std::string::npos && punto < cartella)) return {};
  const std::string_view suffisso = std::string_view(nomeFile).substr(punto + 1);
  // Lengths must match first, so "a.pnzx" fails here before any character is compared.
  if (suffisso.size() != estensione.size()) return {};
  for (std::size_t i = 0; i < suffisso.size(); ++i) {
    // Only ASCII capital letters are folded, so "Progetto.PNZ" matches the gripper's "pnz" and the
    // whole name is returned unchanged.
    const auto minuscola = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (minuscola(suffisso[i]) != minuscola(estensione[i])) return {};
  }
  return nomeFile;
}

}  // namespace sizerion::core
