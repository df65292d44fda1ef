#pragma once
// The window's look as the user chooses it: Quillon Light, Quillon Dark,
// Automatic (whichever of the two the desktop prefers, followed as it
// changes) or Other… (a visual-style library or packed theme file, with the
// box of its colour schemes and sizes when it has several). The choice is
// made through the theme engine's own change path, so every window repaints
// at once, and kept in the settings.

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace quillon {

class DesktopColorScheme;
class SettingsStore;
class TTeSComboBox;
class TTeThemeEngine;
class TTeThemeLink;

class TThemeChoice : public QObject {
public:
    // The entries of the Theme box, as the settings keep them.
    enum : int { ThemeLight = 0, ThemeDark = 1, ThemeAutomatic = 2, ThemeOther = 3 };

    // Makes the Theme box and its variants box (hidden) in parent, with the
    // label before them, at y; the boxes end at right.
    TThemeChoice(QWidget *parent, int y, int right, TTeThemeLink &link, TTeThemeEngine &engine);
    ~TThemeChoice() override;

    // Where the choice is kept; given once the settings are read.
    SettingsStore *Settings = nullptr;
    // Shows a message to the user (the window's message box).
    std::function<void(const std::string &)> ShowMessage;
    // Runs a handler, showing an error that escapes it.
    std::function<void(const std::function<void()> &)> Guard;
    // A theme was applied: the window follows its colours.
    std::function<void()> OnApplied;

    // The theme choice (with the file, colour scheme color and size size
    // when it is Other…); false, and nothing changed, when the file cannot
    // be loaded.
    bool Apply(int choice, const std::string &file = std::string(), int color = 0, int size = 0);
    // The theme kept from the last run; a theme file gone since falls back
    // to Quillon Light, once said.
    void ApplyStored();

    TTeSComboBox *cbTheme = nullptr, *cbThemeVariant = nullptr;

private:
    void cbThemeChange(int index);
    void cbThemeVariantChange(int index);
    // The colour schemes and sizes of a theme file that has several, offered
    // beside the theme box; hidden otherwise.
    void OfferThemeVariants(const std::vector<std::string> &colors, const std::vector<std::string> &sizes);

    TTeThemeLink &ThemeLink;
    TTeThemeEngine &ThemeEngine;
    std::unique_ptr<DesktopColorScheme> ColorScheme; // for Automatic, made when first wanted
};

} // namespace quillon
