/*
 * Implements the page context's out-of-line members. Texts and the data folder come from the
 * shared state, and the modified mark goes to both the state and the window title. Routes sit in
 * an array indexed by device kind, filled through ImpostaPercorso.
 */
#include "app/ContestoPagine.h"

#include <QWidget>
#include <stdexcept>

#include "app/Percorso.h"

namespace sizerion::ui {

ContestoPagine::ContestoPagine(QWidget& finestra, const core::Catalogo& catalogo, WizardControl& wizard)
    : finestra_(finestra), catalogo_(catalogo), wizard_(wizard) {}

QString ContestoPagine::Tr(std::string_view italiano, std::string_view english) const {
  return QString::fromStdString(stato_.Tr(italiano, english));
}

QString ContestoPagine::CartellaDati() const { return QString::fromStdString(stato_.CartellaDati); }

void ContestoPagine::ImpostaModificato(bool valore, bool tagliaRisultati) {
  // The state's ImpostaModificato reports which result list the change cuts. The current route's
  // list stays when that is Nessuna or when tagliaRisultati is false.
  if (stato_.ImpostaModificato(valore) != core::GrigliaDaTagliare::Nessuna && tagliaRisultati)
    PercorsoCorrente().TagliaRisultati();
  // Read back after the state's call, so the window mark follows the value the state kept.
  finestra_.setWindowModified(stato_.Modificato);
}

Percorso& ContestoPagine::PercorsoDi(core::TipoDispositivo tipo) {
  const auto indice = static_cast<std::size_t>(tipo);
  // A kind past the array, or one whose route was never set through ImpostaPercorso, throws
  // instead of dereferencing a null pointer.
  if (indice >= percorsi_.size() || !percorsi_[indice]) {
    throw std::logic_error("no route for device kind " + std::to_string(indice));
  }
  return *percorsi_[indice];
}

void ContestoPagine::ImpostaPercorso(Percorso& percorso) {
  // Only the pointer is kept, and a later route of the same kind replaces it.
  percorsi_[static_cast<std::size_t>(percorso.Tipo())] = &percorso;
}

void ContestoPagine::Messaggio(TipoMessaggio tipo, const QString& testo) {
  MostraMessaggio(&finestra_, tipo, testo);
}

}  // namespace sizerion::ui
