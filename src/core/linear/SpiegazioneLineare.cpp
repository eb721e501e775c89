/*
 * Names the catalogue records of the linear family being sized and explains, for one record or for
 * every line of the selection list, which checks decided it. CandidatiLineari turns each record of
 * the family's array into a stable code and description, and a record's position in that vector is
 * its index. SpiegaLineare maps a typed text to that index, first by candidate code and then
 * through the lines of a plain verification run. It then runs the verification again with a trace
 * collector. SelezioneSpiegataLineare pairs each line of one traced run with the record behind it.
 * The project entry points first pass the state through StatoLineareSullaPagina, as the size
 * command does.
 */
#include "core/linear/SpiegazioneLineare.h"

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/devices/FamigliaLineare.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/linear/TestiControlliLineari.h"
#include "core/linear/VerificaCG.h"
#include "core/linear/VerificaGuidexISO.h"
#include "core/linear/VerificaNORV.h"
#include "core/linear/VerificaT28.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"
#include "core/text/Win1252.h"
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// Gives "size 32" in English and "taglia 32" otherwise.
std::string Taglia(bool inglese, std::int32_t taglia) {
  return TestoIntero(inglese ? "size " : "taglia ", taglia);
}

// Joins two description parts with ", ", for example "Ø 32" and "stroke 100 mm".
std::string Unisci(std::string a, std::string_view b) {
  a += ", ";
  a += b;
  return a;
}

// The code is the guide prefix, the bore text and the guide type's digit. The description is "Ø
// <bore>, <guide type>", followed by the end-stops note when ConBattute is non-zero.
CandidatoSpiegazione Candidato(std::size_t i, const TDatiGuidexISO& g, bool inglese) {
  std::string codice(co::PrefissoGuidaISO);
  codice += AlesaggioStr(g.Taglia);
  codice += CifraTipoGuida(g.TipoGuida);
  std::string descrizione = Unisci(TestoIntero("\u00d8 ", g.Taglia), g.TipoGuida);
  if (g.ConBattute != 0) descrizione = Unisci(descrizione, Tr(inglese, "con battute", "with end stops"));
  return {codice, descrizione, i};
}

// The rodless records: the cushioned code up to the size, as CodiceALSS lays it out.
template <class R>
CandidatoSpiegazione CandidatoALSS(std::size_t i, const R& r, std::uint8_t variante, bool inglese) {
  // The LX variants 4..6 use the carriage prefixes of variants 0..2; variant 5, for example, takes
  // index 1.
  const std::size_t carrello = variante >= 4 ? variante - 4u : variante;
  std::string codice(co::PrefissiALSSAmmortizzato[carrello]);
  // Only variant 2, and only for a record type that has a Lettera field, puts the record's letter
  // in the name. Every other record gets the placeholder.
  if constexpr (requires { r.Lettera; }) {
    if (variante == 2) {
      codice += Win1252ToUtf8(std::string(1, static_cast<char>(r.Lettera)));
    } else {
      codice += co::Segnaposto;
    }
  } else {
    codice += co::Segnaposto;
  }
  codice += std::to_string(r.Taglia);
  std::string corsa = Tr(inglese, "corsa max ", "max stroke ");
  corsa += TestoMm(r.CorsaMax);
  // The description is, for example, "Ø 32, max stroke 2000 mm"; the stroke is not part of the
  // name because it changes with the application.
  return {codice, Unisci(TestoIntero("\u00d8 ", r.Taglia), corsa), i};
}

// The name is the T27 prefix followed by Taglia2Str of the size; the description adds the record's
// stroke list as stored.
CandidatoSpiegazione Candidato(std::size_t i, const TDatiALT27& r, bool inglese) {
  std::string codice(co::PrefissoT27);
  codice += Taglia2Str(r.Taglia);
  std::string corse = Tr(inglese, "corse ", "strokes ");
  corse += r.Corse;
  return {codice, Unisci(Taglia(inglese, r.Taglia), corse), i};
}

CandidatoSpiegazione Candidato(std::size_t i, const TDatiALT28& r, bool inglese) {
  std::string corsa = Tr(inglese, "corsa ", "stroke ");
  corsa += TestoMm(r.CorsaSlitta);
  // One record lists two codes (variants D and F): the item is named by the first, and the second is
  // in its description, so that the search finds the item by either.
  return {CodiceT28(r, co::VarianteDT28),
          Unisci(Unisci(Taglia(inglese, r.Taglia), corsa), CodiceT28(r, co::VarianteFT28)), i};
}

// The name is the prefix, AlesaggioStrCG of the bore and the digit of PrimaCifraCG at index
// Variante.
CandidatoSpiegazione Candidato(std::size_t i, const TDatiALCG& r, bool inglese) {
  std::string codice(co::PrefissoCG);
  codice += AlesaggioStrCG(r.Taglia);
  // A variant outside the two digits cannot be coded; its record is still named.
  codice += r.Variante < co::PrimaCifraCG.size() ? co::PrimaCifraCG[r.Variante] : '?';
  return {
      codice,
      Unisci(TestoIntero("\u00d8 ", r.Taglia), TestoIntero(inglese ? "variant " : "variante ", r.Variante)),
      i};
}

// The description is the version and the stroke range, for example "v2, stroke 10..400 mm".
CandidatoSpiegazione Candidato(std::size_t i, const TDatiALNORV& u, bool inglese) {
  std::string corsa = Tr(inglese, "corsa ", "stroke ");
  corsa += TestoIntervalloMm(u.CorsaMin, u.CorsaMax);
  return {CodiceNORV(u), Unisci(TestoIntero("v", u.Versione), corsa), i};
}

// The index i is the element's position in the catalogue array, and it is the same number the
// verification writes into RecordRighe.
template <class A, class F>
std::vector<CandidatoSpiegazione> Tutti(const A& arr, F&& candidato) {
  std::vector<CandidatoSpiegazione> c;
  for (std::size_t i = 0; i < arr.size(); ++i) c.push_back(candidato(i, arr[i]));
  return c;
}

// The variant chooses the catalogue array, as in VerificaALSS. An unknown variant gives no
// candidates.
std::vector<CandidatoSpiegazione> CandidatiALSS(const Catalogo& catalogo, std::uint8_t variante,
                                                bool inglese) {
  const auto con = [&](const auto& arr) {
    return Tutti(arr, [&](std::size_t i, const auto& r) { return CandidatoALSS(i, r, variante, inglese); });
  };
  switch (variante) {
    case 0:
      return con(catalogo.DatiALSSStd);
    case 1:
      return con(catalogo.DatiALSSGdV);
    case 2:
      return con(catalogo.DatiALSSRic);
    case 3:
      return con(catalogo.DatiALSSGmr);
    case 4:
      return con(catalogo.DatiALSSLXStd);
    case 5:
      return con(catalogo.DatiALSSLXGdV);
    case 6:
      return con(catalogo.DatiALSSLXRcS);
    default:
      return {};
  }
}

// A verification run, with the traces the collector asks for.
struct Esecuzione {
  // The text lines of the run.
  std::vector<std::string> Righe;
  // One entry per line of Righe: the index of the record that gave the line. SpiegaLineare and
  // SelezioneSpiegataLineare treat a negative entry as a line with no record.
  std::vector<std::int32_t> RecordRighe;
};

Esecuzione Esegui(const Catalogo& catalogo, const StatoApplicazione& stato, char separatore,
                  const TracciaPerElemento& tracce) {
  // The verification writes into the state it runs on (for rodless records, CoeffM and Valori), so
  // it runs on a copy.
  StatoApplicazione s = stato;
  Esecuzione e;
  e.Righe = VerificaFamigliaLineare(catalogo, s, s.FamigliaLineare, separatore, tracce, &e.RecordRighe);
  return e;
}

// Trims blanks, tabs and line breaks at both ends; a text made only of these gives an empty view.
std::string_view SenzaSpazi(std::string_view t) {
  const auto inizio = t.find_first_not_of(" \t\r\n");
  if (inizio == std::string_view::npos) return {};
  const auto fine = t.find_last_not_of(" \t\r\n");
  return t.substr(inizio, fine - inizio + 1);
}

}  // namespace

// An unknown family leaves the vector empty. RendiCodiciUnici then makes shared names distinct.
std::vector<CandidatoSpiegazione> CandidatiLineari(const Catalogo& catalogo, const StatoApplicazione& stato) {
  const bool en = stato.Inglese;
  const auto con = [&](const auto& arr) {
    return Tutti(arr, [&](std::size_t i, const auto& r) { return Candidato(i, r, en); });
  };
  std::vector<CandidatoSpiegazione> c;
  switch (static_cast<FamigliaLin>(stato.FamigliaLineare)) {
    case FamigliaLin::GuidaISO6432:
      c = con(catalogo.DatiISO6432);
      break;
    case FamigliaLin::GuidaISO15552:
      c = con(catalogo.DatiISO15552);
      break;
    case FamigliaLin::SenzaStelo:
      c = CandidatiALSS(catalogo, stato.DatiALSS.Variante, en);
      break;
    case FamigliaLin::SlittaT27:
      c = con(catalogo.DatiALT27);
      break;
    case FamigliaLin::SlittaT28:
      c = con(catalogo.DatiALT28);
      break;
    case FamigliaLin::CilindroCG:
      c = con(catalogo.DatiALCG);
      break;
    case FamigliaLin::UnitaNORV:
      c = con(catalogo.DatiALNORV);
      break;
    default:
      break;
  }
  RendiCodiciUnici(c);
  return c;
}

// Tries, in this order: the whole trimmed text, the code before its first blank, a T28 variant F
// code turned into its D code, and finally a code line from the selection list.
std::optional<Spiegazione> SpiegaLineare(const Catalogo& catalogo, const StatoApplicazione& stato,
                                         std::string_view codice, char separatore) {
  const std::vector<CandidatoSpiegazione> candidati = CandidatiLineari(catalogo, stato);
  const std::string_view testo = SenzaSpazi(codice);
  const std::string primo = CodiceDaRiga(testo);
  const CandidatoSpiegazione* c = CercaCandidato(candidati, testo);
  if (c == nullptr) c = CercaCandidato(candidati, primo);
  // A T28 code of variant F names the record of its variant D code.
  if (c == nullptr && FamigliaLineareDi(stato.FamigliaLineare) == FamigliaLin::SlittaT28) {
    std::string d(primo);
    // The variant letter is the character two places after the T28 prefix. A shorter code is not
    // rewritten.
    const std::size_t posizione = co::PrefissoT28.size() + 2;
    if (d.size() > posizione && d[posizione] == co::VarianteFT28) {
      d[posizione] = co::VarianteDT28;
      c = CercaCandidato(candidati, d);
    }
  }
  std::optional<std::size_t> indice;
  if (c != nullptr) {
    indice = c->Indice;
  } else if (!primo.empty()) {
    // A line of the list names the record behind it.
    const Esecuzione elenco = Esegui(catalogo, stato, separatore, {});
    // The loop stops at the first matching line and stays inside both vectors, in case they differ
    // in length.
    for (std::size_t r = 0; r < elenco.Righe.size() && r < elenco.RecordRighe.size() && !indice; ++r) {
      if (elenco.RecordRighe[r] >= 0 && CodiceDaRiga(elenco.Righe[r]) == primo)
        indice = static_cast<std::size_t>(elenco.RecordRighe[r]);
    }
  }
  // Gives nothing when no record is found, or when a list line points past the candidates.
  if (!indice || *indice >= candidati.size()) return std::nullopt;
  RaccoltaTracce tracce(*indice);
  // The second run is the traced one; the collector is built for the single record found.
  const Esecuzione e = Esegui(catalogo, stato, separatore, tracce.Funzione());
  Spiegazione s;
  s.Indice = *indice;
  s.Codice = candidati[*indice].Codice;
  // Ammesso is true if any line of the run comes from the record; a rodless record, for example,
  // can give both a cushioned line and a shock absorber line.
  for (const std::int32_t k : e.RecordRighe) s.Ammesso = s.Ammesso || k == static_cast<std::int32_t>(*indice);
  // Controlli stays empty when the collector recorded nothing for the record.
  if (const Traccia* t = tracce.Di(*indice)) s.Controlli = *t;
  return s;
}

std::vector<RigaSpiegata> SelezioneSpiegataLineare(const Catalogo& catalogo, const StatoApplicazione& stato,
                                                   char separatore) {
  const std::vector<CandidatoSpiegazione> candidati = CandidatiLineari(catalogo, stato);
  RaccoltaTracce tracce;
  // A single traced run gives both the lines and every record's checks, so the lines and their
  // explanations always agree.
  const Esecuzione e = Esegui(catalogo, stato, separatore, tracce.Funzione());
  std::vector<RigaSpiegata> righe;
  for (std::size_t r = 0; r < e.Righe.size(); ++r) {
    RigaSpiegata riga;
    riga.Testo = e.Righe[r];
    // A line beyond the end of RecordRighe is treated as a message line.
    const std::int32_t k = r < e.RecordRighe.size() ? e.RecordRighe[r] : -1;
    if (k >= 0) {
      const auto i = static_cast<std::size_t>(k);
      riga.Codice = CodiceDaRiga(e.Righe[r]);
      riga.Indice = i;
      // Elemento stays empty if the run's index falls outside the candidates; the index and the
      // checks are still filled.
      if (i < candidati.size()) riga.Elemento = candidati[i].Codice;
      if (const Traccia* t = tracce.Di(i)) riga.Controlli = *t;
    }
    righe.push_back(std::move(riga));
  }
  return righe;
}

std::optional<Spiegazione> SpiegaProgettoLineare(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                 std::string_view codice) {
  // StatoLineareSullaPagina first brings the project to the state the application page leaves, so
  // the explanation matches what the size command lists.
  return SpiegaLineare(catalogo, StatoLineareSullaPagina(stato), codice);
}

std::vector<RigaSpiegata> SelezioneSpiegataProgettoLineare(const StatoApplicazione& stato,
                                                           const Catalogo& catalogo) {
  return SelezioneSpiegataLineare(catalogo, StatoLineareSullaPagina(stato));
}

std::vector<std::string> UtilizzoLineare(const Catalogo& catalogo, const StatoApplicazione& stato,
                                         bool inglese, char separatore) {
  // The utilisation texts come from the same explained run, so they line up one-to-one with the
  // list's lines.
  return UtilizzoRighe(SelezioneSpiegataLineare(catalogo, stato, separatore), inglese, separatore);
}

// Only the rodless family gives a line. It states CoeffFu and CoeffM with two decimals and the
// chosen separator, for example "× 1.50 ... moment coefficient 0.90". Every other family gives an
// empty list.
std::vector<std::string> RegoleFisseLineare(const StatoApplicazione& stato, const Catalogo& catalogo, bool en,
                                            char sep) {
  std::vector<std::string> r;
  const auto num = [&](double v) { return FormatoFisso(v, 2, sep); };
  (void)catalogo;
  if (FamigliaLineareDi(stato.FamigliaLineare) == FamigliaLin::SenzaStelo) {
    r.push_back(
        Tr(en, "Velocit\u00e0 d'impatto = corsa / tempo \u00d7 ", "Impact speed = stroke / time \u00d7 ") +
        num(stato.CoeffFu) +
        Tr(en, " (coefficiente di velocit\u00e0); coefficiente dei momenti ",
           " (speed coefficient); moment coefficient ") +
        num(stato.CoeffM));
  }
  return r;
}

}  // namespace sizerion::core
