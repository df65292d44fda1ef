/*
 * Draws a popup's drop shadow by grabbing the screen and darkening it. Place must run before
 * Paint. It records the face size, grabs the desktop under the popup's future rectangle, sizes the
 * popup Size pixels larger than the face, and masks it to the face plus right and bottom bands.
 * Paint then redraws those bands from the grab, darkened pixel by pixel through Darkness.
 */
#include "skin/effects/te_shadow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quillon {

void TTeDropShadow::Place(QWidget &popup, QRect face)
{
    FaceSize = face.size();
    const QRect whole(face.topLeft(), face.size() + QSize(Size, Size));
    QScreen *screen = QGuiApplication::screenAt(face.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    Behind = QImage();
    // Grabbing only while the popup is hidden keeps the popup itself out of the picture; a visible
    // popup gets no grab and its shadow falls on white.
    if (screen && !popup.isVisible()) {
        // The grab is in the screen's own coordinates and device pixels.
        const QRect local = whole.translated(-screen->geometry().topLeft());
        Behind = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height())
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32)
                     .scaled(whole.size());
    }
    popup.setGeometry(whole);
    QRegion shape(Face());
    // The right band starts Size down and the bottom band Size across, so the top-right and
    // bottom-left corners stay out of the mask.
    shape += QRect(FaceSize.width(), Size, Size, FaceSize.height());
    shape += QRect(Size, FaceSize.height(), FaceSize.width(), Size);
    popup.setMask(shape);
}

int TTeDropShadow::Darkness(QPoint at) const
{
    // The face's silhouette moved by Size, its edges fading over Size pixels.
    const int w = FaceSize.width(), h = FaceSize.height();
    if (at.x() < w && at.y() < h)
        return 0; // the face
    const auto fade = [](int inside) { return std::clamp(inside, 0, Size) * 255 / Size; };
    // With Size 4 and w 100, x 100 gives 255 and x 103 gives 63, so the edge fades in quarters.
    const int across = std::min(fade(w + Size - at.x()), fade(at.x() - Size + 1));
    const int down = std::min(fade(h + Size - at.y()), fade(at.y() - Size + 1));
    // At most 255*255/255*90/255 = 90, so the shadow never removes more than about a third of the
    // light.
    return across * down / 255 * 90 / 255;
}

void TTeDropShadow::Paint(QPainter &painter) const
{
    const QRect bands[] = {QRect(FaceSize.width(), Size, Size, FaceSize.height()),
                           QRect(Size, FaceSize.height(), FaceSize.width() - Size, Size)};
    for (const QRect &band : bands) {
        QImage shade(band.size(), QImage::Format_RGB32);
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) {
                const QPoint at = band.topLeft() + QPoint(x, y);
                const QRgb under = Behind.isNull() ? qRgb(255, 255, 255) : Behind.pixel(at);
                const int keep = 255 - Darkness(at);
                shade.setPixel(x, y,
                               qRgb(qRed(under) * keep / 255, qGreen(under) * keep / 255, qBlue(under) * keep / 255));
            }
        painter.drawImage(band.topLeft(), shade);
    }
}

} // namespace quillon
