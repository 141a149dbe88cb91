#pragma once
// One question's page: a frame captioned with the heading, the prompt lines,
// and a "Варианты ответов" frame holding the five option buttons in display
// order, which a screen reader so takes for one group of five; the keyboard
// reaches them as one stop (OptionRing).

#include "content/TestDefinition.h"
#include "window/WindowProfile.h"

#include <QGroupBox>

class OptionRing;
class QRadioButton;

// Where a page goes: laid out by hand, or fitted to its texts.
struct PagePlacement
{
    const FixedPage *fixed = nullptr;
    bool highPrompt = false;
    int availableWidth = 753; // the room the window leaves for the frame
};

class QuestionPage : public QGroupBox
{
    Q_OBJECT

public:
    QuestionPage(const Question &question, const PagePlacement &placement, QWidget *parent);

    void focusOptions(); // the keyboard focus onto the options' tab stop

signals:
    void optionSelected(int position);

private:
    int addPromptColumn(const PromptColumn &column, int left, int top);
    void placeOptions(QRect optionsFrame, int firstOptionTop);

    QGroupBox *m_optionsFrame = nullptr;
    OptionRing *m_ring = nullptr;
    std::array<QRadioButton *, OptionCount> m_options{};
};
