#pragma once
// The heap a test process has in use, for checks of what an action keeps.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator keeps the books (its header does not ship with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test {

// Bytes handed out by the allocator and not given back.
inline std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace test
