/*
 * Presents the board image to a screen reader as a table whose cells are made when first asked
 * for. A registry keyed by the image holds its game and keyboard; the table looks them up on each
 * call, so until they are connected it has no rows, columns or cells. A cell keeps its table and
 * its place, and works out its name, rectangle and focus from them when asked. The keyboard's
 * signals arrive through the connections made at the end and leave as focus, name and model-reset
 * events.
 */
#include "pristupna_plocha.h"

#include "brana.h"
#include "hraunit.h"
#include "klavesnica.h"
#include "rtl.h"
#include "timage.h"
#include "udalosti.h"

#include <QCoreApplication>
#include <QAccessibleWidget>

#include <map>

namespace {
class TPristupnaPlocha;

// What each connected board image was told it shows and is driven by.
struct TPripojenie {
    const TUdalosti* Hra = nullptr;
    TKlavesnica* Klavesnica = nullptr;
};
// Keyed by the image's address, which is only compared; PripojPristupnuPlochu adds the entry and
// has it taken out when the image is destroyed.
std::map<const QObject*, TPripojenie>& Pripojenia()
{
    static std::map<const QObject*, TPripojenie> pripojenia;
    return pripojenia;
}

// A cell stands for a place, not for a card: a new game keeps it and changes only its name. On a
// board that has become too narrow it stays but is invalid, and it is valid again once the board
// is wide enough.
class TPristupnaKarta : public QAccessibleInterface, public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    TPristupnaKarta(TPristupnaPlocha* plocha, QPoint bunka) : plocha_(plocha), bunka_(bunka) {}

    bool isValid() const override;
    // No QObject stands behind a card, so the table registers and deletes the cells itself, and
    // events about them are built from the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // Each cast picks the right base before the pointer becomes void*; with several bases, a bare
    // `this` could be the wrong address.
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (typ == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return bunka_.x(); }
    int rowIndex() const override { return bunka_.y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString&) const override { return QCoreApplication::translate("PristupnaPlocha", "Otočiť"); }
    QString localizedActionDescription(const QString&) const override
    {
        return QCoreApplication::translate("PristupnaPlocha", "Otočí kartu ako kliknutie na ňu");
    }
    void doAction(const QString& akcia) override;
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    }

    // The name the reader was last told, so that a redraw reports only the cards that changed.
    QString povodne;

private:
    TPristupnaPlocha* plocha_;
    QPoint bunka_;
};

class TPristupnaPlocha : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TPristupnaPlocha(TImage* obrazok)
        : QAccessibleWidget(obrazok, QAccessible::Table), obrazok_(obrazok)
    {
    }

    // Both null until the window connects the image.
    const TUdalosti* Hra() const { return Pripojenie().Hra; }
    bool MaPlochu() const { return Hra() && Hra()->Plocha(); }
    QString MenoBunky(QPoint b) const
    {
        const TUdalosti* hra = Hra();
        return hra ? MenoKarty(*hra, b.x(), b.y()) : QString();
    }

    // The cells were registered by hand and have no object whose end would remove them, so they go
    // with the table they point to.
    ~TPristupnaPlocha() override
    {
        for (const auto& [kluc, id] : bunky_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TImage* Obrazok() const { return obrazok_; }
    TKlavesnica* Klavesnica() const { return Pripojenie().Klavesnica; }
    TPripojenie Pripojenie() const
    {
        const auto it = Pripojenia().find(obrazok_);
        return it == Pripojenia().end() ? TPripojenie{} : it->second;
    }
    // With 4 rows of 6 columns, (5, 3) passes and (6, 3) does not; with no board both counts are 0
    // and no place passes.
    bool Platna(QPoint b) const { return b.x() >= 0 && b.y() >= 0 && b.x() < columnCount() && b.y() < rowCount(); }

    // Gives the same cell for the same place, making it on the first request, or null off the
    // board. Qt's lookups are const, hence the mutable map and the const_cast below.
    TPristupnaKarta* Karta(QPoint b) const
    {
        if (!Platna(b))
            return nullptr;
        // Column 5 of row 2 has the key 2005. Unlike a child index, the key does not depend on the
        // number of columns, so it holds when the width changes; it is unique while a row has at
        // most 1000 cards.
        const int kluc = b.y() * 1000 + b.x();
        auto it = bunky_.find(kluc);
        if (it != bunky_.end())
            return static_cast<TPristupnaKarta*>(QAccessible::accessibleInterface(it->second));
        auto* karta = new TPristupnaKarta(const_cast<TPristupnaPlocha*>(this), b);
        // The reader learns this name by asking for the cell, so only a later change is reported.
        karta->povodne = MenoBunky(b);
        bunky_[kluc] = QAccessible::registerAccessibleInterface(karta);
        return karta;
    }

    // Tells the reader of every card whose name has changed since it last heard it.
    void Prekreslene()
    {
        for (const auto& [kluc, id] : bunky_) {
            auto* karta = static_cast<TPristupnaKarta*>(QAccessible::accessibleInterface(id));
            const QString meno = MenoBunky(QPoint(karta->columnIndex(), karta->rowIndex()));
            // Cells beyond a narrowed board are not reported. The new name is stored before the
            // event goes out, so a redraw during it would not report the same change again.
            if (karta->isValid() && meno != karta->povodne) {
                karta->povodne = meno;
                QAccessibleEvent udalost(karta, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&udalost);
            }
        }
    }

    void KurzorPresunuty()
    {
        TKlavesnica* k = Klavesnica();
        // A focus event sent while another control has the focus would draw the reader away from
        // that control.
        if (!k || !obrazok_->hasFocus())
            return;
        if (TPristupnaKarta* karta = Karta(k->Kurzor())) {
            QAccessibleEvent udalost(karta, QAccessible::Focus);
            QAccessible::updateAccessibility(&udalost);
        }
    }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("PristupnaPlocha", "Hracia plocha");
        if (t == QAccessible::Description)
            return QCoreApplication::translate("PristupnaPlocha", "Karty v %1 riadkoch a %2 stĺpcoch. Šípky, Home a End presúvajú "
                                  "rámček, medzerník alebo Enter otočí kartu.")
                .arg(rowCount())
                .arg(columnCount());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int i) const override
    {
        const int stlpce = columnCount();
        // Cells are counted row by row: with 6 columns, index 15 is column 3 of row 2. The columns
        // are checked first because an unconnected table would divide by 0; an index past the end
        // gives a row that Karta refuses.
        return stlpce > 0 && i >= 0 ? Karta(QPoint(i % stlpce, i / stlpce)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* dieta) const override
    {
        const auto* karta = dynamic_cast<const TPristupnaKarta*>(dieta);
        // The reverse of child: with 6 columns, column 3 of row 2 gives 2 * 6 + 3 = 15. Interfaces
        // of another kind, and cells no longer on the board, have no index.
        if (!karta || !Platna(QPoint(karta->columnIndex(), karta->rowIndex())))
            return -1;
        return karta->rowIndex() * columnCount() + karta->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // From the screen to the widget, then to board pixels, which takes the image's scale out
        // before the cell is worked out.
        const QPoint p = obrazok_->NaPlochu(obrazok_->mapFromGlobal(QPointF(x, y)));
        return Karta(QPoint(IndexZoSuradnice(p.x()), IndexZoSuradnice(p.y())));
    }
    QAccessibleInterface* focusChild() const override
    {
        TKlavesnica* k = Klavesnica();
        // The same conditions as in the cell's state(), so that the table and the cell agree on
        // the focus.
        return k && obrazok_->hasFocus() ? Karta(k->Kurzor()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int riadok, int stlpec) const override { return Karta(QPoint(stlpec, riadok)); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int stlpec) const override { return QCoreApplication::translate("PristupnaPlocha", "stĺpec %1").arg(stlpec + 1); }
    QString rowDescription(int riadok) const override { return QCoreApplication::translate("PristupnaPlocha", "riadok %1").arg(riadok + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
        TKlavesnica* k = Klavesnica();
        return MaPlochu() && k ? k->Stlpce() : 0;
    }
    int rowCount() const override
    {
        TKlavesnica* k = Klavesnica();
        return MaPlochu() && k ? k->Riadky() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to bring up to date: the counts are read on each call, and cells are kept by place.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TImage* obrazok_;
    mutable std::map<int, QAccessible::Id> bunky_;
};

bool TPristupnaKarta::isValid() const
{
    return plocha_->isValid() && plocha_->Platna(bunka_);
}

QWindow* TPristupnaKarta::window() const
{
    return plocha_->window();
}

QAccessibleInterface* TPristupnaKarta::parent() const
{
    return plocha_;
}

QAccessibleInterface* TPristupnaKarta::table() const
{
    return plocha_;
}

QString TPristupnaKarta::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return plocha_->MenoBunky(bunka_);
    if (t == QAccessible::Description)
        return QCoreApplication::translate("PristupnaPlocha", "riadok %1, stĺpec %2").arg(bunka_.y() + 1).arg(bunka_.x() + 1);
    return QString();
}

QRect TPristupnaKarta::rect() const
{
    const QRect r = plocha_->Obrazok()->NaObrazovke(TPlocha::Obdlznik(bunka_.x(), bunka_.y()));
    return QRect(plocha_->Obrazok()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State TPristupnaKarta::state() const
{
    QAccessible::State s;
    s.focusable = true;
    TKlavesnica* k = plocha_->Klavesnica();
    s.focused = k && plocha_->Obrazok()->hasFocus() && k->Kurzor() == bunka_;
    return s;
}

void TPristupnaKarta::doAction(const QString& akcia)
{
    TKlavesnica* k = plocha_->Klavesnica();
    if (akcia != pressAction() || !k)
        return;
    // Never inside the reader's call: the turn may pause or end in the result box.
    const QPoint b = bunka_;
    // The lambda holds copies and not the cell, so it does not need the cell to exist when it
    // runs. The frame moves first, so that it stands on the card that turns.
    okno::PoPauze(k, [k, b] {
        k->NastavKurzor(b);
        k->Otoc(b);
    });
}

// Without a reader no cell is ever asked for, so keeping the table up to date costs nothing.
TPristupnaPlocha* Tabulka(TImage* obrazok)
{
    // Qt makes the interface if the image has none yet. The result is null when there is none or
    // it is of another kind, so callers check it.
    return dynamic_cast<TPristupnaPlocha*>(QAccessible::queryAccessibleInterface(obrazok));
}
} // namespace

QAccessibleInterface* PristupnaPlocha(QObject* objekt)
{
    auto* obrazok = qobject_cast<TImage*>(objekt);
    return obrazok ? new TPristupnaPlocha(obrazok) : nullptr;
}

void PripojPristupnuPlochu(TImage* obrazok, TKlavesnica* klavesnica, const TUdalosti* hra)
{
    Pripojenia()[obrazok] = {hra, klavesnica};
    // A later image could get the same address and would otherwise find the old game and keyboard
    // here.
    QObject::connect(obrazok, &QObject::destroyed, [obrazok] { Pripojenia().erase(obrazok); });
    QObject::connect(klavesnica, &TKlavesnica::KurzorPresunuty, obrazok, [obrazok] {
        if (TPristupnaPlocha* p = Tabulka(obrazok))
            p->KurzorPresunuty();
    });
    QObject::connect(klavesnica, &TKlavesnica::Prekreslene, obrazok, [obrazok] {
        if (TPristupnaPlocha* p = Tabulka(obrazok))
            p->Prekreslene();
    });
    QObject::connect(klavesnica, &TKlavesnica::RozmerZmeneny, obrazok, [obrazok] {
        if (TPristupnaPlocha* p = Tabulka(obrazok)) {
            // With another number of columns, child indexes mean other cells, so the reader is
            // told to drop what it knows of the table before the changed names follow.
            QAccessibleTableModelChangeEvent udalost(obrazok, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&udalost);
            p->Prekreslene();
        }
    });
}
