#pragma once
// Dialogs with scripted answers for the UI tests: every request is recorded, and a request with no
// answer left fails the test instead of waiting for a user.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "app/DialoghiProgetto.h"

namespace sizerion::ui {

class DialoghiFinti : public DialoghiProgetto {
 public:
  struct FileChiesto {
    QString titolo, percorso, filtri, filtroScelto, estensione;
  };
  struct DomandaFatta {
    QString testo;
    bool conAnnulla;
  };
  struct MessaggioMostrato {
    Gravita gravita;
    QString testo, dettaglio;
  };

  // Answers, used in order.
  QStringList FileApri;
  QStringList FileSalva;
  QList<Risposta> Risposte;

  QList<FileChiesto> Aperture;
  QList<FileChiesto> Salvataggi;
  QList<DomandaFatta> Domande;
  QList<MessaggioMostrato> Messaggi;

  QString FileDaAprire(QWidget*, const QString& titolo, const QString& cartella, const QString& filtri,
                       const QString& filtroScelto, const QString& estensione) override {
    Aperture << FileChiesto{titolo, cartella, filtri, filtroScelto, estensione};
    if (FileApri.isEmpty()) {
      ADD_FAILURE() << "unexpected Open dialog";
      return {};
    }
    return FileApri.takeFirst();
  }
  QString FileDaSalvare(QWidget*, const QString& titolo, const QString& percorso, const QString& filtro,
                        const QString& estensione) override {
    // Save As has one filter, so it fills both filtri and filtroScelto of the record.
    Salvataggi << FileChiesto{titolo, percorso, filtro, filtro, estensione};
    if (FileSalva.isEmpty()) {
      ADD_FAILURE() << "unexpected Save As dialog";
      return {};
    }
    return FileSalva.takeFirst();
  }
  Risposta Domanda(QWidget*, const QString&, const QString& testo, bool conAnnulla) override {
    Domande << DomandaFatta{testo, conAnnulla};
    if (Risposte.isEmpty()) {
      ADD_FAILURE() << "unexpected question: " << testo.toStdString();
      // With no answer left, the fallback is Annulla when the question offers Cancel, otherwise
      // No.
      return conAnnulla ? Risposta::Annulla : Risposta::No;
    }
    return Risposte.takeFirst();
  }
  void Messaggio(QWidget*, Gravita gravita, const QString&, const QString& testo,
                 const QString& dettaglio) override {
    // Messages need no answer, so they are only logged and never fail the test.
    Messaggi << MessaggioMostrato{gravita, testo, dettaglio};
  }
};

}  // namespace sizerion::ui
