// The board as a table for assistive technology: 4 rows of as many columns as the image shows,
// one cell per card, each named by what the card shows (MenoKarty). The cell under the keyboard
// frame is the focused one; its "press" action turns the card as a click does.
#pragma once

class QAccessibleInterface;
class QObject;
class TImage;
class TKlavesnica;
class TUdalosti;

// The table of `obrazok` from the moment it is connected: its cells are the cards of `hra`'s
// board, and it follows the keyboard frame, redraws and the board's width.
void PripojPristupnuPlochu(TImage* obrazok, TKlavesnica* klavesnica, const TUdalosti* hra);
// The table's interface for a board image (with no cells until it is connected); null for any
// other object.
QAccessibleInterface* PristupnaPlocha(QObject* objekt);
