// The launcher on Linux and macOS: pages and packs go to $TMPDIR (or /tmp)
// under quorbel-filter/, the chosen page is handed to xdg-open (macOS: open),
// and failures are printed on stderr with the folder or page they concern.
// Same messages and exit codes as on Windows.
//
// A shared /tmp is written into with care. The folder is opened once as a
// directory handle and every file is made relative to it; a folder that
// another user owns, that others may write into, or that is no folder at all
// (a link, a file), or that the user cannot open at all (another user's 0700
// folder) is not used: the launcher takes a folder of the user's own beside it
// instead (quorbel-filter-<uid>, made 0700), and fails when that one is no
// better. The start-up leaves a file that holds the right bytes; only a file
// of the user's own with no other name counts for that. Any other is written
// under a fresh scratch name and renamed over its target, so a browser never
// opens a half-written page and whatever was planted at the target (a link, a
// FIFO, a hard link to someone's file) is replaced, never written through.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
#include <sys/random.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "launcher.h"

extern char** environ;

namespace quorbel {
namespace {

#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif

// How long the opener may take to say no. Openers that start the browser
// themselves and stay until it closes are still running after this and count
// as accepted: the launcher must not wait for the browser.
constexpr unsigned long long kOpenerVerdictMs = 1500;
// Set (to anything) in the environment, the launcher waits for the opener to
// exit however long it takes: the tests' stand-in opener always exits, and
// a loaded machine must not turn its "no" into a yes.
constexpr const char* kWaitForOpener = "QUORBEL_WAIT_FOR_OPENER";

// A scratch name taken already is all but impossible with a random part;
// a few tries cover a system whose random source repeats.
constexpr unsigned kScratchAttempts = 8;

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

unsigned long long clockMs(clockid_t clock) {
    timespec now = {};
    clock_gettime(clock, &now);
    return static_cast<unsigned long long>(now.tv_sec) * 1000 +
           static_cast<unsigned long long>(now.tv_nsec) / 1000000;
}

class PosixPlatform final : public Platform {
  public:
    PosixPlatform() : Platform('/') {}
    ~PosixPlatform() {
        closeFd(existingFd_);
        closeFd(subFd_);
        closeFd(folderFd_);
    }

    bool tempFolder(PathText& out) override {
        const char* set = std::getenv("TMPDIR");
        std::string dir = set && *set ? set : "/tmp";
        // A relative TMPDIR would reach the opener as a relative path, which
        // it reads from its own working folder (or not at all).
        if (dir[0] != '/') {
            char cwd[PATH_MAX];
            if (!getcwd(cwd, sizeof cwd)) {
                problem_ = kWriteFailedWhere + dir + " (" + std::strerror(errno) + ")";
                return false;
            }
            std::size_t skip = 0;  // "./" steps add nothing
            while (dir.compare(skip, 2, "./") == 0) skip += 2;
            dir = std::string(cwd) + (cwd[1] ? "/" : "") + dir.substr(skip);
        }
        if (out.append(dir)) return true;
        problem_ = kWriteFailedWhere + dir + " (" + std::strerror(ENAMETOOLONG) + ")";
        return false;
    }

    bool openFolder(PathText& folder) override {
        Folder named = useFolder(folder.view());
        if (named == Folder::unsafe) {
            PathText own;
            if (!ownFolder(folder.view(), own)) return failed(nullptr, ENAMETOOLONG);
            folder = own;
            named = useFolder(folder.view());
        }
        if (named != Folder::usable) return false;
        sweep(folderFd_);
        return true;
    }

    bool openExisting(const char* subfolder, const char* name, unsigned long long& size) override {
        closeFd(existingFd_);
        const int dir = folderFor(subfolder);
        if (dir < 0) return false;
        // Without blocking and without following a link: a FIFO or a link
        // planted there is simply not it.
        const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
            st.st_uid != geteuid()) {
            close(fd);
            return false;
        }
        existingFd_ = fd;
        size = static_cast<unsigned long long>(st.st_size);
        return true;
    }

    long long readExisting(unsigned char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t n = read(existingFd_, buffer, capacity);
            if (n >= 0 || errno != EINTR) return n;
        }
    }

    void closeExisting() override { closeFd(existingFd_); }

    bool writeScratch(const char* subfolder, const char* name, const unsigned char* data,
                      std::size_t size, PathText& scratch) override {
        const int dir = folderFor(subfolder);
        if (dir < 0) return false;
        int fd = -1;
        for (unsigned attempt = 0; fd < 0 && attempt < kScratchAttempts; ++attempt) {
            if (!scratchName(name, static_cast<unsigned long long>(getpid()), randomNumber(),
                             scratch)) {
                return failed(name, ENAMETOOLONG);
            }
            fd = openat(dir, scratch.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
            if (fd < 0 && errno != EEXIST) return failed(name, errno);
        }
        if (fd < 0) return failed(name, EEXIST);

        bool ok = isLoneRegularFile(fd) && writeAll(fd, data, size);
        int error = errno;
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok) return true;
        unlinkat(dir, scratch.c_str(), 0);
        return failed(name, error);
    }

    // A rename never waits for readers here: nothing is ever busy.
    Replace replace(const char* subfolder, const char* scratch, const char* name) override {
        const int dir = folderFor(subfolder);
        if (dir >= 0 && renameat(dir, scratch, dir, name) == 0) return Replace::done;
        if (dir >= 0) failed(name, errno);
        return Replace::failed;
    }

    void discard(const char* subfolder, const char* scratch) override {
        const int dir = folderFor(subfolder);
        if (dir >= 0) unlinkat(dir, scratch, 0);
    }

    unsigned long long steadyMs() override { return clockMs(CLOCK_MONOTONIC); }

    void pause(unsigned milliseconds) override {
        timespec step = {static_cast<time_t>(milliseconds / 1000),
                         static_cast<long>(milliseconds % 1000) * 1000000L};
        while (nanosleep(&step, &step) != 0 && errno == EINTR) {
        }
    }

    bool openInBrowser(const char* path) override {
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
#ifdef POSIX_SPAWN_SETSID
        // Its own session, so closing the terminal does not take the browser.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
#endif
        // The browser it starts inherits these; left connected it would keep
        // anyone reading the launcher's output waiting until it closes.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        for (int fd = 0; fd <= 2; ++fd) {
            posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                             0);
        }
        char* argv[] = {const_cast<char*>(kOpener), const_cast<char*>(path), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, kOpener, &files, &attr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
        if (spawned != 0) return false;
        return openerAccepted(pid);
    }

    void showError(const char* title, const char* message, const char* where) override {
        std::fprintf(stderr, "%s: %s\n", title, message);
        if (!*where) {
            // A folder the start-up could not name (a TMPDIR too long to use).
            if (!problem_.empty()) std::fprintf(stderr, "%s\n", problem_.c_str());
        } else if (problem_.empty()) {
            std::fprintf(stderr, "%s\n", where);
        } else {
            std::fprintf(stderr, "%s (%s)\n", where, problem_.c_str());
        }
    }

    void showUnwritten(const char* folder, const EmbeddedFile* const* files,
                       std::size_t count) override {
        std::fprintf(stderr,
                     "%s: These voice pack files could not be written; the page opens without "
                     "them.\n%s%s (%s)\n",
                     kMessageTitle, kWriteFailedWhere, folder, std::strerror(lastError_));
        for (std::size_t i = 0; i < count; ++i) {
            const EmbeddedFile& file = *files[i];
            std::fprintf(stderr, "  %s%s%s\n", file.folder, *file.folder ? "/" : "", file.name);
        }
    }

  private:
    // unsafe: someone else could change what is in it, or it is not the
    // user's to open; failed: it cannot be had at all (no temp folder, no
    // permission to make anything in it), so no other would do.
    enum class Folder { usable, unsafe, failed };

    // Takes the folder at `path` (ending in '/') as the one to write into,
    // made when missing; otherwise notes the problem.
    Folder useFolder(std::string_view path) {
        closeFd(subFd_);
        subName_.clear();
        closeFd(folderFd_);
        std::string name(path);
        while (name.size() > 1 && name.back() == '/') name.pop_back();
        const std::size_t slash = name.rfind('/');
        // The temp folder itself may be reached through links (macOS's /tmp
        // is one): that is the user's own setting. Only the last step may not.
        const std::string parentPath = slash == std::string::npos ? "."
                                       : slash == 0               ? "/"
                                                                  : name.substr(0, slash);
        if (slash != std::string::npos) name.erase(0, slash + 1);
        int parent = open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0) return failedFolder(errno);
        if (mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
            const int error = errno;
            closeFd(parent);
            return failedFolder(error);
        }
        // The name exists now. Whatever keeps it from opening as a folder
        // (a link, a file, another user's folder closed to this one) makes
        // it someone else's.
        int fd = openat(parent, name.c_str(), kDirectoryFlags);
        const int error = errno;
        closeFd(parent);
        if (fd < 0) {
            problem_ = error == ELOOP     ? "a symbolic link"
                       : error == ENOTDIR ? "not a folder"
                                          : std::strerror(error);
            return Folder::unsafe;
        }
        struct stat st;
        if (fstat(fd, &st) != 0) {
            const int statError = errno;
            closeFd(fd);
            return failedFolder(statError);
        }
        if (st.st_uid != geteuid()) {
            problem_ = "owned by another user";
        } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            problem_ = "others may write into it";
        } else {
            problem_.clear();
            folderFd_ = fd;
            return Folder::usable;
        }
        closeFd(fd);
        return Folder::unsafe;
    }

    Folder failedFolder(int error) {
        failed(nullptr, error);
        return Folder::failed;
    }

    // quorbel-filter-<uid>/ beside the folder at `path`.
    static bool ownFolder(std::string_view path, PathText& out) {
        while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
        out.clear();
        return out.append(path) && out.append('-') &&
               out.append(std::to_string(static_cast<unsigned long>(geteuid()))) && out.append('/');
    }

    // The handle of a sub-folder of the opened folder ("" is the folder
    // itself), made when missing. Files come grouped by sub-folder, so one
    // handle at a time is enough.
    int folderFor(const char* subfolder) {
        if (folderFd_ < 0) return -1;
        if (!*subfolder) return folderFd_;
        if (subName_ == subfolder) return subFd_;
        closeFd(subFd_);
        subName_ = subfolder;
        if (mkdirat(folderFd_, subfolder, 0700) != 0 && errno != EEXIST) {
            failed(subfolder, errno);
            return -1;
        }
        subFd_ = openat(folderFd_, subfolder, kDirectoryFlags);
        if (subFd_ < 0) {
            failed(subfolder, errno);
        } else {
            sweep(subFd_);
        }
        return subFd_;
    }

    // Removes the scratch files in the folder that no running start is
    // writing: left by starts that were killed, or by an earlier process
    // that had this one's number.
    static void sweep(int dirFd) {
        const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
        if (!dir) {
            if (listFd >= 0) close(listFd);
            return;
        }
        const unsigned long long self = static_cast<unsigned long long>(getpid());
        const long long now = static_cast<long long>(std::time(nullptr));
        while (const dirent* entry = readdir(dir)) {
            unsigned long long writer = 0;
            struct stat st;
            if (!scratchWriter(entry->d_name, writer) ||
                fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(st.st_mode)) {
                continue;
            }
            const long long age = now - static_cast<long long>(st.st_mtime);
            if (abandonedScratch(writer, processRunning(writer), self,
                                 age > 0 ? static_cast<unsigned long long>(age) : 0)) {
                unlinkat(dirFd, entry->d_name, 0);
            }
        }
        closedir(dir);
    }

    static bool processRunning(unsigned long long process) {
        if (process == 0 || process > static_cast<unsigned long long>(INT_MAX)) return false;
        return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
    }

    static unsigned long long randomNumber() {
        unsigned long long number = 0;
        if (getentropy(&number, sizeof number) == 0) return number;
        // No random source: the clock in nanoseconds still differs between
        // attempts and between processes started together.
        timespec now = {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<unsigned long long>(now.tv_nsec) ^
               static_cast<unsigned long long>(now.tv_sec) << 30;
    }

    // The scratch file was made by this call, so this only guards against a
    // system that lets a name turn into something else under O_EXCL.
    static bool isLoneRegularFile(int fd) {
        struct stat st;
        if (fstat(fd, &st) != 0) return false;
        if (S_ISREG(st.st_mode) && st.st_nlink == 1) return true;
        errno = EEXIST;
        return false;
    }

    static bool writeAll(int fd, const unsigned char* data, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = write(fd, data + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) errno = EIO;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    bool failed(const char* what, int error) {
        lastError_ = error;
        problem_ = what ? std::string(what) + ": " + std::strerror(error) : std::strerror(error);
        return false;
    }

    // The opener's exit status decides; one still running after the verdict
    // time, measured on the steady clock, has accepted.
    bool openerAccepted(pid_t pid) {
        const bool waitForExit = std::getenv(kWaitForOpener) != nullptr;
        const unsigned long long start = steadyMs();
        for (;;) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, waitForExit ? 0 : WNOHANG);
            if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (done < 0 && errno != EINTR) return false;
            if (done == 0 && steadyMs() - start >= kOpenerVerdictMs) return true;
            if (done == 0) pause(1);
        }
    }

    int folderFd_ = -1;
    int subFd_ = -1;
    int existingFd_ = -1;
    std::string subName_;
    std::string problem_;  // why the last folder or file step failed
    int lastError_ = 0;
};

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) would end the process
    // with SIGXFSZ, and one to a stderr pipe nobody reads any more with
    // SIGPIPE, before a scratch file could be removed or a message given.
    // Ignored, those writes fail with EFBIG and EPIPE like any other and
    // take the write failure's path (no scratch file left, exit code 1).
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    // Windows hands the program one command-line tail; here the arguments
    // joined by single blanks play that part ("en", "tw", anything else).
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    quorbel::PosixPlatform platform;
    return quorbel::runLauncher(platform, tail, quorbel::kEmbeddedPages, quorbel::kEmbeddedPacks);
}
