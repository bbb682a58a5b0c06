// The pause after a settled pair: the window waits, painted and answering the window manager,
// while clicks, keys and the window's own commands wait until it has ended.
#pragma once

#include <functional>

class QObject;

namespace rtl {

// The pause after a settled pair. Tests replace it; an empty function restores the real pause,
// which handles no user input and runs no posted work of the game until it ends.
void Sleep(int ms);
void SetSleep(std::function<void(int)> pauza);
bool PauseRunning();

// While one lives, a handler of the window runs, the boxes and dialogs it opens included; each
// box holds one too. Commands wait for it as they wait for a pause, so none runs inside the
// event loop of another's box.
class Obsluha {
public:
    Obsluha();
    ~Obsluha();
    Obsluha(const Obsluha&) = delete;
    Obsluha& operator=(const Obsluha&) = delete;
};
// A pause or a handler runs: a command now would act in the middle of another.
bool Zaneprazdnene();

// Runs `co` once no pause and no handler runs any longer (soon after this call when none runs).
void AfterPause(QObject* kontext, std::function<void()> co);
// Runs `co` now when no pause and no handler runs; otherwise it waits, as clicks and keys wait
// in the queue, until neither runs any longer, also when the handler that paused pauses again
// at once. Commands that reach the window other than as input (an accessibility tool's
// "press", a keyboard shortcut) go through here, so none acts in the middle of settling a pair
// or under another's box.
void OutsidePause(QObject* kontext, std::function<void()> co);

} // namespace rtl
