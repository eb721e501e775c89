#pragma once
// The one way the program and sizerion-cli write a file (projects, catalogues, reports, pictures,
// models): the bytes go to a temporary file in the target's folder, every write, the flush and the
// close are checked, the data is synced to the disk, and only then is the temporary renamed over
// the target. Whatever fails, the file that was there stays as it was, the temporary is removed,
// and the error (ErroreFile) names the file and the system's reason ("No space left on device",
// "Permission denied").
//
// It also keeps what the user set on the file it replaces:
// - a file the user may not write is refused, as the kernel would refuse to open it for writing
//   (checked with access(W_OK); root passes that check, as it passes the kernel's);
// - the replacement gets the permission bits (and, where the system allows, the owner) of the old
//   file; a new file gets 0666 less the umask, like any other program's;
// - a symbolic link is followed to the file it names, which is replaced; the link stays a link.
//
// The system calls sit behind virtual functions so that a test can make any one of them fail.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace sizerion::core {

class ScritturaSicura {
 public:
  virtual ~ScritturaSicura() = default;

  // Writes `dati` as the whole content of `percorso`. Throws ErroreFile(percorso, "cannot be
  // written: <reason>").
  void Scrivi(const std::string& percorso, std::string_view dati);

 protected:
  // One system call each, with its return convention; errno tells the reason of a failure.
  virtual int Apri(const char* percorso, int flag, mode_t modo);
  virtual ssize_t ScriviBlocco(int fd, const void* dati, std::size_t n);
  virtual int Sincronizza(int fd);
  virtual int Chiudi(int fd);
  virtual int Rinomina(const char* da, const char* a);
};

// The writer every caller uses: ScritturaSicura with the real system calls.
void ScriviFileSicuro(const std::string& percorso, std::string_view dati);

}  // namespace sizerion::core
