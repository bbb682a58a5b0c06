// Work that the start does not wait for: run once the window's first frame is on the screen.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Calls `co` once, soon after `okno` is first painted, unless `kontext` is gone by then.
void PoPrvomSnimku(QWidget* okno, QObject* kontext, std::function<void()> co);
