#pragma once
// The program's texts in every language it ships, for tests that read what
// a translation makes of them.

#include <QString>
#include <QStringList>

#include <functional>

namespace quillon::test {

// Runs check with no translation ("": the program's own texts), then with
// each shipped translation installed in turn (its file name).
void InEveryShippedLanguage(const std::function<void(const QString &language)> &check);

// Each caption has an access key, read as the controls bind it
// (SetAccelerator), and no two share one.
void ExpectDistinctAccessKeys(const QString &language, const QStringList &captions);

} // namespace quillon::test
