// The sound output is a module of its own beside the program (libpexeso_zvuky.so, built from
// zvuky_pulse.cpp with libpulse and its dozen libraries). It is loaded when
// the sounds are prepared, after the first frame, so the start loads none of those libraries
// and a game that never reaches a sound server keeps none of their memory. Without the module
// the game is silent, as without a server.
#include "zvuky.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
class TVystupModulu : public TVystupZvuku {
public:
    void Priprav() override
    {
        // Never unloaded: the streams it makes live as long as the game.
        QLibrary modul(QCoreApplication::applicationDirPath() + QStringLiteral("/pexeso_zvuky"));
        using TVyrob = TVystupZvuku* (*)();
        if (const auto vyrob = reinterpret_cast<TVyrob>(modul.resolve("pexeso_vystup_zvuku"))) {
            vystup_.reset(vyrob());
            vystup_->Priprav();
        }
    }

    void Hraj(TZvuk zvuk) override
    {
        if (vystup_)
            vystup_->Hraj(zvuk);
    }

    void Zastav() override
    {
        if (vystup_)
            vystup_->Zastav();
    }

private:
    std::unique_ptr<TVystupZvuku> vystup_;
};
} // namespace

std::unique_ptr<TVystupZvuku> VystupZModulu()
{
    return std::make_unique<TVystupModulu>();
}
