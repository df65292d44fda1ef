/*
 * Builds and runs themed message boxes. LayoutMessage turns the text, type and button set into a
 * client size and rectangles, measured in units of the button font. CreateMessageForm puts an
 * icon, a word-wrapped label and buttons at those rectangles on a transparent client panel.
 * AttachFrame then wraps that panel in a fixed skinned frame centred on a screen. Run shows the
 * form modally over the active window and returns the pressed button's modal result, while the key
 * handlers route Enter, Escape and bare mnemonic letters to buttons through their Default and
 * Cancel flags.
 */
#include "skin/frame/te_message.h"

#include "platform/translation.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_panel.h"
#include "skin/popups/te_menu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <cmath>

namespace quillon {

namespace {

// Indexed directly by TTeMsgDlgBtn, so entries must stay in the enum's order. Captions are only
// marked for translation here and are translated where they are used, through QTr. Help carries
// mrNone.
constexpr TTeButtonKind Kinds[] = {
    {QT_TRANSLATE_NOOP("Dialogs", "&Yes"), mrYes},
    {QT_TRANSLATE_NOOP("Dialogs", "&No"), mrNo},
    {QT_TRANSLATE_NOOP("Dialogs", "OK"), mrOk},
    {QT_TRANSLATE_NOOP("Dialogs", "Cancel"), mrCancel},
    {QT_TRANSLATE_NOOP("Dialogs", "&Abort"), mrAbort},
    {QT_TRANSLATE_NOOP("Dialogs", "&Retry"), mrRetry},
    {QT_TRANSLATE_NOOP("Dialogs", "&Ignore"), mrIgnore},
    {QT_TRANSLATE_NOOP("Dialogs", "&All"), mrAll},
    {QT_TRANSLATE_NOOP("Dialogs", "N&o to All"), mrNoToAll},
    {QT_TRANSLATE_NOOP("Dialogs", "Yes to &All"), mrYesToAll},
    {QT_TRANSLATE_NOOP("Dialogs", "&Help"), mrNone},
};
// Object names given to the buttons, indexed by TTeMsgDlgBtn like Kinds.
constexpr const char *ButtonNames[] = {"Yes",    "No",  "OK",      "Cancel",   "Abort", "Retry",
                                       "Ignore", "All", "NoToAll", "YesToAll", "Help"};
// Indexed by TTeMsgDlgType for the first four types only; mtCustom has no entry, and
// CreateMessageForm uses the application's display name for it instead.
constexpr const char *Captions[] = {QT_TRANSLATE_NOOP("Dialogs", "Warning"), QT_TRANSLATE_NOOP("Dialogs", "Error"),
                                    QT_TRANSLATE_NOOP("Dialogs", "Information"),
                                    QT_TRANSLATE_NOOP("Dialogs", "Confirm")};

// Multiply, then divide, rounding to the nearest.
int mulDiv(int number, int numerator, int denominator)
{
    // Computed in double, so number * numerator cannot overflow int. lround rounds halves away
    // from zero: mulDiv(30, 7, 4) = 52.5 gives 53.
    return int(std::lround(double(number) * numerator / denominator));
}

// A picture drawn pixel-exact on the clear magenta of the image lists.
QImage glyphCanvas(int size, const std::function<void(QPainter &)> &draw)
{
    // RGB32 has no alpha, so the magenta fill serves as the colour key for transparency.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    // Antialiasing is off so edges stay pure colours; blending would leave pixels near magenta
    // that no longer match the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return image;
}

void checkMark(QPainter &p, QColor colour)
{
    p.setPen(QPen(colour, 2));
    // Drawn for the 16 x 16 glyph canvas with a 2-pixel pen.
    p.drawPolyline(QPolygon({{3, 8}, {6, 11}, {12, 4}}));
}

void cross(QPainter &p, QColor colour)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(4, 4, 11, 11);
    p.drawLine(11, 4, 4, 11);
}

// The message icons: 32 x 32 pictures of our own, with alpha.
QImage messageIcon(TTeMsgDlgType type)
{
    // Unlike the button glyphs, these icons use real alpha on a transparent background.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    // Fills a circle inset 1.5 pixels and centres a white mark on it; an empty mark leaves just
    // the disc, which the error case then covers with its own cross.
    const auto disc = [&](QColor colour, const QString &mark) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, mark);
    };
    switch (type) {
    case mtWarning:
        p.setPen(QPen(QColor(150, 110, 0), 1.5));
        p.setBrush(QColor(255, 204, 0));
        p.drawPolygon(QPolygonF({{16, 2}, {30.5, 29}, {1.5, 29}}));
        p.setPen(QColor(40, 30, 0));
        // The text rectangle starts 6 pixels down, so the mark sits in the wider lower part of the
        // triangle.
        p.drawText(QRect(0, 6, 32, 24), Qt::AlignCenter, "!");
        break;
    case mtError:
        disc(QColor(210, 40, 40), QString());
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    case mtInformation: disc(QColor(40, 110, 220), "i"); break;
    case mtConfirmation: disc(QColor(40, 110, 220), "?"); break;
    // Leaves a fully transparent image, although LayoutMessage never reserves an icon place for
    // mtCustom.
    case mtCustom: break;
    }
    return image;
}

// A picture on the parent's surface.
class TTeImage : public TTeGraphicControl {
public:
    using TTeGraphicControl::TTeGraphicControl;
    QImage Picture;
    // The picture is drawn unscaled at the control's top-left, so it should match the 32 x 32
    // geometry it is given.
    void PaintControl(TteCanvas &canvas) override
    {
        QImage pixels = canvas.Target().AsImage();
        QPainter painter(&pixels);
        painter.drawImage(0, 0, Picture);
    }
};

} // namespace

// No bounds check: button must be one of the enum's values.
const TTeButtonKind &ButtonKindOf(TTeMsgDlgBtn button) { return Kinds[button]; }

QImage ButtonKindGlyph(TTeMsgDlgBtn button)
{
    const QColor green(20, 140, 40), red(200, 30, 30), blue(30, 90, 200);
    return glyphCanvas(16, [&](QPainter &p) {
        switch (button) {
        case mbYes:
        case mbOK:
        case mbAll:
        case mbYesToAll: checkMark(p, green); break;
        case mbNo:
        case mbCancel:
        case mbNoToAll:
        case mbAbort: cross(p, red); break;
        case mbRetry:
            p.setPen(QPen(blue, 2));
            // Qt angles are in sixteenths of a degree: the arc starts at 30° and spans 300°,
            // leaving a gap at the upper right, where the small square sits as the arrow's head.
            p.drawArc(QRect(3, 3, 10, 10), 30 * 16, 300 * 16);
            p.fillRect(QRect(11, 2, 3, 3), blue);
            break;
        case mbIgnore:
            p.setPen(QPen(blue, 2));
            p.drawLine(3, 8, 12, 8);
            p.drawLine(9, 5, 12, 8);
            p.drawLine(9, 11, 12, 8);
            break;
        case mbHelp: {
            QFont font("DejaVu Sans");
            font.setPixelSize(13);
            font.setBold(true);
            p.setFont(font);
            p.setPen(blue);
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
            break;
        }
        }
    });
}

// Example with x = 6 and y = 13: horzMargin = mulDiv(30, 6, 4) = 45, vertMargin = mulDiv(15, 13,
// 8) = 24, buttonHeight = mulDiv(14, 13, 8) = 23, and the minimum buttonWidth = mulDiv(50, 6, 4) =
// 75.
TTeMessageLayout LayoutMessage(const QString &text, TTeMsgDlgType type, const TTeMsgDlgButtons &buttons,
                               const QFont &buttonFont, const QFont &messageFont, int screenWidth, bool showIcon)
{
    // The units: the average width of the letters and the height of the
    // button font.
    const QFontMetrics metrics(buttonFont);
    // The integer division truncates the average width of the 52 letters.
    const int x = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    const int y = metrics.height();
    const int horzMargin = mulDiv(30, x, 4), vertMargin = mulDiv(15, y, 8);
    const int horzSpacing = mulDiv(10, x, 4), vertSpacing = mulDiv(10, y, 8);
    const int buttonSpacing = mulDiv(4, x, 4), buttonHeight = mulDiv(14, y, 8);
    int buttonWidth = mulDiv(50, x, 4);
    // All buttons share one width: the minimum, or the widest caption plus 8. TextShowMnemonic
    // keeps the ampersand from being measured.
    for (TTeMsgDlgBtn b : buttons)
        buttonWidth =
            std::max(buttonWidth,
                     metrics.boundingRect(QRect(), Qt::TextShowMnemonic, QTr("Dialogs", Kinds[b].Caption)).width() + 8);

    // The text wraps at half the screen's width; an ampersand is a character.
    const QRect textSize =
        QFontMetrics(messageFont)
            .boundingRect(QRect(0, 0, std::max(1, screenWidth / 2), 0), Qt::TextWordWrap | Qt::TextExpandTabs, text);
    // An icon is placed only when one is asked for and the type is not mtCustom.
    const bool icon = showIcon && type != mtCustom;
    const int contentWidth = textSize.width() + (icon ? 32 + horzSpacing : 0);
    const int contentHeight = icon ? std::max(textSize.height(), 32) : textSize.height();
    const int n = int(buttons.size());
    // With no buttons the max keeps the spacing count at zero instead of -1.
    const int buttonsWidth = n * buttonWidth + std::max(0, n - 1) * buttonSpacing;

    TTeMessageLayout layout;
    // Example: text 200 wide with an icon and horzSpacing 15 gives a content width of 247; two
    // 75-wide buttons with spacing 6 give 156; the client is 247 + 90 = 337 wide.
    layout.Client = QSize(std::max(contentWidth, buttonsWidth) + 2 * horzMargin,
                          contentHeight + buttonHeight + vertSpacing + 2 * vertMargin);
    if (icon)
        layout.Icon = QRect(horzMargin, vertMargin, 32, 32);
    layout.Text = QRect(horzMargin + (icon ? 32 + horzSpacing : 0), vertMargin, textSize.width(), textSize.height());
    // Centres the button row: in the example above, left = (337 - 156) / 2 = 90.
    int left = (layout.Client.width() - buttonsWidth) / 2;
    const int top = contentHeight + vertMargin + vertSpacing;
    for (TTeMsgDlgBtn b : buttons) {
        layout.Buttons.push_back({b, QRect(left, top, buttonWidth, buttonHeight)});
        left += buttonWidth + buttonSpacing;
    }
    // Falls back to mbRetry even when Retry is not in the set. In that case no button gets
    // Default, and Enter does nothing unless a focused button takes it.
    layout.DefaultButton = buttons.count(mbOK) ? mbOK : buttons.count(mbYes) ? mbYes : mbRetry;
    // With {mbYes, mbNo} the cancel button is No; with just {mbOK} it is OK, so Escape clicks OK.
    layout.CancelButton = buttons.count(mbCancel) ? mbCancel : buttons.count(mbNo) ? mbNo : mbOK;
    return layout;
}

// ---- The form

TTeDialogForm::TTeDialogForm(QWidget *parent) : QDialog(parent)
{
    // Parented to the dialog now; AttachFrame later wraps it in the frame.
    Client = new TTeTransparentPanel(this); // the dialog's themed client shows through
}

// Returns the first child button, in findChildren order, whose Default (or Cancel) flag is set;
// nullptr when none has it.
TTeButton *TTeDialogForm::Button(bool defaultOne) const
{
    for (TTeButton *b : findChildren<TTeButton *>())
        if (defaultOne ? b->Default : b->Cancel)
            return b;
    return nullptr;
}

void TTeDialogForm::AttachFrame(TTeBorderIcons icons, TteCustomThemeLink *link)
{
    // A fixed dialog frame.
    Frame = new TTeForm(*this);
    Frame->BorderStyle = kbsDialog;
    Frame->BorderIcons = icons;
    Frame->Dragging.Sizeable = false;
    Frame->Binding.SetThemeLink(link);
    Frame->Attach(*Client);
    // Locks the dialog at the size it has once the frame is attached, which keeps it from being
    // resized.
    setFixedSize(size());
    // Centred on the screen the user works on.
    QWidget *active = QApplication::activeWindow();
    // Falls back to the primary screen; with no screen at all the position stays as it is.
    QScreen *screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
}

int TTeDialogForm::Run()
{
    // A menu open below would take the box's keys and mouse, and could not
    // close before the box has.
    EndPopupMenus();
    // Over the window the user works in (the window manager keeps it in
    // front of that one), which gets the keyboard back afterwards: without
    // a window manager nobody else hands it back.
    QPointer<QWidget> active = QApplication::activeWindow();
    // The window flags are kept so the dialog stays a top-level window. The position is saved and
    // reapplied so the centring from AttachFrame survives the reparent. QPointer turns to null if
    // the active window is destroyed while exec runs.
    if (active && active != this) {
        const QPoint at = pos();
        setParent(active, windowFlags());
        move(at);
    }
    // Blocks in a nested event loop until done() is called, and returns the code given to it.
    const int result = exec();
    if (active)
        active->activateWindow();
    return result;
}

void TTeDialogForm::keyPressEvent(QKeyEvent *event)
{
    // The focused button takes Enter itself; anywhere else Enter presses
    // the default button and Escape the cancel button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || event->key() == Qt::Key_Escape) {
        if (TTeButton *b = Button(enter)) {
            if (b->isEnabled()) // OK stays out of reach while there is nothing to take
                b->Click();
        } else if (!enter)
            reject();
        return;
    }
    // Other keys get QDialog's handling.
    QDialog::keyPressEvent(event);
}

// CloseResult is QDialog::Rejected by default; message forms set it to mrCancel.
void TTeDialogForm::reject() { done(CloseResult); } // the close button

TTeMessageForm::TTeMessageForm(QWidget *parent) : TTeDialogForm(parent) { CloseResult = mrCancel; }

void TTeMessageForm::keyPressEvent(QKeyEvent *event)
{
    // Only a single letter or digit without Ctrl or Meta counts, so shortcuts pass on to the
    // dialog's handling.
    const QString typed = event->text().toUpper();
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && typed.size() == 1 &&
        typed[0].isLetterOrNumber())
        for (TTeButton *b : findChildren<TTeButton *>())
            if (b->isVisible() && b->isEnabled() && b->Caption().toUpper().contains("&" + typed)) {
                b->Click();
                return;
            }
    TTeDialogForm::keyPressEvent(event);
}

// ---- The component

TTeMessage::TTeMessage(QObject *parent) : QObject(parent)
{
    // Both fonts start as the same family at 11 pixels.
    ButtonFont = MessageFont = QFont("MS Sans Serif");
    ButtonFont.setPixelSize(11);
    MessageFont.setPixelSize(11);
}

std::unique_ptr<TTeMessageForm> TTeMessage::CreateMessageForm(const QString &text, TTeMsgDlgType type,
                                                              const TTeMsgDlgButtons &buttons) const
{
    // The wrap width comes from the primary screen (1024 without one), while AttachFrame centres
    // on the active window's screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    const TTeMessageLayout layout = LayoutMessage(text, type, buttons, ButtonFont, MessageFont,
                                                  screen ? screen->geometry().width() : 1024, ShowIconImage);
    auto form = std::make_unique<TTeMessageForm>();
    form->setObjectName("MessageForm");
    form->setWindowTitle(type == mtCustom ? QGuiApplication::applicationDisplayName() : QTr("Dialogs", Captions[type]));
    if (StayOnTop)
        form->setWindowFlag(Qt::WindowStaysOnTopHint);
    form->Client->resize(layout.Client);
    form->Client->setFont(ButtonFont);
    // The default QRect is empty, so this tests whether LayoutMessage placed an icon.
    if (!layout.Icon.isEmpty()) {
        auto *image = new TTeImage(form->Client);
        image->setObjectName("Image");
        image->Picture = messageIcon(type);
        image->setGeometry(layout.Icon);
    }
    auto *message = new TTeAdvancedLabel(form->Client);
    message->setObjectName("Message");
    message->AutoSize = false;
    message->WordWrap = true;
    message->ShowAccelChar = false; // paths may hold ampersands
    message->AlwaysUseDefaultFont = true;
    message->DefaultFont = message->DefaultDisabledFont = MessageFont;
    // Text colour comes from the current theme's window-text colour.
    message->DefaultColor = ThemeSysColor(TteThemeManager::Instance().CurrentTheme(), clWindowText);
    message->setGeometry(layout.Text);
    message->SetCaption(text);
    for (const auto &[kind, place] : layout.Buttons) {
        auto *button = new TTeButton(form->Client);
        button->setObjectName(ButtonNames[kind]);
        button->SetCaption(QTr("Dialogs", Kinds[kind].Caption));
        button->setGeometry(place);
        button->setFont(ButtonFont);
        if (ShowButtonGlyph)
            button->Glyph.Assign(ButtonKindGlyph(kind));
        button->ModalResult = Kinds[kind].ModalResult;
        button->Default = kind == layout.DefaultButton;
        button->Cancel = kind == layout.CancelButton;
        // Focus goes to the default button, so it takes Enter itself.
        if (button->Default)
            button->setFocus();
    }
    // Called last, after Client has its final size and all its controls.
    form->AttachFrame(BorderIcons, ThemeLink);
    return form;
}

int TTeMessage::MessageDlg(const QString &text, TTeMsgDlgType type, const TTeMsgDlgButtons &buttons, int x, int y) const
{
    std::unique_ptr<TTeMessageForm> form = CreateMessageForm(text, type, buttons);
    // Each coordinate is applied separately: x = 100, y = -1 moves only horizontally and keeps the
    // centred y.
    if (x >= 0 || y >= 0)
        form->move(x >= 0 ? x : form->x(), y >= 0 ? y : form->y());
    // Runs after the frame is attached and placed, just before the modal loop starts.
    if (OnShow)
        OnShow(*form);
    // The form is destroyed when the unique_ptr leaves scope, after Run returns.
    return form->Run();
}

TTeMessage &DefaultMessage()
{
    // Created once, on the first call, and parented to qApp so the application deletes it. qApp
    // must already exist at that first call.
    static TTeMessage *message = new TTeMessage(qApp);
    return *message;
}

} // namespace quillon
