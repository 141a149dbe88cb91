/*
 * Makes a set of radio buttons behave as one stop for Tab. Each added button gets this object's
 * event filter, which turns an arrow press into checking and focusing a neighbour. A check, by
 * arrow or by mouse, comes back through toggled, which moves the tab stop and emits the 1-based
 * position.
 */
#include "window/OptionRing.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

void OptionRing::add(QRadioButton *option)
{
    m_options.push_back(option);
    const int position = static_cast<int>(m_options.size());
    option->installEventFilter(this);
    connect(option, &QRadioButton::toggled, this, [this, position](bool checked) {
        // The button losing its check toggles too; only the newly checked one reports.
        if (!checked)
            return;
        updateTabStop();
        emit selected(position);
    });
    updateTabStop();
}

void OptionRing::focus()
{
    for (QRadioButton *option : m_options)
        if (option->focusPolicy() == Qt::StrongFocus)
            option->setFocus(Qt::TabFocusReason);
}

// The selected option, or the first while none is, is the one Tab stops at.
void OptionRing::updateTabStop()
{
    const auto checked = std::find_if(m_options.begin(), m_options.end(), [](QRadioButton *o) { return o->isChecked(); });
    QRadioButton *stop = checked == m_options.end() ? m_options.front() : *checked;
    for (QRadioButton *option : m_options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionRing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Down: case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: case Qt::Key_Left: step = -1; break;
    default: return false;
    }
    const auto count = static_cast<long>(m_options.size());
    const long at = std::find(m_options.begin(), m_options.end(), watched) - m_options.begin();
    // Adding count keeps the remainder from going negative: of 5 options, Up on the first gives (0
    // - 1 + 5) % 5 = 4, the last.
    QRadioButton *next = m_options[static_cast<std::size_t>((at + step + count) % count)];
    next->setChecked(true);
    next->setFocus(Qt::OtherFocusReason);
    return true;
}
