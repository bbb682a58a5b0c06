// The player's choices beyond the game's own options, kept across runs in the player's
// configuration (QSettings: ~/.config/pexeso/pexeso.conf, following XDG_CONFIG_HOME). None of
// them enters a saved game, and without the file every one is as the game plays by default.
// They are read once, when the window is made, and handed out as a value; a change is written
// at once.
#pragma once

// The time allowed for a move: the level's own, twice it, or none.
enum class TCasNaTah { PodlaUrovne, Dvojnasobny, BezLimitu };

struct TNastavenia {
    bool ZvukyVypnute = false;
    // The computer that remembers the cards it has seen, instead of the one that remembers none.
    bool PocitacSiPamata = false;
    TCasNaTah CasNaTah = TCasNaTah::PodlaUrovne;
};

TNastavenia NacitajNastavenia();
// The choices of the window's menus: the opponent and the time for a move.
void UlozNastavenia(const TNastavenia& nastavenia);
// The sounds' switch, written alone by the sounds that own it, so that neither write ever
// puts back an older value of the other's choice.
void UlozZvukyVypnute(bool vypnute);
