#pragma once
// The catalogue files in the order the program loads them at start-up, with the unit that owns
// each: the one table the engine, command-line and program tests check the start-up order against.

#include <array>
#include <string_view>

namespace sizerion::test {

struct FileAvvio {
  std::string_view Unita;
  std::string_view Nome;
};

inline constexpr std::array<FileAvvio, 26> kOrdineAvvio = {{
    {"UnitDecel", "DatiDecelQD.dec"},
    {"UnitAttLinSenzaStelo", "DatiALSSStdQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSGdVQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSRicQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSGmrQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSLXStdQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSLXGdVQD.atl"},
    {"UnitAttLinSenzaStelo", "DatiALSSLXRcSQD.atl"},
    {"UnitAttLinCG", "DatiCGQD.atl"},
    {"UnitGuidexISO", "DatiISO6432QD.atl"},
    {"UnitGuidexISO", "DatiISO15552QD.atl"},
    {"UnitAttLinT28", "DatiALT28QD.atl"},
    {"UnitAttLinT28", "CurveHFQD.T28"},
    {"UnitAttLinT28", "CurveHDQD.T28"},
    {"UnitAttLinT28", "CurveVFQD.T28"},
    {"UnitAttLinT28", "CurveVDQD.T28"},
    {"UnitAttLinT27", "DatiALT27QD.atl"},
    {"UnitAttLinT27", "CurveVM.T27"},
    {"UnitAttRot", "DatiARS1QD.atr"},
    {"UnitAttRot", "DatiARS2QD.atr"},
    {"UnitAttRot", "DatiARS3QD.atr"},
    {"UnitAttRot", "DatiARHUTRQD.atr"},
    {"UnitPinze", "DatiPinzeQD.erd"},
    {"UnitCommon", "DatiAmmortizzoQD.QD"},
    {"UnitCommon", "DatiLungAmmortQD.QD"},
    {"UnitAttLinNORV", "DatiALNORVQD.atl"},
}};

}  // namespace sizerion::test
