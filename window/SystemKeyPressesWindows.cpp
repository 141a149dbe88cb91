// The previous-key-state bit of Windows' key messages.
#include "window/SystemKeyPresses.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>

#include <bitset>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr LPARAM WasDown = LPARAM(1) << 30;
constexpr std::size_t VirtualKeys = 256;

// Which keys the system last reported pressed while already down.
class KeyMessages : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto &msg = *static_cast<const MSG *>(message);
        const std::size_t key = msg.wParam % VirtualKeys;
        switch (msg.message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
            m_held.set(key, (msg.lParam & WasDown) != 0);
            break;
        case WM_KEYUP: case WM_SYSKEYUP:
            m_held.reset(key);
            break;
        default:
            break;
        }
        return false; // only read: the toolkit handles every message
    }

    bool held(quint32 key) const { return key < VirtualKeys && m_held.test(key); }

private:
    std::bitset<VirtualKeys> m_held;
};

KeyMessages &keyMessages()
{
    static KeyMessages messages;
    return messages;
}

} // namespace

void watchSystemKeyPresses()
{
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&keyMessages());
        return true;
    }();
    (void)installed;
}

bool isFreshPressBySystem(const QKeyEvent &press)
{
    return press.type() == QEvent::KeyPress && press.isAutoRepeat() && !keyMessages().held(press.nativeVirtualKey());
}
