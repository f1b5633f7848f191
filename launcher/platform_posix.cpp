// The launcher on Linux and macOS: pages and packs go to $TMPDIR (or /tmp)
// under quorbel-filter/, the chosen page is handed to xdg-open (macOS: open),
// and failures are printed on stderr with the folder or page they concern.
// Same messages and exit codes as on Windows.
//
// A shared /tmp is written into with care. The folder is opened once as a
// directory handle and every file is made relative to it; a folder that
// another user owns, that others may write into, or that is no folder at all
// (a link, a file) is not used: the launcher takes a folder of the user's own
// beside it instead (quorbel-filter-<uid>, made 0700), and fails when that
// one is no better. A file that is already the user's own and holds the right
// bytes is left as it is; any other is written under a fresh scratch name and
// renamed over its target, so a browser never opens a half-written page and
// whatever was planted at the target (a link, a FIFO, a hard link to
// someone's file) is replaced, never written through.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
constexpr long kOpenerVerdictMs = 1500;

// Scratch names already taken (left by a launcher that was killed, or made
// by someone else) are skipped; this many tries is plenty.
constexpr unsigned kScratchAttempts = 16;

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

class PosixPlatform final : public Platform {
  public:
    PosixPlatform() : Platform('/') {}
    ~PosixPlatform() {
        closeFd(subFd_);
        closeFd(folderFd_);
    }

    bool tempFolder(PathText& out) override {
        const char* dir = std::getenv("TMPDIR");
        return out.append(dir && *dir ? dir : "/tmp");
    }

    bool openFolder(PathText& folder) override {
        const Folder named = useFolder(folder.view());
        if (named != Folder::unsafe) return named == Folder::usable;
        PathText own;
        if (!ownFolder(folder.view(), own)) return false;
        folder = own;
        return useFolder(folder.view()) == Folder::usable;
    }

    bool writeFile(const char* subfolder, const char* name, const unsigned char* data,
                   std::size_t size) override {
        const int dir = folderFor(subfolder);
        if (dir < 0) return false;
        // A start after the first finds most files as they should be; leaving
        // those alone spares the disk megabytes of voice packs on every start.
        if (alreadyHolds(dir, name, data, size)) return true;
        PathText scratch;
        int fd = -1;
        for (unsigned attempt = 0; fd < 0 && attempt < kScratchAttempts; ++attempt) {
            if (!scratchName(name, static_cast<unsigned long long>(getpid()), attempt, scratch)) {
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
        if (ok && renameat(dir, scratch.c_str(), dir, name) == 0) return true;
        if (ok) error = errno;
        unlinkat(dir, scratch.c_str(), 0);
        return failed(name, error);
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
        if (!*where) return;
        if (problem_.empty()) {
            std::fprintf(stderr, "%s\n", where);
        } else {
            std::fprintf(stderr, "%s (%s)\n", where, problem_.c_str());
        }
    }

  private:
    // unsafe: someone else could change what is in it; failed: it cannot be
    // had at all (no temp folder, no permission), so no other would do.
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
        int fd = openat(parent, name.c_str(), kDirectoryFlags);
        const int error = errno;
        closeFd(parent);
        if (fd < 0 && (error == ELOOP || error == ENOTDIR)) {
            problem_ = error == ELOOP ? "a symbolic link" : "not a folder";
            return Folder::unsafe;
        }
        if (fd < 0) return failedFolder(error);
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
        if (subFd_ >= 0 && subName_ == subfolder) return subFd_;
        closeFd(subFd_);
        subName_ = subfolder;
        if (mkdirat(folderFd_, subfolder, 0700) != 0 && errno != EEXIST) {
            failed(subfolder, errno);
            return -1;
        }
        subFd_ = openat(folderFd_, subfolder, kDirectoryFlags);
        if (subFd_ < 0) failed(subfolder, errno);
        return subFd_;
    }

    // True when `name` is already a file of the user's own, with no other name,
    // holding exactly these bytes. Opened without blocking and without
    // following a link: a FIFO or a link planted there is simply not it.
    static bool alreadyHolds(int dir, const char* name, const unsigned char* data,
                             std::size_t size) {
        const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st;
        const bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                          st.st_uid == geteuid() && static_cast<std::size_t>(st.st_size) == size &&
                          readsAs(fd, data, size);
        close(fd);
        return same;
    }

    static bool readsAs(int fd, const unsigned char* data, std::size_t size) {
        unsigned char buffer[64 * 1024];
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || static_cast<std::size_t>(n) > size - done ||
                std::memcmp(buffer, data + done, static_cast<std::size_t>(n)) != 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        unsigned char more;
        return read(fd, &more, 1) == 0;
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
        problem_ = what ? std::string(what) + ": " + std::strerror(error) : std::strerror(error);
        return false;
    }

    static bool openerAccepted(pid_t pid) {
        const timespec step = {0, 500 * 1000};
        for (long waited_us = 0; waited_us < kOpenerVerdictMs * 1000; waited_us += 500) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (done < 0 && errno != EINTR) return false;
            nanosleep(&step, nullptr);
        }
        return true;
    }

    int folderFd_ = -1;
    int subFd_ = -1;
    std::string subName_;
    std::string problem_;  // why the last folder or file step failed
};

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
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
