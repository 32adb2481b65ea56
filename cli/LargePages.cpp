// The filter's operator new. Filling megabytes of fresh memory costs more in page faults than in work, so
// a large block is laid on large pages, where the system has them.

#include <sys/mman.h>

#include <cstdlib>
#include <new>

void* operator new(std::size_t Size)
{
    constexpr std::size_t LargePageSize = 2 << 20;
    void* Block = nullptr;
    if (Size < LargePageSize)
        Block = std::malloc(Size == 0 ? 1 : Size);
    else if (posix_memalign(&Block, LargePageSize, Size) == 0)
        madvise(Block, Size, MADV_HUGEPAGE);
    if (!Block)
        throw std::bad_alloc();
    return Block;
}

void operator delete(void* Block) noexcept
{
    std::free(Block);
}

void operator delete(void* Block, std::size_t /*Size*/) noexcept
{
    std::free(Block);
}
