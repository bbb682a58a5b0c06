#include "unit1.h"

#include "karta_slova.h"
#include "mena_kariet.h"
#include "nastavenia.h"
#include "obrazok.h"
#include "posuvnik.h"
#include "prvy_snimok.h"
#include "pocitac_s_pamatou.h"
#include "pristupnost.h"
#include "vlastne_fotky.h"
#include "volby_hraca.h"
#include "vysledky_zapis.h"
#include "vysoky_kontrast.h"
#include "zvuky.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

std::unique_ptr<TPlocha> Plocha;
qint32 Sirka = 0;
qint32 Cas = 0;
qint32 Hraci = 0;
qint32 Skore1 = 0;
qint32 Skore2 = 0;
qint32 Interval = 0;
qint32 Uroven = 0;
QString Sorvik;
bool KtoHra = false;
quint8 Sekundy = 0;
quint32 SekundyTahu = 0;
TForm1* Form1 = nullptr;

void Caption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

namespace {
// Liberation Sans Narrow (fonts-liberation) is Arial Narrow's metric twin; named first, it is
// found at once, where the name Arial Narrow alone costs a fall-back search through fontconfig.
QFont ArialNarrow(int vyskaPismaPx)
{
    QFont pismo;
    pismo.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    pismo.setPixelSize(vyskaPismaPx);
    return pismo;
}

// The window icon is only a property for the window manager; its pictures are decoded once the
// first frame is on the screen, so the start does not wait for them. Small sizes only: the
// window manager scales them.
void NastavIkonu(QWidget* okno)
{
    QIcon ikona;
    for (int velkost : {16, 32, 48, 64})
        ikona.addFile(QStringLiteral(":/ikona-%1.png").arg(velkost), QSize(velkost, velkost));
    okno->setWindowIcon(ikona);
}

// The stored layout counts a group box's children from the top-left of its inside, below the
// caption and within the frame.
void PosunDovnutra(QGroupBox* skupina)
{
    const QPoint posun = skupina->contentsRect().topLeft();
    for (QWidget* dieta : skupina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        dieta->move(dieta->pos() + posun);
}

// The preview board shows the first card set, and has always asked for its strip with the name
// and the ending capitalised ("Sorvik1.Bmp"). The lookup ignores letter case, so only the
// message about a missing file shows the difference.
QString UvodnaSada()
{
    QString meno = SadyKariet().front().Pas;
    const qsizetype bodka = meno.lastIndexOf(u'.');
    for (qsizetype i : {qsizetype(0), bodka + 1})
        if (i >= 0 && i < meno.size())
            meno[i] = meno[i].toUpper();
    return meno;
}
} // namespace

TForm1::TForm1(QWidget* rodic) : QWidget(rodic)
{
    Form1 = this;
    NastavPismo();
    // Before the controls: one that reports a change while it is set up gets its accessible
    // interface at once, from the factories known then.
    ZaregistrujPristupnost();
    ui.setupUi(this);
    Timer1 = new TTimer(this);
    NastavVzhlad();
    if (devicePixelRatioF() > 1)
        NastavNahlady();
    PripojUdalosti();
    NastavPristupnost();
    const TNastavenia nastavenia = NacitajNastavenia();
    zvuky_ = new TZvuky(Udalosti, nastavenia.ZvukyVypnute, this);
    NastavSkratky();
    auto* fotky = new TVlastneFotky(*this, SlotySad());
    volby_ = new TVolbyHraca(*this, ui.RadioButton1, ui.ScrollBar1, SlotySad(), nastavenia);
    fotky->NastavDoplnok([this](QMenu& ponuka) { volby_->PridajSlova(ponuka); });
    connect(volby_, &TVolbyHraca::PozretieZvolene, oznam_,
            [oznam = oznam_](TCasNaPozretie cas) { oznam->Oznam(PopisPozretia(cas) + u'.'); });
    NastavVolbuJazyka();
    PocitacSPamatou = new TPocitacSPamatou(Udalosti);
    new TZapisVysledkov(this, Udalosti, oznam_);
    ZapamatajRozmery();
    Chran([this] { FormCreate(); });
    ObnovVelkost(nastavenia);
    ulozenieVelkosti_.setSingleShot(true);
    ulozenieVelkosti_.setInterval(1000);
    connect(&ulozenieVelkosti_, &QTimer::timeout, this, &TForm1::UlozVelkostAkZmenena);
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
}

// Set before the controls are made, so they take it up as they are created. Where Arial and
// Arial Narrow are missing, fontconfig's metric aliases give Liberation Sans and Liberation Sans
// Narrow (fonts-liberation), which keep their widths.
void TForm1::NastavPismo()
{
    // The stored layout was measured with a small sans-serif face; Fusion's larger default
    // would cut the captions of the narrow radio buttons.
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(12);
    setFont(pismo);
}

void TForm1::NastavVzhlad()
{
    PoPrvomSnimku(this, this, [this] {
        NastavIkonu(this);
        ZistiVysokyKontrast(this, [this](bool vysoky) {
            if (vysoky)
                NastavVysokyKontrast();
        });
    });
    // The previews go through the game's own picture reader, as the card sets do.
    const std::vector<TSlotSady> sloty = SlotySad();
    for (size_t i = 0; i < sloty.size(); ++i)
        sloty[i].Nahlad->setPixmap(QPixmap::fromImage(rtl::NacitajVnutornyBmp(SadyKariet()[i].Nahlad)));
    move(117, 25);
    for (QLabel* l : {ui.Label2, ui.Label3, ui.Label4})
        l->setFont(ArialNarrow(16));
    for (QLabel* l : {ui.Label1, ui.Label5, ui.Label6, ui.Label7, ui.Label8, ui.Label9, ui.Label10,
                      ui.Label11})
        l->setFont(ArialNarrow(21));
    for (QGroupBox* g : {ui.GroupBox1, ui.GroupBox2, ui.GroupBox3, ui.RadioGroup1})
        PosunDovnutra(g);
    PrisposobVolby();
    NastavPosuvnik(ui.ScrollBar1);
}

QRect MiestoRozlozenia(QWidget* w)
{
    const QVariant miesto = w->property("miestoRozlozenia");
    if (miesto.isValid())
        return miesto.toRect();
    w->setProperty("miestoRozlozenia", w->geometry());
    return w->geometry();
}

// Radio buttons grow with their caption, as the stored layout's auto-sized ones do. One whose
// caption in another language would cross its group's frame moves left, into the room before
// it, as far as its neighbour allows; in Slovak every one keeps its place.
void TForm1::PrisposobVolby()
{
    for (QRadioButton* r : findChildren<QRadioButton*>()) {
        r->setGeometry(MiestoRozlozenia(r));
        r->resize(qMax(r->width(), r->sizeHint().width()), r->height());
        const int navyse = r->geometry().right() - r->parentWidget()->contentsRect().right();
        if (navyse <= 0)
            continue;
        int zaciatok = r->parentWidget()->contentsRect().left();
        for (QRadioButton* sused : r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sused != r && sused->y() == r->y() && sused->x() < r->x())
                zaciatok = qMax(zaciatok, sused->x() + sused->sizeHint().width() + 4);
        r->move(qMax(zaciatok, r->x() - navyse), r->y());
    }
}

// The layout's captions from their stored place, grown only where a language's text needs more
// room than the layout gives; the side on turn starts again from its place too.
void TForm1::PrisposobNadpisy()
{
    for (QLabel* l : {ui.Label2, ui.Label3, ui.Label4, ui.Label7, ui.Label9, ui.Label10, ui.Label11}) {
        l->setGeometry(MiestoRozlozenia(l));
        if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
            Caption(l, l->text());
    }
    ui.Label8->setGeometry(MiestoRozlozenia(ui.Label8));
}

std::vector<TSlotSady> TForm1::SlotySad() const
{
    std::vector<TSlotSady> sloty{{ui.RadioButton3, ui.Image1}, {ui.RadioButton4, ui.Image2},
                                 {ui.RadioButton5, ui.Image3}};
    sloty.resize(qMin(sloty.size(), SadyKariet().size()));
    return sloty;
}

void TForm1::PripojUdalosti()
{
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Prikaz([this] { Button1Click(); }); });
    connect(ui.Button2, &QPushButton::clicked, this, [this] { Prikaz([this] { Button2Click(); }); });
    connect(ui.Button3, &QPushButton::clicked, this, [this] { Prikaz([this] { Button3Click(); }); });
    connect(ui.Image4, &TImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::MouseButtons s, int x, int y) {
                Prikaz([this, b, s, x, y] { Image4MouseDown(b, s, x, y); });
            });
    connect(ui.Image4, &TImage::MouseUp, this,
            [this](Qt::MouseButton b, Qt::MouseButtons s, int x, int y) {
                Prikaz([this, b, s, x, y] { Image4MouseUp(b, s, x, y); });
            });
    connect(ui.Image4, &TImage::PomerZmeneny, this, [this] { Chran([this] { ZmenaPomeru(); }); });
    // After the handler that changed the board's columns, which drew on the surface as it was.
    connect(ui.Image4, &TImage::SirkaZmenena, this, [this] { VyrovnajPanely(); }, Qt::QueuedConnection);
    connect(Timer1, &TTimer::OnTimer, this, [this] {
        const okno::Brana brana;
        Chran([this] { Timer1Timer(); });
    });
}

// Every command of the window, whatever brings it, waits while a pause or another command runs
// (its boxes included) and then runs in the order it came; a failure ends in the error report.
void TForm1::Prikaz(std::function<void()> handler)
{
    okno::Prikaz(this, std::move(handler));
}

void TForm1::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    VyrovnajPanely();
    if (isVisible())
        ulozenieVelkosti_.start();
}

void TForm1::FormCreate()
{
    Timer1->SetEnabled(false);
    Caption(ui.Label1, QStringLiteral("0"));
    Caption(ui.Label5, QStringLiteral("0"));
    Caption(ui.Label6, QStringLiteral("0"));
    UkazNaTahu(TStrana::Hrac1);
    ui.RadioButton1->setChecked(true);
    ui.RadioButton3->setChecked(true);
    ui.RadioButton6->setChecked(true);
    // The canvas is fetched here first, so its surface takes the stored 902 x 400 and stays
    // wide enough for 9 columns after the image is narrowed.
    Plocha = std::make_unique<TPlocha>(5, ui.Image4->Canvas(), 1000, 1, UvodnaSada(), false, KartySlov());
    SledujPlochu();
    Udalosti->NastavSadu(SadyKariet().front().Pas, false);
    ui.Image4->SetWidth(500);
}

// A word card in the window's face, bold, of the name a reader hears for the same face.
TKartaSlova TForm1::KartySlov() const
{
    QFont pismo = font();
    pismo.setBold(true);
    return [pismo](const QString& sada, const QImage& pas, qint32 id, qreal pomer) {
        return KartaSlova(MenoTvare(sada, id), FarbySady(pas), pismo, pomer);
    };
}

void TForm1::FormDestroy()
{
    Plocha.reset();
}
