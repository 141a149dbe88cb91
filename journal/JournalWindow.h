#pragma once
// The teacher's window: the results folder read and watched, shown as the
// gradebook, the records, the questions and the problems, each a sortable
// table filtered by test and name; saved and printed as test-results writes.

#include "journal/Journal.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class FolderReader;
class FolderWatch;
class JournalFilter;
class JournalTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QuestionsChart;
class QuestionsModel;
class ProblemsModel;
class ClassListsModel;
class RecordsModel;
class GradebookModel;
class QPrinter;

class JournalWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Page { GradebookPage, RecordsPage, QuestionsPage, ProblemsPage, ClassListsPage };

    // Reads the folder with `reader`, which it takes, when given one: a
    // reading begun before the window was made goes on.
    explicit JournalWindow(const QString &folder, FolderReader *reader = nullptr, QWidget *parent = nullptr);
    ~JournalWindow() override;

    void openFolder(const QString &folder);
    // Holds these class lists against every reading, and keeps them for the next start.
    // Those that cannot be read are named on the page, and returned.
    QStringList openClassLists(const QStringList &files);
    QString folder() const { return m_folder; }
    const Journal *journal() const { return m_journal.get(); }
#ifdef HAVE_PRINT
    // The current view as a table on A4 pages, numbered.
    void printCurrentView(QPrinter *printer) const;
#endif

signals:
    void shown(); // a reading is on the screen

private:
    struct View
    {
        JournalTable *model = nullptr;
        JournalFilter *filter = nullptr;
        QTableView *table = nullptr;
    };

    void buildMenus();
    QWidget *buildFilters();
    QWidget *buildQuestionsPage();
    QWidget *buildGradebookPage();
    QWidget *buildClassListsPage();
    void chooseClassList();
    void showClassListHeadings();
    void addView(Page page, JournalTable *model, QWidget *pageWidget, const QString &title, const char *objectName);
    void chooseFolder();
    void readAgain();
    void saveAs();
    void showProgress(int filesRead, int files);
    void keepingPlace(View &view, const std::function<void()> &change);
    void showReading(std::shared_ptr<const Journal> journal, const QString &folder);
#ifdef HAVE_PRINT
    void print();
#endif
    void readingEnded();
    void showQuestion();
    // The figures of the class chosen, of every class before a choice.
    std::vector<const VariantAnalysis *> shownFigures() const;
    void showFigures();
    void showStudent();
    void openProblemFolder(const QModelIndex &index);
    void filterChanged();
    void showClasses();

    QString m_folder;
    std::shared_ptr<const Journal> m_journal;
    FolderReader *m_reader = nullptr;
    FolderWatch *m_watch = nullptr;
    GradebookModel *m_gradebook = nullptr;
    RecordsModel *m_records = nullptr;
    QuestionsModel *m_questions = nullptr;
    ProblemsModel *m_problems = nullptr;
    ClassListsModel *m_classLists = nullptr;
    std::array<View, 5> m_views{};
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_class = nullptr;
    QComboBox *m_test = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_figures = nullptr;
    QTextBrowser *m_question = nullptr;
    QuestionsChart *m_chart = nullptr;
    QTextBrowser *m_student = nullptr;
    QLabel *m_classListHeadings = nullptr;
    QStringList m_classListFiles;
    QStringList m_classListRefusals;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
};
