#pragma once
#include <string_view>

// The toolkit aborts with its own advice when it cannot open the display.
// Between these two calls, around making the application object, such a
// failure ends the program with one line saying what is missing, and status 1.
void expectDesktop(std::string_view programName);
// Connected: the toolkit's messages go out as usual, those held meanwhile first.
void desktopOpened();
