/*
 * Builds the window and carries each reading of the results folder to the screen. openFolder
 * starts the reader and the watch; the reader's finished signal brings a Journal to showReading,
 * which hands it to the table models and then refreshes the class box, the texts and the chart
 * that depend on it. Each table sits on a filter over its model, so a row number seen in a view
 * has to pass through tableIndex before a model is asked about it. The filter boxes lead to
 * filterChanged, and rows are kept by key across changes. Saving uses the whole journal, printing
 * the view as filtered.
 */
#include "journal/JournalWindow.h"

#include "journal/ClassFigures.h"
#include "journal/ClassListFiles.h"
#include "journal/ClassListsModel.h"
#include "journal/FolderReader.h"
#include "journal/FolderWatch.h"
#include "journal/GradebookModel.h"
#include "journal/JournalFilter.h"
#include "journal/ProblemsModel.h"
#include "journal/QuestionText.h"
#include "journal/QuestionsChart.h"
#include "journal/QuestionsModel.h"
#include "journal/RecordsModel.h"
#include "journal/ReportSaver.h"
#include "journal/SortedRows.h"
#include "journal/StudentText.h"
#include "reports/ClassListLines.h"
#include "text/RussianOrder.h"
#include "window/QtText.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifdef HAVE_PRINT
#include "journal/ViewPrinter.h"
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

namespace {

constexpr int DefaultWidth = 1100, DefaultHeight = 700;
// Columns are fitted to about a screen of rows: the toolkit's thousand, of
// the million rows a school may have, hold the window a sixth of a second.
constexpr int RowsFittedTo = 50;

// A text the teacher reads and can copy, named for a screen reader.
QLabel *figuresLabel(QWidget *parent, const QString &accessibleName, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setAccessibleName(accessibleName);
    label->setObjectName(QLatin1String(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

JournalWindow::JournalWindow(const QString &folder, FolderReader *reader, QWidget *parent)
    : QMainWindow(parent), m_reader(reader ? reader : new FolderReader), m_watch(new FolderWatch(this)),
      m_gradebook(new GradebookModel(this)), m_records(new RecordsModel(this)), m_questions(new QuestionsModel(this)), m_problems(new ProblemsModel(this)),
      m_classLists(new ClassListsModel(this))
{
    // The window becomes the reader's owner, so a reader passed in is deleted with the window and
    // must not be deleted by the caller.
    m_reader->setParent(this);
    setWindowTitle(QStringLiteral("Результаты теста"));
    resize(DefaultWidth, DefaultHeight);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(buildFilters());
    m_tabs = new QTabWidget(central);
    m_tabs->setAccessibleName(QStringLiteral("Виды"));
    layout->addWidget(m_tabs);
    setCentralWidget(central);
    // The order has to be that of the Page enum: a page number serves both as the index in m_views
    // and as the index of the tab, in the menu, in printing and where the problems are counted.
    // The build calls also create the text panes that the slots below write to.
    addView(GradebookPage, m_gradebook, buildGradebookPage(), QStringLiteral("Журнал"), "gradebook");
    addView(RecordsPage, m_records, nullptr, QStringLiteral("Записи"), "records");
    addView(QuestionsPage, m_questions, buildQuestionsPage(), QStringLiteral("Вопросы"), "questions");
    addView(ProblemsPage, m_problems, nullptr, QStringLiteral("Проблемы"), "problems");
    addView(ClassListsPage, m_classLists, buildClassListsPage(), QStringLiteral("Списки классов"), "classLists");
    // The selection models exist only since addView gave the tables their filters. Giving a table
    // another model later would replace its selection model and lose the two row connections.
    connect(m_views[ProblemsPage].table, &QTableView::activated, this, &JournalWindow::openProblemFolder);
    connect(m_views[QuestionsPage].table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &JournalWindow::showQuestion);
    connect(m_views[GradebookPage].table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &JournalWindow::showStudent);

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
    // The models are left alone, so the rows of the last finished reading stay on the screen after
    // a cancel.
    connect(m_reader, &FolderReader::cancelled, this, [this] {
        readingEnded();
        m_status->setText(QStringLiteral("Чтение папки %1 отменено").arg(QDir::toNativeSeparators(m_folder)));
    });
    connect(m_watch, &FolderWatch::changed, this, &JournalWindow::readAgain);
    connect(m_watch, &FolderWatch::checkDue, this, [this] { m_reader->readIfChanged(m_folder); });
    // The saved lists come back before the first reading is asked for. With nothing saved the list
    // is empty, and the call still puts the hint on the class lists page. openFolder goes last
    // because it needs the status label, and because the signals of the reader must already be
    // connected.
    openClassLists(QSettings().value(QStringLiteral("classLists")).toStringList());
    openFolder(folder);
}

// The tables' models go before their filters: no sorting may read them then.
JournalWindow::~JournalWindow()
{
    // Children are deleted in the order they were added, and the models were added in the
    // initialiser list, ahead of the filters made in addView. Sorting is therefore stopped here,
    // while both are still alive.
    for (View &view : m_views)
        if (view.filter)
            view.filter->sortedRows()->stop();
}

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
    // The item's data, not its label, is what filterChanged passes on; the entry for all tests
    // carries an empty string.
    m_test->addItem(QStringLiteral("Все тесты"), QString());
    for (const BuiltInTest &test : BuiltInTests)
        m_test->addItem(qtText(test.name), qtText(test.name));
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
    // Connected only after the boxes are filled: the first addItem moves the current index from -1
    // to 0, and filterChanged would then run before the filters and the figures label exist.
    connect(m_class, &QComboBox::currentIndexChanged, this, &JournalWindow::filterChanged);
    connect(m_test, &QComboBox::currentIndexChanged, this, &JournalWindow::filterChanged);
    connect(m_name, &QLineEdit::textChanged, this, &JournalWindow::filterChanged);
    return filters;
}

QWidget *JournalWindow::buildQuestionsPage()
{
    // The splitter is left with two parts, the figures and the lower pane, and addView depends on
    // the lower one being last when it inserts the table.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_figures = figuresLabel(splitter, QStringLiteral("Показатели тестов и вариантов"), "figures");
    splitter->addWidget(m_figures);
    auto *below = new QSplitter(Qt::Horizontal, splitter);
    m_question = new QTextBrowser(below);
    m_question->setAccessibleName(QStringLiteral("Вопрос"));
    m_question->setObjectName(QStringLiteral("question"));
    m_chart = new QuestionsChart(below);
    below->addWidget(m_question);
    below->addWidget(m_chart);
    splitter->addWidget(below);
    return splitter; // the table goes between the figures and the question with the charts
}

QWidget *JournalWindow::buildGradebookPage()
{
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_student = new QTextBrowser(splitter);
    m_student->setAccessibleName(QStringLiteral("Записи ученика"));
    m_student->setObjectName(QStringLiteral("student"));
    splitter->addWidget(m_student);
    return splitter; // the table goes above
}

QWidget *JournalWindow::buildClassListsPage()
{
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_classListHeadings = figuresLabel(splitter, QStringLiteral("Итоги списков классов"), "classListHeadings");
    splitter->addWidget(m_classListHeadings);
    return splitter; // the table goes above
}

void JournalWindow::addView(Page page, JournalTable *model, QWidget *pageWidget, const QString &title,
                            const char *objectName)
{
    // The chain is model, filter, table: the table sees only the filter, which sorts and hides
    // rows without touching the model. A page without a widget of its own gets the bare table as
    // its tab.
    View &view = m_views[page];
    view.model = model;
    view.filter = new JournalFilter(this);
    view.filter->setTable(model);
    view.table = new QTableView(this);
    view.table->setModel(view.filter);
    view.table->setAccessibleName(title);
    view.table->setObjectName(QLatin1String(objectName));
    view.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    view.table->setSelectionMode(QAbstractItemView::SingleSelection);
    view.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.table->setAlternatingRowColors(true);
    view.table->verticalHeader()->hide();
    // This must come before setSortingEnabled(true), which sorts at once by the header's current
    // indicator; left at its default, that would be the first column.
    view.table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); // the folder's order until asked
    view.table->horizontalHeader()->setResizeContentsPrecision(RowsFittedTo);
    view.table->setSortingEnabled(true);
    // A null page widget makes the cast null and skips this. With one part in the splitter the
    // table goes in at 0, above the text; with the two of the questions page it goes in at 1,
    // between the figures and the question.
    if (auto *splitter = qobject_cast<QSplitter *>(pageWidget))
        splitter->insertWidget(splitter->count() - 1, view.table); // above the text of the row selected
    m_tabs->addTab(pageWidget ? pageWidget : view.table, title);
}

void JournalWindow::buildMenus()
{
    // Called after the views are added, since the view menu is made from the tabs that exist by
    // then.
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("&Открыть папку…"), QKeySequence::Open, this, &JournalWindow::chooseFolder);
    file->addAction(QStringLiteral("&Перечитать"), QKeySequence::Refresh, this, &JournalWindow::readAgain);
    file->addAction(QStringLiteral("О&тменить чтение"), QKeySequence(Qt::Key_Escape), m_reader, &FolderReader::cancel);
    file->addAction(QStringLiteral("Открыть с&писок класса…"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                    &JournalWindow::chooseClassList);
    // An empty set replaces the open lists and is saved too, so they stay away at the next start.
    file->addAction(QStringLiteral("&Убрать списки классов"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this,
                    [this] { openClassLists({}); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Сохранить как…"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &JournalWindow::saveAs);
#ifdef HAVE_PRINT
    file->addAction(QStringLiteral("Пе&чать…"), QKeySequence::Print, this, &JournalWindow::print);
#endif
    file->addSeparator();
    file->addAction(QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&Вид"));
    // Page 0 gets Ctrl+1 and page 4 gets Ctrl+5. The titles are copied now, so the count of
    // problems added to a tab later does not show in the menu.
    for (int page = 0; page < m_tabs->count(); ++page)
        view->addAction(m_tabs->tabText(page), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this,
                        [this, page] {
                            m_tabs->setCurrentIndex(page);
                            m_views[std::size_t(page)].table->setFocus(Qt::ShortcutFocusReason); // arrows move in it
                        });
    view->addSeparator();
    view->addAction(QStringLiteral("&Найти ученика"), QKeySequence::Find, this, [this] {
        m_name->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, typing replaces it.
        m_name->selectAll();
    });
    view->addAction(QStringLiteral("Выбрать &класс"), QKeySequence(Qt::CTRL | Qt::Key_K), this,
                    [this] { m_class->setFocus(Qt::ShortcutFocusReason); });
    view->addAction(QStringLiteral("Выбрать &тест"), QKeySequence(Qt::CTRL | Qt::Key_T), this,
                    [this] { m_test->setFocus(Qt::ShortcutFocusReason); });
}

void JournalWindow::openFolder(const QString &folder)
{
    // Made absolute because showReading compares folders as plain strings; a relative name here
    // would not match the path the reader was given and reports back.
    m_folder = QDir(folder).absolutePath();
    QSettings().setValue(QStringLiteral("folder"), m_folder);
    m_records->forgetSeen();
    m_status->setText(QStringLiteral("Читается папка %1").arg(QDir::toNativeSeparators(m_folder)));
    // No files are named yet: they are known only from a finished reading, and showReading calls
    // watch again with them.
    m_watch->watch(m_folder, {});
    // A reader passed to the constructor may already be at work on this very folder; its reading
    // is then left to finish and not begun again.
    if (!m_reader->reading(m_folder))
        m_reader->read(m_folder);
}

void JournalWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка результатов"), m_folder);
    if (!folder.isEmpty())
        openFolder(folder);
}

void JournalWindow::chooseClassList()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Список класса"), m_folder,
        QStringLiteral("Списки классов, ученик на строке (*.txt *.csv);;Все файлы (*)"));
    if (files.isEmpty())
        return;
    // openClassLists replaces the whole set, so the files chosen are added to those already open.
    // The warning can therefore also name a list opened earlier that can no longer be read.
    if (const QStringList refused = openClassLists(m_classListFiles + files); !refused.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Список класса"),
                             QStringLiteral("Не удалось прочитать:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

QStringList JournalWindow::openClassLists(const QStringList &files)
{
    // The set kept and saved is the one readClassListFiles gives back, not the one asked for. Only
    // the lists are moved out of the result, so its refusals can still be read below.
    ClassListFiles read = readClassListFiles(files);
    m_classListFiles = read.files;
    QSettings().setValue(QStringLiteral("classLists"), m_classListFiles);
    m_classLists->setLists(std::move(read.lists));
    m_views[ClassListsPage].table->resizeColumnsToContents();
    // Kept in a member because the headings are written anew after each reading, and the refusals
    // have to appear there again. Both the lists and the refusals must be set before
    // showClassListHeadings, which reads them.
    m_classListRefusals = read.refusals;
    showClassListHeadings();
    return read.refusals;
}

void JournalWindow::showClassListHeadings()
{
    // One line for each check of a list, then one for each refusal. The hint on how to open a list
    // appears only when there are neither lists nor refusals.
    QStringList headings;
    for (const ClassListCheck &check : m_classLists->checks())
        headings << qtText(classListHeading(check));
    for (const QString &why : m_classListRefusals)
        headings << QStringLiteral("Не удалось прочитать список %1").arg(why);
    m_classListHeadings->setText(
        m_classLists->hasLists() || !m_classListRefusals.isEmpty()
            ? headings.join(QLatin1Char('\n'))
            : QStringLiteral("Списков классов нет. Откройте файл списка: «Файл» → «Открыть "
                                                  "список класса…» (Ctrl+L); в нём ученик на строке, первой "
                                                  "строкой может быть «Класс: 8А»."));
}

void JournalWindow::readAgain()
{
    m_reader->read(m_folder);
}

void JournalWindow::showProgress(int filesRead, int files)
{
    // With no files counted yet the range is 0 to 0, which QProgressBar shows as a busy bar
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

// The rows changed by `change`, the current one still current where it is
// there, and the view scrolled as it was.
void JournalWindow::keepingPlace(View &view, const std::function<void()> &change)
{
    // The row is remembered by its key, as its number may change: a student in row 3 can be in row
    // 5 once new records arrive. After a model reset this index no longer points to anything; only
    // its stored column number is used then.
    const QModelIndex current = view.filter->tableIndex(view.table->currentIndex());
    const QString key = current.isValid() ? view.model->rowKey(current.row()) : QString();
    const int scrolled = view.table->verticalScrollBar()->value();
    const int scrolledAcross = view.table->horizontalScrollBar()->value();
    change();
    // Without a current row before, or with its key gone, nothing is made current here.
    if (const int row = key.isEmpty() ? -1 : view.model->rowWithKey(key); row >= 0)
        view.table->selectionModel()->setCurrentIndex(view.filter->shownIndex(view.model->index(row, current.column())),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Scrolling is put back last, because making a row current scrolls the table to it. A value
    // beyond the new range is brought down to the range's end by the scroll bar.
    view.table->verticalScrollBar()->setValue(scrolled);
    view.table->horizontalScrollBar()->setValue(scrolledAcross);
}

// The new reading in every view, each keeping its current row and its
// scroll position.
void JournalWindow::showReading(std::shared_ptr<const Journal> journal, const QString &folder)
{
    // The teacher may have opened another folder while this reading was under way. The progress
    // bar is left as it is, since it may by now belong to the reading of the new folder.
    if (folder != m_folder)
        return; // a reading of the folder left
    readingEnded();
    for (View &view : m_views) {
        // Asked before the change. Widths are fitted only when rows first appear, so those the
        // teacher has set by hand outlast the later readings.
        const bool wasEmpty = view.model->rowCount() == 0;
        keepingPlace(view, [&] { view.model->setJournal(journal); });
        if (wasEmpty) // the first rows: columns as wide as their headers and the rows in sight
            view.table->resizeColumnsToContents();
    }
    // Only after the loop, when the models hold the new reading, is the old one handed to the
    // reader; at the first reading that is a null pointer. m_journal has to be replaced before the
    // calls below, which read from it.
    m_reader->retire(std::exchange(m_journal, std::move(journal))); // the views hold it no longer
    QStringList files;
    // The classes go first: if the chosen class is gone the box falls back to all classes, and the
    // figures and the chart are taken by the class in the box.
    showClasses();
    showFigures();
    showQuestion();
    showClassListHeadings();
    const auto &inputs = m_journal->summary.inputs;
    // The number of files watched one by one is capped at MaxWatchedFiles; the folder itself is
    // passed to the watch in any case.
    for (std::size_t i = 0; i < std::min(inputs.size(), std::size_t(FolderWatch::MaxWatchedFiles)); ++i)
        files << QString::fromStdU16String(std::filesystem::path(inputs[i]).u16string());
    m_watch->watch(m_folder, files);
    const Summary &summary = m_journal->summary;
    m_status->setText(QStringLiteral("%1 — записей: %2, файлов: %3, проблем: %4")
                          .arg(QDir::toNativeSeparators(m_folder))
                          .arg(summary.records.size())
                          .arg(summary.files.size())
                          .arg(summary.problems.size()));
    m_tabs->setTabText(ProblemsPage, summary.problems.empty() ? QStringLiteral("Проблемы")
                                                              : QStringLiteral("Проблемы (%1)").arg(summary.problems.size()));
    // Emitted last, so that a receiver finds the tables, texts and status line already showing
    // this reading.
    emit shown();
}

// The classes of the folder read, the one chosen kept while it is there.
void JournalWindow::showClasses()
{
    // A set, so that a class with many files appears once, and in Russian alphabetical order.
    // Files without a class name add nothing, and a folder with no classes leaves the box
    // disabled.
    std::set<std::string, RussianLess> classes;
    for (const auto &file : m_journal->summary.files)
        if (!file->className.empty())
            classes.insert(file->className);
    const QString chosen = m_class->currentData().toString();
    // Clearing and refilling the box would otherwise emit index changes and run filterChanged with
    // classes nobody chose.
    const QSignalBlocker quiet(m_class);
    m_class->clear();
    m_class->addItem(QStringLiteral("Все классы"), QString());
    for (const std::string &name : classes)
        m_class->addItem(qtText(name), qtText(name));
    // findData gives -1 for a class no longer there, and max turns that into 0, the entry for all
    // classes. If 8А was chosen and is gone, the data is now empty and differs from 8А, so
    // filterChanged is called by hand below, its signal being blocked.
    m_class->setCurrentIndex(std::max(0, m_class->findData(chosen)));
    m_class->setEnabled(!classes.empty());
    if (m_class->currentData().toString() != chosen)
        filterChanged(); // the class chosen is gone
}

void JournalWindow::filterChanged()
{
    // The questions model is told the class itself, besides its filter, because the figures in its
    // rows depend on it. Its rows may change with that, hence keepingPlace. This slot runs on each
    // letter typed in the name field as well.
    keepingPlace(m_views[QuestionsPage], [this] { m_questions->setClass(m_class->currentData().toString().toStdString()); });
    for (View &view : m_views) {
        view.filter->setClass(m_class->currentData().toString());
        view.filter->setTest(m_test->currentData().toString());
        view.filter->setName(m_name->text());
    }
    // After the model and the filters have the new values, since both texts are drawn from them.
    showFigures();
    showQuestion();
}

std::vector<const VariantAnalysis *> JournalWindow::shownFigures() const
{
    // Taken from the questions model, so that the figures and the question rows come from the same
    // reading. Before the first reading the result is empty. The pointers are not owned by the
    // caller, and each caller asks for them anew.
    const Journal *shown = m_questions->journal();
    return shown ? classFigures(shown->report, m_class->currentData().toString().toStdString())
                 : std::vector<const VariantAnalysis *>();
}

void JournalWindow::showFigures()
{
    const std::vector<const VariantAnalysis *> variants = shownFigures();
    QStringList figures;
    for (const VariantAnalysis *a : variants)
        figures << qtText(figuresHeadline(*a));
    // The note on the smallest sample is added once at the end, however many variants have too few
    // records.
    if (std::any_of(variants.begin(), variants.end(), [](const VariantAnalysis *a) { return !a->enoughRecords(); }))
        figures << qtText(minimumSampleNote());
    m_figures->setText(figures.join(QLatin1Char('\n')));
}

void JournalWindow::showQuestion()
{
    const View &view = m_views[QuestionsPage];
    const QModelIndex current = view.filter->tableIndex(view.table->currentIndex());
    m_question->setHtml(current.isValid() ? questionHtml(m_questions->variant(current.row()),
                                                         m_questions->figures(current.row()))
                                          : QString());
    // The charts of the question's test and variant in the class chosen;
    // before a choice, of the first.
    const std::vector<const VariantAnalysis *> variants = shownFigures();
    // With no row selected the first variant is charted, and with no variants nothing is.
    const VariantAnalysis *charted = variants.empty() ? nullptr : variants.front();
    if (current.isValid()) {
        // A selected question is matched by test and variant together. If the shown figures hold
        // variants 1 and 2 of a test and the row is of variant 2, the second is charted; if the
        // chosen class has no figures for it, the chart is given null and not another variant's
        // figures.
        const VariantAnalysis &question = m_questions->variant(current.row());
        const auto same = std::find_if(variants.begin(), variants.end(), [&](const VariantAnalysis *a) {
            return a->test == question.test && a->variant == question.variant;
        });
        charted = same == variants.end() ? nullptr : *same;
    }
    m_chart->setFigures(charted);
}

void JournalWindow::showStudent()
{
    const View &view = m_views[GradebookPage];
    // After sorting, the first row in the view may be row 7 of the model, so asking the model by
    // the view's number would show another student's records.
    const QModelIndex current = view.filter->tableIndex(view.table->currentIndex());
    m_student->setHtml(current.isValid() ? studentHtml(m_gradebook->student(current.row())) : QString());
}

void JournalWindow::openProblemFolder(const QModelIndex &index)
{
    const QModelIndex source = m_views[ProblemsPage].filter->tableIndex(index);
    if (!source.isValid())
        return;
    // The name is taken relative to the folder read. A problem with a folder opens that folder;
    // one with a file such as 8А/work.txt opens the folder 8А that holds it, not the file.
    const QFileInfo file(QDir(m_folder), qtText(m_problems->problem(source.row()).fileName));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.isDir() ? file.absoluteFilePath() : file.absolutePath()));
}

void JournalWindow::saveAs()
{
    if (!m_journal)
        return;
    // Kept in the order of reportFormats(), so that a position in one list is the same format in
    // the other.
    QStringList filters;
    for (const SaveFormat &format : reportFormats())
        filters << QString::fromUtf8(format.filter);
    QString chosenFilter = filters.front();
    // Whether to replace a file is asked below, of the name with its suffix.
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить как"), m_folder,
                                                      filters.join(QStringLiteral(";;")), &chosenFilter,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // The name's suffix says which report; a CSV file, which of the two the list says.
    const SaveFormat *format = &reportFormats()[std::size_t(std::max<qsizetype>(0, filters.indexOf(chosenFilter)))];
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A typed suffix that differs from the chosen format's picks the first format with that
    // suffix. One equal to it changes nothing, so choosing the second CSV report and typing
    // marks.csv still saves the second. A suffix no format has leaves the choice as it was.
    if (!suffix.isEmpty() && suffix != QLatin1String(format->suffix))
        for (const SaveFormat &f : reportFormats())
            if (suffix == QLatin1String(f.suffix)) {
                format = &f;
                break;
            }
    const QString target = withSuffix(path, *format);
    // The refusal is checked first, so the teacher is not asked about replacing a file that will
    // be refused anyway. saveReport is still called in that case, and the reason shown is the one
    // it returns.
    if (refusalFor(target, *m_journal, m_classListFiles).isEmpty() && QFileInfo::exists(target)
        && QMessageBox::question(this, QStringLiteral("Сохранить как"),
                                 QStringLiteral("Файл %1 уже есть. Заменить его?").arg(QDir::toNativeSeparators(target)))
               != QMessageBox::Yes)
        return;
    // The lists open go into the report as test-results --roster adds them.
    ReportOptions options;
    options.classLists = m_classLists->lists();
    // An empty answer means the report was saved; any other text is the reason shown to the
    // teacher.
    if (const QString why = saveReport(target, format->kind, *m_journal, options, m_classListFiles); !why.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Не сохранено"),
                             QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), why));
    else
        m_status->setText(QStringLiteral("Сохранено: %1").arg(QDir::toNativeSeparators(target)));
}

#ifdef HAVE_PRINT
void JournalWindow::printCurrentView(QPrinter *printer) const
{
    const View &view = m_views[std::size_t(m_tabs->currentIndex())];
    // The filter is printed, not the model, so the paper has the rows in the order and selection
    // seen on the screen. The heading is the tab's title, with its count of problems if it has
    // one, and the folder.
    printView(*printer, *view.filter, m_tabs->tabText(m_tabs->currentIndex()) + QStringLiteral(" — ")
                                         + QDir::toNativeSeparators(m_folder));
}

void JournalWindow::print()
{
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Печать"));
    // The preview asks for painting when it opens and again when the page settings change, so
    // printCurrentView may run several times for one print and has to give the whole output each
    // time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &JournalWindow::printCurrentView);
    preview.exec();
}
#endif
