// The player's own photos as a card set, from the window. Each slot of the card-set table
// (TForm1::SlotySad), its preview and its radio button, has a menu, opened by a right click,
// or by the Menu key or Shift+F10 on the radio button: "Vlastné fotky…" makes a set of the slot
// from 10 to 18 photos (vlastna_sada.h), "Pôvodné obrázky" (only while the slot holds one)
// removes it, once the player agrees. The photos are read off the window's thread
// (nacitanie_fotiek.h). The preview changes at once; the board only at the next "Nová hra", as
// with any choice of card set.
#pragma once

#include "nacitanie_fotiek.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QMenu;
class QWidget;
class TForm1;
struct TSadaKariet;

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

// The messages after too few photos were chosen, and after a set was made of `pocet`, with the
// photos chosen but `vynechane`.
QString SpravaMaloFotiek(int pocet);
QString SpravaHotovo(int pocet, const QStringList& vynechane = {});
// The question before a slot's set is removed.
QString OtazkaPovodne();

class TVlastneFotky : public QObject {
    Q_OBJECT
public:
    // Puts the menus on the window's card-set controls; the window owns the object.
    explicit TVlastneFotky(TForm1& okno);

    // The menu of slot `sada` (SadyKariet()[sada], from 0), shown at `kde` on the screen; it
    // goes when it closes.
    QMenu* Ponuka(int sada, QPoint kde);
    // "Vlastné fotky…" and "Pôvodné obrázky" of slot `sada`.
    // The photos are read after VlastneFotky returns; Nacitava() holds until the set is made,
    // refused or cancelled, and its message shown.
    void VlastneFotky(int sada);
    void PovodneObrazky(int sada);
    bool Nacitava() const { return nacitanie_ != nullptr; }
    TNacitanieFotiek* Nacitanie() const { return nacitanie_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void UkazSadu(int sada);
    void Dokonci(int sada, QStringList vynechane, TNacitanieFotiek::TVysledok vysledok);
    int SadaOvladaca(QObject* objekt) const;

    TForm1& okno_;
    TNacitanieFotiek* nacitanie_ = nullptr; // a child of this object while photos are read
};
