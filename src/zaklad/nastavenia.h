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
// Each choice is written alone, by the one object that owns it, so that no write ever puts back
// an older value of another choice.
void UlozZvukyVypnute(bool vypnute);
void UlozPamat(bool pamata);
void UlozCasNaTah(TCasNaTah cas);
