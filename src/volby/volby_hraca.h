// The player's choices on the window's controls, each in the control's context menu (ponuka.h):
// on "1 hráč vs. PC" the checkable "Počítač si pamätá karty"; on the level slider the time for a
// move ("Čas na ťah podľa obtiažnosti", "Dvojnásobný čas na ťah", "Bez časového limitu") and how
// long a pair a player missed stays face up ("Pozretie kariet: podľa obtiažnosti",
// "… dvojnásobne", "… kým hráč neklikne"); on the card sets (beside their own photos, whose menu
// adds it) the checkable "Obrázok a slovo". This object owns them all: it writes each at once
// (nastavenia.h) and the window takes them from it at the next "Nová hra" or load. Tooltips and
// descriptions tell a player, and a screen reader, which is chosen; no caption changes.
#pragma once

#include "nastavenia.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

class QMenu;
class QRadioButton;
class QScrollBar;
class QWidget;
struct TSlotSady;

// The words for the chosen opponent, the chosen time, the time to look and the pairs of a
// picture and its word.
QString PopisSupera(bool pocitacSiPamata);
QString PopisCasu(TCasNaTah cas);
QString PopisPozretia(TCasNaPozretie cas);
QString PopisSlov();

class TVolbyHraca : public QObject {
    Q_OBJECT
public:
    // Puts the menus on `super` and `posuvnik`, whose description it extends; `volby` are the
    // choices as the settings hold them. The menus are children of `okno`, which owns this.
    // `sady` are the card-set slots, whose tooltips and radio buttons' descriptions say when
    // "Obrázok a slovo" is on.
    TVolbyHraca(QWidget& okno, QRadioButton* super, QScrollBar* posuvnik, std::vector<TSlotSady> sady,
                const TNastavenia& volby);

    bool PocitacSiPamata() const { return pamata_; }
    TCasNaTah CasNaTah() const { return cas_; }
    TCasNaPozretie CasNaPozretie() const { return pozretie_; }
    bool ObrazokASlovo() const { return slova_; }

    // The menus, shown at `kde` on the screen; each goes when it closes.
    QMenu* PonukaSupera(QPoint kde);
    QMenu* PonukaCasu(QPoint kde);
    // The card set's menu takes "Obrázok a slovo" from here.
    void PridajSlova(QMenu& ponuka);
    void NastavPamat(bool pamata);
    void NastavCas(TCasNaTah cas);
    void NastavPozretie(TCasNaPozretie cas);
    void NastavSlova(bool zapnute);

signals:
    // The player chose how long a missed pair stays face up; the window tells a reader.
    void PozretieZvolene(TCasNaPozretie cas);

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
    // The card-set controls, and their tooltips and descriptions as they were given.
    struct TSlot {
        QWidget* Ovladac = nullptr;
        QString Rada;
        QString Popis;
    };
    std::vector<TSlot> sady_;
    bool pamata_ = false;
    TCasNaTah cas_ = TCasNaTah::PodlaUrovne;
    TCasNaPozretie pozretie_ = TCasNaPozretie::PodlaUrovne;
    bool slova_ = false;
};
