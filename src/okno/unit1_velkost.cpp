// The window's size and zoom. The stored layout is laid out at the zoom's size: every control's
// geometry and font times the zoom, the board image at the zoom or larger when the window gives
// it room. At 100 % and the stored size every control is where the stored layout puts it.
#include "nastavenia.h"
#include "pristupnost.h"
#include "unit1.h"
#include "vlastne_fotky.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QToolTip>

#include <cmath>

namespace {
constexpr int kSirkaPanela = 200; // Panel1
constexpr int kPresahPanela = 8;  // Panel2 reaches this far past the window's left edge
constexpr int kOkrajPlochy = 1;   // Image4's left and top within Panel2
constexpr int kVyskaPlochy = 400;
constexpr int kPodPlochou = 260; // under the board at the stored size: the status labels and room
constexpr int kNaStitky = 110;   // what the status labels need under the board
constexpr int kPismoOkna = 12;   // NastavPismo

int Zvacsene(int hodnota, qreal z)
{
    return qRound(hodnota * z);
}

QRect Zvacsene(const QRect& r, qreal z)
{
    return QRect(Zvacsene(r.x(), z), Zvacsene(r.y(), z), Zvacsene(r.width(), z), Zvacsene(r.height(), z));
}

QSize VelkostPriZvacseni(int percent)
{
    return kVelkostOkna * (percent / 100.0);
}

// What the window may take of its screen, its frame left out.
QSize Miesto(const QWidget& okno)
{
    const QScreen* obrazovka = okno.screen();
    if (!obrazovka)
        return kVelkostOkna;
    const QSize ram = okno.frameGeometry().size() - okno.size();
    return obrazovka->availableGeometry().size() - ram;
}
} // namespace

qreal MierkaPlochy(QSize okno, qreal zvacsenie, int sirkaPlochy)
{
    const qreal z = zvacsenie;
    // The board starts 7 pixels (at 100 %) past the window's left edge and leaves as many before
    // Panel1, so all the width left of the panel is its own.
    const qreal sirka = okno.width() - kSirkaPanela * z;
    const qreal navyse = qMax<qreal>(0, okno.height() - kVelkostOkna.height() * z);
    const qreal podPlochou = qMax(kNaStitky * z, kPodPlochou * z - navyse);
    const qreal vyska = okno.height() - kOkrajPlochy * z - podPlochou;
    return qMax(z, qMin(sirka / qMax(1, sirkaPlochy), vyska / kVyskaPlochy));
}

const std::vector<int>& KrokyZvacsenia()
{
    static const std::vector<int> kroky{100, 125, 150, 175, 200, 250, 300};
    return kroky;
}

int NajvacsieZvacsenie(QSize miesto)
{
    int najvacsie = KrokyZvacsenia().front();
    for (int krok : KrokyZvacsenia())
        if (VelkostPriZvacseni(krok).width() <= miesto.width() && VelkostPriZvacseni(krok).height() <= miesto.height())
            najvacsie = krok;
    return najvacsie;
}

void TForm1::ZapamatajRozmery()
{
    rozmery_.clear();
    QList<QWidget*> prvky = ui.Panel1->findChildren<QWidget*>() + ui.Panel2->findChildren<QWidget*>();
    for (QWidget* w : prvky) {
        if (w == ui.Image4 || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        rozmery_.push_back({w, w->geometry(), w->testAttribute(Qt::WA_SetFont) ? w->font().pixelSize() : 0});
    }
}

// Both panels are aligned to the right edge: Panel1 takes its 200 pixels (at 100 %), Panel2 the
// rest to the left of it, reaching 8 pixels past the left edge. The board takes its scale from
// the room it has, and the status labels keep their distance from its bottom edge.
void TForm1::VyrovnajPanely()
{
    const qreal z = zvacsenie_ / 100.0;
    const int panel = Zvacsene(kSirkaPanela, z);
    const int presah = Zvacsene(kPresahPanela, z);
    ui.Panel1->setGeometry(width() - panel, 0, panel, height());
    ui.Panel2->setGeometry(-presah, 0, width() - panel + presah, height());
    ui.Image4->move(Zvacsene(kOkrajPlochy, z), Zvacsene(kOkrajPlochy, z));
    ui.Image4->NastavMierku(MierkaPlochy(size(), z, ui.Image4->Oblast().width()));
    const int posun = ui.Image4->height() - Zvacsene(kVyskaPlochy, z);
    for (const TRozmer& r : rozmery_)
        if (r.Prvok->parentWidget() == ui.Panel2)
            r.Prvok->move(r.Prvok->x(), Zvacsene(r.Geometria.y(), z) + posun);
}

void TForm1::NastavZvacsenie(int percent)
{
    zvacsenie_ = percent;
    const qreal z = percent / 100.0;
    QFont pismo = font();
    pismo.setPixelSize(Zvacsene(kPismoOkna, z));
    setFont(pismo);
    for (const TRozmer& r : rozmery_) {
        if (r.Pismo > 0) {
            QFont vlastne = r.Prvok->font();
            vlastne.setPixelSize(Zvacsene(r.Pismo, z));
            r.Prvok->setFont(vlastne);
        }
        QRect g = Zvacsene(r.Geometria, z);
        // Labels and radio buttons never shrink below their caption, as Caption keeps them; the
        // previews are labels that show a picture of the label's size.
        const auto* stitok = qobject_cast<QLabel*>(r.Prvok);
        if ((stitok && !stitok->text().isEmpty()) || qobject_cast<QRadioButton*>(r.Prvok))
            g.setWidth(qMax(g.width(), r.Prvok->sizeHint().width()));
        r.Prvok->setGeometry(g);
    }
    NastavNahlady();
    VyrovnajPanely();
}

void TForm1::ZmenZvacsenie(int percent)
{
    if (percent != zvacsenie_) {
        NastavZvacsenie(percent);
        if (!isMaximized() && !isFullScreen()) {
            resize(VelkostPriZvacseni(percent));
            // A window that grew past its screen's edge comes back onto it.
            if (const QScreen* obrazovka = screen()) {
                const QRect miesto = obrazovka->availableGeometry();
                QRect ram = frameGeometry();
                ram.moveRight(qMin(ram.right(), miesto.right()));
                ram.moveBottom(qMin(ram.bottom(), miesto.bottom()));
                ram.moveLeft(qMax(ram.left(), miesto.left()));
                ram.moveTop(qMax(ram.top(), miesto.top()));
                move(ram.topLeft());
            }
        }
        UlozZvacsenie(percent);
    }
    // Also at the last step, so that the player learns that it is the last.
    const QString text = QCoreApplication::translate("TForm1", "Veľkosť %1 %").arg(zvacsenie_);
    oznam_->Oznam(text);
    QToolTip::showText(ui.Image4->mapToGlobal(QPoint(ui.Image4->width() / 2, 0)), text, ui.Image4, QRect(), 1500);
}

void TForm1::Zvacsi()
{
    const int najviac = NajvacsieZvacsenie(Miesto(*this));
    int dalsie = zvacsenie_;
    for (int krok : KrokyZvacsenia())
        if (krok > zvacsenie_ && krok <= najviac) {
            dalsie = krok;
            break;
        }
    ZmenZvacsenie(dalsie);
}

void TForm1::Zmensi()
{
    int dalsie = KrokyZvacsenia().front();
    for (int krok : KrokyZvacsenia())
        if (krok < zvacsenie_)
            dalsie = krok;
    ZmenZvacsenie(dalsie);
}

void TForm1::PovodnaVelkost()
{
    if (isMaximized() || isFullScreen())
        showNormal();
    ZmenZvacsenie(KrokyZvacsenia().front());
    resize(kVelkostOkna);
    UlozVelkostOkna(QSize(), false);
    velkostNaZaciatku_ = kVelkostOkna;
    maximalneNaZaciatku_ = false;
}

// A new player's window is the stored layout's, at 100 %. A kept zoom that the screen cannot
// hold now is the largest it can.
void TForm1::ObnovVelkost(const TNastavenia& nastavenia)
{
    const QSize miesto = Miesto(*this);
    const int zvacsenie = qMin(nastavenia.Zvacsenie, NajvacsieZvacsenie(miesto));
    if (zvacsenie != zvacsenie_) {
        NastavZvacsenie(zvacsenie);
        resize(VelkostPriZvacseni(zvacsenie));
    }
    if (nastavenia.VelkostOkna.isValid())
        resize(nastavenia.VelkostOkna.boundedTo(miesto.expandedTo(size())));
    if (nastavenia.MaximalneOkno)
        setWindowState(windowState() | Qt::WindowMaximized);
    velkostNaZaciatku_ = nastavenia.VelkostOkna.isValid() ? nastavenia.VelkostOkna : QSize();
    maximalneNaZaciatku_ = nastavenia.MaximalneOkno;
}

void TForm1::PonukaVelkosti(QMenu& ponuka)
{
    QMenu* velkost = ponuka.addMenu(QCoreApplication::translate("TForm1", "Veľkosť okna"));
    const auto polozka = [&](const char* text, QKeyCombination klavesy, void (TForm1::*co)()) {
        // The item's shortcut is shown in the menu's column of keys and given to a reader apart
        // from the name; the keys that work with the menu closed are the window's
        // (unit1_skratky.cpp).
        QAction* a = velkost->addAction(QCoreApplication::translate("TForm1", text));
        a->setShortcut(klavesy);
        a->setShortcutVisibleInContextMenu(true);
        connect(a, &QAction::triggered, this, [this, co] { Prikaz([this, co] { (this->*co)(); }); });
    };
    polozka(QT_TRANSLATE_NOOP("TForm1", "Zväčšiť"), Qt::CTRL | Qt::Key_Plus, &TForm1::Zvacsi);
    polozka(QT_TRANSLATE_NOOP("TForm1", "Zmenšiť"), Qt::CTRL | Qt::Key_Minus, &TForm1::Zmensi);
    polozka(QT_TRANSLATE_NOOP("TForm1", "Pôvodná veľkosť"), Qt::CTRL | Qt::Key_0, &TForm1::PovodnaVelkost);
}

// The size is kept a moment after it changed and when the window closes, and only when the
// player changed it.
void TForm1::closeEvent(QCloseEvent* udalost)
{
    QWidget::closeEvent(udalost);
    ulozenieVelkosti_.stop();
    UlozVelkostAkZmenena();
}

void TForm1::UlozVelkostAkZmenena()
{
    const bool maximalne = isMaximized();
    const QSize velkost = maximalne ? normalGeometry().size() : size();
    const bool ina = velkostNaZaciatku_.isValid() ? velkost != velkostNaZaciatku_ : velkost != VelkostPriZvacseni(zvacsenie_);
    if (ina || maximalne != maximalneNaZaciatku_) {
        UlozVelkostOkna(velkost, maximalne);
        velkostNaZaciatku_ = velkost;
        maximalneNaZaciatku_ = maximalne;
    }
}

void TForm1::NastavVysokyKontrast()
{
    QPalette paleta;
    for (QPalette::ColorRole svetla : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                      QPalette::Light, QPalette::Midlight, QPalette::ToolTipBase, QPalette::BrightText,
                                      QPalette::HighlightedText})
        paleta.setColor(svetla, Qt::white);
    for (QPalette::ColorRole tmava : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Mid,
                                     QPalette::Dark, QPalette::Shadow, QPalette::ToolTipText, QPalette::Highlight})
        paleta.setColor(tmava, Qt::black);
    // Dimmed texts still at 7 : 1 on white.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(QPalette::Disabled, text, QColor(0x59, 0x59, 0x59));
    paleta.setColor(QPalette::PlaceholderText, QColor(0x59, 0x59, 0x59));
    QApplication::setPalette(paleta);
    setPalette(paleta);
}
