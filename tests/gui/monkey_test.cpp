// The real window under a storm of random input while a batch runs: keys
// (Alt+letters, Tab, Enter, Escape, Space, arrows), clicks and double clicks
// anywhere on the window, its menus and message boxes, and the wheel. A
// watchdog fails the run when the event loop stops answering for two
// seconds; a crash or a sanitizer report fails it by itself. Seeded, so a
// failure replays:
//   QUILLON_MONKEY_SEED=7 QUILLON_MONKEY_COUNT=20000 tests/gui_tests --gtest_filter='Monkey.*'
// File and folder dialogs are closed as soon as they open: random input
// there could rename, move or delete the machine's own folders.

#include "app/main_form.h"
#include "dialogs/te_file_dialog.h"
#include "skin/frame/te_forms.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

unsigned long setting(const char *name, unsigned long fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Fails the run when the main thread's heartbeat stops for two seconds.
class Watchdog {
public:
    explicit Watchdog(unsigned long seed) : Seed(seed)
    {
        QObject::connect(&Beat, &QTimer::timeout, [this] { Last = now(); });
        Beat.start(50);
        Last = now();
        Thread = std::thread([this] {
            while (!Done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (now() - Last > 2000) {
                    std::fprintf(stderr, "the window stopped answering for two seconds (seed %lu)\n", Seed);
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        Done = true;
        Thread.join();
    }

private:
    static long long now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    unsigned long Seed;
    QTimer Beat;
    std::atomic<long long> Last{0};
    std::atomic<bool> Done{false};
    std::thread Thread;
};

// Input is posted, never sent: a click that opens a dialog runs the
// dialog's loop from the event loop then, where the storm goes on, and not
// inside the storm's own timer, which the toolkit never enters twice.
void post(QWidget *to, QEvent *event) { QCoreApplication::postEvent(to, event); }

// Keeps the window open through the storm: a close it asks for is counted
// and dropped, so that the rest of the input still reaches it.
class KeepOpen : public QObject {
public:
    int Closes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        ++Closes;
        event->ignore();
        return true;
    }
};

// The window input goes to: a popup or a modal box when one shows, else the
// active window, else the main window.
QWidget *target(QWidget *main)
{
    QWidget *chosen = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "PopupWindow")
            chosen = w;
    if (chosen)
        return chosen;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return main->isVisible() ? main : nullptr;
}

} // namespace

TEST(Monkey, RandomInputWhileABatchRunsNeverHangsNorCrashes)
{
    const unsigned long seed = setting("QUILLON_MONKEY_SEED", 1), count = setting("QUILLON_MONKEY_COUNT", 1500);
    std::printf("seed %lu, %lu inputs\n", seed, count);
    ScratchDir programDir, out, sources, home;
    ScopedEnv homeEnv("HOME", home.path().string()); // whatever is made or trashed stays here
    struct WorkingFolder { // where the open and save dialogs start, for the test's length
        fs::path Before = fs::current_path();
        explicit WorkingFolder(const fs::path &to) { fs::current_path(to); }
        ~WorkingFolder() { fs::current_path(Before); }
    } workingFolder(sources.path());
    fs::create_symlink(ProgramDir() + "videoenc.dll", programDir.file("videoenc.dll"));
    std::vector<std::string> clips;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4"}) {
        fs::copy_file(Clip("mp4"), sources.file(name));
        clips.push_back(sources.file(name));
    }
    auto form = std::make_unique<TfrmMain>(clips, programDir.path().string() + "/");
    form->OutputDir = out.path().string() + "/";
    form->show();
    form->activateWindow();
    KeepOpen keepOpen;
    form->installEventFilter(&keepOpen);
    Watchdog watchdog(seed);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Delete, Qt::Key_PageDown};
    unsigned long sent = 0, whileOpen = 0, restores = 0, fileDialogs = 0;
    QTimer storm;
    QObject::connect(&storm, &QTimer::timeout, [&] {
        // The open and save dialogs are played with inside the folder they
        // open on (the sources'): their folder tree, which reaches the
        // whole machine and renames and trashes folders, is taken out of
        // reach, and nothing typed can name a folder above (no "/" is
        // typed, no Backspace sent). The folder dialog is closed.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (auto *files = dialog->findChild<TTeFilePanel *>(); files && files->teFolders->isEnabled()) {
                files->teFolders->setEnabled(false);
                ++fileDialogs;
            }
            if (dialog->objectName() == "DirectoryDialog") {
                dialog->reject();
                return;
            }
        }
        // The last inputs may have opened a box (Help with no browser says
        // so): it is answered before the storm ends, or its loop, nested in
        // the wait below, would never return.
        if (sent >= count) {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *box = qobject_cast<QDialog *>(modal))
                    box->reject();
                else
                    modal->close();
                return;
            }
            storm.stop();
            return;
        }
        ++sent;
        // Keeps a batch going now and then.
        if (sent % 200 == 1 && form && form->isVisible() && form->Idle())
            QTimer::singleShot(0, form.get(), [&form] { form->Eng().Batch.btnConvertClick(); });
        // Hidden in the tray, minimized or rolled up: back for more.
        if (auto *frame = form->findChild<TTeForm *>(); frame && frame->WindowState() != kwsNormal && pick(20) == 0) {
            frame->Restore();
            ++restores;
        }
        QWidget *to = target(form.get());
        if (!to)
            return;
        whileOpen += form && form->isVisible();
        QWidget *receiver = QApplication::focusWidget() && QApplication::focusWidget()->window() == to->window()
                                ? QApplication::focusWidget()
                                : to;
        switch (pick(5)) {
        case 0: { // a letter with Alt: the accelerators
            const int letter = Qt::Key_A + pick(26);
            post(receiver, new QKeyEvent(QEvent::KeyPress, letter, Qt::AltModifier,
                                         QString(QChar('a' + (letter - Qt::Key_A)))));
            break;
        }
        case 1: { // a key of its own, or a plain letter
            const bool letter = pick(3) == 0;
            const int key = letter ? Qt::Key_A + pick(26) : keys[pick(std::size(keys))];
            post(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier,
                                         letter ? QString(QChar('a' + (key - Qt::Key_A))) : QString()));
            post(receiver, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
            break;
        }
        case 4: { // the wheel
            const QPoint at(pick(std::max(1, to->width())), pick(std::max(1, to->height())));
            QWidget *under = to->childAt(at) ? to->childAt(at) : to;
            const QPoint local = under->mapFrom(to, at);
            post(under, new QWheelEvent(QPointF(local), QPointF(under->mapToGlobal(local)), {},
                                        {0, pick(2) ? 120 : -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false));
            break;
        }
        default: { // a click or a double click somewhere
            const QPoint at(pick(std::max(1, to->width())), pick(std::max(1, to->height())));
            QWidget *under = to->childAt(at) ? to->childAt(at) : to;
            const QPoint local = under->mapFrom(to, at), global = under->mapToGlobal(local);
            const Qt::MouseButton button = pick(6) == 0 ? Qt::RightButton : Qt::LeftButton;
            const bool twice = pick(5) == 0;
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                post(under, new QMouseEvent(type, QPointF(local), QPointF(global), button,
                                            type == QEvent::MouseButtonPress ? button : Qt::NoButton, {}));
            if (twice)
                post(under,
                     new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(local), QPointF(global), button, button, {}));
            break;
        }
        }
    });
    storm.start(1);
    const bool finished = PumpUntil([&] { return sent >= count && !storm.isActive(); }, 600000);
    EXPECT_TRUE(finished) << "seed " << seed << ": " << sent << " of " << count << " inputs";
    // Whatever state the storm left: the window still ends cleanly.
    form->removeEventFilter(&keepOpen);
    for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i) {
        QApplication::activeModalWidget()->close();
        QApplication::processEvents();
    }
    if (form && form->isVisible() && !form->Idle())
        form->Eng().Batch.btnStopConvertClick();
    PumpUntil([&] { return !form->Eng().Batch.ConverterActive(); }, 10000);
    form.reset();
    std::printf("seed %lu: %lu inputs sent, %lu of them while the window was shown; %d closes asked for, %lu "
                "restores, %lu file dialogs played with\n",
                seed, sent, whileOpen, keepOpen.Closes, restores, fileDialogs);
}
