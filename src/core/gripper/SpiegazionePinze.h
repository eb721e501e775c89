#pragma once
// "Why this gripper, and why not that one?": the grippers the dialog offers, the checks Select -
// Verify made for one of them, and the utilisation column of the result grid. Each replays the
// selection itself (SelezionaPinze) with a trace, so what it shows is what the grid decided.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// What Select - Verify checks the grippers with: the checked codes in list order, the minimum
// stroke, the pressure, the gripping distance L and the required force Fs.
struct IngressiSelezionePinze {
  std::vector<std::string> CodiciSpuntati;
  float Corsa = 0;
  float Pressione = 0;
  float L = 0;
  float Fs = 0;
};

// The same for a gripper project as `sizerion-cli size` sizes it (EseguiSizePinza): the checked codes
// of the stored code list, the stored pressure and L, the given minimum stroke, and Fs from the
// stored inputs.
[[nodiscard]] IngressiSelezionePinze IngressiSelezionePinzeDaProgetto(const StatoApplicazione& stato,
                                                                      float corsa);

// The grippers of the checked families in catalogue order (those of every type, as the code list
// takes them), each by its catalogue Codice ("#n" added to a repeated code), described by family and
// description.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiPinze(
    const Catalogo& catalogo, const std::vector<std::string>& famiglieSpuntate);

// A gripper project as `sizerion-cli size` sizes it (IngressiSelezionePinzeDaProgetto, with the given
// minimum stroke): the checks of the gripper a text names, and the listed rows with their checks.
[[nodiscard]] std::optional<Spiegazione> SpiegaProgettoPinza(const StatoApplicazione& stato,
                                                             const Catalogo& catalogo,
                                                             std::string_view codice, float corsa);
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataProgettoPinza(const StatoApplicazione& stato,
                                                                       const Catalogo& catalogo, float corsa);

// The candidates of a gripper project: those of its stored checked families.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiPinzeDaProgetto(const StatoApplicazione& stato,
                                                                         const Catalogo& catalogo);

// The checks of one gripper, named by its code (the first record holding it) or by a candidate's
// "#n" text; whether the grid lists it. Nothing for a text that names no gripper of the catalogue.
[[nodiscard]] std::optional<Spiegazione> SpiegaPinza(const Catalogo& catalogo,
                                                     const IngressiSelezionePinze& ingressi,
                                                     std::string_view codice);

// The rows of the result grid after its header, each with the checks of its gripper: the cells
// joined by TAB, and the code. Empty when no gripper is listed.
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataPinze(const Catalogo& catalogo,
                                                               const IngressiSelezionePinze& ingressi,
                                                               bool inglese);

// The utilisation column, one text per row of the grid SelezionaPinze gives for the same inputs:
// the column's caption in the header row, the text of TestoUtilizzo in each gripper's row, and an
// empty text in the "not found" row.
[[nodiscard]] std::vector<std::string> UtilizzoPinze(const Catalogo& catalogo,
                                                     const IngressiSelezionePinze& ingressi, bool inglese,
                                                     char separatore = '.');

// The fixed rules of the sizing a report prints under "What decided": the safety factor and the gripper's
// force at the pressure and arm of the record.
[[nodiscard]] std::vector<std::string> RegoleFissePinza(const StatoApplicazione& stato,
                                                        const Catalogo& catalogo, bool en, char sep);

}  // namespace sizerion::core
