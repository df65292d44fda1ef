/*
 * Helpers for tests that check every shipped translation. InEveryShippedLanguage runs a check once
 * untranslated and once per .qm file in the build's translations folder, installing and removing
 * each translator around its run. ExpectDistinctAccessKeys is meant to run inside such a check and
 * reports captions that lack an access key or share one.
 */
#include "support/languages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QTranslator>

#include <map>

namespace quillon::test {

void InEveryShippedLanguage(const std::function<void(const QString &language)> &check)
{
    // The empty entry stands for the untranslated run and always comes first; the others are bare
    // file names such as quillon_de.qm.
    QStringList languages{""};
    for (const QString &file : QDir(QUILLON_PROGRAM_DIR "/translations").entryList({"quillon_*.qm"}))
        languages << file;
    // Nine entries means at least eight translation files besides the untranslated run; a failed
    // assertion returns from this function before any check runs.
    ASSERT_GE(languages.size(), 9) << "the shipped translations";
    for (const QString &language : languages) {
        QTranslator translator;
        if (!language.isEmpty()) {
            ASSERT_TRUE(translator.load(QUILLON_PROGRAM_DIR "/translations/" + language));
            QCoreApplication::installTranslator(&translator);
        }
        check(language);
        if (!language.isEmpty())
            QCoreApplication::removeTranslator(&translator);
    }
}

void ExpectDistinctAccessKeys(const QString &language, const QStringList &captions)
{
    std::map<QString, QString> taken;
    for (const QString &caption : captions) {
        // Reads the key as QKeySequence does for a caption, e.g. "&Open" gives "Alt+O"; a caption
        // without '&' gives an empty string.
        const QString key = QKeySequence::mnemonic(caption).toString();
        EXPECT_FALSE(key.isEmpty()) << language.toStdString() << ": no access key in " << caption.toStdString();
        if (key.isEmpty())
            continue;
        // emplace keeps the first caption for a key, so with "&Open" then "&Options" the second
        // fails and the message names both.
        const auto [at, fresh] = taken.emplace(key, caption);
        EXPECT_TRUE(fresh) << language.toStdString() << ": " << caption.toStdString() << " and "
                           << at->second.toStdString() << " share " << key.toStdString();
    }
}

} // namespace quillon::test
