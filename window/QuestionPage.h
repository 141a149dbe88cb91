#pragma once
// One question's page: a frame captioned with the heading, the prompt lines,
// an empty "Варианты ответов" frame and five option buttons standing over it.
// The option buttons are the page's children in display order.

#include "TestDefinition.h"
#include "WindowProfile.h"

#include <QGroupBox>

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

    QRadioButton *optionButton(int position) const { return m_options.at(position - 1); }

signals:
    void optionSelected(int position);

private:
    int addPromptColumn(const PromptColumn &column, int left, int top);
    void placeOptions(QRect optionsFrame, int firstOptionTop);

    QGroupBox *m_optionsFrame = nullptr;
    std::array<QRadioButton *, OptionCount> m_options{};
};
