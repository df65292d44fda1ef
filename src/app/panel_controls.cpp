/*
 * Makes the controls the window's panels are built from, and lays out a group's rows for the font
 * the system gives. Each Make function creates a child of parent, gives it its name, caption and
 * place, and returns it. A label made with a control to name keeps it as its focus control, and
 * FitRowsToText reads that link to start such a row's box at a shared column. The fonts are plain
 * values; the image list is built once and then shared by every button.
 */
#include "app/panel_controls.h"

#include "app/quillon_application.h"
#include "embedded_theme.h"

#include "platform/translation.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_label.h"
#include "theme/te_font_faces.h"

#include <QColor>

#include <algorithm>
#include <vector>

namespace quillon {

QFont WindowFont()
{
    QFont font("MS Sans Serif");
    font.setPixelSize(11); // 8 points on the classic 96-dpi screen
    return font;
}

QFont HeadingFont(int pixelHeight, bool bold)
{
    QFont font("Georgia");
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

const TTeImageList &WindowImages()
{
    // Built on the first call only; every later call returns the same list, so a button can keep
    // its address.
    static const TTeImageList images = ProgramImageList();
    return images;
}

TTeLabel *MakeLabel(QWidget *parent, const QString &caption, int x, int y, QWidget *names)
{
    auto *l = new TTeLabel(parent);
    l->move(x, y);
    l->SetCaption(caption);
    if (!names)
        return l;
    l->SetFocusControl(names);
    // Only a label on the control's own y takes the control's height and centres its text; a label
    // above its control keeps its own size.
    if (names->y() == y) {
        // Beside its control: the text on the control's middle line.
        l->AutoSize = false;
        l->Layout = tlCenter;
        l->setGeometry(x, y, l->MeasuredSize().width(), names->height());
    }
    return l;
}

TTeAdvancedLabel *MakeHeading(QWidget *parent, const QString &caption, int x, int y, QFont font, QColor colour)
{
    auto *l = new TTeAdvancedLabel(parent);
    // One font whether enabled or not, and AlwaysUseDefaultFont keeps it over whatever the theme
    // sets.
    l->DefaultFont = l->DefaultDisabledFont = std::move(font);
    l->DefaultColor = colour;
    l->AlwaysUseDefaultFont = true;
    l->move(x, y);
    l->SetCaption(caption);
    return l;
}

TTeCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *box = new TTeCheckBox(parent);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->setGeometry(place);
    return box;
}

template <class Box>
Box *MakeComboBox(QWidget *parent, const char *name, const QStringList &items, QRect place)
{
    auto *box = new Box(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    // TTeComboBox takes its items through SetItems; the other kind takes them through QComboBox's
    // addItems.
    if constexpr (std::is_same_v<Box, TTeComboBox>)
        box->SetItems(items);
    else
        box->addItems(items);
    return box;
}
// The template is defined only here, so these two are the kinds of box callers can make.
template TTeComboBox *MakeComboBox<TTeComboBox>(QWidget *, const char *, const QStringList &, QRect);
template TTeSComboBox *MakeComboBox<TTeSComboBox>(QWidget *, const char *, const QStringList &, QRect);

TTeButton *MakeButton(QWidget *parent, const ButtonSpec &spec, std::function<void()> onClick)
{
    auto *b = new TTeButton(parent);
    b->setObjectName(spec.Name);
    b->SetCaption(QTr("Window", spec.Caption));
    b->setToolTip(QTr("Window", spec.Hint));
    b->Images = &WindowImages();
    b->ImageIndex = spec.Image;
    b->ImageInk = ImageListInk;
    b->setGeometry(spec.Place);
    b->OnClick = std::move(onClick);
    return b;
}

int FitRowsToText(QWidget &group, int column)
{
    constexpr int Gap = 2, Margin = 6;
    std::vector<QWidget *> widgets;
    // A child that is a window of its own is left out, since it has no place in the group's rows.
    for (QWidget *w : group.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            widgets.push_back(w);
    // By y, then x, so that the widgets of a row are neighbours in the list, from left to right.
    std::sort(widgets.begin(), widgets.end(),
              [](QWidget *a, QWidget *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    // Tops less than 4 pixels apart are one row: a box at y 20 and a check box at y 21 share one.
    const auto sameRow = [](QWidget *a, QWidget *b) { return std::abs(a->y() - b->y()) < 4; };
    int right = group.width() - Margin;
    for (size_t i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets[i];
        if (auto *l = qobject_cast<TTeLabel *>(w))
            l->resize(l->MeasuredSize().width(), l->height());
        else if (auto *c = qobject_cast<TTeCheckBox *>(w))
            c->resize(std::max(c->width(), c->MeasuredWidth()), c->height());
        if (i + 1 < widgets.size() && sameRow(w, widgets[i + 1])) {
            const bool rowStart = i == 0 || !sameRow(widgets[i - 1], w);
            auto *l = qobject_cast<TTeLabel *>(w);
            // Only a row's first label, naming the widget right after it, pulls that widget to
            // column; otherwise only an overlap moves anything.
            const int start = rowStart && l && l->FocusControl() == widgets[i + 1] ? column : 0;
            // Example: a label at x 16 and 120 wide ends at 138; with column 150 and its box at
            // 144, push is 6, and the box and the rest of its row move 6 to the right.
            const int push = std::max(w->x() + w->width() + Gap, start) - widgets[i + 1]->x();
            for (size_t j = i + 1; push > 0 && j < widgets.size() && sameRow(w, widgets[j]); ++j)
                widgets[j]->move(widgets[j]->x() + push, widgets[j]->y());
        }
        // Starts from the group's current inner width, so a group widens but never narrows.
        right = std::max(right, w->x() + w->width());
    }
    return right + Margin;
}

} // namespace quillon
