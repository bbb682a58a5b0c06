#include "dialogy.h"
#include "fixtures.h"
#include "rtl.h"

#include <QFile>
#include <QImageReader>

#include <array>
#include <QtTest>

class TestRtl : public QObject {
    Q_OBJECT
private slots:
    void strToInt_data();
    void strToInt();
    void strToBool_data();
    void strToBool();
    void longTextIsQuotedShort();
    void quoteCutsBetweenWholeCharacters_data();
    void quoteCutsBetweenWholeCharacters();
    void errorReportText_data();
    void errorReportText();
    void fileLookupIgnoresCase();
    void unreadablePictures_data();
    void unreadablePictures();
    void bmpRowOrderAndPadding_data();
    void bmpRowOrderAndPadding();
};

void TestRtl::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("hodnota");
    QTest::newRow("plain") << "750" << true << 750;
    QTest::newRow("negative") << "-3" << true << -3;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("int32 max") << "2147483647" << true << 2147483647;
    QTest::newRow("int32 min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("past int32") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("blank inside") << "1 0" << false << 0;
    QTest::newRow("leading blank") << " 5" << false << 0;
    QTest::newRow("word") << "TRUE" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
}

void TestRtl::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, hodnota);
    try {
        QCOMPARE(rtl::StrToInt(text), hodnota);
        QVERIFY(ok);
    } catch (const rtl::EConvertError& e) {
        QVERIFY(!ok);
        QCOMPARE(e.Message(), QStringLiteral("\"%1\" is an invalid integer").arg(text));
    }
}

void TestRtl::strToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("hodnota");
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("true") << "true" << true << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("-2") << "-2" << true << true;
    QTest::newRow("yes") << "yes" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestRtl::strToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, hodnota);
    try {
        QCOMPARE(rtl::StrToBool(text), hodnota);
        QVERIFY(ok);
    } catch (const rtl::EConvertError& e) {
        QVERIFY(!ok);
        QCOMPARE(e.Message(), QStringLiteral("\"%1\" is not a valid boolean.").arg(text));
    }
}

void TestRtl::longTextIsQuotedShort()
{
    const QString dlhy(10'000'000, u'9');
    try {
        rtl::StrToInt(dlhy);
        QFAIL("a ten-million-digit number converted");
    } catch (const rtl::EConvertError& e) {
        QVERIFY(e.Message().size() < 100);
        QVERIFY(e.Message().startsWith(QStringLiteral("\"999")));
    }
}

void TestRtl::quoteCutsBetweenWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("citat");
    const QString a59(59, u'a');
    const QString a60(60, u'a');
    QTest::newRow("60 characters kept whole") << a60 << a60;
    QTest::newRow("61 characters cut to 60") << a60 + u'b' << a60 + u'…';
    QTest::newRow("Slovak letters") << QString(70, u'ž') << QString(60, u'ž') + u'…';
    // U+1F600 is two UTF-16 units; here they would be the 60th and 61st.
    QTest::newRow("surrogate pair at the cut") << a59 + QStringLiteral("\U0001F600bbb") << a59 + u'…';
    QTest::newRow("surrogate pair before the cut") << QString(58, u'a') + QStringLiteral("\U0001F600bbb")
                                                   << QString(58, u'a') + QStringLiteral("\U0001F600…");
    // "é" as a letter and a combining accent, the accent the 61st unit.
    QTest::newRow("accent after the cut") << a59 + QStringLiteral("e\u0301xyz") << a59 + u'…';
}

void TestRtl::quoteCutsBetweenWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, citat);
    QCOMPARE(rtl::Citat(text), citat);
    // The same cut reaches the messages that quote a file's text.
    try {
        rtl::StrToInt(text);
        QFAIL("text converted to a number");
    } catch (const rtl::EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("\"%1\" is an invalid integer").arg(citat));
        QCOMPARE(QString::fromUtf8(e.Message().toUtf8()), e.Message()); // no half of a pair
    }
}

void TestRtl::errorReportText_data()
{
    QTest::addColumn<QString>("sprava");
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop added") << "File not found"
        << "File not found.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    QTest::newRow("full stop kept") << "\"yes\" is not a valid boolean."
        << "\"yes\" is not a valid boolean.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    QTest::newRow("percent signs kept") << "%1 %2"
        << "%1 %2.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

void TestRtl::errorReportText()
{
    QFETCH(QString, sprava);
    QFETCH(QString, text);
    QCOMPARE(TextChyby(sprava), text);
}

void TestRtl::fileLookupIgnoresCase()
{
    Priecinok priecinok(false);
    UlozPas(QStringLiteral("sorvik1.bmp"), 2);
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("Sorvik1.Bmp")), QStringLiteral("sorvik1.bmp"));
    QCOMPARE(rtl::NacitajBmp(QStringLiteral("SORVIK1.BMP")).size(), QSize(200, 100));
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("nie.bmp")), QStringLiteral("nie.bmp"));
}

void TestRtl::unreadablePictures_data()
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
}

void TestRtl::unreadablePictures()
{
    QFETCH(QByteArray, obsah);
    Priecinok priecinok(false);
    QFile subor(QStringLiteral("zly.bmp"));
    QVERIFY(subor.open(QIODevice::WriteOnly));
    subor.write(obsah);
    subor.close();
    try {
        rtl::NacitajBmp(QStringLiteral("Zly.bmp"));
        QFAIL("a broken picture was read");
    } catch (const rtl::EFOpenError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Unable to open file \"Zly.bmp\""));
    }
}

namespace {
// A 24-bit BI_RGB picture of 3 x 2 pixels, written by hand: rows padded to 12 bytes, stored
// bottom-up for a positive height and top-down for a negative one.
QByteArray Bmp3x2(bool zhoraNadol)
{
    const QRgb horny[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const QRgb dolny[3] = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)};
    QByteArray pixely;
    for (const QRgb* riadok : zhoraNadol ? std::array{horny, dolny} : std::array{dolny, horny}) {
        for (int x = 0; x < 3; ++x)
            for (int zlozka : {qBlue(riadok[x]), qGreen(riadok[x]), qRed(riadok[x])})
                pixely += char(zlozka);
        pixely += QByteArray(3, '\0');
    }
    QByteArray h(54, '\0');
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(54 + pixely.size(), h.data() + 2);
    qToLittleEndian<quint32>(54, h.data() + 10);
    qToLittleEndian<quint32>(40, h.data() + 14);
    qToLittleEndian<qint32>(3, h.data() + 18);
    qToLittleEndian<qint32>(zhoraNadol ? -2 : 2, h.data() + 22);
    qToLittleEndian<quint16>(1, h.data() + 26);
    qToLittleEndian<quint16>(24, h.data() + 28);
    return h + pixely;
}
} // namespace

void TestRtl::bmpRowOrderAndPadding_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("bottom-up") << Bmp3x2(false);
    QTest::newRow("top-down") << Bmp3x2(true);
}

void TestRtl::bmpRowOrderAndPadding()
{
    QFETCH(QByteArray, obsah);
    Priecinok priecinok(false);
    QFile subor(QStringLiteral("maly.bmp"));
    QVERIFY(subor.open(QIODevice::WriteOnly));
    subor.write(obsah);
    subor.close();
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

QTEST_GUILESS_MAIN(TestRtl)
#include "tst_rtl.moc"
