#pragma once
// Shows a dialog over its window and returns its result once it is
// answered. Unlike QDialog::exec(), the window underneath is not blocked,
// so that the desktop's close command still reaches it: the window then
// rejects its open dialogs and closes at once. While a dialog is up, a
// click or a key on the window underneath presses nothing there, and the
// dialog keeps the keyboard.

class QDialog;

int waitForAnswer(QDialog &dialog);
