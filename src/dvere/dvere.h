// The one door of every box, dialog and menu of the game. While one is open, the command gate is
// shut (brana.h) and every move clock stands still (ttimer.h), so nothing of the game moves
// under it and a player who reads a box or types a file name loses no time of the move. Nothing
// of the window opens a box any other way: a check of the test command looks for a second one.
#pragma once

#include "brana.h"
#include "ttimer.h"

#include <QPoint>

class QAction;
class QDialog;
class QMenu;

namespace okno {

// Held for as long as a box is open, also a box that a test replaces.
class Dvere {
public:
    Dvere() = default;
    Dvere(const Dvere&) = delete;
    Dvere& operator=(const Dvere&) = delete;

private:
    Brana brana_;
    TZastavenieCasu cas_;
};

// Runs `co` behind the door: the one place its guards are taken. A box a test put in place of
// the real one is held here; a real one through Otvor.
template <typename F>
auto ZaDvermi(F&& co)
{
    const Dvere dvere;
    return co();
}

// Shows `dialog` modally behind the door; its result code.
int Otvor(QDialog& dialog);
// Pops `ponuka` up at `kde` on the screen and returns at once; the door stays shut until the
// menu hides, and the chosen item's command (okno::Prikaz) runs after that.
void Otvor(QMenu& ponuka, QPoint kde);

// Called with each dialog the door opens, once it is on the screen: a test looks at it there
// and closes it. The game never sets it.
void NastavPozorovatela(std::function<void(QWidget*)> pozorovatel);

} // namespace okno
