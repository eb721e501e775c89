#pragma once
// The options page wAttLinRot of the linear and rotary routes, which completes the chosen order
// code; it ends both routes. It shows the engine's options page (core/linear/PaginaOpzioni.h, held in
// the state as StatoApplicazione::Opzioni): the code panel and the radio groups in their order, hidden
// groups taking no room, and below them the action bar (report, 3D-model program, online catalogue).
// Entering and every click go through the engine, which edits the code of the route's record and
// CodiceSelezionato; the page only displays the result.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Pagina.h"
#include "core/devices/Dispositivi.h"
#include "core/linear/GruppiOpzioni.h"

class QLabel;
class QPushButton;

namespace sizerion::ui {

class BarraAzioni;
class RadioGroup;

class PaginaOpzioni : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaOpzioni(ContestoPagine& contesto);

  // The caption and header title of the page while a kind is sized; each route names it once.
  struct Nome {
    core::CoppiaTesti Didascalia;
    core::CoppiaTesti Titolo;
  };
  void ImpostaNome(core::TipoDispositivo tipo, const Nome& nome);
  // A header title given by a route's application page before the page is entered.
  void ImpostaTitolo(const core::CoppiaTesti& titolo);
  // The codes the last rotary verification gave each KC record: the version group offers the
  // versions of the records behind the chosen code.
  void ImpostaCodiciRecordKC(std::vector<std::string> codici) { codiciRecordKC_ = std::move(codici); }

  // The row of the selection list (1 = first) whose code the page completes, given on its Next.
  void ImpostaRiga(int riga) { riga_ = riga; }

  [[nodiscard]] BarraAzioni& Barra() const { return *barra_; }

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina();
  void Scelta(core::GruppoOpzioni gruppo, int voce);
  // The engine's page on the widgets, in the current language.
  void Mostra();

  QLabel* pnlAttCod_;
  QPushButton* btnCopiaCodice_;
  // Under the code: the positions still open and what they stand for; hidden for a complete code.
  QLabel* lblAttCodAperto_;
  std::array<RadioGroup*, core::kNumeroGruppiOpzioni> gruppi_{};
  BarraAzioni* barra_;
  std::vector<std::string> codiciRecordKC_;
  int riga_ = 0;
  std::array<std::optional<Nome>, core::kNumeroTipiDispositivo> nomi_;
  // The kind the page was last entered for (its caption and title), and a title given since.
  std::optional<core::TipoDispositivo> tipoEntrato_;
  std::optional<core::CoppiaTesti> titolo_;
};

}  // namespace sizerion::ui
