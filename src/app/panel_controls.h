#pragma once
// How the window's panels make their controls: labels that name a control
// beside them, headings in a face of their own, boxes and check boxes by
// their names, buttons from a table, and rows of a group made whole for the
// font the system gives.

#include "skin/controls/te_button.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>

class QWidget;
class QColor;

namespace quillon {

class TTeAdvancedLabel;
class TTeCheckBox;
class TTeLabel;

inline QString qs(const std::string &s) { return QString::fromStdString(s); }

// The window's face: 8 points on the classic 96-dpi screen.
QFont WindowFont();
// The headings' face.
QFont HeadingFont(int pixelHeight, bool bold = false);
// The pictures of the window's buttons.
const TTeImageList &WindowImages();

// A label at x, y; names: the control it names (its accelerator focuses it),
// set beside it on its middle line when both are on one row.
TTeLabel *MakeLabel(QWidget *parent, const QString &caption, int x, int y, QWidget *names = nullptr);
// A heading in a font of its own, whatever the theme.
TTeAdvancedLabel *MakeHeading(QWidget *parent, const QString &caption, int x, int y, QFont font, QColor colour);
TTeCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, QRect place);
template <class Box>
Box *MakeComboBox(QWidget *parent, const char *name, const QStringList &items, QRect place);

// A button of a window's table: its name, caption and hint (texts of the
// "Window" context), its picture (-1: none) and its place.
struct ButtonSpec {
    const char *Name, *Caption, *Hint;
    int Image;
    QRect Place;
};
TTeButton *MakeButton(QWidget *parent, const ButtonSpec &spec, std::function<void()> onClick);

// The items of a box from the table the command builder reads them by.
template <size_t N>
QStringList Texts(const std::array<const char *, N> &items)
{
    QStringList list;
    for (const char *item : items)
        list << item;
    return list;
}

// The widgets of a group, row by row, made whole for the font the system
// gives: a label is as wide as its text and a check box as its caption, and
// whatever follows on a row moves right where the one before would cover it;
// the box a row's first label names starts at column at least, so that the
// boxes stay in line. The group widens to hold its rows; the answer is its
// new width.
int FitRowsToText(QWidget &group, int column);

} // namespace quillon
