/*
 * Sets up the application object, with its name, desktop id and icon. It builds the pictures of
 * the window's buttons and of the system menu from bitmaps carried in the program. Its notify
 * catches every error that escapes an event handler and hands it on instead of letting it end the
 * program.
 */
#include "app/quillon_application.h"

#include "embedded_theme.h"
#include "platform/app_errors.h"
#include "theme/te_bitmap.h"

#include <QPixmap>

#include <sstream>

namespace quillon {

QuillonApplication::QuillonApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("Quillon");
    // The desktop file's name: the desktop ties the window to it (its
    // icon, its task-bar entry).
    setDesktopFileName(DesktopEntryId);
    setWindowIcon(ProgramIcon());
}

TTeImageList ProgramImageList()
{
    // A bitmap that fails to load gives an empty list.
    std::istringstream in(std::string(EmbeddedBitmapResource("QUILLON_IMAGELIST")));
    TteBitmap strip;
    TTeImageList images;
    if (!strip.LoadFromStream(in))
        return images;
    const QImage all = strip.AssignTo();
    // Cut into 16-pixel squares from the left; columns left over at the end are dropped: a strip
    // 40 wide gives two pictures.
    for (int x = 0; x + 16 <= all.width(); x += 16)
        images.push_back(all.copy(x, 0, 16, 16));
    return images;
}

TTeImageList FrameMenuImages()
{
    TTeImageList images;
    for (const char *name : {"TE_FORM_CLOSE", "TE_FORM_MINIMIZE", "TE_FORM_MAXIMIZE", "TE_FORM_RESTORE",
                             "TE_FORM_ROLLUP", "TE_FORM_TRAY"}) {
        std::istringstream in(std::string(EmbeddedBitmapResource(name)));
        TteBitmap glyph;
        // One glyph that fails to load empties the whole list, rather than shifting the others out
        // of their places.
        if (!glyph.LoadFromStream(in))
            return {};
        QImage picture(glyph.Width(), glyph.Height(), QImage::Format_RGB32);
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                const uint32_t p = glyph.Pixel(x, y);
                // Pixels with the transparency mark or zero alpha become opaque magenta; every
                // other pixel is made opaque.
                picture.setPixel(x, y, IsTransparentMark(p) || p >> 24 == 0 ? 0xFFFF00FF : (p | 0xFF000000));
            }
        images.push_back(picture);
    }
    return images;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // A size whose bitmap fails to load is left out of the icon.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        std::istringstream in(std::string(EmbeddedBitmapResource("QUILLON_ICON_" + std::to_string(size))));
        TteBitmap picture;
        if (picture.LoadFromStream(in))
            icon.addPixmap(QPixmap::fromImage(picture.AssignTo()));
    }
    return icon;
}

bool QuillonApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::string message = ErrorMessageOf(std::current_exception());
        if (OnException)
            OnException(message);
        else
            HandleApplicationError(std::current_exception());
        // The event counts as not handled, and the event loop goes on.
        return false;
    }
}

} // namespace quillon
