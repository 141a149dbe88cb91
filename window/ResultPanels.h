#pragma once
// The two panels shown after the check: the report panel with the counts and
// the grade, and the details panel with one mark per question, whose
// captions Tab reaches one after another.

#include "window/WindowProfile.h"

#include <QGroupBox>

#include <vector>

#include <string_view>

class ClassicPushButton;
class QLabel;
class QPushButton;
class TestDefinition;
class TestRun;

// The look the panels after the check share: a captioned panel in the
// border colour, its caption teal; a button on it; a question's mark beside
// its caption, "+" in red when right, "-" in black otherwise, both named for
// a screen reader by the caption and the result.
void setUpResultPanel(QGroupBox *panel, const char *name, QRect geometry);
ClassicPushButton *addResultPanelButton(QWidget *parent, const char *name, const QString &caption, QRect geometry);
void showMark(QLabel *caption, QLabel *mark, std::string_view markText, bool right);

class ReportPanel : public QGroupBox
{
    Q_OBJECT

public:
    ReportPanel(QPoint position, QWidget *parent);

    void showResults(const TestRun &run);
    QPushButton *detailsButton() const { return m_detailsButton; }
    QPushButton *exitButton() const { return m_exitButton; }

private:
    QLabel *m_wrongCaption = nullptr;
    QLabel *m_correctCaption = nullptr;
    QLabel *m_gradeCaption = nullptr;
    QLabel *m_wrongCount = nullptr;
    QLabel *m_correctCount = nullptr;
    QLabel *m_grade = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};

class DetailsPanel : public QGroupBox
{
    Q_OBJECT

public:
    DetailsPanel(const TestDefinition &test, const WindowProfile &profile, QWidget *parent);

    // "+" in red for a question counted right, "-" in black otherwise.
    void showMarks(const TestRun &run);
    QPushButton *exitButton() const { return m_exitButton; }

private:
    std::vector<QLabel *> m_captions;
    std::vector<QLabel *> m_marks;
    QPushButton *m_exitButton = nullptr;
};
