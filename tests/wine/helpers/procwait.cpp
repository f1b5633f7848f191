// procwait NAME SECONDS: waits until no process with that executable name is
// left (up to SECONDS). The .html handler runs on its own after the launcher
// exits; once none is left, its log is complete. Exit 1 on timeout.
#include <cwchar>

#include "common.h"

namespace {

bool running(const wchar_t* name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        found = _wcsicmp(entry.szExeFile, name) == 0;
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const DWORD deadline = GetTickCount() + 1000 * static_cast<DWORD>(_wtoi(argv[2]));
    while (running(argv[1])) {
        if (GetTickCount() > deadline) return 1;
        Sleep(20);
    }
    return 0;
}
