#pragma once
// One page of a teacher's test: a frame captioned «Вопрос p из N» with the
// question's text and a «Варианты ответов» frame of its options below it,
// laid out to the frame's width. Every text wraps, none is cut off; where
// the page needs more room than the frame has, it scrolls, and follows the
// option the keyboard moves to. The keyboard reaches the options as one
// stop (OptionRing); a screen reader tells the question with each of them.

#include <QGroupBox>

#include <vector>

struct TeacherQuestion;
class OptionRing;
class QScrollArea;

class TeacherQuestionPage : public QGroupBox
{
    Q_OBJECT

public:
    // `order`: the file's positions of the question's options, top to bottom.
    TeacherQuestionPage(const TeacherQuestion &question, const std::vector<int> &order, int page, int pageCount,
                        QWidget *parent);

    void focusOptions(); // the keyboard focus onto the options' tab stop
    QScrollArea *scrollArea() const { return m_scroll; }

signals:
    void optionSelected(int position); // as shown, 1 at the top

private:
    QScrollArea *m_scroll = nullptr;
    OptionRing *m_ring = nullptr;
};
