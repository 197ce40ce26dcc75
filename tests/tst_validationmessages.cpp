/*
 * Checks that ValidationMessages maps each Id_length value to one fixed text, with data rows
 * feeding a single test method. Several ids share a text. The diameter ids, IdNone and the id 13
 * give an empty string. Every non-empty text must end in " !".
 */
#include "validationmessages.h"

#include <QtTest>

class TestValidationMessages : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
};

void TestValidationMessages::message_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    // Written as UTF-16 literals so that a wrong decoding of the UTF-8 texts shows.
    const QString longTooShort = QStringLiteral("Za krótki pręt wzdłużny !");
    // Each too-short text is reached from two ids. Each overhang text is reached from the first
    // and the second overhang id of one direction.
    const QString transTooShort = QStringLiteral("Za krótki pręt poprzeczny !");
    const QString longOverhang = QStringLiteral("Za duży wypust, zwiększ długość pręta wzdłużnego !");
    const QString transOverhang = QStringLiteral("Za duży wypust, zwiększ długość pręta poprzecznego !");

    QTest::newRow("length") << int(IdLength) << longTooShort;
    QTest::newRow("width") << int(IdWidth) << transTooShort;
    QTest::newRow("spacingLong") << int(IdSpacingLong)
            << QStringLiteral("Odstęp wzdłużny większy od długości pręta !");
    QTest::newRow("spacingTrans") << int(IdSpacingTrans)
            << QStringLiteral("Odstęp poprzeczny większy od długości pręta !");
    QTest::newRow("overhangLong1") << int(IdOverhangLong1) << longOverhang;
    QTest::newRow("overhangLong2") << int(IdOverhangLong2) << longOverhang;
    QTest::newRow("overhangTrans1") << int(IdOverhangTrans1) << transOverhang;
    QTest::newRow("overhangTrans2") << int(IdOverhangTrans2) << transOverhang;
    QTest::newRow("diameterLong") << int(IdDiameterLong) << QString();
    QTest::newRow("diameterTrans") << int(IdDiameterTrans) << QString();
    // A further rod needs room along the rods of the other direction.
    QTest::newRow("countLong") << int(IdCountLong) << transTooShort;
    QTest::newRow("countTrans") << int(IdCountTrans) << longTooShort;
    QTest::newRow("none") << int(IdNone) << QString();
    // 13 is cast to Id_length below, and like IdNone it must give an empty string.
    QTest::newRow("unknown id") << 13 << QString();
}

void TestValidationMessages::message()
{
    QFETCH(int, id);
    QFETCH(QString, text);

    // A const object is used, so message() must be callable on const.
    const ValidationMessages messages;
    const QString message = messages.message(Id_length(id));
    QCOMPARE(message, text);
    // A second call on the same object must return the same text, so a message does not depend on
    // earlier calls.
    QCOMPARE(messages.message(Id_length(id)), message);
    if (!message.isEmpty())
        QVERIFY(message.endsWith(" !"));
}

QTEST_GUILESS_MAIN(TestValidationMessages)
#include "tst_validationmessages.moc"
