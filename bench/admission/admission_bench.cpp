// Sources admitted by the window against quillon-cli --probe, in one run:
//   - 300 videos (links to five short clips of five containers, under names
//     of their own) on the command line: the window, from its start to its
//     first painted frame, against quillon-cli --probe over the same files,
//     each a process of its own; medians of five, in turns, and the ratio
//     (goal: the window within 1.5 x quillon-cli's time + 1 s);
//   - a list file of 10,000 of them loaded into a shown window (each probed),
//     the memory the process then holds, a full repaint of the window with
//     the list scrolled to its middle, Save List and Load List of the 10,000
//     again (their answers known), and one row's progress changed: what the
//     window repaints for it; every row selected and one again, a page
//     scrolled (goals: under 100 MB, under 16 ms a repaint,
//     well under a second for each list operation).
//
//   bench/bench_admission [--rows N]       (the programs beside the build's)
//   bench/bench_admission --window PROGRAMDIR SOURCE...   (one start; prints nothing)
//   bench/bench_admission --rows-in-window N PROGRAMDIR LIST  (the 10,000-row figures)

#include "app/main_form.h"
#include "app/quillon_application.h"
#include "joblist/list_file.h"
#include "skin/controls/te_listview.h"
#include "theme/msstyles/theme_msux.h"
#include "support/shell_commands.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace quillon;
using namespace quillon::bench;

namespace {

double ms(Clock::time_point since) { return 1000 * seconds(since); }

// Counts a widget's paints, and the area they covered.
class Paints : public QObject {
public:
    int Count = 0;
    QRect Area; // the largest one
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Count;
            const QRect r = static_cast<QPaintEvent *>(e)->rect();
            if (getenv("PAINTS"))
                fprintf(stderr, "paint %d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
            if (r.width() * r.height() > Area.width() * Area.height())
                Area = r;
        }
        return false;
    }
};

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

QuillonApplication *offscreenApplication(char *program)
{
    static int qtArgc = 3;
    static char platform[] = "-platform", offscreen[] = "offscreen";
    static char *qtArgv[] = {program, platform, offscreen, nullptr};
    auto *app = new QuillonApplication(qtArgc, qtArgv);
    TteThemeManager::Instance().RegisterThemeClass(TTeThemeMsStyles::ThemeClass());
    return app;
}

// The window started with sources on its command line, up to its first
// painted frame; the process then ends.
int windowStart(int argc, char **argv)
{
    QuillonApplication *app = offscreenApplication(argv[0]);
    std::vector<std::string> arguments(argv + 3, argv + argc);
    TfrmMain form(arguments, argv[2]);
    Paints paints;
    form.installEventFilter(&paints);
    form.show();
    while (paints.Count == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool whole = form.Eng().Jobs.Count() == argc - 3;
    std::fflush(stdout);
    std::_Exit(whole ? 0 : 1); // the start is measured, not the end
    (void)app;
}

// The figures of a window with count rows, loaded from list.
int rowsInWindow(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    const int count = std::atoi(argv[2]);
    const std::string programDir = argv[3], list = argv[4];
    QuillonApplication *app = offscreenApplication(argv[0]);
    const long before = residentKilobytes();
    TfrmMain form({}, programDir);
    form.show();
    while (!form.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    auto t = Clock::now();
    form.Eng().Adder.Offer({{list, AddKind::ListFile}});
    QCoreApplication::processEvents();
    const double loaded = seconds(t);
    if (form.Eng().Jobs.Count() != count) {
        std::fprintf(stderr, "%d rows of %d\n", form.Eng().Jobs.Count(), count);
        return 1;
    }
    const long resident = residentKilobytes();

    auto *view = form.findChild<TTeListView *>("lvFiles");
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    QImage picture(form.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> repaints, listRepaints;
    for (int i = 0; i < 40; ++i) {
        t = Clock::now();
        QPainter painter(&picture);
        form.render(&painter);
        painter.end();
        repaints.push_back(ms(t));
        QImage part(view->size(), QImage::Format_ARGB32_Premultiplied);
        t = Clock::now();
        QPainter listPainter(&part);
        view->render(&listPainter);
        listPainter.end();
        listRepaints.push_back(ms(t));
    }

    // One row's progress: the rows that repaint for it.
    Paints viewportPaints;
    view->viewport()->installEventFilter(&viewportPaints);
    QCoreApplication::processEvents();
    const int middle = view->indexAt(QPoint(10, view->viewport()->height() / 2)).row();
    viewportPaints.Count = 0;
    viewportPaints.Area = {};
    t = Clock::now();
    for (int step = 0; step < 100; ++step) {
        form.Eng().Jobs.SetProgressText(middle, std::to_string(step) + ".0%");
        QCoreApplication::processEvents();
    }
    const double perProgress = ms(t) / 100;
    view->viewport()->removeEventFilter(&viewportPaints);

    // Every row selected (Ctrl+A), then one (a click), with the window
    // repainted each time; a page of scrolling, repainted.
    std::vector<double> selects, scrolls;
    for (int i = 0; i < 5; ++i) {
        t = Clock::now();
        view->selectAll();
        view->setCurrentIndex(view->model()->index(middle + i, 0));
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        selects.push_back(ms(t));
        t = Clock::now();
        view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        scrolls.push_back(ms(t));
    }

    const std::string saved = (fs::path(list).parent_path() / "saved.lst").string();
    t = Clock::now();
    SaveListFile(saved, form.Eng().Jobs.SourcePaths());
    const double save = seconds(t);
    form.btnClearClick();
    QCoreApplication::processEvents();
    t = Clock::now();
    form.Eng().Adder.Offer({{saved, AddKind::ListFile}});
    QCoreApplication::processEvents();
    const double load = seconds(t);

    std::printf("%d rows loaded from a list, each probed: %.2f s (%.2f ms a row)\n", count, loaded,
                1000 * loaded / count);
    std::printf("memory: %.1f MB resident with %d rows (%.1f MB before the window)\n", resident / 1024.0, count,
                before / 1024.0);
    std::printf("full repaint of the window, list at its middle: median %.2f ms (the list alone %.2f ms; goal < 16 ms)\n",
                median(repaints), median(listRepaints));
    std::printf("one row's progress shown, 100 times: %.3f ms a change; the list repainted %d times, the largest "
                "%dx%d px (a row is %d px high, the list %d)\n",
                perProgress, viewportPaints.Count, viewportPaints.Area.width(), viewportPaints.Area.height(),
                view->visualRect(view->model()->index(middle, 0)).height(), view->viewport()->height());
    std::printf("all rows selected, then one: median %.2f ms; a page scrolled: median %.2f ms (repainted)\n",
                median(selects), median(scrolls));
    std::printf("Save List of %d: %.3f s; Load List of them again (answers known): %.3f s\n", count, save, load);
    std::fflush(stdout);
    std::_Exit(form.Eng().Jobs.Count() == count ? 0 : 1);
    (void)app;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::string(argv[1]) == "--window")
        return windowStart(argc, argv);
    if (argc > 4 && std::string(argv[1]) == "--rows-in-window")
        return rowsInWindow(argc, argv);
    const int rows = argc > 2 && std::string(argv[1]) == "--rows" ? std::atoi(argv[2]) : 10000;
    const std::string programDir = std::string(QUILLON_PROGRAM_DIR) + "/";
    const std::string self = fs::canonical("/proc/self/exe").string();
    const fs::path work = fs::temp_directory_path() / "quillon-bench-admission";
    fs::remove_all(work);
    // Each front end reads its settings beside its program: folders of their
    // own, without settings.
    const fs::path windowDir = work / "window", cliDir = work / "cli", clips = work / "clips",
                   sources = work / "sources";
    for (const fs::path &dir : {windowDir, cliDir, clips, sources}) {
        fs::create_directories(dir);
        if (dir == windowDir || dir == cliDir)
            fs::create_symlink(programDir + "videoenc.dll", dir / "videoenc.dll");
    }
    fs::copy_file(programDir + "quillon-cli", cliDir / "quillon-cli");

    // Five short clips of five containers.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"mp4", "-c:v libx264 -preset ultrafast -c:a aac"},
        {"mkv", "-c:v libx264 -preset ultrafast -c:a libopus"},
        {"avi", "-c:v mpeg4 -c:a libmp3lame"},
        {"mov", "-c:v mpeg4 -c:a aac"},
        {"mpg", "-c:v mpeg2video -c:a mp2"},
    };
    for (const auto &[extension, codecs] : kinds)
        if (run("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=3:s=320x240:r=25 -f lavfi -i sine=d=3 " + codecs +
                " -shortest " + shellQuoted((clips / ("clip." + extension)).string())) != 0)
            return 1;
    const auto sourceNamed = [&](int i) {
        const std::string &extension = kinds[size_t(i) % kinds.size()].first;
        char name[40];
        std::snprintf(name, sizeof name, "video %05d.%s", i, extension.c_str());
        const fs::path path = sources / name;
        if (!fs::exists(path))
            fs::create_hard_link(clips / ("clip." + extension), path);
        return path.string();
    };

    std::string three;
    for (int i = 0; i < 300; ++i) {
        three += ' ';
        three += shellQuoted(sourceNamed(i));
    }
    const std::string cli = shellQuoted((cliDir / "quillon-cli").string()) + " --probe" + three + " >/dev/null";
    const std::string window = shellQuoted(self) + " --window " + shellQuoted(windowDir.string() + "/") + three;
    std::vector<double> cliTimes, windowTimes;
    for (int repeat = 0; repeat < 6; ++repeat) {
        auto t = Clock::now();
        if (run(cli) != 0)
            return 1;
        const double c = seconds(t);
        t = Clock::now();
        if (run(window) != 0)
            return 1;
        const double w = seconds(t);
        if (repeat > 0) { // the first round warms the caches
            cliTimes.push_back(c);
            windowTimes.push_back(w);
        }
    }
    const double c = median(cliTimes), w = median(windowTimes);
    std::printf("300 sources, medians of 5 after a warming round:\n");
    std::printf("quillon-cli --probe:               %6.2f s\n", c);
    std::printf("the window, start to first frame:  %6.2f s   ratio %.2f (goal: within 1.5 x + 1 s = %.2f s)\n", w,
                w / c, 1.5 * c + 1);

    const fs::path list = work / "rows.lst";
    {
        std::ofstream out(list);
        out << "#Quillon File List\r\n";
        for (int i = 0; i < rows; ++i)
            out << sourceNamed(i) << "\r\n";
    }
    fs::remove(windowDir / "strings.ini");
    const int status = run(shellQuoted(self) + " --rows-in-window " + std::to_string(rows) + " " +
                           shellQuoted(windowDir.string() + "/") + " " + shellQuoted(list.string()));
    fs::remove_all(work);
    return status == 0 ? 0 : 1;
}
