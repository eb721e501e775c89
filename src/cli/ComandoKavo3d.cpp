#include "core/actions/ComandoKavo3D.h"

#include <iostream>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"

namespace sizerion::cli {

// kavo3d ACTION CODE [--lang it|en]: the arguments the program would hand to the 3D-model program,
// one per line, without starting anything. The program runs in English unless told otherwise.
int ComandoKavo3d(const Argomenti& args) {
  constexpr const char* kUsoVerbo = "kavo3d ACTION CODE [--lang it|en]";
  Argomenti pos;
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto uscita =
            LeggiOpzioneComune(args, i, kOpzioneLingua | kLinguaNominata, kUsoVerbo, opzioni)) {
      if (*uscita != 0) return *uscita;
    } else {
      pos.push_back(args[i]);
    }
  }
  if (pos.size() != 2) return ErroreUso(kUsoVerbo);
  const auto azione = core::AzioneDaLettera(pos[0]);
  if (!azione) return ErroreUso("ACTION is A, E, D or P, not '" + pos[0] + "'");
  const auto argomenti = core::ArgomentiKavo3D(*azione, opzioni.Inglese, pos[1]);
  if (argomenti.empty()) {
    std::cerr << "error: no order code: the 3D-model program is not started\n";
    return 1;
  }
  for (const auto& a : argomenti) std::cout << a << "\n";
  return 0;
}

}  // namespace sizerion::cli
