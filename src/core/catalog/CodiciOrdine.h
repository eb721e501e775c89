#pragma once
// The fixed fragments of the maker's order codes (prefixes, tails, option letters and digits of
// every family), kept in one place so that the code builders, the options page, the 3D-model
// program's command line and the sample catalogue agree. Positions in the comments count from 1.
//
// Codes are read back by position on the options page, so several of these values must differ from
// one another or from the placeholder "_"; tests/core/catalog/CodiciOrdineTest.cpp pins those rules.

#include <array>
#include <string_view>

namespace sizerion::core::CodiciOrdine {

// The placeholder the options page overwrites in place.
inline constexpr char Segnaposto = '_';

// ---------------------------------------------------------------------------------------------
// The two families of codes that the maker's 3D-model program splits into fields: codes that
// begin with the four characters F4 (the ISO guide units), and codes that begin with the two
// characters F2 (the rodless cylinders). No other family's codes may begin with either.
inline constexpr std::string_view F4 = "QGPA";
inline constexpr std::string_view F2 = "QH";

// ---------------------------------------------------------------------------------------------
// Guide units for ISO 6432 and ISO 15552 cylinders (one prefix for both families).
// Code: prefix, bore (3), guide type digit, stroke (3); units with end stops add the execution
// field (12-13) and the end-stop letter (14).
inline constexpr std::string_view PrefissoGuidaISO = F4;
// Written at 12 when the execution is chosen; 13 takes the execution's index.
inline constexpr char CifraEsecuzioneISO = '9';
// Index of the execution "front and rear stop with shock absorbers", already in the fixed-execution
// code of ISO 15552.
inline constexpr char CifraEsecuzione4ISO = '4';
// Marks a code with end stops at 14; the options page looks for it anywhere in the code, so it can
// be neither in the prefix nor a digit.
inline constexpr char LetteraBattuteISO = 'B';

// ---------------------------------------------------------------------------------------------
// Rodless cylinders. Code: prefix (3), separator (variant 2: the record's Lettera, else "_"), size,
// stroke (4), tail (2), and "K" on the extra pass of variant 2.
//
// Prefix of the cushioned code by variant 0 standard, 1 V guide, 2 ball recirculating, 3 Gemra
// (P0a..P3a) and of the code with shock absorbers by variant 0..2 (P0b..P2b); the LX variants 4..6
// use those of variants 0..2. The options page tells the prefixes apart by the third character
// alone, so the seven differ there.
inline constexpr std::array<std::string_view, 4> PrefissiALSSAmmortizzato = {"QHA", "QHV", "QHR", "QHG"};
inline constexpr std::array<std::string_view, 3> PrefissiALSSDecel = {"QHD", "QHW", "QHB"};
// The tail's second character is the seal placeholder (12 for the two-digit sizes).
inline constexpr std::string_view CodaALSS = "S_";    // variants 0..3
inline constexpr std::string_view CodaALSSLX = "X_";  // LX variants 4..6
inline constexpr char SuffissoALSSExtra = 'K';
// Execution of the standard carriage's cushioned code, written at 3: "Ammortizzato magnetico" is the
// prefix's own character; "Trascinamento basculante" must differ from all seven prefixes' third
// characters, or the code would read as another prefix.
inline constexpr char AmmortizzatoMagneticoALSS = PrefissiALSSAmmortizzato[0][2];
inline constexpr char TrascinamentoBasculanteALSS = 'T';
// Type at 4, by item ("Magnetico", "Non magnetico", "No stick slip") and variant group. The option
// page presets the item from the character found there, so each character belongs to one item only.
// The Lettera of a ball-recirculating catalogue record is one of the first two sets' characters:
// "A", "B", "C" mark the records whose codes use the second set.
inline constexpr std::array<char, 3> TipoALSSBase = {'M', 'N', 'S'};  // variants 0, 1, 3; 2 without A/B/C
inline constexpr std::array<char, 3> TipoALSSABC = {'A', 'B', 'C'};   // variant 2 with A, B or C
inline constexpr std::array<char, 3> TipoALSSLX = {'L', 'P', 'Y'};    // LX variants 4..6
// Seals at 12.
inline constexpr char GuarnizioneNBR = 'N';
inline constexpr char GuarnizioneFKM = 'V';
inline constexpr char GuarnizionePoliuretano = 'U';

// ---------------------------------------------------------------------------------------------
// Slides T27. Code: prefix (5), size (2), fixed character, stroke (3).
inline constexpr std::string_view PrefissoT27 = "QSL27";
inline constexpr char CarattereFissoT27 = 'P';

// Slides T28. Code: prefix (5), size (2), end-stop variant F or D, the record's stroke (3), final
// character.
inline constexpr std::string_view PrefissoT28 = "QSL28";
inline constexpr char VarianteFT28 = 'F';
inline constexpr char VarianteDT28 = 'D';
inline constexpr char CarattereFinaleT28 = 'M';

// ---------------------------------------------------------------------------------------------
// Compact guided cylinder. Code: prefix (4), bore (3), variant digit, stroke (3), and for the codes
// with a fixing side the side (12, "_" while open) and the end-stop letter (13).
inline constexpr std::string_view PrefissoCG = "QCGU";
// Variant digit by the record's Variante 0 and 1: the first pair for the codes within the energy
// limit, the second for those up to twice the limit; the four differ.
inline constexpr std::array<char, 2> PrimaCifraCG = {'1', '2'};
inline constexpr std::array<char, 2> SecondaCifraCG = {'5', '6'};
// Bore 100 does not fit the three digits of the other bores' pattern.
inline constexpr std::string_view Alesaggio100CG = "A00";
inline constexpr char LetteraBattuteCG = 'E';
// Fixing side at 12 by item "up", "side", "down".
inline constexpr std::array<char, 3> LatoFissaggioCG = {'U', 'S', 'D'};

// ---------------------------------------------------------------------------------------------
// Linear units NORV, 18 characters: prefix (3), version digit, the record's Lettera, mounting (6),
// sensor (7), fixed digit, number (3), fixing (12), five fixing digits (13-17), final letter.
inline constexpr std::string_view PrefissoNORV = "QNV";
// Mounting letters of the catalogue records (Montaggio); on a vertical unit 6 then holds the spring
// choice: the vertical letter means "with return spring". The options page shows the spring choice
// only when 6 is not the horizontal letter, so the three differ.
inline constexpr char MontaggioOrizzontaleNORV = 'H';
inline constexpr char MontaggioVerticaleNORV = 'V';
inline constexpr char SenzaMollaNORV = 'W';
inline constexpr char CifraFissaNORV = '0';
// Sensor at 7 by item "con morsettiera", "senza morsettiera".
inline constexpr std::array<char, 2> SensoreNORV = {'1', '2'};
// Fixing at 12 by item "nessuno", "scanalatura sopra e sotto", "scanalatura sotto", "scanalatura
// sopra"; "nessuno" also fills 13-17 with the fixed digits.
inline constexpr std::array<char, 4> FissaggioNORV = {'N', 'E', 'B', 'A'};
inline constexpr std::string_view CifreSenzaFissaggioNORV = "00000";
inline constexpr char LetteraFinaleNORV = 'R';

// ---------------------------------------------------------------------------------------------
// Rotary actuators. KA: prefix (3), pinion (4), size (3), rotation (8), angle (3). KB and KC: prefix
// (4), size (3), fixed mark (KB) or version (KC) at 8, angle (3), KC suffix. The options page takes
// a code for KA when its fourth character is not the last of the KB or KC prefix, which is why the
// KB and KC prefixes extend KA's and their last characters are neither "_" nor a pinion character.
inline constexpr std::string_view PrefissoKA = "QRK";
inline constexpr std::string_view PrefissoKB = "QRKB";
inline constexpr std::string_view PrefissoKC = "QRKC";
inline constexpr char SegnoFissoKB = 'D';
// Pinion at 4 by item "maschio", "femmina"; rotation at 8 by item "con regolazione", "senza
// regolazione".
inline constexpr std::array<char, 2> PignoneKA = {'M', 'F'};
inline constexpr std::array<char, 2> RotazioneKA = {'R', 'N'};
// KC version at 8, in the order of the version masks 2, 4, 8, 16, 32: with flange, with shaft, with
// flange and shock absorber, with shaft and shock absorber, with flange and external shock absorber.
inline constexpr std::array<char, 5> VersioneKC = {'1', '2', '3', '4', '5'};
// Appended when bit 7 of the record's Varianti is set.
inline constexpr char SuffissoKC = 'S';

// HUTR: prefix (3), size digit, positions (5-6), air passage (7), variant, version (9), tail (3).
inline constexpr std::string_view PrefissoHUTR = "QUT";
inline constexpr char TagliaHUTR20 = '2';       // size 20
inline constexpr char TagliaHUTRAltre = '3';    // every other size
inline constexpr char VarianteHUTR2 = 'A';      // Varianti = 2
inline constexpr char VarianteHUTRAltre = 'B';  // any other Varianti
inline constexpr std::string_view CodaHUTR = "K00";
// Positions at 5-6 by item: 2 positions, 3 on the left, 3 on the right, 4 positions.
inline constexpr std::array<std::string_view, 4> PosizioniHUTR = {"20", "3S", "3D", "40"};
// Air passage at 7 by item: none, in line, at 90°.
inline constexpr std::array<char, 3> PassaggioAriaHUTR = {'0', 'L', 'Q'};
// Version at 9 by item "magnetico", "non magnetico".
inline constexpr std::array<char, 2> VersioneHUTR = {'M', 'N'};

}  // namespace sizerion::core::CodiciOrdine
