#include "window/ErrorBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>

#include <algorithm>

namespace {

// The title bar's icon and buttons, which a window manager may give it all
// of (minimise, maximise, close), and room round them: a window manager
// such as the one Wine runs under draws them wider than Windows does.
constexpr int TitleBarButtons = 7;

} // namespace

ErrorBox::ErrorBox(const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText); // a file name is no markup
}

int ErrorBox::titleWidth() const
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true); // as many title bars draw it
    const QFontMetrics title(font);
    return title.horizontalAdvance(windowTitle()) + TitleBarButtons * style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// The message box sizes itself to its message as it is shown, and again
// whenever its layout is redone (as it is once the box is up under Wine);
// each time it is then widened where the title or a line of the message
// would be cut.
void ErrorBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    fitTexts();
    // The button row hands the focus on to its button: a screen reader
    // would be told of both as focused.
    if (auto *buttons = findChild<QDialogButtonBox *>())
        buttons->setFocusProxy(nullptr);
}

bool ErrorBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fitTexts();
    return handled;
}

void ErrorBox::fitTexts()
{
    layout()->activate(); // the label at the size just given
    int wanted = std::max(width(), titleWidth());
    if (const auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        wanted = std::max(wanted, width() + label->sizeHint().width() - label->width());
    if (wanted > width())
        setFixedSize(wanted, height());
}
