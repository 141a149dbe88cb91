#pragma once
// What the window of every test program does alike, whatever its test and
// layout: its name, title and look, the keys it takes, the desktop's close
// command, "Выход", and the record's append with its error box.

#include "run/RecordLines.h"

#include <chrono>
#include <string>

class ClassicPushButton;
class QFont;
class QString;
class QWidget;

inline constexpr std::chrono::milliseconds ExitPauseMs{500};

namespace ProgramWindow {

// Form1, titled «Тест», a frame to a screen reader (not a part of one, which
// the toolkit takes a plain widget for), in the classic font and silver;
// and in every window of the program a held key presses once.
void setUp(QWidget *window);

// A button of the window, named, in the font given.
ClassicPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font);

// The desktop's close command: at once, in any state, even with a dialog up.
void rejectOpenDialogs(QWidget *window);

// "Выход": the window neither repaints nor reacts during the pause, then closes.
void pauseAndClose(QWidget *window);

// Appends the record to the student's results file. While another program
// holds the file the window repaints and takes no click or key, but the
// desktop's close command ends the wait, and the program, at once. A record
// that could not be written may be tried again for as long as the window is
// open: it stays meanwhile, and the box that offers it closes the window
// otherwise.
void saveRecord(QWidget *window, const std::string &studentName, const RecordLines &record,
                std::chrono::milliseconds lockDeadline);

} // namespace ProgramWindow
