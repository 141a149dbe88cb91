/*
 * Reads teacher's test files path by path and sorts the outcome: a path whose reading gave no
 * problems joins the files, another adds its text to the problems. The chooser only supplies paths
 * and reads nothing.
 */
#include "journal/TestFiles.h"

#include "desktop/QtText.h"
#include "gift/TestFile.h"
#include "owntests/OwnTestFiles.h"

#include <QDir>
#include <QFileDialog>

#include <filesystem>

TestFiles readTestFiles(const QStringList &paths)
{
    TestFiles read;
    for (const QString &path : paths) {
        // One file a call, so that an empty answer speaks for this path alone; good tests gather
        // in read.tests in the order of the paths.
        const std::string problems =
            readOwnTests({std::filesystem::path(path.toStdU16String())}, read.tests);
        if (problems.empty())
            read.files << path;
        else
            read.problems += qtText(problems);
    }
    return read;
}

QStringList chooseTestFiles(QWidget *parent, const QString &folder)
{
    const QString patterns = QStringLiteral("*%1 *%2").arg(qtText(GiftExtension), qtText(SealedExtension));
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Файлы тестов"), folder,
                                         QStringLiteral("Тесты (%1);;Все файлы (*)").arg(patterns));
}
