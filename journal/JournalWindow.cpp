/*
 * Reads a results folder through FolderReader and shows each finished reading on six tab pages
 * that share one row of filters. openFolder starts a reading, the signals of FolderWatch ask for
 * later ones, and a finished one arrives in showReading. From there showOnNextPage hands it to one
 * page per turn of the event loop, then makes it the current reading and refills the class and
 * test filters from it. m_showing is the reading being handed out and m_nextReading the latest one
 * waiting behind it. The folder, class lists, test files and window geometry are kept in QSettings
 * for the next start.
 */
#include "journal/JournalWindow.h"

#include "desktop/QtText.h"
#include "journal/ClassListFiles.h"
#include "journal/ClassComparisonModel.h"
#include "journal/ClassListsPage.h"
#include "journal/FolderReader.h"
#include "journal/FolderWatch.h"
#include "journal/GradebookPage.h"
#include "journal/JournalFilter.h"
#include "journal/ProblemsModel.h"
#include "journal/QuestionsPage.h"
#include "journal/RecordsModel.h"
#include "journal/ReportSaver.h"
#include "journal/SaveAsDialog.h"
#include "journal/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#ifdef HAVE_PRINT
#include "journal/ViewPrinter.h"
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

namespace {

constexpr int DefaultWidth = 1100, DefaultHeight = 700;
// What a window manager's borders and title bar take round the window, as
// most draw them: the first size keeps the frame on a small screen too.
constexpr QSize FrameAllowance(16, 40);

// Kept for the next start. Written only when it changed: each write goes
// to the disk, and the window would write the same folder and lists at
// every start.
void remember(const QString &key, const QVariant &value)
{
    QSettings settings;
    const QVariant kept = settings.value(key);
    const bool list = value.typeId() == QMetaType::QStringList; // one of one text is kept as a text
    // contains() tells a key that was never written from one that holds an empty list, as both
    // read back as an empty list. A list of one file kept as the text "a.txt" differs from the
    // list as a variant, but toStringList makes the two equal, so nothing is written.
    if (!settings.contains(key) || (list ? kept.toStringList() != value.toStringList() : kept != value))
        settings.setValue(key, value);
}

} // namespace

// The order of the steps matters. The pages must be added before the menus, which make one entry
// per tab, and the status widgets must exist before openFolder writes to them. The kept class
// lists and test files are taken up before openFolder, so that the reading it starts already has
// the tests. A reader handed in becomes the window's child, like one made here.
JournalWindow::JournalWindow(const QString &folder, FolderReader *reader, QWidget *parent)
    : QMainWindow(parent), m_reader(reader ? reader : new FolderReader), m_watch(new FolderWatch(this)),
      m_records(new RecordsModel), m_problems(new ProblemsModel), m_pageTurn(new QTimer(this))
{
    // The timer's interval stays at its default of 0, so it fires once the event loop has dealt
    // with what is already queued.
    m_pageTurn->setSingleShot(true); // at once, though after the events waiting
    connect(m_pageTurn, &QTimer::timeout, this, &JournalWindow::showOnNextPage);
    m_reader->setParent(this);
    setWindowTitle(QStringLiteral("Результаты теста"));
    // With nothing kept yet restoreGeometry fails, and the default size is cut to the screen. On
    // an available area of 1024 by 768 the limit is 1008 by 728, so the window opens at 1008 by
    // 700.
    if (!restoreGeometry(QSettings().value(QStringLiteral("window/geometry")).toByteArray()))
        resize(QSize(DefaultWidth, DefaultHeight).boundedTo(screen()->availableGeometry().size() - FrameAllowance));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(buildFilters());
    m_tabs = new QTabWidget(central);
    m_tabs->setAccessibleName(QStringLiteral("Виды"));
    layout->addWidget(m_tabs);
    setCentralWidget(central);
    // The pages are added in the order of the Tab values, because m_pages and m_tabs are indexed
    // by them, as on the connect line below with ProblemsTab.
    addPage(new GradebookPage);
    addPage(new JournalPage(m_records, QStringLiteral("Записи"), "records"));
    addPage(new QuestionsPage);
    addPage(new JournalPage(m_problems, QStringLiteral("Проблемы"), "problems"));
    addPage(m_classLists = new ClassListsPage);
    addPage(new JournalPage(new ClassComparisonModel, QStringLiteral("Сравнение классов"), "comparison"));
    connect(m_pages[ProblemsTab]->table(), &QTableView::activated, this, &JournalWindow::openProblemFolder);
    for (JournalPage *page : m_pages)
        page->layOutIfNeeded();

    m_status = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Чтение папки"));
    m_cancel = new QPushButton(QStringLiteral("Отменить"), this);
    m_cancel->setAccessibleName(QStringLiteral("Отменить чтение"));
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, m_reader, &FolderReader::cancel);
    buildMenus();

    connect(m_reader, &FolderReader::progressed, this, &JournalWindow::showProgress);
    connect(m_reader, &FolderReader::finished, this, &JournalWindow::showReading);
    // Cancelling leaves m_reading and the pages alone, so the reading shown before stays on the
    // screen and only the progress widgets and the status text change.
    connect(m_reader, &FolderReader::cancelled, this, [this] {
        readingEnded();
        m_status->setText(QStringLiteral("Чтение папки %1 отменено").arg(QDir::toNativeSeparators(m_folder)));
    });
    // A change reported by the watch reads the folder again outright, while a due check goes
    // through readIfChanged. The reader's looked signal goes back to the watch's checkTook.
    connect(m_watch, &FolderWatch::changed, this, &JournalWindow::readAgain);
    connect(m_watch, &FolderWatch::checkDue, this, [this] {
        if (!m_folder.isEmpty())
            m_reader->readIfChanged(m_folder);
    });
    connect(m_reader, &FolderReader::looked, m_watch, &FolderWatch::checkTook);
    openClassLists(QSettings().value(QStringLiteral("classLists")).toStringList(),
                   QSettings().value(QStringLiteral("classListClasses")).toStringList());
    // The refusal box is put off to the event loop: shown here, it would hold up the constructor
    // before the folder is opened. The text is captured by value, as the local is gone by then.
    if (const QString problems = openTestFiles(QSettings().value(QStringLiteral("testFiles")).toStringList());
        !problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems] { refuseTestFiles(problems); });
    openFolder(folder);
}

// Runs before any page exists, so a filterChanged called from here would loop over no pages. The
// class box stays empty until the first reading fills it through showClasses, while the test box
// gets the built-in tests at once.
QWidget *JournalWindow::buildFilters()
{
    auto *filters = new QWidget(this);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    m_class = new QComboBox(filters);
    m_class->setAccessibleName(QStringLiteral("Класс"));
    m_class->setObjectName(QStringLiteral("classFilter"));
    m_class->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_test = new QComboBox(filters);
    m_test->setAccessibleName(QStringLiteral("Тест"));
    m_test->setObjectName(QStringLiteral("testFilter"));
    showTests();
    m_name = new QLineEdit(filters);
    m_name->setAccessibleName(QStringLiteral("Ученик или файл"));
    m_name->setObjectName(QStringLiteral("nameFilter"));
    m_name->setPlaceholderText(QStringLiteral("часть имени ученика или файла"));
    m_name->setClearButtonEnabled(true);
    auto *classLabel = new QLabel(QStringLiteral("&Класс:"), filters);
    classLabel->setBuddy(m_class);
    auto *testLabel = new QLabel(QStringLiteral("&Тест:"), filters);
    testLabel->setBuddy(m_test);
    auto *nameLabel = new QLabel(QStringLiteral("&Ученик:"), filters);
    nameLabel->setBuddy(m_name);
    row->addWidget(classLabel);
    row->addWidget(m_class);
    row->addSpacing(12);
    row->addWidget(testLabel);
    row->addWidget(m_test);
    row->addSpacing(12);
    row->addWidget(nameLabel);
    row->addWidget(m_name, 1);
    // One click shows who got a «2», in the gradebook.
    m_failing = new QCheckBox(QStringLiteral("Только «&2»"), filters);
    m_failing->setObjectName(QStringLiteral("failingFilter"));
    m_failing->setAccessibleName(QStringLiteral("Только получившие «2»"));
    m_failing->setToolTip(QStringLiteral("Ученики, чья лучшая попытка — «2»"));
    row->addSpacing(12);
    row->addWidget(m_failing);
    // The restriction goes to all pages, but only switching it on brings the gradebook forward.
    // Switching it off leaves the teacher on the current tab.
    connect(m_failing, &QCheckBox::toggled, this, [this](bool only) {
        for (JournalPage *page : m_pages)
            page->setFailingOnly(only);
        if (only)
            m_tabs->setCurrentIndex(GradebookTab);
    });
    // Connected only after showTests has filled the test box. Later refills block the boxes'
    // signals, so these connections answer to a choice made by the teacher.
    connect(m_class, &QComboBox::currentIndexChanged, this, &JournalWindow::filterChanged);
    connect(m_test, &QComboBox::currentIndexChanged, this, &JournalWindow::filterChanged);
    connect(m_name, &QLineEdit::textChanged, this, &JournalWindow::filterChanged);
    return filters;
}

// A page gets the same index in m_pages and in m_tabs. The view menu, printing and the Tab values
// all count on that, so pages must be added here and the tabs must not be reordered. The tab
// widget takes ownership of the page.
void JournalWindow::addPage(JournalPage *page)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, page->title());
}

void JournalWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("&Открыть папку…"), QKeySequence::Open, this, [this] { askForFolder(); });
    file->addAction(QStringLiteral("&Перечитать"), QKeySequence::Refresh, this, &JournalWindow::readAgain);
    file->addAction(QStringLiteral("О&тменить чтение"), QKeySequence(Qt::Key_Escape), m_reader, &FolderReader::cancel);
    file->addAction(QStringLiteral("Открыть с&писок класса…"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                    &JournalWindow::chooseClassList);
    file->addAction(QStringLiteral("&Убрать списки классов"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this,
                    [this] { openClassLists({}, {}); });
    file->addAction(QStringLiteral("Открыть файлы т&естов…"), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                    &JournalWindow::chooseTestFiles)
        ->setObjectName(QStringLiteral("openTestFiles"));
    file->addAction(QStringLiteral("Убрать файлы тест&ов"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), this,
                    [this] { openTestFiles({}); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Сохранить как…"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &JournalWindow::saveAs);
#ifdef HAVE_PRINT
    file->addAction(QStringLiteral("Пе&чать…"), QKeySequence::Print, this, &JournalWindow::print);
#endif
    file->addSeparator();
    file->addAction(QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&Вид"));
    // Page 0 gets Ctrl+1 and page 5 gets Ctrl+6. The tab's text is copied now, so the count of
    // problems put on its tab later does not reach the menu. The page number is captured by value,
    // since the loop variable does not outlive the loop.
    for (int page = 0; page < m_tabs->count(); ++page)
        view->addAction(m_tabs->tabText(page), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this,
                        [this, page] {
                            m_tabs->setCurrentIndex(page);
                            m_pages[std::size_t(page)]->table()->setFocus(Qt::ShortcutFocusReason); // arrows move in it
                        });
    view->addSeparator();
    view->addAction(QStringLiteral("&Найти ученика"), QKeySequence::Find, this, [this] {
        m_name->setFocus(Qt::ShortcutFocusReason);
        m_name->selectAll();
    });
    view->addAction(QStringLiteral("Выбрать &класс"), QKeySequence(Qt::CTRL | Qt::Key_K), this,
                    [this] { m_class->setFocus(Qt::ShortcutFocusReason); });
    view->addAction(QStringLiteral("Выбрать &тест"), QKeySequence(Qt::CTRL | Qt::Key_T), this,
                    [this] { m_test->setFocus(Qt::ShortcutFocusReason); });
}

void JournalWindow::closeEvent(QCloseEvent *event)
{
    QSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    QMainWindow::closeEvent(event);
}

// Switches the window to another folder. The pages go on showing the earlier reading until the new
// one arrives, and showReading drops readings whose folder is no longer m_folder. An empty name
// changes nothing but the status text.
void JournalWindow::openFolder(const QString &folder)
{
    if (folder.isEmpty()) {
        m_status->setText(QStringLiteral("Папка результатов не выбрана: «Файл» → «Открыть папку…» (Ctrl+O)"));
        return;
    }
    // Made absolute, so that the kept name means the same folder whatever the working directory is
    // at the next start. It is also the name that showReading compares with the folder of an
    // arriving reading.
    m_folder = QDir(folder).absolutePath();
    remember(QStringLiteral("folder"), m_folder);
    m_records->forgetSeen();
    m_status->setText(QStringLiteral("Читается папка %1").arg(QDir::toNativeSeparators(m_folder)));
    // No files are named yet, because the inputs are known only from a finished reading.
    // showOnNextPage calls watch again with them.
    m_watch->watch(m_folder, {});
    // A reader handed to the constructor may already be at work on this folder, and its reading is
    // then left to go on instead of being started over.
    if (!m_reader->reading(m_folder))
        m_reader->read(m_folder);
}

void JournalWindow::askForFolder(const QString &missing)
{
    if (!missing.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Нет такой папки"),
                             QStringLiteral("Папки %1 нет. Выберите папку результатов.").arg(QDir::toNativeSeparators(missing)));
    // Asks again until a folder is accepted or the chooser is cancelled. Cancelling keeps the
    // folder that was open, if there was one.
    for (;;) {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка результатов"), m_folder);
        if (folder.isEmpty())
            return;
        if (QDir(folder) != QDir::home()) {
            openFolder(folder);
            return;
        }
        QMessageBox::warning(this, QStringLiteral("Домашняя папка"),
                             QStringLiteral("Домашняя папка — не папка результатов. Выберите папку, в которую "
                                            "тесты учеников записывают результаты."));
    }
}

void JournalWindow::chooseClassList()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Список класса"), m_folder,
        QStringLiteral("Списки классов, ученик на строке (*.txt *.csv);;Все файлы (*)"));
    if (files.isEmpty())
        return;
    // files and classes run in parallel: entry i of one belongs to entry i of the other. So each
    // new file adds exactly one class, an empty one when none is named. Two lists open and one
    // chosen make three files and three classes.
    QStringList classes = m_classListClasses;
    for (const QString &file : files)
        classes << askForListsClass(file);
    // openClassLists replaces the whole set, so the lists already open are passed along with the
    // new ones.
    if (const QStringList refused = openClassLists(m_classListFiles + files, classes); !refused.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Список класса"),
                             QStringLiteral("Не удалось прочитать:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

void JournalWindow::chooseTestFiles()
{
    // The leading :: calls the free function from TestFiles.h. Without it the name would find this
    // method, which takes no arguments. The chooser starts beside the test file opened last, or in
    // the results folder when there is none.
    const QStringList files = ::chooseTestFiles(this, m_testFiles.isEmpty() ? m_folder : QFileInfo(m_testFiles.back()).path());
    if (files.isEmpty())
        return;
    QStringList chosen = m_testFiles + files;
    chosen.removeDuplicates(); // a file chosen again stays once in the list
    if (const QString problems = openTestFiles(chosen); !problems.isEmpty())
        refuseTestFiles(problems);
}

void JournalWindow::refuseTestFiles(const QString &problems)
{
    QMessageBox::warning(this, QStringLiteral("Файл теста"), QStringLiteral("Не удалось прочитать тест:\n%1").arg(problems));
}

// Replaces the whole set of test files, so a caller that wants to add one passes the old ones too.
// The reader must get the tests before readAgain, or the new reading would be made with the former
// set. With no folder open readAgain does nothing, and the tests wait in the reader for the first
// reading.
QString JournalWindow::openTestFiles(const QStringList &files)
{
    TestFiles read = readTestFiles(files);
    m_testFiles = read.files;
    remember(QStringLiteral("testFiles"), m_testFiles);
    m_reader->setTests(std::move(read.tests));
    readAgain();
    return read.problems;
}

// A list whose class neither its first line nor its file's name gives,
// of a folder with classes, is of the class the teacher names; none
// (cancelled) holds it against every student.
QString JournalWindow::askForListsClass(const QString &file)
{
    // Only a reading already shown in full counts here, so while the first one is still under way
    // no question is asked and the list gets no class.
    if (!m_reading || m_reading->summary.classFolders.empty())
        return {};
    std::string refusal;
    // The file is read here only to learn whether it gives its class. If it cannot be read the
    // refusal is dropped, because openClassLists reads the file again and reports it.
    const auto list = readClassListFile(std::filesystem::path(file.toStdU16String()), {}, refusal);
    if (!list || !classOfList(*list, m_reading->summary.classFolders).empty())
        return {};
    QStringList classes;
    for (const std::string &folder : m_reading->summary.classFolders)
        classes << qtText(folder);
    bool chosen = false;
    const QString className = QInputDialog::getItem(
        this, QStringLiteral("Класс списка"),
        QStringLiteral("Список %1 не называет класс. Какого он класса?").arg(QFileInfo(file).fileName()), classes, 0,
        true, &chosen);
    // The box is editable, so a class with no folder can be typed in, and spaces round it are
    // removed.
    return chosen ? className.trimmed() : QString();
}

// Reads the lists anew and keeps what readClassListFiles gives back, not the arguments, as the
// open set. The same values go to the settings and, on the next choice, into chooseClassList.
QStringList JournalWindow::openClassLists(const QStringList &files, const QStringList &classes)
{
    ClassListFiles read = readClassListFiles(files, classes);
    m_classListFiles = read.files;
    m_classListClasses = read.classes;
    remember(QStringLiteral("classLists"), m_classListFiles);
    remember(QStringLiteral("classListClasses"), m_classListClasses);
    // Copied first, because read is moved into the page on the next line and its refusals could
    // not be counted on after that.
    const QStringList refusals = read.refusals;
    m_classLists->setLists(std::move(read));
    return refusals;
}

void JournalWindow::readAgain()
{
    if (!m_folder.isEmpty())
        m_reader->read(m_folder);
}

void JournalWindow::showProgress(int filesRead, int files)
{
    // While the number of files is still 0 the range is 0 to 0, which Qt draws as a busy bar
    // without a percentage.
    m_progress->setRange(0, files);
    m_progress->setValue(filesRead);
    m_progress->show();
    m_cancel->show();
}

void JournalWindow::readingEnded()
{
    m_progress->hide();
    m_cancel->hide();
}

// The new reading on every page, each keeping its current row and its
// scroll position.
void JournalWindow::showReading(std::shared_ptr<const FolderReading> reading, const QString &folder)
{
    if (folder != m_folder)
        return; // a reading of the folder left
    // Comes after the folder check, so that a late reading of a former folder does not hide the
    // progress of the current one.
    readingEnded();
    if (m_showing) { // the pages are still taking the one before: this one follows it whole
        // Only the latest waiting reading is kept. If B waits behind A and C arrives, C takes B's
        // place and B goes to the reader's retire. The pages then never see B.
        m_reader->retire(std::exchange(m_nextReading, std::move(reading)));
        m_nextFolder = folder;
        return;
    }
    // A reading in m_showing marks the hand-out as under way until showOnNextPage moves it out.
    // The first page takes the reading in this same turn, without waiting for the timer.
    m_showing = std::move(reading);
    m_pagesShown = 0;
    showOnNextPage();
}

// Each page takes the reading in a turn of its own, the teacher's input and
// the timers due between them: a school's million rows reset on two pages
// in one turn would hold the window. Then the window shows it as a whole.
void JournalWindow::showOnNextPage()
{
    // With six pages the first six calls serve one page each, and the seventh goes on to the steps
    // below. Until then m_reading is still the former reading, which reading() and saveAs use.
    if (m_pagesShown < m_pages.size()) {
        m_pages[m_pagesShown++]->showReading(m_showing);
        m_pageTurn->start();
        return;
    }
    // Must come before showClasses and showTests, which read m_reading. Moving m_showing out also
    // leaves it null, and that lets showReading accept the next reading. At the first reading the
    // value handed to retire is null.
    m_reader->retire(std::exchange(m_reading, std::move(m_showing))); // the pages hold it no longer
    showClasses();
    showTests();
    QStringList files;
    const auto &inputs = m_reading->summary.inputs;
    // At most MaxWatchedFiles inputs are named to the watch, taken from the start of the list.
    for (std::size_t i = 0; i < std::min(inputs.size(), std::size_t(FolderWatch::MaxWatchedFiles)); ++i)
        files << QString::fromStdU16String(std::filesystem::path(inputs[i]).u16string());
    m_watch->watch(m_folder, files);
    const Summary &summary = m_reading->summary;
    m_status->setText(QStringLiteral("%1 — записей: %2, файлов: %3, проблем: %4")
                          .arg(QDir::toNativeSeparators(m_folder))
                          .arg(summary.records.size())
                          .arg(summary.files.size())
                          .arg(summary.problems.size()));
    m_tabs->setTabText(ProblemsTab, summary.problems.empty() ? QStringLiteral("Проблемы")
                                                              : QStringLiteral("Проблемы (%1)").arg(summary.problems.size()));
    emit shown();
    // m_nextReading is emptied before the call, so the waiting reading is begun once. It passes
    // the folder check in showReading again, and is dropped there if another folder has been
    // opened meanwhile.
    if (m_nextReading)
        showReading(std::exchange(m_nextReading, nullptr), m_nextFolder);
}

// The classes of the folder read, the one chosen kept while it is there.
void JournalWindow::showClasses()
{
    const std::vector<std::string> &classes = m_reading->classes;
    const QString chosen = m_class->currentData().toString();
    // Clearing and filling the box would otherwise send currentIndexChanged and filter the pages
    // by a half-filled list. The filters are applied once at the end, and only if the choice
    // changed.
    const QSignalBlocker quiet(m_class);
    m_class->clear();
    m_class->addItem(QStringLiteral("Все классы"), QString());
    for (const std::string &name : classes)
        m_class->addItem(qtText(name), qtText(name));
    // When the chosen class is gone findData gives -1, which max turns into 0, the entry for all
    // classes. Its empty data then differs from the former choice, so the pages are filtered anew.
    m_class->setCurrentIndex(std::max(0, m_class->findData(chosen)));
    m_class->setEnabled(!classes.empty());
    if (m_class->currentData().toString() != chosen)
        filterChanged(); // the class chosen is gone
}

// The built-in tests and the teachers' own tests of the folder read, the
// one chosen kept while it is there.
void JournalWindow::showTests()
{
    // Also runs from buildFilters, when there is no reading and nothing is chosen. The first
    // entry's empty data then equals the empty choice, and filterChanged is not called.
    const QString chosen = m_test->currentData().toString();
    const QSignalBlocker quiet(m_test);
    m_test->clear();
    m_test->addItem(QStringLiteral("Все тесты"), QString());
    for (const RecordedTest &test : builtInRecordedTests())
        m_test->addItem(qtText(test.name), qtText(test.name));
    if (m_reading)
        for (const RecordedTest &test : m_reading->summary.ownTests)
            m_test->addItem(qtText(test.name), qtText(test.name));
    m_test->setCurrentIndex(std::max(0, m_test->findData(chosen)));
    if (m_test->currentData().toString() != chosen)
        filterChanged(); // the test chosen is gone
}

// Gives every page all three filters together. Class and test go by the data of the entry, not its
// caption, so the entries for all classes and all tests pass an empty text.
void JournalWindow::filterChanged()
{
    for (JournalPage *page : m_pages)
        page->setFilters(m_class->currentData().toString(), m_test->currentData().toString(), m_name->text());
}

void JournalWindow::openProblemFolder(const QModelIndex &index)
{
    // The row activated counts in the view as filtered and sorted, while problem() counts in the
    // model, so the index is mapped back first. Without this another row's folder could open.
    const QModelIndex source = m_pages[ProblemsTab]->filter()->tableIndex(index);
    if (!source.isValid())
        return;
    // The file name is taken relative to the results folder. A problem with a folder opens that
    // folder itself, and one with a file opens the folder the file lies in.
    const QFileInfo file(QDir(m_folder), qtText(m_problems->problem(source.row()).fileName));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.isDir() ? file.absoluteFilePath() : file.absolutePath()));
}

void JournalWindow::saveAs()
{
    // The folder may be read anew while the chooser is up, and the reading
    // shown then let go: the one the chooser's checks go by is kept, and
    // saved.
    const std::shared_ptr<const FolderReading> reading = m_reading;
    if (!reading)
        return;
    // Nothing comes back when the teacher gives up the choice, and the status text then stays as
    // it was.
    const auto target = askWhereToSave(this, m_folder, *reading, m_classListFiles);
    if (!target)
        return;
    // The lists open go into the report as test-results --roster adds them.
    ReportOptions options;
    options.classLists = m_classLists->lists();
    // An empty answer means the report was saved. Otherwise it is the reason, shown beside the
    // path.
    if (const QString why = saveReport(target->path, target->kind, *reading, options, m_classListFiles); !why.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Не сохранено"),
                             QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target->path), why));
    else
        m_status->setText(QStringLiteral("Сохранено: %1").arg(QDir::toNativeSeparators(target->path)));
}

#ifdef HAVE_PRINT
// Prints from the page's filter model, so the filters in force apply to the paper too. The title
// joins the tab's text and the folder, and on the problems tab it includes the count.
void JournalWindow::printCurrentView(QPrinter *printer) const
{
    const JournalPage *page = m_pages[std::size_t(m_tabs->currentIndex())];
    printView(*printer, *page->filter(), m_tabs->tabText(m_tabs->currentIndex()) + QStringLiteral(" — ")
                                             + QDir::toNativeSeparators(m_folder));
}

void JournalWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Печать"));
    // The preview asks for painting whenever it needs the pages again, for instance after a change
    // of paper, so printCurrentView may run several times for one dialog and must not change the
    // window. The printer is declared before the preview, which uses it, and so outlives it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &JournalWindow::printCurrentView);
    preview.exec();
}
#endif
