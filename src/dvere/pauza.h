// The pause after a settled pair: the window waits, painted and answering the window manager,
// while clicks, keys and the window's own commands wait until it has ended (brana.h).
#pragma once

#include <functional>

class QObject;

namespace okno {

// A pause of this length lasts until the player clicks or presses a key: that click or key
// only ends it and does nothing else. Other input waits meanwhile, as in any pause.
constexpr int kKymNeklikne = -1;

// The pause after a settled pair. Tests replace it; an empty function restores the real pause,
// which handles no user input and runs no posted work of the game until it ends.
void Pauza(int ms);
void NastavPauzu(std::function<void(int)> pauza);
bool PauzaBezi();
// Runs `co` from the event loop once no pause runs, soon after this call when none runs; unlike
// the commands' wait (brana.h) it does not wait for a handler or a box. A pause that starts
// before `co` runs does not hold it back: `co` asks PauzaBezi itself.
void KedPauzaSkonci(QObject* kontext, std::function<void()> co);

} // namespace okno
