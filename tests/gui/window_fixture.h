#pragma once
// The main window in a test: a program directory of its own (the converter
// beside it, its own settings file), its controls by their names, drops and
// clicks as a user makes them, every message box answered.

#include "app/main_form.h"
#include "support/test_support.h"

#include "dialogs/te_file_dialog.h"

#include <gtest/gtest.h>

#include "skin/controls/te_label.h"
#include "skin/controls/te_listview.h"
#include "skin/frame/te_message.h"

#include <QApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillon::test {

// Answers every message box with OK and remembers its text.
class MessageBoxes {
public:
    MessageBoxes()
    {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<TTeMessageForm *>(QApplication::activeModalWidget())) {
                Texts.push_back(box->findChild<TTeLabel *>("Message")->Caption().toStdString());
                EXPECT_EQ(box->findChildren<TTeButton *>().size(), 1);
                box->findChild<TTeButton *>("OK")->Click();
            }
        });
        Timer.start(10);
    }
    std::vector<std::string> Texts;

private:
    QTimer Timer;
};

// The file dialog open now, inside the skinned window that holds it.
inline TTeFilePanel *OpenFileDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal->findChild<TTeFilePanel *>() : nullptr;
}

// A program directory of its own for each window: the converter beside it,
// its own settings file.
class Window : public ::testing::Test {
protected:
    ScratchDir programDir, out, sources;
    MessageBoxes boxes;
    std::unique_ptr<TfrmMain> form;

    void SetUp() override { std::filesystem::create_symlink(ProgramDir() + "videoenc.dll", programDir.file("videoenc.dll")); }
    void open(std::vector<std::string> arguments = {})
    {
        form = std::make_unique<TfrmMain>(std::move(arguments), programDir.path().string() + "/");
        form->OutputDir = out.path().string() + "/";
        form->show();
    }
    std::string source(const std::string &kind, const std::string &name)
    {
        const std::string path = sources.file(name);
        if (!std::filesystem::exists(path))
            std::filesystem::copy_file(Clip(kind), path);
        return path;
    }
    std::vector<std::string> progress()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < form->Eng().Jobs.Count(); ++i)
            texts.push_back(form->Eng().Jobs.Entry(i).Progress);
        return texts;
    }
    // The window's controls, by their names.
    template <class T = QWidget>
    T *ctl(const char *name)
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TTeButton *button(const char *name) { return ctl<TTeButton>(name); }
    TTeListView *list() { return ctl<TTeListView>("lvFiles"); }
    QString info() { return ctl<TTeLabel>("labelInfo")->Caption(); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void drop(const std::vector<std::string> &paths)
    {
        auto *mime = new QMimeData;
        QList<QUrl> urls;
        for (const auto &p : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(p));
        mime->setUrls(urls);
        QWidget *target = list()->viewport();
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropEvent(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropEvent);
        delete mime;
    }
};


} // namespace quillon::test
