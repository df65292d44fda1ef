/*
 * Builds the Theme combo box and its hidden variant box and turns the user's choice into a theme,
 * applied to both the theme link and the engine. Apply is the single path: it loads a theme file
 * or picks light or dark (asking the desktop for Automatic), fills the variant box, records the
 * choice in Settings, relabels the Other… entry and calls OnApplied. The box handlers and
 * ApplyStored call Apply and show messages on failure. Settings, ShowMessage and Guard must be set
 * before ApplyStored runs or the user touches the boxes.
 */
#include "app/theme_choice.h"

#include "app/desktop_color_scheme.h"
#include "app/file_dialogs.h"
#include "app/panel_controls.h"
#include "app/settings_store.h"
#include "platform/translation.h"
#include "skin/controls/te_combobox.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <QFileInfo>
#include <QPoint>

namespace quillon {

TThemeChoice::TThemeChoice(QWidget *parent, int y, int right, TTeThemeLink &link, TTeThemeEngine &engine)
    : QObject(parent), ThemeLink(link), ThemeEngine(engine)
{
    // The boxes are placed from the right edge: the label at right-377, the Theme box from
    // right-249 to right-120, and the variant box from right-114 to right.
    cbTheme = MakeComboBox<TTeSComboBox>(parent, "cbTheme",
                                         {QTr("Window", "Quillon Light"), QTr("Window", "Quillon Dark"),
                                          QTr("Window", "Automatic"), QTr("Window", "Other\u2026")},
                                         {right - 249, y, 129, 22});
    cbTheme->setToolTip(QTr("Window", "The look of the window: light, dark, as the desktop prefers, or a theme file"));
    MakeLabel(parent, QTr("Window", "Th&eme:"), right - 377, y, cbTheme);
    // Qt's activated signal fires only on a choice by the user, so the setCurrentIndex calls
    // inside Apply do not re-enter these handlers.
    connect(cbTheme, &QComboBox::activated, this, [this](int index) { Guard([this, index] { cbThemeChange(index); }); });
    cbThemeVariant = MakeComboBox<TTeSComboBox>(parent, "cbThemeVariant", {}, {right - 114, y, 114, 22});
    cbThemeVariant->setToolTip(QTr("Window", "The colour scheme and size of the theme file"));
    cbThemeVariant->setAccessibleName(QTr("Window", "Colour scheme"));
    cbThemeVariant->hide();
    connect(cbThemeVariant, &QComboBox::activated, this,
            [this](int index) { Guard([this, index] { cbThemeVariantChange(index); }); });
}

TThemeChoice::~TThemeChoice() = default;

bool TThemeChoice::Apply(int choice, const std::string &file, int color, int size)
{
    if (choice == ThemeOther) {
        // Loaded once, and first: a file that cannot be loaded, or holds
        // nothing to draw with, changes nothing. A variant the file no
        // longer has gives its first.
        const auto load = [&file](int c, int s) {
            auto theme = std::make_unique<TTeThemeMsStyles>();
            theme->ColorIndex = c;
            theme->SizeIndex = s;
            // A missing file, a failed load or a theme with nothing to draw all yield null.
            return !file.empty() && theme->LoadFromFile(file) && !theme->IsEmptyTheme() ? std::move(theme) : nullptr;
        };
        std::unique_ptr<TTeThemeMsStyles> theme = load(color, size);
        if (!theme && (color != 0 || size != 0))
            theme = load(color = 0, size = 0);
        if (!theme)
            return false;
        OfferThemeVariants(theme->ColorNames, theme->SizeNames);
        // With a single variant the box is empty and findData gives -1, which leaves it with no
        // selection.
        cbThemeVariant->setCurrentIndex(cbThemeVariant->findData(QPoint(color, size)));
        // The link gets a copy made by the theme manager, and the engine takes ownership of the
        // loaded theme itself.
        ThemeLink.UseFileTheme(file, TteThemeManager::Instance().CopyTheme(*theme));
        ThemeEngine.UseFileTheme(file, std::move(theme));
    } else {
        if (choice == ThemeAutomatic && !ColorScheme) { // asked of the desktop only when wanted
            ColorScheme = std::make_unique<DesktopColorScheme>();
            connect(ColorScheme.get(), &DesktopColorScheme::Changed, this, [this] {
                // The desktop's changes are followed only while Automatic is still the stored
                // choice.
                if (Settings->Theme == ThemeAutomatic)
                    Apply(ThemeAutomatic);
            });
        }
        const bool dark = choice == ThemeDark || (choice == ThemeAutomatic && ColorScheme->PrefersDark());
        // Index 1 is the dark built-in theme and 0 the light one, for both link and engine.
        ThemeLink.SetThemeIndex(dark ? 1 : 0);
        ThemeEngine.SetThemeIndex(dark ? 1 : 0);
        OfferThemeVariants({}, {});
    }
    // Reached only after a successful apply, so a failed file load leaves the stored choice
    // untouched.
    Settings->Theme = choice;
    Settings->ThemeFile = choice == ThemeOther ? file : std::string();
    Settings->ThemeColor = choice == ThemeOther ? color : 0;
    Settings->ThemeSize = choice == ThemeOther ? size : 0;
    // The box names the style in use; choosing its entry again asks for
    // another file, as Other… does.
    cbTheme->setItemText(ThemeOther, choice == ThemeOther ? QFileInfo(qs(file)).completeBaseName()
                                                          : QTr("Window", "Other\u2026"));
    if (OnApplied)
        OnApplied();
    if (cbTheme->currentIndex() != choice)
        cbTheme->setCurrentIndex(choice);
    return true;
}

void TThemeChoice::ApplyStored()
{
    // A stored light theme needs no Apply. Only Other… can fail, since the other choices always
    // return true.
    if (Settings->Theme != ThemeLight &&
        !Apply(Settings->Theme, Settings->ThemeFile, Settings->ThemeColor, Settings->ThemeSize)) {
        ShowMessage(QTr("Window", "The theme %1 could not be loaded; Quillon Light is used instead")
                        .arg(qs(Settings->ThemeFile))
                        .toStdString());
        // Applying the light theme sets Settings->Theme to it, so the line below selects the light
        // entry.
        Apply(ThemeLight);
    }
    cbTheme->setCurrentIndex(Settings->Theme);
}

void TThemeChoice::cbThemeChange(int index)
{
    if (index != ThemeOther) {
        Apply(index);
        return;
    }
    // Activating Other…, including while a file theme is already in use, asks for a file.
    TTeOpenDialog dialog(/*multiSelect=*/false, /*fileMustExist=*/true);
    dialog.setObjectName("ThemeFileDialog");
    dialog.Title = QTr("Window", "Choose a theme");
    dialog.Filters = TranslatedFilters(ThemeFileFilters);
    dialog.ThemeLink = &ThemeLink;
    const QStringList chosen = dialog.Execute() ? dialog.Files : QStringList();
    if (!chosen.isEmpty() && Apply(ThemeOther, chosen.front().toStdString()))
        return;
    if (!chosen.isEmpty())
        ShowMessage(QTr("Window", "The theme %1 could not be loaded").arg(chosen.front()).toStdString());
    // The activated entry already moved the box to Other…, so it is set back after a cancel or a
    // failed load.
    cbTheme->setCurrentIndex(Settings->Theme); // the theme in use stays
}

void TThemeChoice::cbThemeVariantChange(int index)
{
    const QPoint variant = cbThemeVariant->itemData(index).toPoint(); // colour scheme, size
    if (!Apply(ThemeOther, Settings->ThemeFile, variant.x(), variant.y()))
        ShowMessage(QTr("Window", "The theme %1 could not be loaded").arg(qs(Settings->ThemeFile)).toStdString());
}

void TThemeChoice::OfferThemeVariants(const std::vector<std::string> &colors, const std::vector<std::string> &sizes)
{
    cbThemeVariant->clear();
    // A theme with 3 colours and 1 size offers 3 entries, each named only by colour; 2 × 2 gives 4
    // entries such as "Blue, Normal"; 1 × 1 offers none and hides the box.
    if (colors.size() * sizes.size() > 1)
        for (size_t c = 0; c < colors.size(); ++c)
            for (size_t s = 0; s < sizes.size(); ++s) {
                // Only what tells the variants apart.
                QStringList words;
                if (colors.size() > 1)
                    words << qs(colors[c]);
                if (sizes.size() > 1)
                    words << qs(sizes[s]);
                // The item data packs the colour index as x and the size index as y, as
                // cbThemeVariantChange reads it.
                cbThemeVariant->addItem(words.join(", "), QPoint(int(c), int(s)));
            }
    cbThemeVariant->setVisible(cbThemeVariant->count() > 0);
}

} // namespace quillon
