// spawner HEX: starts the process whose complete command line is the UTF-8
// text HEX encodes, exactly as given (wine would re-quote a plain argument),
// waits for it and exits with its exit code; 250 if it cannot be started.
#include <cstdio>

#include "common.h"

int wmain(int argc, wchar_t** argv) {
    std::string commandLine;
    if (argc != 2 || !fromHex(argv[1], commandLine)) {
        std::fprintf(stderr, "usage: spawner HEX-OF-COMMAND-LINE\n");
        return 251;
    }
    std::wstring wide = fromUtf8(commandLine);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &wide[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
        std::fprintf(stderr, "spawner: CreateProcessW failed (%lu)\n", GetLastError());
        return 250;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 250;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}
