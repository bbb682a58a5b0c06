// The player's choices beyond the game's own options, kept across runs in the player's
// configuration (~/.config/pexeso/pexeso.conf, following XDG_CONFIG_HOME, in the toolkit's INI
// form). None of them enters a saved game, and without the file every one is as the game plays
// by default. They are read once, when the window is made, and handed out as a value; a change
// is written at once, and holds for the run even when it cannot be kept.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

// The time allowed for a move: the level's own, twice it, or none.
enum class TCasNaTah { PodlaUrovne, Dvojnasobny, BezLimitu };
// How long a pair a player missed stays face up: the level's pause, twice it, or until the
// player clicks or presses a key.
enum class TCasNaPozretie { PodlaUrovne, Dvojnasobny, KymNeklikne };

struct TNastavenia {
    bool ZvukyVypnute = false;
    // The computer that remembers the cards it has seen, instead of the one that remembers none.
    bool PocitacSiPamata = false;
    TCasNaTah CasNaTah = TCasNaTah::PodlaUrovne;
    // The window's zoom in per cent of the stored layout's size (100 to 300), and its size and
    // state as the player left it; an invalid size is the stored layout's at that zoom.
    int Zvacsenie = 100;
    QSize VelkostOkna;
    bool MaximalneOkno = false;
    TCasNaPozretie CasNaPozretie = TCasNaPozretie::PodlaUrovne;
    // One card of each pair shows its face's name instead of the picture.
    bool ObrazokASlovo = false;
    // The language the player chose ("cs"), or empty: Slovak, whatever the desktop's locale.
    QString Jazyk;
};

TNastavenia NacitajNastavenia();
// Each choice is written alone, by the one object that owns it, into the file as it is at that
// moment, so that no write ever puts back an older value of another choice, not even one of
// another game running at the same time. Empty, or why the choice could not be kept, in the run
// time's words ("Access denied").
QString UlozZvukyVypnute(bool vypnute);
QString UlozPamat(bool pamata);
QString UlozCasNaTah(TCasNaTah cas);
QString UlozZvacsenie(int percent);
// An invalid size forgets the one kept.
QString UlozVelkostOkna(QSize velkost, bool maximalne);
QString UlozCasNaPozretie(TCasNaPozretie cas);
QString UlozObrazokASlovo(bool zapnute);
QString UlozJazyk(const QString& jazyk);
// Who tells the player, once in a run, the first time a choice cannot be kept: "Voľba platí,
// ale nedá sa uložiť: Access denied." Null tells no one.
void NastavHlasenieNastaveni(std::function<void(const QString&)> hlasenie);
