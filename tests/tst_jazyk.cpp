#include "fixtures_okno.h"
#include "jazyk.h"
#include "mena_kariet.h"
#include "nastavenia.h"
#include "pomoc.h"
#include "pristupnost.h"
#include "sady_kariet.h"
#include "udalosti.h"
#include "unit1.h"
#include "volby_hraca.h"
#include "veta_stavu.h"

#include <QtTest>

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>

namespace {
// Each language by its code, its own name in the menu, and a few words of its window.
struct TSlova {
    QString Kod, Meno, NovaHra, Oznam, Zrusit, Karta; // Karta: the name of face %1 of any picture
};
const QList<TSlova>& Slova()
{
    static const QList<TSlova> slova{
        {"sk", "Slovenčina", "Nová hra", "Jazyk hry je teraz slovenčina.", "Zrušiť", "karta %1"},
        {"cs", "Čeština", "Nová hra", "Jazyk hry je nyní čeština.", "Zrušit", "karta %1"},
        {"hu", "Magyar", "Új játék", "A játék nyelve most magyar.", "Mégse", "%1. kártya"},
        {"uk", "Українська", "Нова гра", "Мова гри тепер українська.", "Скасувати", "картка %1"},
        {"en", "English", "New game", "The game is now in English.", "Cancel", "card %1"},
    };
    return slova;
}

// The toolkit's own Cancel button, as a file dialog or a box shows it.
QString QtZrusit()
{
    QDialogButtonBox tlacidla(QDialogButtonBox::Cancel);
    return tlacidla.button(QDialogButtonBox::Cancel)->text();
}

// The language `kod`, with the change delivered to every window.
void Prelozene(const QString& kod)
{
    NastavJazyk(kod);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString Poloha(const QString& kto, QRect r)
{
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(kto).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every translated text of a language's .ts file, plural forms included.
QStringList Preklady(const QString& kod)
{
    QFile subor(QStringLiteral(PEXESO_JAZYKY "pexeso_%1.ts").arg(kod));
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    QDomDocument ts;
    ts.setContent(&subor);
    QStringList texty;
    const QDomNodeList preklady = ts.elementsByTagName(QStringLiteral("translation"));
    for (int i = 0; i < preklady.size(); ++i)
        texty << preklady.at(i).toElement().text();
    return texty;
}
} // namespace

// The game in the player's language: Slovak unless chosen, the choice on the window's menu
// and in the settings, the change at once with the game in play kept, and every language's
// texts whole in their places.
class TestJazyk : public TestOkna {
    Q_OBJECT
public:
    TestJazyk() : TestOkna(Okno::Ziadne) {}

private slots:
    void cleanup();
    void slovakWhateverTheLocale();
    void chosenOnTheMenuAtOnce_data();
    void chosenOnTheMenuAtOnce();
    void pluralForms_data();
    void pluralForms();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
    void fontsCarryEveryLetter_data();
    void fontsCarryEveryLetter();
    void everyLanguageNamesEverySetAndFace_data();
    void everyLanguageNamesEverySetAndFace();

private:
    void Otvor();
    // Chooses the language named `meno` from the menu of the control `ovladac`, as a player does.
    void ZvolJazyk(QWidget* ovladac, const QString& meno);
};

void TestJazyk::cleanup()
{
    TestOkna::cleanup();
    UlozJazyk(QString());
    NastavJazyk(QString());
    QCoreApplication::processEvents();
}

void TestJazyk::Otvor()
{
    okno_.reset();
    priecinok_.reset();
    priecinok_ = std::make_unique<Priecinok>();
    okno_ = std::make_unique<TForm1>();
    okno_->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
}

void TestJazyk::ZvolJazyk(QWidget* ovladac, const QString& meno)
{
    QContextMenuEvent udalost(QContextMenuEvent::Keyboard, QPoint(2, 2), ovladac->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ovladac, &udalost);
    QPointer<QMenu> ponuka;
    for (QMenu* m : okno_->findChildren<QMenu*>())
        if (m->isVisible())
            ponuka = m;
    QVERIFY(ponuka);
    // The language first, then the window's size (tst_velkost).
    QCOMPARE(ponuka->actions().size(), 2);
    QMenu* jazyky = ponuka->actions().front()->menu();
    QVERIFY(jazyky);
    QStringList mena;
    QAction* zvolena = nullptr;
    for (QAction* a : jazyky->actions()) {
        mena << a->text();
        if (a->text() == meno)
            zvolena = a;
    }
    QCOMPARE(mena, (QStringList{"Slovenčina", "Čeština", "Magyar", "Українська", "English"}));
    QVERIFY(zvolena);
    zvolena->trigger();
    ponuka->close();
    QTRY_VERIFY(!ponuka);
}

// The test runs under LANG=hu_HU.UTF-8 with no settings: the window is the Slovak one, the
// toolkit's buttons are Slovak, and the locale a reader gets is Slovak.
void TestJazyk::slovakWhateverTheLocale()
{
    QCOMPARE(QLocale::system().language(), QLocale::Hungarian);
    QVERIFY(NacitajNastavenia().Jazyk.isEmpty());
    Otvor();
    QCOMPARE(Jazyk(), QStringLiteral("sk"));
    QCOMPARE(QLocale().name(), QStringLiteral("sk_SK"));
    QCOMPARE(okno_->ui.Button1->text(), QStringLiteral("Nová hra"));
    QCOMPARE(okno_->ui.GroupBox1->title(), QStringLiteral("Počet hráčov"));
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QCOMPARE(okno_->ui.ScrollBar1->accessibleName(), QStringLiteral("Obtiažnosť: Ľahká"));
    QCOMPARE(QtZrusit(), QStringLiteral("Zrušiť"));
}

void TestJazyk::chosenOnTheMenuAtOnce_data()
{
    QTest::addColumn<int>("jazyk");
    QTest::addColumn<bool>("klavesnicou");
    for (int i = 0; i < Slova().size(); ++i)
        QTest::addRow("%s", qPrintable(Slova()[i].Kod)) << i << (i % 2 == 1);
}

// From another language (Slovak from Czech) to the chosen one, in the middle of a game: every
// text the window set changes, once; the board, the score and the side on turn stay; a notice
// in the new language says so; the settings keep the code for the next run.
void TestJazyk::chosenOnTheMenuAtOnce()
{
    QFETCH(int, jazyk);
    QFETCH(bool, klavesnicou);
    const TSlova& s = Slova()[jazyk];
    const TSlova& predtym = Slova()[s.Kod == "sk" ? 1 : 0];
    NastavJazyk(predtym.Kod);
    Otvor();
    NovaHra(okno_->ui.RadioButton2, 2, nullptr, okno_->ui.RadioButton6);
    const auto [a, b] = Nepar();
    Klikni(a);
    QVERIFY(Karta(a).Otocene);
    // The help stays open beside the game, and changes with it.
    UkazPomoc(okno_.get());
    auto* pomoc = okno_->findChild<TPomoc*>();
    QVERIFY(pomoc);
    okno_->activateWindow();
    auto* oznam = okno_->findChild<TOznam*>();
    QVERIFY(oznam);
    QSignalSpy oznamy(oznam, &TOznam::Oznamene);

    QWidget* ovladac = okno_->ui.Button1;
    if (klavesnicou)
        ovladac->setFocus();
    else
        ovladac = okno_->ui.Label10;
    ZvolJazyk(ovladac, s.Meno);
    // The choice runs as a command of the window, and the toolkit posts the change to it.
    QTRY_COMPARE(Jazyk(), s.Kod);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(okno_->ui.Button1->text(), s.NovaHra);
    QCOMPARE(NacitajNastavenia().Jazyk, s.Kod);
    QCOMPARE(QLocale().name().left(2), s.Kod);
    QCOMPARE(oznamy.size(), 1);
    QCOMPARE(oznamy.front().front().toString(), s.Oznam);
    QCOMPARE(QtZrusit(), s.Zrusit);
    QCOMPARE(pomoc->windowTitle(), QCoreApplication::translate("TPomoc", "Pexeso – pomoc"));
    QVERIFY(pomoc->Text().contains(u'\n' + QCoreApplication::translate("TVolbaJazyka", "Jazyk") + u'\n'));

    // The game in play is as it was, in the new words.
    QVERIFY(Karta(a).Otocene);
    QVERIFY(!Karta(b).Otocene);
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), Meno(TStrana::Hrac1));
    // The test's strip is none of the game's, so its faces are numbered.
    QCOMPARE(MenoKarty(*okno_->Udalosti, a.x(), a.y()), s.Karta.arg(Karta(a).Oznacenie + 1));
    // Texts extended by code are set again whole, not extended twice.
    QCOMPARE(okno_->ui.Button1->accessibleDescription().count(QStringLiteral("Ctrl+N")), 1);
    QCOMPARE(okno_->ui.ScrollBar1->accessibleDescription().count(PopisCasu(TCasNaTah::PodlaUrovne)), 1);
    QCOMPARE(okno_->ui.ScrollBar1->accessibleDescription().count(PopisPozretia(TCasNaPozretie::PodlaUrovne)), 1);
    QCOMPARE(okno_->ui.Label5->accessibleDescription(), okno_->ui.Label10->text());
    QCOMPARE(okno_->ui.RadioButton3->accessibleName(), MenoSady(SadyKariet()[0].Pas));

    // The same choice again changes nothing and says nothing.
    ZvolJazyk(okno_->ui.Button2, s.Meno);
    QCoreApplication::processEvents();
    QCOMPARE(oznamy.size(), 1);
}

void TestJazyk::pluralForms_data()
{
    QTest::addColumn<QString>("jazyk");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("pary");
    QTest::addColumn<QString>("sekundy");
    const auto riadky = [](const char* kod, const QStringList& pary, const QStringList& sekundy) {
        const QList<int> cisla{1, 2, 4, 5, 21, 22};
        for (int i = 0; i < cisla.size(); ++i)
            QTest::addRow("%s %d", kod, cisla[i]) << QString::fromLatin1(kod) << cisla[i] << pary[i] << sekundy[i];
    };
    riadky("sk", {"Zostáva 1 pár.", "Zostávajú 2 páry.", "Zostávajú 4 páry.", "Zostáva 5 párov.", "Zostáva 21 párov.", "Zostáva 22 párov."},
           {"1 sekunda", "2 sekundy", "4 sekundy", "5 sekúnd", "21 sekúnd", "22 sekúnd"});
    riadky("cs", {"Zbývá 1 pár.", "Zbývají 2 páry.", "Zbývají 4 páry.", "Zbývá 5 párů.", "Zbývá 21 párů.", "Zbývá 22 párů."},
           {"1 sekunda", "2 sekundy", "4 sekundy", "5 sekund", "21 sekund", "22 sekund"});
    riadky("uk", {"Залишилася 1 пара.", "Залишилися 2 пари.", "Залишилися 4 пари.", "Залишилося 5 пар.", "Залишилася 21 пара.", "Залишилися 22 пари."},
           {"1 секунда", "2 секунди", "4 секунди", "5 секунд", "21 секунда", "22 секунди"});
}

// What S speaks: the pairs left and the seconds of a move without a limit.
void TestJazyk::pluralForms()
{
    QFETCH(QString, jazyk);
    QFETCH(int, n);
    QFETCH(QString, pary);
    QFETCH(QString, sekundy);
    NastavJazyk(jazyk);
    const QString veta = VetaStavu({0, 0, TStrana::Hrac1, n, 0, n});
    QVERIFY2(veta.endsWith(u' ' + pary), qPrintable(veta));
    QVERIFY2(veta.contains(u' ' + sekundy + u','), qPrintable(veta));
}

void TestJazyk::textsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("jazyk");
    for (const TJazyk& j : Jazyky())
        QTest::newRow(qPrintable(j.Kod)) << j.Kod;
}

// Every caption of the window in every language: its text within its own rectangle, the
// rectangle within its parent, and no two captions of one parent over each other. The same
// test runs at a scale of 2 (ctest jazyk_200).
void TestJazyk::textsFitTheirPlaces()
{
    QFETCH(QString, jazyk);
    Otvor();
    NovaHra(okno_->ui.RadioButton1, 2, nullptr, okno_->ui.RadioButton6);
    const auto miesta = [this] {
        QMap<QString, QRect> m;
        for (QWidget* w : okno_->findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                m.insert(w->objectName(), w->geometry());
        return m;
    };
    const QMap<QString, QRect> slovenske = miesta();
    Prelozene(jazyk);
    QCOMPARE(okno_->ui.Button1->text(), QCoreApplication::translate("TForm1", "Nová hra"));
    // The longest name of a side on turn, as the window would show it.
    const QString naTahu = okno_->ui.Label8->text();
    for (TStrana strana : {TStrana::Hrac1, TStrana::Hrac2, TStrana::Pocitac})
        if (okno_->ui.Label8->fontMetrics().horizontalAdvance(Meno(strana))
            > okno_->ui.Label8->fontMetrics().horizontalAdvance(okno_->ui.Label8->text()))
            Caption(okno_->ui.Label8, Meno(strana));
    QList<QWidget*> s_textom;
    for (QWidget* w : okno_->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        int potrebne = 0;
        int ma = w->width();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            text = l->text();
            potrebne = l->fontMetrics().horizontalAdvance(text);
            ma = l->contentsRect().width();
        } else if (auto* t = qobject_cast<QAbstractButton*>(w); t && !t->text().isEmpty()) {
            text = t->text();
            potrebne = t->sizeHint().width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            potrebne = g->fontMetrics().horizontalAdvance(text);
        } else {
            continue;
        }
        s_textom << w;
        const QString kto = w->objectName() + QStringLiteral(" „") + text + QStringLiteral("“");
        QVERIFY2(potrebne <= ma, qPrintable(kto + QStringLiteral(" needs %1, has %2").arg(potrebne).arg(ma)));
        const QRect r = w->geometry();
        QVERIFY2(w->parentWidget()->rect().contains(r),
                 qPrintable(kto + QStringLiteral(" at %1..%2 leaves its parent, 0..%3")
                                      .arg(r.left()).arg(r.right()).arg(w->parentWidget()->width() - 1)));
    }
    for (QWidget* a : s_textom)
        for (QWidget* b : s_textom)
            if (a < b && a->parentWidget() == b->parentWidget())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
    // Back in Slovak, every control is where the Slovak window has it.
    okno_->ui.Label8->setText(naTahu);
    Prelozene(QStringLiteral("sk"));
    QCOMPARE(okno_->ui.Button1->text(), QStringLiteral("Nová hra"));
    const QMap<QString, QRect> teraz = miesta();
    for (auto m = slovenske.begin(); m != slovenske.end(); ++m)
        QCOMPARE(Poloha(m.key(), teraz.value(m.key())), Poloha(m.key(), m.value()));
}

void TestJazyk::fontsCarryEveryLetter_data()
{
    textsFitTheirPlaces_data();
}

// The window's fonts (Arial, found as Liberation Sans, and Liberation Sans Narrow) have a glyph
// of their own for every letter of the language's texts and card names: no fall-back font.
void TestJazyk::fontsCarryEveryLetter()
{
    QFETCH(QString, jazyk);
    QString pismena = Preklady(jazyk).join(QString()) + jazyk;
    QFile mena(QStringLiteral(":/mena-kariet-%1.txt").arg(jazyk));
    if (mena.open(QIODevice::ReadOnly))
        pismena += QString::fromUtf8(mena.readAll());
    QVERIFY(jazyk == "sk" || pismena.size() > 1000);
    Otvor();
    for (QWidget* w : {static_cast<QWidget*>(okno_->ui.Button1), static_cast<QWidget*>(okno_->ui.Label2),
                       static_cast<QWidget*>(okno_->ui.Label10)}) {
        const QRawFont pismo = QRawFont::fromFont(w->font());
        QVERIFY2(pismo.familyName().startsWith(QStringLiteral("Liberation Sans")), qPrintable(pismo.familyName()));
        for (const char32_t znak : pismena.toUcs4())
            if (QChar::isPrint(znak) && !QChar::isSpace(znak))
                QVERIFY2(pismo.supportsCharacter(znak),
                         qPrintable(pismo.familyName() + u' ' + QString::fromUcs4(&znak, 1)));
    }
}

void TestJazyk::everyLanguageNamesEverySetAndFace_data()
{
    textsFitTheirPlaces_data();
}

// Each set and each face of the game's strips has a name in every language, section for
// section as the Slovak names the artwork is painted from.
void TestJazyk::everyLanguageNamesEverySetAndFace()
{
    QFETCH(QString, jazyk);
    NastavJazyk(jazyk);
    for (const TSadaKariet& sada : SadyKariet())
        QVERIFY2(jazyk == "sk" || MenoSady(sada.Pas) != sada.Meno, qPrintable(sada.Meno));
    const auto citaj = [](const QString& meno) {
        QFile f(meno);
        return f.open(QIODevice::ReadOnly) ? CitajMenaKariet(f.readAll()) : QHash<QString, QStringList>();
    };
    const auto slovenske = citaj(QStringLiteral(":/mena-kariet.txt"));
    const auto preklad = jazyk == "sk" ? slovenske : citaj(QStringLiteral(":/mena-kariet-%1.txt").arg(jazyk));
    QCOMPARE(preklad.keys().size(), slovenske.keys().size());
    for (auto s = slovenske.begin(); s != slovenske.end(); ++s)
        QCOMPARE(preklad.value(s.key()).size(), s.value().size());
}

QTEST_MAIN(TestJazyk)
#include "tst_jazyk.moc"
