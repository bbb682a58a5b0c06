// What the game takes from its run time: the errors it raises, number and truth-value
// conversion and the shared random generator. Pictures are read in obrazok.h; the pause, which
// only the window needs, in pauza.h.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace rtl {

// Every failure the game reports travels as one of these and ends the handler in progress;
// the window's error report shows Message().
class Exception : public std::exception {
public:
    explicit Exception(QString message) : sprava_(std::move(message)), utf8_(sprava_.toUtf8()) {}
    const QString& Message() const { return sprava_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString sprava_;
    QByteArray utf8_;
};

// Files that cannot be opened, read or written.
class EInOutError : public Exception {
    using Exception::Exception;
};
// Text that is no integer or no truth value.
class EConvertError : public Exception {
    using Exception::Exception;
};
// A picture that cannot be opened or read as a BMP.
class EFOpenError : public Exception {
    using Exception::Exception;
};

// The run time's words for a file that could not be read (`zapis` false) or written, from the
// system's error number: "File not found", "Path not found", "Access denied", "Disk full",
// "Too many open files", "Out of memory", else "Disk read error" or "Disk write error". The
// system's own wording never reaches the player.
QString SpravaSuboru(int chyba, bool zapis);

// A text quoted in a message, cut after 60 characters so that a hostile file cannot make the
// message huge; the cut never splits a character.
QString Citat(const QString& text);

QString IntToStr(qint32 hodnota);
// A count that rises by one wraps at the 32-bit limit instead of overflowing.
inline qint32 PlusJeden(qint32 hodnota)
{
    return static_cast<qint32>(static_cast<quint32>(hodnota) + 1u);
}
// Optional sign and decimal digits, within 32 bits; anything else is EConvertError.
qint32 StrToInt(const QString& text);
// "TRUE"/"FALSE" in any case, or a number (zero is false); anything else is EConvertError.
bool StrToBool(const QString& text);
QString BoolToStr(bool hodnota);

// One generator for the whole program. Randomize reseeds it from the system's millisecond tick
// count as it stands at that call, so two calls within one millisecond make the same draws and
// calls further apart make others; Random(n) is uniform over 0 .. n-1.
void Randomize();
qint32 Random(qint32 n);
// Tests replace the tick count that Randomize reads; an empty function restores the clock.
void NastavZdrojTikov(std::function<quint32()> zdroj);

} // namespace rtl
