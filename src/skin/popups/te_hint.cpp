/*
 * Shows the application's tool-tips in a theme-painted window. An active TTeHint filters every
 * application event: a ToolTip event's text comes from HintTextAt, is placed under the pointer,
 * and is handed to TTeHintWindow::ActivateHint. Input events, leaving the source control, or
 * moving to another item of a view hide it, and HideTimer hides it after HidePause. At most one
 * hint is active at a time, tracked by ActiveHint.
 */
#include "skin/popups/te_hint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quillon {

namespace {

// Centred, word-wrapped, with '&' drawn literally rather than as an accelerator.
constexpr unsigned HintTextFlags = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
TTeHint *ActiveHint = nullptr; // the one hint that shows the application's tool-tips

// The view whose viewport widget is, if it is one.
QAbstractItemView *viewOfViewport(const QWidget &widget)
{
    // Only a widget that is exactly the view's viewport counts, not its headers or scroll bars.
    auto *view = qobject_cast<QAbstractItemView *>(widget.parentWidget());
    return view && view->viewport() == &widget ? view : nullptr;
}

} // namespace

// ---- The window

TTeHintWindow::TTeHintWindow(TTeHint &hint)
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      Hint(hint)
{
    setObjectName("HintWindow");
    // The window takes no input and no activation, so the control under it keeps the mouse and
    // focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool TTeHintWindow::Skinned() const
{
    // Hints follow the current theme, whatever link a control has.
    TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
    // With no current theme the window paints its plain fallback.
    return theme && theme->SupportsHint(0, Hint.ThemeObject);
}

QRect TTeHintWindow::CalcHintRect(const QString &text) const
{
    // Text wider than 1000 px wraps at that width.
    const QSize size = QFontMetrics(Hint.HintFont)
                           .boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap | Qt::AlignLeft, text)
                           .size();
    if (!Skinned())
        return QRect(0, 0, size.width() + 6, size.height() + 6);
    TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
    // The theme's margins come from a 100×100 probe: a content rect of 90×94 there adds 10 px to
    // the width and 6 px to the height.
    const QRect content = theme->GetHintContentRect(0, "default", MakeElementInfo(QRect(0, 0, 100, 100)));
    return QRect(0, 0, size.width() + 100 - content.width(), size.height() + 100 - content.height());
}

QRect TTeHintWindow::KeptOnDesktop(QRect rect, QRect desktop)
{
    // The left edge is checked last, so it wins when the rect is wider than the desktop; the top
    // is never adjusted.
    if (rect.bottom() > desktop.bottom())
        rect.moveBottom(desktop.bottom());
    if (rect.right() > desktop.right())
        rect.moveRight(desktop.right());
    if (rect.left() < desktop.left())
        rect.moveLeft(desktop.left());
    return rect;
}

void TTeHintWindow::ActivateHint(QRect rect, const QString &text)
{
    Text_ = text;
    QScreen *screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Kept on the screen's full geometry, not its available area; with no screen at all the rect
    // is used as given.
    setGeometry(screen ? KeptOnDesktop(rect, screen->geometry()) : rect);
    show();
    raise();
    update();
}

void TTeHintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ShowPainted(painter, rect(), [this](TteCanvas &canvas) {
        QRect content = rect();
        QColor ink = ToQColor(clInfoText);
        if (Skinned()) {
            TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
            theme->PaintHint(0, canvas, "default", MakeElementInfo(rect()));
            content = theme->GetHintContentRect(0, "default", MakeElementInfo(rect()));
            // Skinned: the theme's content rect and text colour; otherwise the whole rect with a
            // 3D frame.
            ink = ThemeSysColor(theme, clInfoText);
        } else {
            canvas.FillRect(rect(), ToQColor(clInfoBk));
            Frame3D(canvas, rect(), ToQColor(cl3DLight), ToQColor(cl3DDkShadow));
        }
        canvas.Font = Hint.HintFont;
        // The text measured, then drawn centred in the content rectangle.
        const QSize size = QFontMetrics(Hint.HintFont)
                               .boundingRect(QRect(0, 0, content.width(), 1000), Qt::TextWordWrap, Text_)
                               .size();
        QRect text(QPoint(), size);
        text.moveCenter(content.center());
        canvas.DrawText(Text_, text, HintTextFlags, ink);
    });
}

// ---- The component

TTeHint::TTeHint(QObject *parent) : QObject(parent), Window_(new TTeHintWindow(*this))
{
    HintFont = QApplication::font("QTipLabel");
    HideTimer.setSingleShot(true);
    connect(&HideTimer, &QTimer::timeout, this, [this] { Hide(); });
    // A new hint starts active, taking over from any hint active before it.
    SetActive(true);
}

TTeHint::~TTeHint()
{
    // Deactivating first removes the filter, so no event reaches the window after it is deleted.
    SetActive(false);
    delete Window_;
}

void TTeHint::SetActive(bool active)
{
    if (active == Active_)
        return;
    Active_ = active;
    if (active) {
        // The previous hint's SetActive(false) removes its filter and hides its window.
        if (ActiveHint)
            ActiveHint->SetActive(false);
        ActiveHint = this;
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        if (ActiveHint == this)
            ActiveHint = nullptr;
        Hide();
    }
}

QString TTeHint::HintTextAt(QWidget &widget, QPoint at)
{
    // A view's items carry their own hints.
    if (QAbstractItemView *view = viewOfViewport(widget)) {
        const QModelIndex index = view->indexAt(at);
        // An empty point of a view gives no text; the view's own tool-tip is not consulted.
        return index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    }
    return widget.toolTip();
}

void TTeHint::Hide()
{
    HideTimer.stop();
    // Clearing Source stops the Leave and MouseMove checks from matching.
    Source = nullptr;
    Window_->hide();
}

bool TTeHint::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            break;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = HintTextAt(*widget, help->pos());
        if (text.isEmpty()) {
            // Nothing here: a parent may have a hint; a part of a view (its
            // viewport, header, bars) ends the search, as the view's own hint would.
            const bool overView = qobject_cast<QAbstractItemView *>(widget->parentWidget()) != nullptr;
            if (overView)
                Hide();
            return overView;
        }
        // Below the pointer, as tool-tips stand; above it where the desktop
        // ends, so that it never lies under the pointer.
        QRect place = Window_->CalcHintRect(text);
        const QPoint pointer = help->globalPos();
        // For example, on a 1080-high screen with the pointer at y 1050 and a 40-high hint, the
        // bottom would be 1109, so the hint is moved to end at 1046.
        place.moveTopLeft(pointer + QPoint(0, 20));
        QScreen *screen = QGuiApplication::screenAt(pointer);
        if (screen && place.bottom() > screen->geometry().bottom())
            place.moveBottom(pointer.y() - 4);
        Source = widget;
        const QAbstractItemView *view = viewOfViewport(*widget);
        // Left invalid for ordinary widgets, which disables the per-item check on MouseMove.
        SourceIndex = view ? QPersistentModelIndex(view->indexAt(help->pos())) : QPersistentModelIndex();
        Window_->ActivateHint(place, text);
        // Each new hint restarts the countdown.
        HideTimer.start(HidePause);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
        // These events still go on to their targets after hiding the hint.
        if (Window_->isVisible())
            Hide();
        break;
    case QEvent::Leave:
        if (watched == Source)
            Hide(); // the pointer went to another control
        break;
    case QEvent::MouseMove:
        // Over a view, another item is another control.
        if (watched == Source && SourceIndex.isValid() && Window_->isVisible()) {
            // SourceIndex is set only when Source was a view's viewport, so Source's parent is
            // taken as that view.
            auto *view = static_cast<QAbstractItemView *>(Source->parentWidget());
            // The event's position is in viewport coordinates, as indexAt expects.
            if (view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()) != SourceIndex)
                Hide();
        }
        break;
    default: break;
    }
    return false;
}

} // namespace quillon
