/*
 * Checks the conversions and messages of rtl against tables of inputs and expected results: whole
 * numbers and booleans read from text, the shortened quoting of that text, and the wording of
 * system file errors. Each _data method fills the rows that Qt Test hands one by one to the slot
 * of the same name. The conversions report bad text by throwing EConvertError, so their tests have
 * two ways to pass: the right value, or the exact message. The quoting tests then tie Citat to
 * those messages, which must cut long text at the same place. The tests share no state and may run
 * in any order.
 */
#include "rtl.h"

#include <cerrno>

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
    void fileErrorsInTheRunTimesWords_data();
    void fileErrorsInTheRunTimesWords();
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
    // 2147483648 does not fit an int before the minus is applied, so the number is written as long
    // long and then cast; the column holds an int and takes only that type.
    QTest::newRow("int32 min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("past int32") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("blank inside") << "1 0" << false << 0;
    // QString::toInt would skip this blank; StrToInt must refuse it.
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
        // An exception thrown inside QCOMPARE leaves the macro and lands in the catch below. A bad
        // row that converted quietly to 0 would match hodnota, and QVERIFY(ok) is what fails it.
        QCOMPARE(rtl::StrToInt(text), hodnota);
        QVERIFY(ok);
    } catch (const rtl::EConvertError& e) {
        QVERIFY(!ok);
        // The rows are shorter than the length at which quoting cuts, so the message holds the
        // text whole.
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
    // Numbers count as well as words: 0 is false, while 1 and even -2 are true.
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
        // The quote is at most 60 characters and an ellipsis, so the message comes to 61 + 2
        // quotation marks + 22 for the wording = 85, however long the input is.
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
    // The ellipsis comes on top of the 60 characters kept, so a text of 61 gives a result just as
    // long as itself.
    QTest::newRow("61 characters cut to 60") << a60 + u'b' << a60 + u'…';
    // The limit counts UTF-16 units, not bytes: ž is one unit but two bytes in UTF-8, and 60 of
    // them are kept.
    QTest::newRow("Slovak letters") << QString(70, u'ž') << QString(60, u'ž') + u'…';
    // U+1F600 is two UTF-16 units; here they would be the 60th and 61st.
    QTest::newRow("surrogate pair at the cut") << a59 + QStringLiteral("\U0001F600bbb") << a59 + u'…';
    // The pair takes units 59 and 60, so it fits whole and the cut falls right behind it.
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
        // No row's text is a number, so this call has to throw.
        rtl::StrToInt(text);
        QFAIL("text converted to a number");
    } catch (const rtl::EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("\"%1\" is an invalid integer").arg(citat));
        QCOMPARE(QString::fromUtf8(e.Message().toUtf8()), e.Message()); // no half of a pair
    }
}

void TestRtl::fileErrorsInTheRunTimesWords_data()
{
    QTest::addColumn<int>("chyba");
    QTest::addColumn<QString>("citanie");
    QTest::addColumn<QString>("zapis");
    // The two columns differ here because writing creates a missing file: when the system still
    // finds nothing, it is the folder that is missing.
    QTest::newRow("no such file or folder") << ENOENT << "File not found" << "Path not found";
    QTest::newRow("a file where a folder should be") << ENOTDIR << "Path not found" << "Path not found";
    QTest::newRow("name too long") << ENAMETOOLONG << "Path not found" << "Path not found";
    QTest::newRow("links in a loop") << ELOOP << "Path not found" << "Path not found";
    QTest::newRow("no right") << EACCES << "Access denied" << "Access denied";
    QTest::newRow("a link planted in a sticky folder") << EPERM << "Access denied" << "Access denied";
    QTest::newRow("read-only file system") << EROFS << "Access denied" << "Access denied";
    QTest::newRow("a folder") << EISDIR << "Access denied" << "Access denied";
    QTest::newRow("disk full") << ENOSPC << "Disk full" << "Disk full";
    QTest::newRow("quota") << EDQUOT << "Disk full" << "Disk full";
    QTest::newRow("file size limit") << EFBIG << "Disk full" << "Disk full";
    QTest::newRow("too many files") << EMFILE << "Too many open files" << "Too many open files";
    QTest::newRow("no memory") << ENOMEM << "Out of memory" << "Out of memory";
    QTest::newRow("input/output error") << EIO << "Disk read error" << "Disk write error";
    // EPROTO stands for the codes without wording of their own. They fall back to the disk error,
    // and only the direction, reading or writing, chooses between its two forms.
    QTest::newRow("anything else") << EPROTO << "Disk read error" << "Disk write error";
}

// Whatever the system answers, the player reads the run time's words, never the system's.
void TestRtl::fileErrorsInTheRunTimesWords()
{
    QFETCH(int, chyba);
    QFETCH(QString, citanie);
    QFETCH(QString, zapis);
    // The second argument tells whether the file was being written.
    QCOMPARE(rtl::SpravaSuboru(chyba, false), citanie);
    QCOMPARE(rtl::SpravaSuboru(chyba, true), zapis);
}

QTEST_GUILESS_MAIN(TestRtl)
#include "tst_rtl.moc"
