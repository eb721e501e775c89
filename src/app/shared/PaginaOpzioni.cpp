/*
 * Builds a scrolling column with the code panel, its copy button, a note on open positions and one
 * radio group per option group, with the action bar fixed beneath the scroll area. Entering runs
 * the engine's entry on the options page held in the state and restores an opened project's saved
 * items once, when their row is this page's row. It then records the resulting choice. Each group
 * click goes to the engine as a group and item pair and marks the project modified only when the
 * saved choice changes. Mostra then copies the engine's page onto the widgets. Caption and title
 * come from the name a route gave for the kind last entered, unless a title was given since.
 */
#include "app/shared/PaginaOpzioni.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/BarraAzioni.h"
#include "app/shared/TestiQt.h"
#include "core/catalog/CodiceAperto.h"
#include "core/devices/Dispositivi.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/linear/RipristinoScelta.h"
#include "widgets/RadioGroup.h"

namespace sizerion::ui {

PaginaOpzioni::PaginaOpzioni(ContestoPagine& contesto) : Pagina(QStringLiteral("wAttLinRot"), contesto) {
  // The groups of a rotary HUTR code or a rodless code fill more than a small screen: they scroll,
  // the action bar stays under them.
  auto* scorrimento = new QScrollArea(Body());
  scorrimento->setObjectName(QStringLiteral("scrOpzioni"));
  scorrimento->setWidgetResizable(true);
  scorrimento->setFrameShape(QFrame::NoFrame);
  // No parent yet: setWidget below hands it to the scroll area, which then owns it.
  auto* contenuto = new QWidget;
  auto* colonna = new QVBoxLayout(contenuto);
  colonna->setContentsMargins(16, 12, 16, 12);
  colonna->setSpacing(8);

  pnlAttCod_ = new QLabel(contenuto);
  pnlAttCod_->setObjectName(QStringLiteral("pnlAttCod"));
  pnlAttCod_->setAlignment(Qt::AlignCenter);
  pnlAttCod_->setFrameShape(QFrame::Panel);
  pnlAttCod_->setFrameShadow(QFrame::Sunken);
  pnlAttCod_->setMinimumHeight(56);
  // The user can also select part of the code with the mouse, besides copying it whole with the
  // button.
  pnlAttCod_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont grande = pnlAttCod_->font();
  grande.setBold(true);
  grande.setPointSize(20);
  pnlAttCod_->setFont(grande);
  // The code goes into the user's own order or document without retyping it.
  btnCopiaCodice_ = new QPushButton(contenuto);
  btnCopiaCodice_->setObjectName(QStringLiteral("btnCopiaCodice"));
  btnCopiaCodice_->setMinimumHeight(56);
  // The text is read at click time, so the copy is always the code Mostra wrote last.
  connect(btnCopiaCodice_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(pnlAttCod_->text()); });
  auto* riga = new QHBoxLayout;
  riga->addWidget(pnlAttCod_, 1);
  riga->addWidget(btnCopiaCodice_);
  colonna->addLayout(riga);
  lblAttCodAperto_ = new QLabel(contenuto);
  lblAttCodAperto_->setObjectName(QStringLiteral("lblAttCodAperto"));
  lblAttCodAperto_->setAlignment(Qt::AlignCenter);
  lblAttCodAperto_->setWordWrap(true);
  lblAttCodAperto_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  // Hidden until Mostra finds a note for the code; an empty note hides it again.
  lblAttCodAperto_->hide();
  colonna->addWidget(lblAttCodAperto_);

  // Each group is stored at its enum value in gruppi_ and starts hidden, since Mostra sets its
  // visibility from the engine. The lambda captures the group, so a click reaches Scelta as a
  // group and item pair.
  for (const core::GruppoOpzioni g : core::TuttiGruppiOpzioni()) {
    auto* gruppo = new RadioGroup(contenuto);
    gruppo->setObjectName(Q(std::string(core::NomeGruppoOpzioni(g))));
    gruppo->hide();
    colonna->addWidget(gruppo);
    gruppi_[static_cast<std::size_t>(g)] = gruppo;
    connect(gruppo, &RadioGroup::Click, this, [this, g](int voce) { Scelta(g, voce); });
  }
  colonna->addStretch(1);
  scorrimento->setWidget(contenuto);

  barra_ = new BarraAzioni(Body(), {"btnStampaReportAtt", "btnModello3DAtt", "mnuKavo3DAtt", "btnURLCatAtt"},
                           ctx_);
  // The page is disabled whenever the list its code came from no longer matches the inputs.
  barra_->PrimaDiStampare = [this] {
    if (PageEnabled()) return true;
    ctx_.Messaggio(TipoMessaggio::Informazione,
                   ctx_.Tr("I dati sono cambiati: premere Avanti per scegliere di nuovo il codice",
                           "The data have changed: press Next to choose the code again"));
    return false;
  };
  auto* layout = new QVBoxLayout(Body());
  // No side margins here, so the scroll area reaches the page's edges. The bar gets 16 on each
  // side below, which lines it up with the 16 side margins of the scrolled column.
  layout->setContentsMargins(0, 0, 0, 12);
  layout->addWidget(scorrimento, 1);
  auto* margine = new QVBoxLayout;
  margine->setContentsMargins(16, 0, 16, 0);
  margine->addLayout(barra_->Layout());
  layout->addLayout(margine);

  // Placeholder captions only: entering names the page through RicostruisciTesti with the route's
  // Nome.
  didascalie_.Pagina(this, "Attuatore lineare", "Linear actuator", " Attuatore lineare", " Linear actuator",
                     " Definisci le altre caratteristiche", " Define the other characteristics");
  barra_->Didascalie(didascalie_);
  didascalie_.Testo(btnCopiaCodice_, "Copia codice", "Copy code");
  didascalie_.Applica(false);
  SetNextButtonEnabled(false);
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
}

// Indexed by the kind's enum value; a second call for the same kind replaces the earlier name.
void PaginaOpzioni::ImpostaNome(core::TipoDispositivo tipo, const Nome& nome) {
  nomi_[static_cast<std::size_t>(tipo)] = nome;
}

// Rebuilt at once, so the title shows before entering. EntraPagina drops it again.
void PaginaOpzioni::ImpostaTitolo(const core::CoppiaTesti& titolo) {
  titolo_ = titolo;
  RicostruisciTesti();
}

void PaginaOpzioni::EntraPagina() {
  core::StatoApplicazione& stato = ctx_.Stato();
  // RicostruisciTesti picks the caption and title of this kind from nomi_.
  tipoEntrato_ = stato.TipoDispositivo;
  // Entering names the page for its route, over a title an application page gave before.
  titolo_.reset();
  // Only a kind whose device data has OpzioniRotanti passes the KC record codes; any other kind
  // passes an empty list.
  core::EntraOpzioni(stato.Opzioni, stato, ctx_.Catalogo(),
                     core::DatiDispositivo(stato.TipoDispositivo).OpzioniRotanti
                         ? codiciRecordKC_
                         : std::vector<std::string>{});
  // An opened project's saved items come back when its saved row was taken to this page.
  if (stato.SceltaDaRipristinare && stato.Scelta) {
    // Cleared whether or not the row matches. If the user took another row, the saved items are
    // not restored later and are overwritten by the choice recorded below.
    stato.SceltaDaRipristinare = false;
    const core::SceltaSalvata salvata = *stato.Scelta;
    if (salvata.Riga == riga_) {
      if (const auto avviso =
              core::RipristinaOpzioniSalvate(stato, ctx_.Catalogo(), salvata, false, stato.Inglese)) {
        // A returned text is a warning about the restore, shown to the user; none means nothing to
        // report.
        ctx_.Messaggio(TipoMessaggio::Avviso, Q(*avviso));
      }
    }
  }
  // Recomputed after entering and any restore, so the state's choice always matches the page now
  // shown for riga_.
  stato.Scelta = core::SceltaDaStato(stato, riga_);
  // This ends in Mostra, so the widgets show the page the engine has just built.
  RicostruisciTesti();
}

void PaginaOpzioni::Scelta(core::GruppoOpzioni gruppo, int voce) {
  core::StatoApplicazione& stato = ctx_.Stato();
  core::ScegliOpzioneStato(stato.Opzioni, stato, gruppo, voce);
  // The items chosen are saved with the project: another one is a change.
  const core::SceltaSalvata scelta = core::SceltaDaStato(stato, riga_);
  // A click on the item already chosen yields an equal choice: the state is left as it is and
  // nothing is marked modified.
  if (stato.Scelta != scelta) {
    stato.Scelta = scelta;
    ctx_.ImpostaModificato(true, false);
  }
  // Mostra runs after every click, because a choice can change the code and the items or
  // visibility of other groups.
  Mostra();
}

void PaginaOpzioni::Mostra() {
  const core::StatoApplicazione& stato = ctx_.Stato();
  const core::PaginaOpzioni& pagina = stato.Opzioni;
  const bool en = stato.Inglese;
  pnlAttCod_->setText(Q(pagina.Codice));
  // An empty note stands for a complete code and hides the label.
  const std::string aperto = core::NotaCodiceAperto(pagina.Codice, en);
  lblAttCodAperto_->setText(Q(aperto));
  lblAttCodAperto_->setVisible(!aperto.empty());
  for (const core::GruppoOpzioni g : core::TuttiGruppiOpzioni()) {
    RadioGroup* gruppo = gruppi_[static_cast<std::size_t>(g)];
    const core::GruppoRadio& dati = pagina[g];
    // Titles and item texts are rewritten on every call, so a language change reaches them through
    // RicostruisciTesti.
    gruppo->setTitle(Q(core::DidascaliaGruppoOpzioni(g).In(en)));
    QStringList voci;
    for (const core::TestoOpzione& v : dati.Voci) voci << Q(v.In(en));
    // Items are replaced only when their texts differ, so an unchanged group keeps its buttons.
    // The selection is then set from the engine either way.
    if (gruppo->Items() != voci) gruppo->SetItems(voci);
    gruppo->SetItemIndex(dati.Selezione);
    gruppo->setVisible(dati.Visibile);
  }
}

void PaginaOpzioni::RicostruisciTesti() {
  // Before the first entry the index equals nomi_.size(): the check below fails and the caption
  // and title stay as built.
  const auto indice = tipoEntrato_ ? static_cast<std::size_t>(*tipoEntrato_) : nomi_.size();
  if (indice < nomi_.size() && nomi_[indice]) {
    const Nome& nome = *nomi_[indice];
    SetCaption(ctx_.Tr(nome.Didascalia.Italiano, nome.Didascalia.English));
    // The route's title is used only when no title was given. A given title is written over it
    // just below, whatever the kind.
    if (!titolo_) SetTitle(ctx_.Tr(nome.Titolo.Italiano, nome.Titolo.English));
  }
  if (titolo_) SetTitle(ctx_.Tr(titolo_->Italiano, titolo_->English));
  // Last, so the groups and the open-code note follow the same language.
  Mostra();
}

}  // namespace sizerion::ui
