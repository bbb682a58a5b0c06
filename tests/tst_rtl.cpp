#include "rtl.h"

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

QTEST_GUILESS_MAIN(TestRtl)
#include "tst_rtl.moc"
