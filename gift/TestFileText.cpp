#include "gift/TestFileText.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndian = "\xFF\xFE", Utf16BigEndian = "\xFE\xFF";

// Where the first byte is that starts no UTF-8 character; npos when none does.
std::size_t firstNonUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t at = pos;
        if (decodeUtf8(bytes, pos) < 0)
            return at;
    }
    return std::string_view::npos;
}

bool isCyrillic(long c)
{
    return c >= 0x400 && c <= 0x4FF;
}

// Whether the bytes hold two Cyrillic letters in UTF-8 one after the other:
// a Windows-1251 text never does ("РЎС‚" is no word), while a UTF-8 one does
// in every Russian word.
bool holdsUtf8Cyrillic(std::string_view bytes)
{
    long previous = -1;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const long c = decodeUtf8(bytes, pos);
        if (isCyrillic(c) && isCyrillic(previous))
            return true;
        previous = c;
    }
    return false;
}

} // namespace

std::optional<std::string> testFileText(std::string_view bytes, TestProblem &problem)
{
    if (bytes.starts_with(Utf16LittleEndian) || bytes.starts_with(Utf16BigEndian)) {
        problem = {0, 0, "файл сохранён в кодировке UTF-16 («Юникод» в Блокноте); сохраните его в кодировке UTF-8 "
                         "или ANSI («Файл», «Сохранить как», «Кодировка»)"};
        return std::nullopt;
    }
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    const std::size_t stray = firstNonUtf8(bytes);
    if (stray == std::string_view::npos)
        return std::string(bytes);
    if (!holdsUtf8Cyrillic(bytes))
        return cp1251ToUtf8(bytes);
    const std::size_t lineStart = bytes.rfind('\n', stray) + 1; // 0 on the first line
    const auto line = static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(stray), '\n')) + 1;
    const auto column = static_cast<int>(characterCount(bytes.substr(lineStart, stray - lineStart))) + 1;
    problem = {line, column, "в файле смешаны кодировки: он в UTF-8, а здесь символ в другой кодировке (Windows-1251?); "
                             "сохраните файл заново в одной кодировке и проверьте эту строку"};
    return std::nullopt;
}
