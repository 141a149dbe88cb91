#include "analysis/InputFiles.h"

#include "analysis/RegularFile.h"

#include "text/RussianOrder.h"
#include "text/SystemError.h"
#include "text/VisibleText.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// One folder's own files and folders, each in name order.
struct Listing
{
    fs::path folder;
    std::vector<fs::path::string_type> files{};
    std::vector<fs::path> folders{};
    std::error_code error{};
    std::size_t firstInner = 0; // where the listings of its folders begin, one after another
};

// A hidden file or folder (".bashrc", ".config" with this tool's own
// settings, a report this tool is still writing) is no student's, and is
// not named among the problems. ".txt" is the file of a student who gave
// no name.
bool leftUnread(const fs::path &path, bool folder)
{
    return path.filename().native().starts_with(fs::path::value_type('.'))
           && (folder || utf8(path.filename()) != ".txt");
}

// Paths of one folder in the Russian order of their names, ".txt" left
// out, as the teacher finds the students in a class list, the same on
// every system.
template <class Path>
void sortByName(std::vector<Path> &paths)
{
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (const Path &path : paths) {
        std::string name = utf8(fs::path(path).filename());
        if (name.ends_with(".txt"))
            name.resize(name.size() - 4);
        names.push_back(std::move(name));
    }
    std::vector<RussianSortKey> keys(names.begin(), names.end());
    std::vector<std::size_t> order(paths.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // "Иванов" (a long name cut before its ".txt") and "Иванов.txt" tie:
    // their own bytes decide, so the order is the same on every run.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return keys[a] < keys[b] || (!(keys[b] < keys[a]) && paths[a] < paths[b]);
    });
    std::vector<Path> sorted;
    sorted.reserve(paths.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(paths[i]));
    paths = std::move(sorted);
}

void list(Listing &listing)
{
    for (fs::directory_iterator it(listing.folder, listing.error), end; !listing.error && it != end;
         it.increment(listing.error)) {
        std::error_code kind;
        if (leftUnread(it->path(), it->is_directory(kind) && !it->is_symlink(kind)))
            continue;
        if (!it->is_directory(kind))
            listing.files.push_back(it->path().native());
        else if (!it->is_symlink(kind))
            listing.folders.push_back(it->path());
    }
    sortByName(listing.files);
    sortByName(listing.folders);
}

// The folder and every folder within it, a depth at a time, each depth's
// folders listed side by side; a linked folder is not followed, so no loop
// is walked. A deque, so that a listing stays put while more are added.
std::deque<Listing> listTree(const fs::path &top, WorkerThreads &threads)
{
    std::deque<Listing> listings;
    listings.push_back({top});
    for (std::size_t begin = 0, end = 1; begin < end; begin = end, end = listings.size()) {
        threads.run(end - begin, [&](std::size_t i) { list(listings[begin + i]); });
        for (std::size_t i = begin; i < end; ++i) {
            listings[i].firstInner = listings.size();
            for (const fs::path &inner : listings[i].folders)
                listings.push_back({inner});
        }
    }
    return listings;
}

// The files of listing `at` and of those within it, each with its class.
void collectListed(std::deque<Listing> &listings, std::size_t at, const fs::path &top, const std::string &onlyClass,
                   std::vector<InputFile> &files, std::vector<FileProblem> &problems,
                   std::vector<std::string> &classFolders, std::deque<std::string> &classNames)
{
    Listing &listing = listings[at];
    if (listing.error)
        problems.push_back({visibleText(utf8(listing.folder)), 0,
                            "не удалось просмотреть папку: " + systemErrorText(listing.error), true, false, true});
    const std::u8string relative = listing.folder.lexically_relative(top).generic_u8string();
    const std::string className =
        at == 0 ? std::string() : visibleText(std::string(relative.begin(), relative.end()));
    if (at > 0)
        classFolders.push_back(className);
    if ((onlyClass.empty() || foldedName(className) == foldedName(onlyClass)) && !listing.files.empty()) {
        const std::string_view shared = at == 0 ? std::string_view() : classNames.emplace_back(className);
        for (fs::path::string_type &file : listing.files)
            files.push_back({std::move(file), false, false, shared});
    }
    for (std::size_t inner = 0; inner < listing.folders.size(); ++inner)
        collectListed(listings, listing.firstInner + inner, top, onlyClass, files, problems, classFolders, classNames);
}

} // namespace

std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::vector<InputFile> collectFiles(const std::vector<fs::path> &paths, const std::string &onlyClass,
                                    WorkerThreads &threads, std::vector<FileProblem> &problems,
                                    std::vector<FolderRead> &folders, std::vector<std::string> &classFolders,
                                    std::deque<std::string> &classNames)
{
    std::vector<InputFile> files, links;
    for (const fs::path &path : paths.empty() ? std::vector<fs::path>{"."} : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            if (const auto resolved = finalPath(path, error))
                folders.push_back({path, *resolved});
            std::deque<Listing> listings = listTree(path, threads);
            collectListed(listings, 0, path, onlyClass, files, problems, classFolders, classNames);
        } else if (fs::exists(fs::symlink_status(path, error))) {
            const bool link = isLink(path);
            if (onlyClass.empty())
                (link ? links : files).push_back({path.native(), true, link});
        } else {
            problems.push_back({visibleText(utf8(path)), 0, "нет такого файла или папки", true, false, true});
        }
    }
    std::move(links.begin(), links.end(), std::back_inserter(files));
    return files;
}
