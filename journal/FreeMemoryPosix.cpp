#include "journal/FreeMemory.h"

#include <cstdlib> // says whether the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int LargeBlockBytes = 1 << 20; // a reading's blocks of records and tables; a lower one slows the reading

} // namespace

void FreeMemory::keepLargeBlocksApart()
{
#ifdef __GLIBC__
    (void)::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes); // set, it stays
#endif
}

void FreeMemory::giveBack()
{
#ifdef __GLIBC__
    (void)::malloc_trim(0);
#endif
}
