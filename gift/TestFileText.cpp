#include "gift/TestFileText.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();)
        if (decodeUtf8(bytes, pos) < 0)
            return false;
    return true;
}

} // namespace

std::string testFileText(std::string_view bytes)
{
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    return isUtf8(bytes) ? std::string(bytes) : cp1251ToUtf8(bytes);
}
