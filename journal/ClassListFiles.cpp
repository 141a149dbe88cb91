#include "journal/ClassListFiles.h"

#include "desktop/QtText.h"

#include <QDir>

#include <filesystem>

ClassListFiles readClassListFiles(const QStringList &paths)
{
    ClassListFiles read;
    for (const QString &path : paths) {
        std::string refusal;
        if (auto list = readClassListFile(std::filesystem::path(path.toStdU16String()), {}, refusal)) {
            read.lists.push_back(std::move(*list));
            read.files << path;
        } else {
            read.refusals << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), qtText(refusal));
        }
    }
    return read;
}
