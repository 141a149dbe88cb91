#pragma once
// The reasons the system gives most often, in Russian words, with the
// system's own code after them for whoever has to look it up.

#include <string>
#include <system_error>

// "нет доступа (код 13)"; a reason without words of its own is "системная ошибка (код N)".
std::string systemErrorText(std::error_code error);
std::string systemErrorText(int errnoValue); // an errno value
// On Windows, GetLastError's codes come as std::system_category()'s.
