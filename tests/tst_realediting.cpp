// Editing in the preview on a real X server with no window manager: the
// roads that run otherwise on the offscreen platform, which makes a window
// active the moment it is asked.
#include "virtualdisplay.h"
#include "xwindowuser.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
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
    void menuWholeInSight_data();
    void menuWholeInSight();
    void menuClosedBeside_data();
    void menuClosedBeside();
    void menuOnGivenBackEditor();
    void keysKeepEditorInSight_data();
    void keysKeepEditorInSight();
    void resizeKeepsEditorInSight_data();
    void resizeKeepsEditorInSight();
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
    QVERIFY(user.focusOtherApplication(other));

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

void TestRealEditing::menuWholeInSight_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("entry");

    const QSize small(900, 600);
    QTest::newRow("diameter at the bottom, right click") << int(IdDiameterTrans) << QSize(1200, 800) << "right click" << "";
    QTest::newRow("overhang at the right, right click") << int(IdOverhangTrans2) << QSize(1200, 800) << "right click" << "";
    QTest::newRow("diameter at the bottom, 900 x 600, right click") << int(IdDiameterTrans) << small << "right click" << "";
    QTest::newRow("diameter at the bottom, 900 x 600, Menu key") << int(IdDiameterTrans) << small << "Menu" << "";
    QTest::newRow("overhang at the right, 900 x 600, right click") << int(IdOverhangTrans2) << small << "right click" << "";
    QTest::newRow("overhang at the right, 900 x 600, Menu key") << int(IdOverhangTrans2) << small << "Menu" << "";
    QTest::newRow("length at the top, 900 x 600, right click") << int(IdLength) << small << "right click" << "";
    QTest::newRow("width at the left, 900 x 600, Menu key") << int(IdWidth) << small << "Menu" << "";
    QTest::newRow("diameter, 900 x 600, Select All") << int(IdDiameterTrans) << small << "right click" << "Select All";
    QTest::newRow("diameter, 900 x 600, Paste") << int(IdDiameterTrans) << small << "Menu" << "Paste";
    QTest::newRow("diameter, Select All by the keys") << int(IdDiameterTrans) << QSize(1200, 800) << "right click" << "keys";
}

// The editor's menu is a window of its own: it stands whole on the screen
// next to where it opened, with every entry, near every edge of the view.
// The keys go to it while it is open; Escape or an entry chosen gives them
// back to the editor, in sight with its caret, and the 7 typed next goes in.
void TestRealEditing::menuWholeInSight()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(QString, open);
    QFETCH(QString, entry);

    XWindowUser user;
    QVERIFY(user.start());
    user.window->resize(size);
    QTRY_COMPARE(user.window->size(), size);
    user.settle();
    QApplication::clipboard()->setText("5");
    user.view->ensureVisible(user.editor(id)->graphicsProxyWidget());
    user.clickEditor(id);
    QTRY_VERIFY(user.typedInSight(id));
    user.key("End");
    const QString text = user.editor(id)->text();
    const QPoint at = QCursor::pos();
    if (open == "Menu")
        user.key("Menu");
    else
        user.xdotool({"click", "3"});
    QTRY_VERIFY(user.openMenu(id));
    QMenu *menu = user.openMenu(id);
    QTRY_VERIFY(menu->isActiveWindow() || QApplication::activePopupWidget() == menu);
    QVERIFY(user.menuInSight(menu));
    QCOMPARE(user.menuEntries(menu), QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    // It opens at the pointer, or at the caret for the Menu key, and turns
    // away from the screen's edges.
    const QPoint opened = open == "Menu" ? user.editor(id)->mapToGlobal(user.editor(id)->rect().center()) : at;
    QVERIFY2(menu->frameGeometry().adjusted(-60, -30, 60, 30).contains(opened),
             qPrintable(QString("%1,%2 %3,%4").arg(menu->x()).arg(menu->y()).arg(opened.x()).arg(opened.y())));
    // Keys go to the menu while it is open, not into the editor.
    user.type("9");
    QCOMPARE(user.editor(id)->text(), text);

    QString typed = "7";
    QString expected = (text + typed).left(4);
    if (entry.isEmpty()) {
        user.key("Escape");
    } else if (entry == "keys") {
        // Up goes to the last entry, Select All.
        user.key("Up");
        user.key("Return");
        expected = typed;
    } else {
        QAction *action = nullptr;
        for (QAction *candidate : menu->actions()) {
            if (candidate->text().remove('&').startsWith(entry))
                action = candidate;
        }
        QVERIFY(action && action->isEnabled());
        user.clickAt(menu, menu->actionGeometry(action).center());
        if (entry == "Paste")
            expected = (text + "5" + typed).left(4);
        else
            expected = typed;
    }
    QTRY_VERIFY(!user.openMenu(id));
    QTRY_VERIFY(user.typedInSight(id));
    user.type(typed);
    QCOMPARE(user.editor(id)->text(), expected);
    user.key("Tab");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: %1 value: %2").arg(id).arg(expected));
    QTRY_VERIFY(user.window->findChildren<QMenu *>().isEmpty());
}

void TestRealEditing::menuClosedBeside_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("click beside it on the preview") << "preview"
            << QStringList{"Update value signal, id: 0 value: 3000"};
    QTest::newRow("click on the credits") << "credits" << QStringList{"Update value signal, id: 0 value: 3000"};
    QTest::newRow("click on another application") << "other"
            << QStringList{"Update value signal, id: 0 value: 3000"};
    QTest::newRow("wheel over the scroll bar") << "wheel" << QStringList{"Update value signal, id: 0 value: 3000"};
    QTest::newRow("double-click on the moved spacing") << "double-click"
            << QStringList{"Update value signal, id: 0 value: 3000", "Update value signal, id: 3 value: 1507"};
}

// 3000 typed into the length, and its menu open. On X the menu has the
// mouse: a press beside it closes it and does nothing more on the preview or
// on another application, the length keeps the keys and reports when Tab
// leaves it; a press in the window outside the preview leaves the length.
// A wheel step leaves the menu open, in sight, and scrolls nothing. The
// double-click whose first click closes the menu still gives the focus to
// the spacing that the second one's report moves. At 900 x 600 for the wheel.
void TestRealEditing::menuClosedBeside()
{
    QFETCH(QString, input);
    QFETCH(QStringList, reported);

    XWindowUser user;
    QVERIFY(user.start());
    QProcess other;
    if (input == "other")
        QVERIFY(user.focusOtherApplication(other));
    if (input == "wheel") {
        user.window->resize(900, 600);
        QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
        user.settle();
    }
    const QPoint spacing = user.editorPoint(IdSpacingTrans);
    user.view->ensureVisible(user.editor(IdLength)->graphicsProxyWidget());
    // The click brings the window back from another application.
    user.clickEditor(IdLength);
    QTRY_VERIFY(user.window->isActiveWindow());
    user.selectAllAndType("3000");
    user.xdotool({"click", "3"});
    QTRY_VERIFY(user.openMenu(IdLength));
    const QPoint scrolled(user.view->horizontalScrollBar()->value(), user.view->verticalScrollBar()->value());

    if (input == "preview") {
        user.clickAt(user.view->viewport(), {5, 5});
    } else if (input == "credits") {
        user.click(user.child<QLabel>("labelAboutMe"));
    } else if (input == "other") {
        // xmessage stands at +1300+850, outside the window.
        user.xdotool({"mousemove", "--sync", "1320", "870", "click", "1"});
    } else if (input == "wheel") {
        QScrollBar *bar = user.view->verticalScrollBar();
        user.pointAt(bar, bar->rect().center());
        for (int step = 0; step < 3; ++step)
            user.xdotool({"click", "5"});
        QVERIFY(user.openMenu(IdLength));
        QVERIFY(user.menuInSight(user.openMenu(IdLength)));
        QCOMPARE(QPoint(user.view->horizontalScrollBar()->value(), user.view->verticalScrollBar()->value()), scrolled);
        user.key("Escape");
    } else {
        // The window takes the first click as it comes, as it does in a
        // user's hands; the second comes within the double-click interval.
        user.pointAt(user.view->viewport(), spacing);
        QProcess clicks;
        clicks.start("xdotool", {"click", "--repeat", "2", "--delay", "80", "1"});
        QTRY_VERIFY(clicks.state() == QProcess::NotRunning);
    }
    QTRY_VERIFY(!user.openMenu(IdLength));
    user.settle();
    if (input == "credits") {
        QCOMPARE(user.focusedEditor(), -1);
    } else if (input == "double-click") {
        QTRY_VERIFY(user.typedInSight(IdSpacingTrans));
        user.type("7");
        user.key("Return");
    } else {
        QVERIFY(user.typedInSight(IdLength));
        QCOMPARE(requestLines(logLines()), QStringList{});
        QCOMPARE(user.editor(IdLength)->text(), QString("3000"));
        user.key("Tab");
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()), reported);
}

// At 1000 x 700 a refused 0 in the longitudinal diameter, tabbed out; a
// click on the horizontal scroll bar's arrow scrolls the diameter partly out
// of sight, and the scene gives it the focus back. The Menu key brings it
// into sight and opens its menu at its caret; the user is in it again, and
// the 7 typed after Escape reports when a click beside the drawing leaves it.
void TestRealEditing::menuOnGivenBackEditor()
{
    XWindowUser user;
    QVERIFY(user.start());
    user.window->resize(1000, 700);
    QTRY_COMPARE(user.window->size(), QSize(1000, 700));
    user.settle();
    user.view->ensureVisible(user.editor(IdDiameterLong)->graphicsProxyWidget());
    user.clickEditor(IdDiameterLong);
    user.selectAllAndType("0");
    user.key("Tab");
    QTRY_COMPARE(user.editor(IdDiameterLong)->text(), QString("6"));
    QScrollBar *bar = user.view->horizontalScrollBar();
    bar->setValue(bar->maximum());
    user.settle();
    // The diameter stands at the right edge: the arrow's step takes it
    // partly out of sight.
    user.clickAt(bar, {3, 3});
    QTRY_COMPARE(user.focusedEditor(), int(IdDiameterLong));
    QVERIFY(!user.inSight(IdDiameterLong));

    user.key("Menu");
    QTRY_VERIFY(user.openMenu(IdDiameterLong));
    QVERIFY(user.inSight(IdDiameterLong));
    QLineEdit *edit = user.editor(IdDiameterLong);
    const QPoint caret = edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    QMenu *menu = user.openMenu(IdDiameterLong);
    QVERIFY(user.menuInSight(menu));
    QVERIFY2(menu->frameGeometry().adjusted(-30, -30, 30, 30).contains(caret),
             qPrintable(QString("%1,%2 %3,%4").arg(menu->x()).arg(menu->y()).arg(caret.x()).arg(caret.y())));
    user.key("Escape");
    QTRY_VERIFY(!user.openMenu(IdDiameterLong));
    QTRY_VERIFY(user.typedInSight(IdDiameterLong));
    user.key("End");
    user.type("7");
    QCOMPARE(edit->text(), QString("67"));
    user.clickAt(user.view->viewport(), {5, 5});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()), QStringList{"Update value signal, id: 8 value: 67"});
}

void TestRealEditing::keysKeepEditorInSight_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("reported");

    QTest::newRow("diameter, PageUp") << int(IdDiameterTrans) << QStringList{"Prior"} << "68";
    QTest::newRow("diameter, Up 3 times") << int(IdDiameterTrans) << QStringList{"Up", "Up", "Up"} << "68";
    QTest::newRow("spacing, PageDown") << int(IdSpacingLong) << QStringList{"Next"} << "158";
    QTest::newRow("spacing, Down 3 times, Home, End") << int(IdSpacingLong) << QStringList{"Down", "Down", "Down", "Home", "End"} << "158";
    QTest::newRow("spacing, Left at the start") << int(IdSpacingLong) << QStringList{"Home", "Left", "Left", "End"} << "158";
}

// At 900 x 600, the keys that the line edit does not use do not scroll the
// editor being typed in out of sight: it keeps its caret where the user sees
// it, and the 8 typed next goes in there.
void TestRealEditing::keysKeepEditorInSight()
{
    QFETCH(int, id);
    QFETCH(QStringList, keys);
    QFETCH(QString, reported);

    XWindowUser user;
    QVERIFY(user.start());
    user.window->resize(900, 600);
    QTRY_VERIFY(user.view->verticalScrollBar()->isVisible());
    user.settle();
    user.view->ensureVisible(user.editor(id)->graphicsProxyWidget());
    user.clickEditor(id);
    user.key("End");
    if (user.editor(id)->text().size() > 2)
        user.key("BackSpace");
    QTRY_VERIFY(user.typedInSight(id));
    for (const QString &key : keys) {
        user.key(key);
        QVERIFY2(user.typedInSight(id), qPrintable(key));
    }
    user.type("8");
    QVERIFY(user.typedInSight(id));
    user.key("Tab");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: %1 value: %2").arg(id).arg(reported));
}

void TestRealEditing::resizeKeepsEditorInSight_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("otherApplication");

    QTest::newRow("1000 x 700 to 800 x 560") << QSize(1000, 700) << QSize(800, 560) << false;
    QTest::newRow("another application, 1200 x 800 to 800 x 500") << QSize(1200, 800) << QSize(800, 500) << true;
    QTest::newRow("another application, 1000 x 700 to 800 x 560") << QSize(1000, 700) << QSize(800, 560) << true;
}

// The transverse diameter being typed in stays in sight as the window
// shrinks: from a size where the view already scrolls, and while another
// application has the keys. Back in the window, the user types on where he
// sees it.
void TestRealEditing::resizeKeepsEditorInSight()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, otherApplication);

    XWindowUser user;
    QVERIFY(user.start());
    user.window->resize(from);
    QTRY_COMPARE(user.window->size(), from);
    user.settle();
    user.clickEditor(IdDiameterTrans);
    user.key("End");
    user.type("8");
    QTRY_VERIFY(user.typedInSight(IdDiameterTrans));

    QProcess other;
    if (otherApplication)
        QVERIFY(user.focusOtherApplication(other));
    user.window->resize(to);
    QTRY_COMPARE(user.window->size(), to);
    user.settle();
    QVERIFY(user.inSight(IdDiameterTrans));
    if (otherApplication) {
        user.clickEditor(IdDiameterTrans);
        QTRY_VERIFY(user.window->isActiveWindow());
        user.key("End");
        other.kill();
        other.waitForFinished();
    }
    QTRY_VERIFY(user.typedInSight(IdDiameterTrans));
    user.type("0");
    QCOMPARE(user.editor(IdDiameterTrans)->text(), QString("680"));
    QVERIFY(user.typedInSight(IdDiameterTrans));
    user.key("Tab");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    QCOMPARE(requestLines(logLines()).value(0), QString("Update value signal, id: 9 value: 680"));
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
