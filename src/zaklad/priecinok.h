// Where the save and load dialogs open before the player has picked a folder in this run.
//
// The installed game runs in its pictures' folder, which a player cannot write; the `pexeso`
// command therefore hands over the folder it was started from in the environment variable
// PEXESO_PRIECINOK. The first of these that is a writable folder is taken: that folder (when
// absolute), the current folder, the player's documents folder, the home folder.
#pragma once

#include <QString>

#include <functional>

inline constexpr char kPremennaPriecinka[] = "PEXESO_PRIECINOK";

using Zapisovatelny = std::function<bool(const QString& priecinok)>;

// `hracov` is the variable's value (empty when unset); `zapisovatelny` answers for each
// candidate. Documents and home come from QStandardPaths.
QString PociatocnyPriecinok(const QString& hracov, const QString& aktualny,
                            const Zapisovatelny& zapisovatelny);
// The same for this process: its environment, its current folder, the system's access rights.
QString PociatocnyPriecinok();
