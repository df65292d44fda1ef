/*
 * Registers Qt font substitutions for the whole process: each listed family name maps to a sans,
 * serif or monospace list of faces, tried in order. Every list ends with the same three faces for
 * Chinese, Japanese and Korean text, and one sans name gets its own order.
 */
#include "theme/te_font_faces.h"

#include <QFont>
#include <QStringList>

namespace quillon {

void InstallFontSubstitutes()
{
    // The shared tail of every list, so any substituted family falls back to these faces for those
    // scripts.
    const QStringList cjk = {"WenQuanYi Micro Hei", "Droid Sans Fallback", "Noto Sans CJK SC"};
    const QStringList sans = QStringList{"Liberation Sans", "Arial", "DejaVu Sans"} + cjk;
    const QStringList serif = QStringList{"Liberation Serif", "DejaVu Serif"} + cjk;
    const QStringList mono = QStringList{"Liberation Mono", "DejaVu Sans Mono"} + cjk;
    for (const char *face : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma",
                             "Segoe UI", "Trebuchet MS", "Franklin Gothic Medium", "Arial", "Helvetica"})
        QFont::insertSubstitutions(face, sans);
    QFont::insertSubstitutions("Verdana", QStringList{"DejaVu Sans", "Liberation Sans"} + cjk);
    for (const char *face : {"Georgia", "Times New Roman", "Times"})
        QFont::insertSubstitutions(face, serif);
    for (const char *face : {"Courier New", "Lucida Console", "Courier"})
        QFont::insertSubstitutions(face, mono);
}

} // namespace quillon
