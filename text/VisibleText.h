#pragma once
// Text from outside (file names, lines read from files) made safe to show:
// control characters and the bidirectional overrides become visible escapes
// such as \x1B or \u202E, so that no name can clear the teacher's terminal,
// retitle it, or turn a line round on the screen or the page.

#include <string>
#include <string_view>

std::string visibleText(std::string_view utf8);
