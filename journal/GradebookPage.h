#pragma once
// «Журнал»: the gradebook, with the runs of the student selected below it.

#include "journal/JournalPage.h"

class GradebookModel;
class QTextBrowser;

class GradebookPage : public JournalPage
{
    Q_OBJECT

public:
    explicit GradebookPage(QWidget *parent = nullptr);

private:
    void showCurrent() override;

    GradebookModel *m_gradebook = nullptr;
    QTextBrowser *m_student = nullptr;
};
