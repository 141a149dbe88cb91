#include "journal/FreeMemory.h"

#include <malloc.h>

// Windows' heap gives large blocks pages of their own by itself.
void FreeMemory::keepLargeBlocksApart()
{
}

void FreeMemory::giveBack()
{
    (void)::_heapmin();
}
