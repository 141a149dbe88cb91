#pragma once
// What every program of the school test sets on its application: its name
// for the desktop, the toolkit's own texts in Russian and the icon.

#include <string_view>

class QApplication;

void setUpProgram(QApplication &app, std::string_view name);
