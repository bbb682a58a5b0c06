// What the game takes from its run time: the errors it raises, number and truth-value
// conversion, the shared random generator and the pause. Pictures are read in obrazok.h.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

class QObject;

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
void SetTickSource(std::function<quint32()> zdroj);

// The pause after a settled pair. Tests replace it; an empty function restores the real pause,
// which handles no user input and runs no posted work of the game until it ends.
void Sleep(int ms);
void SetSleep(std::function<void(int)> pauza);
bool PauseRunning();
// Runs `co` once the pause that is running now has ended (at once when none runs).
void AfterPause(QObject* kontext, std::function<void()> co);
// Runs `co` now when no pause runs; otherwise it waits, as clicks and keys wait in the queue,
// until no pause runs any longer, also when the handler that paused pauses again at once.
// Commands that reach the window other than as input (an accessibility tool's "press", a
// keyboard shortcut) go through here, so none acts in the middle of settling a pair.
void OutsidePause(QObject* kontext, std::function<void()> co);

} // namespace rtl
