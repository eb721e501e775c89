/*
 * Holds the fixed texts of the options page groups: page order, widget names, captions and
 * starting items, plus the items that entering the page puts into rebuilt groups. It also holds
 * the table of KC versions offered for each mask sum. Every text is a TestoOpzione with an Italian
 * and an English form, and Uguale makes one with the same text in both. One caption and one item
 * come from the shared name lists, which are loaded once per language on first use. The switches
 * name every enumerator, so the empty return after each is reached only for a value outside the
 * enum.
 */
#include "core/linear/GruppiOpzioni.h"

#include "core/catalog/CodiciOrdine.h"
#include "core/text/ListeTesti.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// The texts the shared name lists hold (the fixing side's caption and the fifth execution item).
const ListeTesti& ListeIt() {
  // The list is built on the first call and kept for the program's life, and the language makes
  // that first initialisation thread-safe.
  static const ListeTesti l = ListePerLingua(false);
  return l;
}
const ListeTesti& ListeEn() {
  static const ListeTesti l = ListePerLingua(true);
  return l;
}

// The one text is copied into both fields, for page texts that read the same in either language.
TestoOpzione Uguale(std::string testo) { return {testo, testo}; }

}  // namespace

const std::array<GruppoOpzioni, kNumeroGruppiOpzioni>& TuttiGruppiOpzioni() {
  using G = GruppoOpzioni;
  // The order follows the enum's declaration, top to bottom on the page. The command's printed
  // lines and the group search for a choice both follow this order.
  static constexpr std::array<GruppoOpzioni, kNumeroGruppiOpzioni> tutti = {
      G::NORVOrientamento, G::NORVTipoSens,        G::NORVFissaggio,    G::ARPosizioni, G::ARPassAria,
      G::ARVers,           G::AttLinLatoFissaggio, G::AttLinEsecuzione, G::ARPignone,   G::ARRotaz,
      G::ARVersione,       G::AttLinAmm,           G::AttLinTip,        G::AttLinGrn};
  return tutti;
}

std::string_view NomeGruppoOpzioni(GruppoOpzioni gruppo) {
  switch (gruppo) {
    case GruppoOpzioni::NORVOrientamento:
      return "rgNORVOrientamento";
    case GruppoOpzioni::NORVTipoSens:
      return "rgNORVTipoSens";
    case GruppoOpzioni::NORVFissaggio:
      return "rgNORVFissaggio";
    case GruppoOpzioni::ARPosizioni:
      return "rgARPosizioni";
    case GruppoOpzioni::ARPassAria:
      return "rgARPassAria";
    case GruppoOpzioni::ARVers:
      return "rgARVers";
    case GruppoOpzioni::AttLinLatoFissaggio:
      return "rgAttLinLatoFissaggio";
    case GruppoOpzioni::AttLinEsecuzione:
      return "rgAttLinEsecuzione";
    case GruppoOpzioni::ARPignone:
      return "rgARPignone";
    case GruppoOpzioni::ARRotaz:
      return "rgARRotaz";
    case GruppoOpzioni::ARVersione:
      return "rgARVersione";
    case GruppoOpzioni::AttLinAmm:
      return "rgAttLinAmm";
    case GruppoOpzioni::AttLinTip:
      return "rgAttLinTip";
    case GruppoOpzioni::AttLinGrn:
      return "rgAttLinGrn";
  }
  return {};
}

// The captions keep their leading and trailing blanks as the page shows them, and
// DidascaliaStampata trims them for the command line.
TestoOpzione DidascaliaGruppoOpzioni(GruppoOpzioni gruppo) {
  switch (gruppo) {
    case GruppoOpzioni::NORVOrientamento:
      return {" Orientamento ", " Orientation "};
    case GruppoOpzioni::NORVTipoSens:
      return {" Sensori induttivi ", " Inductive sensor "};
    case GruppoOpzioni::NORVFissaggio:
      return {" Fissaggio ", " Z-Grip connection "};
    case GruppoOpzioni::ARPosizioni:
      return {" Posizioni ", " Position "};
    case GruppoOpzioni::ARPassAria:
      return {" Passaggio interno aria ", " Internal air flow "};
    case GruppoOpzioni::ARVers:
      return {" Versione ", " Version "};
    case GruppoOpzioni::AttLinLatoFissaggio:
      // at(0) throws std::out_of_range if the shared list is empty.
      return {ListeIt().TitoloLatoFissaggio.at(0), ListeEn().TitoloLatoFissaggio.at(0)};
    case GruppoOpzioni::AttLinEsecuzione:
      return {" Tipo esecuzione ", " Execution "};
    case GruppoOpzioni::ARPignone:
      return Uguale(" Tipo pignone ");
    case GruppoOpzioni::ARRotaz:
      return Uguale(" Rotazione ");
    case GruppoOpzioni::ARVersione:
      return Uguale(" Versione ");
    case GruppoOpzioni::AttLinAmm:
      return {" Esecuzione ", " Execution "};
    case GruppoOpzioni::AttLinTip:
      // Unlike the Italian, the English forms of these two captions carry no blanks. Once trimmed,
      // both languages print alike.
      return {" Tipologia ", "Type"};
    case GruppoOpzioni::AttLinGrn:
      return {" Guarnizioni ", "Gaskets"};
  }
  return {};
}

std::vector<TestoOpzione> VociInizialiGruppo(GruppoOpzioni gruppo) {
  switch (gruppo) {
    case GruppoOpzioni::NORVOrientamento:
      return {{"con molla di ritorno", "with return spring"},
              {"senza molla di ritorno", "without return spring"}};
    case GruppoOpzioni::NORVTipoSens:
      return {{"con morsettiera", "with terminal board"}, {"senza morsettiera", "without terminal board"}};
    case GruppoOpzioni::NORVFissaggio:
      return {{"nessuno", "none"},
              {"scanalatura sopra e sotto", "grooves above and below"},
              {"scanalatura sotto", "grooves below"},
              {"scanalatura sopra", "grooves above"}};
    case GruppoOpzioni::ARPosizioni:
      return {{"2 posizioni (HUTR)", "2 position (HUTR)"},
              {"3 posizioni a sinistra guardando il piattello rotante (HUTR + HUZR)",
               "3 position on the left viewed from the rotating plate (HUTR+HUZR)"},
              {"3 posizioni a destra guardando il piattello rotante (HUTR + HUZR)",
               "3 position on the right viewed from the rotating plate (HUTR+HUZR)"},
              {"4 posizioni (HUTR + n. 2 HZUR)", "4 position (HUTR + n. 2 HZUR)"}};
    case GruppoOpzioni::ARPassAria:
      return {{"senza passaggio", "without internal air flow"},
              {"con passaggio in linea (HUTIR)", "with internal in-line air flow (HUTIR)"},
              {"con passaggio a 90° (HUTIR + BEQ)", "with 90° in-line air flow (HUTIR + BEQ)"}};
    case GruppoOpzioni::ARVers:
      return {{"magnetico", "magnetic"}, {"non magnetico", "non-magnetic"}};
    case GruppoOpzioni::AttLinLatoFissaggio:
      // The first item is VoceLatoSopra's text, and "side" and "down" read the same in both
      // languages.
      return {VoceLatoSopra(), Uguale("side"), Uguale("down")};
    case GruppoOpzioni::AttLinEsecuzione:
      return {
          {"senza battuta", "without stop"},
          {"con battuta anteriore e con fermi elastici", "with front stop and buffers"},
          {"con battuta anteriore e deceleratore", "with front stop and shock absorber"},
          {"con battuta anteriore e posteriore e fermi elastici", "with front and rear stop and buffers"}};
    case GruppoOpzioni::ARPignone:
      return {{"maschio", "Male"}, {"femmina", "Female"}};
    case GruppoOpzioni::ARRotaz:
      return {Uguale("con regolazione"), Uguale("senza regolazione")};
    case GruppoOpzioni::AttLinTip:
      // "No stick slip" reads the same in both languages.
      return {{"Magnetico", "Magnetic"}, {"Non magnetico", "Non-magnetic"}, Uguale("No stick slip")};
    // These three groups start empty, because entering the page fills them from the chosen code.
    case GruppoOpzioni::ARVersione:
    case GruppoOpzioni::AttLinAmm:
    case GruppoOpzioni::AttLinGrn:
      return {};
  }
  return {};
}

TestoOpzione VoceEsecuzioneBattute() {
  // at(0) throws std::out_of_range if either shared list is empty.
  return {ListeIt().EsecuzioneBattute.at(0), ListeEn().EsecuzioneBattute.at(0)};
}

TestoOpzione VoceLatoSopra() { return Uguale("up"); }

std::vector<TestoOpzione> VociAmmortizzoALSS() {
  return {{"Ammortizzato magnetico", "Magnetic cushioned"}, {"Trascinamento basculante", "Tilter dragging"}};
}

// Compares the code's third character with the third character (index 2) of six prefixes, in a
// fixed order: ammortizzato 3, decel 0, ammortizzato 2, decel 2, ammortizzato 1, decel 1. If two
// prefixes share that character, the earlier test wins. a[0] is never tested, so a character
// matched by none of the six gives no value.
std::optional<TestoOpzione> VoceAmmortizzoPrefissoALSS(char terzo) {
  const auto& a = co::PrefissiALSSAmmortizzato;  // P0a..P3a
  const auto& d = co::PrefissiALSSDecel;         // P0b..P2b
  if (terzo == a[3][2])
    return TestoOpzione{"'Gemra' ammortizzato magnetico", "Twin cushioned series 'Gemra'"};
  if (terzo == d[0][2]) {
    return TestoOpzione{"Doppio effetto ammortizzato magnetico + finecorsa regolabili e deceleratori",
                        "Double-acting Magnetic + adjustable limit switches and shock absorbers"};
  }
  if (terzo == a[2][2]) {
    return TestoOpzione{"Doppio effetto ammortizzato magnetico con guide a ricircolo sfere",
                        "Double-acting cushioned magnetic with ball circulation guides"};
  }
  if (terzo == d[2][2]) {
    return TestoOpzione{
        "Doppio effetto ammortizzato magnetico con guide a ricircolo sfere + finecorsa regolabili e "
        "deceleratori",
        "Double-acting cushioned magnetic with ball circulation guides + adjustable limit switch and shock "
        "absorbers"};
  }
  if (terzo == a[1][2]) {
    return TestoOpzione{"Doppio effetto ammortizzato magnetico con guida a 'V'",
                        "Double-acting cushioned Magnetic with 'V' guide"};
  }
  if (terzo == d[1][2]) {
    return TestoOpzione{
        "Doppio effetto ammortizzato magnetico con guida a 'V' + finecorsa regolabili e deceleratori",
        "Double-acting cushioned Magnetic with 'V' guide + adjustable limit switches and shock absorbers"};
  }
  return std::nullopt;
}

std::vector<TestoOpzione> VociGuarnizioniALSS() { return {Uguale("NBR"), Uguale("FKM/FPM")}; }

TestoOpzione VoceGuarnizionePoliuretano() { return {"In poliuretano", "Polyurethane"}; }

TestoOpzione VoceVersioneKC(std::size_t versione) {
  static const std::array<TestoOpzione, kVersioniKC> voci = {{
      {"con flangia", "with flange"},
      {"con albero", "with shaft"},
      {"con flangia e deceleratore", "with flange and shock absorber"},
      {"con albero e deceleratore", "with shaft and shock absorber"},
      {"con flangia e deceleratore esterno", "with flange and external shock absorber"},
  }};
  // An index of 5 or more gives an empty TestoOpzione rather than throwing.
  return versione < voci.size() ? voci[versione] : TestoOpzione{};
}

// Each sum maps to a fixed list of version indexes. 16 and 48 give the same list, and 0 or any sum
// not listed gives no value. For example, a sum of 36 gives F, A, E at 90 degrees but only F, A at
// 45 degrees.
std::optional<std::vector<std::size_t>> VersioniPerSommaKC(std::int32_t somma, float corsaAng) {
  constexpr std::size_t F = 0, A = 1, FD = 2, AD = 3, E = kVersioneEsternoKC;
  std::vector<std::size_t> v;
  switch (somma) {
    case 2:
      v = {F};
      break;
    case 4:
      v = {F, A};
      break;
    case 8:
      v = {FD};
      break;
    case 10:
      v = {F, FD};
      break;
    case 16:
    case 48:
      v = {FD, AD, E};
      break;
    case 20:
      v = {F, A, FD, AD};
      break;
    case 32:
      v = {E};
      break;
    case 34:
      v = {F, E};
      break;
    case 36:
      v = {F, A, E};
      break;
    case 40:
      v = {FD, E};
      break;
    case 42:
      v = {F, FD, E};
      break;
    case 52:
      v = {F, A, FD, AD, E};
      break;
    default:
      return std::nullopt;
  }
  // The external shock absorber is made for the two angles it is built for, with a few degrees of
  // tolerance; a NaN angle is in neither range.
  const bool esterno = (corsaAng >= 87 && corsaAng <= 93) || (corsaAng >= 177 && corsaAng <= 183);
  // std::erase removes E wherever it stands and leaves lists without E unchanged. So a sum of 32
  // at an angle outside both ranges gives an empty list, not no value.
  if (!esterno) std::erase(v, E);
  return v;
}

}  // namespace sizerion::core
