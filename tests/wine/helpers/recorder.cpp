// recorder LOG PATH: registered as the .html "open" handler; appends the path
// it was asked to open (UTF-8, one line) to LOG, so the suite can see what the
// shell was handed.
#include "common.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) return 2;
    HANDLE log = CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return 3;
    const std::string line = toUtf8(argv[2]) + "\n";
    DWORD n = 0;
    const BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &n, nullptr);
    CloseHandle(log);
    return ok ? 0 : 4;
}
