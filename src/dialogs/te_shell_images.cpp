/*
 * Draws the two 16 x 16 item pictures once each, on first use, into function-local statics, and
 * hands out references to them. Each starts from clearPicture's magenta fill, the colour the list
 * view marks transparent when it draws them, so only the painted shape shows.
 */
#include "dialogs/te_shell_images.h"

#include <QPainter>

namespace quillon {

namespace {

QImage clearPicture()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    return image;
}

} // namespace

const QImage &FolderPicture()
{
    static const QImage picture = [] {
        QImage image = clearPicture();
        QPainter p(&image);
        p.setPen(QColor(176, 128, 24));
        p.setBrush(QColor(240, 196, 80));
        p.drawRect(1, 3, 6, 2);
        p.drawRect(1, 4, 13, 9);
        p.fillRect(QRect(2, 6, 12, 7), QColor(250, 214, 110));
        return image;
    }();
    return picture;
}

const QImage &FilePicture()
{
    // A sheet with its top right corner folded.
    static const QImage picture = [] {
        QImage image = clearPicture();
        QPainter p(&image);
        const QColor edge(112, 120, 136), sheet(252, 252, 252), fold(216, 222, 232);
        const QPoint outline[] = {{3, 1}, {9, 1}, {12, 4}, {12, 14}, {3, 14}};
        p.setPen(edge);
        p.setBrush(sheet);
        p.drawPolygon(outline, 5);
        const QPoint corner[] = {{9, 1}, {9, 4}, {12, 4}};
        p.setBrush(fold);
        p.drawPolygon(corner, 3);
        p.setPen(QColor(168, 176, 192));
        // Three lines of text on the sheet, at y 7, 9 and 11.
        for (int y = 7; y <= 12; y += 2)
            p.drawLine(5, y, 10, y);
        return image;
    }();
    return picture;
}

} // namespace quillon
