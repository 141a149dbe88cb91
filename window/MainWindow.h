#pragma once
// The program's one window, Form1: every screen is a set of controls in the
// same client area, shown and hidden as the test run moves on. Each handler
// calls the run's operation and then shows what the run's state asks for.

#include "window/Program.h"
#include "window/ProgramWindow.h"
#include "run/RecordLines.h"
#include "run/TestRun.h"

#include <QWidget>

#include <array>
#include <chrono>

class DetailsPanel;
class QPushButton;
class QuestionPage;
class ReportPanel;
class VariantChooser;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(const Program &program, QWidget *parent = nullptr);

    const TestDefinition &test() const { return m_test; }
    const TestRun &run() const { return m_run; }

    // How long a record waits for another program to let go of the results
    // file: LockDeadline in the programs, shorter in tests.
    void setLockDeadline(std::chrono::milliseconds deadline) { m_lockDeadline = deadline; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A question's page and the button that leaves it, built when first shown.
    struct Page
    {
        QuestionPage *frame = nullptr;
        QPushButton *button = nullptr;
    };

    void FormCreate();
    void Button21Click();           // "Начать Тест"
    void Button23Click();           // "ОК" under the variant chooser
    void OptionClick(int position); // an option of the shown page became selected
    void NextButtonClick();         // "Далее  ->"
    void Button20Click();           // "Проверить"
    void Button43Click();           // "Просмотреть результаты подробно"
    void Button44Click();           // every "Выход": Button22, Button44 and Button45

    void buildVariantChoice();
    void buildResultPanels();
    Page &page(int variant, int k);
    void showPage(int variant, int k);
    void hidePage(int variant, int k);

    const TestDefinition &m_test;
    const WindowProfile &m_profile;
    std::chrono::milliseconds m_lockDeadline;
    TestRun m_run;
    RecordLines m_recordLines;
    std::array<std::array<Page, MaxQuestionCount>, VariantCount> m_pages{};

    QPushButton *m_startButton = nullptr; // Button21
    QPushButton *m_exitButton = nullptr;  // Button22
    VariantChooser *m_chooser = nullptr;  // ComboBox1, built at the registration
    QPushButton *m_okButton = nullptr;    // Button23, built with it
    QPushButton *m_checkButton = nullptr; // Button20
    ReportPanel *m_reportPanel = nullptr;   // GroupBox41, built at the check
    DetailsPanel *m_detailsPanel = nullptr; // GroupBox42, built at the check
};
