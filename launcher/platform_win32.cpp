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
// shellapi.h needs the types of windows.h.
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

}  // namespace

namespace quorbel {
namespace {

// Scratch names already taken (left by a launcher that was ended mid-write)
// are skipped; this many tries is plenty.
constexpr unsigned kScratchAttempts = 16;

class Win32Platform final : public Platform {
  public:
    Win32Platform() : Platform('\\') {}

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
        return true;
    }

    // Written under a scratch name beside the target, then moved over it: a
    // browser opening the page meanwhile sees the old file or the new one,
    // never a part. A target held open by another program cannot be
    // replaced, which fails the write as before.
    bool writeFile(const char* subfolder, const char* name, const unsigned char* data,
                   std::size_t size) override {
        // WriteFile counts in 32 bits; a larger payload would be cut short
        // and still look complete.
        if (size > MAXDWORD) return false;
        PathText dir = folder_;
        if (*subfolder) {
            if (!dir.append(subfolder) || !dir.append('\\')) return false;
            if (subfolder_.view() != subfolder) {
                CreateDirectoryW(Wide(dir.c_str()).get(), nullptr);
                subfolder_.clear();
                subfolder_.append(subfolder);
            }
        }
        PathText target = dir;
        if (!target.append(name)) return false;
        const Wide targetPath(target.c_str());
        PathText scratch;
        PathText scratchPath;
        for (unsigned attempt = 0; attempt < kScratchAttempts; ++attempt) {
            scratchPath = dir;
            if (!scratchName(name, GetCurrentProcessId(), attempt, scratch) ||
                !scratchPath.append(scratch.view())) {
                return false;
            }
            const Wide path(scratchPath.c_str());
            const NewFile result = writeNewFile(path.get(), data, static_cast<DWORD>(size));
            if (result == NewFile::nameTaken) continue;
            if (result == NewFile::notCreated) return false;
            if (result == NewFile::written &&
                MoveFileExW(path.get(), targetPath.get(), MOVEFILE_REPLACE_EXISTING)) {
                return true;
            }
            DeleteFileW(path.get());
            return false;
        }
        return false;
    }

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

  private:
    PathText folder_;
    PathText subfolder_;  // the sub-folder made last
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
