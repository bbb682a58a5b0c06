// The language the game speaks. Slovak is the source language of every text (tr() with Slovak
// source strings) and the default whatever the desktop's locale: another language is only the
// player's explicit choice (the settings' "jazyk/kod", or --jazyk for one run). A change installs
// the game's translation and the toolkit's own (qtbase_xx.qm, Debian's qt6-translations-l10n)
// at once; the toolkit then sends every widget QEvent::LanguageChange, and each part that set a
// text in code sets it again. Saved games, results and settings never hold a translated word.
#pragma once

#include <QString>

#include <vector>

struct TJazyk {
    QString Kod;  // "cs", as in the settings, --jazyk and the translation's file name
    QString Meno; // in the language itself: "Čeština"
};

// Slovak first, then the others in the order the menu lists them.
const std::vector<TJazyk>& Jazyky();
bool JeJazyk(const QString& kod);
// The language in use, "sk" until another is set.
QString Jazyk();
// Speaks `kod` from now on; an unknown or empty code is Slovak. Sets the application's default
// locale too, which a screen reader reads to choose its voice. Installing the translators is
// what makes the toolkit send LanguageChange, so even Slovak installs its own (the plural forms).
void NastavJazyk(const QString& kod);
