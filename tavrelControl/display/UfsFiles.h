// Small file helpers on file descriptors, exported from the library under these names (the
// image download uses them, and so may other components of the head unit).
#pragma once

#include "core/Export.h"

// Opens `path` read-only when it names a plain file, not a symbolic link, a folder, a FIFO or a
// device (it never waits for a writer). Returns the descriptor, or -1.
TAVREL_EXPORT int UFS_CheckFileExists(const char *path);

// Mode bits of UFS_Open. Without UFS_MODE_WRITE and UFS_MODE_READWRITE the file is opened
// read-only (UFS_MODE_READ alone is the usual way to say so); read-write always creates.
enum UfsOpenMode {
    UFS_MODE_READ = 0x1,
    UFS_MODE_WRITE = 0x2,
    UFS_MODE_READWRITE = 0x4,
    UFS_MODE_APPEND = 0x8,
    UFS_MODE_CREATE = 0x100,
    UFS_MODE_TRUNCATE = 0x200,
    UFS_MODE_EXCLUSIVE = 0x400,
};

// Opens `path` with the flags `mode` gives and permission bits 0777. `reserved` is not used.
// Returns the descriptor; -1 for a null or empty path or a failed open.
TAVREL_EXPORT int UFS_Open(const char *path, int mode, int reserved);

// Reads `size` bytes at `offset` from the start into `buf` and stores the count read in *out
// (fewer at the end of the file). Returns 0; -1 when seeking or reading fails; -2 when `fd` is
// -1, `buf` or `out` is null, or `size` is 0 or less.
TAVREL_EXPORT int UFS_Read(int fd, int offset, int size, void *buf, int *out);

// Writes `size` bytes of `data` at `offset` from the start and stores the count written in
// *out. Returns 0; -1 when seeking or writing fails; -2 when `fd` is -1, `data` or `out` is
// null, or `size` is 0 or less.
TAVREL_EXPORT int UFS_Write(int fd, const void *data, int offset, int size, int *out);

// Returns 0; -1 when closing fails; -2 for `fd` -1.
TAVREL_EXPORT int UFS_Close(int fd);

// Removes the file (never a folder). Returns 0 or -1.
TAVREL_EXPORT int UFS_DeleteFile(const char *path);
