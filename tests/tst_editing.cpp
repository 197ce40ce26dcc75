// Editing in the preview of the real window, driven by mouse presses and keys
// as a user makes them.
#include "windowuser.h"

#include <QClipboard>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// What is wrong with a logged mesh line, or nothing.
QString brokenMeshLine(const QString &line)
{
    static const QRegularExpression pattern(
        "^\\[([\\d.]+)x([\\d.]+)\\] \\[([\\d.]+)x([\\d.]+)\\] \\[([-\\d.e]+)x([-\\d.e]+)\\] "
        "\\[([-\\d.e]+)x([-\\d.e]+)\\] \\[([\\d.]+)x([\\d.]+)\\] \\[(\\d+)x(\\d+)\\] \\[[01]x[01]\\] \\[[\\d.]+\\]$");
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return "malformed";
    QVector<double> v;
    for (int i = 1; i <= 12; ++i)
        v << m.captured(i).toDouble();
    const double length = v[0], width = v[1], spacingLong = v[2], spacingTrans = v[3];
    const int nL = int(v[10]), nT = int(v[11]);
    if (nL < 2 || nT < 2)
        return "fewer than two rods";
    for (int i = 4; i < 8; ++i) {
        if (v[i] < 0)
            return "negative overhang";
    }
    // The line rounds to six digits.
    if (qAbs(v[4] + (nT - 1) * spacingTrans + v[5] - length) > 0.01 * (nT + 1))
        return "longitudinal overhangs do not add up";
    if (qAbs(v[6] + (nL - 1) * spacingLong + v[7] - width) > 0.01 * (nL + 1))
        return "transverse overhangs do not add up";
    const bool thin = v[8] >= 2.4 && v[8] <= 4.9 && v[9] >= 2.4 && v[9] <= 4.9;
    if (thin && (length > 3000 || width > 1200))
        return "thin mesh beyond 3000 x 1200";
    return {};
}

// A text for the editor of this id: mostly values the limits take, some
// that they or the mesh refuse, and some that the validator does not accept.
QString typedValue(QRandomGenerator &random, int id)
{
    const QLocale locale;
    const int kind = random.bounded(10);
    if (kind == 0)
        return id == IdOverhangLong1 || id == IdOverhangTrans1 ? QString() : "0";
    if (kind == 1)
        return QString::number(random.bounded(1, 10000));
    if (kind == 2) {
        // The locale's group separator somewhere inside a number.
        QString digits = QString::number(random.bounded(10, 1000));
        return digits.insert(random.bounded(1, digits.size()), locale.groupSeparator());
    }
    switch (id) {
    case IdLength:
        return QString::number(random.bounded(900, 6200));
    case IdWidth:
        return QString::number(random.bounded(350, 2500));
    case IdSpacingLong:
        return QString::number(QList<int>{100, 150, 200, 300, 175}.at(random.bounded(5)));
    case IdSpacingTrans:
        return QString::number(random.bounded(20, 700));
    case IdDiameterLong:
    case IdDiameterTrans:
        return locale.toString(QList<double>{5, 6, 8, 10, 3, 4.5, 2.4, 4.9, 12}.at(random.bounded(9)));
    default:
        return QString::number(random.bounded(0, 400));
    }
}

// The text that the user's keys leave in the editor: the same keys typed
// into a line edit alike, with the editor's validator and length.
QString textAfterTyping(const QLineEdit *edit, const QString &typed)
{
    QLineEdit shadow;
    shadow.setMaxLength(edit->maxLength());
    shadow.setValidator(edit->validator());
    shadow.setText(edit->text());
    shadow.selectAll();
    for (const QChar c : typed)
        shadow.insert(QString(c));
    return shadow.text();
}

// What Enter would report from the editor: the text that a line edit alike
// leaves after Return, or nothing where it does not finish. Leaving the
// editor any other way must report the same.
QString textReported(const QLineEdit *edit)
{
    QLineEdit shadow;
    shadow.setMaxLength(edit->maxLength());
    shadow.setValidator(edit->validator());
    shadow.setText(edit->text());
    QSignalSpy finished(&shadow, &QLineEdit::returnPressed);
    QTest::keyClick(&shadow, Qt::Key_Return);
    return finished.count() ? shadow.text() : QString();
}

// A right click on an editor where it stands now in the view, near an edge
// where the view is scrolled, or the Menu key in the editor with the keys:
// its menu stands whole in sight. Escape closes it. Notes the input made,
// and the editor that the right click went to.
void openMenuNearEdge(WindowUser &user, QRandomGenerator &random, int focused, int *clicked, QString *action)
{
    const int id = random.bounded(10);
    const QPoint at = user.editorPointAsShown(id);
    int opened = -1;
    if (random.bounded(2) && user.editorAtPoint(at) >= 0) {
        *action = QString("right click on editor %1 as it stands").arg(id);
        *clicked = user.editorAtPoint(at);
        QTest::mousePress(user.window->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(user.window->windowHandle(), Qt::RightButton, {}, at);
        opened = *clicked;
    } else if (focused >= 0 && user.window->isActiveWindow()) {
        *action = QString("Menu key in editor %1").arg(focused);
        user.menuKey();
        opened = focused;
    } else {
        *action = "no menu to open";
        return;
    }
    // A box that the report of the editor left raises is answered meanwhile.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (QMenu *menu = user.openMenu(opened)) {
        QVERIFY2(user.menuInSight(menu), qPrintable(*action));
        user.key(Qt::Key_Escape);
    }
}

// One of the keys that a line edit does not use, or Home or End, in the
// editor with the keys.
QString scrollKey(WindowUser &user, QRandomGenerator &random)
{
    const QList<QPair<Qt::Key, QString>> keys = {{Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                                                {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"},
                                                {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}};
    const auto key = keys.at(random.bounded(keys.size()));
    user.key(key.first);
    return key.second;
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
    void clickedEditorKeepsFocus_data();
    void clickedEditorKeepsFocus();
    void boxMakesNoReport_data();
    void boxMakesNoReport();
    void commaEditedInPlace();
    void editorMenuKeepsEdit_data();
    void editorMenuKeepsEdit();
    void doubleClickKeepsEditor_data();
    void doubleClickKeepsEditor();
    void scrollingKeepsEdit();
    void wheelOverCount_data();
    void wheelOverCount();
    void wheelOverPreviewKeepsKeys_data();
    void wheelOverPreviewKeepsKeys();
    void wheelBesidePreview_data();
    void wheelBesidePreview();
    void clickAfterReport_data();
    void clickAfterReport();
    void clicksInPlace_data();
    void clicksInPlace();
    void focusInSight_data();
    void focusInSight();
    void tabOutShowsFocusFrame_data();
    void tabOutShowsFocusFrame();
    void countClickedIntoBox_data();
    void countClickedIntoBox();
    void tabAfterBox_data();
    void tabAfterBox();
    void loneAltKeepsKeys_data();
    void loneAltKeepsKeys();
    void groupSeparatorReportsAlike_data();
    void groupSeparatorReportsAlike();
    void refusedTextShowsMeshValue_data();
    void refusedTextShowsMeshValue();
    void refusedTextTabbedOut_data();
    void refusedTextTabbedOut();
    void givenBackEditorTakesKeys_data();
    void givenBackEditorTakesKeys();
    void menuClosedByClickBeside();
    void menuStandsAboveDrawing();
    void menuOfMovedEditor();
    void doubleClickClosingMenu();
    void doubleClickOnEditorMovedIn();
    void doubleClickOnScrollBar();
    void pressBesideEditors_data();
    void pressBesideEditors();
    void clicksCountedApart_data();
    void clicksCountedApart();
    void multiClickOnMovedEditor_data();
    void multiClickOnMovedEditor();
    void doubleClickIntoBox();
    void multiClickWhereScrollBarShows();
    void tabAfterReturn_data();
    void tabAfterReturn();
    void menuAfterTabBack();
    void pressThroughLines();
    void defaultSizeShowsEverything();
    void smallWindowScrollsToEverything();
    void menuWholeInSight_data();
    void menuWholeInSight();
    void menuKeptOverWheel_data();
    void menuKeptOverWheel();
    void menuOnGivenBackEditor_data();
    void menuOnGivenBackEditor();
    void keysKeepEditorInSight_data();
    void keysKeepEditorInSight();
    void keysScrollWithoutEditor_data();
    void keysScrollWithoutEditor();
    void keyBringsEditorBack();
    void resizeKeepsEditorInSight_data();
    void resizeKeepsEditorInSight();
    void pressedEditorComesIntoSight();
    void randomUser_data();
    void randomUser();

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
    QVERIFY(user.start());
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
    QCOMPARE(logLines().mid(3).join('\n'), QStringList({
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
    QVERIFY(user.start());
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
    // What takes no focus leaves the caret in no editor.
    if (leave == "label" || leave == "background")
        QCOMPARE(user.focusedEditor(), -1);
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
    QCOMPARE(logLines().mid(3).join('\n'), expected.join('\n'));
    QVERIFY2(user.offeredNames.first().contains("-150x10-"), qPrintable(user.offeredNames.first()));
    QVERIFY(user.boxes.isEmpty());
}

void TestEditing::clickedEditorKeepsFocus_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondValue");

    // The new width moves the overhang editor by three units; the new length
    // halves the scale and takes the diameter editor far from the click.
    QTest::newRow("editor moved a little") << int(IdWidth) << "1500" << int(IdOverhangLong1) << "20";
    QTest::newRow("editor moved away") << int(IdLength) << "4800" << int(IdDiameterLong) << "8";
}

// The editor clicked into while another one reports takes the keys, even
// where the report's redraw has moved it from under the pointer.
void TestEditing::clickedEditorKeepsFocus()
{
    QFETCH(int, first);
    QFETCH(QString, value);
    QFETCH(int, second);
    QFETCH(QString, secondValue);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(first);
    user.selectAllAndType(value);
    user.clickEditor(second);
    QCOMPARE(user.focusedEditor(), second);
    QCOMPARE(user.editor(first)->text(), value);
    user.selectAllAndType(secondValue);
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList({
        QString("Update value signal, id: %1 value: %2").arg(first).arg(value),
        QString("Update value signal, id: %1 value: %2").arg(second).arg(secondValue)}));
    QCOMPARE(user.editor(second)->text(), secondValue);
    // Enter gives up the focus.
    QCOMPARE(user.focusedEditor(), -1);
}

void TestEditing::boxMakesNoReport_data()
{
    addWindowManagerRows();
}

// A box that opens over an editor being typed into takes the focus from the
// window and gives it back: the editor reports once, when the user leaves it.
void TestEditing::boxMakesNoReport()
{
    QFETCH(bool, windowManager);
    WindowUser user;
    QVERIFY(user.start());
    user.windowManager = windowManager;
    user.clickEditor(IdWidth);
    user.selectAllAndType("1500");

    QMessageBox::information(user.window, "Kravelo", "Wait");
    QCOMPARE(user.boxes, QStringList{"Kravelo|Wait"});
    QVERIFY(requestLines(logLines()).isEmpty());
    QCOMPARE(user.editor(IdWidth)->text(), QString("1500"));
    user.settle();
    // The window takes the focus back itself where no window manager gives
    // it, and the user types on.
    QVERIFY(user.window->isActiveWindow());
    user.key(Qt::Key_Backspace);
    user.type("1");
    QCOMPARE(user.editor(IdWidth)->text(), QString("1501"));
    user.clickEditor(IdLength);
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 1 value: 1501"});
    QCOMPARE(user.focusedEditor(), int(IdLength));
}

// In the Polish locale the diameter shows 4,5, and changing its last digit
// in place reports 4.8.
void TestEditing::commaEditedInPlace()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdDiameterTrans);
    user.selectAllAndType("4,5");
    user.key(Qt::Key_Return);
    QCOMPARE(user.editor(IdDiameterLong)->text(), QString("4,5"));
    QCOMPARE(user.editor(IdLength)->text(), QString("2400"));

    user.clickEditor(IdDiameterLong);
    user.key(Qt::Key_End);
    user.key(Qt::Key_Backspace);
    user.type("8");
    user.key(Qt::Key_Return);
    QCOMPARE(logLines().mid(3), QStringList({
        "Update value signal, id: 9 value: 4.5", "Handler status: ValueChanged",
        "[2400x1200] [150x150] [50x250] [50x250] [4.5x4.5] [7x15] [1x1] [4.35]",
        "Painter scale updated",
        "Update value signal, id: 8 value: 4.8", "Handler status: ValueChanged",
        "[2400x1200] [150x150] [50x250] [50x250] [4.8x4.8] [7x15] [1x1] [4.95]",
        "Painter scale updated"}));
    QCOMPARE(user.editor(IdDiameterTrans)->text(), QString("4,8"));
}

void TestEditing::editorMenuKeepsEdit_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");

    QTest::newRow("right click, Escape") << "right click" << "Escape" << "" << "100";
    QTest::newRow("right click, click beside it") << "right click" << "click" << "" << "100";
    QTest::newRow("right click, Select All") << "right click" << "Select All" << "120" << "120";
    QTest::newRow("Menu key, Escape") << "Menu key" << "Escape" << "5" << "1005";
}

// The editor's own menu only borrows the focus: nothing reports while it is
// open, the editor has the focus and its text again when it closes, and the
// edit reports once when the user leaves it.
void TestEditing::editorMenuKeepsEdit()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, typed);
    QFETCH(QString, value);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdSpacingTrans);
    user.selectAllAndType("100");
    if (open == "right click")
        user.rightClickEditor(IdSpacingTrans);
    else
        user.menuKey();
    QMenu *menu = user.openMenu(IdSpacingTrans);
    QVERIFY(menu);
    QVERIFY(requestLines(logLines()).isEmpty());

    if (close == "Escape")
        user.key(Qt::Key_Escape);
    else if (close == "click")
        user.clickAt(user.view->viewport(), {5, 5});
    else
        QVERIFY(user.clickMenuEntry(menu, "Select All"));
    QTRY_VERIFY(!user.openMenu(IdSpacingTrans));
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("100"));
    QVERIFY(requestLines(logLines()).isEmpty());
    user.type(typed);
    QCOMPARE(user.editor(IdSpacingTrans)->text(), value);

    user.click(user.child<QPushButton>("pushButtonSaveAsPdf"));
    QTRY_COMPARE(user.offeredNames.size(), 1);
    QCOMPARE(logLines().mid(3).first(), "Update value signal, id: 3 value: " + value);
    QCOMPARE(requestLines(logLines()).size(), 1);
    QCOMPARE(logLines().last(), QString("Save as PDF clicked"));
    QVERIFY2(user.offeredNames.first().contains("-150x" + value + "-"), qPrintable(user.offeredNames.first()));
}

void TestEditing::doubleClickKeepsEditor_data()
{
    QTest::addColumn<bool>("lengthFirst");
    QTest::addColumn<QStringList>("requests");

    // The new length's report redraws at a new scale and moves the spacing
    // editor from under the pointer between the two clicks.
    QTest::newRow("editor moved by the first click") << true << QStringList{
        "Update value signal, id: 0 value: 3000", "Update value signal, id: 3 value: 120"};
    QTest::newRow("editor in place") << false << QStringList{"Update value signal, id: 3 value: 120"};
}

// A double-click belongs to the editor that its first click went to: it
// leaves nothing, and the editor keeps the focus with its number selected.
void TestEditing::doubleClickKeepsEditor()
{
    QFETCH(bool, lengthFirst);
    QFETCH(QStringList, requests);

    WindowUser user;
    QVERIFY(user.start());
    if (lengthFirst) {
        user.clickEditor(IdLength);
        user.selectAllAndType("3000");
    }
    const QPoint at = user.editorPoint(IdSpacingTrans);
    user.doubleClickAt(at);
    if (lengthFirst)
        QVERIFY(user.editorPoint(IdSpacingTrans) != at);
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    QCOMPARE(user.editor(IdSpacingTrans)->selectedText(), QString("150"));
    user.type("120");
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), requests);
}

// The scroll bars and the wheel scroll the preview and nothing else: a
// half-typed value stays in the editor, which keeps the focus.
void TestEditing::scrollingKeepsEdit()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.clickEditor(IdLength);
    user.selectAllAndType("3");

    QScrollBar *vertical = user.view->verticalScrollBar();
    QScrollBar *horizontal = user.view->horizontalScrollBar();
    const int top = vertical->value();
    user.click(vertical);
    user.clickAt(vertical, {vertical->width() / 2, vertical->height() - 3});
    user.clickAt(horizontal, {3, horizontal->height() / 2});
    user.click(horizontal);
    user.wheelAt(user.view->viewport(), -240);
    QVERIFY(vertical->value() != top);

    QVERIFY(requestLines(logLines()).isEmpty());
    QVERIFY(user.boxes.isEmpty());
    QCOMPARE(user.focusedEditor(), int(IdLength));
    user.type("000");
    QCOMPARE(user.editor(IdLength)->text(), QString("3000"));
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 0 value: 3000"});
}

void TestEditing::wheelOverCount_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("report raises a box") << "7000" << QStringList{
        "Update value signal, id: 0 value: 7000", "Handler status: OutOfTheScope"};
    QTest::newRow("no box") << "3000" << QStringList{
        "Update value signal, id: 0 value: 3000", "Handler status: ValueChanged",
        "[3000x1200] [150x150] [50x850] [50x250] [6x6] [7x15] [1x1] [8.66]",
        "Painter scale updated",
        "Horizontal rods manual value:8",
        "[3000x1200] [150x150] [50x850] [50x100] [6x6] [8x15] [1x1] [9.33]"};
}

// A wheel step over a count box leaves the editor the user is in, which
// reports before the count steps. Where the report raises a box, the box uses
// up the step: the count neither steps nor takes the focus.
void TestEditing::wheelOverCount()
{
    QFETCH(QString, length);
    QFETCH(QStringList, expected);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType(length);
    auto count = user.child<QSpinBox>("spinBoxHorizontalRods");
    user.wheelAt(count, 120);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    const bool box = !user.boxes.isEmpty();
    QCOMPARE(count->value(), box ? 7 : 8);
    QCOMPARE(count->hasFocus(), !box);

    user.clickAt(user.view->viewport(), {5, 5});
    QCOMPARE(logLines().mid(3).join('\n'), expected.join('\n'));
    QCOMPARE(user.boxes.size(), box ? 1 : 0);
}

void TestEditing::wheelOverPreviewKeepsKeys_data()
{
    QTest::addColumn<QString>("typed");
    // An editor, or -1 for the drawing and -2 for the vertical scroll bar.
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("reported");

    QTest::newRow("length 200, over the spacing") << "200" << int(IdSpacingTrans) << 120 << "" << "0" << "2000";
    QTest::newRow("length 200, over the drawing") << "200" << -1 << 120 << "" << "0" << "2000";
    QTest::newRow("length 3000, down over the diameter") << "3000" << int(IdDiameterLong) << -120 << "" << "" << "3000";
    QTest::newRow("length 200, Polish") << "200" << int(IdSpacingTrans) << 120 << "polish" << "0" << "2000";
    QTest::newRow("length 200, menu open") << "200" << int(IdSpacingTrans) << 120 << "menu" << "0" << "2000";
    // The view scrolls the editors under the pointer, the length among them.
    QTest::newRow("length 200, 800 x 600, over the length") << "200" << int(IdLength) << -120 << "small" << "0" << "2000";
    QTest::newRow("nothing entered, over the spacing") << "" << int(IdSpacingTrans) << 120 << "" << "5" << "";
    QTest::newRow("nothing entered, 800 x 600") << "" << int(IdSpacingTrans) << -120 << "small" << "5" << "";
    QTest::newRow("length 200, 800 x 600, over the scroll bar") << "200" << -2 << -120 << "small" << "0" << "2000";
}

// A wheel step over the preview scrolls it where it can scroll, and does
// nothing else: it leaves no editor and gives none the focus. The keys stay
// in the editor being typed in, or go nowhere.
void TestEditing::wheelOverPreviewKeepsKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, over);
    QFETCH(int, delta);
    QFETCH(QString, how);
    QFETCH(QString, more);
    QFETCH(QString, reported);
    if (how == "polish")
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    if (how == "small") {
        user.window->resize(800, 600);
        QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    }
    if (typed.isEmpty()) {
        user.clickAt(user.view->viewport(), {5, 5});
    } else {
        user.clickEditor(IdLength);
        user.selectAllAndType(typed);
    }
    if (how == "menu") {
        user.rightClickEditor(IdLength);
        QVERIFY(user.openMenu(IdLength));
    }
    const int entered = typed.isEmpty() ? -1 : int(IdLength);
    QWidget *under = over == -2 ? static_cast<QWidget *>(user.view->verticalScrollBar()) : user.view->viewport();
    const QPoint at = over >= 0 ? user.editorPoint(over) : under->mapTo(user.window, under->rect().center());
    QCOMPARE(user.editorAtPoint(at), qMax(over, -1));
    const int scrolled = user.view->verticalScrollBar()->value();
    for (int step = 0; step < (how == "small" ? 3 : 1); ++step) {
        user.wheelAtPoint(at, delta);
        user.settle();
        QVERIFY(requestLines(logLines()).isEmpty());
        // The open menu has the keys, and stays in sight.
        QVERIFY(user.keysGoTo(how == "menu" ? -1 : entered));
        if (how == "menu")
            QVERIFY(user.openMenu(IdLength) && user.menuInSight(user.openMenu(IdLength)));
    }
    if (how == "small")
        QVERIFY(user.view->verticalScrollBar()->value() != scrolled);
    if (how == "menu") {
        user.key(Qt::Key_Escape);
        QTRY_VERIFY(!user.openMenu(IdLength));
    }
    QVERIFY(user.boxes.isEmpty());
    if (entered >= 0)
        QCOMPARE(user.editor(IdLength)->text(), typed);

    user.type(more);
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()),
             reported.isEmpty() ? QStringList() : QStringList{"Update value signal, id: 0 value: " + reported});
    if (over >= 0 && over != IdLength)
        QCOMPARE(user.editor(over)->text(), over == IdSpacingTrans ? QString("150") : QString("6"));
}

void TestEditing::wheelBesidePreview_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // The count box takes the focus of the step and steps; it reports when
    // the click beside the drawing leaves it.
    QTest::newRow("count box, nothing entered") << "spinBoxHorizontalRods" << "" << QStringList{
        "Horizontal rods manual value:8", "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]"};
    QTest::newRow("credits, typing") << "labelAboutMe" << "2405" << QStringList{
        "Update value signal, id: 0 value: 2401", "Handler status: ValueChanged",
        "[2401x1200] [150x150] [50x251] [50x250] [6x6] [7x15] [1x1] [7.73]", "Painter scale updated"};
    QTest::newRow("Save button, typing") << "pushButtonSaveAsPdf" << "2405" << QStringList{
        "Update value signal, id: 0 value: 2401", "Handler status: ValueChanged",
        "[2401x1200] [150x150] [50x251] [50x250] [6x6] [7x15] [1x1] [7.73]", "Painter scale updated"};
}

// A wheel step over a widget beside the preview leaves the editor only where
// it gives that widget the focus: over a label or a button, the user types on.
void TestEditing::wheelBesidePreview()
{
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    WindowUser user;
    QVERIFY(user.start());
    if (typed.isEmpty()) {
        user.clickAt(user.view->viewport(), {5, 5});
    } else {
        user.clickEditor(IdLength);
        user.selectAllAndType(typed);
    }
    user.wheelAt(user.child<QWidget>(widget), 120);
    user.settle();
    if (!typed.isEmpty()) {
        QVERIFY(user.editor(IdLength)->hasFocus());
        user.key(Qt::Key_Backspace);
        user.type("1");
        user.key(Qt::Key_Return);
    }
    user.clickAt(user.view->viewport(), {5, 5});
    QCOMPARE(logLines().mid(3).join('\n'), expected.join('\n'));
    QVERIFY(user.boxes.isEmpty());
}

void TestEditing::clickAfterReport_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("polish");

    QTest::newRow("spacing 1500, Return") << int(IdSpacingTrans) << "1500" << "Return" << false;
    QTest::newRow("spacing 1500, Tab") << int(IdSpacingTrans) << "1500" << "Tab" << false;
    QTest::newRow("length 3000, Return") << int(IdLength) << "3000" << "Return" << false;
    QTest::newRow("length 3000, Tab, Polish") << int(IdLength) << "3000" << "Tab" << true;
    // The same value moves nothing: the click lands on the editor again.
    QTest::newRow("overhang 250 again, Return") << int(IdOverhangTrans2) << "250" << "Return" << false;
    QTest::newRow("overhang 250 again, Tab") << int(IdOverhangTrans2) << "250" << "Tab" << false;
    // The first click leaves a length of 3000, whose report moves the
    // spacing clicked from under the pointer; Enter or Tab then reports the
    // spacing.
    QTest::newRow("spacing moved by the first click, Return") << int(IdSpacingTrans) << "" << "Return" << false;
    QTest::newRow("spacing moved by the first click, Tab") << int(IdSpacingTrans) << "" << "Tab" << false;
}

// Click, type, click again, report by Return or Tab and click once more
// within the double-click interval: the last click acts where it lands, as a
// press of its own. On an editor it gives that editor the focus with its
// number selected; beside them, no editor has the focus.
void TestEditing::clickAfterReport()
{
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(QString, report);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    QStringList requests;
    if (value.isEmpty()) {
        user.clickEditor(IdLength);
        user.selectAllAndType("3000");
        value = user.editor(id)->text();
        requests << "Update value signal, id: 0 value: 3000";
    } else {
        user.clickEditor(id);
        user.selectAllAndType(value);
    }
    const QPoint at = user.editorPoint(id);
    user.clickAt(user.window, at);
    QVERIFY(user.keysGoTo(id));
    user.key(report == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    requests << QString("Update value signal, id: %1 value: %2").arg(id).arg(value);
    QCOMPARE(requestLines(logLines()), requests);

    const int tabbed = user.focusedEditor();
    QCOMPARE(tabbed >= 0, report == "Tab");
    const int landed = user.editorAtPoint(at);
    user.quickClickAt(user.window, at);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The editor that Tab went on to is left, as tabbing through leaves it.
    if (tabbed >= 0 && tabbed != landed)
        requests << QString("Update value signal, id: %1 value: %2").arg(tabbed).arg(user.editor(tabbed)->text());
    QCOMPARE(requestLines(logLines()), requests);
    QVERIFY(user.keysGoTo(landed));
    QStringList texts;
    for (int other = 0; other < 10; ++other)
        texts << user.editor(other)->text();
    if (landed >= 0)
        QCOMPARE(user.editor(landed)->selectedText(), user.editor(landed)->text());

    user.type("7");
    if (landed >= 0) {
        QCOMPARE(user.editor(landed)->text(), QString("7"));
        texts[landed] = "7";
    }
    for (int other = 0; other < 10; ++other)
        QCOMPARE(user.editor(other)->text(), texts.at(other));
    user.clickAt(user.view->viewport(), {5, 5});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (landed >= 0)
        requests << QString("Update value signal, id: %1 value: 7").arg(landed);
    QCOMPARE(requestLines(logLines()), requests);
}

void TestEditing::clicksInPlace_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("polish");

    QTest::newRow("triple-click on the spacing") << int(IdSpacingTrans) << "" << 3 << "120" << "120" << false;
    // The double-click selects the word under the pointer, "30" of "1 30";
    // leaving cleans "1 9" up to 19.
    const QString grouped = QString("1") + QChar(0xa0) + "300";
    QTest::newRow("double-click on a word, Polish") << int(IdWidth) << grouped << 2 << "9" << "19" << true;
}

// Clicks on the editor that the user is in, which nothing moves: they select
// as a line edit selects, and the editor reports once, when Tab leaves it.
void TestEditing::clicksInPlace()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, clicks);
    QFETCH(QString, then);
    QFETCH(QString, reported);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    if (!typed.isEmpty())
        user.selectAllAndType(typed);
    const QPoint at = user.editorPoint(id);
    user.doubleClickAt(at);
    if (clicks == 3)
        user.quickClickAt(user.window, at);
    QVERIFY(user.keysGoTo(id));
    user.type(then);
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: %1 value: %2").arg(id).arg(reported));
}

void TestEditing::focusInSight_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("focused");

    QTest::newRow("Shift+Tab, 900 x 600") << QSize(900, 600) << int(IdDiameterTrans) << "Shift+Tab" << int(IdSpacingLong);
    QTest::newRow("Shift+Tab, 600 x 400") << QSize(600, 400) << int(IdDiameterTrans) << "Shift+Tab" << int(IdSpacingLong);
    QTest::newRow("Tab, 600 x 400") << QSize(600, 400) << int(IdOverhangLong2) << "Tab" << int(IdSpacingTrans);
    QTest::newRow("shrunk while typing, diameter") << QSize(600, 400) << int(IdDiameterLong) << "shrink" << int(IdDiameterLong);
    QTest::newRow("shrunk while typing, width") << QSize(600, 400) << int(IdWidth) << "shrink" << int(IdWidth);
}

// The editor that takes the keys stands in sight: the view brings the editor
// that Tab or Shift+Tab gives the focus into sight, and keeps the one being
// typed in within sight when the window shrinks.
void TestEditing::focusInSight()
{
    QFETCH(QSize, size);
    QFETCH(int, start);
    QFETCH(QString, input);
    QFETCH(int, focused);

    WindowUser user;
    QVERIFY(user.start());
    if (input != "shrink") {
        user.window->resize(size);
        QTRY_VERIFY(user.view->horizontalScrollBar()->isVisible());
    }
    user.clickEditor(start);
    user.selectAllAndType("1");
    if (input == "shrink") {
        user.window->resize(size);
        QTRY_VERIFY(user.view->horizontalScrollBar()->isVisible());
    } else {
        user.key(input == "Tab" ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(user.focusedEditor(), focused);
    QVERIFY(user.editor(focused)->hasFocus());
    const QRectF shown = user.view->mapToScene(user.view->viewport()->rect()).boundingRect();
    QTRY_VERIFY2(shown.contains(user.editor(focused)->graphicsProxyWidget()->sceneBoundingRect()),
                 qPrintable(QString("%1 %2").arg(user.view->horizontalScrollBar()->value())
                            .arg(user.view->verticalScrollBar()->value())));
}

void TestEditing::tabOutShowsFocusFrame_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");

    QTest::newRow("Tab out of the last editor") << int(IdDiameterLong) << "" << int(Qt::Key_Tab) << "button_horizontal_up";
    QTest::newRow("Tab out of the last editor, typed") << int(IdDiameterLong) << "8" << int(Qt::Key_Tab) << "button_horizontal_up";
    QTest::newRow("Shift+Tab out of the first editor") << int(IdWidth) << "" << int(Qt::Key_Backtab) << "pushButtonSaveAsPdf";
    QTest::newRow("Shift+Tab out of the first editor, typed") << int(IdWidth) << "1000" << int(Qt::Key_Backtab) << "pushButtonSaveAsPdf";
    // Tab from a widget outside the preview, for comparison.
    QTest::newRow("Shift+Tab from the count box") << -1 << "" << int(Qt::Key_Backtab) << "button_horizontal_up";
}

// The widget that Tab or Shift+Tab reaches out of the preview shows its focus
// frame, as it does when Tab comes from any other widget.
void TestEditing::tabOutShowsFocusFrame()
{
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, reached);

    WindowUser user;
    QVERIFY(user.start());
    if (start >= 0)
        user.clickEditor(start);
    else
        user.click(user.child<QSpinBox>("spinBoxHorizontalRods"));
    if (!typed.isEmpty())
        user.selectAllAndType(typed);
    user.key(Qt::Key(key));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    auto widget = user.child<QWidget>(reached);
    QVERIFY(widget->hasFocus());
    QVERIFY(user.focusFrameShown(widget));
}

void TestEditing::countClickedIntoBox_data()
{
    addWindowManagerRows();
}

// A click on a count box leaves a length of 9999, whose box uses up the
// press: the count does not step, but takes the focus after the box, as a
// clicked editor does, and the keys typed next. Of the 9 rods typed, 8 fit.
void TestEditing::countClickedIntoBox()
{
    QFETCH(bool, windowManager);
    WindowUser user;
    QVERIFY(user.start());
    user.windowManager = windowManager;
    user.clickEditor(IdLength);
    user.selectAllAndType("9999");
    auto count = user.child<QSpinBox>("spinBoxHorizontalRods");
    user.click(count);
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QVERIFY(count->hasFocus());
    QCOMPARE(count->value(), 7);
    user.selectAllAndType("9");
    user.key(Qt::Key_Return);
    QCOMPARE(logLines().mid(3).join('\n'), QStringList({
        "Update value signal, id: 0 value: 9999", "Handler status: OutOfTheScope",
        "Horizontal rods manual value:9",
        "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]"}).join('\n'));
}

void TestEditing::tabAfterBox_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("selectAll");

    // Offscreen the window that activates itself after the box is active at
    // once; tst_realediting takes the road where it becomes active later.
    QTest::newRow("activated by a window manager") << true << true;
    QTest::newRow("activated by itself") << false << true;
    QTest::newRow("activated by itself, typed over") << false << false;
}

// Shift+Tab out of a refused spacing: the box is closed by Escape, and the
// editor that Shift+Tab went on to takes the keys, its text selected, and
// reports when Shift+Tab leaves it too.
void TestEditing::tabAfterBox()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, selectAll);

    WindowUser user;
    QVERIFY(user.start());
    user.windowManager = windowManager;
    user.escapeCloses = true;
    user.clickEditor(IdSpacingLong);
    user.selectAllAndType("7992");
    user.key(Qt::Key_Backtab);
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    if (selectAll)
        user.selectAllAndType("100");
    else
        user.type("100");
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("100"));
    user.key(Qt::Key_Backtab);
    QCOMPARE(logLines().mid(3), QStringList({
        "Update value signal, id: 2 value: 7992", "Handler status: OutOfTheScope",
        "Update value signal, id: 3 value: 100", "Handler status: ValueChanged",
        "[2400x1200] [150x100] [50x950] [50x250] [6x6] [7x15] [1x1] [7.73]"}));
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("100"));
}

void TestEditing::loneAltKeepsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier);
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
}

// Alt gives the empty menu bar neither the focus nor the keys: the half-typed
// width stays in its editor, and the window closes without a box.
void TestEditing::loneAltKeepsKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdWidth);
    user.selectAllAndType("15");
    user.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(user.focusedEditor(), int(IdWidth));
    QCOMPARE(QApplication::focusWidget(), user.view);
    user.type("00");
    QCOMPARE(user.editor(IdWidth)->text(), QString("1500"));
    QVERIFY(requestLines(logLines()).isEmpty());

    // As a window manager closes it on Alt+F4.
    QVERIFY(user.window->close());
    QVERIFY(user.boxes.isEmpty());
    QVERIFY(requestLines(logLines()).isEmpty());
}

void TestEditing::groupSeparatorReportsAlike_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("shown");

    // In the C locale the comma groups thousands: Qt's own clean-up reads
    // "4,5" as 45 and "3,98" as 398.
    const QStringList leaves = {"Enter", "Tab", "Shift+Tab", "editor", "button", "arrow", "count"};
    for (const QString &leave : leaves) {
        QTest::newRow(qPrintable("length 4,5, " + leave)) << int(IdLength) << "4,5" << leave << "45";
        QTest::newRow(qPrintable("spacing 3,98, " + leave)) << int(IdSpacingLong) << "3,98" << leave << "398";
    }
}

// The same text reports the same value, whichever way the editor is left.
void TestEditing::groupSeparatorReportsAlike()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QString, shown);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.selectAllAndType(typed);
    // What the box finds in the editor.
    QString boxText;
    user.onBox = [&] { boxText = user.editor(id)->text(); };
    if (leave == "Enter")
        user.key(Qt::Key_Return);
    else if (leave == "Tab")
        user.key(Qt::Key_Tab);
    else if (leave == "Shift+Tab")
        user.key(Qt::Key_Backtab);
    else if (leave == "editor")
        user.clickEditor(IdWidth);
    else if (leave == "button")
        user.click(user.child<QPushButton>("pushButtonSaveAsPdf"));
    else if (leave == "arrow")
        user.click(user.child<QPushButton>("button_horizontal_up"));
    else
        user.click(user.child<QSpinBox>("spinBoxHorizontalRods"));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(logLines().value(3), QString("Update value signal, id: %1 value: %2").arg(id).arg(shown));
    QCOMPARE(logLines().value(4), QString("Handler status: OutOfTheScope"));
    QCOMPARE(requestLines(logLines()).first(), logLines().value(3));
    QCOMPARE(boxText, shown);
    QCOMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    // The refused value gives way to the mesh's.
    QCOMPARE(user.editor(id)->text(), QString(id == IdLength ? "2400" : "150"));
    // The box has used up the press that raised it: no button acts.
    QVERIFY(!logLines().contains("Save as PDF clicked"));
    QVERIFY(!logLines().contains("Horizontal up clicked"));
    QVERIFY(user.offeredNames.isEmpty());
}

void TestEditing::refusedTextShowsMeshValue_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mesh");
    QTest::addColumn<bool>("polish");

    QTest::newRow("empty width") << int(IdWidth) << "" << "1200" << false;
    QTest::newRow("length 0") << int(IdLength) << "0" << "2400" << false;
    QTest::newRow("diameter 0") << int(IdDiameterLong) << "0" << "6" << false;
    QTest::newRow("spacing 0, Polish") << int(IdSpacingLong) << "0" << "150" << true;
}

// A text that the validator refuses reports nothing. Enter leaves it for the
// user to mend; leaving the editor shows the mesh's value again.
void TestEditing::refusedTextShowsMeshValue()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, mesh);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.key(Qt::Key_A, Qt::ControlModifier);
    user.key(Qt::Key_Delete);
    user.type(typed);
    user.key(Qt::Key_Return);
    QCOMPARE(user.editor(id)->text(), typed);
    QCOMPARE(user.focusedEditor(), id);

    user.clickEditor(IdSpacingTrans);
    QCOMPARE(user.editor(id)->text(), mesh);
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    QVERIFY(requestLines(logLines()).isEmpty());
}

void TestEditing::refusedTextTabbedOut_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("out");
    QTest::addColumn<QString>("next");

    QTest::newRow("diameter, Tab, spacing") << int(IdDiameterLong) << int(Qt::Key_Tab) << "editor";
    QTest::newRow("width, Shift+Tab, spacing") << int(IdWidth) << int(Qt::Key_Backtab) << "editor";
    QTest::newRow("diameter, Tab, background") << int(IdDiameterLong) << int(Qt::Key_Tab) << "background";
}

// A refused text tabbed out of the preview stays left: the focus that the
// scene gives it back as the view takes the next click reports nothing, and
// the clicked editor takes the keys and shows them.
void TestEditing::refusedTextTabbedOut()
{
    QFETCH(int, id);
    QFETCH(int, out);
    QFETCH(QString, next);

    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.selectAllAndType("0");
    user.key(Qt::Key(out));
    const QString meshValue = id == IdWidth ? "1200" : "6";
    QCOMPARE(user.editor(id)->text(), meshValue);
    QVERIFY(!user.view->hasFocus());

    QStringList requests;
    if (next == "background") {
        user.clickAt(user.view->viewport(), {5, 5});
        QCOMPARE(user.focusedEditor(), -1);
    } else {
        user.clickEditor(IdSpacingTrans);
        QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
        QVERIFY(user.editor(IdSpacingTrans)->hasFocus());
        user.key(Qt::Key_End);
        user.type("8");
        QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("1508"));
        user.key(Qt::Key_Return);
        requests << "Update value signal, id: 3 value: 1508";
    }
    QVERIFY(user.view->hasFocus());
    QCOMPARE(requestLines(logLines()), requests);
    QCOMPARE(user.editor(id)->text(), meshValue);
}

void TestEditing::givenBackEditorTakesKeys_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QString>("reported");

    QTest::newRow("typed into") << false << "8";
    QTest::newRow("clicked into") << true << "6";
}

// A refused text tabbed out of the preview, then a click on its scroll bar:
// the view takes the focus and the scene gives it back to the editor left.
// That does not enter it, but typing or a click into it does: the editor
// shows the keys and reports when it is left.
void TestEditing::givenBackEditorTakesKeys()
{
    QFETCH(bool, clicked);
    QFETCH(QString, reported);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->horizontalScrollBar()->isVisible());
    user.clickEditor(IdDiameterLong);
    user.selectAllAndType("0");
    user.key(Qt::Key_Tab);
    QCOMPARE(user.editor(IdDiameterLong)->text(), QString("6"));

    user.clickAt(user.view->horizontalScrollBar(), {3, 3});
    QCOMPARE(user.focusedEditor(), int(IdDiameterLong));
    QVERIFY(user.editor(IdDiameterLong)->hasFocus());
    QVERIFY(requestLines(logLines()).isEmpty());
    if (clicked) {
        user.clickEditor(IdDiameterLong);
    } else {
        user.key(Qt::Key_End);
        user.key(Qt::Key_Backspace);
        user.type("8");
    }
    QCOMPARE(user.editor(IdDiameterLong)->text(), reported);
    user.clickAt(user.view->viewport(), {5, 5});
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 8 value: " + reported});
    QCOMPARE(user.focusedEditor(), -1);
}

// A refused text with the editor's menu open: a click on the credits closes
// the menu and leaves the editor, which shows the mesh's value again, and the
// next click on another editor takes the focus.
void TestEditing::menuClosedByClickBeside()
{
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdWidth);
    user.key(Qt::Key_A, Qt::ControlModifier);
    user.key(Qt::Key_Delete);
    user.rightClickEditor(IdWidth);
    QVERIFY(user.openMenu(IdWidth));

    user.click(user.child<QLabel>("labelAboutMe"));
    QTRY_VERIFY(!user.openMenu(IdWidth));
    QCOMPARE(user.editor(IdWidth)->text(), QString("1200"));
    QCOMPARE(user.focusedEditor(), -1);
    user.clickEditor(IdSpacingTrans);
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    user.selectAllAndType("100");
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 3 value: 100"});
}

// The editor's menu stands above the drawing as a window of its own, not in
// the scene, and the scene is as it was once it closes.
void TestEditing::menuStandsAboveDrawing()
{
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    const auto shown = [&user] {
        const QList<QGraphicsItem *> items = user.view->scene()->items();
        return std::count_if(items.begin(), items.end(), [](const QGraphicsItem *item) { return item->isVisible(); });
    };
    const auto items = shown();
    user.rightClickEditor(IdLength);
    QMenu *menu = user.openMenu(IdLength);
    QVERIFY(menu);
    QVERIFY(user.menuInSight(menu));
    QCOMPARE(shown(), items);

    user.key(Qt::Key_Escape);
    QTRY_VERIFY(!user.openMenu(IdLength));
    QCOMPARE(user.editor(IdLength)->graphicsProxyWidget()->zValue(), 0.0);
    QCOMPARE(shown(), items);
}

// A right click on an editor that the report of the editor left moves from
// under the pointer gives that editor the focus and opens its menu.
void TestEditing::menuOfMovedEditor()
{
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("4000");
    const QPoint at = user.editorPoint(IdSpacingTrans);
    QTest::mousePress(user.window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(user.window->windowHandle(), Qt::RightButton, {}, at);
    QVERIFY(user.editorPoint(IdSpacingTrans) != at);
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 0 value: 4000"});
    QTRY_VERIFY(user.openMenu(IdSpacingTrans));
    for (int id = 0; id < 10; ++id) {
        if (id != IdSpacingTrans)
            QVERIFY(!user.openMenu(id));
    }
    user.key(Qt::Key_Escape);
    QTRY_VERIFY(!user.openMenu(IdSpacingTrans));
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
}

// The length's menu open over a pending 3000: the first click of a
// double-click on the transverse spacing closes the menu, the second leaves
// the length, whose report moves the spacing from under the pointer. The
// double-click still gives the spacing the focus.
void TestEditing::doubleClickClosingMenu()
{
    WindowUser user;
    QVERIFY(user.start());
    // The screen here is 800 wide, and the menu, kept on it, would stand
    // over the spacing; the window stands out to the screen's left.
    user.window->move(-400, 0);
    user.clickEditor(IdLength);
    user.selectAllAndType("3000");
    user.rightClickEditor(IdLength);
    QVERIFY(user.openMenu(IdLength));
    const QPoint at = user.editorPoint(IdSpacingTrans);
    user.doubleClickAt(at);
    QVERIFY(user.editorPoint(IdSpacingTrans) != at);
    QVERIFY(!user.openMenu(IdLength));
    QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    QVERIFY(user.editor(IdSpacingTrans)->hasFocus());
    user.type("7");
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("1507"));
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 0 value: 3000",
                                                    "Update value signal, id: 3 value: 1507"}));
}

// A double-click beside the drawing, whose first click leaves the length:
// the length's report moves the transverse spacing under the pointer, and
// the second click goes where the first went, beside the drawing. No editor
// takes the keys, and Tab then starts at the first editor.
void TestEditing::doubleClickOnEditorMovedIn()
{
    QPoint at;
    {
        WindowUser moved;
        QVERIFY(moved.start());
        moved.clickEditor(IdLength);
        moved.selectAllAndType("3000");
        moved.key(Qt::Key_Return);
        at = moved.editorPoint(IdSpacingTrans);
    }
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("3000");
    const QPoint inView = user.view->viewport()->mapFrom(user.window, at);
    for (QGraphicsItem *item : user.view->items(inView))
        QVERIFY(!qgraphicsitem_cast<QGraphicsProxyWidget *>(item));

    user.doubleClickAt(at);
    QCOMPARE(user.editorAtPoint(at), int(IdSpacingTrans));
    QVERIFY(user.keysGoTo(-1));
    QCOMPARE(user.editor(IdSpacingTrans)->selectedText(), QString());
    user.key(Qt::Key_Tab);
    QVERIFY(user.keysGoTo(IdWidth));
    user.key(Qt::Key_Tab);
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 0 value: 3000",
                                                    "Update value signal, id: 1 value: 1200"}));
}

// A click on the spacing leaves a length of 3000, whose report moves the
// spacing; a double-click on the scroll bar then scrolls the view twice and
// leaves the spacing the keys.
void TestEditing::doubleClickOnScrollBar()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QScrollBar *bar = user.view->horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    user.clickEditor(IdLength);
    user.selectAllAndType("3000");
    const QPoint at = user.editorPoint(IdSpacingTrans);
    user.clickAt(user.window, at);
    QVERIFY(user.editorPointAsShown(IdSpacingTrans) != at);
    QVERIFY(user.keysGoTo(IdSpacingTrans));

    bar->setValue(bar->minimum());
    user.doubleClickAt(bar->mapTo(user.window, QPoint(bar->width() - 3, bar->height() / 2)));
    QVERIFY(bar->value() > bar->minimum());
    QVERIFY(user.keysGoTo(IdSpacingTrans));
    user.key(Qt::Key_End);
    user.type("7");
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 0 value: 3000",
                                                    "Update value signal, id: 3 value: 1507"}));
}

namespace {

// Clicks of this button at this point of the window, as fast hands make them:
// each within the double-click interval of the one before, so that Qt counts
// them as one multi-click.
void clicksAt(WindowUser &user, QPoint at, Qt::MouseButton button, int clicks)
{
    QWindow *handle = user.window->windowHandle();
    for (int click = 0; click < clicks; ++click) {
        // QTest spaces its clicks by the interval.
        if (click > 0)
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mousePress(handle, button, {}, at);
        QTest::mouseRelease(handle, button, {}, at);
    }
}

// Where the editor of this id stands once the pending value is in, found in
// a window of its own; and what the editors show then.
QPoint pointAfterReport(const QString &pending, int id, QStringList *texts = nullptr)
{
    WindowUser moved;
    if (!moved.start())
        return {};
    typePending(moved, pending);
    moved.key(Qt::Key_Return);
    if (texts)
        *texts = moved.editorTexts();
    return moved.editorPointAsShown(id);
}

} // namespace

void TestEditing::pressBesideEditors_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<int>("movedIn");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("log");

    const QStringList length = {
        "Update value signal, id: 0 value: 1500", "Handler status: ValueChanged",
        "[1500x1200] [150x150] [50x100] [50x250] [6x6] [7x10] [1x1] [5]", "Painter scale updated"};
    const QStringList count = {
        "Veritical rods manual value:5", "[2400x1200] [150x150] [50x1750] [50x250] [6x6] [7x5] [1x1] [5.06]"};
    const int left = Qt::LeftButton;
    // The length's report moves the longitudinal diameter, or the first
    // transverse overhang, to where the user pressed.
    QTest::newRow("length, diameter moved in") << "1500" << int(IdDiameterLong) << left << 1 << false << length;
    QTest::newRow("length, overhang moved in") << "1500" << int(IdOverhangTrans1) << left << 1 << false << length;
    QTest::newRow("length, middle button") << "1500" << int(IdDiameterLong) << int(Qt::MiddleButton) << 1 << false << length;
    QTest::newRow("length, right button") << "1500" << int(IdDiameterLong) << int(Qt::RightButton) << 1 << false << length;
    QTest::newRow("length, Polish") << "1500" << int(IdDiameterLong) << left << 1 << true << length;
    // Finishing the count, as the view takes the press, moves the spacing.
    QTest::newRow("count box, spacing moved in") << "count 5" << int(IdSpacingTrans) << left << 1 << false << count;
    QTest::newRow("count box, right button") << "count 5" << int(IdSpacingTrans) << int(Qt::RightButton) << 1 << false << count;
    // Every click of a multi-click goes where its first went.
    QTest::newRow("length, double-click") << "1500" << int(IdDiameterLong) << left << 2 << false << length;
    QTest::newRow("length, triple click") << "1500" << int(IdOverhangTrans1) << left << 3 << false << length;
    QTest::newRow("count box, quadruple click") << "count 5" << int(IdSpacingTrans) << left << 4 << false << count;
}

// A press beside the editors, where the report of what the user leaves moves
// an editor in: it reaches none. No editor takes the focus, the paste or the
// menu, and the keys typed next go nowhere.
void TestEditing::pressBesideEditors()
{
    QFETCH(QString, pending);
    QFETCH(int, movedIn);
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(bool, polish);
    QFETCH(QStringList, log);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    QStringList texts;
    const QPoint at = pointAfterReport(pending, movedIn, &texts);
    QVERIFY(!at.isNull());
    WindowUser user;
    QVERIFY(user.start());
    typePending(user, pending);
    QCOMPARE(user.editorAtPoint(at), -1);

    clicksAt(user, at, Qt::MouseButton(button), clicks);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(user.editorAtPoint(at), int(movedIn));
    QVERIFY(user.keysGoTo(-1));
    QVERIFY(!user.menuOpen());
    QCOMPARE(user.editorTexts(), texts);
    QCOMPARE(logLines().mid(3).join('\n'), log.join('\n'));

    user.type("7");
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.clickAt(user.view->viewport(), {5, 5});
    QCOMPARE(user.editorTexts(), texts);
    QCOMPARE(logLines().mid(3).join('\n'), log.join('\n'));
    QVERIFY(user.boxes.isEmpty());
}

void TestEditing::clicksCountedApart_data()
{
    QTest::addColumn<QString>("second");

    QTest::newRow("after the double-click interval") << "slow";
    QTest::newRow("with another button") << "right";
    QTest::newRow("after the pointer went away and back") << "moved";
}

// A click beside the editors, whose report moves the longitudinal diameter
// in, then a second click that Qt does not count with the first: it acts on
// the diameter that stands there now.
void TestEditing::clicksCountedApart()
{
    QFETCH(QString, second);

    const QPoint at = pointAfterReport("1500", IdDiameterLong);
    QVERIFY(!at.isNull());
    WindowUser user;
    QVERIFY(user.start());
    typePending(user, "1500");
    QWindow *handle = user.window->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QVERIFY(user.keysGoTo(-1));
    QCOMPARE(user.editorAtPoint(at), int(IdDiameterLong));

    if (second == "slow") {
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    } else if (second == "right") {
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(handle, Qt::RightButton, {}, at);
        QTRY_VERIFY(user.menuOpen());
        user.key(Qt::Key_Escape);
        QTRY_VERIFY(!user.menuOpen());
    } else {
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseMove(handle, at + QPoint(20, 0));
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    }
    QVERIFY(user.keysGoTo(IdDiameterLong));
    user.key(Qt::Key_End);
    user.type("8");
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 0 value: 1500",
                                                    "Update value signal, id: 8 value: 68"}));
}

void TestEditing::multiClickOnMovedEditor_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("polish");

    // The length's report moves the diameter from under the pointer.
    QTest::newRow("double-click, moved") << "1500" << 2 << false;
    QTest::newRow("triple click, moved") << "1500" << 3 << false;
    QTest::newRow("quadruple click, moved") << "1500" << 4 << false;
    QTest::newRow("triple click, moved, Polish") << "1500" << 3 << true;
    // The same length reports and moves nothing.
    QTest::newRow("triple click, in place") << "2400" << 3 << false;
    QTest::newRow("quadruple click, in place") << "2400" << 4 << false;
}

// A multi-click on the longitudinal diameter whose first click leaves the
// length: every click goes to the diameter, wherever the report moved it.
// The diameter keeps the keys with its number selected, nothing else is
// left, and the 9 typed next reports from the diameter.
void TestEditing::multiClickOnMovedEditor()
{
    QFETCH(QString, pending);
    QFETCH(int, clicks);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    typePending(user, pending);
    const QPoint at = user.editorPoint(IdDiameterLong);
    clicksAt(user, at, Qt::LeftButton, clicks);
    QCOMPARE(user.editorPointAsShown(IdDiameterLong) != at, pending != "2400");
    const QStringList first = {"Update value signal, id: 0 value: " + pending};
    QCOMPARE(requestLines(logLines()), first);
    QVERIFY(user.keysGoTo(IdDiameterLong));
    QCOMPARE(user.editor(IdDiameterLong)->selectedText(), QString("6"));

    user.type("9");
    QCOMPARE(user.editor(IdDiameterLong)->text(), QString("9"));
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()), first + QStringList{"Update value signal, id: 8 value: 9"});
    QCOMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
}

// A length of 7000 with its menu open, then a double-click on the transverse
// spacing: the first click closes the menu, the second leaves the length,
// whose box uses up the second click. The spacing takes the keys after the
// box, with its caret at the end, as a single click leaves it.
void TestEditing::doubleClickIntoBox()
{
    WindowUser user;
    QVERIFY(user.start());
    // As in doubleClickClosingMenu: the menu, kept on the 800 wide screen,
    // would otherwise stand over the spacing.
    user.window->move(-400, 0);
    user.clickEditor(IdLength);
    user.selectAllAndType("7000");
    user.rightClickEditor(IdLength);
    QVERIFY(user.openMenu(IdLength));
    user.doubleClickAt(user.editorPoint(IdSpacingTrans));
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QVERIFY(!user.openMenu(IdLength));
    QVERIFY(user.keysGoTo(IdSpacingTrans));
    QCOMPARE(user.editor(IdSpacingTrans)->selectedText(), QString());
    user.type("7");
    QCOMPARE(user.editor(IdSpacingTrans)->text(), QString("1507"));
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 0 value: 7000",
                                                    "Update value signal, id: 3 value: 1507"}));
}

// A narrow mesh that fits the view's height, then a shorter pending length,
// whose report makes the view show its vertical scroll bar. A triple click
// on the longitudinal diameter, scrolled to the right edge: after the first
// click the scroll bar stands where the user clicked, and the later clicks
// still go to the diameter.
void TestEditing::multiClickWhereScrollBarShows()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QScrollBar *horizontal = user.view->horizontalScrollBar();
    QScrollBar *vertical = user.view->verticalScrollBar();
    QTRY_VERIFY(horizontal->isVisible());
    user.clickEditor(IdWidth);
    user.selectAllAndType("500");
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!vertical->isVisible());
    user.clickEditor(IdLength);
    user.selectAllAndType("1500");
    horizontal->setValue(horizontal->maximum());
    QWidget *viewport = user.view->viewport();
    const QPoint at = viewport->mapTo(user.window, QPoint(viewport->width() - 12, user.view->mapFromScene(
            user.editor(IdDiameterLong)->graphicsProxyWidget()->sceneBoundingRect().center()).y()));
    QCOMPARE(user.editorAtPoint(at), int(IdDiameterLong));
    QTest::mouseClick(user.window->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(vertical->isVisible());
    QCOMPARE(user.window->childAt(at), vertical);
    const int scrolled = vertical->value();
    for (int click = 0; click < 2; ++click) {
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(user.window->windowHandle(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(vertical->value(), scrolled);
    QVERIFY(user.keysGoTo(IdDiameterLong));
    QCOMPARE(user.editor(IdDiameterLong)->selectedText(), QString("6"));
    user.type("9");
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()).mid(1), QStringList({"Update value signal, id: 0 value: 1500",
                                                           "Update value signal, id: 8 value: 9"}));
}

void TestEditing::tabAfterReturn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("polish");
    // A click beside the editors after Enter.
    QTest::addColumn<bool>("clickBeside");
    // The editor reached, and the value typed into it; or the widget that
    // Tab reaches out of the preview.
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("then");

    const int tab = Qt::Key_Tab;
    const int backtab = Qt::Key_Backtab;
    QTest::newRow("length, Tab") << int(IdLength) << "1500" << tab << true << false << false << int(IdOverhangTrans1) << "40";
    QTest::newRow("length again, Tab") << int(IdLength) << "2400" << tab << true << false << false << int(IdOverhangTrans1) << "40";
    QTest::newRow("spacing, Shift+Tab") << int(IdSpacingTrans) << "100" << backtab << true << false << false << int(IdOverhangLong2) << "100";
    QTest::newRow("overhang, Shift+Tab, Polish") << int(IdOverhangTrans1) << "40" << backtab << true << true << false << int(IdLength) << "2000";
    // The report raises a box, closed by Enter.
    QTest::newRow("length 7000, Tab") << int(IdLength) << "7000" << tab << true << false << false << int(IdOverhangTrans1) << "40";
    QTest::newRow("length 7000, Tab, no window manager") << int(IdLength) << "7000" << tab << false << false << false << int(IdOverhangTrans1) << "40";
    QTest::newRow("diameter, Tab out") << int(IdDiameterLong) << "8" << tab << true << false << false << -1 << "button_horizontal_up";
    QTest::newRow("width, Shift+Tab out") << int(IdWidth) << "1000" << backtab << true << false << false << -1 << "pushButtonSaveAsPdf";
    // A click beside the editors in between: Tab starts at the first editor.
    QTest::newRow("length, a click beside, Tab") << int(IdLength) << "1500" << tab << true << false << true << int(IdWidth) << "1000";
}

// Enter reports and leaves the editor: the keys typed next go nowhere. Tab or
// Shift+Tab then goes on from that editor to the one it reaches from it while
// it is typed in, with its text selected, or on out of the preview, and the
// editor that reported does not report again.
void TestEditing::tabAfterReturn()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, windowManager);
    QFETCH(bool, polish);
    QFETCH(bool, clickBeside);
    QFETCH(int, reached);
    QFETCH(QString, then);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    WindowUser user;
    QVERIFY(user.start());
    user.windowManager = windowManager;
    // At 800 x 600 the view has scroll bars; the editors that Tab reaches
    // here stand in sight all the same.
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->horizontalScrollBar()->isVisible());
    user.clickEditor(id);
    user.selectAllAndType(typed);
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    const QStringList first = {QString("Update value signal, id: %1 value: %2").arg(id).arg(typed)};
    QCOMPARE(requestLines(logLines()), first);
    QVERIFY(user.keysGoTo(-1));
    const QStringList texts = user.editorTexts();
    user.type("3");
    QCOMPARE(user.editorTexts(), texts);
    if (clickBeside)
        user.clickAt(user.view->viewport(), {5, 5});

    user.key(Qt::Key(key));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (reached >= 0) {
        QVERIFY(user.keysGoTo(reached));
        QLineEdit *edit = user.editor(reached);
        QCOMPARE(edit->selectedText(), edit->text());
        const QRectF shown = user.view->mapToScene(user.view->viewport()->rect()).boundingRect();
        QVERIFY(shown.contains(edit->graphicsProxyWidget()->sceneBoundingRect()));
        user.type(then);
        QCOMPARE(edit->text(), then);
        user.key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(requestLines(logLines()),
                 first + QStringList{QString("Update value signal, id: %1 value: %2").arg(reached).arg(then)});
        return;
    }
    auto widget = user.child<QWidget>(then);
    QVERIFY(widget->hasFocus());
    QVERIFY(user.focusFrameShown(widget));
    QVERIFY(user.keysGoTo(-1));
    // The view takes the focus of a click on its scroll bar, and the scene
    // gives none back to the editor that reported.
    user.clickAt(user.view->horizontalScrollBar(), {3, 3});
    QVERIFY(user.view->hasFocus());
    QVERIFY(user.keysGoTo(-1));
    user.type("7");
    QCOMPARE(user.editorTexts(), texts);
    QCOMPARE(requestLines(logLines()), first);
}

// A press where a dimension line crosses an editor reaches the editor: a
// second click into the editor being typed in leaves nothing, and Enter
// reports once.
void TestEditing::pressThroughLines()
{
    WindowUser user;
    QVERIFY(user.start());
    // At a width of 400 a dimension line crosses the second transverse
    // overhang's editor.
    user.clickEditor(IdWidth);
    user.selectAllAndType("400");
    user.key(Qt::Key_Return);
    const int id = IdOverhangTrans2;
    QGraphicsProxyWidget *proxy = user.editor(id)->graphicsProxyWidget();
    const QRect rect = user.view->mapFromScene(proxy->sceneBoundingRect()).boundingRect().adjusted(2, 2, -2, -2);
    QPoint crossed;
    for (int x = rect.left(); x <= rect.right() && crossed.isNull(); ++x) {
        for (int y = rect.top(); y <= rect.bottom() && crossed.isNull(); ++y) {
            if (user.view->itemAt(x, y) != proxy)
                crossed = QPoint(x, y);
        }
    }
    QVERIFY2(!crossed.isNull(), "no line crosses the editor");

    user.clickEditor(id);
    user.selectAllAndType("5");
    user.clickAt(user.view->viewport(), crossed);
    QCOMPARE(user.focusedEditor(), id);
    QCOMPARE(requestLines(logLines()).size(), 1);
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()).mid(1), QStringList{QString("Update value signal, id: %1 value: 5").arg(id)});
}

namespace {

QRectF visibleArea(const QGraphicsView *view)
{
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

// The editors, the weight text and the logo: the items a redraw keeps or
// that stand furthest out.
QList<QGraphicsItem *> outerItems(const QGraphicsScene *scene)
{
    QList<QGraphicsItem *> list;
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() == QGraphicsProxyWidget::Type || item->type() == QGraphicsTextItem::Type
                || item->type() == QGraphicsPixmapItem::Type)
            list << item;
    }
    return list;
}

} // namespace

void TestEditing::defaultSizeShowsEverything()
{
    WindowUser user;
    QVERIFY(user.start());
    QCOMPARE(user.window->size(), QSize(1200, 800));
    QVERIFY(!user.view->horizontalScrollBar()->isVisible());
    QVERIFY(!user.view->verticalScrollBar()->isVisible());
    const QRectF visible = visibleArea(user.view);
    QVERIFY(visible.contains(user.view->scene()->itemsBoundingRect()));
    // The view centres everything drawn: across, between the logo's left
    // edge (-221.43) and the right edge of the longitudinal-diameter editor
    // (836), at 307.29, 7.78 units left of where the four extents once
    // centred it (315.07); down, between the length editor's top (-150) and
    // the foot of the weight text (about 410). The view's own centre falls on
    // whole pixels, within a unit of that.
    const QPointF centre = visible.center();
    QVERIFY2(qAbs(centre.x() - 307.29) < 1 && qAbs(centre.y() - 129.93) < 1,
             qPrintable(QString("%1, %2").arg(centre.x()).arg(centre.y())));
}

void TestEditing::smallWindowScrollsToEverything()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    QVERIFY(user.view->horizontalScrollBar()->isVisible());
    const QList<QGraphicsItem *> items = outerItems(user.view->scene());
    QCOMPARE(items.size(), 12);
    for (QGraphicsItem *item : items) {
        if (item->type() == QGraphicsPixmapItem::Type)
            continue; // wider than the view
        user.view->ensureVisible(item, 0, 0);
        QVERIFY2(visibleArea(user.view).contains(item->sceneBoundingRect()),
                 qPrintable(QString("type %1 at %2, %3").arg(item->type())
                            .arg(item->scenePos().x()).arg(item->scenePos().y())));
    }
    // The scroll bars reach both ends of the drawing.
    user.view->horizontalScrollBar()->setValue(user.view->horizontalScrollBar()->minimum());
    user.view->verticalScrollBar()->setValue(user.view->verticalScrollBar()->minimum());
    const QRectF bounds = user.view->scene()->itemsBoundingRect();
    QVERIFY(visibleArea(user.view).left() <= bounds.left());
    QVERIFY(visibleArea(user.view).top() <= bounds.top());
    user.view->horizontalScrollBar()->setValue(user.view->horizontalScrollBar()->maximum());
    user.view->verticalScrollBar()->setValue(user.view->verticalScrollBar()->maximum());
    QVERIFY(visibleArea(user.view).right() >= bounds.right());
    QVERIFY(visibleArea(user.view).bottom() >= bounds.bottom());

    // An editor scrolled into sight takes a click.
    user.clickEditor(IdDiameterTrans);
    QCOMPARE(user.focusedEditor(), int(IdDiameterTrans));
}

namespace {

// A point of the view's viewport, in the window: anywhere, or just beside an
// editor, where a report may move an editor in, or on one.
QPoint pointInView(WindowUser &user, QRandomGenerator &random)
{
    QWidget *viewport = user.view->viewport();
    QPoint at(random.bounded(viewport->width()), random.bounded(viewport->height()));
    const int kind = random.bounded(3);
    if (kind > 0) {
        const int id = random.bounded(10);
        user.editorPoint(id);
        const QRect shown = user.view->mapFromScene(
                    user.editor(id)->graphicsProxyWidget()->sceneBoundingRect()).boundingRect();
        const int gap = kind == 1 ? random.bounded(1, 13) : -random.bounded(1, 8);
        const QPoint beside[4] = {
            {shown.left() - gap, random.bounded(shown.top(), shown.bottom() + 1)},
            {shown.right() + gap, random.bounded(shown.top(), shown.bottom() + 1)},
            {random.bounded(shown.left(), shown.right() + 1), shown.top() - gap},
            {random.bounded(shown.left(), shown.right() + 1), shown.bottom() + gap}};
        const QPoint point = beside[random.bounded(4)];
        if (viewport->rect().contains(point))
            at = point;
    }
    return viewport->mapTo(user.window, at);
}

// A press of the left, middle or right button at a point of the view, or a
// multi-click of two to four left clicks; a menu that the press opens is
// closed by Escape. Answers what was done.
QString pressInView(WindowUser &user, QRandomGenerator &random, QPoint at, int clicks)
{
    const Qt::MouseButton buttons[3] = {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton};
    const Qt::MouseButton button = clicks > 1 ? Qt::LeftButton : buttons[random.bounded(3)];
    const QString input = QString("%1 x%2 at %3, %4")
            .arg(button == Qt::LeftButton ? "left" : button == Qt::MiddleButton ? "middle" : "right")
            .arg(clicks).arg(at.x()).arg(at.y());
    QWindow *handle = user.window->windowHandle();
    for (int click = 0; click < clicks; ++click) {
        if (click > 0)
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mousePress(handle, button, {}, at);
        QTest::mouseRelease(handle, button, {}, at);
    }
    if (user.menuOpen())
        user.key(Qt::Key_Escape);
    if (!QTest::qWaitFor([] { return !OpenWindow::menuOpen(); }))
        return input + ", and the menu stays open";
    return input;
}

// What is wrong with where a press went, or nothing: the editor that stood
// under the pointer as the user pressed, or none, takes the keys; the later
// clicks of a multi-click select its whole number.
QString pressAstray(const WindowUser &user, int pressed, int clicks, bool boxed)
{
    if (user.menuOpen())
        return "a menu stays open";
    if (pressed < 0)
        return user.keysGoTo(-1) ? QString() : QString("an editor took a press beside the editors");
    if (boxed)
        return {};
    if (!user.keysGoTo(pressed))
        return QString("editor %1 pressed, keys to %2").arg(pressed).arg(user.focusedEditor());
    const QLineEdit *edit = user.editor(pressed);
    static const QRegularExpression digits("^\\d*$");
    if ((clicks == 3 || (clicks == 4 && digits.match(edit->text()).hasMatch()))
            && edit->selectedText() != edit->text())
        return QString("\"%1\" of \"%2\" selected").arg(edit->selectedText(), edit->text());
    return {};
}

// One of the random user's inputs, at random: 18 and 22 only follow the
// inputs that plan them.
int randomInput(QRandomGenerator &random)
{
    const int pick = random.bounded(22);
    return pick < 18 ? pick : pick == 21 ? 23 : pick + 1;
}

// The editor that Tab or Shift+Tab reaches from this one while it is typed
// in, or -1 out of the preview.
int tabbedTo(int from, bool backwards)
{
    const int at = int(std::find(PlacementOrder, PlacementOrder + 10, from) - PlacementOrder);
    const int next = at + (backwards ? -1 : 1);
    return next < 0 || next > 9 ? -1 : PlacementOrder[next];
}

} // namespace

void TestEditing::menuWholeInSight_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    const QList<QPair<int, QString>> editors = {{IdDiameterTrans, "diameter at the bottom"},
                                                {IdOverhangTrans2, "overhang at the right"},
                                                {IdLength, "length at the top"},
                                                {IdWidth, "width at the left"}};
    for (const QSize &size : {QSize(1200, 800), QSize(900, 600)}) {
        for (const auto &editor : editors) {
            const QString name = QString("%1, %2 x %3").arg(editor.second).arg(size.width()).arg(size.height());
            // The 7 goes in after the number.
            QTest::newRow(qPrintable(name + ", right click")) << editor.first << size << "right click" << "Escape" << "7" << "";
            QTest::newRow(qPrintable(name + ", Menu key")) << editor.first << size << "Menu key" << "Escape" << "7" << "";
        }
    }
    QTest::newRow("diameter, 900 x 600, Select All") << int(IdDiameterTrans) << QSize(900, 600) << "right click" << "Select All" << "8" << "8";
    QTest::newRow("diameter, 900 x 600, Paste") << int(IdDiameterTrans) << QSize(900, 600) << "Menu key" << "Paste" << "" << "65";
    QTest::newRow("overhang, 900 x 600, Delete") << int(IdOverhangTrans2) << QSize(900, 600) << "right click" << "Delete" << "9" << "9";
    QTest::newRow("diameter, Select All by the keys") << int(IdDiameterTrans) << QSize(1200, 800) << "right click" << "keys" << "8" << "8";
}

// The editor's menu is a window of its own that stands whole in sight, with
// all its entries, wherever its editor stands in the view; the entries act on
// the editor, which takes the keys again once the menu closes.
void TestEditing::menuWholeInSight()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(size);
    QTRY_COMPARE(user.view->viewport()->width(), user.view->width() - 2 * user.view->frameWidth()
                 - (user.view->verticalScrollBar()->isVisible() ? user.view->verticalScrollBar()->width() : 0));
    QApplication::clipboard()->setText("5");
    user.clickEditor(id);
    user.key(Qt::Key_End);
    if (close == "Delete")
        user.key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        text = (user.editor(id)->text() + typed).left(4);
    if (open == "right click")
        user.rightClickEditor(id);
    else
        user.menuKey();
    QMenu *menu = user.openMenu(id);
    QVERIFY(menu);
    QVERIFY(user.menuInSight(menu));
    QCOMPARE(user.menuEntries(menu), QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    QVERIFY(user.inSight(id));

    if (close == "Escape") {
        user.key(Qt::Key_Escape);
    } else if (close == "keys") {
        // Up goes to the last entry, Select All.
        user.key(Qt::Key_Up);
        user.key(Qt::Key_Return);
    } else {
        QVERIFY(user.clickMenuEntry(menu, close));
    }
    QTRY_VERIFY(!user.openMenu(id));
    QVERIFY(user.typedInSight(id));
    user.type(typed);
    QCOMPARE(user.editor(id)->text(), text);
    QVERIFY(requestLines(logLines()).isEmpty());
    // The menu and its entries are gone.
    QTRY_VERIFY(user.window->findChildren<QMenu *>().isEmpty() && user.editor(id)->findChildren<QMenu *>().isEmpty());
}

void TestEditing::menuKeptOverWheel_data()
{
    QTest::addColumn<QString>("over");

    QTest::newRow("over the drawing") << "drawing";
    QTest::newRow("over the scroll bar") << "scroll bar";
    QTest::newRow("over a count box") << "count";
}

// While the editor's menu is open it has the mouse: a wheel step neither
// scrolls the view nor steps a count box, and leaves no editor. The menu
// stays open in sight, and the edit goes on once it closes.
void TestEditing::menuKeptOverWheel()
{
    QFETCH(QString, over);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(900, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.clickEditor(IdDiameterTrans);
    user.selectAllAndType("8");
    user.rightClickEditor(IdDiameterTrans);
    QVERIFY(user.openMenu(IdDiameterTrans));
    const int scrolled = user.view->verticalScrollBar()->value();
    auto count = user.child<QSpinBox>("spinBoxVeriticalRods");
    const int rods = count->value();
    QWidget *under = over == "count" ? static_cast<QWidget *>(count)
                   : over == "scroll bar" ? static_cast<QWidget *>(user.view->verticalScrollBar()) : user.view->viewport();
    for (int step = 0; step < 3; ++step) {
        user.wheelAt(under, 120);
        user.settle();
        QVERIFY(user.openMenu(IdDiameterTrans));
        QVERIFY(user.menuInSight(user.openMenu(IdDiameterTrans)));
    }
    QCOMPARE(user.view->verticalScrollBar()->value(), scrolled);
    QCOMPARE(count->value(), rods);
    QVERIFY(requestLines(logLines()).isEmpty());

    user.key(Qt::Key_Escape);
    QTRY_VERIFY(!user.openMenu(IdDiameterTrans));
    QVERIFY(user.typedInSight(IdDiameterTrans));
    user.type("0");
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: 9 value: 80"));
}

void TestEditing::menuOnGivenBackEditor_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("reported");

    QTest::newRow("Escape, then 7 and a click beside the drawing") << "Escape" << "67";
    QTest::newRow("a click on the credits") << "credits" << "6";
}

// The scene gives the focus back to the longitudinal diameter left with a
// refused 0, as the view takes a click on its scroll bar. The Menu key opens
// that editor's menu, and the user is in it again: after Escape the 7 typed
// goes in, and leaving reports it; a click on the credits beside the menu
// closes it and leaves the diameter.
void TestEditing::menuOnGivenBackEditor()
{
    QFETCH(QString, close);
    QFETCH(QString, reported);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(1000, 700);
    QTRY_VERIFY(user.view->horizontalScrollBar()->isVisible());
    user.clickEditor(IdDiameterLong);
    user.selectAllAndType("0");
    user.key(Qt::Key_Tab);
    QCOMPARE(user.editor(IdDiameterLong)->text(), QString("6"));
    user.clickAt(user.view->horizontalScrollBar(), {3, 3});
    QCOMPARE(user.focusedEditor(), int(IdDiameterLong));

    user.menuKey();
    QVERIFY(user.openMenu(IdDiameterLong));
    if (close == "credits") {
        user.click(user.child<QLabel>("labelAboutMe"));
        QTRY_VERIFY(!user.openMenu(IdDiameterLong));
        QVERIFY(user.keysGoTo(-1));
    } else {
        user.key(Qt::Key_Escape);
        QTRY_VERIFY(!user.openMenu(IdDiameterLong));
        QVERIFY(user.typedInSight(IdDiameterLong));
        user.key(Qt::Key_End);
        user.type("7");
        QCOMPARE(user.editor(IdDiameterLong)->text(), QString("67"));
        user.clickAt(user.view->viewport(), {5, 5});
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 8 value: " + reported});
}

void TestEditing::keysKeepEditorInSight_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reported");

    QTest::newRow("diameter, PageUp") << int(IdDiameterTrans) << "PageUp" << "68";
    QTest::newRow("diameter, Up 3 times") << int(IdDiameterTrans) << "Up Up Up" << "68";
    QTest::newRow("diameter, Left at the start, 3 times") << int(IdDiameterTrans) << "Home Left Left Left End" << "68";
    QTest::newRow("diameter, Home and End") << int(IdDiameterTrans) << "Home End" << "68";
    QTest::newRow("length, PageDown") << int(IdLength) << "PageDown" << "2408";
    QTest::newRow("length, Down 3 times") << int(IdLength) << "Down Down Down" << "2408";
    QTest::newRow("overhang, Right 3 times") << int(IdOverhangTrans2) << "Right Right Right" << "258";
    QTest::newRow("overhang, Alt+Right") << int(IdOverhangTrans2) << "Alt+Right" << "258";
    // Left and Right still move the caret.
    QTest::newRow("overhang, Left once") << int(IdOverhangTrans2) << "Left" << "285";
    QTest::newRow("width, Shift+Left at the start") << int(IdWidth) << "Home Shift+Left End" << "1208";
}

// At 900 x 600 the keys that the line edit does not use do not scroll the
// view: the editor being typed in stays in sight with its caret, and the 8
// typed next goes in where the user sees it.
void TestEditing::keysKeepEditorInSight()
{
    QFETCH(int, id);
    QFETCH(QString, keys);
    QFETCH(QString, reported);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(900, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.clickEditor(id);
    // The caret after the number, with room for the 8.
    user.key(Qt::Key_End);
    if (user.editor(id)->text().size() > 2)
        user.key(Qt::Key_Backspace);
    QVERIFY(user.typedInSight(id));
    const QPoint scrolled(user.view->horizontalScrollBar()->value(), user.view->verticalScrollBar()->value());
    const QHash<QString, Qt::Key> names = {{"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
                                           {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left},
                                           {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    for (const QString &name : keys.split(' ')) {
        const Qt::KeyboardModifiers modifiers = name.startsWith("Alt+") ? Qt::AltModifier
                                              : name.startsWith("Shift+") ? Qt::ShiftModifier : Qt::NoModifier;
        user.key(names.value(name.section('+', -1)), modifiers);
        QVERIFY2(user.typedInSight(id), qPrintable(name));
    }
    QCOMPARE(QPoint(user.view->horizontalScrollBar()->value(), user.view->verticalScrollBar()->value()), scrolled);
    user.type("8");
    QVERIFY(user.typedInSight(id));
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: %1 value: %2").arg(id).arg(reported));
}

void TestEditing::keysScrollWithoutEditor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("direction");

    QTest::newRow("after Return, PageDown") << "Return" << int(Qt::Key_PageDown) << true << 1;
    QTest::newRow("after Return, Down") << "Return" << int(Qt::Key_Down) << true << 1;
    QTest::newRow("after a click beside, Right") << "click" << int(Qt::Key_Right) << false << 1;
    QTest::newRow("after a click beside, PageDown then PageUp") << "click" << int(Qt::Key_PageUp) << true << -1;
}

// Where no editor has the keys, the arrow keys, PageUp and PageDown scroll
// the view, as they do in any scrolled view.
void TestEditing::keysScrollWithoutEditor()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(bool, vertical);
    QFETCH(int, direction);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(700, 500);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.view->horizontalScrollBar()->setValue(user.view->horizontalScrollBar()->minimum());
    user.view->verticalScrollBar()->setValue(user.view->verticalScrollBar()->minimum());
    user.clickEditor(IdLength);
    if (before == "Return")
        user.key(Qt::Key_Return);
    else
        user.clickAt(user.view->viewport(), {5, 5});
    QCOMPARE(user.focusedEditor(), -1);
    QVERIFY(user.view->hasFocus());
    if (direction < 0)
        user.key(Qt::Key_PageDown);
    QScrollBar *bar = vertical ? user.view->verticalScrollBar() : user.view->horizontalScrollBar();
    const int scrolled = bar->value();
    user.key(Qt::Key(key));
    QCOMPARE(direction * (bar->value() - scrolled) > 0, true);
    QCOMPARE(user.focusedEditor(), -1);
}

// A wheel step may scroll the editor being typed in away; the next key
// brings it back into sight before it goes in.
void TestEditing::keyBringsEditorBack()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.clickEditor(IdLength);
    user.selectAllAndType("20");
    const QPoint at = user.editorPoint(IdLength);
    for (int step = 0; step < 3; ++step)
        user.wheelAtPoint(at, -120);
    user.settle();
    QVERIFY(!user.inSight(IdLength));
    QVERIFY(user.keysGoTo(IdLength));
    user.type("0");
    QVERIFY(user.typedInSight(IdLength));
    QCOMPARE(user.editor(IdLength)->text(), QString("200"));
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 0 value: 200"});
}

void TestEditing::resizeKeepsEditorInSight_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("otherApplication");

    QTest::newRow("1000 x 700 to 800 x 560, diameter") << QSize(1000, 700) << QSize(800, 560) << int(IdDiameterTrans) << false;
    QTest::newRow("1000 x 700 to 800 x 560, overhang") << QSize(1000, 700) << QSize(800, 560) << int(IdOverhangTrans2) << false;
    QTest::newRow("another application, 1200 x 800 to 600 x 400") << QSize(1200, 800) << QSize(600, 400) << int(IdDiameterTrans) << true;
    QTest::newRow("another application, 1000 x 700 to 800 x 560") << QSize(1000, 700) << QSize(800, 560) << int(IdDiameterTrans) << true;
}

// The editor being typed in stays in sight as the window shrinks, also from
// a size where the view already scrolls, and while another application has
// the focus; back in the window, the user types on where he sees it. (Here
// the window is no narrower than its layout allows, 1014 wide.)
void TestEditing::resizeKeepsEditorInSight()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(int, id);
    QFETCH(bool, otherApplication);

    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(from);
    QTRY_COMPARE(user.window->height(), from.height());
    QTest::qWait(20);
    user.clickEditor(id);
    user.key(Qt::Key_End);
    const QString reported = (user.editor(id)->text() + "80").left(4);
    user.type("8");
    QVERIFY(user.typedInSight(id));
    QWidget other;
    if (otherApplication) {
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!user.window->isActiveWindow());
    }
    user.window->resize(to);
    QTRY_COMPARE(user.window->height(), to.height());
    QTest::qWait(20);
    QVERIFY(user.inSight(id));
    if (otherApplication) {
        QApplication::setActiveWindow(user.window);
        QTRY_VERIFY(user.window->isActiveWindow());
    }
    QVERIFY(user.typedInSight(id));
    user.type("0");
    QVERIFY(user.typedInSight(id));
    user.key(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: %1 value: %2").arg(id).arg(reported));
}

// At 800 x 600, 2000 typed into the width, and the view at its bottom right:
// the click on the first transverse overhang, where it just comes into
// sight, leaves the width, whose report moves the overhang out of sight. The
// view brings it back, with its caret, and the 8 typed goes in there.
void TestEditing::pressedEditorComesIntoSight()
{
    WindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.clickEditor(IdWidth);
    user.selectAllAndType("2000");
    user.view->horizontalScrollBar()->setValue(user.view->horizontalScrollBar()->maximum());
    user.view->verticalScrollBar()->setValue(user.view->verticalScrollBar()->maximum());
    const QPoint at = user.editorPoint(IdOverhangTrans1);
    user.clickAt(user.window, at);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(user.typedInSight(IdOverhangTrans1));
    user.key(Qt::Key_End);
    user.type("8");
    user.key(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QStringList requests = requestLines(logLines());
    QCOMPARE(requests.first(), QString("Update value signal, id: 1 value: 2000"));
    QCOMPARE(requests.last(), "Update value signal, id: 6 value: " + user.editor(IdOverhangTrans1)->text());
    QVERIFY(user.editor(IdOverhangTrans1)->text().endsWith('8'));
}

// Back by Shift+Tab in the editor that Enter reported, the user types and
// opens its menu: the menu only borrows the focus, and the editor reports
// once, when Enter finishes it.
void TestEditing::menuAfterTabBack()
{
    WindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("1500");
    user.key(Qt::Key_Return);
    user.key(Qt::Key_Tab);
    QVERIFY(user.keysGoTo(IdOverhangTrans1));
    user.key(Qt::Key_Backtab);
    QVERIFY(user.keysGoTo(IdLength));
    user.type("2000");
    user.menuKey();
    QVERIFY(user.openMenu(IdLength));
    // Shift+Tab left the overhang, which reported its value.
    const QStringList before = {"Update value signal, id: 0 value: 1500",
                                "Update value signal, id: 6 value: 50"};
    QCOMPARE(requestLines(logLines()), before);
    user.key(Qt::Key_Escape);
    QTRY_VERIFY(!user.openMenu(IdLength));
    QVERIFY(user.typedInSight(IdLength));
    QCOMPARE(user.editor(IdLength)->text(), QString("2000"));
    user.key(Qt::Key_Return);
    QCOMPARE(requestLines(logLines()), before + QStringList{"Update value signal, id: 0 value: 2000"});
}

void TestEditing::randomUser_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<bool>("small");
    QTest::newRow("seed 11, C") << 11u << false << false;
    QTest::newRow("seed 20261216, Polish, 800 x 600") << 20261216u << true << true;
    QTest::newRow("seed 103, Polish") << 103u << true << false;
    QTest::newRow("seed 110, C, 800 x 600") << 110u << false << true;
}

// Clicks, double-clicks, menus, scrolling, keys, typed values and counts at
// random. After every input the logged meshes are sound, each editor that the
// input left has reported its text exactly once, before anything else the
// input did, the clicked editor has the focus and no typed key is lost.
void TestEditing::randomUser()
{
    QFETCH(quint32, seed);
    QFETCH(bool, polish);
    QFETCH(bool, small);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    QRandomGenerator random(seed);
    WindowUser user;
    QVERIFY(user.start());
    if (small) {
        user.window->resize(800, 600);
        QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    }
    user.onBox = [&] {
        user.windowManager = random.bounded(2);
        user.escapeCloses = random.bounded(4) == 0;
    };
    const QStringList buttons = {"button_horizontal_up", "button_horizontal_down",
                                 "button_veritical_left", "button_veritical_right"};
    const QStringList counts = {"spinBoxHorizontalRods", "spinBoxVeriticalRods"};

    int reports = 0;
    QStringList history; // the last inputs, for the failure message
    // A click, then Enter or Tab, then a click at the same place within the
    // double-click interval: the inputs that the click plans for the next two.
    QList<int> planned;
    QPoint clickedAt;
    // The editor that Enter was pressed in, for the Tab planned after it.
    int returnedIn = -1;
    // Whether a scroll of the user's own has taken the editor with the keys
    // away; the next key brings it back.
    bool scrolledAway = false;
    for (int input = 0; input < 1500; ++input) {
        if (planned.isEmpty() && random.bounded(9) == 0)
            planned = {30 + int(random.bounded(2))};
        const int focused = user.focusedEditor();
        const bool keysToEditor = focused >= 0 && user.window->isActiveWindow()
                && user.window->focusWidget() == user.view;
        const QString focusedText = focused >= 0 ? user.editor(focused)->text() : QString();
        const QString reported = focused >= 0 ? textReported(user.editor(focused)) : QString();
        const int before = logLines().size();
        const QString state = QString("window %1, focus on %2")
                .arg(user.window->isActiveWindow() ? "active" : "inactive")
                .arg(user.window->focusWidget() ? user.window->focusWidget()->metaObject()->className() : "none");

        bool leaves = false;
        QString action;
        int clickedEditor = -1;
        bool keepsFocus = false;
        // The clicks of a press anywhere in the view, and the editor that Tab
        // after Enter goes to, -1 out of the preview.
        int pressedClicks = 0;
        int tabbedInto = -2;
        const int boxesBefore = user.boxes.size();
        const int pick = planned.isEmpty() ? randomInput(random) : planned.takeFirst();
        switch (pick) {
        case 0:
        case 1:
        case 2:
        case 12:
        case 13:
        case 16: {
            // A click, a right click and the menu closed, or a double-click.
            const int id = random.bounded(10);
            // Another editor drawn over this one takes the click.
            clickedAt = user.editorPoint(id);
            clickedEditor = user.editorAtPoint(clickedAt);
            leaves = focused >= 0 && clickedEditor != focused;
            if (pick < 12 || pick == 16) {
                action = QString("click editor %1").arg(id);
                user.clickAt(user.window, clickedAt);
                if (pick == 16) {
                    action += ", to report and click again";
                    planned = {random.bounded(2) ? 5 : 6, 18};
                }
            } else if (pick == 12) {
                const int close = random.bounded(3);
                action = QString("menu of editor %1, closed by %2").arg(id)
                        .arg(QStringList{"Escape", "a click", "Select All"}.at(close));
                user.rightClickEditor(id);
                if (QMenu *menu = clickedEditor >= 0 ? user.openMenu(clickedEditor) : nullptr) {
                    if (close == 1)
                        user.clickAt(user.view->viewport(), {3, 3});
                    else if (close == 0 || !user.clickMenuEntry(menu, "Select All"))
                        user.key(Qt::Key_Escape);
                }
            } else {
                action = QString("double-click editor %1").arg(id);
                user.doubleClickAt(user.editorPoint(id));
            }
            break;
        }
        case 3:
        case 4: {
            action = "type";
            const QString typed = typedValue(random, qMax(focused, 0));
            if (focused >= 0 || user.window->focusWidget() != user.view)
                user.selectAllAndType(typed);
            // No key is lost.
            if (keysToEditor)
                QVERIFY2(user.editor(focused)->text() == textAfterTyping(user.editor(focused), typed),
                         qPrintable(QString("input %1: \"%2\" typed into \"%3\" gave \"%4\"").arg(input)
                                    .arg(typed, focusedText, user.editor(focused)->text())));
            break;
        }
        case 5:
            action = "Enter";
            leaves = keysToEditor;
            user.key(Qt::Key_Return);
            break;
        case 6:
            action = "Tab";
            leaves = keysToEditor;
            user.key(random.bounded(3) ? Qt::Key_Tab : Qt::Key_Backtab);
            break;
        case 7:
            action = "Escape";
            user.key(Qt::Key_Escape);
            break;
        case 8: {
            action = "arrow";
            leaves = focused >= 0;
            user.click(user.child<QPushButton>(buttons.at(random.bounded(4))));
            break;
        }
        case 9: {
            action = "count";
            leaves = focused >= 0;
            user.click(user.child<QSpinBox>(counts.at(random.bounded(2))));
            user.selectAllAndType(QString::number(random.bounded(2, 30)));
            if (random.bounded(2))
                user.key(Qt::Key_Return);
            break;
        }
        case 10:
            action = "click beside";
            leaves = focused >= 0;
            if (random.bounded(2))
                user.click(user.child<QLabel>("labelAboutMe"));
            else
                user.clickAt(user.view->viewport(), {3, 3});
            break;
        case 11:
            action = "limits";
            leaves = focused >= 0;
            user.click(user.child<QPushButton>("pushButtonLimitations"));
            break;
        case 14:
            action = "scroll";
            keepsFocus = true;
            if (random.bounded(2)) {
                user.wheelAt(user.view->viewport(), random.bounded(2) ? 120 : -120);
            } else {
                QScrollBar *bar = random.bounded(2) ? user.view->verticalScrollBar()
                                                    : user.view->horizontalScrollBar();
                if (bar->isVisible())
                    user.clickAt(bar, random.bounded(2) ? QPoint(3, 3) : bar->rect().center());
            }
            break;
        case 15:
            action = "Alt";
            keepsFocus = true;
            user.key(Qt::Key_Alt, Qt::AltModifier);
            break;
        case 17: {
            // A wheel step over an editor or the drawing scrolls at most; over
            // a count box it steps the count, which takes the focus.
            const int delta = random.bounded(2) ? 120 : -120;
            const int over = random.bounded(12);
            if (over < 10) {
                const QPoint at = user.editorPointAsShown(over);
                action = QString("wheel over editor %1").arg(over);
                keepsFocus = true;
                if (user.editorAtPoint(at) >= 0)
                    user.wheelAtPoint(at, delta);
            } else if (over == 10) {
                action = "wheel over the drawing";
                keepsFocus = true;
                user.wheelAt(user.view->viewport(), delta);
            } else {
                action = "wheel over a count";
                leaves = focused >= 0;
                user.wheelAt(user.child<QSpinBox>(counts.at(random.bounded(2))), delta);
            }
            break;
        }
        case 19:
        case 20: {
            // A press anywhere in the view with any button, or a multi-click.
            const QPoint at = pointInView(user, random);
            clickedEditor = user.editorAtPoint(at);
            pressedClicks = pick == 19 ? 1 : random.bounded(2, 5);
            leaves = focused >= 0 && clickedEditor != focused;
            action = "press " + pressInView(user, random, at, pressedClicks);
            break;
        }
        case 23:
            // A new length, pending as the user presses: its report redraws
            // the preview at a new scale and moves the editors.
            action = "click editor 0, to type and press in the view";
            clickedAt = user.editorPoint(IdLength);
            clickedEditor = user.editorAtPoint(clickedAt);
            leaves = focused >= 0 && clickedEditor != focused;
            user.clickAt(user.window, clickedAt);
            planned = {3, random.bounded(2) ? 19 : 20};
            break;
        case 21:
            action = "Enter, to Tab on";
            leaves = keysToEditor;
            returnedIn = keysToEditor ? focused : -1;
            user.key(Qt::Key_Return);
            planned = {22};
            break;
        case 22: {
            const bool backwards = random.bounded(2);
            action = backwards ? "Shift+Tab after Enter" : "Tab after Enter";
            leaves = keysToEditor;
            user.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            tabbedInto = returnedIn >= 0 ? tabbedTo(returnedIn, backwards) : -2;
            break;
        }
        case 30:
            openMenuNearEdge(user, random, focused, &clickedEditor, &action);
            if (QTest::currentTestFailed())
                return;
            leaves = focused >= 0 && clickedEditor >= 0 && clickedEditor != focused;
            break;
        case 31:
            action = keysToEditor ? "key " + scrollKey(user, random) : "no editor for a key";
            keepsFocus = true;
            break;
        case 18: {
            // The click that Qt makes the second of a double-click acts
            // where it lands.
            action = "click again at once";
            clickedEditor = user.editorAtPoint(clickedAt);
            leaves = focused >= 0 && clickedEditor != focused;
            user.quickClickAt(user.window, clickedAt);
            break;
        }
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        user.settle();

        const QStringList lines = logLines().mid(before);
        const auto where = [&] {
            return QString("input %1 (%2, editor %3 \"%4\", %5): %6\nafter %7")
                    .arg(input).arg(action).arg(focused).arg(focusedText).arg(state)
                    .arg(lines.join(" | ")).arg(history.join("\n  "));
        };
        QStringList editorReports;
        for (const QString &line : lines) {
            if (line.startsWith("Update value signal, id: ") && line.section(' ', 4, 4).toInt() < 10)
                editorReports << line;
            else if (line.startsWith('['))
                QVERIFY2(brokenMeshLine(line).isEmpty(), qPrintable(where() + ": " + brokenMeshLine(line)));
        }
        if (leaves && !reported.isEmpty()) {
            const QString expected = QString("Update value signal, id: %1 value: %2")
                    .arg(focused).arg(QString::number(QLocale().toDouble(reported), 'g', 6));
            QVERIFY2(editorReports == QStringList{expected}, qPrintable(where()));
            QVERIFY2(lines.first() == expected, qPrintable(where()));
            ++reports;
        } else {
            QVERIFY2(editorReports.isEmpty(), qPrintable(where()));
        }
        for (int id = 0; id < 10; ++id) {
            QVERIFY2(user.editor(id) && !user.editor(id)->signalsBlocked(),
                     qPrintable(QString("editor %1 blocked, ").arg(id) + where()));
        }
        // The clicked editor takes the focus, unless a box took it meanwhile.
        if (clickedEditor >= 0 && user.boxes.size() == boxesBefore)
            QVERIFY2(user.focusedEditor() == clickedEditor, qPrintable(where()));
        if (pick == 18 && clickedEditor < 0)
            QVERIFY2(user.focusedEditor() == -1, qPrintable(where()));
        if (pressedClicks > 0) {
            const QString astray = pressAstray(user, clickedEditor, pressedClicks, user.boxes.size() != boxesBefore);
            QVERIFY2(astray.isEmpty(), qPrintable(where() + ": " + astray));
        }
        if (tabbedInto >= -1)
            QVERIFY2(user.keysGoTo(tabbedInto), qPrintable(where() + QString(": Tab to %1").arg(tabbedInto)));
        if (keepsFocus) {
            QVERIFY2(user.focusedEditor() == focused, qPrintable(where()));
            QVERIFY2(focused < 0 || user.editor(focused)->text() == focusedText, qPrintable(where()));
        }
        // The editor with the keys stands in sight and shows its caret.
        const bool scrolls = pick == 14 || (pick == 17 && keepsFocus);
        scrolledAway = scrolls ? scrolledAway || (focused >= 0 && !user.inSight(focused)) : false;
        if (user.focusedEditor() >= 0 && !scrolledAway)
            QVERIFY2(user.typedInSight(user.focusedEditor()), qPrintable("not in sight: " + where()));
        history << QString("%1 [editor %2 \"%3\", then %4], %5: %6").arg(action).arg(focused)
                   .arg(focusedText).arg(user.focusedEditor()).arg(state).arg(lines.join(" | "));
        if (history.size() > 16)
            history.removeFirst();
    }
    // The inputs reach the roads that matter.
    QVERIFY2(reports > 200, qPrintable(QString::number(reports)));
    QVERIFY2(user.boxes.size() > 50, qPrintable(QString::number(user.boxes.size())));
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
