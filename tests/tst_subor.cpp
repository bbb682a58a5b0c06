/*
 * Checks how a TPlocha board is written to a text file by Save and read back by Load, with real
 * files, links, pipes and processes. Small helpers build a valid game as a list of lines, change
 * one line and join them, so a data row differs from a good file in one known place. A test then
 * builds a board on a QImage canvas, runs Load or Save, often inside Chyba, which turns a thrown
 * error into comparable text, and looks at the board or the folder. For failures a picture of the
 * state is taken first and compared after, because a failed call must leave the board and the
 * files as they were.
 */
#include "fixtures.h"
#include "ulozena_hra.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The break follows the last line too, so 48 lines give 48 breaks; an empty list gives an empty
// file. A file without the final break is made with join() instead.
QByteArray Spoj(const QByteArrayList& riadky, const QByteArray& koniec = "\r\n")
{
    QByteArray obsah;
    for (const QByteArray& r : riadky)
        obsah += r + koniec;
    return obsah;
}

// The list comes by value, so calls can be nested and the caller's list stays as it was for the
// next data row. `index` counts from 0 while the error messages count lines from 1: index 5 is
// "riadok 6", the width.
QByteArrayList Zmen(QByteArrayList riadky, int index, const QByteArray& hodnota)
{
    riadky[index] = hodnota;
    return riadky;
}

// Every file below `priecinok` with its bytes: what a failed save must leave as it was.
QMap<QString, QByteArray> Subory(const QString& priecinok)
{
    // The path is the key, so a file that a save left behind shows as an extra entry and a lost
    // one as a missing entry. Hidden files are listed because the temporary names of a save begin
    // with a dot.
    QMap<QString, QByteArray> subory;
    QDirIterator it(priecinok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString meno = it.next();
        // isFile() follows links: a link to a regular file is read through to its target, while
        // pipes and links to pipes or folders are passed over and need a check of their own.
        if (it.fileInfo().isFile()) // a pipe would never answer
            subory.insert(meno, Precitaj(meno));
    }
    return subory;
}

// The peak, not the present, memory of the process in kB, as Linux reports it. Memory taken and
// freed again during a load therefore still counts in the difference of two calls.
qint64 NajvacsiaPamatKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // "VmHWM:" is six characters, so a line such as "VmHWM:    5120 kB" is cut to "5120 kB", of
    // which the first word gives 5120.
    for (const QByteArray& riadok : status.readAll().split('\n'))
        if (riadok.startsWith("VmHWM:"))
            return riadok.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// While it lives, a write past `bajty` fails as on a full disk (EFBIG); 0 leaves files free.
class ObmedzenieSuboru {
public:
    // Limit and signal handling belong to the whole process, so an object should live just around
    // the call under test.
    explicit ObmedzenieSuboru(int bajty)
    {
        // Leaves `aktivne_` false and `signal_` at SIG_ERR, which tells the destructor that there
        // is nothing to undo.
        if (bajty == 0)
            return;
        ::getrlimit(RLIMIT_FSIZE, &predtym_);
        // Starts from the present limits so that the hard limit keeps its value; a process without
        // special rights may raise the soft limit again only up to the hard one.
        struct rlimit nove = predtym_;
        nove.rlim_cur = rlim_t(bajty);
        // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets
        // that write return an error, which Save can then report.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        aktivne_ = ::setrlimit(RLIMIT_FSIZE, &nove) == 0;
    }
    // Undoes each step only if it was done. The limit goes first, so the signal is still ignored
    // for as long as the limit holds.
    ~ObmedzenieSuboru()
    {
        if (aktivne_)
            ::setrlimit(RLIMIT_FSIZE, &predtym_);
        if (signal_ != SIG_ERR)
            std::signal(SIGXFSZ, signal_);
    }
    // A copy would put the old limit and handler back a second time, perhaps while the other
    // object still needs its own.
    ObmedzenieSuboru(const ObmedzenieSuboru&) = delete;
    ObmedzenieSuboru& operator=(const ObmedzenieSuboru&) = delete;

private:
    struct rlimit predtym_ {};
    // SIG_ERR means that no handler was replaced; std::signal also returns it on failure, and then
    // too there is nothing to put back.
    void (*signal_)(int) = SIG_ERR;
    bool aktivne_ = false;
};

// A run-length BMP of 8 bits a pixel: a kilobyte that claims `strana` x `strana` pixels.
QByteArray ObrovskyRle(qint32 strana)
{
    // 14 bytes of file header, 40 of picture header and a palette of 256 colours at 4 bytes each.
    // The zeros left in the palette make every colour black, which is still a valid palette.
    QByteArray h(54 + 1024, '\0');
    h[0] = 'B';
    h[1] = 'M';
    // Where the pixel data starts: straight after the headers and the palette, at byte 1078. BMP
    // fields are little-endian whatever the machine, hence the explicit conversion.
    qToLittleEndian<quint32>(54 + 1024, h.data() + 10);
    qToLittleEndian<quint32>(40, h.data() + 14);
    // Width and height are the claim being tested: 5500 x 5500 is 30,250,000 pixels, which a
    // reader that trusts the header would set memory aside for.
    qToLittleEndian<qint32>(strana, h.data() + 18);
    qToLittleEndian<qint32>(strana, h.data() + 22);
    qToLittleEndian<quint16>(1, h.data() + 26);
    qToLittleEndian<quint16>(8, h.data() + 28);
    qToLittleEndian<quint32>(1, h.data() + 30); // BI_RLE8
    qToLittleEndian<quint32>(256, h.data() + 46);
    QByteArray data;
    // A run is two bytes, a count and a colour. A hundred of them cover 25,500 pixels, a tiny part
    // of what the header claims.
    for (int i = 0; i < 100; ++i)
        data += QByteArray("\xff\x07", 2); // 255 pixels of colour 7
    // The length is given because the literal begins with a NUL and would otherwise count as
    // empty.
    data += QByteArray("\x00\x01", 2);     // end of the picture
    // The total size is filled in last, when the data is known: 1078 + 202 = 1280 bytes.
    qToLittleEndian<quint32>(quint32(h.size() + data.size()), h.data() + 2);
    return h + data;
}

// rura.bmp a pipe nobody writes into, nula.bmp a link to /dev/zero, rle.bmp a run-length picture
// that claims 5500 x 5500 pixels.
bool VytvorNepriatelskyObrazok(const QString& druh)
{
    const QByteArray meno = druh.toLatin1() + ".bmp";
    if (druh == QLatin1String("rura"))
        return ::mkfifo(meno.constData(), 0600) == 0;
    if (druh == QLatin1String("nula"))
        return ::symlink("/dev/zero", meno.constData()) == 0;
    QFile subor(QString::fromLatin1(meno));
    return subor.open(QIODevice::WriteOnly) && subor.write(ObrovskyRle(5500)) > 0;
}

// The pictures of a game in the current folder.
void UlozObrazky()
{
    // Needed where a test moves into a folder of its own, because card sets and the card back are
    // looked up in the current folder.
    for (const char* meno : {"sorvik1.bmp", "sorvik2.bmp", "sorvik3.bmp"})
        UlozPas(QString::fromLatin1(meno), 18);
    UlozPozadie();
}

// What a load that fails must leave exactly as it was.
struct Snimka {
    // Take it after the board is fully set up, face-up cards included. `pozadie` keeps the address
    // and `obrazokPozadia` the pixels, so a background swapped for an equal copy is noticed as
    // well as one painted over. The address is only compared, never followed.
    explicit Snimka(const TPlocha& p)
        : sirka(p.Sirka), uroven(p.Uroven), cas(p.Cas), karty(Popis(p.Karty)), pozadie(p.Pozadie.get()),
          obrazokPozadia(*p.Pozadie), canvas(p.Canvas->Povrch())
    {
    }
    qint32 sirka, uroven, cas;
    QString karty;
    const TBitmap* pozadie;
    QImage obrazokPozadia, canvas;
};

// A QCOMPARE that fails returns from this function, not from the test that called it, so call it
// as the last step of a test.
void Porovnaj(const TPlocha& p, const Snimka& s)
{
    QCOMPARE(p.Sirka, s.sirka);
    QCOMPARE(p.Uroven, s.uroven);
    QCOMPARE(p.Cas, s.cas);
    QCOMPARE(Popis(p.Karty), s.karty);
    QCOMPARE(p.Pozadie.get(), s.pozadie);
    QCOMPARE(*p.Pozadie, s.obrazokPozadia);
    QCOMPARE(p.Canvas->Povrch(), s.canvas);
    // Pole lives outside the board; after a failed load it must be as empty as after a good one.
    QVERIFY(Pole.empty());
}
} // namespace

// Qt Test calls a slot once for each row of the matching `_data` slot. Tests that touch files make
// their own Priecinok and board inside the slot, so a row starts afresh and its order in the table
// does not matter.
class TestSubor : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenBytes();
    void cardSetNameByteForByte_data();
    void cardSetNameByteForByte();
    void lineReader_data();
    void lineReader();
    void readsAlike_data();
    void readsAlike();
    void foundFlags_data();
    void foundFlags();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void missingCardBackChangesNothing();
    void failedSaveKeepsEarlierFile_data();
    void failedSaveKeepsEarlierFile();
    void saveThroughALinkWritesItsTarget_data();
    void saveThroughALinkWritesItsTarget();
    void saveClearsWhatAKilledSaveLeft();
    void hostileFilesAreBounded_data();
    void hostileFilesAreBounded();
};

void TestSubor::roundTrip_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("cas");
    // The three widths have 20, 28 and 36 cells, so 10, 14 and 18 pairs; level and pause differ
    // from row to row as well, so a value left over from another board would be seen.
    QTest::newRow("5 columns") << 5 << 1 << 1000;
    QTest::newRow("7 columns") << 7 << 2 << 750;
    QTest::newRow("9 columns") << 9 << 3 << 500;
}

// Pairs 0 and 1 found and a card of pair 2 face up when saved; loaded into a board of another
// width: all comes back, the face-up card face down, found cells white, each face its id's.
void TestSubor::roundTrip()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(int, cas);
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha hra(sirka, &canvas, cas, uroven, QStringLiteral("sorvik3.bmp"));
    // The flag is set by id, so both cards of a pair get the same one; Load refuses a game where
    // only one card of a pair is found.
    for (auto& rad : hra.Karty)
        for (TZaznam& b : rad)
            b.Najdene = b.Oznacenie < 2;
    // Karty is indexed by row and then column, while OtocKartu takes the column first.
    for (int x = 0; x < sirka; ++x)
        if (hra.Karty[1][x].Oznacenie == 2)
            hra.OtocKartu(x, 1);
    hra.Save(priecinok.Cesta(QStringLiteral("partia")), false, 3, 4, 2, QStringLiteral("sorvik3.bmp"));

    const QByteArray bajty = Precitaj(priecinok.Cesta(QStringLiteral("partia.txt")));
    // Eight header lines and two lines, id and found flag, for each cell in four rows: width 5
    // gives 8 + 8 * 5 = 48 breaks.
    QCOMPARE(bajty.count("\r\n"), 8 + 8 * sirka);
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(bajty.count('\n'), bajty.count("\r\n"));
    QVERIFY(bajty.endsWith("\r\n"));

    QImage podklad2 = NovyPodklad();
    TCanvas canvas2(podklad2);
    // Width 5 is loaded into a board of 9, the others into one of 5, so Karty has to shrink in one
    // row and grow in the others.
    TPlocha ina(sirka == 5 ? 9 : 5, &canvas2, 1000, 1, QStringLiteral("sorvik1.bmp"));
    const TLoad h = ina.Load(priecinok.Cesta(QStringLiteral("partia.txt")));
    // Load hands back the eight header lines as text in file order. The first five are the values
    // given to Save, the last three describe the board itself.
    QCOMPARE(QStringList(h.begin(), h.end()),
             QStringList({"FALSE", "3", "4", "2", "sorvik3.bmp", QString::number(sirka),
                          QString::number(uroven), QString::number(cas)}));
    QCOMPARE(ina.Sirka, sirka);
    QCOMPARE(ina.Uroven, uroven);
    QCOMPARE(ina.Cas, cas);
    QCOMPARE(int(ina.Karty.size()), Vyska);
    QVERIFY(Pole.empty());
    for (int y = 0; y < Vyska; ++y) {
        QCOMPARE(int(ina.Karty[y].size()), sirka);
        for (int x = 0; x < sirka; ++x) {
            const TZaznam& b = ina.Karty[y][x];
            QCOMPARE(b.Oznacenie, hra.Karty[y][x].Oznacenie);
            QCOMPARE(b.Najdene, b.Oznacenie < 2);
            QVERIFY(!b.Otocene);
            // Checked first because the next line follows the pointer.
            QVERIFY(b.Bmp);
            QCOMPARE(b.Bmp->pixel(50, 50), FarbaTvare(b.Oznacenie));
            // A cell on the canvas is 100 x 100 pixels, so this is its middle: white where the
            // pair is gone, otherwise the card back, also for the card that was face up when
            // saved.
            QCOMPARE(podklad2.pixel(100 * x + 50, 100 * y + 50), b.Najdene ? kBiela : kFarbaPozadia);
        }
    }
}

// The bytes of a small game, and the same bytes again after a load of them: line 5 is the
// name's UTF-8, untouched. ".txt" is added to every name, one that has it too.
void TestSubor::writtenBytes()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha hra(2, &canvas, 750, 2, QStringLiteral("sorvik2.bmp"));
    // The layout is fixed by hand, each of the ids 0 to 3 twice, so that the output can be
    // compared with a stored file.
    const int ids[Vyska][2] = {{0, 1}, {2, 3}, {3, 2}, {1, 0}};
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 2; ++x) {
            hra.Karty[y][x].Oznacenie = ids[y][x];
            hra.Karty[y][x].Najdene = ids[y][x] == 1;
        }
    // Save must only read the board; the text taken here is compared after both saves.
    const QString pred = Popis(hra.Karty);
    const QString sada = QStringLiteral("Šorvík2.bmp");
    // An older file, longer than the new game, stands under the name. Were it written over without
    // being cut, the tail of x's would remain and the comparison would fail.
    ZapisBajty(QStringLiteral("partia.txt"), QByteArray(5000, 'x'));
    hra.Save(QStringLiteral("partia"), true, 1, 0, 2, sada);
    hra.Save(QStringLiteral("partia.txt"), true, 1, 0, 2, sada);
    QCOMPARE(Popis(hra.Karty), pred);

    const QByteArray vzor = Precitaj(QStringLiteral(TESTS_DIR "data/partia2.txt"));
    QCOMPARE(Precitaj(QStringLiteral("partia.txt")), vzor);
    QCOMPARE(Precitaj(QStringLiteral("partia.txt.txt")), vzor);
    // Hidden files are included, so a leftover with "partia" in its name would appear beside the
    // two saved games.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("partia")),
             QStringList({"partia.txt", "partia.txt.txt"}));

    QVERIFY(QFile::copy(QStringLiteral("sorvik2.bmp"), sada));
    const TLoad h = hra.Load(QStringLiteral("partia.txt"));
    QCOMPARE(h[4], sada);
    // The name goes back in as Load returned it, so the equal bytes below show that reading and
    // writing it loses nothing.
    hra.Save(QStringLiteral("znova"), true, 1, 0, 2, h[4]);
    QCOMPARE(Precitaj(QStringLiteral("znova.txt")), vzor);
}

void TestSubor::cardSetNameByteForByte_data()
{
    QTest::addColumn<QByteArray>("riadok5");
    QTest::addColumn<QByteArray>("subor"); // the name the strip is stored under
    QTest::addColumn<QString>("chyba");
    // E8 followed by a dot is not valid UTF-8. In the text of a message the byte appears as the
    // single code unit 0xDC00 + 0xE8 = 0xDCE8.
    const QByteArray e8("sorvik\xE8.bmp");
    QTest::newRow("byte E8") << e8 << e8 << QString();
    QTest::newRow("byte E8, other letter case") << QByteArray("SORVIK\xE8.Bmp") << e8 << QString();
    // Only the name that the byte's replacement character would give exists.
    QTest::newRow("byte E8, no such file")
        << e8 << QByteArray("sorvik\xEF\xBF\xBD.bmp")
        << QStringLiteral("EFOpenError: Unable to open file \"sorvik%1.bmp\"").arg(QChar(0xDCE8));
}

// A name of another character set is looked up by its own bytes and written back as it was;
// a file whose name is the byte's replacement character in UTF-8 is never taken for it.
void TestSubor::cardSetNameByteForByte()
{
    QFETCH(QByteArray, riadok5);
    QFETCH(QByteArray, subor);
    QFETCH(QString, chyba);
    Priecinok priecinok;
    // A white picture serves as a decoy under the replacement-character name. If a load took it
    // for the card set, the faces checked below would be white instead of their own colours.
    UlozPozadie(QStringLiteral("ina.bmp"), kBiela);
    QVERIFY(::rename("ina.bmp", "sorvik\xEF\xBF\xBD.bmp") == 0);
    // The C call takes the name as raw bytes, with no conversion from QString between. In the last
    // row the target is the decoy's own name, so a real strip replaces it, and the load must fail
    // all the same.
    QVERIFY(::rename("sorvik3.bmp", subor.constData()) == 0);
    const QByteArray obsah = Spoj(Zmen(Riadky(5), 4, riadok5));
    ZapisBajty(QStringLiteral("hra.txt"), obsah);
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    TLoad h;
    QCOMPARE(Chyba([&] { h = plocha.Load(QStringLiteral("hra.txt")); }), chyba);
    // After a failed load there are no faces to check and no name to write back.
    if (!chyba.isEmpty())
        return;
    for (const auto& rad : plocha.Karty)
        for (const TZaznam& b : rad)
            QCOMPARE(b.Bmp->pixel(50, 50), FarbaTvare(b.Oznacenie));
    // The arguments repeat the first four header lines of the file, so the whole output can be
    // compared with what was loaded.
    plocha.Save(QStringLiteral("znova"), true, 0, 1, 1, h[4]);
    QCOMPARE(Precitaj(QStringLiteral("znova.txt")), obsah);
}

void TestSubor::lineReader_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("riadky");
    // A line of exactly this many bytes is returned whole; of a longer one only this much is kept,
    // with an ellipsis that marks the cut.
    const QByteArray plny(subor::kNajdlhsiRiadok, 'a');
    const QString orezany = QString::fromLatin1(plny) + QStringLiteral("…");
    QTest::newRow("CR LF, LF and CR") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d", "", ""};
    // CR LF, LF, CR and CR end four empty lines, then comes "x"; the last empty string is a read
    // past the end.
    QTest::newRow("empty lines") << QByteArray("\r\n\n\r\rx\r\n") << QStringList{"", "", "", "", "x", ""};
    QTest::newRow("CR at the very end") << QByteArray("a\r") << QStringList{"a", ""};
    QTest::newRow("UTF-8") << QByteArray("Šorvík.bmp\r\n") << QStringList{"Šorvík.bmp", ""};
    // Each byte outside valid UTF-8 (a lone E8, a cut sequence, an encoded surrogate) stands
    // for itself, so the line's bytes can be written back.
    QTest::newRow("no UTF-8") << QByteArray("\xE8x\xC5\r\xED\xA0\x80\xC4\x8D")
                              << QStringList{QString::fromUtf16(u"\xDCE8x\xDCC5"), QString::fromUtf16(u"\xDCED\xDCA0\xDC80č"), ""};
    QTest::newRow("longest kept whole") << plny + "\nb" << QStringList{QString::fromLatin1(plny), "b"};
    QTest::newRow("one byte more is cut") << plny + "aa\nb" << QStringList{orezany, "b", ""};
    // The reader takes the file in 64 KiB blocks; CR ends one, LF starts the next.
    QTest::newRow("CR LF across two blocks")
        << QByteArray(64 * 1024 - 1, 'a') + "\r\nb" << QStringList{orezany, "b", ""};
    // Reading past the end goes on giving empty lines and reports no error, which is why a file
    // cut short fails later, on an empty number or flag.
    QTest::newRow("empty file") << QByteArray() << QStringList{"", "", ""};
}

void TestSubor::lineReader()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, riadky);
    QBuffer buffer(&obsah);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    subor::CitacRiadkov citac(buffer);
    QStringList precitane;
    // Reads exactly as many lines as the row expects; the extra empty strings in the rows are
    // there to make it read beyond the end.
    for (qsizetype i = 0; i < riadky.size(); ++i)
        precitane << citac.Riadok();
    QCOMPARE(precitane, riadky);
    // The number counts the lines handed out, those past the end included: three reads of an empty
    // file give 3.
    QCOMPARE(citac.Cislo(), int(riadky.size()));
    // Holds for the whole content, breaks and invalid bytes included: Text() must lose nothing
    // that Bajty() needs to restore it.
    QCOMPARE(subor::Bajty(subor::Text(obsah)), obsah);
}

void TestSubor::readsAlike_data()
{
    QTest::addColumn<QByteArray>("obsah");
    const QByteArrayList r = Riadky(5);
    QTest::newRow("CR LF") << Spoj(r);
    QTest::newRow("LF only") << Spoj(r, "\n");
    QTest::newRow("CR only") << Spoj(r, "\r");
    // join() puts breaks only between lines, so the last flag ends with the file.
    QTest::newRow("no break after the last line") << r.join("\r\n");
    // Reading stops after the last cell that the width calls for, so neither the text, the
    // overlong line nor the negative number may cause an error.
    QTest::newRow("lines after the last cell") << Spoj(r) + "junk\r\n" + QByteArray(5000, 'z') + "\r\n-1\r\n";
    // "0750" is read as decimal 750, not as octal.
    QTest::newRow("plus sign and leading zeros") << Spoj(Zmen(Zmen(r, 5, "+5"), 7, "0750"));
}

void TestSubor::readsAlike()
{
    QFETCH(QByteArray, obsah);
    Priecinok priecinok;
    ZapisBajty(QStringLiteral("hra.txt"), obsah);
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    // Width, level and pause all differ from those in the file, so the values checked below can
    // only have come from the load.
    TPlocha plocha(7, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    const TLoad h = plocha.Load(QStringLiteral("hra.txt"));
    QCOMPARE(h[0], QStringLiteral("TRUE"));
    QCOMPARE(h[4], QStringLiteral("sorvik2.bmp"));
    QCOMPARE(plocha.Sirka, 5);
    QCOMPARE(plocha.Uroven, 2);
    QCOMPARE(plocha.Cas, 750);
    // k counts the cells row by row: k = 13 is row 2, column 3, and holds id 3. The ids 0 to 9
    // thus run through the 20 cells twice.
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(plocha.Karty[k / 5][k % 5].Oznacenie, k % 10);
        QVERIFY(!plocha.Karty[k / 5][k % 5].Najdene);
    }
}

void TestSubor::foundFlags_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("najdene");
    // Words are taken in any letter case, and numbers count too; "yes" is refused, as the table of
    // failed loads shows.
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("False") << QByteArray("False") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
}

// Both cells of pair 0 (cells 0 and 10) carry the flag.
void TestSubor::foundFlags()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, najdene);
    Priecinok priecinok;
    // RiadokId(n) is the index of the id line of cell n, 8 + 2 * n, and the flag is on the line
    // after it. Both cells of the pair must change, or the load is refused as half found.
    Zapis(QStringLiteral("hra.txt"), Zmen(Zmen(Riadky(5), RiadokId(0) + 1, text), RiadokId(10) + 1, text));
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    plocha.Load(QStringLiteral("hra.txt"));
    QCOMPARE(plocha.Karty[0][0].Najdene, najdene);
    QCOMPARE(plocha.Karty[2][0].Najdene, najdene);
    // The neighbouring cell shows that the flag went to its own pair only.
    QVERIFY(!plocha.Karty[0][1].Najdene);
}

void TestSubor::failedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArrayList>("riadky");
    QTest::addColumn<QString>("subor");
    QTest::addColumn<QString>("chyba");
    const QByteArrayList r = Riadky(5);
    const QString hra = QStringLiteral("hra.txt");
    // Start of the messages for a file that reads well but breaks a rule of the game; text that is
    // no number or truth value gives the EConvertError messages below instead.
    const QString nieJe = QStringLiteral("ENieJeHra: Súbor nie je uložená hra: ");
    const QString obrazok = QStringLiteral("EFOpenError: Unable to open file \"%1\"");
    const auto cislo = [](const char* t) { return QStringLiteral("EConvertError: \"%1\" is an invalid integer").arg(QLatin1String(t)); };
    const auto pravda = [](const char* t) { return QStringLiteral("EConvertError: \"%1\" is not a valid boolean.").arg(QLatin1String(t)); };

    QTest::newRow("no such file") << r << "nie.txt" << "EInOutError: File not found";
    // A missing folder and a missing file are told apart in the message.
    QTest::newRow("no such folder") << r << "nie/hra.txt" << "EInOutError: Path not found";
    QTest::newRow("a folder") << r << "pod" << "EInOutError: Access denied";
    // A device or a pipe would never end, or never answer.
    QTest::newRow("a device") << r << "/dev/zero" << "EInOutError: Access denied";
    QTest::newRow("unreadable file") << r << "zamknuty.txt" << "EInOutError: Access denied";
    QTest::newRow("empty file") << QByteArrayList() << hra << cislo("");
    QTest::newRow("line 1 no truth value") << Zmen(r, 0, "maybe") << hra << pravda("maybe");
    QTest::newRow("line 2 no number") << Zmen(r, 1, "x") << hra << cislo("x");
    QTest::newRow("line 4 empty") << Zmen(r, 3, "") << hra << cislo("");
    QTest::newRow("line 7 no number") << Zmen(r, 6, "2a") << hra << cislo("2a");
    QTest::newRow("found flag yes") << Zmen(r, RiadokId(0) + 1, "yes") << hra << pravda("yes");
    // Sixteen lines remain, the header and cells 0 to 3. The id of cell 4 is then read past the
    // end as an empty line, so the error quotes an empty string.
    QTest::newRow("cut short before an id line") << r.mid(0, RiadokId(4)) << hra << cislo("");
    QTest::newRow("cut short before a found line") << r.mid(0, RiadokId(4) + 1) << hra << pravda("");
    QTest::newRow("width 0") << Zmen(r, 5, "0") << hra << nieJe + "na riadku 6 je šírka 0, povolené je 1 až 9.";
    QTest::newRow("width 10") << Zmen(r, 5, "10") << hra << nieJe + "na riadku 6 je šírka 10, povolené je 1 až 9.";
    QTest::newRow("width -1") << Zmen(r, 5, "-1") << hra << nieJe + "na riadku 6 je šírka -1, povolené je 1 až 9.";
    QTest::newRow("negative pause") << Zmen(r, 7, "-1") << hra << nieJe + "na riadku 8 je pauza -1 ms, povolené je 0 až 10000 ms.";
    QTest::newRow("pause of days") << Zmen(r, 7, "2000000000") << hra << nieJe + "na riadku 8 je pauza 2000000000 ms, povolené je 0 až 10000 ms.";
    QTest::newRow("no players") << Zmen(r, 3, "0") << hra << nieJe + "na riadku 4 je počet hráčov 0, povolené je 1 alebo 2.";
    QTest::newRow("three players") << Zmen(r, 3, "3") << hra << nieJe + "na riadku 4 je počet hráčov 3, povolené je 1 alebo 2.";
    // The range follows from the width: 5 columns and 4 rows make 20 cells, so 10 pairs with ids 0
    // to 9.
    QTest::newRow("id past the last") << Zmen(r, RiadokId(0), "10") << hra << nieJe + "na riadku 9 je karta 10, povolené sú 0 až 9.";
    QTest::newRow("negative id") << Zmen(r, RiadokId(3), "-1") << hra << nieJe + "na riadku 15 je karta -1, povolené sú 0 až 9.";
    QTest::newRow("id on a third cell") << Zmen(r, RiadokId(1), "0") << hra
                                        << nieJe + "na riadku 29 je karta 0 už tretíkrát, každá karta má byť práve na dvoch miestach.";
    QTest::newRow("pair half found") << Zmen(r, RiadokId(0) + 1, "TRUE") << hra
                                     << nieJe + "na riadkoch 10 a 30 je jedna karta dvojice 0 nájdená a druhá nie.";
    QTest::newRow("no card-set name") << Zmen(r, 4, "") << hra << obrazok.arg("");
    QTest::newRow("no such card set") << Zmen(r, 4, "nic.bmp") << hra << obrazok.arg("nic.bmp");
    // Each of these names a picture that exists.
    QTest::newRow("card set in the parent folder") << Zmen(r, 4, "../sorvik2.bmp") << hra << obrazok.arg("../sorvik2.bmp");
    QTest::newRow("card set in a subfolder") << Zmen(r, 4, "pod/sorvik2.bmp") << hra << obrazok.arg("pod/sorvik2.bmp");
    QTest::newRow("card set with a backslash") << Zmen(r, 4, "..\\sorvik2.bmp") << hra << obrazok.arg("..\\sorvik2.bmp");
    // The message must carry the name past the NUL. A name cut at the NUL would be "sorvik2.bmp",
    // which exists, and the load would wrongly succeed.
    const QString nul = QStringLiteral("sorvik2.bmp") + QChar(0) + QStringLiteral("x");
    // The length 13 is 11 characters of name, the NUL and the x; without it the array would end at
    // the NUL.
    QTest::newRow("card-set name with a NUL") << Zmen(r, 4, QByteArray("sorvik2.bmp\0x", 13)) << hra << obrazok.arg(nul);
    QTest::newRow("card-set name with a tab") << Zmen(r, 4, "sorvik2.bmp\t") << hra << obrazok.arg("sorvik2.bmp\t");
    // The folder is known only when the test runs, so "{rodic}" stands for it here and is replaced
    // there, in the lines and in the message.
    QTest::newRow("card set by full path") << Zmen(r, 4, "{rodic}/sorvik2.bmp") << hra << obrazok.arg("{rodic}/sorvik2.bmp");
}

// The board is a 7-column game with a card face up; the game being loaded is a 5-column one.
void TestSubor::failedLoadChangesNothing()
{
    QFETCH(QByteArrayList, riadky);
    QFETCH(QString, subor);
    QFETCH(QString, chyba);
    if (subor == QLatin1String("zamknuty.txt") && ::geteuid() == 0)
        QSKIP("root reads where the rights forbid it");
    Priecinok priecinok;
    QVERIFY(QDir().mkpath(QStringLiteral("hra/pod")));
    // The game moves one folder down, so that "../sorvik2.bmp" leads to a picture outside the
    // current folder.
    QVERIFY(QDir::setCurrent(QStringLiteral("hra")));
    UlozObrazky();
    UlozPas(QStringLiteral("pod/sorvik2.bmp"), 18);
    // On Unix a backslash is an ordinary character, so this is one file in the current folder with
    // a backslash in its name.
    UlozPas(QStringLiteral("..\\sorvik2.bmp"), 18);
    UlozPas(QStringLiteral("sorvik2.bmp\t"), 18);
    const QByteArray rodic = QFileInfo(priecinok.Cesta(QString())).absoluteFilePath().toUtf8();
    for (QByteArray& r : riadky)
        r.replace("{rodic}", rodic);
    chyba.replace(QStringLiteral("{rodic}"), QString::fromUtf8(rodic));
    Zapis(QStringLiteral("hra.txt"), riadky);
    Zapis(QStringLiteral("zamknuty.txt"), riadky);
    // The rights are taken away after the content is written, so that opening for reading is what
    // fails.
    QFile::setPermissions(QStringLiteral("zamknuty.txt"), {});

    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(7, &canvas, 500, 3, QStringLiteral("sorvik1.bmp"));
    // A card is turned up before the snapshot, so a failed load that merely redrew the board with
    // all cards down would be noticed on the canvas and in the cards.
    plocha.OtocKartu(2, 1);
    const Snimka pred(plocha);
    QCOMPARE(Chyba([&] { plocha.Load(subor); }), chyba);
    Porovnaj(plocha, pred);
}

// The card back is read when the loaded board is drawn; when that fails the old board returns.
void TestSubor::missingCardBackChangesNothing()
{
    Priecinok priecinok;
    Zapis(QStringLiteral("hra.txt"), Riadky(9));
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 500, 3, QStringLiteral("sorvik1.bmp"));
    const Snimka pred(plocha);
    // Removed only after the first board is built, so that just the load misses it. The 9-column
    // file itself is valid and gets as far as the drawing.
    QVERIFY(QFile::remove(QStringLiteral("pozadie.bmp")));
    QCOMPARE(Chyba([&] { plocha.Load(QStringLiteral("hra.txt")); }),
             QStringLiteral("EFOpenError: Unable to open file \"pozadie.bmp\""));
    Porovnaj(plocha, pred);
}

void TestSubor::failedSaveKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QString>("chyba");
    // Such rows depend on access rights, which do not hold root back, so they are skipped for
    // root.
    QTest::addColumn<bool>("lenBezRoota");
    QTest::addColumn<int>("limit"); // bytes a file may grow to, 0 for no limit
    QTest::newRow("no such folder") << "nie/partia" << "EInOutError: Path not found" << false << 0;
    // Save adds ".txt", and the test makes a folder called "priecinok.txt".
    QTest::newRow("the name is a folder") << "priecinok" << "EInOutError: Access denied" << false << 0;
    QTest::newRow("read-only folder") << "citat/partia" << "EInOutError: Access denied" << true << 0;
    // The folder itself may be written to, and on Unix that is enough to replace a file in it by
    // renaming; the rights of the earlier file have to be respected all the same.
    QTest::newRow("read-only file") << "zamknuty/partia" << "EInOutError: Access denied" << true << 0;
    // The name is used whole; the system refuses it in its own words.
    QTest::newRow("name too long") << QString(300, u'x') << "EInOutError: Path not found" << false << 0;
    // Runs out of room after 100 bytes, as on a full disk.
    QTest::newRow("write runs out of room") << "zapisany/partia" << "EInOutError: Disk full" << false << 100;
    // A link to a file in a folder that does not exist: the run time's words, not the system's.
    QTest::newRow("a dangling link") << "visi" << "EInOutError: Path not found" << false << 0;
    // Only a regular file is replaced, whether named or reached through a link.
    QTest::newRow("a pipe") << "rura" << "EInOutError: Access denied" << false << 0;
    QTest::newRow("a link to a pipe") << "odkaz" << "EInOutError: Access denied" << false << 0;
    QTest::newRow("a link to a folder") << "odkaz2" << "EInOutError: Access denied" << false << 0;
    // Another user's link in a folder that all may write to would send the save anywhere.
    QTest::newRow("another's link in a sticky folder") << "lepkavy/partia" << "EInOutError: Access denied" << false << 0;
}

void TestSubor::failedSaveKeepsEarlierFile()
{
    QFETCH(QString, meno);
    QFETCH(QString, chyba);
    QFETCH(bool, lenBezRoota);
    QFETCH(int, limit);
    if (lenBezRoota && ::geteuid() == 0)
        QSKIP("root writes where the rights forbid it");
    Priecinok priecinok;
    QVERIFY(QDir().mkpath(QStringLiteral("priecinok.txt")));
    for (const char* p : {"citat", "zamknuty", "zapisany"}) {
        QVERIFY(QDir().mkpath(QLatin1String(p)));
        ZapisBajty(QLatin1String(p) + QStringLiteral("/partia.txt"), "earlier game\r\n");
    }
    // Rights are narrowed only after the earlier games are written; the folder keeps the right to
    // enter it, so its files can still be read for the comparison.
    QFile::setPermissions(QStringLiteral("zamknuty/partia.txt"), QFileDevice::ReadOwner);
    QFile::setPermissions(QStringLiteral("citat"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QCOMPARE(::mkfifo("rura.txt", 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("rura.txt"), QStringLiteral("odkaz.txt")));
    QVERIFY(QFile::link(QStringLiteral("priecinok.txt"), QStringLiteral("odkaz2.txt")));
    // The folder "nikde" is never made, so the link leads nowhere.
    QVERIFY(QFile::link(QStringLiteral("nikde/partia.txt"), QStringLiteral("visi.txt")));
    QVERIFY(QDir().mkpath(QStringLiteral("lepkavy")));
    // Writable by all and sticky, like a shared temporary folder.
    QCOMPARE(::chmod("lepkavy", 01777), 0);
    ZapisBajty(QStringLiteral("obet.txt"), "a file of the player\r\n");
    // The target of a link is taken from the folder the link is in, so "../obet.txt" leads out of
    // "lepkavy" to the file just written.
    QVERIFY(QFile::link(QStringLiteral("../obet.txt"), QStringLiteral("lepkavy/partia.txt")));
    // lchown changes the owner of the link itself, not of the file it leads to. It takes root, so
    // this row runs only where the rows that rest on access rights are skipped.
    if (meno.startsWith(QLatin1String("lepkavy")) && ::lchown("lepkavy/partia.txt", 65534, 65534) != 0)
        QSKIP("only root can give a link to another user");
    // Taken when the whole setup is in place, so a difference later can only come from the save.
    const auto pred = Subory(QStringLiteral("."));
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));

    const QString sprava = Chyba([&] {
        // Lives inside the lambda, so the limit is lifted, also when Save throws, before the test
        // does anything more with files.
        ObmedzenieSuboru obmedzenie(limit);
        plocha.Save(meno, true, 0, 0, 1, QStringLiteral("sorvik1.bmp"));
    });
    // A folder without the write right does not let its files be removed, so the right is given
    // back before the folder is cleared away.
    QFile::setPermissions(QStringLiteral("citat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (chyba.endsWith(QLatin1String(": ")))
        QVERIFY2(sprava.startsWith(chyba) && sprava.size() > chyba.size(), qPrintable(sprava));
    else
        QCOMPARE(sprava, chyba);
    // Compares names as well as bytes: the earlier games are untouched and no half-written
    // temporary file is left.
    QCOMPARE(Subory(QStringLiteral(".")), pred);
    QVERIFY(QFileInfo(QStringLiteral("priecinok.txt")).isDir());
    // Subory passes over pipes, so the pipe is checked here; lstat looks at the name itself and
    // does not open or follow it.
    struct stat rura {};
    QCOMPARE(::lstat("rura.txt", &rura), 0);
    QVERIFY(S_ISFIFO(rura.st_mode));
    // A save that replaced a link by a regular file could leave the target's bytes right, so the
    // links are checked as links.
    for (const char* odkaz : {"odkaz.txt", "odkaz2.txt", "lepkavy/partia.txt", "visi.txt"})
        QVERIFY(QFileInfo(QLatin1String(odkaz)).isSymLink());
}

void TestSubor::saveThroughALinkWritesItsTarget_data()
{
    QTest::addColumn<bool>("lepkavy");
    QTest::addColumn<bool>("cudzi");
    // A save is refused only when both hold, a sticky folder open to all and a link of another
    // user. Each row here has one of the two and must go through.
    QTest::newRow("own link in a sticky folder") << true << false;
    QTest::newRow("another's link in a plain folder") << false << true;
}

// As an editor does: the link stays, and the file it points at holds the game.
void TestSubor::saveThroughALinkWritesItsTarget()
{
    QFETCH(bool, lepkavy);
    QFETCH(bool, cudzi);
    Priecinok priecinok;
    QVERIFY(QDir().mkpath(QStringLiteral("hry")));
    if (lepkavy)
        QCOMPARE(::chmod("hry", 01777), 0);
    ZapisBajty(QStringLiteral("ciel.txt"), "earlier game\r\n");
    QVERIFY(QFile::link(QStringLiteral("../ciel.txt"), QStringLiteral("hry/partia.txt")));
    if (cudzi && ::lchown("hry/partia.txt", 65534, 65534) != 0)
        QSKIP("only root can give a link to another user");
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    plocha.Save(QStringLiteral("hry/partia"), true, 0, 0, 1, QStringLiteral("sorvik1.bmp"));
    // A save that renamed its new file over the link would leave a regular file here and the old
    // game in "ciel.txt".
    QVERIFY(QFileInfo(QStringLiteral("hry/partia.txt")).isSymLink());
    QVERIFY(Precitaj(QStringLiteral("ciel.txt")).startsWith("TRUE\r\n0\r\n0\r\n1\r\nsorvik1.bmp\r\n5\r\n"));
}

// Another game saving to the same name holds its temporary file locked while it writes; one
// killed at the wrong moment leaves the file behind, unlocked. A save leaves the live one alone
// and removes the dead one, and the saved game is whole each time. Files of other names and of
// other lengths stay.
void TestSubor::saveClearsWhatAKilledSaveLeft()
{
    Priecinok priecinok;
    QVERIFY(QDir().mkpath(QStringLiteral("hry")));
    // The prefix holds the folder too: the temporary file lies beside the target under a hidden
    // name, and six more characters complete it.
    const QString predpona = subor::PredponaDocasnych(QStringLiteral("hry/partia.txt"));
    QVERIFY(predpona.startsWith(QLatin1String("hry/.")));
    const QString cudzi = predpona + QStringLiteral("Xy12ab");
    const QString mrtvy = predpona + QStringLiteral("Qw34cd");
    // Near misses that must stay: five characters after the prefix, eight after it, the temporary
    // name of another game, and a name that is not hidden.
    const QStringList ine{predpona + QStringLiteral("kratk"), predpona + QStringLiteral("dlhsi123"),
                          subor::PredponaDocasnych(QStringLiteral("hry/ina.txt")) + QStringLiteral("Er56gh"),
                          QStringLiteral("hry/partia.txt.Ty78ij")};
    // Written and closed, so nobody holds a lock on them. The live file, `cudzi`, is missing here
    // because the other process creates it.
    for (const QString& meno : ine + QStringList{mrtvy})
        ZapisBajty(meno, "TRUE\r\n0\r\n");
    // The other game: a process that holds its file locked until it is killed.
    int potvrdenie[2];
    // Through the pipe the child tells that its file exists and is locked; without that the first
    // save could run before the lock is taken.
    QCOMPARE(::pipe(potvrdenie), 0);
    const pid_t hra = ::fork();
    if (hra == 0) {
        // O_EXCL makes the open fail if the name exists already, so the file is sure to be the
        // child's own.
        const int fd = ::open(QFile::encodeName(cudzi).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ::flock(fd, LOCK_EX);
        ::write(fd, "TRUE\r\n", 6);
        ::write(potvrdenie[1], "x", 1);
        // The child must never return into the test, or two processes would run the rest of it. It
        // holds the lock until it is killed, when the system closes the file and frees the lock.
        for (;;)
            ::pause();
    }
    // Ends the child on every way out of the test, because a QCOMPARE that fails returns early.
    struct Koniec {
        pid_t hra;
        void operator()()
        {
            // A failed fork gives -1, and kill with -1 would signal every process it may reach; 0
            // means the child has already been ended.
            if (hra > 0) {
                ::kill(hra, SIGKILL);
                ::waitpid(hra, nullptr, 0);
            }
            // Makes the call in the destructor do nothing after an explicit one, so a number that
            // may since belong to another process is not signalled.
            hra = 0;
        }
        ~Koniec() { (*this)(); }
    } koniec{hra};
    char x = 0;
    // Blocks until the child has written its byte, which it does after taking the lock.
    QCOMPARE(::read(potvrdenie[0], &x, 1), ssize_t(1));
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    const auto uloz = [&] { plocha.Save(QStringLiteral("hry/partia"), true, 0, 0, 1, QStringLiteral("sorvik1.bmp")); };
    uloz();
    const QByteArray cela = Precitaj(QStringLiteral("hry/partia.txt"));
    // 8 header lines and 2 for each of the 20 cells.
    QCOMPARE(cela.count("\r\n"), 48);
    QVERIFY(QFile::exists(cudzi));
    QVERIFY(!QFile::exists(mrtvy));
    // Waiting for the child inside the call matters: once it returns, the process is gone and its
    // lock with it, so the next save may remove the file.
    koniec(); // killed as a save may be: its file stays, unlocked
    uloz();
    QCOMPARE(Precitaj(QStringLiteral("hry/partia.txt")), cela);
    QStringList zostali = QDir(QStringLiteral("hry")).entryList(QDir::Files | QDir::Hidden);
    QStringList ocakavane{QStringLiteral("partia.txt")};
    for (const QString& meno : ine)
        ocakavane << QFileInfo(meno).fileName();
    zostali.sort();
    ocakavane.sort();
    // The full list is compared, so the file of the killed process must be gone, the second save
    // must have left nothing of its own, and the near misses must all be there.
    QCOMPARE(zostali, ocakavane);
    ::close(potvrdenie[0]);
    ::close(potvrdenie[1]);
}

void TestSubor::hostileFilesAreBounded_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("chyba");
    // An error quotes at most the start of a wrong value: 60 characters and an ellipsis, here from
    // a line of 300 MB.
    const QString nuly(60, QChar(0));
    QTest::newRow("one line of 300 MB") << "dlhy" << "EConvertError: \"" + nuly + "…\" is an invalid integer";
    QTest::newRow("a million lines after a game") << "milion" << "";
    QTest::newRow("a million empty lines") << "prazdne" << "EConvertError: \"\" is an invalid integer";
    QTest::newRow("width 2000000000") << "sirka"
                                      << "ENieJeHra: Súbor nie je uložená hra: na riadku 6 je šírka 2000000000, povolené je 1 až 9.";
    // Which rule random bytes break first is of no interest; "*" asks only that the load fails
    // with some message.
    QTest::newRow("random bytes") << "binarny" << "*";
    // Line 5 names a picture that would never end, never answer or fill the memory.
    const QString obrazok = QStringLiteral("EFOpenError: Unable to open file \"%1\"");
    QTest::newRow("card set is a pipe") << "rura" << obrazok.arg("rura.bmp");
    QTest::newRow("card set links to /dev/zero") << "nula" << obrazok.arg("nula.bmp");
    QTest::newRow("card set claims 5500 x 5500 run-length pixels") << "rle" << obrazok.arg("rle.bmp");
}

// Time in proportion to the file at most, memory not in proportion to it at all.
// Pictures: a pipe, a link to a device, and an RLE picture of 1 KB that claims 30 M pixels.
void TestSubor::hostileFilesAreBounded()
{
    QFETCH(QString, druh);
    QFETCH(QString, chyba);
    Priecinok priecinok;
    {
        // The inner block closes the file, and so writes out its buffer, before Load opens it.
        QFile subor(QStringLiteral("hra.txt"));
        QVERIFY(subor.open(QIODevice::WriteOnly));
        if (druh == QLatin1String("dlhy")) {
            subor.write(Spoj(Riadky(5).mid(0, 5)));
            QVERIFY(subor.resize(subor.pos() + 300LL * 1024 * 1024)); // sparse: 300 MB of NULs
            QVERIFY(subor.seek(subor.size()));
            subor.write("\r\n9\r\n");
        } else if (druh == QLatin1String("milion")) {
            // The game is complete before the extra lines, so the load succeeds without needing
            // them.
            subor.write(Spoj(Riadky(9)) + QByteArray("9\r\n").repeated(1000000));
        } else if (druh == QLatin1String("prazdne")) {
            subor.write(QByteArray("\r\n").repeated(1000000));
        } else if (druh == QLatin1String("sirka")) {
            subor.write(Spoj(Zmen(Riadky(5), 5, "2000000000")));
        } else if (druh == QLatin1String("rura") || druh == QLatin1String("nula") || druh == QLatin1String("rle")) {
            subor.write(Spoj(Zmen(Riadky(5), 4, druh.toLatin1() + ".bmp")));
            QVERIFY(VytvorNepriatelskyObrazok(druh));
        } else {
            // A fixed seed gives the same bytes in each run, so a failure can be repeated.
            QRandomGenerator nahoda(7);
            QByteArray bajty(1 << 20, '\0');
            // fillRange counts 32-bit numbers, not bytes: 1,048,576 bytes are 262,144 of them.
            nahoda.fillRange(reinterpret_cast<quint32*>(bajty.data()), bajty.size() / 4);
            subor.write(bajty);
        }
    }
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    // Read after the board and canvas exist, so that their memory is not charged to the load.
    const qint64 pamatPred = NajvacsiaPamatKb();
    QElapsedTimer cas;
    cas.start();
    const QString sprava = Chyba([&] { plocha.Load(QStringLiteral("hra.txt")); });
    QVERIFY2(cas.elapsed() < 20000, qPrintable(QString::number(cas.elapsed())));
    // The figures are in kB, so the bound is 32 MB; keeping the 300 MB line in memory would go far
    // beyond it.
    QVERIFY2(NajvacsiaPamatKb() - pamatPred < 32 * 1024, qPrintable(QString::number(NajvacsiaPamatKb() - pamatPred)));
    // The message quotes parts of the file, so its length has to be bounded as well.
    QVERIFY2(sprava.size() < 200, qPrintable(sprava));
    if (chyba == QLatin1String("*"))
        QVERIFY(!sprava.isEmpty());
    else
        QCOMPARE(sprava, chyba);
    // Checked for the row that loads as well as for those that fail.
    QVERIFY(Pole.empty());
}

// Starts without a GUI application, so no display is needed; the boards draw on QImage only.
QTEST_GUILESS_MAIN(TestSubor)
#include "tst_subor.moc"
