// The window on screens smaller than its layout: where fitOnScreen puts it
// and how much it scales it, over a table of school computers' screens;
// then the real window of both programs taken through every screen on
// such screens, each a screen of its own beside the others, and moved
// between them and rescaled while it is up.

#include "support/EveryScreen.h"
#include "support/Programs.h"
#include "window/Look.h"
#include "window/ScreenFit.h"
#include "window/WindowFitter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <memory>

using namespace WindowDriver;

namespace {

struct Screen
{
    const char *name;
    QSize size;
    int percent; // the desktop's scale
};

const Screen Screens[] = {
    {"1024x600 at 100", {1024, 600}, 100},  {"1024x600 at 125", {1024, 600}, 125},
    {"1024x600 at 150", {1024, 600}, 150},  {"1280x720 at 100", {1280, 720}, 100},
    {"1280x720 at 125", {1280, 720}, 125},  {"1280x720 at 150", {1280, 720}, 150},
    {"1366x768 at 100", {1366, 768}, 100},  {"1366x768 at 125", {1366, 768}, 125},
    {"1366x768 at 150", {1366, 768}, 150},  {"1920x1080 at 200", {1920, 1080}, 200},
};

// The screen the window starts on, made each of the table's in turn, and
// a small one beside it, to move the window to.
const QString SchoolScreen = QStringLiteral("school");
const QString SmallScreen = QStringLiteral("small");

QJsonObject screen(const QString &name, QPoint at, QSize size, int percent)
{
    return QJsonObject{{"name", name},          {"x", at.x()},
                       {"y", at.y()},           {"width", size.width()},
                       {"height", size.height()}, {"logicalDpi", 96 * percent / 100},
                       {"logicalBaseDpi", 96}};
}

QJsonObject screensConfiguration(QSize size, int percent)
{
    return QJsonObject{{"screens", QJsonArray{screen(SchoolScreen, {0, 0}, size, percent),
                                              screen(SmallScreen, {4000, 0}, {1024, 600}, 150)}}};
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The screen the window starts on, given the size and scale, as the
// desktop's settings change them.
void setSchoolScreen(QSize size, int percent)
{
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto setConfiguration = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    setConfiguration(screensConfiguration(size, percent), native);
    QWindowSystemInterface::flushWindowSystemEvents();
}

enum class Kind { Stays, Moves, Shrinks };
enum class Taskbar { None, Bottom, Left };

const EveryScreen::Hands TestHands{
    [](const QWidget *control) { clickAt(control, control->rect().center()); },
    [](const QString &text) { type(text); },
    [](Qt::Key key, Qt::KeyboardModifiers modifiers) { press(key, modifiers); },
};

} // namespace

Q_DECLARE_METATYPE(const Program *)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Taskbar)

class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void everyControlOfEveryScreenIsOnTheScreen_data();
    void everyControlOfEveryScreenIsOnTheScreen();
    void anotherScreenOrScaleFitsTheWindowAgain();

private:
    MainWindow *open(const Program &program);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void ScreenFitTest::initTestCase()
{
    QVERIFY(screenNamed(SchoolScreen) && screenNamed(SmallScreen));
    Look::useClassicStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(50);
    m_dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_dir->path());
}

// In the screen's pixels, with a frame of 3 pixels and a title of 26 at
// 100 % and a taskbar of 40 (48 on the left), all scaled with the screen.
void ScreenFitTest::placement_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<Taskbar>("taskbar");
    QTest::addColumn<Kind>("test20");
    QTest::addColumn<Kind>("test10");
    const struct {
        int screen;
        Taskbar taskbar;
        Kind test20, test10;
    } rows[] = {
        {0, Taskbar::None, Kind::Moves, Kind::Moves},         {0, Taskbar::Bottom, Kind::Moves, Kind::Moves},
        {0, Taskbar::Left, Kind::Moves, Kind::Moves},         {1, Taskbar::None, Kind::Moves, Kind::Moves},
        {1, Taskbar::Bottom, Kind::Moves, Kind::Moves},       {1, Taskbar::Left, Kind::Moves, Kind::Shrinks},
        {2, Taskbar::None, Kind::Shrinks, Kind::Shrinks},     {2, Taskbar::Bottom, Kind::Shrinks, Kind::Shrinks},
        {2, Taskbar::Left, Kind::Shrinks, Kind::Shrinks},     {3, Taskbar::None, Kind::Stays, Kind::Stays},
        {3, Taskbar::Bottom, Kind::Stays, Kind::Stays},       {3, Taskbar::Left, Kind::Stays, Kind::Stays},
        {4, Taskbar::None, Kind::Moves, Kind::Moves},         {4, Taskbar::Bottom, Kind::Moves, Kind::Moves},
        {4, Taskbar::Left, Kind::Moves, Kind::Moves},         {5, Taskbar::None, Kind::Moves, Kind::Moves},
        {5, Taskbar::Bottom, Kind::Moves, Kind::Moves},       {5, Taskbar::Left, Kind::Moves, Kind::Moves},         {6, Taskbar::None, Kind::Stays, Kind::Stays},
        {6, Taskbar::Bottom, Kind::Stays, Kind::Stays},       {6, Taskbar::Left, Kind::Stays, Kind::Stays},
        {7, Taskbar::None, Kind::Moves, Kind::Stays},         {7, Taskbar::Bottom, Kind::Moves, Kind::Moves},
        {7, Taskbar::Left, Kind::Moves, Kind::Stays},         {8, Taskbar::None, Kind::Moves, Kind::Moves},
        {8, Taskbar::Bottom, Kind::Moves, Kind::Moves},       {8, Taskbar::Left, Kind::Moves, Kind::Moves},
        {9, Taskbar::None, Kind::Moves, Kind::Moves},         {9, Taskbar::Bottom, Kind::Moves, Kind::Moves},
        {9, Taskbar::Left, Kind::Moves, Kind::Moves},
    };
    const char *taskbars[] = {"", ", taskbar at the bottom", ", taskbar on the left"};
    for (const auto &row : rows)
        QTest::addRow("%s%s", Screens[row.screen].name, taskbars[int(row.taskbar)])
            << row.screen << row.taskbar << row.test20 << row.test10;
}

// Where the layout's window fits it stays to the pixel; where it does not,
// it moves no further than it must; where it cannot, it shrinks no more
// than it must, to fill the room one way.
void ScreenFitTest::placement()
{
    QFETCH(int, screen);
    QFETCH(Taskbar, taskbar);
    QFETCH(Kind, test20);
    QFETCH(Kind, test10);
    const double scale = Screens[screen].percent / 100.0;
    const auto scaled = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    QRect available(QPoint(0, 0), Screens[screen].size);
    if (taskbar == Taskbar::Bottom)
        available.setBottom(available.bottom() - scaled(40));
    if (taskbar == Taskbar::Left)
        available.setLeft(scaled(48));
    const QMargins frame(scaled(3), scaled(26), scaled(3), scaled(3));

    for (const Program *program : Programs) {
        const Kind expected = program == &Test20Program ? test20 : test10;
        const QPoint layoutPosition(scaled(program->layout.position.x()), scaled(program->layout.position.y()));
        const QSize clientSize(scaled(program->layout.clientSize.width()), scaled(program->layout.clientSize.height()));
        const ScreenFit fit = fitOnScreen(layoutPosition, clientSize, frame, available);
        const QSize shownClient(int(std::ceil(clientSize.width() * fit.scale)), int(std::ceil(clientSize.height() * fit.scale)));
        const QRect window(fit.position, shownClient.grownBy(frame));
        const QString where = QString::fromLatin1(program->name.data());
        QVERIFY2(available.contains(window), qPrintable(where));

        const Kind kind = fit.scale < 1 ? Kind::Shrinks : fit.position == layoutPosition ? Kind::Stays : Kind::Moves;
        QCOMPARE(kind, expected);
        // Each way the window keeps the layout's place or touches the edge
        // it was pushed back from.
        const auto leastMove = [](int at, int wanted, int first, int last) {
            return at == wanted || (at == first && wanted < first) || (at == last && wanted > last);
        };
        QVERIFY2(leastMove(window.left(), layoutPosition.x(), available.left(), available.right() - window.width() + 1),
                 qPrintable(where));
        QVERIFY2(leastMove(window.top(), layoutPosition.y(), available.top(), available.bottom() - window.height() + 1),
                 qPrintable(where));
        if (kind == Kind::Shrinks) {
            const int spareWidth = available.width() - window.width();
            const int spareHeight = available.height() - window.height();
            QVERIFY2(std::min(spareWidth, spareHeight) <= 4, qPrintable(where));
        }
    }
}

MainWindow *ScreenFitTest::open(const Program &program)
{
    m_window = std::make_unique<MainWindow>(program);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
    return m_window.get();
}

void ScreenFitTest::everyControlOfEveryScreenIsOnTheScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<const Program *>("program");
    QTest::addColumn<int>("variant");
    int variant = 1;
    for (int screen = 0; screen < int(std::size(Screens)); ++screen)
        for (const Program *program : Programs) {
            QTest::addRow("%s, %s", Screens[screen].name, program->name.data()) << screen << program << variant;
            variant = 3 - variant;
        }
}

void ScreenFitTest::everyControlOfEveryScreenIsOnTheScreen()
{
    QFETCH(int, screen);
    QFETCH(const Program *, program);
    QFETCH(int, variant);
    setSchoolScreen(Screens[screen].size, Screens[screen].percent);
    MainWindow *w = open(*program);
    QCOMPARE(w->screen()->name(), SchoolScreen);
    QStringList faults;
    int looked = 0;
    const bool walked = EveryScreen::walk(w, variant, TestHands, [&](QWidget *shown) {
        ++looked;
        const QString outside = EveryScreen::firstOutside(shown);
        if (!outside.isEmpty())
            faults << QStringLiteral("%1 (%2) off the screen on the %3. look").arg(outside, shown->objectName()).arg(looked);
    });
    QVERIFY(walked);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(looked, program->test.questionCount() + 6); // and the prompt, the chooser twice, the report, the details
}

// Moved to a screen too small for it, the window shrinks; moved back to a
// large one, it is drawn at its own size again; and the same when the
// screen's scale changes under it.
void ScreenFitTest::anotherScreenOrScaleFitsTheWindowAgain()
{
    setSchoolScreen({1920, 1080}, 200);
    MainWindow *w = open(Test20Program);
    auto *fitter = w->findChild<WindowFitter *>();
    QVERIFY(fitter);
    const auto onScreen = [w] { return EveryScreen::firstOutside(w); };
    QCOMPARE(fitter->scale(), 1.0);
    QCOMPARE(onScreen(), QString());

    w->windowHandle()->setScreen(screenNamed(SmallScreen));
    QTRY_VERIFY(fitter->scale() < 1);
    QTRY_COMPARE(onScreen(), QString());
    w->windowHandle()->setScreen(screenNamed(SchoolScreen));
    QTRY_COMPARE(fitter->scale(), 1.0);
    QTRY_COMPARE(onScreen(), QString());

    setSchoolScreen({1920, 1080}, 300); // 640 x 360 of the window's pixels
    QTRY_VERIFY(fitter->scale() < 1);
    QTRY_COMPARE(onScreen(), QString());
    setSchoolScreen({1920, 1080}, 200);
    QTRY_COMPARE(fitter->scale(), 1.0);
    QTRY_COMPARE(onScreen(), QString());
}

// The screens must be there before the application is made.
int main(int argc, char *argv[])
{
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(screensConfiguration({1280, 1024}, 100)).toJson()) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenFitTest.moc"
