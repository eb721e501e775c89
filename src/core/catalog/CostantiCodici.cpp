/*
 * Gathers the order-code constants of CodiciOrdine into one JSON object for printing. Each role
 * key maps to a JSON string made by a T overload, or, when the constant is a std::array, to an
 * array of such strings made by Lista. The object is rebuilt on every call, and
 * TestoCostantiCodici only serialises it.
 */
#include "core/catalog/CostantiCodici.h"

#include <array>
#include <string_view>

#include "core/catalog/CodiciOrdine.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// Both overloads produce a JSON string, so a single character prints as a one-letter string and
// not as its numeric code.
Json T(std::string_view s) { return std::string(s); }
Json T(char c) { return std::string(1, c); }

// Works for any std::array whose element type T accepts, and keeps the array's order: element i of
// the JSON list is element i of the constant.
template <class E, std::size_t N>
Json Lista(const std::array<E, N>& valori) {
  Json a = Json::array();
  for (const auto& v : valori) a.push_back(T(v));
  return a;
}

}  // namespace

Json CostantiCodiciJson() {
  // Each key is assigned exactly once below; reusing a key would overwrite the earlier constant,
  // and the printed object would silently lose it.
  Json j = Json::object();
  // Rodless cylinders: the prefixes of the cushioned codes (variants 0..3) and of the codes with
  // shock absorbers (variants 0..2), the tails.
  j["P0a"] = T(co::PrefissiALSSAmmortizzato[0]);
  // The digit in the key is the array subscript: P1a is element 1 of the cushioned prefixes, and
  // P2b is element 2 of the shock-absorber prefixes.
  j["P1a"] = T(co::PrefissiALSSAmmortizzato[1]);
  j["P2a"] = T(co::PrefissiALSSAmmortizzato[2]);
  j["P3a"] = T(co::PrefissiALSSAmmortizzato[3]);
  j["P0b"] = T(co::PrefissiALSSDecel[0]);
  j["P1b"] = T(co::PrefissiALSSDecel[1]);
  j["P2b"] = T(co::PrefissiALSSDecel[2]);
  // The base tail and the LX tail are separate constants, so each needs its own key.
  j["TailBase"] = T(co::CodaALSS);
  j["TailLX"] = T(co::CodaALSSLX);
  j["T27Prefix"] = T(co::PrefissoT27);
  j["T27Fixed"] = T(co::CarattereFissoT27);
  j["T28Prefix"] = T(co::PrefissoT28);
  j["T28VariantF"] = T(co::VarianteFT28);
  j["T28VariantD"] = T(co::VarianteDT28);
  j["T28Final"] = T(co::CarattereFinaleT28);
  j["ISOPrefix"] = T(co::PrefissoGuidaISO);
  j["ISOExecDigit"] = T(co::CifraEsecuzioneISO);
  j["ISOStopLetter"] = T(co::LetteraBattuteISO);
  j["CGPrefix"] = T(co::PrefissoCG);
  j["CGBore100"] = T(co::Alesaggio100CG);
  // The CG digit lists are printed whole, one entry per item, while the CG prefix, the bore-100
  // constant and the stop letter are single values.
  j["CGFirstDigit"] = Lista(co::PrimaCifraCG);
  j["CGSecondDigit"] = Lista(co::SecondaCifraCG);
  j["CGStopLetter"] = T(co::LetteraBattuteCG);
  j["CGSide"] = Lista(co::LatoFissaggioCG);  // up, side, down
  j["NORVPrefix"] = T(co::PrefissoNORV);
  j["NORVFixedDigit"] = T(co::CifraFissaNORV);
  j["NORVFinal"] = T(co::LetteraFinaleNORV);
  j["NORVHorizontal"] = T(co::MontaggioOrizzontaleNORV);
  j["NORVVertical"] = T(co::MontaggioVerticaleNORV);
  j["NORVNoSpring"] = T(co::SenzaMollaNORV);
  // The sensor and fixing choices of NORV are arrays, listed in their constant's order;
  // NORVNoneDigits stays a single string.
  j["NORVSensor"] = Lista(co::SensoreNORV);
  j["NORVFixing"] = Lista(co::FissaggioNORV);
  j["NORVNoneDigits"] = T(co::CifreSenzaFissaggioNORV);
  j["KAPrefix"] = T(co::PrefissoKA);
  j["KBPrefix"] = T(co::PrefissoKB);
  j["KBMark"] = T(co::SegnoFissoKB);
  j["KCPrefix"] = T(co::PrefissoKC);
  j["KCVersion"] = Lista(co::VersioneKC);  // masks 2, 4, 8, 16, 32
  j["KCSuffix"] = T(co::SuffissoKC);
  j["HUTRPrefix"] = T(co::PrefissoHUTR);
  j["HUTRSize20"] = T(co::TagliaHUTR20);
  j["HUTRSizeOther"] = T(co::TagliaHUTRAltre);
  j["HUTRVariant2"] = T(co::VarianteHUTR2);
  j["HUTRVariantOther"] = T(co::VarianteHUTRAltre);
  j["HUTRTail"] = T(co::CodaHUTR);
  j["F4"] = T(co::F4);
  j["F2"] = T(co::F2);

  // The characters the options page writes, by item in the page's order.
  j["Placeholder"] = T(co::Segnaposto);
  // The options-page keys continue the same object, so their names must not clash with the
  // order-code keys above.
  j["ISOExec4Digit"] = T(co::CifraEsecuzione4ISO);
  j["RodlessExtraSuffix"] = T(co::SuffissoALSSExtra);
  j["RodlessCushioned"] = T(co::AmmortizzatoMagneticoALSS);
  j["RodlessTilterDragging"] = T(co::TrascinamentoBasculanteALSS);
  // The three Rodless type arrays are separate constants; each list keeps its own order and is not
  // merged with the others.
  j["RodlessTypeBase"] = Lista(co::TipoALSSBase);  // magnetic, non-magnetic, no stick slip
  j["RodlessTypeABC"] = Lista(co::TipoALSSABC);
  j["RodlessTypeLX"] = Lista(co::TipoALSSLX);
  j["RodlessSealNBR"] = T(co::GuarnizioneNBR);
  j["RodlessSealFKM"] = T(co::GuarnizioneFKM);
  j["RodlessSealPolyurethane"] = T(co::GuarnizionePoliuretano);
  j["KAPinion"] = Lista(co::PignoneKA);      // male, female
  j["KARotation"] = Lista(co::RotazioneKA);  // with adjustment, without
  j["HUTRPositions"] = Lista(co::PosizioniHUTR);
  j["HUTRAirPassage"] = Lista(co::PassaggioAriaHUTR);
  j["HUTRVersion"] = Lista(co::VersioneHUTR);  // magnetic, non-magnetic
  // The object is returned by value; callers that need the text go through TestoCostantiCodici.
  return j;
}

// The JSON is built again on each call rather than cached, so the text always reflects the current
// constants.
std::string TestoCostantiCodici() { return CostantiCodiciJson().dump(2) + "\n"; }

}  // namespace sizerion::core
