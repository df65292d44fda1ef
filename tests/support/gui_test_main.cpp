/*
 * Entry point of the GUI test program: it sets up Google Test, a QApplication and the msstyles
 * theme class, optionally switches to the language named by QUILLON_TEST_LANGUAGE, then runs every
 * test.
 */
#include "platform/translation.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_theme_manager.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // An explicitly chosen Qt platform is kept; otherwise the offscreen one lets the tests create
    // windows without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does at start-up.
    quillon::TteThemeManager::Instance().RegisterThemeClass(quillon::TTeThemeMsStyles::ThemeClass());
    // The window in another language, with the build's translations.
    if (const QString language = qEnvironmentVariable("QUILLON_TEST_LANGUAGE"); !language.isEmpty()) {
        QLocale::setDefault(QLocale(language));
        // The locale default is set first so that the translations installed from the program
        // directory match that language.
        quillon::InstallTranslations(QUILLON_PROGRAM_DIR "/");
    }
    return RUN_ALL_TESTS();
}
