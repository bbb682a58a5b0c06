// The saved game's text file seen as lines, and the run time's words for files that cannot be
// opened, read or written.
#pragma once

#include "rtl.h"

#include <QByteArray>
#include <QString>

class QFile;
class QIODevice;

namespace subor {

// No line the game writes comes near this many bytes; the longest is a card-set file name,
// which the system keeps under 256.
constexpr qsizetype kNajdlhsiRiadok = 1024;

// A file the game could never have written, refused before anything changes; the message says
// in the game's language what is wrong and on which line.
class ENieJeHra : public rtl::Exception {
    using Exception::Exception;
};

// Lines of a text file, one at a time. A line ends at CR LF, at LF or at CR, and past the end
// every line is empty. A line longer than kNajdlhsiRiadok keeps its first kNajdlhsiRiadok bytes
// followed by "…", which no number, truth value or file name reads as valid; the rest of it is
// scanned past and never stored, so a hostile file costs time in proportion to its size only.
class CitacRiadkov {
public:
    explicit CitacRiadkov(QIODevice& zdroj) : zdroj_(zdroj) {}
    QString Riadok();
    // The number, counted from 1, of the line that Riadok returned last.
    int Cislo() const { return cislo_; }

private:
    bool Dopln();
    void PreskocKoniecRiadku();

    QIODevice& zdroj_;
    QByteArray blok_;
    qsizetype pozicia_ = 0;
    int cislo_ = 0;
};

// The text of a line and the bytes it was read from, one to one: valid UTF-8 becomes its
// characters, and each byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC80 .. U+DCFF, which Bajty turns back into that byte. A name saved on a system of another
// character set thus comes back byte for byte, and is looked up by those bytes.
QString Text(const QByteArray& bajty);
QByteArray Bajty(const QString& text);

// Opens a file for reading; EInOutError "File not found", "Path not found" or "Access denied"
// when it cannot. Only a plain file is opened: a folder, a device or a pipe could never end.
void OtvorNaCitanie(QFile& subor);

// Writes `obsah` as the whole file `meno`, through a temporary file beside it that replaces
// `meno` only once every byte is on disk. On failure `meno` is as it was, no temporary file
// remains, and EInOutError carries the run time's message (rtl::SpravaSuboru). A folder, pipe or
// device of that name (after following links) is refused with "Access denied", and so is a link
// owned by another user in a folder that all may write to (sticky, as /tmp). What an earlier
// save to the same file left when it was killed is removed; another save in progress is not
// touched.
void ZapisCely(const QString& meno, const QByteArray& obsah);
// A file-size limit (RLIMIT_FSIZE) makes a write past it fail with EFBIG, "Disk full", instead
// of ending the program with SIGXFSZ and whatever it had not written; called once at start.
void NeukoncujPriLimiteVelkosti();
// The start of the names of the temporary files that a save to `meno` (links followed) uses.
QString PredponaDocasnych(const QString& meno);

// Up to `dlzka` bytes of the open file `fd`, from `od` or, when it is negative, from where the
// file stands; fewer only at its end or on an error. A read cut short by a signal or by the
// system's limit of one call (2 GiB) goes on.
QByteArray CitajZ(int fd, qsizetype dlzka, qint64 od = -1);

// A file descriptor of the system's own calls, closed when this goes; -1 holds none.
struct Deskriptor {
    explicit Deskriptor(int d) : fd(d) {}
    ~Deskriptor();
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd;
};

} // namespace subor
