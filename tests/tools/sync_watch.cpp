// Watches, from outside the program's own code, how files in one folder reach
// the disk: loaded into a process with LD_PRELOAD, it notes every write to an
// ordinary file there, every fsync and fdatasync of such a file or of the
// folder itself, and every rename onto "quandrel.journal" (with the number of
// the entry that the renamed file holds), each with the inode concerned and
// the system's monotonic time when the call began and ended.
//
//   SYNC_WATCH_FOLDER  the folder watched (its path as the process opens it)
//   SYNC_WATCH_LOG     the file the lines are appended to:
//                      write INO BEGIN END
//                      fsync INO BEGIN END        (an ordinary file)
//                      fsync-folder INO BEGIN END
//                      rename INO NUMBER BEGIN END
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);
using SyncFunction = int (*)(int);
using RenameFunction = int (*)(const char*, const char*);
using RenameAtFunction = int (*)(int, const char*, int, const char*);
using RenameAt2Function = int (*)(int, const char*, int, const char*, unsigned int);

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

const char* watchedFolder()
{
    static const char* folder = getenv("SYNC_WATCH_FOLDER");
    return folder;
}

void note(const char* line, size_t length)
{
    static int log = -1;
    if (log < 0) {
        const char* path = getenv("SYNC_WATCH_LOG");
        if (!path)
            return;
        log = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log < 0)
            return;
    }
    static const WriteFunction write = real<WriteFunction>("write");
    write(log, line, length);
}

// Whether the descriptor opens the watched folder or something in it (a file
// made with O_TMPFILE there too), and what it is.
bool watched(int fd, struct stat* status)
{
    const char* folder = watchedFolder();
    if (!folder || fd < 0 || fstat(fd, status) != 0)
        return false;
    if (!S_ISREG(status->st_mode) && !S_ISDIR(status->st_mode))
        return false;
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    const size_t folderLength = strlen(folder);
    return strncmp(path, folder, folderLength) == 0 && (path[folderLength] == '\0' || path[folderLength] == '/');
}

void noteSync(int fd, long long begin, long long end)
{
    struct stat status {};
    if (!watched(fd, &status))
        return;
    char line[128];
    const int length = snprintf(line, sizeof line, "%s %llu %lld %lld\n",
                                S_ISDIR(status.st_mode) ? "fsync-folder" : "fsync",
                                (unsigned long long)status.st_ino, begin, end);
    note(line, size_t(length));
}

// Calls the real sync and notes how long it took, leaving errno as it set it.
int timedSync(SyncFunction realSync, int fd)
{
    const long long begin = nowNs();
    const int result = realSync(fd);
    const int kept = errno;
    noteSync(fd, begin, nowNs());
    errno = kept;
    return result;
}

bool ontoJournal(const char* path)
{
    const char* slash = strrchr(path, '/');
    return strcmp(slash ? slash + 1 : path, "quandrel.journal") == 0;
}

// The inode and the entry number of the file about to be renamed; its name
// is relative to `dir` as the call gives it.
void beforeRename(int dir, const char* from, unsigned long long* inode, unsigned long long* number)
{
    *inode = 0;
    *number = 0;
    const int fd = openat(dir, from, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status {};
    if (fstat(fd, &status) == 0)
        *inode = status.st_ino;
    unsigned char bytes[8];
    if (pread(fd, bytes, sizeof bytes, 12) == ssize_t(sizeof bytes))
        for (unsigned char byte : bytes)
            *number = (*number << 8) | byte;
    close(fd);
}

void noteRename(unsigned long long inode, unsigned long long number, long long begin, long long end)
{
    char line[128];
    const int length = snprintf(line, sizeof line, "rename %llu %llu %lld %lld\n", inode, number, begin, end);
    note(line, size_t(length));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count)
{
    static const WriteFunction realWrite = real<WriteFunction>("write");
    const int saved = errno;
    struct stat status {};
    const bool noted = watched(fd, &status) && S_ISREG(status.st_mode);
    errno = saved;
    const long long begin = nowNs();
    const ssize_t written = realWrite(fd, bytes, count);
    if (noted) {
        const int kept = errno;
        char line[128];
        const int length = snprintf(line, sizeof line, "write %llu %lld %lld\n",
                                    (unsigned long long)status.st_ino, begin, nowNs());
        note(line, size_t(length));
        errno = kept;
    }
    return written;
}

int fsync(int fd)
{
    static const SyncFunction realSync = real<SyncFunction>("fsync");
    return timedSync(realSync, fd);
}

int fdatasync(int fd)
{
    static const SyncFunction realSync = real<SyncFunction>("fdatasync");
    return timedSync(realSync, fd);
}

int rename(const char* from, const char* to)
{
    static const RenameFunction realRename = real<RenameFunction>("rename");
    if (!ontoJournal(to))
        return realRename(from, to);
    unsigned long long inode = 0, number = 0;
    beforeRename(AT_FDCWD, from, &inode, &number);
    const long long begin = nowNs();
    const int result = realRename(from, to);
    const int kept = errno;
    if (result == 0)
        noteRename(inode, number, begin, nowNs());
    errno = kept;
    return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const RenameAtFunction realRename = real<RenameAtFunction>("renameat");
    if (!ontoJournal(to))
        return realRename(fromDir, from, toDir, to);
    unsigned long long inode = 0, number = 0;
    beforeRename(fromDir, from, &inode, &number);
    const long long begin = nowNs();
    const int result = realRename(fromDir, from, toDir, to);
    const int kept = errno;
    if (result == 0)
        noteRename(inode, number, begin, nowNs());
    errno = kept;
    return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static const RenameAt2Function realRename = real<RenameAt2Function>("renameat2");
    if (!ontoJournal(to))
        return realRename(fromDir, from, toDir, to, flags);
    unsigned long long inode = 0, number = 0;
    beforeRename(fromDir, from, &inode, &number);
    const long long begin = nowNs();
    const int result = realRename(fromDir, from, toDir, to, flags);
    const int kept = errno;
    if (result == 0)
        noteRename(inode, number, begin, nowNs());
    errno = kept;
    return result;
}

} // extern "C"
