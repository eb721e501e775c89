#pragma once
// The program's own message boxes (failed external actions, a model file that cannot be loaded, a
// report asked for before its figures exist). One hook serves them all, so tests can take the
// messages instead of a modal box that would wait for a click.

#include <QString>
#include <functional>

class QWidget;

namespace sizerion::ui {

enum class TipoMessaggio { Informazione, Avviso, Errore };

using FunzioneMessaggio = std::function<void(QWidget* parent, TipoMessaggio tipo, const QString& testo)>;

void MostraMessaggio(QWidget* parent, TipoMessaggio tipo, const QString& testo);

// Replaces the message box; an empty function puts the box back.
void ImpostaFunzioneMessaggio(FunzioneMessaggio funzione);

}  // namespace sizerion::ui
