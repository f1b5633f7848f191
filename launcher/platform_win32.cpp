// The launcher as a Windows GUI program: no console, no window of its own, no
// message loop. Wide (UTF-16) strings exist only in this file: the portable
// start-up works in UTF-8 and every path is converted right at the Win32 call,
// so temp folders with characters outside the ANSI code page work.
#define WIN32_LEAN_AND_MEAN
#define STRICT
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// These need the types of windows.h.
#include <aclapi.h>
#include <ntsecapi.h>
#include <shellapi.h>

#include "launcher.h"

namespace {

// A UTF-8 text from the start-up as a NUL-terminated wide string. Everything
// it is given was converted from UTF-16 here or is ASCII, so it always
// converts and fits.
class Wide {
  public:
    explicit Wide(const char* utf8) {
        const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, text_,
                                          static_cast<int>(sizeof text_ / sizeof text_[0]));
        if (n <= 0) text_[0] = L'\0';
    }
    const wchar_t* get() const { return text_; }

  private:
    wchar_t text_[quorbel::PathText::kCapacity + 1];
};

enum class NewFile { written, nameTaken, notCreated, writeFailed };

// Creates `path`, which must not exist yet, and writes the whole buffer with
// one call; the handle is closed whatever the write did, and only the full
// count is success.
NewFile writeNewFile(const wchar_t* path, const void* data, DWORD size) {
    HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::nameTaken
                                                                           : NewFile::notCreated;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, data, size, &written, nullptr);
    CloseHandle(file);
    return ok && written == size ? NewFile::written : NewFile::writeFailed;
}

// Who this process is: the token's user, and the owner it gives new files
// (an elevated administrator's files belong to the Administrators group).
// Read once; both stay null when the token cannot be read, and then no file
// counts as the user's own.
class UserSids {
  public:
    UserSids() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD needed = 0;
        if (GetTokenInformation(token, TokenUser, user_, sizeof user_, &needed)) {
            userSid_ = reinterpret_cast<TOKEN_USER*>(user_)->User.Sid;
        }
        if (GetTokenInformation(token, TokenOwner, owner_, sizeof owner_, &needed)) {
            ownerSid_ = reinterpret_cast<TOKEN_OWNER*>(owner_)->Owner;
        }
        CloseHandle(token);
    }

    // Whether the file open as `file` (with READ_CONTROL) belongs to this user.
    bool own(HANDLE file) const {
        if (!userSid_ && !ownerSid_) return false;
        PSID owner = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                            nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
            return false;
        }
        const bool mine = owner && ((userSid_ && EqualSid(owner, userSid_)) ||
                                    (ownerSid_ && EqualSid(owner, ownerSid_)));
        LocalFree(descriptor);
        return mine;
    }

  private:
    alignas(void*) unsigned char user_[256] = {};
    alignas(void*) unsigned char owner_[256] = {};
    PSID userSid_ = nullptr;
    PSID ownerSid_ = nullptr;
};

// Seconds since 1601 from a file time (100 ns units).
unsigned long long fileTimeSeconds(const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime) /
           10000000ULL;
}

bool processRunning(unsigned long long id) {
    if (id == 0 || id > MAXDWORD) return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    // A process this user may not open is still somebody's running process.
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

unsigned long long randomNumber() {
    unsigned long long number = 0;
    if (RtlGenRandom(&number, sizeof number)) return number;
    // No random source: the tick counter still differs between attempts.
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<unsigned long long>(counter.QuadPart);
}

}  // namespace

namespace quorbel {
namespace {

// A scratch name taken already is all but impossible with a random part;
// a few tries cover a random source that repeats.
constexpr unsigned kScratchAttempts = 8;

class Win32Platform final : public Platform {
  public:
    Win32Platform() : Platform('\\') {}
    ~Win32Platform() { closeExisting(); }

    bool tempFolder(PathText& out) override {
        wchar_t buffer[MAX_PATH];  // 260 wide characters
        const DWORD length = GetTempPathW(MAX_PATH, buffer);
        // 0 is failure; a length that does not fit is the size it would
        // need, and the buffer then holds nothing usable.
        if (length == 0 || length >= MAX_PATH) return false;
        // Refuses text that is not valid UTF-16 (a lone surrogate): such a
        // name could not be converted back to the same folder.
        char utf8[3 * MAX_PATH + 1];
        const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, buffer, -1, utf8,
                                          sizeof utf8, nullptr, nullptr);
        return n > 0 && out.append(utf8);
    }

    // The result does not matter: the folder normally exists from an earlier
    // run, and a real problem shows up as a failed write right after.
    bool openFolder(PathText& folder) override {
        CreateDirectoryW(Wide(folder.c_str()).get(), nullptr);
        folder_ = folder;
        sweep(folder_);
        return true;
    }

    // Only a plain file of this user's with no other name counts: not a
    // link or junction (opened as itself, not followed), not a folder.
    // Shared for reading and deleting, so that another start may still
    // replace it meanwhile; a program that holds it without sharing keeps
    // it from being checked, and it is then written as any other.
    bool openExisting(const char* subfolder, const char* name, unsigned long long& size) override {
        closeExisting();
        PathText path;
        if (!dirFor(subfolder, path) || !path.append(name)) return false;
        HANDLE file =
            CreateFileW(Wide(path.c_str()).get(), GENERIC_READ | READ_CONTROL,
                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(file, &info) ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            info.nNumberOfLinks != 1 || !user_.own(file)) {
            CloseHandle(file);
            return false;
        }
        size = static_cast<unsigned long long>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
        existing_ = file;
        return true;
    }

    long long readExisting(unsigned char* buffer, std::size_t capacity) override {
        DWORD n = 0;
        const DWORD ask = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        if (!ReadFile(existing_, buffer, ask, &n, nullptr)) return -1;
        return n;
    }

    void closeExisting() override {
        if (existing_ != INVALID_HANDLE_VALUE) CloseHandle(existing_);
        existing_ = INVALID_HANDLE_VALUE;
    }

    // Written under a scratch name beside the target, which replace() then
    // moves over it: a browser opening the page meanwhile sees the old file
    // or the new one, never a part.
    bool writeScratch(const char* subfolder, const char* name, const unsigned char* data,
                      std::size_t size, PathText& scratch) override {
        // WriteFile counts in 32 bits; a larger payload would be cut short
        // and still look complete.
        if (size > MAXDWORD) return false;
        PathText dir;
        if (!dirFor(subfolder, dir)) return false;
        for (unsigned attempt = 0; attempt < kScratchAttempts; ++attempt) {
            PathText path = dir;
            if (!scratchName(name, GetCurrentProcessId(), randomNumber(), scratch) ||
                !path.append(scratch.view())) {
                return false;
            }
            const Wide wide(path.c_str());
            const NewFile result = writeNewFile(wide.get(), data, static_cast<DWORD>(size));
            if (result == NewFile::written) return true;
            if (result == NewFile::nameTaken) continue;
            if (result == NewFile::writeFailed) DeleteFileW(wide.get());
            return false;
        }
        return false;
    }

    // A target that another program has open (another start checking it, a
    // browser reading it, a virus scanner) cannot be replaced for now.
    Replace replace(const char* subfolder, const char* scratch, const char* name) override {
        PathText from;
        PathText to;
        if (!dirFor(subfolder, from)) return Replace::failed;
        to = from;
        if (!from.append(scratch) || !to.append(name)) return Replace::failed;
        if (MoveFileExW(Wide(from.c_str()).get(), Wide(to.c_str()).get(),
                        MOVEFILE_REPLACE_EXISTING)) {
            return Replace::done;
        }
        const DWORD error = GetLastError();
        return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                       error == ERROR_LOCK_VIOLATION
                   ? Replace::busy
                   : Replace::failed;
    }

    void discard(const char* subfolder, const char* scratch) override {
        PathText path;
        if (dirFor(subfolder, path) && path.append(scratch)) {
            DeleteFileW(Wide(path.c_str()).get());
        }
    }

    unsigned long long steadyMs() override { return GetTickCount64(); }

    void pause(unsigned milliseconds) override { Sleep(milliseconds); }

    bool openInBrowser(const char* path) override {
        const HINSTANCE result =
            ShellExecuteW(nullptr, L"open", Wide(path).get(), nullptr, nullptr, SW_SHOWNORMAL);
        // ShellExecute reports success as a value greater than 32; 32 and
        // below are its error codes (31: no program is associated).
        return reinterpret_cast<INT_PTR>(result) > 32;
    }

    // The box shows the message alone, as it always has.
    void showError(const char* title, const char* message, const char*) override {
        MessageBoxW(nullptr, Wide(message).get(), Wide(title).get(), MB_ICONERROR);
    }

    // No console to say it on, and a box would stop the page from opening:
    // the page says beside each preview and download that its file is
    // missing.
    void showUnwritten(const char*, const EmbeddedFile* const*, std::size_t) override {}

  private:
    // The folder a file of `subfolder` goes into, ending in a backslash;
    // made (and swept) when first used.
    bool dirFor(const char* subfolder, PathText& dir) {
        dir = folder_;
        if (!*subfolder) return true;
        if (!dir.append(subfolder) || !dir.append('\\')) return false;
        if (subfolder_.view() != subfolder) {
            CreateDirectoryW(Wide(dir.c_str()).get(), nullptr);
            subfolder_.clear();
            subfolder_.append(subfolder);
            sweep(dir);
        }
        return true;
    }

    // Removes the scratch files in `dir` that no running start is writing.
    static void sweep(const PathText& dir) {
        PathText pattern = dir;
        if (!pattern.append(".*.tmp")) return;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(Wide(pattern.c_str()).get(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        FILETIME nowTime;
        GetSystemTimeAsFileTime(&nowTime);
        const unsigned long long now = fileTimeSeconds(nowTime);
        const unsigned long long self = GetCurrentProcessId();
        do {
            if (found.dwFileAttributes &
                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
                continue;
            }
            char name[3 * MAX_PATH + 1];
            if (WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name, sizeof name, nullptr,
                                    nullptr) <= 0) {
                continue;
            }
            unsigned long long writer = 0;
            const unsigned long long written = fileTimeSeconds(found.ftLastWriteTime);
            PathText path = dir;
            if (scratchWriter(name, writer) &&
                abandonedScratch(writer, processRunning(writer), self,
                                 now > written ? now - written : 0) &&
                path.append(name)) {
                DeleteFileW(Wide(path.c_str()).get());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }

    PathText folder_;
    PathText subfolder_;  // the sub-folder made last
    HANDLE existing_ = INVALID_HANDLE_VALUE;
    UserSids user_;
};

}  // namespace
}  // namespace quorbel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // The tail is cut from the process's own wide command line by the
    // launcher's rule, after converting it to UTF-8 here: the rule that runs
    // is the one the tests pin down, and no code page can mangle a path. A
    // command line holds at most 32,767 UTF-16 units, three UTF-8 bytes each
    // at most; invalid UTF-16 becomes U+FFFD, which is no separator either.
    // On the stack: a static buffer would be stored in the exe, zeros and all.
    char commandLine[3 * 32768];
    const wchar_t* wide = GetCommandLineW();
    const int n = wide ? WideCharToMultiByte(CP_UTF8, 0, wide, -1, commandLine,
                                             static_cast<int>(sizeof commandLine), nullptr, nullptr)
                       : 0;
    if (n <= 0) commandLine[0] = '\0';
    quorbel::Win32Platform platform;
    return quorbel::runLauncher(platform, quorbel::commandTail(commandLine),
                                quorbel::kEmbeddedPages, quorbel::kEmbeddedPacks);
}
