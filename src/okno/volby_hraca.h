// The player's two choices on the window's controls, each in a menu opened by a right click,
// the Menu key or Shift+F10: on "1 hráč vs. PC" the checkable "Počítač si pamätá karty", on the
// level slider the time for a move ("Čas na ťah podľa obtiažnosti", "Dvojnásobný čas na ťah",
// "Bez časového limitu"). A choice is written at once (nastavenia.h) and counts from the next
// "Nová hra" or load. The radio button's tooltip and description and the slider's description
// tell a player, and a screen reader, which is chosen; no caption changes.
#pragma once

#include "nastavenia.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;
class TForm1;

// The words for the chosen opponent and the chosen time.
QString PopisSupera(bool pocitacSiPamata);
QString PopisCasu(TCasNaTah cas);

class TVolbyHraca : public QObject {
    Q_OBJECT
public:
    // Puts the menus on the window's controls; the window owns the object.
    explicit TVolbyHraca(TForm1& okno);

    // The menus, shown at `kde` on the screen; each goes when it closes.
    QMenu* PonukaSupera(QPoint kde);
    QMenu* PonukaCasu(QPoint kde);
    void NastavPamat(bool pamata);
    void NastavCas(TCasNaTah cas);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Uloz(const TNastavenia& nastavenia);
    void Popis();

    TForm1& okno_;
    // The slider's description as the window gave it, before the time is added.
    QString popisPosuvnika_;
};
