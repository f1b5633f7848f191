// holder HEX-PATH: opens the file (creating it if needed) with share mode 0,
// as another program holding it would, prints "held", and keeps it open until
// its standard input closes.
#include <cstdio>

#include "common.h"

int wmain(int argc, wchar_t** argv) {
    std::string path;
    if (argc != 2 || !fromHex(argv[1], path)) {
        std::fprintf(stderr, "usage: holder HEX-OF-PATH\n");
        return 2;
    }
    HANDLE file = CreateFileW(fromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "holder: cannot open (%lu)\n", GetLastError());
        return 3;
    }
    writeOut("held\n");
    char buffer[64];
    DWORD n = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &n, nullptr) && n > 0) {
    }
    CloseHandle(file);
    return 0;
}
