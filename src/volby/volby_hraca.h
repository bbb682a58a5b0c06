// The player's two choices on the window's controls, each in the control's context menu
// (ponuka.h): on "1 hráč vs. PC" the checkable "Počítač si pamätá karty", on the level slider
// the time for a move ("Čas na ťah podľa obtiažnosti", "Dvojnásobný čas na ťah", "Bez časového
// limitu"). This object owns both: it writes each at once (nastavenia.h) and the window takes
// them from it at the next "Nová hra" or load. The radio button's tooltip and description and
// the slider's description tell a player, and a screen reader, which is chosen; no caption
// changes.
#pragma once

#include "nastavenia.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;
class QRadioButton;
class QScrollBar;
class QWidget;

// The words for the chosen opponent and the chosen time.
QString PopisSupera(bool pocitacSiPamata);
QString PopisCasu(TCasNaTah cas);

class TVolbyHraca : public QObject {
    Q_OBJECT
public:
    // Puts the menus on `super` and `posuvnik`, whose description it extends; `volby` are the
    // choices as the settings hold them. The menus are children of `okno`, which owns this.
    TVolbyHraca(QWidget& okno, QRadioButton* super, QScrollBar* posuvnik, const TNastavenia& volby);

    bool PocitacSiPamata() const { return pamata_; }
    TCasNaTah CasNaTah() const { return cas_; }

    // The menus, shown at `kde` on the screen; each goes when it closes.
    QMenu* PonukaSupera(QPoint kde);
    QMenu* PonukaCasu(QPoint kde);
    void NastavPamat(bool pamata);
    void NastavCas(TCasNaTah cas);

protected:
    // A new language: the window has given the slider its description again, which this extends.
    bool event(QEvent* udalost) override;

private:
    void Popis();

    QWidget& okno_;
    QRadioButton* super_ = nullptr;
    QScrollBar* posuvnik_ = nullptr;
    // The slider's description as the window gave it, before the time is added.
    QString popisPosuvnika_;
    bool pamata_ = false;
    TCasNaTah cas_ = TCasNaTah::PodlaUrovne;
};
