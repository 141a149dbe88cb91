// X marks no repeat on a press of its own: the filter tells them by time.
#include "window/SystemKeyPresses.h"

void watchSystemKeyPresses() {}

bool isFreshPressBySystem(const QKeyEvent &)
{
    return false;
}
