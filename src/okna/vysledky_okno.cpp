/*
 * Reads the results on a worker thread and shows them in three tables: sums against the computer,
 * sums for two players, and the last games. Napln and Vymaz each hand a job to NaPozadi, which
 * numbers it, runs it off the window's thread and passes its answer to Ukaz if no newer job has
 * begun. The jobs touch no widget: they work on a copy of the file path and leave their answer in
 * a shared object. Ukaz then rebuilds the tables from scratch and announces it with Naplnene.
 */
#include "vysledky_okno.h"

#include "dialogy.h"
#include "dvere.h"
#include "sady_kariet.h"
#include "texty.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

using vysledky::THra;
using vysledky::TSkupina;
using vysledky::TVysledok;

namespace {
QString Cislo(qint64 n)
{
    return QString::number(n);
}

// The unit is joined to a number but not to the dash: 42 with " s" gives "42 s", while a missing
// value gives "–" alone.
QString Volitelne(const std::optional<qint32>& n, const QString& jednotka = QString())
{
    return n ? Cislo(*n) + jednotka : QCoreApplication::translate("TVysledkyOkno", "–");
}

// A table for reading: whole rows, no editing, its columns named by a header a reader speaks.
QTableWidget* Tabulka(const QString& meno, const QStringList& stlpce)
{
    // Made without a parent; the constructor's layout adopts the table when it is added there.
    auto* t = new QTableWidget(0, int(stlpce.size()));
    t->setObjectName(meno);
    t->setAccessibleName(meno);
    t->setHorizontalHeaderLabels(stlpce);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control instead of stepping through the cells, which the arrow keys
    // still do.
    t->setTabKeyNavigation(false);
    // Each column as wide as its widest cell, and none stretched to fill the window.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(false);
    return t;
}

// A reader that reads a whole row on its way down a table names no column; each cell therefore
// carries its column's name, "Hry: 6", and a row is heard as "Úroveň: Ťažká, Veľkosť: 9 × 4, …".
void PridajRiadok(QTableWidget* t, const QStringList& bunky, bool zvyraznit = false)
{
    // The count before the insertion is the index of the new last row.
    const int r = t->rowCount();
    t->insertRow(r);
    for (int s = 0; s < bunky.size(); ++s) {
        auto* bunka = new QTableWidgetItem(bunky[s]);
        // An empty cell, such as the record column of a game that set none, gets no spoken text,
        // so its heading is not read with nothing after it. A filled cell needs a heading at its
        // index, so a row must not have more cells than the table has columns.
        if (!bunky[s].isEmpty())
            bunka->setData(Qt::AccessibleTextRole, t->horizontalHeaderItem(s)->text() + QStringLiteral(": ") + bunky[s]);
        if (zvyraznit) {
            QFont f = bunka->font();
            f.setBold(true);
            bunka->setFont(f);
        }
        t->setItem(r, s, bunka);
    }
}

// The size that shows every column whole and every row, so the window needs no scrolling for a
// few rows; a long table scrolls past twelve.
void PrisposobTabulku(QTableWidget* t)
{
    t->resizeColumnsToContents();
    int vyska = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int r = 0; r < t->rowCount(); ++r)
        vyska += t->rowHeight(r);
    // The limit covers the header and the frame too: with a default row height of 30 pixels, a
    // table whose parts add up to 630 is cut to 360 and scrolls.
    const int najviac = 12 * t->verticalHeader()->defaultSectionSize();
    // The scroll bar takes its width from the columns, so a table that will scroll is made wider
    // by that much; otherwise the last column would be partly hidden.
    const int posuvnik = vyska > najviac ? t->verticalScrollBar()->sizeHint().width() : 0;
    t->setFixedSize(t->horizontalHeader()->length() + 2 * t->frameWidth() + posuvnik, qMin(vyska, najviac));
}

QString Super(bool pamata)
{
    return pamata ? QCoreApplication::translate("TVysledkyOkno", "Počítač s pamäťou") : QCoreApplication::translate("TVysledkyOkno", "Počítač");
}

// What a pair is: two pictures, or a picture and its word.
QString Pary(bool slova)
{
    return slova ? QCoreApplication::translate("TVysledkyOkno", "Obrázok a slovo") : QCoreApplication::translate("TVysledkyOkno", "Obrázky");
}

// With one player, side 2 is the computer, so a win of side 2 is the player's loss. That case
// leaves the switch and is worded by the last return.
QString TextVysledku(const THra& h)
{
    switch (vysledky::Vysledok(h)) {
    case TVysledok::Remiza: return QCoreApplication::translate("TVysledkyOkno", "Remíza");
    case TVysledok::Vyhral1: return h.Hraci == 1 ? QCoreApplication::translate("TVysledkyOkno", "Výhra") : QCoreApplication::translate("TVysledkyOkno", "Vyhral Hráč 1");
    case TVysledok::Vyhral2: break;
    }
    return h.Hraci == 1 ? QStringLiteral("Prehra") : QCoreApplication::translate("TVysledkyOkno", "Vyhral Hráč 2");
}

QString TextRekorduKratko(const vysledky::TRekord& r)
{
    QStringList co;
    if (r.Cas)
        co << QCoreApplication::translate("TVysledkyOkno", "najlepší čas");
    if (r.Tahy)
        co << QCoreApplication::translate("TVysledkyOkno", "najmenej ťahov");
    return co.join(QStringLiteral(", "));
}

// The cells must stand in the order of the headings given to posledne_ in the constructor, since
// they are matched by position. A game marked Nahrana shows dashes in place of its time and moves.
QStringList RiadokPoslednej(const vysledky::TPosledna& p)
{
    const THra& h = p.Hra;
    // Dates the Slovak way, 17. 12. 2026, or as the language writes them.
    return {QLocale::c().toString(h.Datum.toLocalTime(), QCoreApplication::translate("TVysledkyOkno", "d. M. yyyy H:mm")),
            h.Hraci == 2 ? QCoreApplication::translate("TVysledkyOkno", "Dvaja hráči")
                         : h.Pamata ? QCoreApplication::translate("TVysledkyOkno", "Proti počítaču s pamäťou") : QCoreApplication::translate("TVysledkyOkno", "Proti počítaču"),
            MenoUrovne(h.Uroven),
            MenoVelkosti(h.Sirka),
            MenoSady(h.Sada),
            TextVysledku(h),
            Cislo(h.Skore1) + QStringLiteral(" : ") + Cislo(h.Skore2),
            h.Nahrana ? QCoreApplication::translate("TVysledkyOkno", "– (nahratá)") : Cislo(h.Sekundy) + QCoreApplication::translate("TVysledkyOkno", " s"),
            h.Nahrana ? QCoreApplication::translate("TVysledkyOkno", "–") : Cislo(h.Tahy1) + QStringLiteral(" : ") + Cislo(h.Tahy2),
            TextRekorduKratko(p.Rekord),
            Pary(h.Slova)};
}
} // namespace

TOknoVysledkov::TOknoVysledkov(QWidget* rodic, const QString& subor) : QDialog(rodic), subor_(subor)
{
    setWindowTitle(QCoreApplication::translate("TVysledkyOkno", "Pexeso – výsledky"));
    auto* vrstva = new QVBoxLayout(this);
    nacitavam_ = new QLabel(QCoreApplication::translate("TVysledkyOkno", "Načítavam…"), this);
    nacitavam_->setObjectName(QStringLiteral("Nacitavam"));
    rekord_ = new QLabel(this);
    novsia_ = new QLabel(QCoreApplication::translate("TVysledkyOkno", "Výsledky zapísala novšia verzia hry. Táto ich len ukazuje a nové k nim nepridá."), this);
    novsia_->setWordWrap(true);
    // Ukaz fills these columns by position, so a heading added or moved here needs the same change
    // in its row there. The two tables of sums differ: here draws stand between wins and losses,
    // in hraci_ they follow both players' wins.
    pocitac_ = Tabulka(QCoreApplication::translate("TVysledkyOkno", "Proti počítaču"),
                       {QCoreApplication::translate("TVysledkyOkno", "Súper"), QCoreApplication::translate("TVysledkyOkno", "Úroveň"), QCoreApplication::translate("TVysledkyOkno", "Veľkosť"), QCoreApplication::translate("TVysledkyOkno", "Hry"),
                        QCoreApplication::translate("TVysledkyOkno", "Výhry"), QCoreApplication::translate("TVysledkyOkno", "Remízy"), QCoreApplication::translate("TVysledkyOkno", "Prehry"),
                        QCoreApplication::translate("TVysledkyOkno", "Najlepší čas"), QCoreApplication::translate("TVysledkyOkno", "Najmenej ťahov"), QCoreApplication::translate("TVysledkyOkno", "Páry")});
    hraci_ = Tabulka(QCoreApplication::translate("TVysledkyOkno", "Dvaja hráči"),
                     {QCoreApplication::translate("TVysledkyOkno", "Úroveň"), QCoreApplication::translate("TVysledkyOkno", "Veľkosť"), QCoreApplication::translate("TVysledkyOkno", "Hry"),
                      QCoreApplication::translate("TVysledkyOkno", "Výhry Hráča 1"), QCoreApplication::translate("TVysledkyOkno", "Výhry Hráča 2"), QCoreApplication::translate("TVysledkyOkno", "Remízy"), QCoreApplication::translate("TVysledkyOkno", "Páry")});
    posledne_ = Tabulka(QCoreApplication::translate("TVysledkyOkno", "Posledné hry"),
                        {QCoreApplication::translate("TVysledkyOkno", "Dátum"), QCoreApplication::translate("TVysledkyOkno", "Hra"), QCoreApplication::translate("TVysledkyOkno", "Úroveň"),
                         QCoreApplication::translate("TVysledkyOkno", "Veľkosť"), QCoreApplication::translate("TVysledkyOkno", "Karty"), QCoreApplication::translate("TVysledkyOkno", "Výsledok"),
                         QCoreApplication::translate("TVysledkyOkno", "Skóre"), QCoreApplication::translate("TVysledkyOkno", "Čas"), QCoreApplication::translate("TVysledkyOkno", "Ťahy"),
                         QCoreApplication::translate("TVysledkyOkno", "Rekord"), QCoreApplication::translate("TVysledkyOkno", "Páry")});
    vrstva->addWidget(nacitavam_);
    vrstva->addWidget(rekord_);
    vrstva->addWidget(novsia_);
    for (QTableWidget* t : {pocitac_, hraci_, posledne_}) {
        auto* nadpis = new QLabel(t->accessibleName(), this);
        QFont f = nadpis->font();
        f.setBold(true);
        nadpis->setFont(f);
        nadpis->setBuddy(t);
        vrstva->addWidget(nadpis);
        // Aligned left, the table keeps the fixed size PrisposobTabulku gives it instead of being
        // centred in a wider window.
        vrstva->addWidget(t, 0, Qt::AlignLeft);
    }
    // Spare height gathers here, below the last table, so the captions stay close to their tables.
    vrstva->addStretch();
    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Close, this);
    tlacidla->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("TVysledkyOkno", "Zavrieť"));
    vymazat_ = tlacidla->addButton(QCoreApplication::translate("TVysledkyOkno", "Vymazať výsledky"), QDialogButtonBox::ResetRole);
    // Keeps the dialog from choosing this button as its default, so that Enter pressed in a table
    // does not start the deletion.
    vymazat_->setAutoDefault(false);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(vymazat_, &QPushButton::clicked, this, &TOknoVysledkov::Vymaz);
    vrstva->addWidget(tlacidla);
    // This just starts the reading. The answer comes through the event loop after the constructor
    // has returned, so a caller still has time to connect to Naplnene.
    Napln();
    // As wide as the widest table, so no column is cut and none is stretched; within the screen.
    QSize velkost = sizeHint();
    // Each dimension is limited separately: a wish of 1200 × 1500 on a free area of 1920 × 1040
    // becomes 1200 × 1040.
    if (const QScreen* obrazovka = screen())
        velkost = velkost.boundedTo(obrazovka->availableSize());
    resize(velkost);
}

void TOknoVysledkov::Napln()
{
    // The path is copied into the job because the thread may outlive the window. The true stands
    // for "no deletion failed", so a plain reading brings up no message.
    NaPozadi([subor = subor_] { return TCitanie{vysledky::Zhrn(vysledky::Citaj(subor)), true}; });
}

void TOknoVysledkov::NaPozadi(std::function<TCitanie()> praca)
{
    // Each job takes the next number: if a reading is 1 and a deletion started after it is 2, the
    // reading's answer no longer matches citanie_ and is dropped, even when it arrives last. The
    // counter is used on the window's thread alone, so it needs no lock.
    const int cislo = ++citanie_;
    nacitavam_->show();
    // Stays disabled until Ukaz knows whether there is anything to delete.
    vymazat_->setEnabled(false);
    // The thread ends by itself and then goes, also when the window has gone before it.
    auto vysledok = std::make_shared<TCitanie>();
    // The job and the slot below share ownership of the result, so it lives as long as either
    // needs it. It is written before finished is emitted and read after, so the two threads do not
    // meet on it.
    QThread* vlakno = QThread::create([praca = std::move(praca), vysledok] { *vysledok = praca(); });
    connect(vlakno, &QThread::finished, vlakno, &QObject::deleteLater);
    // With the window as context, the slot runs on the window's thread, where widgets may be
    // touched, and the connection goes when the window is destroyed.
    connect(vlakno, &QThread::finished, this, [this, cislo, vysledok] {
        if (cislo != citanie_)
            return;
        if (!vysledok->Vymazane)
            ShowMessage(QCoreApplication::translate("TVysledkyOkno", "Výsledky sa nepodarilo vymazať."));
        Ukaz(vysledok->Prehlad);
    });
    // Started after both connections are made, so that even a very short job cannot finish
    // unheard.
    vlakno->start();
}

void TOknoVysledkov::Ukaz(const vysledky::TPrehlad& p)
{
    nacitavam_->hide();
    // Drops the old rows and their cells but keeps the headings, so a repeated reading does not
    // add to the earlier one.
    for (QTableWidget* t : {pocitac_, hraci_, posledne_})
        t->setRowCount(0);
    // The newest game's best is marked where its group stands.
    const bool novyRekord = !p.Posledne.empty() && p.Posledne.front().Rekord;
    // Null when there are no last games. It is followed just where novyRekord is true, which
    // requires the list to have a first game.
    const THra* najnovsia = p.Posledne.empty() ? nullptr : &p.Posledne.front().Hra;
    const QString znacka = QCoreApplication::translate("TVysledkyOkno", " (nový rekord)");
    for (const TSkupina& s : p.Skupiny) {
        // A group is told by all five values together: players, the computer's memory, words,
        // level and width. If one differs, the record belongs to another row.
        const bool jeho = novyRekord && s.Hraci == najnovsia->Hraci && s.Pamata == najnovsia->Pamata
                          && s.Slova == najnovsia->Slova
                          && s.Uroven == najnovsia->Uroven && s.Sirka == najnovsia->Sirka;
        // Other groups get an empty record, so no mark is added. In the matching row each best is
        // marked by itself: a record in time alone gives "42 s (nový rekord)" and leaves the moves
        // plain.
        const vysledky::TRekord r = jeho ? p.Posledne.front().Rekord : vysledky::TRekord{};
        if (s.Hraci == 1)
            PridajRiadok(pocitac_, {Super(s.Pamata), MenoUrovne(s.Uroven), MenoVelkosti(s.Sirka), Cislo(s.Hry), Cislo(s.Vyhry1),
                                    Cislo(s.Remizy), Cislo(s.Vyhry2),
                                    Volitelne(s.NajlepsiCas, QCoreApplication::translate("TVysledkyOkno", " s")) + (r.Cas ? znacka : QString()),
                                    Volitelne(s.NajmenejTahov) + (r.Tahy ? znacka : QString()), Pary(s.Slova)},
                         jeho);
        else
            PridajRiadok(hraci_, {MenoUrovne(s.Uroven), MenoVelkosti(s.Sirka), Cislo(s.Hry), Cislo(s.Vyhry1),
                                  Cislo(s.Vyhry2), Cislo(s.Remizy), Pary(s.Slova)});
    }
    // Here every listed game that set a record is bold, not just the newest.
    for (const vysledky::TPosledna& posledna : p.Posledne)
        PridajRiadok(posledne_, RiadokPoslednej(posledna), bool(posledna.Rekord));
    // Comes after the rows are filled, because the sizes are measured from the cells.
    for (QTableWidget* t : {pocitac_, hraci_, posledne_})
        PrisposobTabulku(t);
    rekord_->setText(novyRekord ? TextRekordu(p.Posledne.front().Rekord, *najnovsia) : QString());
    rekord_->setVisible(novyRekord);
    novsia_->setVisible(p.NovsiaVerzia);
    // Results written by a newer version are left alone, and with no games counted there is
    // nothing to delete.
    vymazat_->setEnabled(!p.NovsiaVerzia && p.Hier > 0);
    emit Naplnene();
}

void TOknoVysledkov::Vymaz()
{
    // A refusal returns before any job starts, so the file and the tables stay as they are.
    if (!Otazka(QCoreApplication::translate("TVysledkyOkno", "Vymazať všetky výsledky? Vymazané sa nedajú vrátiť."),
                QCoreApplication::translate("TVysledkyOkno", "Vymazať"), QCoreApplication::translate("TVysledkyOkno", "Nechať")))
        return;
    // The file is read again whether or not the deletion succeeded, so the tables show what it now
    // holds. On failure the false in Vymazane makes NaPozadi show its message before the tables
    // are filled.
    NaPozadi([subor = subor_] {
        const bool vymazane = vysledky::Vymaz(subor) == vysledky::TZapis::Zapisane;
        return TCitanie{vysledky::Zhrn(vysledky::Citaj(subor)), vymazane};
    });
}

void UkazVysledky(QWidget* rodic)
{
    // The window is a local object and is destroyed when this function returns. A reading still
    // under way then ends by itself and its answer is dropped.
    TOknoVysledkov okno(rodic, vysledky::Subor());
    okno::Otvor(okno);
}
