// The context menu of a control: a right click opens it where the mouse is, the Menu key or
// Shift+F10 on the control below it, where the keyboard's focus is. The control's own menu (the
// slider's scrolling menu) never shows.
#pragma once

#include <QPoint>

#include <functional>

class QWidget;

// From now on, each of those calls `otvor` with the place on the screen, which opens the menu
// through the door (dvere.h). The filter lives as long as the control.
void PridajPonuku(QWidget* ovladac, std::function<void(QPoint kde)> otvor);
