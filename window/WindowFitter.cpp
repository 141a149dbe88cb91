#include "window/WindowFitter.h"

#include "window/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace {

const QScreen *const AnyScreen = nullptr;

QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The toolkit says it should be set while no window exists, since it does
// not resize the windows there are: the fitter resizes its own.
void setDesktopScale(double factor)
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (previous && !text.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
            previous(type, context, text);
    });
    QHighDpiScaling::setGlobalFactor(factor);
    qInstallMessageHandler(previous);
}

// One way of the toolkit's place for a frame that the screen is to show at
// `target`, in its pixels, from `first` to `last`. The toolkit places the
// client area, the frame's width in its own units (`frameHere`) inside the
// place, on the screen's pixels, where the frame's own width (`frameThere`)
// lies outside it. Of the places next to the target, the first that keeps
// the window whole. The two widths need not agree: the toolkit may learn
// of the desktop's frame later than the fit does.
struct Placing
{
    int origin;
    double factor;
    int frameHere, frameThere;
};

int toolkitPlace(const Placing &way, int target, int first, int last)
{
    const int nearest = way.origin + qRound((target - way.origin + way.frameThere) / way.factor) - way.frameHere;
    for (const int place : {nearest, nearest - 1, nearest + 1}) {
        const int shown =
            way.origin + qRound((place + way.frameHere - way.origin) * way.factor) - way.frameThere;
        if (shown >= first && shown <= last)
            return place;
    }
    return nearest;
}

// An X11 desktop's frame holds the window, so no side of it is negative;
// while the desktop is still framing the window, the toolkit can read the
// frame before it does. On Windows the frame's invisible borders may reach
// inside the window.
bool isFramed(QMargins frame)
{
    static const bool framesHoldTheWindow = QGuiApplication::platformName() == QLatin1String("xcb");
    return !framesHoldTheWindow
           || (frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0);
}

// How often, and how long at most, a fit looks again for a frame that the
// desktop has not finished; after that it fits the window as if unframed.
constexpr int FrameLookInterval = 50; // milliseconds
constexpr int MostFrameLooks = 100;

// The scale every window has on this desktop, before any fitter's.
double desktopFactor()
{
    static const double factor = QHighDpiScaling::factor(AnyScreen);
    return factor;
}

} // namespace

WindowFitter::WindowFitter(QWidget *window) : QObject(window), m_window(window)
{
    desktopFactor();
    window->installEventFilter(this);
}

WindowFitter::~WindowFitter()
{
    if (m_scale != 1)
        setDesktopScale(desktopFactor());
}

bool WindowFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            watchScreen();
            fit();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
            // The desktop has framed the window, or framed it anew: it may
            // have put it anywhere meanwhile, the frame's place is the fit's.
            // A move tells, unless the toolkit learns of the frame only after
            // the window's last move (on a busy X11 desktop); then the
            // activation that follows the framing tells.
            const QPlatformWindow *native = m_window->windowHandle()->handle();
            if (native && native->frameMargins() != m_frame)
                fit(From::LastPlace);
        }
    }
    return false;
}

void WindowFitter::watchScreen()
{
    QWindow *window = m_window->windowHandle();
    // Queued: a screen that is no sibling of the last one gets a new
    // window, made after the change is told.
    if (!m_screen) // the first show
        connect(
            window, &QWindow::screenChanged, this,
            [this] {
                watchScreen();
                fit();
            },
            Qt::QueuedConnection);
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = window->screen();
    const auto fitHere = [this] { fit(); };
    connect(m_screen, &QScreen::geometryChanged, this, fitHere);
    connect(m_screen, &QScreen::availableGeometryChanged, this, fitHere);
    connect(m_screen, &QScreen::logicalDotsPerInchChanged, this, fitHere);
}

// In the screen's own pixels, which no scale of the toolkit's changes: the
// layout's size at the desktop's scale, with the frame the desktop drew.
void WindowFitter::fit(From from)
{
    QWindow *window = m_window->windowHandle();
    const QPlatformWindow *native = window ? window->handle() : nullptr;
    if (!native || !m_screen)
        return;
    const QMargins frame = native->frameMargins();
    if (!isFramed(frame) && m_frameLooks < MostFrameLooks) {
        ++m_frameLooks;
        QTimer::singleShot(FrameLookInterval, this, [this, from] { fit(from); });
        return;
    }
    m_frameLooks = 0;
    m_frame = isFramed(frame) ? frame : QMargins();
    // Snapped, so that taking the scale back out gives the same whole pixels.
    const double unscaled = std::round(QHighDpiScaling::factor(m_screen.data()) / m_scale * 1e6) / 1e6;
    const QSize clientSize(qRound(m_window->width() * unscaled), qRound(m_window->height() * unscaled));
    const QPoint framePosition = from == From::LastPlace
                                     ? m_place
                                     : native->geometry().topLeft() - QPoint(m_frame.left(), m_frame.top());
    const ScreenFit fit = fitOnScreen(framePosition, clientSize, m_frame, m_screen->handle()->availableGeometry());
    m_place = fit.position;
    if (fit.scale != m_scale)
        setScale(fit.scale);
    placeAt(fit.position);
}

// Moves the frame to the screen's `place`, through the toolkit's units.
void WindowFitter::placeAt(QPoint place)
{
    const double factor = QHighDpiScaling::factor(m_screen.data());
    const QPoint origin = m_screen->geometry().topLeft();
    const QRect available = m_screen->handle()->availableGeometry();
    const QSize outer = QSize(qRound(m_window->width() * factor), qRound(m_window->height() * factor))
                        + QSize(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
    const QMargins frameHere = frameOf(m_window);
    const QPoint position(toolkitPlace({origin.x(), factor, frameHere.left(), m_frame.left()}, place.x(),
                                       available.left(), available.right() + 1 - outer.width()),
                          toolkitPlace({origin.y(), factor, frameHere.top(), m_frame.top()}, place.y(),
                                       available.top(), available.bottom() + 1 - outer.height()));
    if (position != m_window->pos())
        m_window->move(position);
}

// The window keeps its size in the toolkit's units; the screen's pixels
// it takes follow the new scale.
void WindowFitter::setScale(double scale)
{
    m_scale = scale;
    setDesktopScale(desktopFactor() * scale);
    QWindow *window = m_window->windowHandle();
    QPlatformWindow *native = window->handle();
    native->propagateSizeHints();
    native->setGeometry(QHighDpi::toNativeWindowGeometry(m_window->geometry(), window));
    m_window->update();
}
