#include "fixtures.h"
#include "obrazok.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestObrazok : public QObject {
    Q_OBJECT
private slots:
    void fileLookupIgnoresCase();
    void unreadablePictures_data();
    void unreadablePictures();
    void runLengthPictures_data();
    void runLengthPictures();
    void bmpRowOrderAndPadding_data();
    void bmpRowOrderAndPadding();
    void largeBmpEveryRowInPlace_data();
    void largeBmpEveryRowInPlace();
    void sizeBound_data();
    void sizeBound();
    void memoryRunningOutIsThePictureError_data();
    void memoryRunningOutIsThePictureError();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
};

void TestObrazok::fileLookupIgnoresCase()
{
    Priecinok priecinok(false);
    UlozPas(QStringLiteral("sorvik1.bmp"), 2);
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("Sorvik1.Bmp")), QStringLiteral("sorvik1.bmp"));
    QCOMPARE(rtl::NacitajBmp(QStringLiteral("SORVIK1.BMP")).size(), QSize(200, 100));
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("nie.bmp")), QStringLiteral("nie.bmp"));
}

namespace {
void UlozSubor(const QString& meno, const QByteArray& obsah)
{
    QFile subor(meno);
    QVERIFY(subor.open(QIODevice::WriteOnly));
    QCOMPARE(subor.write(obsah), obsah.size());
}

// A run-length picture (4 or 8 bits) of `velkost` with two colours, red (0) and blue (1), and
// `kody` as its data.
QByteArray BmpRle(int bity, QSize velkost, const QByteArray& kody)
{
    QByteArray h(14 + 40 + 8, '\0');
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(h.size() + kody.size(), h.data() + 2);
    qToLittleEndian<quint32>(h.size(), h.data() + 10);
    qToLittleEndian<quint32>(40, h.data() + 14);
    qToLittleEndian<qint32>(velkost.width(), h.data() + 18);
    qToLittleEndian<qint32>(velkost.height(), h.data() + 22);
    qToLittleEndian<quint16>(1, h.data() + 26);
    qToLittleEndian<quint16>(bity, h.data() + 28);
    qToLittleEndian<quint32>(bity == 4 ? 2 : 1, h.data() + 30);
    qToLittleEndian<quint32>(kody.size(), h.data() + 34);
    qToLittleEndian<quint32>(2, h.data() + 46);
    qToLittleEndian<quint32>(0x00ff0000, h.data() + 54);
    qToLittleEndian<quint32>(0x000000ff, h.data() + 58);
    return h + kody;
}

// 3 x 2, rows bottom-up: red, blue, red given as they are (padded to two bytes), then blue thrice
// as one run, each row ended; `riadkov` of those rows, then the end of the picture if `koniec`.
QByteArray Rle3x2(int bity, int riadkov = 2, bool koniec = true)
{
    const QByteArray riadky[] = {QByteArray::fromHex(bity == 8 ? "0003000100000000" : "000301000000"),
                                 QByteArray::fromHex(bity == 8 ? "03010000" : "03110000")};
    QByteArray kody;
    for (int i = 0; i < riadkov; ++i)
        kody += riadky[i];
    return BmpRle(bity, QSize(3, 2), kody + (koniec ? QByteArray::fromHex("0001") : QByteArray()));
}
} // namespace

void TestObrazok::unreadablePictures_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QImage obrazok(100, 100, QImage::Format_RGB32);
    obrazok.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    obrazok.save(&buffer, "BMP");
    QByteArray png;
    QBuffer bufferPng(&png);
    bufferPng.open(QIODevice::WriteOnly);
    obrazok.save(&bufferPng, "PNG");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture\n");
    QTest::newRow("PNG") << png;
    QTest::newRow("header only") << bmp.left(54);
    QTest::newRow("truncated pixels") << bmp.left(bmp.size() / 2);
    QByteArray obrovsky = bmp.left(54);
    qToLittleEndian<qint32>(1'000'000, obrovsky.data() + 18);
    qToLittleEndian<qint32>(1'000'000, obrovsky.data() + 22);
    QTest::newRow("huge claimed size") << obrovsky;
    // 120 bytes whose data ends at once, claiming as many pixels as a picture may hold.
    for (int bity : {8, 4}) {
        const QByteArray r = "RLE" + QByteArray::number(bity);
        QTest::newRow(r + " of 4096 x 2048 ending at once")
            << BmpRle(bity, QSize(4096, 2048), QByteArray::fromHex("0001").leftJustified(58, '\0'));
        QTest::newRow(r + " ending a row short") << Rle3x2(bity, 1);
        QTest::newRow(r + " cut short after a row") << Rle3x2(bity, 1, false);
    }
}

void TestObrazok::unreadablePictures()
{
    QFETCH(QByteArray, obsah);
    Priecinok priecinok(false);
    UlozSubor(QStringLiteral("zly.bmp"), obsah);
    try {
        rtl::NacitajBmp(QStringLiteral("Zly.bmp"));
        QFAIL("a broken picture was read");
    } catch (const rtl::EFOpenError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Unable to open file \"Zly.bmp\""));
    }
}

namespace {
// `obrazok` as a 24-bit BI_RGB file written by hand, rows padded to four bytes, stored bottom-up
// for a positive height and top-down for a negative one.
QByteArray Bmp24(const QImage& obrazok, bool zhoraNadol)
{
    QByteArray pixely;
    for (int i = 0; i < obrazok.height(); ++i) {
        const int y = zhoraNadol ? i : obrazok.height() - 1 - i;
        for (int x = 0; x < obrazok.width(); ++x) {
            const QRgb p = obrazok.pixel(x, y);
            pixely += char(qBlue(p));
            pixely += char(qGreen(p));
            pixely += char(qRed(p));
        }
        pixely += QByteArray((4 - obrazok.width() * 3 % 4) % 4, '\0');
    }
    QByteArray h(54, '\0');
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(54 + pixely.size(), h.data() + 2);
    qToLittleEndian<quint32>(54, h.data() + 10);
    qToLittleEndian<quint32>(40, h.data() + 14);
    qToLittleEndian<qint32>(obrazok.width(), h.data() + 18);
    qToLittleEndian<qint32>(zhoraNadol ? -obrazok.height() : obrazok.height(), h.data() + 22);
    qToLittleEndian<quint16>(1, h.data() + 26);
    qToLittleEndian<quint16>(24, h.data() + 28);
    return h + pixely;
}

// 3 x 2 pixels: each row of 9 bytes padded to 12.
QByteArray Bmp3x2(bool zhoraNadol)
{
    QImage obrazok(3, 2, QImage::Format_RGB32);
    const QRgb pixely[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                               {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            obrazok.setPixel(x, y, pixely[y][x]);
    return Bmp24(obrazok, zhoraNadol);
}
} // namespace

void TestObrazok::runLengthPictures_data()
{
    QTest::addColumn<int>("bity");
    QTest::newRow("RLE8") << 8;
    QTest::newRow("RLE4") << 4;
}

// A whole run-length picture is read, every row, pixel for pixel.
void TestObrazok::runLengthPictures()
{
    QFETCH(int, bity);
    Priecinok priecinok(false);
    UlozSubor(QStringLiteral("rle.bmp"), Rle3x2(bity));
    const QRgb r = qRgb(255, 0, 0), b = qRgb(0, 0, 255);
    QImage ocakavany(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) {
        ocakavany.setPixel(x, 0, b);
        ocakavany.setPixel(x, 1, x == 1 ? b : r);
    }
    QCOMPARE(rtl::NacitajBmp(QStringLiteral("rle.bmp")), ocakavany);
}

void TestObrazok::bmpRowOrderAndPadding_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("bottom-up") << Bmp3x2(false);
    QTest::newRow("top-down") << Bmp3x2(true);
}

void TestObrazok::bmpRowOrderAndPadding()
{
    QFETCH(QByteArray, obsah);
    Priecinok priecinok(false);
    UlozSubor(QStringLiteral("maly.bmp"), obsah);
    const QImage obrazok = rtl::NacitajBmp(QStringLiteral("maly.bmp"));
    QCOMPARE(obrazok.size(), QSize(3, 2));
    QCOMPARE(obrazok.format(), QImage::Format_RGB32);
    QCOMPARE(obrazok.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(obrazok.pixel(2, 0), qRgb(0, 0, 255));
    QCOMPARE(obrazok.pixel(0, 1), qRgb(10, 20, 30));
    QCOMPARE(obrazok.pixel(2, 1), qRgb(70, 80, 90));
    // The general reader, which takes every other kind of BMP, sees the same picture.
    QImage vseobecne;
    QVERIFY(QImageReader(QStringLiteral("maly.bmp"), "bmp").read(&vseobecne));
    QCOMPARE(vseobecne.convertToFormat(QImage::Format_RGB32), obrazok);
}

void TestObrazok::largeBmpEveryRowInPlace_data()
{
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<bool>("zhoraNadol");
    // 101 pixels pad each row by one byte; 700 such rows fill several pieces of the read, the
    // last one short.
    QTest::newRow("odd width, bottom-up") << QSize(101, 700) << false;
    QTest::newRow("odd width, top-down") << QSize(101, 700) << true;
    QTest::newRow("card set, top-down") << QSize(1800, 100) << true;
}

// A picture whose pixels take more than one read lands with every row in its place.
void TestObrazok::largeBmpEveryRowInPlace()
{
    QFETCH(QSize, velkost);
    QFETCH(bool, zhoraNadol);
    Priecinok priecinok(false);
    const QImage vzor = Vzor(velkost);
    UlozSubor(QStringLiteral("velky.bmp"), Bmp24(vzor, zhoraNadol));
    QCOMPARE(rtl::NacitajBmp(QStringLiteral("velky.bmp")), vzor);
}

void TestObrazok::sizeBound_data()
{
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("precitany");
    QTest::newRow("double-size card set") << QSize(3600, 200) << QImage::Format_RGB32 << true;
    QTest::newRow("six-fold card set") << QSize(10800, 600) << QImage::Format_RGB32 << true;
    QTest::newRow("8 M pixels") << QSize(4096, 2048) << QImage::Format_RGB32 << true;
    QTest::newRow("one column more") << QSize(4097, 2048) << QImage::Format_RGB32 << false;
    QTest::newRow("a side too long") << QSize(16385, 1) << QImage::Format_RGB32 << false;
    // Every other kind of BMP goes to the general reader, under the same bound.
    QTest::newRow("8 bits, double-size card set") << QSize(3600, 200) << QImage::Format_Indexed8 << true;
    QTest::newRow("8 bits, one column more") << QSize(4097, 2048) << QImage::Format_Indexed8 << false;
}

// A card set or card back of the game, double and six-fold size included, is read whole; a
// picture of more pixels is refused before anything is allocated for it.
void TestObrazok::sizeBound()
{
    QFETCH(QSize, velkost);
    QFETCH(QImage::Format, format);
    QFETCH(bool, precitany);
    Priecinok priecinok(false);
    const QImage ulozeny = Vzor(velkost).convertToFormat(format);
    QVERIFY(ulozeny.save(QStringLiteral("velky.bmp"), "BMP"));
    try {
        const QImage precitane = rtl::NacitajBmp(QStringLiteral("velky.bmp"));
        QVERIFY(precitany);
        QCOMPARE(precitane, ulozeny.convertToFormat(QImage::Format_RGB32));
    } catch (const rtl::EFOpenError& e) {
        QVERIFY(!precitany);
        QCOMPARE(e.Message(), QStringLiteral("Unable to open file \"velky.bmp\""));
    }
}

void TestObrazok::memoryRunningOutIsThePictureError_data()
{
    QTest::addColumn<int>("bity");
    QTest::newRow("24 bits, read row by row") << 24;
    QTest::newRow("8 bits, read whole by the general reader") << 8;
}

// A 2048 x 2048 picture is read with 2 MB of address space to spare, so that some allocation of
// the reading fails; whichever it is, the player reads the one picture error. It runs in a fresh
// copy of this program, and the file is written a row at a time, so that no large block freed
// earlier can serve the reading.
void TestObrazok::memoryRunningOutIsThePictureError()
{
    QFETCH(int, bity);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator takes the address space its own way");
#endif
    if (!qEnvironmentVariableIsSet("PEXESO_TEST_PAMAT")) {
        QProcess kopia;
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert(QStringLiteral("PEXESO_TEST_PAMAT"), QStringLiteral("1"));
        kopia.setProcessEnvironment(prostredie);
        kopia.setProcessChannelMode(QProcess::MergedChannels);
        kopia.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("memoryRunningOutIsThePictureError:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(kopia.waitForFinished(60000));
        QVERIFY2(kopia.exitStatus() == QProcess::NormalExit && kopia.exitCode() == 0, kopia.readAll().constData());
        return;
    }
    Priecinok priecinok(false);
    {
        const int strana = 2048;
        const int paleta = bity == 8 ? 256 * 4 : 0;
        const int riadok = strana * bity / 8;
        QByteArray h(54 + paleta, '\0');
        h[0] = 'B';
        h[1] = 'M';
        qToLittleEndian<quint32>(h.size() + riadok * strana, h.data() + 2);
        qToLittleEndian<quint32>(h.size(), h.data() + 10);
        qToLittleEndian<quint32>(40, h.data() + 14);
        qToLittleEndian<qint32>(strana, h.data() + 18);
        qToLittleEndian<qint32>(strana, h.data() + 22);
        qToLittleEndian<quint16>(1, h.data() + 26);
        qToLittleEndian<quint16>(quint16(bity), h.data() + 28);
        for (int i = 0; i < paleta / 4; ++i)
            h[54 + 4 * i] = h[55 + 4 * i] = h[56 + 4 * i] = char(i);
        QFile subor(QStringLiteral("velky.bmp"));
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.write(h);
        const QByteArray rad(riadok, '\x40');
        for (int y = 0; y < strana; ++y)
            subor.write(rad);
    }
    QFile stav(QStringLiteral("/proc/self/status"));
    QVERIFY(stav.open(QIODevice::ReadOnly));
    rlim_t pouzite = 0;
    for (const QByteArray& r : stav.readAll().split('\n'))
        if (r.startsWith("VmSize:"))
            pouzite = r.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
    QVERIFY(pouzite > 0);
    rlimit povodny {};
    QCOMPARE(::getrlimit(RLIMIT_AS, &povodny), 0);
    rlimit tesny = povodny;
    tesny.rlim_cur = pouzite + 2 * 1024 * 1024;
    QString sprava;
    QCOMPARE(::setrlimit(RLIMIT_AS, &tesny), 0);
    try {
        rtl::NacitajBmp(QStringLiteral("velky.bmp"));
    } catch (const rtl::Exception& e) {
        sprava = e.Message();
    } catch (const std::bad_alloc&) {
        sprava = QStringLiteral("Out of memory");
    }
    QCOMPARE(::setrlimit(RLIMIT_AS, &povodny), 0);
    QCOMPARE(sprava, QStringLiteral("Unable to open file \"velky.bmp\""));
}

void TestObrazok::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("druh");
    QTest::newRow("a pipe") << "rura";
    QTest::newRow("a link to /dev/zero") << "nula";
}

// Only regular files are pictures, after following links; the reader never waits on a pipe.
void TestObrazok::specialFilesAreRefused()
{
    QFETCH(QString, druh);
    Priecinok priecinok(false);
    const char* meno = "pozadie.bmp";
    if (druh == QLatin1String("rura"))
        QCOMPARE(::mkfifo(meno, 0600), 0);
    else
        QCOMPARE(::symlink("/dev/zero", meno), 0);
    try {
        rtl::NacitajBmp(QStringLiteral("Pozadie.bmp"));
        QFAIL("a special file was read as a picture");
    } catch (const rtl::EFOpenError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Unable to open file \"Pozadie.bmp\""));
    }
}

QTEST_GUILESS_MAIN(TestObrazok)
#include "tst_obrazok.moc"
