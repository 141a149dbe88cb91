#pragma once
// The teacher's window: the results folder read and watched, shown as the
// gradebook, the records, the questions, the problems, the class lists and
// the classes side by side, each a sortable table filtered by test and name;
// saved and printed as test-results writes.

#include "journal/FolderReading.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class ClassListsPage;
class FolderReader;
class FolderWatch;
class JournalPage;
class ProblemsModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class RecordsModel;

class JournalWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { GradebookTab, RecordsTab, QuestionsTab, ProblemsTab, ClassListsTab, ComparisonTab };

    // Reads the folder with `reader`, which it takes, when given one: a
    // reading begun before the window was made goes on.
    explicit JournalWindow(const QString &folder, FolderReader *reader = nullptr, QWidget *parent = nullptr);

    // Reads `folder` and watches it; empty, the window waits for one.
    void openFolder(const QString &folder);
    // The folder chooser, which takes any folder but the home folder; first
    // the word that `missing`, the folder named, is not there.
    void askForFolder(const QString &missing = {});
    // Holds these class lists against every reading, and keeps them for the next start.
    // Those that cannot be read are named on the page, and returned.
    // `classes` name each list's class where the list names none, as
    // --roster КЛАСС=ФАЙЛ does; the lists are opened again at the next start.
    QStringList openClassLists(const QStringList &files, const QStringList &classes = {});
    // Reads the teacher's own tests in these files, GIFT or sealed, and
    // checks every reading's records against them, as test-results --test
    // does; the files are opened again at the next start. Returns why each
    // file that could not be read was not, in Russian; empty when all were.
    QString openTestFiles(const QStringList &files);
    QString folder() const { return m_folder; }
    const FolderReading *reading() const { return m_reading.get(); }
#ifdef HAVE_PRINT
    // The current view as a table on A4 pages, numbered.
    void printCurrentView(QPrinter *printer) const;
#endif

signals:
    void shown(); // a reading is on the screen

protected:
    void closeEvent(QCloseEvent *event) override; // the window's place and size kept for the next start

private:
    void buildMenus();
    QWidget *buildFilters();
    void addPage(JournalPage *page);
    void chooseClassList();
    void chooseTestFiles();
    void refuseTestFiles(const QString &problems); // in a box
    QString askForListsClass(const QString &file);
    void readAgain();
    void saveAs();
    void showProgress(int filesRead, int files);
    void showReading(std::shared_ptr<const FolderReading> reading, const QString &folder);
    void showOnNextPage();
#ifdef HAVE_PRINT
    void print();
#endif
    void readingEnded();
    void openProblemFolder(const QModelIndex &index);
    void filterChanged();
    void showClasses();
    void showTests();

    QString m_folder;
    std::shared_ptr<const FolderReading> m_reading;
    std::shared_ptr<const FolderReading> m_showing; // being put on the pages, one a turn
    std::size_t m_pagesShown = 0;                   // of m_showing
    std::shared_ptr<const FolderReading> m_nextReading; // come while m_showing was being put on the pages
    QString m_nextFolder;                               // its folder
    FolderReader *m_reader = nullptr;
    FolderWatch *m_watch = nullptr;
    RecordsModel *m_records = nullptr;
    ProblemsModel *m_problems = nullptr;
    QTimer *m_pageTurn = nullptr; // the next page's turn to take the reading
    ClassListsPage *m_classLists = nullptr;
    std::vector<JournalPage *> m_pages; // in the order of Tab
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_class = nullptr;
    QComboBox *m_test = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_failing = nullptr;
    QStringList m_classListFiles;
    QStringList m_classListClasses; // the class named for each, or none
    QStringList m_testFiles;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
};
