/*
 * Every message goes through one replaceable function, kept as a function-local static. It starts
 * as a Qt message box titled with the application's display name, its icon picked by the message
 * kind.
 */
#include "app/MessaggiUtente.h"

#include <QApplication>
#include <QMessageBox>

namespace sizerion::ui {

namespace {

void BoxMessaggio(QWidget* parent, TipoMessaggio tipo, const QString& testo) {
  const QString titolo = QApplication::applicationDisplayName();
  switch (tipo) {
    case TipoMessaggio::Informazione:
      QMessageBox::information(parent, titolo, testo);
      break;
    case TipoMessaggio::Avviso:
      QMessageBox::warning(parent, titolo, testo);
      break;
    case TipoMessaggio::Errore:
      QMessageBox::critical(parent, titolo, testo);
      break;
  }
}

FunzioneMessaggio& Funzione() {
  static FunzioneMessaggio funzione = BoxMessaggio;
  return funzione;
}

}  // namespace

void MostraMessaggio(QWidget* parent, TipoMessaggio tipo, const QString& testo) {
  Funzione()(parent, tipo, testo);
}

void ImpostaFunzioneMessaggio(FunzioneMessaggio funzione) {
  // An empty function restores the box, so the hook always holds something callable.
  Funzione() = funzione ? std::move(funzione) : BoxMessaggio;
}

}  // namespace sizerion::ui
