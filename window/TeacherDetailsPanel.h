#pragma once
// The details after a teacher's test is checked: a row a page, in the order
// the student saw them, each with its number, the beginning of its
// question's text and its mark, scrolled where they do not all fit; Tab goes
// from question to question, the rows following it. Each mark is named
// Mark<k> after the file's question number k, as the record counts them.

#include <QGroupBox>

#include <string>
#include <vector>

class QPushButton;

struct DetailsRow
{
    int question = 0;  // the file's number
    QString text;      // the question's text
    bool right = false;
    std::string mark;  // "+" or "-"
};

class TeacherDetailsPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit TeacherDetailsPanel(const std::vector<DetailsRow> &rows, QWidget *parent);

    QPushButton *exitButton() const { return m_exitButton; }

private:
    QPushButton *m_exitButton = nullptr;
};
