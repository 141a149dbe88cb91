#pragma once
// The files a summary reads: those named, and every file of the folders
// named and of the folders within them, each with its class.

#include "analysis/Summary.h"
#include "analysis/WorkerThreads.h"

#include <filesystem>
#include <string>
#include <vector>

// Kept as the system's own text until read: a path taken apart into its
// folders would take three times the room, for a million files at once.
struct InputFile
{
    std::filesystem::path::string_type path;
    bool named = false;      // named by the teacher rather than found in a folder
    bool link = false;       // named, and a symbolic link
    std::string_view className{}; // the folder under the one named, shown safely, in `classNames`
};

// A folder named, and where it is with its links resolved.
struct FolderRead
{
    std::filesystem::path named, resolved;
};

// In the order named; a folder's files in name order, then its folders';
// the links named last, so that a file named both ways is read first under
// its own name. With `onlyClass`, only the files of that class. A folder
// that cannot be listed, and a name that leads nowhere, become problems;
// `folders` are the folders named, `classFolders` every folder within
// them, of the class chosen or not; the files' classes are kept in `classNames`.
std::vector<InputFile> collectFiles(const std::vector<std::filesystem::path> &paths, const std::string &onlyClass,
                                    WorkerThreads &threads, std::vector<FileProblem> &problems,
                                    std::vector<FolderRead> &folders, std::vector<std::string> &classFolders,
                                    std::deque<std::string> &classNames);

// A path as UTF-8 text, whatever the system's own narrow encoding.
std::string utf8(const std::filesystem::path &path);
