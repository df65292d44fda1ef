#pragma once
// What a control asks of the skinned frame of its window. A status bar's size
// grip shows only in the corner of the client area of a window that is not
// maximised, and a press on it sizes the window by that corner; a control
// that lets its parent show through, on the client area itself, shows the
// frame's client background. The frame is built on the controls, so it
// answers through this, registered as a child of its window.

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace quillon {

class TteCanvas;

// A button the frame paints on the caption, as a screen reader sees it.
struct TTeFrameButton {
    QString Name; // "Close", "Minimize", "Restore", ...
    QRect Rect;   // in the window's coordinates
    int Hit;      // the frame's hit code, for PressFrameButton
};

class TTeFrameHost {
public:
    virtual bool FrameMaximized() const = 0;
    // The client area, in the window's coordinates.
    virtual QRect FrameClientArea() const = 0;
    // Sizes the window by its bottom-right corner from a point of the screen.
    virtual void SizeFromCorner(QPoint globalAt) = 0;
    // The caption's buttons as they show now, and a press of one.
    virtual std::vector<TTeFrameButton> FrameButtons() const = 0;
    virtual void PressFrameButton(int hit) = 0;
    // Paints the client background into rect, given in the client's coordinates
    // (the canvas draws in them too).
    virtual void PaintClientArea(TteCanvas &canvas, QRect rect) const = 0;

protected:
    ~TTeFrameHost() = default;
};

// The frame of window, or null when it has none of ours.
TTeFrameHost *FrameHostOf(const QWidget *window);

// Marks the widget that holds a framed window's client area: the controls on
// it show the frame's client background behind them.
void MarkFrameClient(QWidget &client);

} // namespace quillon
