/*
 * Asks for one line of text in a small dialog and hands it back as a string. ask() is the whole
 * path: it builds the dialog on the stack, has waitForAnswer() run it and copies the edit field's
 * text before the dialog is destroyed. A confirmed empty field compares equal to a cancelled
 * dialog.
 */
#include "window/NamePrompt.h"

#include "window/Look.h"
#include "window/WaitForAnswer.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

NamePrompt::NamePrompt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NamePrompt"));
    setWindowTitle(QStringLiteral("Регистрация"));
    setFont(Look::msSansSerif(Look::DefaultFontPx));

    auto *prompt = new QLabel(QStringLiteral("Введите ваше имя и фамилию:"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("NameEdit"));
    m_edit->setMaxLength(MaxNameLength);
    m_edit->setMinimumWidth(300);
    prompt->setBuddy(m_edit);
    m_edit->setAccessibleName(prompt->text());

    // The buttons keep their own texts, not the toolkit's translated ones.
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The size has to be settled before the move, which subtracts half of it. A 320 by 100 dialog
    // on a 1920 by 1080 screen at the origin goes to (959 - 159, 539 - 49), that is (800, 490).
    adjustSize();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().center() - rect().center());
    m_edit->setFocus();
}

QString NamePrompt::ask(QWidget *parent)
{
    NamePrompt prompt(parent);
    return waitForAnswer(prompt) == QDialog::Accepted ? prompt.m_edit->text() : QString();
}
