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

// Which keys the system last reported pressed while up. The toolkit hands
// on a press after the messages behind it are read, its release among
// them: a key's mark lasts until its next press.
class KeyMessages : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto &msg = *static_cast<const MSG *>(message);
        const std::size_t key = msg.wParam % VirtualKeys;
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
            m_fresh.set(key, (msg.lParam & WasDown) == 0);
        return false; // only read: the toolkit handles every message
    }

    // A key event that came from no key message of the system (its virtual
    // key 0) is no fresh press either.
    bool fresh(quint32 key) const { return key > 0 && key < VirtualKeys && m_fresh.test(key); }

private:
    std::bitset<VirtualKeys> m_fresh;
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
    return press.type() == QEvent::KeyPress && press.isAutoRepeat() && keyMessages().fresh(press.nativeVirtualKey());
}
