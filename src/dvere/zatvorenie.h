// A window manager's close request (the title bar's close button, Alt+F4) reaches the game's
// window also while one of the game's boxes is open.
#pragma once

class QWidget;

// On X11 the toolkit queues a close request behind the input that came before it and holds it
// back during a pause, as it holds input, and then drops it if a box of the game blocks the window
// by the time it is handled: a close asked for during the pause that settles the last pair, or
// together with the release that starts it, would be lost under the result box. From this call
// on, such a request closes `okno` once no pause runs, as it would at any other moment. Elsewhere
// it does nothing: the request is never held back there.
void PrijimajZatvorenie(QWidget* okno);
