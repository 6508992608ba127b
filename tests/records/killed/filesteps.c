/* Stops a process at a chosen file step, so that a test can see what a kill at that instant leaves behind.
 * A file step is a call that creates, renames, links or deletes a file: the instants at which the files on disk
 * change their meaning. The calls are replaced in this executable, which also catches those made by the
 * libraries it loads (SQLite, Qt); each counted call goes on to the C library's own function. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/types.h>
#include <unistd.h>

#include "filesteps.h"

static volatile int armed;
static volatile int steps;
static int killAt;

void filesteps_arm(int stepToKillAt)
{
    steps = 0;
    killAt = stepToKillAt;
    armed = 1;
}

int filesteps_disarm(void)
{
    armed = 0;
    return steps;
}

static void step(void)
{
    if (!armed)
        return;
    if (++steps == killAt)
        raise(SIGKILL);
}

static int creates(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

typedef int (*OpenFunction)(const char *, int, ...);
typedef int (*OpenAtFunction)(int, const char *, int, ...);
typedef int (*TwoPathsFunction)(const char *, const char *);
typedef int (*TwoPathsAtFunction)(int, const char *, int, const char *);
typedef int (*RenameAt2Function)(int, const char *, int, const char *, unsigned int);
typedef int (*LinkAtFunction)(int, const char *, int, const char *, int);
typedef int (*PathFunction)(const char *);
typedef int (*PathAtFunction)(int, const char *, int);

/* The C library's function of the same name, looked up on first use. */
#define NEXT(name, type)                                                                                          \
    static type next_##name;                                                                                      \
    if (!next_##name)                                                                                             \
    next_##name = (type)dlsym(RTLD_NEXT, #name)

/* Only an open that creates passes a mode, and only it is a step; va_start needs the open's own frame. */
#define CREATING_OPEN_STEP(flags, mode)                                                                          \
    if (creates(flags)) {                                                                                         \
        va_list args;                                                                                             \
        va_start(args, flags);                                                                                    \
        mode = va_arg(args, mode_t);                                                                              \
        va_end(args);                                                                                             \
        step();                                                                                                   \
    }

int open(const char *path, int flags, ...)
{
    NEXT(open, OpenFunction);
    mode_t mode = 0;
    CREATING_OPEN_STEP(flags, mode);
    return next_open(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    NEXT(open64, OpenFunction);
    mode_t mode = 0;
    CREATING_OPEN_STEP(flags, mode);
    return next_open64(path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    NEXT(openat, OpenAtFunction);
    mode_t mode = 0;
    CREATING_OPEN_STEP(flags, mode);
    return next_openat(dir, path, flags, mode);
}

int openat64(int dir, const char *path, int flags, ...)
{
    NEXT(openat64, OpenAtFunction);
    mode_t mode = 0;
    CREATING_OPEN_STEP(flags, mode);
    return next_openat64(dir, path, flags, mode);
}

int rename(const char *from, const char *to)
{
    NEXT(rename, TwoPathsFunction);
    step();
    return next_rename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    NEXT(renameat, TwoPathsAtFunction);
    step();
    return next_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    NEXT(renameat2, RenameAt2Function);
    step();
    return next_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to)
{
    NEXT(link, TwoPathsFunction);
    step();
    return next_link(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    NEXT(linkat, LinkAtFunction);
    step();
    return next_linkat(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    NEXT(unlink, PathFunction);
    step();
    return next_unlink(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    NEXT(unlinkat, PathAtFunction);
    step();
    return next_unlinkat(dir, path, flags);
}

/* A kill leaves what was written in the page cache, where the next start reads it: flushing to the disk only
 * guards against a power loss, which this does not model, and would make each run many times slower. */
int fsync(int fd)
{
    (void)fd;
    return 0;
}

int fdatasync(int fd)
{
    (void)fd;
    return 0;
}
