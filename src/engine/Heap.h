#pragma once

#include <malloc.h>

namespace engine {

/// For a host that owns its process, before it starts a thread. The GNU allocator would otherwise keep a heap for each
/// thread that has decoded a picture, and those come to some 50 MB that nothing else can use.
inline void shareOneHeapBetweenThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine
