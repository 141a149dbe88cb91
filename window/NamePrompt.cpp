#include "NamePrompt.h"

#include "Look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

} // namespace

NamePrompt::NamePrompt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NamePrompt"));
    setWindowTitle(QStringLiteral("Регистрация"));
    setFont(Look::msSansSerif(Look::DefaultFontPx));

    auto *prompt = new QLabel(QStringLiteral("Введите ваше имя и фамилию:"), this);
    prompt->move(Margin, Margin);
    prompt->resize(prompt->sizeHint());

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("NameEdit"));
    m_edit->setMaxLength(MaxNameLength);
    const int width = std::max(320, prompt->width() + 2 * Margin);
    const int editTop = prompt->geometry().bottom() + 1 + Margin / 2;
    m_edit->setGeometry(Margin, editTop, width - 2 * Margin, m_edit->sizeHint().height());

    const int buttonsTop = m_edit->geometry().bottom() + 1 + Margin * 2;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    ok->setGeometry(width / 2 - ButtonWidth - Margin / 2, buttonsTop, ButtonWidth, ButtonHeight);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(width / 2 + Margin / 2, buttonsTop, ButtonWidth, ButtonHeight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(width, buttonsTop + ButtonHeight + Margin);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().center() - rect().center());
    m_edit->setFocus();
}

QString NamePrompt::ask(QWidget *parent)
{
    NamePrompt prompt(parent);
    return prompt.exec() == QDialog::Accepted ? prompt.m_edit->text() : QString();
}
