// The results file (vysledky.h): its lines, what they add up to, and what a damaged file, a file
// of a later version, a full disk and two games ending at once leave in it.
#include "fixtures.h"
#include "rtl.h"
#include "vysledky.h"

#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using vysledky::THra;
Q_DECLARE_METATYPE(vysledky::THra)

namespace {
const QDateTime kDatum(QDate(2026, 12, 15), QTime(21, 40, 5), Qt::UTC);

THra Hra(qint32 hraci, qint32 uroven, qint32 sirka, qint32 skore1, qint32 skore2, qint32 sekundy = 60,
         qint32 tahy1 = 12, qint32 tahy2 = 8)
{
    THra h;
    h.Datum = kDatum;
    h.Hraci = hraci;
    h.Uroven = uroven;
    h.Sirka = sirka;
    h.Sada = QStringLiteral("sorvik1.bmp");
    h.Skore1 = skore1;
    h.Skore2 = skore2;
    h.Sekundy = sekundy;
    h.Tahy1 = tahy1;
    h.Tahy2 = tahy2;
    return h;
}

THra Slova(THra h)
{
    h.Slova = true;
    return h;
}

THra Nahrana(THra h)
{
    h.Nahrana = true;
    h.Sekundy = h.Tahy1 = h.Tahy2 = 0;
    return h;
}

QByteArray Subor(const QByteArrayList& hry)
{
    QByteArray obsah = vysledky::Hlavicka() + '\n';
    for (const QByteArray& r : hry)
        obsah += r + '\n';
    return obsah;
}


// A group as one text: "1/3/9 hry 3 výhry 2:0 remízy 1 čas 40 ťahy 11".
QString Popis(const vysledky::TSkupina& s)
{
    const auto n = [](std::optional<qint32> x) { return x ? QString::number(*x) : QStringLiteral("-"); };
    return QStringLiteral("%1/%2/%3%10 hry %4 výhry %5:%6 remízy %7 čas %8 ťahy %9")
        .arg(s.Hraci).arg(s.Uroven).arg(s.Sirka).arg(s.Hry).arg(s.Vyhry1).arg(s.Vyhry2).arg(s.Remizy)
        .arg(n(s.NajlepsiCas), n(s.NajmenejTahov), s.Slova ? QStringLiteral(" slová") : QString());
}

// While it lives, a write past `bajty` fails as on a full disk (EFBIG).
class ObmedzenieSuboru {
public:
    explicit ObmedzenieSuboru(qint64 bajty)
    {
        ::getrlimit(RLIMIT_FSIZE, &predtym_);
        struct rlimit nove = predtym_;
        nove.rlim_cur = rlim_t(bajty);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        aktivne_ = ::setrlimit(RLIMIT_FSIZE, &nove) == 0;
    }
    ~ObmedzenieSuboru()
    {
        if (aktivne_)
            ::setrlimit(RLIMIT_FSIZE, &predtym_);
        std::signal(SIGXFSZ, signal_);
    }
    ObmedzenieSuboru(const ObmedzenieSuboru&) = delete;
    ObmedzenieSuboru& operator=(const ObmedzenieSuboru&) = delete;
    bool Aktivne() const { return aktivne_; }

private:
    struct rlimit predtym_ {};
    void (*signal_)(int) = SIG_DFL;
    bool aktivne_ = false;
};
} // namespace

class TestVysledky : public QObject {
    Q_OBJECT
private slots:
    void riadok_data();
    void riadok();
    void poskodeny_riadok_data();
    void poskodeny_riadok();
    void zhrnutie();
    void nahrana_bez_skupiny();
    void rekord_data();
    void rekord();
    void novsia_verzia();
    void plny_disk_data();
    void plny_disk();
    void roztrhnuty_koniec_data();
    void roztrhnuty_koniec();
    void poskodena_hlavicka_data();
    void poskodena_hlavicka();
    void zamknuty_subor();
    void dlhy_subor();
    void dva_procesy();
    void vymazanie();
    void nie_obycajny_subor();
};

void TestVysledky::riadok_data()
{
    QTest::addColumn<THra>("hra");
    QTest::addColumn<QByteArray>("riadok");
    QTest::newRow("won against the computer") << Hra(1, 3, 9, 10, 8, 312, 25, 19)
        << QByteArray("2026-12-15T21:40:05Z\t1\t3\t9\tsorvik1.bmp\t10\t8\t312\t25\t19\t0\t0");
    QTest::newRow("two players, a draw") << Hra(2, 1, 5, 5, 5, 40, 7, 6)
        << QByteArray("2026-12-15T21:40:05Z\t2\t1\t5\tsorvik1.bmp\t5\t5\t40\t7\t6\t0\t0");
    QTest::newRow("loaded: no time, no moves") << Nahrana(Hra(1, 57, 7, 3, 11))
        << QByteArray("2026-12-15T21:40:05Z\t1\t57\t7\tsorvik1.bmp\t3\t11\t-\t-\t-\t0\t0");
    QTest::newRow("loaded from a file of any level and scores") << Nahrana(Hra(2, -2147483647 - 1, 5, -7, 2147483647))
        << QByteArray("2026-12-15T21:40:05Z\t2\t-2147483648\t5\tsorvik1.bmp\t-7\t2147483647\t-\t-\t-\t0\t0");
    THra cudzia = Hra(1, 2, 5, 6, 4, 0, 10, 9);
    cudzia.Sada = QStringLiteral("moje\tfotky %\nč.bmp");
    QTest::newRow("a set name of tabs, newlines and percent signs")
        << cudzia << QByteArray("2026-12-15T21:40:05Z\t1\t2\t5\tmoje%09fotky%20%25%0A%C4%8D.bmp\t6\t4\t0\t10\t9\t0\t0");
    QTest::newRow("a picture and its word") << Slova(Hra(1, 2, 7, 8, 6, 140, 16, 15))
        << QByteArray("2026-12-15T21:40:05Z\t1\t2\t7\tsorvik1.bmp\t8\t6\t140\t16\t15\t0\t1");
}

void TestVysledky::riadok()
{
    QFETCH(THra, hra);
    QFETCH(QByteArray, riadok);
    QCOMPARE(vysledky::Riadok(hra), riadok);
    const auto spat = vysledky::Precitaj(riadok);
    QVERIFY(spat);
    QCOMPARE(vysledky::Riadok(*spat), riadok);
    QCOMPARE(spat->Sada, hra.Sada);
    QCOMPARE(spat->Datum, hra.Datum);
    QCOMPARE(spat->Slova, hra.Slova);
    // A later version's fields after these are left unread; a line written before the pairs'
    // field reads as a game of pictures, one written before the opponent's field also as one
    // against the computer of the rules.
    QVERIFY(vysledky::Precitaj(riadok + "\tneskor\t42"));
    const QByteArray jedenast = riadok.left(riadok.lastIndexOf('\t'));
    QCOMPARE(vysledky::Riadok(*vysledky::Precitaj(jedenast)), jedenast + "\t0");
    const QByteArray desat = jedenast.left(jedenast.lastIndexOf('\t'));
    QCOMPARE(vysledky::Riadok(*vysledky::Precitaj(desat)), desat + "\t0\t0");
}

void TestVysledky::poskodeny_riadok_data()
{
    QTest::addColumn<QByteArray>("riadok");
    const QByteArray dobry = vysledky::Riadok(Hra(1, 1, 5, 6, 4));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("torn in the middle") << dobry.left(dobry.size() / 2);
    const QByteArray jedenast = dobry.left(dobry.lastIndexOf('\t'));
    const QByteArray desat = jedenast.left(jedenast.lastIndexOf('\t'));
    QTest::newRow("a moves field missing") << desat.left(desat.lastIndexOf('\t'));
    QTest::newRow("an opponent the game has not") << jedenast + '7';
    QTest::newRow("pairs the game has not") << jedenast + "\t2";
    QTest::newRow("a letter in a score") << QByteArray(dobry).replace("\t6\t4\t", "\t6\tx\t");
    QTest::newRow("negative seconds") << QByteArray(dobry).replace("\t60\t", "\t-60\t");
    QTest::newRow("three players") << QByteArray(dobry).replace("Z\t1\t", "Z\t3\t");
    QTest::newRow("no such day") << QByteArray(dobry).replace("2026-12-15", "2026-02-30");
    QTest::newRow("time without moves") << QByteArray(dobry).replace("\t12\t8", "\t-\t-");
    QTest::newRow("a number past qint32") << QByteArray(dobry).replace("\t60\t", "\t2147483648\t");
    QTest::newRow("zeros of a failed write") << QByteArray(40, '\0');
    QTest::newRow("a level no game is dealt") << QByteArray(dobry).replace("Z\t1\t1\t5\t", "Z\t1\t4\t5\t");
    QTest::newRow("no columns") << QByteArray(dobry).replace("Z\t1\t1\t5\t", "Z\t1\t1\t0\t");
    QTest::newRow("ten columns") << QByteArray(dobry).replace("Z\t1\t1\t5\t", "Z\t1\t1\t10\t");
}

// A damaged line is skipped with no message, and the lines around it still count.
void TestVysledky::poskodeny_riadok()
{
    QFETCH(QByteArray, riadok);
    QVERIFY(!vysledky::Precitaj(riadok));
    const QByteArray pred = vysledky::Riadok(Hra(1, 1, 5, 6, 4, 50, 11));
    const QByteArray po = vysledky::Riadok(Hra(1, 1, 5, 3, 7));
    const vysledky::TPrehlad p = vysledky::Zhrn(Subor({pred, riadok, po}));
    QCOMPARE(p.Hier, 2);
    QCOMPARE(p.Skupiny.size(), size_t(1));
    QCOMPARE(Popis(p.Skupiny[0]), QStringLiteral("1/1/5 hry 2 výhry 1:1 remízy 0 čas 50 ťahy 11"));
}

void TestVysledky::zhrnutie()
{
    QByteArrayList hry;
    for (int i = 0; i < 12; ++i) // the oldest come first; the last ten are 2 .. 11
        hry << vysledky::Riadok(Hra(1, 3, 9, 10, 8, 100 + i, 30 - i));
    hry << vysledky::Riadok(Hra(1, 3, 9, 8, 10, 20, 5))            // a loss counts no best
        << vysledky::Riadok(Nahrana(Hra(1, 3, 9, 18, 0)))          // nor does a loaded win
        << vysledky::Riadok(Hra(1, 3, 9, 9, 9))
        << vysledky::Riadok(Hra(2, 3, 9, 12, 6, 10, 3, 3))         // two players: no best
        << vysledky::Riadok(Hra(2, 3, 9, 6, 12))
        << vysledky::Riadok(Hra(2, 3, 9, 9, 9))
        << vysledky::Riadok(Slova(Hra(1, 3, 9, 10, 8, 150, 40)))  // a group of its own
        << vysledky::Riadok(Hra(1, 1, 5, 6, 4, 33, 9));
    const vysledky::TPrehlad p = vysledky::Zhrn(Subor(hry));
    QCOMPARE(p.Hier, 20);
    QVERIFY(!p.NovsiaVerzia);
    QStringList skupiny;
    for (const auto& s : p.Skupiny)
        skupiny << Popis(s);
    QCOMPARE(skupiny, QStringList({QStringLiteral("1/1/5 hry 1 výhry 1:0 remízy 0 čas 33 ťahy 9"),
                                   QStringLiteral("1/3/9 hry 15 výhry 13:1 remízy 1 čas 100 ťahy 19"),
                                   QStringLiteral("1/3/9 slová hry 1 výhry 1:0 remízy 0 čas 150 ťahy 40"),
                                   QStringLiteral("2/3/9 hry 3 výhry 1:1 remízy 1 čas - ťahy -")}));
    QCOMPARE(p.Posledne.size(), size_t(vysledky::kPoslednych));
    QCOMPARE(vysledky::Riadok(p.Posledne.front().Hra), hry.last());
    QCOMPARE(vysledky::Riadok(p.Posledne.back().Hra), hry[hry.size() - vysledky::kPoslednych]);
}

// A loaded game keeps its file's level, which may be any: it is one of the last games, and makes
// no group of its own, so a file cannot make the tables grow without end.
void TestVysledky::nahrana_bez_skupiny()
{
    const vysledky::TPrehlad p = vysledky::Zhrn(Subor({vysledky::Riadok(Nahrana(Hra(1, 57, 5, 6, 4))),
                                                       vysledky::Riadok(Nahrana(Hra(2, 3, 5, 6, 4)))}));
    QCOMPARE(p.Hier, 2);
    QCOMPARE(p.Posledne.back().Hra.Uroven, 57);
    QCOMPARE(p.Skupiny.size(), size_t(1));
    QCOMPARE(Popis(p.Skupiny[0]), QStringLiteral("2/3/5 hry 1 výhry 1:0 remízy 0 čas - ťahy -"));
}

void TestVysledky::rekord_data()
{
    QTest::addColumn<THra>("hra");
    QTest::addColumn<bool>("cas");
    QTest::addColumn<bool>("tahy");
    QTest::newRow("faster") << Hra(1, 3, 9, 10, 8, 59, 30) << true << false;
    QTest::newRow("fewer moves") << Hra(1, 3, 9, 10, 8, 90, 19) << false << true;
    QTest::newRow("both") << Hra(1, 3, 9, 10, 8, 1, 1) << true << true;
    QTest::newRow("as good is no new best") << Hra(1, 3, 9, 10, 8, 60, 20) << false << false;
    QTest::newRow("worse") << Hra(1, 3, 9, 10, 8, 61, 21) << false << false;
    QTest::newRow("faster but lost") << Hra(1, 3, 9, 8, 10, 5, 5) << false << false;
    QTest::newRow("a draw") << Hra(1, 3, 9, 9, 9, 5, 5) << false << false;
    QTest::newRow("loaded") << Nahrana(Hra(1, 3, 9, 10, 8)) << false << false;
    QTest::newRow("two players") << Hra(2, 3, 9, 10, 8, 5, 5) << false << false;
    QTest::newRow("another level: its first win") << Hra(1, 2, 9, 10, 8, 5, 5) << false << false;
    QTest::newRow("another size: its first win") << Hra(1, 3, 7, 10, 4, 5, 5) << false << false;
}

void TestVysledky::rekord()
{
    QFETCH(THra, hra);
    QFETCH(bool, cas);
    QFETCH(bool, tahy);
    const QByteArray pred = Subor({vysledky::Riadok(Hra(1, 3, 9, 10, 8, 60, 25)),
                                   vysledky::Riadok(Hra(1, 3, 9, 11, 7, 75, 20)),
                                   vysledky::Riadok(Hra(2, 3, 9, 11, 7, 10, 4))});
    const vysledky::TRekord r = vysledky::NovyRekord(vysledky::SkupinaHry(vysledky::Zhrn(pred), hra), hra);
    QCOMPARE(r.Cas, cas);
    QCOMPARE(r.Tahy, tahy);
    // The summary marks the same game when it reads it from the file.
    const vysledky::TPrehlad po = vysledky::Zhrn(pred + vysledky::Riadok(hra) + '\n');
    QCOMPARE(po.Posledne.front().Rekord.Cas, cas);
    QCOMPARE(po.Posledne.front().Rekord.Tahy, tahy);
}

// A later version's file is read as far as this version knows it, and never written.
void TestVysledky::novsia_verzia()
{
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    const QByteArray obsah = "pexeso-vysledky 2\n" + vysledky::Riadok(Hra(1, 1, 5, 6, 4)) + "\tnove\tpole\n";
    ZapisBajty(meno, obsah);
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 7, 3)).Stav, vysledky::TZapis::NovsiaVerzia);
    QCOMPARE(vysledky::Vymaz(meno), vysledky::TZapis::NovsiaVerzia);
    QCOMPARE(Precitaj(meno), obsah);
    const vysledky::TPrehlad p = vysledky::Zhrn(vysledky::Citaj(meno));
    QVERIFY(p.NovsiaVerzia);
    QCOMPARE(p.Hier, 1);
}

void TestVysledky::plny_disk_data()
{
    QTest::addColumn<int>("miesto");
    QTest::addColumn<bool>("novy");
    QTest::newRow("no byte fits") << 0 << false;
    QTest::newRow("half a line fits") << 25 << false;
    QTest::newRow("a new file: the first line fits, the game not") << 20 << true;
}

// A full disk leaves the file as it was: the earlier lines whole and nothing of the new one.
void TestVysledky::plny_disk()
{
    QFETCH(int, miesto);
    QFETCH(bool, novy);
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    const QByteArray pred = Subor({vysledky::Riadok(Hra(1, 1, 5, 6, 4)), vysledky::Riadok(Hra(1, 1, 5, 3, 7))});
    if (!novy)
        ZapisBajty(meno, pred);
    {
        const ObmedzenieSuboru plny((novy ? 0 : pred.size()) + miesto);
        QVERIFY(plny.Aktivne());
        const vysledky::TZapisane zapis = vysledky::Pridaj(meno, Hra(1, 1, 5, 8, 2));
        QCOMPARE(zapis.Stav, vysledky::TZapis::Chyba);
        QCOMPARE(rtl::SpravaSuboru(zapis.Chyba, true), QStringLiteral("Disk full"));
    }
    QCOMPARE(Precitaj(meno), novy ? QByteArray() : pred);
    // Once there is room again, the next game goes on a line of its own.
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 8, 2)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(vysledky::Zhrn(vysledky::Citaj(meno)).Hier, novy ? 1 : 3);
}

void TestVysledky::roztrhnuty_koniec_data()
{
    QTest::addColumn<int>("odrezane"); // bytes of the line lost
    const int dlzka = int(vysledky::Riadok(Hra(1, 1, 5, 6, 4)).size());
    QTest::newRow("torn in the middle") << dlzka - 30;
    // Its moves read "1" instead of "12": a game, but not the one played.
    QTest::newRow("torn inside its last field") << 1;
}

// A line torn some other way (the power went, a writer killed in a long write) is never counted,
// neither while it is last nor once a later line follows it.
void TestVysledky::roztrhnuty_koniec()
{
    QFETCH(int, odrezane);
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    const QByteArray dobry = vysledky::Riadok(Hra(1, 1, 5, 6, 4));
    const QByteArray roztrhnuty = vysledky::Riadok(Hra(1, 1, 5, 6, 4, 60, 12, 8)).chopped(odrezane);
    ZapisBajty(meno, Subor({dobry}) + roztrhnuty);
    QCOMPARE(vysledky::Zhrn(vysledky::Citaj(meno)).Hier, 1);
    QCOMPARE(vysledky::Zhrn(Precitaj(meno)).Hier, 1);
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 3, 7)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(Precitaj(meno), Subor({dobry, roztrhnuty + '~', vysledky::Riadok(Hra(1, 1, 5, 3, 7))}));
    QCOMPARE(vysledky::Zhrn(vysledky::Citaj(meno)).Hier, 2);
}

void TestVysledky::poskodena_hlavicka_data()
{
    QTest::addColumn<QByteArray>("obsah");
    const QByteArray hra = vysledky::Riadok(Hra(1, 1, 5, 6, 4)) + '\n';
    QTest::newRow("cut") << "pexeso-vysl\n" + hra;
    QTest::newRow("the first line alone, without its LF") << vysledky::Hlavicka();
    QTest::newRow("CR LF") << vysledky::Hlavicka() + "\r\n" + hra;
    QTest::newRow("no first line") << hra;
    QTest::newRow("no results file at all") << QByteArray("moje poznámky\n");
}

// A file whose first line is damaged is set aside whole, and the game goes to a new file: every
// later game is kept again, and nothing of the old file is lost.
void TestVysledky::poskodena_hlavicka()
{
    QFETCH(QByteArray, obsah);
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    ZapisBajty(meno, obsah);
    const vysledky::TZapisane zapis = vysledky::Pridaj(meno, Hra(1, 1, 5, 7, 3));
    QCOMPARE(zapis.Stav, vysledky::TZapis::Zapisane);
    const QRegularExpression nazov(QStringLiteral("^vysledky\\.txt\\.poskodene-\\d{4}-\\d\\d-\\d\\d-\\d{6}$"));
    QVERIFY2(nazov.match(QFileInfo(zapis.Odlozeny).fileName()).hasMatch(), qPrintable(zapis.Odlozeny));
    QCOMPARE(Precitaj(zapis.Odlozeny), obsah);
    QCOMPARE(Precitaj(meno), Subor({vysledky::Riadok(Hra(1, 1, 5, 7, 3))}));
    const vysledky::TZapisane dalsi = vysledky::Pridaj(meno, Hra(1, 1, 5, 8, 2));
    QCOMPARE(dalsi.Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(dalsi.Odlozeny, QString());
}

// Another program holds the file locked: a writer gives up after its wait, saying why, and a
// reader reads the whole lines all the same.
void TestVysledky::zamknuty_subor()
{
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    const QByteArray obsah = Subor({vysledky::Riadok(Hra(1, 1, 5, 6, 4))});
    ZapisBajty(meno, obsah);
    // An flock belongs to its open file: this one conflicts with the game's own.
    const int iny = ::open(QFile::encodeName(meno).constData(), O_RDONLY);
    QVERIFY(iny >= 0);
    QCOMPARE(::flock(iny, LOCK_EX), 0);
    QElapsedTimer hodiny;
    hodiny.start();
    const vysledky::TZapisane zapis = vysledky::Pridaj(meno, Hra(1, 1, 5, 7, 3), 300);
    QCOMPARE(zapis.Stav, vysledky::TZapis::Chyba);
    QCOMPARE(zapis.Chyba, ETIMEDOUT);
    QCOMPARE(vysledky::Vymaz(meno, 300), vysledky::TZapis::Chyba);
    QCOMPARE(vysledky::Citaj(meno, 300), obsah);
    QVERIFY2(hodiny.elapsed() < 60000, "the waits end");
    ::close(iny);
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 7, 3), 300).Stav, vysledky::TZapis::Zapisane);
}

// Only the end of a long file is read: a sparse file of 100 GB costs no more than its last few
// MB, and its newest games are the ones shown.
void TestVysledky::dlhy_subor()
{
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    ZapisBajty(meno, Subor({vysledky::Riadok(Hra(1, 3, 9, 10, 8))}));
    constexpr qint64 kVelkost = qint64(100) << 30;
    QCOMPARE(::truncate(QFile::encodeName(meno).constData(), kVelkost), 0);
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 6, 4)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(vysledky::Pridaj(meno, Hra(2, 2, 7, 3, 11)).Stav, vysledky::TZapis::Zapisane);
    const QByteArray obsah = vysledky::Citaj(meno);
    QVERIFY(obsah.size() <= vysledky::kNajviacCitanych + 64);
    QVERIFY(obsah.startsWith(vysledky::Hlavicka() + '\n'));
    const vysledky::TPrehlad p = vysledky::Zhrn(obsah);
    QCOMPARE(p.Hier, 2);
    QCOMPARE(vysledky::Riadok(p.Posledne.front().Hra), vysledky::Riadok(Hra(2, 2, 7, 3, 11)));
}

// Two games that end at the same moment: 1,000 lines each, none torn and none lost.
void TestVysledky::dva_procesy()
{
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("vysledky.txt"));
    constexpr int kRiadkov = 1000;
    // Both start at once, on a file that is not there yet: each may be the one to begin it.
    int start[2] = {};
    QCOMPARE(::pipe(start), 0);
    pid_t deti[2] = {};
    for (int dieta = 0; dieta < 2; ++dieta) {
        deti[dieta] = ::fork();
        QVERIFY(deti[dieta] >= 0);
        if (deti[dieta] == 0) {
            ::close(start[1]);
            char c = 0;
            (void)::read(start[0], &c, 1);
            int zle = 0;
            // Each waits as long as the other keeps writing; a game waits less, for one line.
            for (int i = 0; i < kRiadkov; ++i)
                zle += vysledky::Pridaj(meno, Hra(1, 1, 5, 6, 4, 10, i, dieta), 60000).Stav != vysledky::TZapis::Zapisane;
            ::_exit(zle == 0 ? 0 : 1);
        }
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t dieta : deti) {
        int stav = 0;
        QCOMPARE(::waitpid(dieta, &stav, 0), dieta);
        QVERIFY(WIFEXITED(stav));
        QCOMPARE(WEXITSTATUS(stav), 0);
    }
    const QByteArrayList riadky = Precitaj(meno).split('\n');
    QCOMPARE(riadky.size(), 2 * kRiadkov + 2); // the first line, the games, and after the last LF
    QCOMPARE(riadky.front(), vysledky::Hlavicka());
    QCOMPARE(riadky.back(), QByteArray());
    std::set<std::pair<int, int>> videne;
    for (qsizetype i = 1; i + 1 < riadky.size(); ++i) {
        const auto hra = vysledky::Precitaj(riadky[i]);
        QVERIFY2(hra, riadky[i].constData());
        videne.insert({hra->Tahy2, hra->Tahy1});
    }
    QCOMPARE(videne.size(), size_t(2 * kRiadkov));
}

void TestVysledky::vymazanie()
{
    const Priecinok priecinok(false);
    const QString meno = priecinok.Cesta(QStringLiteral("data/pexeso/vysledky.txt"));
    QCOMPARE(vysledky::Vymaz(meno), vysledky::TZapis::Zapisane);
    QVERIFY(!QFile::exists(meno));
    // The first game makes the folder and the file.
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 6, 4)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(vysledky::Pridaj(meno, Hra(2, 1, 5, 6, 4)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(vysledky::Zhrn(vysledky::Citaj(meno)).Hier, 2);
    QCOMPARE(vysledky::Vymaz(meno), vysledky::TZapis::Zapisane);
    QCOMPARE(Precitaj(meno), vysledky::Hlavicka() + '\n');
    QCOMPARE(vysledky::Pridaj(meno, Hra(1, 1, 5, 6, 4)).Stav, vysledky::TZapis::Zapisane);
    QCOMPARE(Precitaj(meno), Subor({vysledky::Riadok(Hra(1, 1, 5, 6, 4))}));
}

// A pipe of the file's name never blocks the game; a folder is not written into.
void TestVysledky::nie_obycajny_subor()
{
    const Priecinok priecinok(false);
    const QString rura = priecinok.Cesta(QStringLiteral("rura"));
    QCOMPARE(::mkfifo(QFile::encodeName(rura).constData(), 0600), 0);
    QCOMPARE(vysledky::Citaj(rura), QByteArray());
    QCOMPARE(vysledky::Pridaj(rura, Hra(1, 1, 5, 6, 4)).Stav, vysledky::TZapis::Chyba);
    QCOMPARE(vysledky::Pridaj(priecinok.Cesta(QString()), Hra(1, 1, 5, 6, 4)).Stav, vysledky::TZapis::Chyba);
}

QTEST_GUILESS_MAIN(TestVysledky)
#include "tst_vysledky.moc"
