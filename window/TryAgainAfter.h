#pragma once
// The error box for a record that could not be written. It gives the
// failure's text, the file and what lay behind it; for a file another
// program held too long it offers "Повторить" instead of "OK", since the
// run keeps its record until it is written or the program is closed.

struct ResultsFileError;
class QWidget;

// Shows the box over `window` and returns once it is answered: whether the
// student asked to try again.
bool tryAgainAfter(QWidget *window, const ResultsFileError &error);
