#pragma once

#include <functional>

// This test program's own fsync and flock stand in front of the C library's, so that its tests see what the code
// under test asks of the system itself, rather than what it says it asks.

namespace Testing::SystemCalls {

/// Called with each descriptor that is synced, just before the sync.
inline std::function<void(int descriptor)> s_OnSync;

/// Whether a lock of a whole file needs a descriptor open for writing, as on a network file system that emulates it by
/// a byte-range lock. A lock through a descriptor open only for reading then fails with EBADF.
inline bool s_LocksNeedWriting = false;

}  // namespace Testing::SystemCalls
