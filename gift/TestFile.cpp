/*
 * Turns a file or its bytes into a teacher's test: sealed bytes are unsealed, others decoded to
 * UTF-8, and both end in readGift(). Failures on the way come back as a problem of the reading,
 * not as exceptions of this code's own. Sealing runs the same reading first, so a test with
 * problems is never sealed.
 */
#include "gift/TestFile.h"

#include "gift/SealedTest.h"
#include "gift/TestFileText.h"
#include "text/RegularFile.h"

#include <algorithm>
#include <cctype>

std::string titleOfFile(const std::filesystem::path &path)
{
    // u8string() gives UTF-8 whatever the system's own path encoding is; only the last extension
    // goes, so "a.b.gift" is "a.b".
    const std::u8string name = path.stem().u8string();
    return {name.begin(), name.end()};
}

TestReading readTestBytes(std::string_view bytes, std::string_view defaultTitle)
{
    if (!isSealed(bytes)) {
        TestProblem problem;
        const std::optional<std::string> text = testFileText(bytes, problem);
        if (!text)
            return {{}, {problem}};
        return readGift(*text, defaultTitle);
    }
    const UnsealedTest unsealed = unsealTest(bytes);
    if (!unsealed.error.empty())
        return {{}, {{0, 0, unsealed.error}}};
    // The title inside the copy wins over defaultTitle, so a renamed copy keeps its title.
    return readGift(unsealed.giftText, unsealed.title);
}

TestReading readTestFile(const std::filesystem::path &path)
{
    std::string bytes, error;
    if (!readWholeFile(path, bytes, error))
        return {{}, {{0, 0, error}}};
    return readTestBytes(bytes, titleOfFile(path));
}

SealedCopy sealTestBytes(std::string_view bytes, std::string_view defaultTitle)
{
    TestReading reading = readTestBytes(bytes, defaultTitle);
    if (!reading.ok())
        return {{}, std::move(reading.problems)};
    // Sealed bytes go back as they are, keeping their salt and title.
    if (isSealed(bytes))
        return {std::string(bytes), {}};
    // The reading above has already decoded these same bytes without a problem, so the optional
    // holds a text here.
    TestProblem unused;
    return {sealTest(defaultTitle, *testFileText(bytes, unused)), {}};
}

bool readWholeFile(const std::filesystem::path &path, std::string &bytes, std::string &error)
{
    std::error_code code;
    // With an error code this does not throw; a path that cannot be examined counts as no folder,
    // and the read below gives the reason.
    if (std::filesystem::is_directory(path, code)) {
        error = "это папка, а не файл теста";
        return false;
    }
    std::string refusal;
    std::optional<std::string> read =
        readRegularFile(path, refusal, nullptr, {.maxBytes = MaxTestFileBytes, .tooLarge = "больше 16 МБ: это не файл теста"});
    if (!read) {
        error = "не удалось прочитать файл: " + refusal;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

const std::string_view SealedExtension = SEALED_TEST_EXTENSION;

bool isTestFileName(const std::filesystem::path &path)
{
    const std::u8string extension = path.extension().u8string();
    const auto is = [&extension](std::string_view wanted) {
        // Only the file's side is lowered, so the wanted extension has to be in lower case
        // already.
        return std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(), [](char8_t a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    };
    return is(GiftExtension) || is(SealedExtension);
}

std::vector<std::filesystem::path> testFilesIn(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error, statusError;
    // The name is tested first, so that only matching entries have their status asked. A failed
    // status goes to its own code: a dangling link is skipped without ending the walk.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (isTestFileName(entry->path()) && entry->is_regular_file(statusError))
            found.push_back(entry->path());
    // Directory iteration promises no order.
    std::sort(found.begin(), found.end());
    return found;
}
