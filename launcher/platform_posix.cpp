// The launcher on Linux and macOS: pages go to $TMPDIR (or /tmp) under
// quorbel-filter/, the chosen one is handed to xdg-open (macOS: open), and
// failures are printed on stderr. Same messages and exit codes as on Windows.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

class PosixPlatform final : public Platform {
  public:
    PosixPlatform() : Platform('/') {}

    bool tempFolder(PathText& out) override {
        const char* dir = std::getenv("TMPDIR");
        return out.append(dir && *dir ? dir : "/tmp");
    }

    void createFolder(const char* path) override {
        mkdir(path, 0700);
        // In a shared /tmp the folder may belong to someone else or be a
        // symbolic link planted there; writing into it would let that person
        // swap the pages the browser is about to open. lstat gets the name
        // without its trailing slash, which would make it follow a link.
        std::string folder(path);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        struct stat st;
        folderIsOurs_ =
            lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
    }

    bool writeFile(const char* path, const unsigned char* data, std::size_t size) override {
        if (!folderIsOurs_) return false;
        const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = write(fd, data + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        const bool closed = close(fd) == 0;
        return closed && done == size;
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

    void showError(const char* title, const char* message) override {
        std::fprintf(stderr, "%s: %s\n", title, message);
    }

  private:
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

    bool folderIsOurs_ = false;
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
    return quorbel::runLauncher(platform, tail, quorbel::kEmbeddedPages);
}
