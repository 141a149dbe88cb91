#pragma once
// The memory a reading let go of goes back to the system, so that through a
// lesson of readings the window holds about what the reading shown needs:
// the C library keeps freed memory for itself, on the heap of each thread
// that used it.

namespace FreeMemory {

// Large blocks, such as a reading's tables, each get pages of their own,
// which go back to the system when freed. By default the C library, once
// such a block is freed, makes blocks of that size among the small ones,
// where a reading's leave holes that the next reading's do not fill.
void keepLargeBlocksApart();

// Hands back to the system the pages that freed memory leaves empty, on
// every thread's heap: once a reading is let go of.
void giveBack();

} // namespace FreeMemory
