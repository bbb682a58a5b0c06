// What the game sounds like: a sound for each of the game's events (udalosti.h), the computer's
// moves like a player's, and a switch that silences them all. The sounds are the WAV files of
// zvuky/, built into the program; they are read once the window has shown its first frame, so
// the start never waits for the sound server. Without a server or a device every sound is
// simply not heard: the game plays on as it would, with no message and no delay.
#pragma once

#include <QObject>

#include <memory>

class QWidget;
class TUdalosti;

enum class TZvuk { Otocenie, Par, Nepar, CasVyprsal, Vyhra, Prehra, Tik };

// Where the sounds go: the sound server, or what a test puts in its place.
class TVystupZvuku {
public:
    virtual ~TVystupZvuku() = default;
    // Reads the sounds and connects to the sound server; called once, after the first frame.
    virtual void Priprav() {}
    virtual void Hraj(TZvuk zvuk) = 0;
    // Cuts off whatever is playing.
    virtual void Zastav() {}
};

// The output through the sound server (src/zvuk/), loaded after the first frame. The desktop's
// mixer lists it as "Pexeso".
std::unique_ptr<TVystupZvuku> VystupZModulu();

// The tick of the last seconds of a move: in each of the last three seconds before the limit
// (`limit` 0: none). `sekundy` counts the seconds of the move passed.
bool TikaPoslednaSekunda(qint32 sekundy, qint32 limit);

class TZvuky : public QObject {
    Q_OBJECT
public:
    // Listens to `hra` while `okno` lives; `vypnute` is the switch as the player left it.
    TZvuky(const TUdalosti* hra, bool vypnute, QWidget* okno);
    ~TZvuky() override;

    bool Vypnute() const { return vypnute_; }
    // Silences every sound or lets them be heard again, and keeps the choice for the next runs.
    void Prepni();
    void NastavVystup(std::unique_ptr<TVystupZvuku> vystup);

private:
    void Pripoj(const TUdalosti* hra);
    void Hraj(TZvuk zvuk);

    std::unique_ptr<TVystupZvuku> vystup_;
    bool vypnute_ = false;
    bool pripraveny_ = false;
};

struct TKoniecHry;
// The sound a finished game ends with.
TZvuk ZvukKonca(const TKoniecHry& koniec);
