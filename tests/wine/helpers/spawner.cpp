// spawner HEX [NAME-HEX VALUE-HEX]: starts the process whose complete command
// line is the UTF-8 text HEX encodes, exactly as given (wine would re-quote a
// plain argument), optionally with one environment variable set for it; waits
// for it and exits with its exit code, 250 if it cannot be started.
#include <cstdio>

#include "common.h"

int wmain(int argc, wchar_t** argv) {
    std::string commandLine;
    std::string name, value;
    if ((argc != 2 && argc != 4) || !fromHex(argv[1], commandLine) ||
        (argc == 4 && (!fromHex(argv[2], name) || !fromHex(argv[3], value)))) {
        std::fprintf(stderr, "usage: spawner HEX-OF-COMMAND-LINE [HEX-OF-NAME HEX-OF-VALUE]\n");
        return 251;
    }
    if (argc == 4) SetEnvironmentVariableW(fromUtf8(name).c_str(), fromUtf8(value).c_str());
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
