/*
 * Puts a text of totals beside the table: a heading for each check in the model, then the refused
 * files. The text does not follow the model by itself, so whatever changes the checks or refusals
 * must call showTotals() afterwards, once the model is up to date.
 */
#include "journal/ClassListsPage.h"

#include "desktop/QtText.h"
#include "journal/ClassListFiles.h"
#include "journal/ClassListsModel.h"
#include "reports/ClassListLines.h"

#include <QLabel>

#include <utility>

ClassListsPage::ClassListsPage(QWidget *parent)
    : JournalPage(new ClassListsModel, QStringLiteral("Списки классов"), "classLists", parent),
      m_classLists(static_cast<ClassListsModel *>(model())),
      m_totals(selectableText(QStringLiteral("Итоги списков классов"), "classListHeadings"))
{
    layOut(nullptr, m_totals);
}

void ClassListsPage::setLists(ClassListFiles read)
{
    m_classLists->setLists(std::move(read.lists));
    fitColumns();
    m_refusals = std::move(read.refusals);
    showTotals();
}

const std::vector<ClassList> &ClassListsPage::lists() const
{
    return m_classLists->lists();
}

void ClassListsPage::showReading(const std::shared_ptr<const FolderReading> &reading)
{
    JournalPage::showReading(reading);
    showTotals();
}

void ClassListsPage::setFilters(const QString &className, const QString &test, const QString &name)
{
    JournalPage::setFilters(className, test, name);
    // Beyond the base's filtering, the checks themselves are made again for this class, so the
    // totals leave out other classes' lists.
    m_classLists->setClass(className);
    showTotals();
}

void ClassListsPage::showTotals()
{
    QStringList totals;
    for (const ClassListCheck &check : m_classLists->checks())
        totals << qtText(classListHeading(check));
    for (const QString &why : m_refusals)
        totals << QStringLiteral("Не удалось прочитать список %1").arg(why);
    // The hint needs both lists and refusals to be missing. Lists opened before any reading have
    // no checks yet, and with no refusals the text is then empty rather than the hint.
    m_totals->setText(m_classLists->hasLists() || !m_refusals.isEmpty()
                          ? totals.join(QLatin1Char('\n'))
                          : QStringLiteral("Списков классов нет. Откройте файл списка: «Файл» → «Открыть "
                                           "список класса…» (Ctrl+L); в нём ученик на строке, первой "
                                           "строкой может быть «Класс: 8А»."));
}
