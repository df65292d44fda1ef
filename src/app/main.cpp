// The program block: the order in which Quillon comes up and goes down.

#include "app/main_form.h"
#include "app/quillon_application.h"
#include "app/single_instance.h"
#include "app/window_arguments.h"
#include "app/version.h"
#include "app/version_info.h"
#include "extract/converter_output_parser.h"
#include "platform/signal_notifier.h"
#include "platform/translation.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_theme_manager.h"

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char *const Usage =
    QT_TRANSLATE_NOOP("Window", "Usage: quillon [OPTION...] [FILE...]\n"
                                "Opens the window with the video FILEs (paths or file:// URLs; list files\n"
                                "ending in .lst add their lines) in its job list. When Quillon already runs\n"
                                "for this user and display, the FILEs go to that window's job list.\n"
                                "\n"
                                "  -h, --help     this text\n"
                                "      --version  the program's version\n"
                                "  --             every later argument is a FILE\n"
                                "The toolkit's standard options (-display, -platform, -style...) are taken\n"
                                "too.\n"
                                "\n"
                                "Exit status: 0 the window was closed (or the FILEs went to a window\n"
                                "already open); 1 no window could be opened; 2 usage.\n"
                                "\n"
                                "quillon-cli extracts without a window; see quillon-cli --help.\n");

// A message of the program's own on standard error, before there is a window.
int said(const std::string &message, int code)
{
    std::fprintf(stderr, "quillon: %s\n", message.c_str());
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    // The parser's patterns exist before anything else; floating-point errors
    // give infinities and NaNs, never a trap, with rounding to nearest.
    quillon::DurationPattern();
    quillon::SizePattern();
    std::fenv_t savedEnvironment;
    std::feholdexcept(&savedEnvironment);
    std::fesetround(FE_TONEAREST);

    // The arguments as the user gave them: ours, the files, and the
    // toolkit's options, which it takes out of argv itself. Help, the
    // version and usage errors need no display.
    const quillon::WindowArguments parsed =
        quillon::ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
    {
        QCoreApplication core(argc, argv);
        quillon::InstallTranslations(QCoreApplication::applicationDirPath().toStdString() + "/");
        switch (parsed.What) {
        case quillon::WindowArguments::Action::Help: std::fputs(quillon::Tr("Window", Usage).c_str(), stdout); return 0;
        case quillon::WindowArguments::Action::Version: std::fputs(quillon::VersionText("quillon").c_str(), stdout); return 0;
        case quillon::WindowArguments::Action::UsageError: return said(parsed.Error, 2);
        case quillon::WindowArguments::Action::Open: break;
        }
        // The toolkit would abort the program without a display.
        if (const std::string reason = quillon::NoDisplayReason(parsed); !reason.empty())
            return said(reason, 1);
    }
    std::vector<std::string> arguments;
    for (const std::string &a : parsed.Files)
        arguments.push_back(quillon::AbsoluteLocalPath(a));

    int code = 0;
    {
        quillon::QuillonApplication app(argc, argv);
        quillon::InstallTranslations(QCoreApplication::applicationDirPath().toStdString() + "/");
        // One window per user and display, claimed before anything else is
        // done: a window already open (or one coming up a moment before
        // this one) takes the files.
        quillon::SingleInstance instance(quillon::InstanceName());
        // (A window that listens without the claim, of an older Quillon,
        // takes them too.)
        const bool claimed = instance.Claim();
        if (instance.ForwardToRunning(arguments, claimed ? 2000 : 30000))
            return 0;
        // What a later start hands over while this window is still coming
        // up (its own files being probed) waits for it.
        quillon::TfrmMain *window = nullptr;
        std::vector<std::vector<std::string>> handedOver;
        instance.Listen([&window, &handedOver](const std::vector<std::string> &paths) {
            if (window)
                window->OpenFiles(paths);
            else
                handedOver.push_back(paths);
        });
        // The theme classes the program knows, before any theme is read.
        quillon::TteThemeManager::Instance().RegisterThemeClass(quillon::TTeThemeMsStyles::ThemeClass());
        const std::string programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
        quillon::TfrmMain form(arguments, programDir);
        app.OnException = [&form](const std::string &message) { form.AppException(message); };
        QApplication::setQuitOnLastWindowClosed(false);
        form.OnClosed = [] { QApplication::quit(); };
        window = &form;
        // Logging off or a kill from outside ends the program the orderly way:
        // a running extraction is stopped and its partial output removed, the
        // settings are written.
        quillon::SignalNotifier interruptions({SIGTERM, SIGHUP, SIGINT}, [&form](int) {
            if (!form.Idle())
                form.Eng().Batch.btnStopConvertClick();
            QApplication::quit();
        });
        // A list left empty by the command line ends the program here; the
        // settings are still written when the window goes.
        for (const std::vector<std::string> &paths : handedOver)
            QMetaObject::invokeMethod(&form, [&form, paths] { form.OpenFiles(paths); }, Qt::QueuedConnection);
        if (!form.TerminateRequested() || !handedOver.empty()) {
            form.show();
            form.activateWindow(); // with no window manager nobody else gives it the keyboard
            code = QApplication::exec();
        }
        app.OnException = nullptr;
    }
    std::fesetenv(&savedEnvironment);
    return code == 0 ? 0 : code;
}
