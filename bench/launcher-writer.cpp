// launcher-writer: the yardstick for the launcher benchmark under Wine. It
// writes the same embedded files (pages, then voice packs) to the same folder
// and does nothing else (no scratch names, no shell, no message), so the
// ratio of the launcher's time to this one's is the launcher's own overhead.
#define WIN32_LEAN_AND_MEAN
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "launcher.h"

namespace {

bool writeFile(const wchar_t* folder, const quorbel::EmbeddedFile& file) {
    wchar_t path[MAX_PATH + 128];
    lstrcpyW(path, folder);
    wchar_t* end = path + lstrlenW(path);
    if (*file.folder) {
        end += MultiByteToWideChar(CP_UTF8, 0, file.folder, -1, end, 64) - 1;
        CreateDirectoryW(path, nullptr);
        *end++ = L'\\';
    }
    MultiByteToWideChar(CP_UTF8, 0, file.name, -1, end, 64);
    HANDLE handle =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(file.payload.size);
    const BOOL ok = WriteFile(handle, file.payload.data, size, &written, nullptr);
    CloseHandle(handle);
    return ok && written == size;
}

bool writeAll(const wchar_t* folder, const quorbel::FileSet& set) {
    for (std::size_t i = 0; i < set.count; ++i) {
        if (!writeFile(folder, set.files[i])) return false;
    }
    return true;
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
    return writeAll(folder, quorbel::kEmbeddedPages) && writeAll(folder, quorbel::kEmbeddedPacks)
               ? 0
               : 1;
}
