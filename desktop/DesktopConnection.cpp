#include "desktop/DesktopConnection.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type = QtDebugMsg;
    std::string file, function, category;
    int line = 0;
    QString text;
};

std::string_view s_programName;
QtMessageHandler s_previousHandler = nullptr;
std::vector<HeldMessage> s_held;

// What the user set to find the window system by; nothing set at all is
// the usual case of a console session.
std::string displayNamed()
{
    std::string named;
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            named += (named.empty() ? "" : ", ") + std::string(variable) + '=' + value.toStdString();
    }
    return named.empty() ? "а дисплея нет (DISPLAY не задан)" : "а дисплей не открывается (" + named + ')';
}

// Until the display is open, the toolkit's messages wait: those that led up
// to a failure are not the user's business.
void holdOrQuit(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%.*s: нужен рабочий стол: программа открывает окно, %s\n",
                     static_cast<int>(s_programName.size()), s_programName.data(), displayNamed().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const auto copy = [](const char *s) { return std::string(s ? s : ""); };
    s_held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

} // namespace

void expectDesktop(std::string_view programName)
{
    s_programName = programName;
    s_previousHandler = qInstallMessageHandler(holdOrQuit);
}

void desktopOpened()
{
    qInstallMessageHandler(s_previousHandler);
    for (const HeldMessage &held : s_held) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(), held.category.c_str());
        qt_message_output(held.type, context, held.text);
    }
    s_held.clear();
}
