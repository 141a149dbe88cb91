#pragma once
// The text of a test file as the reader takes it: UTF-8 with or without its
// byte-order mark, or Windows-1251, what Notepad saves as "ANSI". Bytes
// that are valid UTF-8 are taken for UTF-8 (plain ASCII reads the same
// either way); any others for Windows-1251, unless they hold UTF-8's
// Cyrillic too: a file saved in one encoding and added to in the other
// would read as garbled letters, so it is refused at its first byte that is
// not UTF-8. A file in UTF-16 (Notepad's "Юникод"), known by its byte-order
// mark, is refused with the advice to save it as UTF-8 or ANSI: the
// teacher's editor writes those too, and one reading of each is enough.

#include "gift/TestProblem.h"

#include <optional>
#include <string>
#include <string_view>

// The text in UTF-8, or nothing with the problem.
std::optional<std::string> testFileText(std::string_view bytes, TestProblem &problem);
