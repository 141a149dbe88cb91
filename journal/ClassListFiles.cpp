/*
 * Sorts the opened files into two outcomes: a list, with its path and class appended so that all
 * three share an index, or one line saying why it was refused.
 */
#include "journal/ClassListFiles.h"

#include "desktop/QtText.h"

#include <QDir>

#include <filesystem>

ClassListFiles readClassListFiles(const QStringList &paths, const QStringList &classes)
{
    ClassListFiles read;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        std::string refusal;
        // value(i) gives an empty name when `classes` is shorter than `paths`.
        if (auto list = readClassListFile(std::filesystem::path(path.toStdU16String()), classes.value(i).toStdString(),
                                          refusal)) {
            read.lists.push_back(std::move(*list));
            read.files << path;
            read.classes << classes.value(i);
        } else {
            read.refusals << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), qtText(refusal));
        }
    }
    return read;
}
