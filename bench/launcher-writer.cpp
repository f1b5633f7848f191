// launcher-writer: the yardstick for the launcher benchmark under Wine. It
// writes the same three embedded pages to the same folder in the same way and
// does nothing else (no shell, no message), so the ratio of the launcher's
// time to this one's is the launcher's own overhead.
#define WIN32_LEAN_AND_MEAN
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "launcher.h"

namespace {

bool writePage(const wchar_t* folder, const wchar_t* name, const quorbel::Payload& page) {
    wchar_t path[MAX_PATH + 64];
    lstrcpyW(path, folder);
    lstrcatW(path, name);
    HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, page.data, static_cast<DWORD>(page.size), &written, nullptr);
    CloseHandle(file);
    return ok && written == page.size;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH) return 1;
    wchar_t folder[MAX_PATH + 32];
    lstrcpyW(folder, temp);
    lstrcatW(folder, L"quorbel-filter\\");
    CreateDirectoryW(folder, nullptr);
    const quorbel::PageSet& pages = quorbel::kEmbeddedPages;
    return writePage(folder, L"filter-zh.html", pages.zh) &&
                   writePage(folder, L"filter-en.html", pages.en) &&
                   writePage(folder, L"filter-zh-tw.html", pages.zhTw)
               ? 0
               : 1;
}
