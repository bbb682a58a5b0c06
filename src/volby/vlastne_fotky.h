// The player's own photos as a card set, from the window. Each slot of the card-set table, its
// preview and its radio button, has a context menu (ponuka.h): "Vlastné fotky…" makes a set of the slot
// from 10 to 18 photos (vlastna_sada.h), "Pôvodné obrázky" (only while the slot holds one)
// removes it, once the player agrees. The photos are read off the window's thread
// (nacitanie_fotiek.h). The preview changes at once; the board only at the next "Nová hra", as
// with any choice of card set.
#pragma once

#include "nacitanie_fotiek.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QRadioButton;
class QWidget;
struct TSadaKariet;

// The radio button and the preview of card-set slot i, SadyKariet()[i]; the window's layout has
// three slots, and a row of the table beyond them is offered by no control.
struct TSlotSady {
    QRadioButton* Volba = nullptr;
    QLabel* Nahlad = nullptr;
};

// The file dialog for photos: several files, "Obrázky (...)" beside "Všetky súbory (*)", opening
// in the player's pictures folder and then where photos were last chosen in this run. `uz` are
// the photos chosen before, too few; the dialog says how many, and the photos chosen now are
// added to them. A replacement answers with the chosen files, or nothing for a cancel.
std::optional<QStringList> VyberFotky(QWidget* rodic, const QStringList& uz = {});
using NahradaVyberuFotiek = std::function<std::optional<QStringList>(const QStringList& uz)>;
void SetNahradaVyberuFotiek(NahradaVyberuFotiek nahrada);
// The folder the photo dialog opens in now.
QString PriecinokFotiek();

// The preview of card set `sada` at `pomer`: the player's own when its slot holds a set of the
// player's and it can be read, else the one built in.
QImage NahladSady(const TSadaKariet& sada, qreal pomer);
// That preview in device pixels for the label `nahlad` as large as it is now on its screen.
QPixmap NahladNaStitok(const TSadaKariet& sada, const QLabel& nahlad);

// The messages after too few photos were chosen, and after a set was made of `pocet`, with the
// photos chosen but `vynechane`.
QString SpravaMaloFotiek(int pocet);
QString SpravaHotovo(int pocet, const QStringList& vynechane = {});
// The question before a slot's set is removed.
QString OtazkaPovodne();

class TVlastneFotky : public QObject {
    Q_OBJECT
public:
    // Puts the menus on the card-set controls `sloty`; `okno`, the window they are in, owns
    // this object and parents its menus and dialogs.
    TVlastneFotky(QWidget& okno, std::vector<TSlotSady> sloty);

    // The menu of slot `sada` (SadyKariet()[sada], from 0), shown at `kde` on the screen; it
    // goes when it closes.
    QMenu* Ponuka(int sada, QPoint kde);
    // "Vlastné fotky…" and "Pôvodné obrázky" of slot `sada`.
    // The photos are read after VlastneFotky returns; Nacitava() holds until the set is made,
    // refused or cancelled, and its message shown.
    void VlastneFotky(int sada);
    void PovodneObrazky(int sada);
    bool Nacitava() const { return nacitanie_ != nullptr; }
    // Items of another owner's choices that every slot's menu shows after its own.
    void NastavDoplnok(std::function<void(QMenu&)> doplnok) { doplnok_ = std::move(doplnok); }
    TNacitanieFotiek* Nacitanie() const { return nacitanie_; }

private:
    void UkazSadu(int sada);
    void PomenujSadu(int sada);
    bool event(QEvent* udalost) override;
    void Dokonci(int sada, QStringList vynechane, TNacitanieFotiek::TVysledok vysledok);

    QWidget& okno_;
    std::vector<TSlotSady> sloty_;
    TNacitanieFotiek* nacitanie_ = nullptr; // a child of this object while photos are read
    std::function<void(QMenu&)> doplnok_;
};
