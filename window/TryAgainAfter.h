#pragma once
// The error box for a record that could not be written. It gives the
// failure's text, the file and what lay behind it, and offers "Повторить"
// and "Закрыть": the run keeps its record until it is written, or until the
// student closes the program, from the box or from the desktop.

struct ResultsFileError;
class QWidget;

// Shows the box over `window` and returns once it is answered: whether the
// student asked to try again.
bool tryAgainAfter(QWidget *window, const ResultsFileError &error);
