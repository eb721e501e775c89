/*
 * Re-checks saved projects against a new catalogue, and optionally against a reference one, to
 * tell whether each project's chosen item is still admitted and how its list changed.
 * RicontrollaProgetto reads one file, builds the explained selection list for each catalogue,
 * names the stored choice from its row and compares the admitted items of both lists.
 * RaccogliProgetti turns paths and folders into a sorted list of files with no duplicates;
 * RicontrollaTutti spreads those files over worker threads and keeps the results in file order.
 * SommaDi counts the outcomes, CodiceUscitaRicontrollo turns the counts into an exit code, and the
 * text, CSV and JSON reports render the same results.
 */
#include "core/recheck/Ricontrollo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "core/catalog/ErroreFile.h"
#include "core/catalog/JsonCampi.h"
#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// The items a list admits, as `explain` names them, in list order (message lines are no item).
std::vector<std::string> Ammessi(const std::vector<RigaSpiegata>& righe) {
  std::vector<std::string> v;
  // Rows without an Indice are message lines and are skipped, so positions here are not the list's
  // row numbers.
  for (const RigaSpiegata& r : righe)
    if (r.Indice) v.push_back(r.Elemento);
  return v;
}

// The row a project stores as its choice, 1 for the list's first, and whether that list counts its
// message lines: a gripper or shock absorber file keeps the grid row of the chosen item (items only),
// nothing else of it; a linear or rotary file its saved choice, whose row is one of the selection
// page's lines (message lines included), when it was saved with one.
struct RigaScelta {
  std::int32_t Riga = 0;
  bool ContaMessaggi = false;
};
std::optional<RigaScelta> RigaSalvata(const StatoApplicazione& stato) {
  // Gripper and shock absorber rows count items only; linear and rotary rows come from the saved
  // trailer and count message lines too.
  if (stato.TipoDispositivo == TipoDispositivo::Pinza) return RigaScelta{stato.Pinza.RigaSel, false};
  if (stato.TipoDispositivo == TipoDispositivo::Deceleratore) return RigaScelta{stato.Decel.RigaSel, false};
  // A linear or rotary project with no saved choice, or a damaged one, has no Scelta and so no
  // stored row.
  if (stato.Scelta) return RigaScelta{stato.Scelta->Riga, true};
  return std::nullopt;
}

// The chosen item: the stored row of the list it was chosen from. A row the list has not, or a
// message line, is no choice that can be named.
std::string ElementoScelto(const StatoApplicazione& stato, const std::vector<RigaSpiegata>& righe,
                           std::string& nota) {
  const bool en = stato.Inglese;
  const std::optional<RigaScelta> riga = RigaSalvata(stato);
  if (!riga) {
    nota = Tr(en, "il progetto non conserva l'articolo scelto", "the project stores no chosen item");
    return {};
  }
  if (riga->Riga < 1) {
    nota = Tr(en, "il progetto non conserva la riga scelta", "the project stores no chosen row");
    return {};
  }
  std::vector<const RigaSpiegata*> lista;
  // The rows the stored number counts. With rows [message, A, B], row 2 is A for a linear file and
  // B for a gripper file.
  for (const RigaSpiegata& r : righe)
    if (riga->ContaMessaggi || r.Indice) lista.push_back(&r);
  // Rows are 1-based: a row equal to the count is the last entry, one more lies beyond the list.
  if (static_cast<std::size_t>(riga->Riga) > lista.size()) {
    nota = Tr(en, "la riga conservata ", "the stored row ") + std::to_string(riga->Riga) +
           Tr(en, " non è nella lista di ", " is not in the list of ") + std::to_string(lista.size());
    return {};
  }
  const RigaSpiegata& scelta = *lista[static_cast<std::size_t>(riga->Riga) - 1];
  // Reachable only when message lines are counted.
  if (!scelta.Indice) {
    nota = Tr(en, "la riga conservata ", "the stored row ") + std::to_string(riga->Riga) +
           Tr(en, " è un messaggio", " is a message line");
    return {};
  }
  return scelta.Elemento;
}

std::optional<double> Utilizzo(const std::optional<Spiegazione>& s) {
  if (!s) return std::nullopt;
  // Nothing when the explanation's checks hold no utilisation.
  const auto u = UtilizzoDi(s->Controlli);
  if (!u) return std::nullopt;
  return u->Rapporto;
}

std::vector<std::string> Meno(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // The items of a, in a's order, that b lacks; duplicates in a are kept.
  const std::set<std::string> inB(b.begin(), b.end());
  std::vector<std::string> v;
  for (const std::string& x : a)
    if (!inB.contains(x)) v.push_back(x);
  return v;
}

EsitoRicontrollo Rifiuto(const std::string& file, std::string messaggio) {
  EsitoRicontrollo e;
  e.File = file;
  e.Esito = EsitoRicontrollo::Stato::Rifiutato;
  e.Messaggio = std::move(messaggio);
  return e;
}

bool EstensioneProgetto(const fs::path& p) {
  // A path ending in "." has the extension "." and a path without one gives an empty string; both
  // are shorter than two characters and refused.
  std::string est = p.extension().string();
  if (est.size() < 2) return false;
  est.erase(0, 1);
  // Lower-casing lets "X.PNZ" match the same device kind's extension as "x.pnz".
  std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Dispositivo& d : Dispositivi())
    if (est == d.Estensione) return true;
  return false;
}

std::string Csv(const std::string& s) {
  // A field with no comma, quote or line break is written bare; otherwise it is quoted with each
  // quote doubled, so a"b becomes "a""b".
  if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string Unisci(const std::vector<std::string>& v, const char* sep) {
  std::string s;
  for (const std::string& x : v) {
    if (!s.empty()) s += sep;
    s += x;
  }
  return s;
}

// Empty when the value is unknown, so the CSV cell stays blank instead of saying no.
std::string SiNo(const std::optional<bool>& b) { return !b ? "" : *b ? "yes" : "no"; }

}  // namespace

EsitoRicontrollo RicontrollaProgetto(const std::string& file, const Catalogo& nuovo, const Catalogo* prima,
                                     bool inglese) {
  try {
    StatoApplicazione stato;
    // The project is read and all its texts are produced in the report's language.
    if (inglese) stato.ApplicaInglese();
    LeggiProgetto(file, stato);
    // A project that IngressoProgettoRifiutato refuses is reported with that text before any list
    // is built.
    if (const auto rifiuto = IngressoProgettoRifiutato(stato)) return Rifiuto(file, rifiuto->Testo());
    const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
    if (!d.Size)
      return Rifiuto(file,
                     Tr(inglese, "un progetto di questo tipo di dispositivo non si può dimensionare qui",
                        "a project of this device kind cannot be sized here"));

    EsitoRicontrollo e;
    e.File = file;
    const std::vector<RigaSpiegata> righeOra = SelezioneSpiegataProgetto(stato, nuovo);
    const std::vector<std::string> ora = Ammessi(righeOra);
    std::vector<RigaSpiegata> righePrima;
    // Without a reference catalogue righePrima stays empty, and so does prime.
    if (prima) righePrima = SelezioneSpiegataProgetto(stato, *prima);
    const std::vector<std::string> prime = Ammessi(righePrima);
    // The stored row names an item of the list the project was saved with: the reference catalogue's
    // when there is one, else the only list there is.
    e.Scelta = ElementoScelto(stato, prima ? righePrima : righeOra, e.NotaScelta);
    if (!e.Scelta.empty()) {
      const std::optional<Spiegazione> sOra = SpiegaProgetto(stato, nuovo, e.Scelta);
      // Admitted now means the name is among the new list's items, whatever row it held in the
      // other list.
      e.AmmessaOra = std::find(ora.begin(), ora.end(), e.Scelta) != ora.end();
      e.UtilizzoOra = Utilizzo(sOra);
      if (prima) {
        e.AmmessaPrima = std::find(prime.begin(), prime.end(), e.Scelta) != prime.end();
        e.UtilizzoPrima = Utilizzo(SpiegaProgetto(stato, *prima, e.Scelta));
      }
    }
    if (prima) {
      e.NuoveAmmesse = Meno(ora, prime);
      e.NonPiuAmmesse = Meno(prime, ora);
    } else if (!e.Scelta.empty() && !e.AmmessaOra) {
      e.NonPiuAmmesse = {e.Scelta};
    }
    // A stored row that the list it names has not is no choice at all: the list may have been empty
    // when the project was saved, so nothing is said to be lost.
    const bool sceltaPersa = !e.Scelta.empty() && !e.AmmessaOra && e.AmmessaPrima.value_or(true);
    // Not admitted now with no reference counts as lost, since value_or gives true; with a
    // reference that did not admit it either, nothing is lost.
    if (sceltaPersa)
      e.Esito = EsitoRicontrollo::Stato::SceltaNonAmmessa;
    else if (!e.NuoveAmmesse.empty() || !e.NonPiuAmmesse.empty())
      e.Esito = EsitoRicontrollo::Stato::ListaCambiata;
    return e;
  } catch (const ErroreFile& err) {
    std::string m = err.Motivo();
    // A project refusal carries a detail besides the reason, appended in parentheses.
    if (const auto* p = dynamic_cast<const ErroreProgetto*>(&err); p && !p->Dettaglio().empty())
      m += " (" + p->Dettaglio() + ")";
    return Rifiuto(file, m);
  } catch (const std::bad_alloc&) {
    return Rifiuto(file, Tr(inglese, "non si può leggere: memoria insufficiente (il file è danneggiato?)",
                            "cannot be read: not enough memory (is the file damaged?)"));
  } catch (const std::exception& err) {
    // Any other exception refuses this file only, so one bad project does not stop a batch.
    return Rifiuto(file, err.what());
  }
}

FileDaControllare RaccogliProgetti(const std::vector<std::string>& percorsi) {
  FileDaControllare out;
  // A set, so a file named twice, or reached both directly and through its folder, is checked
  // once, and the list comes out sorted.
  std::set<std::string> file;
  for (const std::string& p : percorsi) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // A file named directly is taken whatever its extension; only files found inside folders must
    // carry a project extension.
    if (fs::is_regular_file(st)) {
      file.insert(p);
    } else if (fs::is_directory(st)) {
      // Subfolders that cannot be read are skipped; only a failure to open the named folder is
      // reported.
      fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, ec);
      if (ec) {
        out.Rifiutati.push_back(Rifiuto(p, "cannot be read: " + ec.message()));
        continue;
      }
      // An error while walking reports the folder once and ends its walk, keeping the files
      // already found in it.
      for (const fs::recursive_directory_iterator fine; it != fine; it.increment(ec)) {
        if (ec) {
          out.Rifiutati.push_back(Rifiuto(p, "cannot be walked: " + ec.message()));
          break;
        }
        std::error_code ec2;
        // ec2 lets an entry whose status cannot be read be passed over without ending the walk.
        if (it->is_regular_file(ec2) && EstensioneProgetto(it->path())) file.insert(it->path().string());
      }
    } else {
      // Also reached when the status cannot be read, since fs::status then reports neither a file
      // nor a folder.
      out.Rifiutati.push_back(Rifiuto(p, "no such file or folder"));
    }
  }
  out.File.assign(file.begin(), file.end());
  return out;
}

std::vector<EsitoRicontrollo> RicontrollaTutti(
    const std::vector<std::string>& file, const Catalogo& nuovo, const Catalogo* prima, unsigned lavori,
    const std::function<void(std::size_t, std::size_t)>& avanzamento, const std::atomic<bool>* ferma,
    bool inglese) {
  // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
  if (lavori == 0) lavori = std::max(1u, std::thread::hardware_concurrency());
  // Never more workers than files and at least one: 8 workers for 3 files become 3, that is two
  // new threads plus the calling one.
  lavori = static_cast<unsigned>(std::min<std::size_t>(lavori, std::max<std::size_t>(file.size(), 1)));
  // Each result goes to its project's place: the order is the files', however the threads interleave.
  std::vector<std::optional<EsitoRicontrollo>> esiti(file.size());
  // Each worker claims the next index atomically, so every file is taken by exactly one worker.
  std::atomic<std::size_t> prossimo{0};
  std::size_t fatti = 0;
  std::mutex mutex;
  auto lavoro = [&] {
    for (;;) {
      // Checked before each claim: a stop lets running checks finish, and files never claimed get
      // no result.
      if (ferma && ferma->load()) return;
      const std::size_t i = prossimo.fetch_add(1);
      if (i >= file.size()) return;
      // Each index is written by one thread only, so the results need no lock.
      esiti[i] = RicontrollaProgetto(file[i], nuovo, prima, inglese);
      // The lock serialises the count and the callback: avanzamento never runs on two threads at
      // once and sees fatti rise by one at each call.
      const std::lock_guard lock(mutex);
      ++fatti;
      if (avanzamento) avanzamento(fatti, file.size());
    }
  };
  std::vector<std::thread> fili;
  for (unsigned k = 1; k < lavori; ++k) fili.emplace_back(lavoro);
  // The calling thread works too, so lavori 1 starts no thread.
  lavoro();
  for (std::thread& t : fili) t.join();
  std::vector<EsitoRicontrollo> out;
  out.reserve(fatti);
  // After a stop, unclaimed files are left out, so the result may be shorter than file while
  // keeping file order.
  for (auto& e : esiti)
    if (e) out.push_back(std::move(*e));
  return out;
}

SommaRicontrollo SommaDi(const std::vector<EsitoRicontrollo>& esiti) {
  SommaRicontrollo s;
  for (const EsitoRicontrollo& e : esiti) {
    ++s.Controllati;
    switch (e.Esito) {
      case EsitoRicontrollo::Stato::Invariato:
        ++s.Invariati;
        break;
      case EsitoRicontrollo::Stato::SceltaNonAmmessa:
        ++s.SceltaNonAmmessa;
        break;
      case EsitoRicontrollo::Stato::ListaCambiata:
        ++s.ListaCambiata;
        break;
      case EsitoRicontrollo::Stato::Rifiutato:
        ++s.Rifiutati;
        break;
    }
  }
  return s;
}

int CodiceUscitaRicontrollo(const SommaRicontrollo& s) {
  // Any refusal gives 1; otherwise 0 when every project is unchanged (an empty run included) and 3
  // when any changed.
  if (s.Rifiutati != 0) return 1;
  return s.Invariati == s.Controllati ? 0 : 3;
}

std::string TestoRapporto(const std::optional<double>& r, char separatore) {
  // An absent ratio shows as a dash; a ratio of 0.853 is formatted as 85.3 followed by " %".
  if (!r) return "—";
  return FormatoFisso(*r * 100.0, 1, separatore) + " %";
}

std::string TestoStato(EsitoRicontrollo::Stato s, bool inglese) {
  switch (s) {
    case EsitoRicontrollo::Stato::Invariato:
      return Tr(inglese, "invariato", "unchanged");
    case EsitoRicontrollo::Stato::SceltaNonAmmessa:
      return Tr(inglese, "articolo scelto non più ammesso", "chosen item no longer admitted");
    case EsitoRicontrollo::Stato::ListaCambiata:
      return Tr(inglese, "lista cambiata", "list changed");
    case EsitoRicontrollo::Stato::Rifiutato:
      return Tr(inglese, "rifiutato", "refused");
  }
  return {};
}

std::string TestoRicontrollo(const std::vector<EsitoRicontrollo>& esiti) {
  std::string out;
  for (const EsitoRicontrollo& e : esiti) {
    out += e.File + ": " + TestoStato(e.Esito);
    if (e.Esito == EsitoRicontrollo::Stato::Rifiutato) {
      out += ": " + e.Messaggio + "\n";
      continue;
    }
    if (e.Scelta.empty()) {
      out += "; " + e.NotaScelta;
    } else {
      out += "; chosen " + e.Scelta + (e.AmmessaOra ? " admitted" : " not admitted") + ", utilisation ";
      if (e.AmmessaPrima) out += TestoRapporto(e.UtilizzoPrima) + " -> ";
      out += TestoRapporto(e.UtilizzoOra);
    }
    if (!e.NuoveAmmesse.empty()) out += "; newly pass: " + Unisci(e.NuoveAmmesse, ", ");
    if (!e.NonPiuAmmesse.empty()) out += "; no longer pass: " + Unisci(e.NonPiuAmmesse, ", ");
    out += "\n";
  }
  const SommaRicontrollo s = SommaDi(esiti);
  out += "checked " + std::to_string(s.Controllati) + ", unchanged " + std::to_string(s.Invariati) +
         ", chosen item no longer admitted " + std::to_string(s.SceltaNonAmmessa) + ", list changed " +
         std::to_string(s.ListaCambiata) + ", refused " + std::to_string(s.Rifiutati) + "\n";
  return out;
}

std::string CsvRicontrollo(const std::vector<EsitoRicontrollo>& esiti) {
  std::string out =
      "file,status,chosen,admitted before,admitted now,utilisation before,utilisation now,newly pass,"
      "no longer pass,message\n";
  // The CSV holds the raw ratio with four decimals, not the percent text, and an empty cell when
  // there is none.
  auto numero = [](const std::optional<double>& r) { return r ? FormatoFisso(*r, 4) : std::string(); };
  for (const EsitoRicontrollo& e : esiti) {
    const bool rifiutato = e.Esito == EsitoRicontrollo::Stato::Rifiutato;
    out += Csv(e.File) + "," + Csv(TestoStato(e.Esito)) + "," + Csv(e.Scelta) + "," + SiNo(e.AmmessaPrima) +
           "," +
           (rifiutato || e.Scelta.empty() ? ""
            : e.AmmessaOra                ? "yes"
                                          : "no") +
           "," + numero(e.UtilizzoPrima) + "," + numero(e.UtilizzoOra) + "," +
           Csv(Unisci(e.NuoveAmmesse, " ")) + "," + Csv(Unisci(e.NonPiuAmmesse, " ")) + "," +
           Csv(rifiutato ? e.Messaggio : e.NotaScelta) + "\n";
  }
  return out;
}

std::string JsonRicontrollo(const std::vector<EsitoRicontrollo>& esiti, const std::string& catalogo,
                            const std::optional<std::string>& prima) {
  Json doc = Json::object();
  doc["catalog"] = catalogo;
  // The reference catalogue's name, null when the run had none.
  doc["was"] = prima ? Json(*prima) : Json(nullptr);
  Json progetti = Json::array();
  for (const EsitoRicontrollo& e : esiti) {
    Json o = Json::object();
    o["file"] = e.File;
    o["status"] = TestoStato(e.Esito);
    // A refused project gets only its file, status and message.
    if (e.Esito == EsitoRicontrollo::Stato::Rifiutato) {
      o["message"] = e.Messaggio;
      progetti.push_back(std::move(o));
      continue;
    }
    o["chosen"] = e.Scelta.empty() ? Json(nullptr) : Json(e.Scelta);
    if (e.Scelta.empty()) o["note"] = e.NotaScelta;
    o["admitted_before"] = e.AmmessaPrima ? Json(*e.AmmessaPrima) : Json(nullptr);
    o["admitted_now"] = e.Scelta.empty() ? Json(nullptr) : Json(e.AmmessaOra);
    o["utilisation_before"] = e.UtilizzoPrima ? JsonNumero(*e.UtilizzoPrima) : Json(nullptr);
    o["utilisation_now"] = e.UtilizzoOra ? JsonNumero(*e.UtilizzoOra) : Json(nullptr);
    o["newly_pass"] = e.NuoveAmmesse;
    o["no_longer_pass"] = e.NonPiuAmmesse;
    progetti.push_back(std::move(o));
  }
  doc["projects"] = std::move(progetti);
  const SommaRicontrollo s = SommaDi(esiti);
  Json somma = Json::object();
  somma["checked"] = s.Controllati;
  somma["unchanged"] = s.Invariati;
  somma["chosen_no_longer_admitted"] = s.SceltaNonAmmessa;
  somma["list_changed"] = s.ListaCambiata;
  somma["refused"] = s.Rifiutati;
  doc["summary"] = std::move(somma);
  // Invalid UTF-8 in a file name or message is replaced instead of making dump throw.
  std::string testo = doc.dump(2, ' ', false, Json::error_handler_t::replace);
  testo += '\n';
  return testo;
}

}  // namespace sizerion::core
