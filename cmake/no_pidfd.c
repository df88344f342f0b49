/* Preloaded into the programs the tests run under qemu-user. qemu-user refuses clone() with
 * CLONE_PIDFD while the host kernel answers the pidfd probe (waitid with P_PIDFD) as supported,
 * so Qt's QProcess would fail to start any program. Answering the probe as "not supported" makes
 * Qt fall back to a plain fork. The preload is dropped from the environment at once, so that the
 * host's own programs started from here (zbarimg, Xvfb) do not inherit an ARM library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>

#define PROBED_ID_TYPE 3 /* P_PIDFD */

long syscall(long number, ...)
{
    static long (*next)(long, ...);
    long a[6];
    va_list ap;
    va_start(ap, number);
    for (int i = 0; i < 6; ++i)
        a[i] = va_arg(ap, long);
    va_end(ap);
    if (number == SYS_waitid && a[0] == PROBED_ID_TYPE) {
        errno = EINVAL;
        return -1;
    }
    if (!next)
        next = (long (*)(long, ...))dlsym(RTLD_NEXT, "syscall");
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}

__attribute__((constructor)) static void dropPreload(void)
{
    unsetenv("LD_PRELOAD");
}
