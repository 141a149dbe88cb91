// A teacher's own test given in its window, on a 1024 x 600 screen: every
// screen of tests of many shapes laid out whole (long texts wrapped and
// shown or scrolled to, ten options, two hundred questions), whole runs by
// the keyboard with the record they leave, and the guards against a double
// click and a held key. Clicks go to points of the window and keys to the
// active window, as a desktop delivers them.

#include "gift/Fingerprint.h"
#include "gift/TestFile.h"
#include "gui/LayoutChecks.h"
#include "support/ExpectedRecord.h"
#include "support/Files.h"
#include "support/WindowDriver.h"
#include "window/ControlNames.h"
#include "window/Look.h"
#include "window/NamePrompt.h"
#include "window/TeacherTestWindow.h"
#include "window/WrappedOption.h"
#include "window/WrappedText.h"

#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <optional>

using namespace WindowDriver;

namespace {

const QString Student = QStringLiteral("Анна Соколова");
constexpr int ShortDoubleClickMs = 100; // the tests' own, so that they wait less

// A student reads the page before moving on: a button that has just
// appeared takes no click within the double-click interval.
void readPage()
{
    QTest::qWait(QApplication::doubleClickInterval() + 20);
}

QString words(int count)
{
    static const QStringList Words = QStringLiteral("информация хранится передаётся и обрабатывается "
                                                    "компьютером по программе которую написал человек")
                                         .split(QLatin1Char(' '));
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << Words.at(i % Words.size());
    return text.join(QLatin1Char(' '));
}

// A question in GIFT, its first option the right one.
QString question(const QString &prompt, const QStringList &options)
{
    QString text = prompt + QStringLiteral("\n{");
    for (const QString &option : options)
        text += (option == options.front() ? QStringLiteral("=") : QStringLiteral(" ~")) + option;
    return text + QStringLiteral("}\n\n");
}

QStringList numbered(const QString &text, int count)
{
    QStringList options;
    for (int i = 1; i <= count; ++i)
        options << QStringLiteral("%1 %2").arg(text).arg(i);
    return options;
}

QString repeated(const QString &gift, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += gift;
    return text;
}

std::optional<TeacherTest> testOf(const QString &gift)
{
    const TestReading reading = readTestBytes(gift.toStdString(), "Тест");
    if (!reading.ok()) {
        qWarning("the test is refused: %s", reading.problems.front().message.c_str());
        return std::nullopt;
    }
    return reading.test;
}

WrappedOption *shownOption(const QWidget *page, int position)
{
    return page->findChildren<WrappedOption *>().at(position - 1);
}

// The frame of the page shown, whichever it is.
QWidget *shownPage(const QWidget *window)
{
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (frame->isVisible() && frame->title().startsWith(QStringLiteral("Вопрос ")))
            return frame;
    return nullptr;
}

// The option at `position` selected from the first, none selected yet, as
// a student does by keys: Space, or Down as many times as it lies below.
void selectByKeys(int position)
{
    if (position == 1)
        press(Qt::Key_Space);
    for (int i = 1; i < position; ++i)
        press(Qt::Key_Down);
}

} // namespace

class TeacherTestWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyScreenIsWholeOnASmallScreen_data();
    void everyScreenIsWholeOnASmallScreen();
    void wholeRunByKeyboardRecordsTheFileOrder();
    void aLongPageScrollsWithTheKeyboard();
    void noDoubleClickOrHeldKeySkipsAPage_data();
    void noDoubleClickOrHeldKeySkipsAPage();
    void closeCommandEndsAtOnce();
    void anOptionOfOneWordStaysOnOneLine();
    void theTestIsNamedOnItsFirstScreens_data();
    void theTestIsNamedOnItsFirstScreens();
    void aQuestionsHeadingIsNotShown();
    void everyVariantsNameFitsTheChooser();

private:
    TeacherTestWindow *open(const QString &gift, std::uint32_t seed = 1);
    void startAnswering(const QString &variant);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<TeacherTest> m_test;
    std::unique_ptr<TeacherTestWindow> m_window;
    QString m_previousDir;
};

void TeacherTestWindowTest::initTestCase()
{
    Look::useClassicStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(ShortDoubleClickMs);
}

void TeacherTestWindowTest::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_dir->path());
}

void TeacherTestWindowTest::cleanup()
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(ShortDoubleClickMs);
    m_window.reset();
    m_test.reset();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

TeacherTestWindow *TeacherTestWindowTest::open(const QString &gift, std::uint32_t seed)
{
    m_test = testOf(gift);
    if (!m_test)
        return nullptr;
    m_window = std::make_unique<TeacherTestWindow>(*m_test, seed);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
    return m_window.get();
}

// Registers as the student and, for a test of several variants, chooses one.
void TeacherTestWindowTest::startAnswering(const QString &variant)
{
    registerAs(m_window.get(), Student);
    if (!variant.isEmpty()) {
        QTRY_VERIFY(find(m_window.get(), QLatin1String(ControlName::VariantChooser))
                    && find(m_window.get(), QLatin1String(ControlName::VariantChooser))->isVisible());
        chooseVariant(m_window.get(), variant);
    }
}

void TeacherTestWindowTest::everyScreenIsWholeOnASmallScreen_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QString>("variant"); // the one chosen; none for a test of one
    const QString longWord = QString(240, QLatin1Char('1'));
    QTest::newRow("a long question and a long word")
        << question(words(400) + QLatin1Char(' ') + longWord, {QStringLiteral("да"), QStringLiteral("нет"), longWord})
        << QString();
    QTest::newRow("ten options") << repeated(question(QStringLiteral("Какой ответ верный?"), numbered("ответ", 10)), 2)
                                 << QString();
    QTest::newRow("ten long options") << question(words(30), numbered(words(25), 10)) << QString();
    QTest::newRow("true or false") << QStringLiteral("Мышь — устройство ввода {T}\n") << QString();
    QTest::newRow("two hundred questions")
        << repeated(question(QStringLiteral("Сколько битов в байте?"), {"8", "4", "16", "2"}), 200) << QString();
    QTest::newRow("three variants")
        << QStringLiteral("$CATEGORY: 8 класс/Первый вариант\n\n") + question(words(20), numbered("ответ", 4))
               + QStringLiteral("$CATEGORY: 8 класс/Второй вариант\n\n") + question(words(21), numbered("ответ", 4))
               + QStringLiteral("$CATEGORY: 8 класс/Вариант для тех, кто пропустил урок\n\n")
               + question(words(22), numbered("ответ", 4))
        << QStringLiteral("Вариант для тех, кто пропустил урок");
}

void TeacherTestWindowTest::everyScreenIsWholeOnASmallScreen()
{
    QFETCH(QString, gift);
    QFETCH(QString, variant);
    TeacherTestWindow *w = open(gift);
    QVERIFY(w);
    const QRect screen = w->screen()->availableGeometry();
    QVERIFY(screen.width() <= 1024 && screen.height() <= 600); // a netbook's screen, or a smaller one
    const auto whole = [&](const QString &screenName) {
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(screenName + QStringLiteral(": off the screen")));
        const QString fault = LayoutChecks::firstFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(screenName + QStringLiteral(": ") + fault));
    };
    whole(QStringLiteral("start"));
    startAnswering(variant);
    const int count = m_test->questionCount();
    for (int p = 1; p <= count; ++p) {
        QTRY_VERIFY(shownPage(w) && shownPage(w)->objectName() == questionFrameName(w->run().chosenVariant(), p));
        whole(QStringLiteral("page %1").arg(p));
        press(Qt::Key_Tab);
        press(Qt::Key_Return); // "Далее  ->", "Проверить" on the last
    }
    QTRY_VERIFY(find(w, QLatin1String(ControlName::ReportPanel)) && find(w, QLatin1String(ControlName::ReportPanel))->isVisible());
    whole(QStringLiteral("report"));
    press(Qt::Key_Return); // "Просмотреть результаты подробно"
    QTRY_VERIFY(find(w, QLatin1String(ControlName::DetailsPanel)) && find(w, QLatin1String(ControlName::DetailsPanel))->isVisible());
    whole(QStringLiteral("details"));
    for (int k = 1; k <= count; ++k)
        QVERIFY(find(w, markName(k)));
}

// The pages in an order of the student's own, each with its options in
// one: the window gives the run the option as shown, and the record
// speaks of the file's questions. Questions 1, 3 and 5 are answered
// right, the others wrong.
void TeacherTestWindowTest::wholeRunByKeyboardRecordsTheFileOrder()
{
    QString gift = QStringLiteral("// school-test: название = Порядок\n// school-test: перемешивать = да\n"
                                  "// school-test: оценка 5 = 6\n// school-test: оценка 4 = 4\n"
                                  "// school-test: оценка 3 = 3\n// school-test: оценка 2 = 0\n\n");
    constexpr int Count = 6;
    for (int k = 1; k <= Count; ++k)
        gift += question(QStringLiteral("Вопрос номер %1").arg(k),
                         {QStringLiteral("верно %1").arg(k), QStringLiteral("неверно"), QStringLiteral("мимо"),
                          QStringLiteral("не то")});
    TeacherTestWindow *w = open(gift, 20240901);
    QVERIFY(w);
    startAnswering({});
    std::vector<bool> marks(Count);
    bool shuffled = false;
    for (int p = 1; p <= Count; ++p) {
        QTRY_VERIFY(shownPage(w) && shownPage(w)->objectName() == questionFrameName(1, p));
        QWidget *page = shownPage(w);
        const int k = find<QLabel>(page, QStringLiteral("Prompt"))->text().section(QLatin1Char(' '), 2).toInt();
        shuffled = shuffled || k != p;
        int right = 1;
        while (!shownOption(page, right)->text().startsWith(QStringLiteral("верно")))
            ++right;
        marks[static_cast<std::size_t>(k - 1)] = k % 2 == 1;
        selectByKeys(k % 2 == 1 ? right : right % 4 + 1);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
    }
    QVERIFY(shuffled);
    const std::string expected =
        expectedOwnRecord("Порядок", testFingerprint(*m_test), "Вариант 1", marks, "3");
    QTRY_COMPARE(readFile(Student.toStdString() + ".txt"), expected);
}

// The keyboard's option comes into view as the arrows move to it, and Page
// Down scrolls the text, on a page taller than the window.
void TeacherTestWindowTest::aLongPageScrollsWithTheKeyboard()
{
    TeacherTestWindow *w = open(question(words(600), numbered(words(15), 10)));
    QVERIFY(w);
    startAnswering({});
    QTRY_VERIFY(shownPage(w));
    auto *scroll = shownPage(w)->findChild<QScrollArea *>();
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0); // the question's text first
    const auto inView = [scroll](QWidget *option) {
        const QRect shown(option->mapTo(scroll->viewport(), QPoint(0, 0)), option->size());
        return scroll->viewport()->rect().contains(shown);
    };
    selectByKeys(10);
    QVERIFY(shownOption(shownPage(w), 10)->isChecked());
    QVERIFY(inView(shownOption(shownPage(w), 10)));
    press(Qt::Key_Up); // the ninth, still in view
    QVERIFY(inView(shownOption(shownPage(w), 9)));
    scroll->verticalScrollBar()->setValue(0);
    press(Qt::Key_PageDown);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
}

void TeacherTestWindowTest::noDoubleClickOrHeldKeySkipsAPage_data()
{
    QTest::addColumn<bool>("doubleClick"); // or a held Enter
    QTest::newRow("double click on \"Далее  ->\"") << true;
    QTest::newRow("Enter held on \"Далее  ->\"") << false;
}

void TeacherTestWindowTest::noDoubleClickOrHeldKeySkipsAPage()
{
    QFETCH(bool, doubleClick);
    // The second click of the double click comes once the next page is laid
    // out, as a desktop's does, well within the double-click time.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(600);
    TeacherTestWindow *w = open(repeated(question(QStringLiteral("Сколько битов в байте?"), {"8", "4"}), 3));
    QVERIFY(w);
    startAnswering({});
    QTRY_VERIFY(shownPage(w));
    readPage();
    if (doubleClick) {
        const QWidget *first = find(w, nextButtonName(1, 1));
        const QPoint at = pointOf(first, first->rect().center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(w->childAt(at) && w->childAt(at)->objectName() == nextButtonName(1, 2));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        press(Qt::Key_Tab);
        keyDown(Qt::Key_Return);
        keyRepeats(Qt::Key_Return, 5);
        keyUp(Qt::Key_Return);
    }
    QCOMPARE(w->run().pageNumber(), 2);
    QCOMPARE(shownPage(w)->objectName(), questionFrameName(1, 2));
    readPage();
    click(w, nextButtonName(1, 2)); // a single click still works
    QCOMPARE(w->run().pageNumber(), 3);
}

// The desktop's close command ends the window at once, the name prompt up.
void TeacherTestWindowTest::closeCommandEndsAtOnce()
{
    TeacherTestWindow *w = open(question(QStringLiteral("Да?"), {"да", "нет"}));
    QVERIFY(w);
    bool closed = false;
    whenDialog<NamePrompt>([&](NamePrompt *) {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
        closed = true;
    });
    click(w, QLatin1String(ControlName::StartButton));
    QTRY_VERIFY(closed);
    QTRY_VERIFY(!w->isVisible());
    QVERIFY(QDir().entryList(QDir::Files).isEmpty()); // no record
}

// An option laid out at the width its text needs keeps to one line: the
// width measured and the width the lines are broken at agree, so that no
// last letter is pushed to a second line the option has no room for.
void TeacherTestWindowTest::anOptionOfOneWordStaysOnOneLine()
{
    TeacherTestWindow *w = open(question(QStringLiteral("Какой ответ верный?"), {"клавиатура", "монитор"}));
    QVERIFY(w);
    startAnswering(QString());
    QTRY_VERIFY(shownPage(w));
    const QFont font = shownOption(shownPage(w), 1)->font(); // the page's, as every option's
    const QStringList words = QStringLiteral("клавиатура монитор принтер колонки мышь сканер двоичная десятичная "
                                             "римская восьмеричная шестнадцатеричная байт килобайт мегабайт "
                                             "процессор память алгоритм исполнитель 1024 8192 Верно Неверно")
                                  .split(QLatin1Char(' '));
    for (const QString &word : words)
        QVERIFY2(WrappedText::height(word, font, WrappedText::naturalWidth(word, font))
                     == WrappedText::height(word, font, 10000),
                 qPrintable(word));
}

void TeacherTestWindowTest::theTestIsNamedOnItsFirstScreens_data()
{
    QTest::addColumn<QString>("title");   // as the file's setting writes it
    QTest::addColumn<QString>("shown");   // in the window's title, and on the screens unless cut
    QTest::addColumn<bool>("cut");        // too long for the screens: its beginning, then «…»
    QTest::newRow("a short title") << QStringLiteral("Контрольная работа, 8 класс")
                                   << QStringLiteral("Контрольная работа, 8 класс") << false;
    QTest::newRow("a title of two lines") << words(14) << words(14) << false;
    const QString longTitle = words(120);
    QTest::newRow("a title of many lines") << longTitle << longTitle << true;
    QTest::newRow("markup, a mark of changes and a control character")
        << QStringLiteral("<b>Жирный</b> [*] тест\x1B[2J") << QStringLiteral("<b>Жирный</b> [*] тест\\x1B[2J") << false;
}

// The title the test names itself by stands in the window's title, as the
// desktop shows it, and across the start and the variant choice: as plain
// text, a control character as its escape, a long one wrapped and cut to
// a few lines, every screen still whole on a small screen.
void TeacherTestWindowTest::theTestIsNamedOnItsFirstScreens()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(bool, cut);
    const QString gift = QStringLiteral("// school-test: название = ") + title
                         + QStringLiteral("\n\n$CATEGORY: Первый\n\n") + question(QStringLiteral("Да?"), {"да", "нет"})
                         + QStringLiteral("$CATEGORY: Второй\n\n") + question(QStringLiteral("Нет?"), {"да", "нет"});
    TeacherTestWindow *w = open(gift);
    QVERIFY(w);
    QCOMPARE(w->windowHandle()->title(), QStringLiteral("Тест: ") + shown);
    QCOMPARE(w->accessibleName(), QStringLiteral("Тест: ") + shown); // as a screen reader says it
    const auto named = [&](const QString &screenName) {
        QLabel *label = nullptr;
        for (QLabel *candidate : w->findChildren<QLabel *>(QStringLiteral("TestTitle")))
            if (candidate->isVisible())
                label = candidate;
        QVERIFY2(label, qPrintable(screenName + QStringLiteral(": no title")));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        if (cut) {
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
            QVERIFY(shown.startsWith(label->text().chopped(1)));
            QVERIFY(label->height() <= 4 * label->fontMetrics().lineSpacing() + label->contentsMargins().top()
                                           + label->contentsMargins().bottom());
        } else {
            QCOMPARE(label->text(), shown);
        }
        const QString fault = LayoutChecks::firstFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(screenName + QStringLiteral(": ") + fault));
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        // Each line as far from the label's left as from its right.
        const QImage drawn = label->grab().toImage();
        const int lineHeight = label->fontMetrics().lineSpacing();
        for (int top = 0; top + lineHeight <= drawn.height(); top += lineHeight) {
            int left = drawn.width(), right = -1;
            for (int y = top; y < top + lineHeight; ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (qGray(drawn.pixel(x, y)) < 96) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            if (right >= 0)
                QVERIFY2(std::abs(left - (drawn.width() - 1 - right)) <= 6,
                         qPrintable(QStringLiteral("%1: line at %2 from %3 to %4 of %5")
                                        .arg(screenName).arg(top).arg(left).arg(right).arg(drawn.width())));
        }
    };
    named(QStringLiteral("start"));
    registerAs(w, Student);
    QTRY_VERIFY(find(w, QLatin1String(ControlName::VariantChooser))
                && find(w, QLatin1String(ControlName::VariantChooser))->isVisible());
    named(QStringLiteral("variant choice"));
}

// A question's ::title:: is its name for the teacher (README): no text of
// the window, its page or the details, nor what a screen reader is told,
// holds it.
void TeacherTestWindowTest::aQuestionsHeadingIsNotShown()
{
    const QString heading = QStringLiteral("Пятый вопрос");
    TeacherTestWindow *w = open(QLatin1String("::") + heading + QLatin1String("::")
                                + question(QStringLiteral("Сколько битов в байте?"), {"8", "4"}));
    QVERIFY(w);
    const auto shown = [&] {
        QStringList texts{w->windowTitle()};
        for (QWidget *widget : w->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(widget))
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            if (auto *frame = qobject_cast<QGroupBox *>(widget))
                texts << frame->title();
            texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        }
        return texts.join(QLatin1Char('\n'));
    };
    startAnswering({});
    QTRY_VERIFY(shownPage(w));
    QVERIFY2(!shown().contains(heading), qPrintable(shown()));
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // "Проверить"
    QTRY_VERIFY(find(w, QLatin1String(ControlName::ReportPanel)) && find(w, QLatin1String(ControlName::ReportPanel))->isVisible());
    press(Qt::Key_Return); // "Просмотреть результаты подробно"
    QTRY_VERIFY(find(w, QLatin1String(ControlName::DetailsPanel)) && find(w, QLatin1String(ControlName::DetailsPanel))->isVisible());
    QVERIFY2(!shown().contains(heading), qPrintable(shown()));
}

// The chooser is as wide as the longest variant's name, within the
// screen's room: each name chosen stands whole in its field, a name too
// long for any width fills the room and no more.
void TeacherTestWindowTest::everyVariantsNameFitsTheChooser()
{
    const QStringList names{QStringLiteral("А"), QStringLiteral("Вариант для тех, кто болел и пишет работу позже"),
                            QStringLiteral("Вариант для тех, кто писал работу в первый день"), words(40)};
    QString gift;
    for (const QString &name : names)
        gift += QStringLiteral("$CATEGORY: 8 класс/") + name + QStringLiteral("\n\n") + question(QStringLiteral("Да?"), {"да", "нет"});
    TeacherTestWindow *w = open(gift);
    QVERIFY(w);
    registerAs(w, Student);
    QTRY_VERIFY(find(w, QLatin1String(ControlName::VariantChooser))
                && find(w, QLatin1String(ControlName::VariantChooser))->isVisible());
    auto *chooser = find<QComboBox>(w, QLatin1String(ControlName::VariantChooser));
    QVERIFY(chooser->parentWidget()->rect().contains(chooser->geometry()));
    for (int i = 0; i < names.size(); ++i) {
        chooser->setCurrentIndex(i);
        const QLineEdit *field = chooser->lineEdit();
        constexpr int FieldMargin = 2; // the toolkit's own, between a line field's edge and its text
        const int needed = field->fontMetrics().horizontalAdvance(names[i]);
        // The field holds the whole text, inside the margins it keeps on either side.
        if (needed < w->width() / 2)
            QVERIFY2(needed + 2 * FieldMargin <= field->contentsRect().width(), qPrintable(names[i]));
        else
            QVERIFY(chooser->width() > w->width() * 9 / 10);
    }
}

QTEST_MAIN(TeacherTestWindowTest)
#include "TeacherTestWindowTest.moc"
