/*
 * Draws onto a TteBitmap by opening a fresh QPainter on the image AsImage gives, once per drawing
 * call; Begin then applies the window origin and the clip before anything is painted. The origin
 * and the optional clip region are the shared state, both kept in canvas coordinates, and
 * TargetClipRects maps the clip back into bitmap coordinates. DrawText maps the classic DT_ flags
 * onto Qt alignment and text flags, and with DT_CALCRECT it only measures. ElidedPath shortens a
 * slash-separated path for DT_PATH_ELLIPSIS.
 */
#include "theme/te_canvas.h"

#include "theme/te_bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace quillon {

QString ElidedPath(const QFontMetrics &metrics, const QString &path, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // With no slash, lastIndexOf gives -1, so name is the whole path and folders is empty, and the
    // test below takes the name-only branch. Example: a 200-pixel path in width 120 with a
    // 50-pixel name leaves room 70 for the folders.
    const int slash = int(path.lastIndexOf('/'));
    const QString name = path.mid(slash + 1);
    const QString folders = path.left(slash + 1); // with its last slash
    const int room = width - metrics.horizontalAdvance(name);
    // When the room left beside the whole name cannot hold an ellipsis and a slash, squeezing the
    // folders gains nothing, so the name alone is elided at its end to the full width.
    if (slash < 0 || room < metrics.horizontalAdvance(QStringLiteral("\u2026/")))
        return metrics.elidedText(name, Qt::ElideRight, width);
    // The folders' middle goes; their start and the slash before the name stay.
    return metrics.elidedText(folders, Qt::ElideMiddle, room) + name;
}

void TteCanvas::Begin(QPainter &painter)
{
    // Translates first: QPainter maps a clip region through the current transform, so setting the
    // clip afterwards reads the stored clip in canvas coordinates, like the drawing calls.
    painter.translate(-Origin);
    if (Clip)
        painter.setClipRegion(*Clip);
}

void TteCanvas::SetClipRect(std::optional<QRect> clip)
{
    if (clip)
        Clip = QRegion(*clip);
    else
        Clip.reset();
}

void TteCanvas::ExcludeClipRect(QRect rect)
{
    // With no clip, the start is the whole bitmap moved into canvas coordinates by the origin;
    // afterwards a clip always exists, so later drawing keeps to what remains.
    const QRegion all = Clip ? *Clip : QRegion(Target_.Rect().translated(Origin));
    Clip = all.subtracted(QRegion(rect));
}

QVector<QRect> TteCanvas::TargetClipRects() const
{
    if (!Clip)
        return {Target_.Rect()};
    QVector<QRect> rects;
    // Undoes the origin to reach bitmap coordinates and cuts each rectangle to the bitmap; a
    // rectangle wholly outside comes out empty rather than being dropped.
    for (const QRect &r : Clip->translated(-Origin))
        rects.push_back(r.intersected(Target_.Rect()));
    return rects;
}

void TteCanvas::FillRect(QRect rect, QColor colour)
{
    // The image shares the bitmap's memory, so painting on this local object changes the bitmap;
    // an empty target draws nothing. The painter finishes when it leaves scope.
    QImage image = Target_.AsImage();
    if (image.isNull())
        return;
    QPainter painter(&image);
    Begin(painter);
    painter.fillRect(rect, colour);
}

void TteCanvas::FrameRect(QRect rect, QColor colour)
{
    if (rect.isEmpty())
        return;
    // QRect's bottom() and right() are the last pixel row and column, so for rect (0,0,10,5) the
    // strips lie at y 0 and 4 and at x 0 and 9.
    FillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    FillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    FillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    FillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void TteCanvas::Line(QPoint from, QPoint to) { Polyline(QPolygon({from, to})); }

void TteCanvas::Polyline(const QPolygon &points)
{
    QImage image = Target_.AsImage();
    if (image.isNull() || points.size() < 2)
        return;
    QPainter painter(&image);
    Begin(painter);
    painter.setPen(QPen(PenColor, PenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Lines stop short of their last point, as on the classic device context.
    for (int i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1], b = points[i];
        // Repeated points are skipped, since their zero length would put a division by zero into
        // the direction.
        if (a == b)
            continue;
        const QPointF direction = QPointF(b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        // Half a pixel moves the pen onto pixel centres; the end is pulled back one unit along the
        // segment, so b itself is left to the next segment or left undrawn.
        painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) - direction + QPointF(0.5, 0.5));
    }
}

void TteCanvas::Polygon(const QPolygon &points)
{
    QImage image = Target_.AsImage();
    if (image.isNull() || points.size() < 3)
        return;
    QPainter painter(&image);
    Begin(painter);
    // A zero pen width means no outline, and BrushClear means no fill.
    painter.setPen(PenWidth > 0 ? QPen(PenColor, PenWidth) : QPen(Qt::NoPen));
    painter.setBrush(BrushClear ? QBrush(Qt::NoBrush) : QBrush(BrushColor));
    painter.drawPolygon(points);
}

void TteCanvas::RoundRect(QRect rect, int ellipseWidth, int ellipseHeight)
{
    QImage image = Target_.AsImage();
    if (image.isNull())
        return;
    QPainter painter(&image);
    Begin(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(PenWidth > 0 ? QPen(PenColor, PenWidth) : QPen(Qt::NoPen));
    painter.setBrush(BrushClear ? QBrush(Qt::NoBrush) : QBrush(BrushColor));
    // The half-pixel inset puts a one-pixel outline on the rectangle's edge pixels; the ellipse
    // width and height are halved into corner radii, so 6 and 6 give radius 3.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), ellipseWidth / 2.0, ellipseHeight / 2.0);
}

QSize TteCanvas::TextExtent(const QString &text) const
{
    const QFontMetrics metrics(Font);
    // Single-line measure: width from the advance, height from the font's line height, with no
    // wrapping or mnemonic handling.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

int TteCanvas::DrawText(const QString &text, QRect &rect, unsigned flags, QColor colour)
{
    const QFontMetrics metrics(Font);
    int qtFlags = 0;
    qtFlags |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical alignment is honoured only for single-line text; multi-line text always starts at
    // the top.
    if (flags & DT_SINGLELINE)
        qtFlags |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else
        qtFlags |= Qt::AlignTop;
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE))
        qtFlags |= Qt::TextWordWrap;
    else
        qtFlags |= Qt::TextSingleLine;
    // Without DT_NOPREFIX an ampersand marks the next character as a mnemonic and is not itself
    // drawn.
    if (!(flags & DT_NOPREFIX))
        qtFlags |= Qt::TextShowMnemonic;
    if (flags & DT_NOCLIP)
        qtFlags |= Qt::TextDontClip;

    QString shown = text;
    // Elision is skipped when measuring, so DT_CALCRECT reports the room the full text needs.
    if ((flags & DT_PATH_ELLIPSIS) && !(flags & DT_CALCRECT))
        shown = ElidedPath(metrics, text, rect.width());
    else if ((flags & DT_END_ELLIPSIS) && !(flags & DT_CALCRECT))
        shown = metrics.elidedText(text, Qt::ElideRight, rect.width(),
                                   (flags & DT_NOPREFIX) ? 0 : int(Qt::TextShowMnemonic));
    const QRect needed = metrics.boundingRect(rect, qtFlags, shown);
    // Measuring changes only the width and height, so rect keeps its top-left corner, and nothing
    // is drawn.
    if (flags & DT_CALCRECT) {
        rect.setWidth(flags & DT_SINGLELINE ? needed.width() : std::max(needed.width(), 0));
        rect.setHeight(needed.height());
        return needed.height();
    }
    QImage image = Target_.AsImage();
    // An empty target draws nothing but still answers the measured height.
    if (image.isNull())
        return needed.height();
    QPainter painter(&image);
    Begin(painter);
    painter.setFont(Font);
    painter.setPen(colour);
    if (flags & DT_RTLREADING)
        painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(rect, qtFlags, shown);
    return needed.height();
}

} // namespace quillon
