#pragma once
// The toolkit's own texts in Russian where no translations are installed
// beside it: the Windows build carries them inside the program.

class QApplication;

void loadBuiltInToolkitTexts(QApplication &app);
