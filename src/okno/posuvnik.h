// The level slider: three positions, a thumb as small as the style draws one, and a click in the
// trough or PageUp/PageDown moving one position, as the arrows do, and the keyboard focus drawn.
#pragma once

class QScrollBar;

void NastavPosuvnik(QScrollBar* posuvnik);
