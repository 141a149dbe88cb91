#pragma once
// The text of a test file as the reader takes it: UTF-8 with or without its
// byte-order mark, or Windows-1251, what Notepad saves as "ANSI". Bytes
// that are valid UTF-8 are taken for UTF-8 (plain ASCII reads the same
// either way); any others for Windows-1251.

#include <string>
#include <string_view>

std::string testFileText(std::string_view bytes);
