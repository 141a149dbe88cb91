/*
 * Puts a text pane under the gradebook table and fills it with the records of the current row's
 * student.
 */
#include "journal/GradebookPage.h"

#include "journal/GradebookModel.h"
#include "journal/StudentText.h"

#include <QTextBrowser>

GradebookPage::GradebookPage(QWidget *parent)
    : JournalPage(new GradebookModel, QStringLiteral("Журнал"), "gradebook", parent),
      m_gradebook(static_cast<GradebookModel *>(model())), m_student(new QTextBrowser(this))
{
    m_student->setAccessibleName(QStringLiteral("Записи ученика"));
    m_student->setObjectName(QStringLiteral("student"));
    layOut(nullptr, m_student);
}

void GradebookPage::showCurrent()
{
    const QModelIndex current = currentRow();
    // The row is already the table's, not the view's; with no current row the pane is emptied.
    m_student->setHtml(current.isValid() ? studentHtml(m_gradebook->student(current.row())) : QString());
}
