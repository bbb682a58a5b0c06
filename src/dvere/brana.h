// The command gate. A command of the window (a button, a shortcut, a menu item, a click on the
// board, a screen reader's "press") never runs in the middle of another: not during the pause
// after a pair, not while a handler runs, and not under a box or dialog that one opened.
#pragma once

#include <functional>

class QObject;

namespace okno {

// While one lives, the gate is shut: a handler of the window runs, or a box of the game is open
// (dvere.h). Commands wait for it as they wait for a pause.
class Brana {
public:
    Brana();
    ~Brana();
    Brana(const Brana&) = delete;
    Brana& operator=(const Brana&) = delete;
};
// A pause or a handler runs: a command now would act in the middle of another.
bool Zaneprazdnene();

// Runs `co` once no pause and no handler runs any longer (soon after this call when none runs).
void PoPauze(QObject* kontext, std::function<void()> co);
// Runs `co` now when no pause and no handler runs; otherwise it waits, as clicks and keys wait
// in the queue, until neither runs any longer, also when the handler that paused pauses again
// at once.
void MimoPauzy(QObject* kontext, std::function<void()> co);

// The one way a command of the window runs: it waits as MimoPauzy says, shuts the gate while it
// runs, and whatever failure leaves it goes to the error report.
void Prikaz(QObject* kontext, std::function<void()> handler);

// What waited for the gate is let through when it is open again; the pause calls it as it ends.
void UvolniCakajuce();

} // namespace okno
