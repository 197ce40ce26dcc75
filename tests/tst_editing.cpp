// Editing in the preview of the real window, driven by mouse presses and keys
// as a user makes them.
#include "windowuser.h"

#include <QLabel>
#include <QRandomGenerator>

namespace {

QStringList requestLines(const QStringList &lines)
{
    QStringList requests;
    for (const QString &line : lines) {
        if (line.startsWith("Update value signal, id: "))
            requests << line;
    }
    return requests;
}

} // namespace

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedTabThenTypedCount_data();
    void refusedTabThenTypedCount();
    void secondEditorReportsWhenLeft_data();
    void secondEditorReportsWhenLeft();
    void clickedEditorKeepsFocus();

private:
    void addWindowManagerRows();
};

void TestEditing::init()
{
    QLocale::setDefault(QLocale::c());
}

void TestEditing::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestEditing::addWindowManagerRows()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("window manager") << true;
    QTest::newRow("no window manager") << false;
}

void TestEditing::refusedTabThenTypedCount_data()
{
    addWindowManagerRows();
}

// A refused overhang left by Tab, its box closed by Enter, then a typed count:
// once a redraw inside a redraw freed the editors.
void TestEditing::refusedTabThenTypedCount()
{
    QFETCH(bool, windowManager);
    WindowUser user;
    user.windowManager = windowManager;

    user.clickEditor(IdOverhangTrans2);
    user.selectAllAndType("301");
    user.key(Qt::Key_Tab);
    QTRY_COMPARE(user.boxes, QStringList{"Error|Za duży wypust, zwiększ długość pręta poprzecznego !"});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(user.editor(IdOverhangTrans2)->text(), QString("250"));

    auto count = user.child<QSpinBox>("spinBoxVeriticalRods");
    user.click(count);
    user.selectAllAndType("10");
    user.key(Qt::Key_Return);

    QCOMPARE(count->value(), 10);
    QCOMPARE(user.log().mid(3).join('\n'), QStringList({
        "Update value signal, id: 7 value: 301",
        "Handler status: ValueNotChanged",
        "Error msg: Za duży wypust, zwiększ długość pręta poprzecznego !",
        // The editor that Tab moved to is left by the click on the count.
        "Update value signal, id: 4 value: 50",
        "Veritical rods manual value:10",
        "[2400x1200] [150x150] [50x1000] [50x250] [6x6] [7x10] [1x1] [6.39]"}).join('\n'));
    for (int id = 0; id < 10; ++id)
        QVERIFY(!user.editor(id)->signalsBlocked());
}

void TestEditing::secondEditorReportsWhenLeft_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QStringList>("between");

    QTest::newRow("click on the button") << "" << QStringList{};
    QTest::newRow("Tab") << "tab" << QStringList{};
    QTest::newRow("click on a count box") << "count" << QStringList{"Horizontal rods manual value:7"};
    QTest::newRow("click on an arrow") << "arrow" << QStringList{
        "Horizontal up clicked", "Update value signal, id: 10 value: 8", "Handler status: ValueChanged",
        "[2400x1200] [150x10] [50x2210] [50x100] [6x6] [8x15] [1x1] [8.26]"};
    QTest::newRow("click on the credits") << "label" << QStringList{};
    QTest::newRow("click beside the drawing") << "background" << QStringList{};
}

// Length, then transverse spacing: the second editor's 10 is applied however
// the user leaves it, and the sheet is offered with it.
void TestEditing::secondEditorReportsWhenLeft()
{
    QFETCH(QString, leave);
    QFETCH(QStringList, between);

    WindowUser user;
    user.clickEditor(IdLength);
    user.clickEditor(IdSpacingTrans);
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    user.selectAllAndType("10");
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("10"));

    if (leave == "tab")
        user.key(Qt::Key_Tab);
    else if (leave == "count")
        user.click(user.child<QSpinBox>("spinBoxHorizontalRods"));
    else if (leave == "arrow")
        user.click(user.child<QPushButton>("button_horizontal_up"));
    else if (leave == "label")
        user.click(user.child<QLabel>("labelAboutMe"));
    else if (leave == "background")
        user.clickAt(user.view->viewport(), {5, 5});
    user.click(user.child<QPushButton>("pushButtonSaveAsPdf"));
    QTRY_COMPARE(user.offeredNames.size(), 1);

    QStringList expected = {
        "Update value signal, id: 0 value: 2400",
        "Update value signal, id: 3 value: 10",
        "Handler status: ValueChanged",
        "[2400x1200] [150x10] [50x2210] [50x250] [6x6] [7x15] [1x1] [7.73]"};
    if (leave == "tab")
        expected << "Update value signal, id: 2 value: 150";
    expected << between << "Save as PDF clicked";
    QCOMPARE(user.log().mid(3).join('\n'), expected.join('\n'));
    QVERIFY2(user.offeredNames.first().contains("-150x10-"), qPrintable(user.offeredNames.first()));
    QVERIFY(user.boxes.isEmpty());
}

// The editor clicked into while another one reports takes the keys.
void TestEditing::clickedEditorKeepsFocus()
{
    WindowUser user;
    user.clickEditor(IdWidth);
    user.selectAllAndType("1500");
    user.clickEditor(IdOverhangLong1);
    QCOMPARE(user.focusedEditor(), int(IdOverhangLong1));
    QCOMPARE(user.editor(IdWidth)->text(), QString("1500"));
    user.selectAllAndType("20");
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(user.log()), QStringList({"Update value signal, id: 1 value: 1500",
                                                    "Update value signal, id: 4 value: 20"}));
    QCOMPARE(user.editor(IdOverhangLong1)->text(), QString("20"));
    // Enter gives up the focus.
    QCOMPARE(user.focusedEditor(), -1);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
