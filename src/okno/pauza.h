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
// Runs `co` once the pause that is running now has ended (at once when none runs).
void AfterPause(QObject* kontext, std::function<void()> co);
// Runs `co` now when no pause runs; otherwise it waits, as clicks and keys wait in the queue,
// until no pause runs any longer, also when the handler that paused pauses again at once.
// Commands that reach the window other than as input (an accessibility tool's "press", a
// keyboard shortcut) go through here, so none acts in the middle of settling a pair.
void OutsidePause(QObject* kontext, std::function<void()> co);

} // namespace rtl
