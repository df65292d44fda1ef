/*
 * Parses the window program's arguments and checks, before the toolkit starts, whether an X
 * display can be reached. ParseWindowArguments walks the list once. Arguments without a leading
 * dash, and every argument after "--", are files. Toolkit options are skipped, keeping only the
 * -display and -platform values, and any other option becomes a usage error. NoDisplayReason then
 * combines those two values with the environment.
 */
#include "app/window_arguments.h"

#include "platform/translation.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quillon {

namespace {

// The toolkit's standard options: those that take a value (as the next
// argument or after "="), and the flags. Either may be written with one dash
// or two.
constexpr const char *ToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title",
    "visual", "ncols", "im", "inputstyle", "fn", "font", "bg", "background", "fg", "foreground",
    "btn", "button", "dialogs", "fontengine", "qmljsdebugger"};
constexpr const char *ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

// A linear match against either option table; the auto parameter takes both arrays.
bool among(const std::string &name, const auto &names)
{
    for (const char *n : names)
        if (name == n)
            return true;
    return false;
}

} // namespace

WindowArguments ParseWindowArguments(const std::vector<std::string> &arguments)
{
    WindowArguments parsed;
    bool options = true;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        // A lone "-" or any one-character argument is a file name, not an option.
        if (!options || a.size() < 2 || a[0] != '-') {
            parsed.Files.push_back(a);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        if (a == "-h" || a == "--help") {
            parsed.What = WindowArguments::Action::Help;
            continue;
        }
        if (a == "--version") {
            // --version replaces only Open, so "--help --version" stays Help and an earlier usage
            // error stays one.
            if (parsed.What == WindowArguments::Action::Open)
                parsed.What = WindowArguments::Action::Version;
            continue;
        }
        // One or two dashes are dropped, so "-display :1" and "--display=:1" both give the name
        // "display".
        const std::string word = a.substr(a[1] == '-' ? 2 : 1);
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (among(name, ToolkitValueOptions)) {
            std::string value;
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument becomes the value even when it starts with a dash: "-display
                // -x" takes "-x".
                value = arguments[++i];
            } else if (parsed.What != WindowArguments::Action::Help) {
                parsed.What = WindowArguments::Action::UsageError;
                parsed.Error = Arg(Tr("Window", "%1 needs a value"), {a});
                continue;
            }
            if (name == "display")
                parsed.Display = value;
            else if (name == "platform")
                parsed.Platform = value;
            continue;
        }
        // A flag written with a value, such as "-sync=1", falls through to the unknown-option
        // error.
        if (among(name, ToolkitFlags) && equals == std::string::npos)
            continue;
        // Only the first usage error is kept; later ones leave its message in place.
        if (parsed.What != WindowArguments::Action::Help && parsed.What != WindowArguments::Action::UsageError) {
            parsed.What = WindowArguments::Action::UsageError;
            parsed.Error = Arg(Tr("Window", "unknown option %1 (see --help)"), {a});
        }
    }
    if (parsed.What == WindowArguments::Action::Help)
        parsed.Error.clear(); // help wins over what was wrong before it
    return parsed;
}

std::string NoDisplayReason(const WindowArguments &arguments)
{
    const auto set = [](const char *variable) {
        const char *value = std::getenv(variable);
        return value && *value;
    };
    // Another platform (offscreen, wayland) is the toolkit's to judge.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // -platform overrides QT_QPA_PLATFORM; any value starting "xcb" counts as X and is checked
    // below.
    const std::string chosen = !arguments.Platform.empty() ? arguments.Platform : platform ? platform : "";
    if (!chosen.empty() && chosen.rfind("xcb", 0) != 0)
        return {};
    if (chosen.empty() && set("WAYLAND_DISPLAY"))
        return {};
    const std::string display = !arguments.Display.empty() ? arguments.Display
                                : set("DISPLAY")             ? std::getenv("DISPLAY")
                                                             : std::string();
    if (display.empty())
        return Tr("Window", "no display to open the window on (DISPLAY is not set); quillon-cli works without one");
    // xcb_connect returns a connection even when it fails, so it is disconnected in both cases.
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached ? std::string()
                   : Arg(Tr("Window", "cannot open the display %1; quillon-cli works without one"), {display});
}

} // namespace quillon
