#pragma once
// The window that gives a teacher's own test: the screens, keys and names of
// the built-in programs' window (MainWindow), laid out by the toolkit's
// layouts rather than by hand, for any number of questions, options and
// variants. One screen at a time fills the client area: the start, the
// variant choice (only for a test of more than one variant), a page a
// question in the run's order, the report and the details. Pages are built
// when first needed, the next one while the student reads.

#include "gift/TeacherTest.h"
#include "run/RecordLines.h"
#include "run/TestRun.h"

#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;
class QStackedLayout;
class ReportPanel;
class TeacherDetailsPanel;
class TeacherQuestionPage;
class VariantChooser;

class TeacherTestWindow : public QWidget
{
    Q_OBJECT

public:
    // The room it gives a page: on a 1024 x 600 screen with its frame and a
    // taskbar, and wide enough for the built-in tests' longest lines.
    static constexpr QSize ClientSize{760, 480};

    // `seed` gives the orders of a test that shuffles (TestRun).
    explicit TeacherTestWindow(const TeacherTest &test, std::uint32_t seed = TestRun::freshSeed(),
                               QWidget *parent = nullptr);

    const TestRun &run() const { return m_run; }
    void setLockDeadline(std::chrono::milliseconds deadline) { m_lockDeadline = deadline; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A page and the button that leaves it, built when first shown.
    struct Page
    {
        QWidget *screen = nullptr;
        TeacherQuestionPage *frame = nullptr;
        QPushButton *button = nullptr;
    };

    void Button21Click();           // "Начать Тест"
    void Button23Click();           // "ОК" under the variant chooser
    void OptionClick(int position); // an option of the shown page became selected, 1 at the top
    void NextButtonClick();         // "Далее  ->"
    void Button20Click();           // "Проверить"
    void Button43Click();           // "Просмотреть результаты подробно"
    void Button44Click();           // every "Выход": Button22, Button44 and Button45

    QWidget *buildStartScreen();
    QWidget *titleLabel();
    int roomWidth() const;
    void buildVariantChoice();
    void buildResultPanels();
    Page &page(int p);
    void showPage(int p);
    void showScreen(QWidget *screen, const std::function<void()> &focus);
    void showScreen(QWidget *screen, QWidget *focus);

    const TeacherTest &m_test;
    std::chrono::milliseconds m_lockDeadline;
    TestRun m_run;
    RecordLines m_record;
    std::vector<Page> m_pages; // page p is m_pages[p - 1]

    QStackedLayout *m_screens = nullptr;
    QPushButton *m_startButton = nullptr;   // Button21
    QWidget *m_choiceScreen = nullptr;
    VariantChooser *m_chooser = nullptr;    // ComboBox1, built at the registration
    QPushButton *m_okButton = nullptr;      // Button23, built with it
    QWidget *m_reportScreen = nullptr;
    ReportPanel *m_reportPanel = nullptr;   // GroupBox41, built at the check
    QWidget *m_detailsScreen = nullptr;
    TeacherDetailsPanel *m_detailsPanel = nullptr; // GroupBox42, built at the check
};
