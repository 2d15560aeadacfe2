/*
 * Both functions enter the kernel through syscall, as a call to fsync or flock by name would come
 * straight back here.
 */
#include "SystemCalls.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fsync(int descriptor) {
    if (Testing::SystemCalls::s_OnSync) Testing::SystemCalls::s_OnSync(descriptor);
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int flock(int descriptor, int operation) noexcept {
    // O_RDONLY is no bit of its own, so the access mode is masked before the comparison.
    if (Testing::SystemCalls::s_LocksNeedWriting && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
