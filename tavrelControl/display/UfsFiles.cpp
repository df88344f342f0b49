#include "display/UfsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The open flags of the mode bits other than the access mode.
struct ModeFlag {
    int bit;
    int flag;
};

const ModeFlag kModeFlags[] = {
    {UFS_MODE_APPEND, O_APPEND},
    {UFS_MODE_CREATE, O_CREAT},
    {UFS_MODE_TRUNCATE, O_TRUNC},
    {UFS_MODE_EXCLUSIVE, O_EXCL},
};

int openFlags(int mode)
{
    int flags = O_RDONLY;
    if (mode & UFS_MODE_READWRITE)
        flags = O_RDWR | O_CREAT;
    else if (mode & UFS_MODE_WRITE)
        flags = O_WRONLY;
    for (const ModeFlag &m : kModeFlags)
        if (mode & m.bit)
            flags |= m.flag;
    return flags | O_CLOEXEC;
}

// Reads or writes `size` bytes at `offset`, going on after short transfers; *out counts the
// bytes moved.
template <typename Transfer>
int transferAt(int fd, int offset, int size, int *out, Transfer transfer)
{
    *out = 0;
    if (lseek(fd, offset, SEEK_SET) < 0)
        return -1;
    while (*out < size) {
        const ssize_t n = transfer(*out, size_t(size - *out));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        *out += int(n);
    }
    return 0;
}

} // namespace

int UFS_CheckFileExists(const char *path)
{
    if (!path)
        return -1;
    // Only a plain file counts: a folder, a link (even to a file), a FIFO or a device does not.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

int UFS_Open(const char *path, int mode, int)
{
    if (!path || !*path)
        return -1;
    const int fd = open(path, openFlags(mode), 0777);
    if (fd < 0) {
        const int error = errno;
        std::printf("[%s,%ld] path:%s , Handle: %ld \n", "UFS_Open", 72L, path, -1L);
        // The error goes to standard error, unbuffered: the line above must reach the log first.
        std::fflush(stdout);
        errno = error;
        std::perror("UFS_Open NG");
        return -1;
    }
    return fd;
}

int UFS_Read(int fd, int offset, int size, void *buf, int *out)
{
    if (fd == -1 || !buf || !out || size <= 0)
        return -2;
    char *bytes = static_cast<char *>(buf);
    return transferAt(fd, offset, size, out, [&](int done, size_t left) { return read(fd, bytes + done, left); });
}

int UFS_Write(int fd, const void *data, int offset, int size, int *out)
{
    if (fd == -1 || !data || !out || size <= 0)
        return -2;
    const char *bytes = static_cast<const char *>(data);
    const int result =
        transferAt(fd, offset, size, out, [&](int done, size_t left) { return write(fd, bytes + done, left); });
    // A write that stops short (a full disk) has failed.
    return result == 0 && *out < size ? -1 : result;
}

int UFS_Close(int fd)
{
    if (fd == -1)
        return -2;
    return close(fd) == 0 ? 0 : -1;
}

int UFS_DeleteFile(const char *path)
{
    if (!path)
        return -1;
    return unlink(path) == 0 ? 0 : -1;
}
