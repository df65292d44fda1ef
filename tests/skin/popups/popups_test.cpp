// The themed message form, the hint and the popup menu.

#include "skin/controls/te_label.h"
#include "skin/frame/te_forms.h"
#include "skin/frame/te_message.h"
#include "skin/popups/te_edit_menu.h"
#include "skin/popups/te_hint.h"
#include "skin/popups/te_menu.h"
#include "skin_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

using namespace quillon;
using namespace quillon::test;

namespace {

// Uses a fixed pixel size rather than a point size, so the metrics the layout test computes from
// this font match what the message form measures on any screen density.
QFont font11()
{
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    return f;
}

// Sends events to the application while a menu's loop runs; what has not
// run when scope goes is dropped.
void later(QObject &scope, int ms, std::function<void()> step) { QTimer::singleShot(ms, &scope, std::move(step)); }

// Sends only the press, with no release, and sendEvent delivers it at once, so the receiver has
// handled it before this returns. The optional text is what accelerator matching sees, as in the
// letter tests below.
void key(QWidget &to, Qt::Key k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &press);
}

} // namespace

// A custom message with one button gets the application's display name as its title and no Image
// child.
TEST(TTeMessage, OneShortLineHasTheTitleOneOkAndNoIcon)
{
    EmbeddedThemeCurrent theme;
    TTeMessage message;
    message.ButtonFont = message.MessageFont = font11();
    auto form = message.CreateMessageForm("Please make sure the directory exists", mtCustom, {mbOK});
    EXPECT_EQ(form->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(form->findChild<QWidget *>("Image"), nullptr);
    const auto buttons = form->findChildren<TTeButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->Caption(), "OK");
    EXPECT_TRUE(buttons.front()->Default);
    EXPECT_TRUE(buttons.front()->Cancel) << "OK is the cancel button when it is alone";
    EXPECT_EQ(form->findChild<TTeLabel *>("Message")->Caption(), "Please make sure the directory exists");
    // Centred on the screen, a fixed size, close and system menu only.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Compares within one pixel, since centring an odd width on the screen can round either way.
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1);
    // Equal minimum and maximum sizes are how the form is kept at a fixed size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->Frame->BorderIcons, kbiClose | kbiSystemMenu);
    EXPECT_FALSE(form->Frame->Dragging.Sizeable);
}

TEST(TTeMessage, LayoutFromTheAverageCharacter)
{
    const QFont font = font11();
    const QFontMetrics metrics(font);
    // The average character width is the integer advance of the 52 letters divided by 52. Every
    // spacing below is derived from it and from the line height y.
    const int x = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    const int y = metrics.height();
    // Scales n by a/b and rounds to the nearest pixel. For example, with x = 6, mul(30, x, 4) =
    // lround(45.0) = 45, and mul(50, x, 4) = 75.
    const auto mul = [](int n, int a, int b) { return int(std::lround(double(n) * a / b)); };
    // A long text wraps at half the screen's width.
    const QString words = QString("a long message ").repeated(60);
    // A screen width of 800 sets the wrap limit at 400. Sixty repeats cannot fit on one line, so
    // the text must wrap to more than three lines.
    const TTeMessageLayout wide = LayoutMessage(words, mtCustom, {mbOK}, font, font, 800, true);
    EXPECT_LE(wide.Text.width(), 400);
    EXPECT_GT(wide.Text.height(), 3 * y);
    // The client is the text plus one margin of mul(30, x, 4) on each side.
    EXPECT_EQ(wide.Client.width(), wide.Text.width() + 2 * mul(30, x, 4));
    // A question: the icon, Yes the default button, No the cancel button.
    const TTeMessageLayout ask = LayoutMessage("Go on?", mtConfirmation, {mbYes, mbNo}, font, font, 800, true);
    // The icon sits at the left and top margins and is always 32 by 32, whatever the font.
    EXPECT_EQ(ask.Icon, QRect(mul(30, x, 4), mul(15, y, 8), 32, 32));
    // The text starts one gap of mul(10, x, 4) after the icon's last pixel column.
    EXPECT_EQ(ask.Text.left(), ask.Icon.right() + 1 + mul(10, x, 4));
    EXPECT_EQ(ask.DefaultButton, mbYes);
    EXPECT_EQ(ask.CancelButton, mbNo);
    ASSERT_EQ(ask.Buttons.size(), 2u);
    const QRect yes = ask.Buttons[0].second, no = ask.Buttons[1].second;
    EXPECT_EQ(yes.width(), mul(50, x, 4));
    EXPECT_EQ(yes.height(), mul(14, y, 8));
    EXPECT_EQ(no.left() - yes.right() - 1, mul(4, x, 4));
    // The icon is 32 high and taller than the one-line text here, so the buttons start after the
    // top margin, the icon and a gap.
    EXPECT_EQ(yes.top(), 32 + mul(15, y, 8) + mul(10, y, 8)) << "below the icon, the taller of icon and text";
    // The left offset equals half the free width, so the row of buttons is centred in the client.
    EXPECT_EQ((ask.Client.width() - (no.right() + 1 - yes.left())) / 2, yes.left()) << "centred";
    // With the last argument false, no icon rectangle is laid out, even for a confirmation.
    EXPECT_TRUE(LayoutMessage("x", mtConfirmation, {mbYes, mbNo}, font, font, 800, false).Icon.isEmpty());
}

TEST(TTeMessage, EnterPressesTheDefaultAndEscapeTheCancelButton)
{
    EmbeddedThemeCurrent theme;
    TTeMessage message;
    // Each pass runs a modal dialog. Return must give the default Yes and Escape the cancel No.
    for (const auto &[k, expected] : {std::pair{Qt::Key_Return, int(mrYes)}, std::pair{Qt::Key_Escape, int(mrNo)}}) {
        // OnShow runs once the form is up. The key is deferred with a timer so that it arrives
        // inside the dialog's modal loop, and it is dropped if the form is gone first.
        message.OnShow = [k = k](TTeMessageForm &form) {
            later(form, 50, [&form, k] {
                // Takes focus off the buttons so that the form's own key handling decides, not a
                // focused button's.
                form.setFocus(); // not on a button
                QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
                QApplication::sendEvent(&form, &press);
            });
        };
        EXPECT_EQ(message.MessageDlg("Replace it?", mtConfirmation, {mbYes, mbNo}), expected);
    }
}

// Each case gives a hint rectangle and where it must land on a 1024 by 768 desktop.
TEST(TTeHintWindow, AHintNearTheCornerStaysOnTheDesktop)
{
    const QRect desktop(0, 0, 1024, 768);
    struct Case {
        QRect hint, expected;
    } cases[] = {
        {{100, 100, 80, 20}, {100, 100, 80, 20}},
        {{1000, 760, 80, 20}, {944, 748, 80, 20}}, // past both: up and left
        {{-10, 5, 80, 20}, {0, 5, 80, 20}},
    };
    // In the second case the right edge at 1080 passes 1024, so x becomes 1024 - 80 = 944. The
    // bottom at 780 passes 768, so y becomes 768 - 20 = 748. In the third case x = -10 is clamped
    // to 0.
    for (const Case &c : cases)
        EXPECT_EQ(TTeHintWindow::KeptOnDesktop(c.hint, desktop), c.expected);
}

// Showing the hint only needs a ToolTip help event on a control that has a tooltip.
TEST(TTeHint, ShowsTheHintAndHidesOnAKeyButNotOnAMove)
{
    EmbeddedThemeCurrent theme;
    TTeHint hint;
    QWidget window;
    auto *button = new TTeButton(&window);
    button->setToolTip("Start batch conversion");
    window.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    ASSERT_TRUE(hint.Window().isVisible());
    EXPECT_EQ(hint.Window().Text(), "Start batch conversion");
    // The window is sized by CalcHintRect for the same text.
    EXPECT_EQ(hint.Window().size(), hint.Window().CalcHintRect("Start batch conversion").size());
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 7), QPointF(button->mapToGlobal(QPoint(7, 7))), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(button, &move);
    // The Leave goes to the window, not the button, so it must not count as leaving the control.
    QEvent leaveOther(QEvent::Leave);
    QApplication::sendEvent(&window, &leaveOther);
    EXPECT_TRUE(hint.Window().isVisible()) << "a move over the control keeps it";
    key(*button, Qt::Key_A, "a");
    EXPECT_FALSE(hint.Window().isVisible()) << "a key hides it";
    QApplication::sendEvent(button, &help);
    ASSERT_TRUE(hint.Window().isVisible());
    // A Leave on the control itself hides the hint.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(hint.Window().isVisible()) << "the pointer went to another control";
    QApplication::sendEvent(button, &help);
    // The hint is shown again first, so that the press is what hides it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 7), QPointF(button->mapToGlobal(QPoint(7, 7))),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(button, &press);
    EXPECT_FALSE(hint.Window().isVisible()) << "a button hides it";
}

// The popup is 150 by 100 in a 1024 by 740 work area.
TEST(PopupPlacement, TurnsAtTheWorkAreasEdges)
{
    const QRect work(0, 0, 1024, 740);
    const QSize size(150, 100);
    EXPECT_EQ(PopupPlacement(size, {100, 100}, {}, TTePopupAnchor::None, work), QRect(100, 100, 150, 100));
    // 1000 + 150 passes 1024, so x = 1000 - 150 = 850. 700 + 100 passes 740, so y = 700 - 100 =
    // 600.
    EXPECT_EQ(PopupPlacement(size, {1000, 700}, {}, TTePopupAnchor::None, work), QRect(850, 600, 150, 100))
        << "near the corner: to the left of and above the point";
    // Neither side of the item fits in full, so the popup is pushed back to x = 1024 - 150 = 874.
    EXPECT_EQ(PopupPlacement(size, {}, {900, 300, 150, 19}, TTePopupAnchor::Beside, work), QRect(874, 300, 150, 100))
        << "a sub-menu beside its item, kept in the work area";
    // Below the item's bottom at 719 there is no room for 100 pixels, so the popup goes above it:
    // y = 700 - 100 = 600.
    EXPECT_EQ(PopupPlacement(size, {}, {10, 700, 60, 19}, TTePopupAnchor::Below, work), QRect(10, 600, 150, 100))
        << "below a menu bar's item, or above it where the work area ends";
}

// Adding an item that already has a parent must throw a std::exception with this exact message.
TEST(TTeItem, AnItemIsInOneMenuOnly)
{
    TTeItem a, b;
    auto *item = new TTeItem(nullptr, "&Open");
    a.Add(item);
    EXPECT_EQ(item->Parent(), &a);
    try {
        b.Add(item);
        // Reached only if the second Add did not throw.
        FAIL();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Toolbar item already inserted");
    }
}

// The leading separator, the second of the doubled pair and the trailing one separate nothing. The
// first of the pair stays visible between Open and Save.
TEST(TTeItem, SeparatorsThatSeparateNothingAreHidden)
{
    TTeItem menu;
    for (const char *caption : {"-", "&Open", "-", "-", "&Save", "-"})
        menu.Add(new TTeItem(nullptr, caption));
    // TidySeparators only sets Visible; no item is removed, so the indices still match the
    // captions above.
    TidySeparators(menu);
    std::vector<bool> shown;
    for (int i = 0; i < menu.Count(); ++i)
        shown.push_back(menu.Item(i)->Visible);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false, true, false}));
}

namespace {

// The popup window that shows now, if any.
QWidget *shownPopup()
{
    // Popups are found by object name among the top-level widgets. The first visible one is
    // returned.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "PopupWindow" && w->isVisible())
            return w;
    return nullptr;
}

// A menu with the system menu's items; what was chosen, once the click ran.
struct SystemMenu {
    TTeItem Root;
    QString Chosen;
    int Clicks = 0;
    bool PopupGoneAtClick = false;
    // Builds the captions SystemMenuItems gives for the state when all four border icons are
    // present.
    explicit SystemMenu(TTeWindowState state)
    {
        for (const TTeSystemMenuItem &entry :
             SystemMenuItems(state, kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize)) {
            auto *item = new TTeItem(nullptr, QString::fromStdString(entry.Caption));
            // Captures this, so the struct must outlive any pending click. It also records whether
            // a popup was still visible when the click ran.
            item->OnClick = [this, item] {
                ++Clicks;
                Chosen = item->Caption;
                PopupGoneAtClick = shownPopup() == nullptr;
            };
            Root.Add(item);
        }
    }
    // Each step runs 30 ms after the one before, the first at 60 ms. A final Escape 200 ms after
    // the last step closes a menu the steps left open.
    QString Run(QWidget &owner, const std::vector<std::function<void()>> &steps)
    {
        // A local scope, so any timer still pending when Run returns is dropped instead of firing
        // into a later test.
        QObject scope;
        int at = 30;
        for (const auto &step : steps)
            later(scope, at += 30, step);
        later(scope, at + 200, [] { // whatever happens, the test ends
            if (QWidget *popup = shownPopup())
                key(*popup, Qt::Key_Escape);
        });
        // Moves the pointer far away so that hover does not make an item hot and change which item
        // the keys start from.
        QCursor::setPos(-1000, -1000); // no item under the pointer when the menu opens
        // Blocks in the menu's own loop until the menu closes. The timed steps run inside that
        // loop.
        PopupItem(Root, nullptr, owner.mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(Chosen.isEmpty()) << "the action waits until the menu is gone";
        // The chosen item's click is deferred, so it runs only here.
        QApplication::processEvents();
        EXPECT_LE(Clicks, 1) << "chosen once";
        return Chosen;
    }
};

} // namespace

TEST(TTePopupView, KeysChooseByAcceleratorAndArrowsWrap)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    {
        SystemMenu menu(kwsNormal); // Move, Size, Minimize, Maximize, -, Close
        // The letter n matches the accelerator in Mi&nimize and chooses it at once, with no
        // Return.
        EXPECT_EQ(menu.Run(owner, {[&] { key(owner, Qt::Key_N, "n"); }}), "Mi&nimize");
        EXPECT_TRUE(menu.PopupGoneAtClick);
    }
    {
        SystemMenu menu(kwsNormal);
        // Move is hot first; Down five times passes the separator and wraps.
        const auto down = [&] { key(owner, Qt::Key_Down); };
        // From Move, Down goes to Size, Minimize, Maximize and then Close, skipping the separator.
        // The fifth Down wraps back to Move.
        EXPECT_EQ(menu.Run(owner, {down, down, down, down, down, [&] { key(owner, Qt::Key_Return); }}), "&Move");
    }
    {
        SystemMenu menu(kwsNormal);
        const auto up = [&] { key(owner, Qt::Key_Up); };
        EXPECT_EQ(menu.Run(owner, {up, [&] { key(owner, Qt::Key_Return); }}), "&Close") << "Up from the first wraps";
    }
    {
        SystemMenu menu(kwsMaximized); // Restore, Minimize, -, Close: no Maximize
        // In the maximized state no caption has an x accelerator, so the key does nothing and
        // Escape closes the menu with nothing chosen.
        EXPECT_EQ(menu.Run(owner, {[&] { key(owner, Qt::Key_X, "x"); }, [&] { key(owner, Qt::Key_Escape); }}), "");
    }
}

TEST(TTePopupView, AClickOutsideChoosesNothingAndAClickOnAnItemChoosesIt)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    // Sends a press and then a release to the popup in its local coordinates. The release reports
    // no buttons held.
    const auto clickAt = [](QPoint global) {
        QWidget *popup = shownPopup();
        ASSERT_NE(popup, nullptr);
        const QPoint local = popup->mapFromGlobal(global);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(popup, &e);
        }
    };
    {
        SystemMenu menu(kwsNormal);
        // A point far outside every popup stands for a click elsewhere.
        EXPECT_EQ(menu.Run(owner, {[&] { clickAt(QPoint(5000, 5000)); }}), "");
    }
    {
        SystemMenu menu(kwsNormal);
        EXPECT_EQ(menu.Run(owner, {[&] {
                               // Close is the last item. Its Rect is in the popup's coordinates
                               // and is mapped to a global point for the click.
                               TTeItem *close = menu.Root.Item(menu.Root.Count() - 1);
                               if (QWidget *popup = shownPopup())
                                   clickAt(popup->mapToGlobal(close->Rect.center()));
                           }}),
                  "&Close");
    }
}

TEST(TTeItem, AClickForAnItemThatIsGoneDoesNothing)
{
    int clicks = 0;
    auto *item = new TTeItem(nullptr, "&Open");
    item->OnClick = [&] { ++clicks; };
    // Click only schedules OnClick.
    item->Click();
    // Deleting the item drops the scheduled call, so it never runs on a destroyed item.
    delete item; // before the deferred click runs
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    TTeItem kept(nullptr, "&Save");
    kept.OnClick = [&] { ++clicks; };
    kept.Click();
    EXPECT_EQ(clicks, 0) << "not at once";
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

// The dialog is opened from a step, inside the menu's loop. The menu must close before the box
// shows, and the box's Return must not reach the menu.
TEST(TTePopupView, AMessageBoxShownWhileAMenuIsOpenTakesTheKeysAndEndsTheMenu)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    SystemMenu menu(kwsNormal); // Minimize is hot first
    TTeMessage message;
    int answer = -1;
    bool menuGone = false;
    message.OnShow = [&](TTeMessageForm &form) {
        // At 50 ms the test records whether any popup is still visible, then answers the box with
        // Return.
        later(form, 50, [&form, &menuGone] {
            menuGone = shownPopup() == nullptr;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&form, &press);
        });
        later(form, 3000, [&form] { form.close(); }); // never hang the suite
    };
    // As a batch's error arrives through a queued call while the system or
    // tray menu is open.
    QString chosen =
        menu.Run(owner, {[&] { answer = message.MessageDlg("The converter could not be run", mtCustom, {mbOK}); }});
    // mrOk shows the Return reached the box, not the menu.
    EXPECT_EQ(answer, int(mrOk)) << "the box took its Return";
    EXPECT_TRUE(menuGone) << "the menu closed before the box showed";
    EXPECT_EQ(chosen, "") << "the box's Return chose nothing in the menu";
}

TEST(TTeMessage, AButtonsLetterPressesItWithoutAlt)
{
    EmbeddedThemeCurrent theme;
    TTeMessage message;
    // The letters are matched without Alt, and the test accepts them in either case: lower-case n
    // for No and capital Y for Yes.
    for (const auto &[k, text, expected] :
         {std::tuple{Qt::Key_N, "n", int(mrNo)}, std::tuple{Qt::Key_Y, "Y", int(mrYes)}}) {
        message.OnShow = [k = k, text = text](TTeMessageForm &form) {
            later(form, 50, [&form, k, text] {
                QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
                QApplication::sendEvent(&form, &press);
            });
            later(form, 2000, [&form] { form.close(); });
        };
        EXPECT_EQ(message.MessageDlg("Move the folder to the trash?", mtConfirmation, {mbYes, mbNo}), expected) << text;
    }
}

// The toolkit can keep a button down whose release went to a window hidden
// meanwhile (the tray icon's double click brings the window back): the
// menu's keys work all the same.
TEST(TTePopupView, KeysWorkWhileTheToolkitKeepsAButtonDown)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.resize(100, 100);
    owner.show();
    // Only a press is sent, so the application keeps reporting the left button held while the menu
    // runs.
    QTest::mousePress(&owner, Qt::LeftButton, {}, QPoint(5, 5)); // its release never comes
    ASSERT_TRUE(QApplication::mouseButtons() & Qt::LeftButton);
    QObject scope;
    // If the keys were ignored while a button is held, the menu would stay open until
    // EndPopupMenus ends it here at 2000 ms.
    later(scope, 2000, [] { EndPopupMenus(); }); // swallowed keys would leave the menu open
    SystemMenu menu(kwsNormal);
    // Down moves from the first item, Move, to Size.
    EXPECT_EQ(menu.Run(owner, {[&] { key(owner, Qt::Key_Down); }, [&] { key(owner, Qt::Key_Return); }}), "&Size");
    // Releases the button so that later tests do not start with it held.
    QTest::mouseRelease(&owner, Qt::LeftButton, {}, QPoint(5, 5));
}

// A button held on an item until its sub-menu opens comes up over the
// sub-menu, which alone sees the release: the menu it opened from still
// takes the keys once the sub-menu is closed.
TEST(TTePopupView, AButtonReleasedOverASubMenuLeavesTheKeysToItsParent)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    TTeItem root;
    // Alpha has a sub-menu and Beta has none. Only Beta records a choice.
    auto *alpha = new TTeItem(nullptr, "&Alpha");
    alpha->Add(new TTeItem(nullptr, "&One"));
    root.Add(alpha);
    auto *beta = new TTeItem(nullptr, "&Beta");
    QString chosen;
    beta->OnClick = [&] { chosen = beta->Caption; };
    root.Add(beta);
    // Delivers the event to whatever top-level window is under the point, as the window system
    // would. Once the sub-menu covers Alpha, that window is the sub-menu.
    const auto mouse = [](QEvent::Type type, QPoint global) {
        QWidget *under = QApplication::topLevelAt(global);
        ASSERT_NE(under, nullptr);
        QMouseEvent e(type, QPointF(under->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(under, &e);
    };
    QPoint onAlpha;
    QObject scope;
    later(scope, 30, [&] {
        if (QWidget *popup = shownPopup()) {
            onAlpha = popup->mapToGlobal(alpha->Rect.center());
            QCursor::setPos(onAlpha);
            mouse(QEvent::MouseButtonPress, onAlpha); // held until the sub-menu opens
        }
    });
    int popups = 0;
    // At 900 ms the visible popups are counted; two means the sub-menu opened while the button was
    // held. The release then goes to the window now under onAlpha.
    later(scope, 900, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            popups += w->objectName() == "PopupWindow" && w->isVisible();
        mouse(QEvent::MouseButtonRelease, onAlpha);
    });
    // Escape closes only the sub-menu. Down then moves from Alpha to Beta in the parent, and
    // Return chooses Beta.
    later(scope, 1000, [&] { key(owner, Qt::Key_Escape); }); // closes the sub-menu
    later(scope, 1100, [&] { key(owner, Qt::Key_Down); });
    later(scope, 1200, [&] { key(owner, Qt::Key_Return); });
    // A fallback so that the test still ends if the parent ignored the keys.
    later(scope, 3000, [] { EndPopupMenus(); }); // swallowed keys would leave the menu open
    QCursor::setPos(-1000, -1000);
    PopupItem(root, nullptr, owner.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_EQ(popups, 2) << "the sub-menu opened under the held button";
    EXPECT_EQ(chosen, "&Beta");
}

// A popup the window system closes (a Wayland compositor dismisses its
// popups on a click elsewhere) ends the menu, instead of leaving its loop
// running behind nothing.
TEST(TTePopupView, APopupTheWindowSystemClosesEndsTheMenu)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    QObject scope;
    later(scope, 2000, [] { EndPopupMenus(); });
    QElapsedTimer open;
    open.start();
    SystemMenu menu(kwsNormal);
    // The step closes the popup directly, as a compositor would. After that, the Escape that Run
    // sends finds no popup.
    EXPECT_EQ(menu.Run(owner, {[] {
                  if (QWidget *popup = shownPopup())
                      popup->close();
              }}),
              "");
    // Ending well before 1500 ms shows that the close ended the loop, not the EndPopupMenus
    // fallback at 2000 ms.
    EXPECT_LT(open.elapsed(), 1500);
}

TEST(TTePopupView, AMenuWithNoActiveWindowBehindItTakesTheKeyboard)
{
    // The tray's menu while the window is hidden in the tray.
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    // Showing and then hiding leaves no active window behind the menu.
    owner.hide();
    SystemMenu menu(kwsNormal);
    bool grabbedByThePopup = false;
    const QString chosen = menu.Run(owner, {[&] {
                                        QWidget *popup = shownPopup();
                                        // Checked from inside the loop, while the menu is open.
                                        grabbedByThePopup = popup && QWidget::keyboardGrabber() == popup;
                                        if (popup)
                                            key(*popup, Qt::Key_Return);
                                    }});
    EXPECT_TRUE(grabbedByThePopup);
    EXPECT_EQ(chosen, "&Move") << "Enter chose the first item";
    // The grab must be released when the menu closes, or other windows would get no keys.
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr) << "let go when the menu closed";
}

// A picture in one ink turns to the text's colour on the lit item, as the
// text does; a picture of several colours keeps them.
TEST(TTePopupView, AnInkPictureTakesTheTextColourOnTheLitItem)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    QImage ink(16, 16, QImage::Format_RGB32), colours(16, 16, QImage::Format_RGB32);
    // Both pictures share one background fill. The ink picture has a single colour on its 8 by 8
    // centre; the other has one colour in its left half (x < 8) and another in its right half.
    ink.fill(0xFF00FF);
    colours.fill(0xFF00FF);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) {
            ink.setPixel(x, y, 0x3A4452);
            colours.setPixel(x, y, x < 8 ? 0xC81E1E : 0x148C28);
        }
    const TTeImageList images{ink, colours};
    SystemMenu menu(kwsNormal); // Minimize, Maximize, -, Close
    menu.Root.Images = &images;
    menu.Root.Item(0)->ImageIndex = 0;
    menu.Root.Item(1)->ImageIndex = 1;
    QColor litInk, litOther, plainInk;
    const auto glyphPixel = [](TTeItem *item, int dx) {
        QWidget *popup = shownPopup();
        if (!popup)
            return QColor();
        const QImage shot = popup->grab().toImage();
        // Samples 11 pixels to the right of the item's left edge, on its vertical centre. A dx of
        // -2 moves the sample into the left half of the two-colour picture.
        return shot.pixelColor(item->Rect.left() + 11 + dx, item->Rect.center().y());
    };
    // Down and then Up leave item 0 lit, and it is sampled. Down then lights item 1, and both are
    // sampled again before Escape.
    menu.Run(owner, {[&] { key(owner, Qt::Key_Down); }, [&] { key(owner, Qt::Key_Up); },
                     [&] {
                         litInk = glyphPixel(menu.Root.Item(0), 0);
                         key(owner, Qt::Key_Down);
                     },
                     [&] {
                         plainInk = glyphPixel(menu.Root.Item(0), 0);
                         litOther = glyphPixel(menu.Root.Item(1), -2);
                         key(owner, Qt::Key_Escape);
                     }});
    // The lit single-colour picture must take the theme's font colour at index 63.
    EXPECT_EQ(litInk, ToQColor(GetControlTheme(nullptr)->Fonts[63].Color));
    EXPECT_EQ(plainInk, QColor(0x3A, 0x44, 0x52));
    // The picture with several colours keeps its own left-half colour even when lit.
    EXPECT_EQ(litOther, QColor(0xC8, 0x1E, 0x1E));
}

// A menu wears a shadow on its right and bottom, painted from what lay
// behind it; the corners the shadow does not reach are not the popup's.
TEST(TTePopupView, AMenuWearsAShadowAndItsShapeLeavesTheCornersOut)
{
    EmbeddedThemeCurrent theme;
    QWidget owner;
    owner.show();
    SystemMenu menu(kwsNormal);
    QRect face;
    QRegion shape;
    QSize size;
    int nearFace = 0, farOut = 0, inside = 0;
    menu.Run(owner, {[&] {
                 auto *popup = qobject_cast<TTePopupWindow *>(shownPopup());
                 if (!popup)
                     return;
                 // The face is the popup's own area; the window also includes the shadow around
                 // it.
                 face = popup->Face();
                 shape = popup->mask();
                 size = popup->size();
                 nearFace = popup->Shadow.Darkness(QPoint(face.right() + 1, face.center().y()));
                 // Samples the shadow just past the face and one full shadow width out, on the
                 // face's middle row, so that the two darknesses can be compared.
                 farOut = popup->Shadow.Darkness(QPoint(face.right() + TTeDropShadow::Size, face.center().y()));
                 inside = popup->Shadow.Darkness(face.center());
                 key(owner, Qt::Key_Escape);
             }});
    ASSERT_FALSE(face.isEmpty());
    const int s = TTeDropShadow::Size;
    // The window is larger than the face by the shadow size in both width and height, so the
    // shadow covers only the right and bottom.
    EXPECT_EQ(size, face.size() + QSize(s, s));
    EXPECT_TRUE(shape.contains(QPoint(face.right() + 1, face.center().y())));
    EXPECT_TRUE(shape.contains(QPoint(face.center().x(), face.bottom() + 1)));
    // The mask excludes the top-right and bottom-left corners, where the shadow does not reach.
    EXPECT_FALSE(shape.contains(QPoint(face.right() + 2, 0))) << "the top-right corner";
    EXPECT_FALSE(shape.contains(QPoint(0, face.bottom() + 2))) << "the bottom-left corner";
    EXPECT_EQ(inside, 0);
    EXPECT_GT(nearFace, farOut) << "the shadow fades outwards";
    EXPECT_GT(farOut, 0);
}

// An edit's right-click menu is the skinned one, and its items act on the edit.
TEST(TTeEditMenu, TheRightClickMenuIsOursAndActsOnTheEdit)
{
    EmbeddedThemeCurrent theme;
    // Installs the skinned menu for every edit. Without it, the toolkit's own menu would show and
    // shownPopup would find nothing.
    TTeEditMenu::InstallForApplication();
    QLineEdit edit;
    edit.setText("/home/ana/Music/");
    edit.show();
    QApplication::setActiveWindow(&edit);
    bool ours = false;
    QStringList enabled;
    // At 50 ms, inside the menu's loop, the test checks that the shown popup is the skinned window
    // type, then presses a to choose Select &All.
    later(edit, 50, [&] {
        auto *popup = qobject_cast<TTePopupWindow *>(shownPopup());
        ours = popup != nullptr;
        if (!popup)
            return;
        key(*popup, Qt::Key_A, "a"); // Select &All
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    // Blocks until the menu closes. The deferred click then runs in processEvents.
    QApplication::sendEvent(&edit, &menu);
    QApplication::processEvents();
    EXPECT_TRUE(ours);
    EXPECT_EQ(edit.selectedText(), edit.text());

    TTeItem items;
    // FillFor builds the same items for the edit's current state without showing a menu. Select
    // All above left the whole text selected, so Copy, Cut and Delete should be enabled.
    TTeEditMenu::FillFor(items, edit);
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i)->Enabled && !items.Item(i)->IsSeparator())
            enabled << items.Item(i)->Caption;
    EXPECT_TRUE(enabled.contains("&Copy") && enabled.contains("Cu&t") && enabled.contains("&Delete"));
    // A read-only edit must disable Cut and Paste even though the text is still selected.
    edit.setReadOnly(true);
    TTeItem readOnly;
    TTeEditMenu::FillFor(readOnly, edit);
    for (int i = 0; i < readOnly.Count(); ++i) {
        if (readOnly.Item(i)->Caption == "Cu&t" || readOnly.Item(i)->Caption == "&Paste") {
            EXPECT_FALSE(readOnly.Item(i)->Enabled) << readOnly.Item(i)->Caption.toStdString();
        }
    }
}
