#pragma once
// A popup's drop shadow with no compositor to blend it: the screen behind the
// shadow is grabbed before the popup shows and painted back darkened, and
// the popup's shape leaves out the two corners the shadow does not reach, so
// the desktop shows there as it is. A menu and a drop-down wear one.

#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;
class QWidget;

namespace quillon {

class TTeDropShadow {
public:
    static constexpr int Size = 4;

    // The popup's face goes at face (screen coordinates): grabs what lies
    // behind the shadow and gives the popup its geometry and shape.
    void Place(QWidget &popup, QRect face);
    // The face's rectangle in the popup, which is Size wider and taller.
    QRect Face() const { return QRect(QPoint(), FaceSize); }
    // Paints the shadow; the face is the popup's to paint.
    void Paint(QPainter &painter) const;

    // How dark the shadow is at a point of the popup (0 none, 255 black).
    int Darkness(QPoint at) const;

private:
    QSize FaceSize;
    QImage Behind; // the whole popup rectangle as the screen showed it
};

} // namespace quillon
