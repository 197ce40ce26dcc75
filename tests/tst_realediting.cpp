// Editing in the preview on a real X server with no window manager: the
// roads that run otherwise on the offscreen platform, which makes a window
// active the moment it is asked.
#include "virtualdisplay.h"
#include "xwindowuser.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyleHints>
#include <QSpinBox>

class TestRealEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterBoxThenClick_data();
    void enterBoxThenClick();
    void pressRaisingBoxIsTaken_data();
    void pressRaisingBoxIsTaken();
    void tabAfterBox_data();
    void tabAfterBox();
    void backFromOtherApplication_data();
    void backFromOtherApplication();
    void refusedTextTabbedOut_data();
    void refusedTextTabbedOut();
    void wheelOverCount_data();
    void wheelOverCount();
    void wheelOverEditor_data();
    void wheelOverEditor();
    void clickAfterReport_data();
    void clickAfterReport();
    void focusInSight_data();
    void focusInSight();
    void pressBesidePreview();
    void pressBesideEditors_data();
    void pressBesideEditors();
    void multiClickOnMovedEditor_data();
    void multiClickOnMovedEditor();
    void tabAfterReturn_data();
    void tabAfterReturn();
};

void TestRealEditing::init()
{
    QLocale::setDefault(QLocale::c());
}

void TestRealEditing::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRealEditing::enterBoxThenClick_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("polish");

    for (const QString &closeBy : QStringList{"Return", "Escape", "click"}) {
        QTest::newRow(qPrintable(closeBy + ", Save")) << closeBy << "save" << false;
        QTest::newRow(qPrintable(closeBy + ", editor")) << closeBy << "editor" << false;
        QTest::newRow(qPrintable(closeBy + ", background")) << closeBy << "background" << false;
    }
    QTest::newRow("Return, Save, Polish") << "Return" << "save" << true;
    QTest::newRow("Escape, editor, Polish") << "Escape" << "editor" << true;
}

// Enter reports a length of 7000, or in Polish a diameter of 5,5, and raises
// a box; whatever the next click hits, the editor does not report again.
void TestRealEditing::enterBoxThenClick()
{
    QFETCH(QString, closeBy);
    QFETCH(QString, next);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const int id = polish ? IdDiameterLong : IdLength;

    XWindowUser user;
    QVERIFY(user.start());
    user.closeBy = closeBy;
    user.clickEditor(id);
    user.selectAllAndType(polish ? "5,5" : "7000");
    user.key("Return");
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    if (next == "save") {
        user.click(user.child<QPushButton>("pushButtonSaveAsPdf"));
        QTRY_COMPARE(user.offeredNames.size(), 1);
    } else if (next == "editor") {
        user.clickEditor(IdSpacingTrans);
        QTRY_COMPARE(user.focusedEditor(), int(IdSpacingTrans));
    } else {
        user.clickAt(user.view->viewport(), {5, 5});
    }
    user.settle();

    QStringList expected = {polish ? "Update value signal, id: 8 value: 5.5" : "Update value signal, id: 0 value: 7000",
                            "Handler status: OutOfTheScope"};
    if (next == "save")
        expected << "Save as PDF clicked";
    QTRY_COMPARE(logLines().mid(3), expected);
    QTRY_COMPARE(user.editor(id)->text(), QString(polish ? "6" : "2400"));
}

void TestRealEditing::pressRaisingBoxIsTaken_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("acted");

    const QList<QPair<QString, QString>> targets = {
        {"button_horizontal_up", "Horizontal up clicked"},
        {"pushButtonSaveAsPdf", "Save as PDF clicked"},
        {"pushButtonLimitations", ""},
        {"spinBoxHorizontalRods", "Horizontal rods manual value:7"},
        {"editor", ""}};
    for (const auto &target : targets) {
        QTest::newRow(qPrintable(target.first + ", released")) << target.first << "1" << false << target.second;
        QTest::newRow(qPrintable(target.first + ", held")) << target.first << "1" << true << target.second;
    }
    // A middle release on a count box would paste the selection into it.
    QTest::newRow("spinBoxHorizontalRods, middle, released") << "spinBoxHorizontalRods" << "2" << false
            << "Horizontal rods manual value:7";
    QTest::newRow("spinBoxHorizontalRods, middle, held") << "spinBoxHorizontalRods" << "2" << true
            << "Horizontal rods manual value:7";
}

// A pending 7000 reports on the press of a button and raises a box: the box
// takes the press, released at once or held until the box is closed. The
// button neither acts nor stays pressed, and each click after it acts. A
// pressed editor takes the keys; a pressed count box takes the focus, and
// does not step.
void TestRealEditing::pressRaisingBoxIsTaken()
{
    QFETCH(QString, target);
    QFETCH(QString, button);
    QFETCH(bool, held);
    QFETCH(QString, acted);

    XWindowUser user;
    QVERIFY(user.start());
    QGuiApplication::clipboard()->setText("12", QClipboard::Selection);
    user.clickEditor(IdLength);
    user.selectAllAndType("7000");

    QWidget *widget = target == "editor" ? nullptr : user.child<QWidget>(target);
    if (widget)
        user.pointAt(widget, widget->rect().center());
    else
        user.pointAt(user.view->viewport(), user.editorPoint(IdSpacingTrans));
    user.xdotool({"mousedown", button});
    if (!held)
        user.xdotool({"mouseup", button});
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    if (held)
        user.xdotool({"mouseup", button});
    user.settle();
    const QStringList refusal = {"Update value signal, id: 0 value: 7000", "Handler status: OutOfTheScope"};
    QTRY_COMPARE(logLines().mid(3), refusal);
    QTRY_COMPARE(user.boxes.size(), 1);

    if (!widget) {
        QTRY_COMPARE(user.focusedEditor(), int(IdSpacingTrans));
        user.selectAllAndType("100");
        user.key("Return");
        QTRY_COMPARE(requestLines(logLines()).last(), QString("Update value signal, id: 3 value: 100"));
        return;
    }
    if (auto button = qobject_cast<QPushButton *>(widget))
        QVERIFY(!button->isDown());
    auto spinBox = qobject_cast<QSpinBox *>(widget);
    if (spinBox)
        QCOMPARE(spinBox->text(), QString("7"));
    QTRY_COMPARE(widget->hasFocus(), spinBox != nullptr);

    // The next clicks act, each of them: two clicks, not a double-click.
    user.click(widget);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    user.click(widget);
    if (target == "spinBoxHorizontalRods")
        user.clickAt(user.view->viewport(), {5, 5});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    if (target == "pushButtonLimitations") {
        QTRY_COMPARE(user.boxes.size(), 3);
        QCOMPARE(user.boxes.value(2).section('|', 0, 0), QString("Zakres produkcji Zelvra"));
    } else {
        QTRY_COMPARE(logLines().filter(acted).size(), target == "spinBoxHorizontalRods" ? 1 : 2);
    }
}

void TestRealEditing::tabAfterBox_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("reported");

    QTest::newRow("Tab, Return, typed") << "Tab" << "Return" << "100" << "Return" << int(IdDiameterTrans) << "100";
    QTest::newRow("Tab, Escape, typed") << "Tab" << "Escape" << "100" << "Return" << int(IdDiameterTrans) << "100";
    QTest::newRow("Shift+Tab, Return, typed") << "shift+Tab" << "Return" << "100" << "Return" << int(IdSpacingTrans) << "100";
    QTest::newRow("Shift+Tab, click, typed") << "shift+Tab" << "click" << "100" << "Return" << int(IdSpacingTrans) << "100";
    QTest::newRow("Tab, Return, Tab on") << "Tab" << "Return" << "" << "Tab" << int(IdDiameterTrans) << "6";
    QTest::newRow("Shift+Tab, Escape, Shift+Tab on") << "shift+Tab" << "Escape" << "" << "shift+Tab" << int(IdSpacingTrans) << "150";
}

// Tab or Shift+Tab out of a refused spacing into its box: the user is in the
// editor that the focus went on to. Its text is selected, so a typed number
// replaces it, and it reports once when left, typed into or not.
void TestRealEditing::tabAfterBox()
{
    QFETCH(QString, tab);
    QFETCH(QString, closeBy);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(int, next);
    QFETCH(QString, reported);

    XWindowUser user;
    QVERIFY(user.start());
    user.closeBy = closeBy;
    user.clickEditor(IdSpacingLong);
    user.selectAllAndType("7992");
    user.key(tab);
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    QTRY_COMPARE(user.focusedEditor(), next);
    if (!typed.isEmpty()) {
        user.type(typed);
        QTRY_COMPARE(user.editor(next)->text(), typed);
    }
    user.key(leave);
    QTRY_COMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 2 value: 7992",
                                                    QString("Update value signal, id: %1 value: %2").arg(next).arg(reported)}));
}

void TestRealEditing::backFromOtherApplication_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("arrow, then beside the drawing") << "arrow" << "background" << QStringList{};
    QTest::newRow("beside the drawing, twice") << "background" << "background" << QStringList{};
    // The width editor pressed takes the keys after the box, and reports when
    // it is left.
    QTest::newRow("width editor, then beside the drawing") << "editor" << "background"
            << QStringList{"Update value signal, id: 1 value: 1200"};
    // The count box clicked after the box reports its own count when it is
    // left, and the length nothing more.
    QTest::newRow("arrow, then a count box and beside the drawing") << "arrow" << "count"
            << QStringList{"Horizontal rods manual value:7"};
    // Tab enters the first editor, which reports when the click on the
    // credits leaves it.
    QTest::newRow("arrow, then Tab") << "arrow" << "tab" << QStringList{"Update value signal, id: 1 value: 1200"};
}

// A pending 7000 while another application has the keys: the click that
// brings the window back reports it and raises the box. The report's redraw
// takes the caret out of the length, which reports no more.
void TestRealEditing::backFromOtherApplication()
{
    QFETCH(QString, back);
    QFETCH(QString, then);
    QFETCH(QStringList, after);

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("7000");

    QProcess other;
    other.start("xmessage", {"-geometry", "+1300+850", "other application"});
    QVERIFY(other.waitForStarted());
    QProcess search;
    search.start("xdotool", {"search", "--sync", "--name", "^xmessage$"});
    QVERIFY(search.waitForFinished(10000));
    const QString otherWindow = QString(search.readAllStandardOutput()).section('\n', 0, 0);
    QVERIFY(!otherWindow.isEmpty());
    user.xdotool({"windowfocus", "--sync", otherWindow});
    QTRY_VERIFY(!user.window->isActiveWindow());

    if (back == "arrow")
        user.click(user.child<QPushButton>("button_horizontal_up"));
    else if (back == "editor")
        user.clickEditor(IdWidth);
    else
        user.clickAt(user.view->viewport(), {5, 5});
    QTRY_COMPARE(user.boxes.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(user.focusedEditor(), back == "editor" ? int(IdWidth) : -1);
    if (then == "tab") {
        user.key("Tab");
    } else {
        if (then == "count")
            user.click(user.child<QWidget>("spinBoxHorizontalRods"));
        user.clickAt(user.view->viewport(), {5, 5});
    }
    user.click(user.child<QWidget>("labelAboutMe"));
    other.kill();
    other.waitForFinished();

    const QStringList refusal = {"Update value signal, id: 0 value: 7000", "Handler status: OutOfTheScope"};
    QTRY_COMPARE(logLines().mid(3).join("\n"), (refusal + after).join("\n"));
    QTRY_COMPARE(user.editor(IdLength)->text(), QString("2400"));
}

void TestRealEditing::refusedTextTabbedOut_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("polish");

    QTest::newRow("diameter, Tab, spacing") << int(IdDiameterLong) << "Tab" << "editor" << false;
    QTest::newRow("diameter, Tab, spacing, Polish") << int(IdDiameterLong) << "Tab" << "editor" << true;
    QTest::newRow("width, Shift+Tab, spacing") << int(IdWidth) << "shift+Tab" << "editor" << false;
    QTest::newRow("diameter, Tab, background") << int(IdDiameterLong) << "Tab" << "background" << false;
    QTest::newRow("diameter, Tab twice, spacing") << int(IdDiameterLong) << "Tab Tab" << "editor" << false;
    QTest::newRow("diameter, Tab, Shift+Tab back") << int(IdDiameterLong) << "Tab" << "back" << false;
}

// A refused text tabbed out of the preview: the editor shows the mesh's value
// again and stays left. The scene still gives it the focus back when the
// view takes the next click, but that reports nothing, and the clicked editor
// takes the keys and shows them.
void TestRealEditing::refusedTextTabbedOut()
{
    QFETCH(int, id);
    QFETCH(QString, out);
    QFETCH(QString, next);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.selectAllAndType("0");
    for (const QString &key : out.split(' '))
        user.key(key);
    const QString meshValue = id == IdWidth ? "1200" : "6";
    QTRY_COMPARE(user.editor(id)->text(), meshValue);
    QVERIFY(!user.view->hasFocus());
    QCOMPARE(logLines().size(), 3);

    QStringList requests;
    if (next == "background") {
        user.clickAt(user.view->viewport(), {5, 5});
        QTRY_VERIFY(user.view->hasFocus());
        QCOMPARE(user.focusedEditor(), -1);
    } else {
        const int clicked = next == "back" ? id : int(IdSpacingTrans);
        if (next == "back")
            user.key("shift+Tab");
        else
            user.clickEditor(clicked);
        QTRY_COMPARE(user.focusedEditor(), clicked);
        QVERIFY(user.editor(clicked)->hasFocus());
        const QString before = user.editor(clicked)->text();
        user.type("8");
        // Shift+Tab selects the text, a click puts the caret at its end.
        const QString shown = next == "back" ? "8" : before + "8";
        QTRY_COMPARE(user.editor(clicked)->text(), shown);
        user.key("Return");
        requests << QString("Update value signal, id: %1 value: %2").arg(clicked).arg(shown);
    }
    user.settle();
    QCOMPARE(requestLines(logLines()), requests);
    // The count box that the second Tab went to reports when it is left.
    QCOMPARE(logLines().contains("Horizontal rods manual value:7"), out == "Tab Tab");
    if (next != "back")
        QCOMPARE(user.editor(id)->text(), meshValue);
}

void TestRealEditing::wheelOverCount_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("count");

    QTest::newRow("report raises a box") << "7000" << 7;
    QTest::newRow("no box") << "3000" << 8;
}

// A wheel step over a count box leaves the length, which reports first. A
// step whose report raises a box is used up: the count does not step, then
// or when the box is closed.
void TestRealEditing::wheelOverCount()
{
    QFETCH(QString, length);
    QFETCH(int, count);

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType(length);
    auto spinBox = user.child<QSpinBox>("spinBoxHorizontalRods");
    user.pointAt(spinBox, spinBox->rect().center());
    // Button 4 turns the wheel one step up.
    user.xdotool({"click", "4"});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QTRY_COMPARE(spinBox->value(), count);
    user.clickAt(user.view->viewport(), {5, 5});

    QStringList lines = logLines().mid(3);
    QCOMPARE(lines.value(0), "Update value signal, id: 0 value: " + length);
    QCOMPARE(lines.filter("rods manual value").join('|'),
             count == 7 ? QString() : QString("Horizontal rods manual value:8"));
    QCOMPARE(user.boxes.size(), count == 7 ? 1 : 0);
    QCOMPARE(spinBox->value(), count);
}

void TestRealEditing::wheelOverEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("over");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("polish");

    // Buttons 4 and 5 turn the wheel one step up and down.
    QTest::newRow("length 200, up over the spacing") << "200" << int(IdSpacingTrans) << "4" << "0" << "2000" << false;
    QTest::newRow("length 3000, down over the diameter") << "3000" << int(IdDiameterLong) << "5" << "" << "3000" << false;
    QTest::newRow("length 200, up over the spacing, Polish") << "200" << int(IdSpacingTrans) << "4" << "0" << "2000" << true;
    QTest::newRow("nothing entered, up over the spacing") << "" << int(IdSpacingTrans) << "4" << "5" << "" << false;
}

// A wheel step over an editor leaves the editor being typed in to the keys,
// and gives the editor under the pointer neither the focus nor the keys.
void TestRealEditing::wheelOverEditor()
{
    QFETCH(QString, typed);
    QFETCH(int, over);
    QFETCH(QString, button);
    QFETCH(QString, more);
    QFETCH(QString, reported);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    XWindowUser user;
    QVERIFY(user.start());
    if (typed.isEmpty()) {
        user.clickAt(user.view->viewport(), {5, 5});
    } else {
        user.clickEditor(IdLength);
        user.selectAllAndType(typed);
    }
    const int entered = typed.isEmpty() ? -1 : int(IdLength);
    QTRY_COMPARE(user.focusedEditor(), entered);
    user.pointAt(user.view->viewport(), user.editorPoint(over));
    user.xdotool({"click", button});
    user.settle();
    QVERIFY(requestLines(logLines()).isEmpty());
    QVERIFY(user.keysGoTo(entered));

    if (!more.isEmpty())
        user.type(more);
    user.key("Return");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()),
             reported.isEmpty() ? QStringList() : QStringList{"Update value signal, id: 0 value: " + reported});
    QCOMPARE(user.editor(over)->text(), over == IdSpacingTrans ? QString("150") : QString("6"));
}

void TestRealEditing::clickAfterReport_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("tabbed");
    QTest::addColumn<bool>("polish");

    QTest::newRow("spacing 1500, Return") << int(IdSpacingTrans) << "1500" << "Return" << -1 << false;
    QTest::newRow("spacing 1500, Tab") << int(IdSpacingTrans) << "1500" << "Tab" << int(IdSpacingLong) << false;
    QTest::newRow("length 3000, Return, Polish") << int(IdLength) << "3000" << "Return" << -1 << true;
    QTest::newRow("overhang 250 again, Return") << int(IdOverhangTrans2) << "250" << "Return" << -1 << false;
}

// Click, Enter or Tab and click again, all within X's double-click interval:
// the last click acts where it lands. On an editor, that editor has the focus
// with its number selected; beside them, no editor has the focus.
void TestRealEditing::clickAfterReport()
{
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(QString, report);
    QFETCH(int, tabbed);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.selectAllAndType(value);
    user.xdotool({"click", "1", "key", report, "click", "1"});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    const int landed = user.editorAtPoint(user.window->mapFromGlobal(QCursor::pos()));
    QStringList requests = {QString("Update value signal, id: %1 value: %2").arg(id).arg(value)};
    // The editor that Tab went on to is left, as tabbing through leaves it.
    if (tabbed >= 0 && tabbed != landed)
        requests << QString("Update value signal, id: %1 value: %2").arg(tabbed).arg(user.editor(tabbed)->text());
    QTRY_COMPARE(requestLines(logLines()), requests);
    QVERIFY(user.keysGoTo(landed));
    if (landed >= 0)
        QCOMPARE(user.editor(landed)->selectedText(), user.editor(landed)->text());

    user.type("7");
    if (landed >= 0)
        QTRY_COMPARE(user.editor(landed)->text(), QString("7"));
    user.clickAt(user.view->viewport(), {5, 5});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    if (landed >= 0)
        requests << QString("Update value signal, id: %1 value: 7").arg(landed);
    QTRY_COMPARE(requestLines(logLines()), requests);
}

void TestRealEditing::focusInSight_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("focused");

    QTest::newRow("Shift+Tab from the transverse diameter") << "shift+Tab" << int(IdSpacingLong);
    QTest::newRow("shrunk while typing in the longitudinal diameter") << "shrink" << int(IdDiameterLong);
}

// On X the view of a window made smaller stands scrolled to its right: the
// longitudinal spacing is out of sight at 900 x 600. The view brings it into
// sight when Shift+Tab gives it the focus, and keeps the diameter typed in
// within sight as the window shrinks to 700 x 500.
void TestRealEditing::focusInSight()
{
    QFETCH(QString, input);
    QFETCH(int, focused);

    XWindowUser user;
    QVERIFY(user.start());
    const auto inSight = [&](int id) {
        const QRectF shown = user.view->mapToScene(user.view->viewport()->rect()).boundingRect();
        return shown.contains(user.editor(id)->graphicsProxyWidget()->sceneBoundingRect());
    };
    QScrollBar *bar = user.view->horizontalScrollBar();
    if (input == "shrink") {
        user.clickEditor(IdDiameterLong);
        user.selectAllAndType("8");
        user.window->resize(700, 500);
        QTRY_VERIFY(bar->isVisible());
        user.settle();
        user.type("5");
        QTRY_COMPARE(user.editor(focused)->text(), QString("85"));
    } else {
        user.window->resize(900, 600);
        QTRY_VERIFY(bar->isVisible());
        user.settle();
        QVERIFY(!inSight(focused));
        QVERIFY(inSight(IdDiameterTrans));
        user.clickEditor(IdDiameterTrans);
        user.key(input);
    }
    QTRY_VERIFY(user.keysGoTo(focused));
    QTRY_VERIFY(inSight(focused));
}

// The longitudinal spacing half scrolled out past the preview's left edge:
// a press on the window's margin beside it, where the rest of the editor
// would stand, is a press outside the preview and leaves the editor.
void TestRealEditing::pressBesidePreview()
{
    XWindowUser user;
    QVERIFY(user.start());
    user.window->resize(800, 600);
    QScrollBar *bar = user.view->horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    const QRectF editorRect = user.editor(IdSpacingLong)->graphicsProxyWidget()->sceneBoundingRect();
    QRect shown;
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        shown = user.view->mapFromScene(editorRect).boundingRect();
        if (shown.left() < -10 && shown.right() > 10)
            break;
    }
    QVERIFY2(shown.left() < -10 && shown.right() > 10, "the editor never stands across the edge");
    const int y = shown.center().y();
    user.clickAt(user.view->viewport(), {shown.right() / 2, y});
    QTRY_COMPARE(user.focusedEditor(), int(IdSpacingLong));
    user.selectAllAndType("1000");

    // The bare margin of the window left of the preview.
    const QPoint margin = user.view->viewport()->mapTo(user.window, QPoint(-user.view->x() / 2 - 1, y));
    QCOMPARE(user.window->childAt(margin), user.window->centralWidget());
    QVERIFY(user.view->viewport()->mapFrom(user.window, margin).x() > shown.left());
    user.clickAt(user.window, margin);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 2 value: 1000"});
}

void TestRealEditing::pressBesideEditors_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<int>("movedIn");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("polish");

    QTest::newRow("length, left") << "1500" << int(IdDiameterLong) << "1" << false;
    // The middle button would paste the X selection.
    QTest::newRow("length, middle") << "1500" << int(IdDiameterLong) << "2" << false;
    QTest::newRow("length, right") << "1500" << int(IdDiameterLong) << "3" << false;
    QTest::newRow("length, overhang, Polish") << "1500" << int(IdOverhangTrans1) << "1" << true;
    QTest::newRow("length, triple click") << "1500" << int(IdDiameterLong) << "--repeat 3 --delay 80 1" << false;
    QTest::newRow("count box, left") << "count 5" << int(IdSpacingTrans) << "1" << false;
    QTest::newRow("count box, middle") << "count 5" << int(IdSpacingTrans) << "2" << false;
    QTest::newRow("count box, quadruple click") << "count 5" << int(IdSpacingTrans) << "--repeat 4 --delay 80 1" << false;
}

// A press beside the editors, where the report of what the user leaves moves
// an editor in, reaches none: no editor takes the focus, the X selection or
// a menu, and the keys typed next go nowhere.
void TestRealEditing::pressBesideEditors()
{
    QFETCH(QString, pending);
    QFETCH(int, movedIn);
    QFETCH(QString, click);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    // Where the editor stands once the pending value is in.
    QPoint at;
    QStringList texts;
    {
        XWindowUser moved;
        QVERIFY(moved.start());
        const QPoint start = moved.editorPoint(movedIn);
        typePending(moved, pending);
        moved.key("Return");
        QTRY_VERIFY(moved.editorPoint(movedIn) != start);
        at = moved.editorPoint(movedIn);
        texts = moved.editorTexts();
    }
    XWindowUser user;
    QVERIFY(user.start());
    typePending(user, pending);
    QGuiApplication::clipboard()->setText("12", QClipboard::Selection);
    QCOMPARE(user.editorAtPoint(user.view->viewport()->mapTo(user.window, at)), -1);
    const int before = logLines().size();
    user.pointAt(user.view->viewport(), at);
    user.xdotool(QStringList{"click"} + click.split(' '));
    user.settle();
    QTRY_VERIFY(logLines().size() > before);
    QTRY_COMPARE(user.editorAtPoint(user.view->viewport()->mapTo(user.window, at)), movedIn);
    QVERIFY(user.keysGoTo(-1));
    QVERIFY(!user.menuOpen());
    QCOMPARE(user.editorTexts(), texts);

    const QStringList log = logLines();
    user.type("7");
    user.key("Return");
    user.clickAt(user.view->viewport(), {5, 5});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(user.editorTexts(), texts);
    QCOMPARE(logLines(), log);
    QVERIFY(user.boxes.isEmpty());
}

void TestRealEditing::multiClickOnMovedEditor_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("polish");

    QTest::newRow("triple click") << 3 << false;
    QTest::newRow("quadruple click") << 4 << false;
    QTest::newRow("triple click, Polish") << 3 << true;
}

// A triple or quadruple click on the longitudinal diameter, in X's own
// double-click interval, whose first click leaves a length of 1500: its
// report moves the diameter, and every click goes to the diameter all the
// same. The diameter keeps the keys with its number selected.
void TestRealEditing::multiClickOnMovedEditor()
{
    QFETCH(int, clicks);
    QFETCH(bool, polish);
    if (polish)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("1500");
    const QPoint at = user.editorPoint(IdDiameterLong);
    user.pointAt(user.view->viewport(), at);
    user.xdotool({"click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
    user.settle();
    QTRY_VERIFY(user.editorPoint(IdDiameterLong) != at);
    const QStringList first = {"Update value signal, id: 0 value: 1500"};
    QTRY_COMPARE(requestLines(logLines()), first);
    QVERIFY(user.keysGoTo(IdDiameterLong));
    QCOMPARE(user.editor(IdDiameterLong)->selectedText(), QString("6"));

    user.type("9");
    QTRY_COMPARE(user.editor(IdDiameterLong)->text(), QString("9"));
    user.key("Tab");
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(requestLines(logLines()), first + QStringList{"Update value signal, id: 8 value: 9"});
}

void TestRealEditing::tabAfterReturn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    // The editor reached, and the value typed into it; or the widget that
    // Tab reaches out of the preview.
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("then");

    QTest::newRow("length, Tab") << int(IdLength) << "1500" << "Tab" << int(IdOverhangTrans1) << "40";
    // The window is active again only as the server says so, after the box.
    QTest::newRow("length 7000, box, Tab") << int(IdLength) << "7000" << "Tab" << int(IdOverhangTrans1) << "40";
    QTest::newRow("spacing, Shift+Tab") << int(IdSpacingTrans) << "100" << "shift+Tab" << int(IdOverhangLong2) << "100";
    QTest::newRow("diameter, Tab out") << int(IdDiameterLong) << "8" << "Tab" << -1 << "button_horizontal_up";
}

// After Enter the keys go nowhere until Tab or Shift+Tab goes on from the
// editor that reported, to the editor that it reaches from it while it is
// typed in, or out of the preview.
void TestRealEditing::tabAfterReturn()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(int, reached);
    QFETCH(QString, then);

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(id);
    user.selectAllAndType(typed);
    user.key("Return");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    const QStringList first = {QString("Update value signal, id: %1 value: %2").arg(id).arg(typed)};
    QTRY_COMPARE(requestLines(logLines()), first);
    QTRY_VERIFY(user.window->isActiveWindow());
    QVERIFY(user.keysGoTo(-1));
    const QStringList texts = user.editorTexts();
    user.type("3");
    QCOMPARE(user.editorTexts(), texts);

    user.key(key);
    if (reached < 0) {
        QTRY_VERIFY(user.child<QWidget>(then)->hasFocus());
        QVERIFY(user.keysGoTo(-1));
        user.type("7");
        QCOMPARE(user.editorTexts(), texts);
        QCOMPARE(requestLines(logLines()), first);
        return;
    }
    QTRY_VERIFY(user.keysGoTo(reached));
    QCOMPARE(user.editor(reached)->selectedText(), user.editor(reached)->text());
    user.type(then);
    QTRY_COMPARE(user.editor(reached)->text(), then);
    user.key("Return");
    QTRY_COMPARE(requestLines(logLines()),
                 first + QStringList{QString("Update value signal, id: %1 value: %2").arg(reached).arg(then)});
}

// The X server is started before the application that connects to it.
int main(int argc, char *argv[])
{
    VirtualDisplay display;
    const QString failure = display.start();
    if (!failure.isEmpty()) {
        fprintf(stderr, "%s; scripts/setup.sh installs Xvfb and xdotool\n", qPrintable(failure));
        return 1;
    }
    qputenv("DISPLAY", display.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TestRealEditing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realediting.moc"
