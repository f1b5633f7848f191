// boxreader TITLE-HEX SECONDS: waits up to SECONDS for a top-level window with
// that exact title and prints the texts of its static controls (the message of
// a message box), one per line, UTF-8. Exit 1 when no such window appears.
#include <cstdio>
#include <cwchar>

#include "common.h"

namespace {

BOOL CALLBACK collect(HWND child, LPARAM out) {
    wchar_t cls[32] = {};
    GetClassNameW(child, cls, 32);
    if (_wcsicmp(cls, L"Static") == 0) {
        wchar_t text[512] = {};
        if (GetWindowTextW(child, text, 512) > 0) {
            *reinterpret_cast<std::string*>(out) += toUtf8(text) + "\n";
        }
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::string title;
    if (argc != 3 || !fromHex(argv[1], title)) {
        std::fprintf(stderr, "usage: boxreader HEX-OF-TITLE SECONDS\n");
        return 2;
    }
    const std::wstring wideTitle = fromUtf8(title);
    const DWORD deadline = GetTickCount() + 1000 * static_cast<DWORD>(_wtoi(argv[2]));
    while (GetTickCount() < deadline) {
        if (HWND box = FindWindowW(nullptr, wideTitle.c_str())) {
            std::string texts;
            EnumChildWindows(box, collect, reinterpret_cast<LPARAM>(&texts));
            if (!texts.empty()) {
                writeOut(texts);
                return 0;
            }
        }
        Sleep(50);
    }
    return 1;
}
