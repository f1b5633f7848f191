#include "launcher.h"

#include <cstring>

namespace quorbel {
namespace {

// Blank or control character, read as an unsigned byte so that the bytes of
// non-ASCII names (>= 0x80) belong to the name rather than ending it.
bool isSeparatorByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The message, with the path it concerns on the line after it (when known).
int fail(Platform& platform, const char* message, const char* whereLabel, const PathText* path) {
    PathText where;
    if (path && !path->view().empty() &&
        !(where.append(whereLabel) && where.append(path->view()))) {
        where.clear();
    }
    platform.showError(kMessageTitle, message, where.c_str());
    return 1;
}

bool writeAll(Platform& platform, const FileSet& set) {
    for (std::size_t i = 0; i < set.count; ++i) {
        const EmbeddedFile& file = set.files[i];
        if (!platform.writeFile(file.folder, file.name, file.payload.data, file.payload.size)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool PathText::append(std::string_view part) {
    if (part.size() > kCapacity - size_) return false;
    std::memcpy(text_ + size_, part.data(), part.size());
    size_ += part.size();
    text_[size_] = '\0';
    return true;
}

bool PathText::appendHex(unsigned long long number) {
    char digits[2 * sizeof number];
    std::size_t n = 0;
    do {
        digits[sizeof digits - ++n] = "0123456789abcdef"[number & 15];
        number >>= 4;
    } while (number != 0);
    return append(std::string_view(digits + sizeof digits - n, n));
}

std::string_view commandTail(std::string_view commandLine) {
    std::size_t i = 0;
    bool quoted = false;
    for (; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && isSeparatorByte(c)) {
            break;
        }
    }
    while (i < commandLine.size() && isSeparatorByte(commandLine[i])) ++i;
    commandLine.remove_prefix(i);
    return commandLine;
}

std::size_t pageForTail(std::string_view tail) {
    if (tail == "en") return 1;
    if (tail == "tw") return 2;
    return 0;
}

bool pageFolder(std::string_view tempFolder, char separator, PathText& out) {
    out.clear();
    if (tempFolder.empty() || !out.append(tempFolder)) return false;
    // Windows always ends its temp path in a backslash; TMPDIR often has no
    // trailing slash.
    if (tempFolder.back() != separator && !out.append(separator)) return false;
    return out.append(kFolderName) && out.append(separator);
}

bool scratchName(std::string_view name, unsigned long long process, unsigned attempt,
                 PathText& out) {
    out.clear();
    return out.append('.') && out.append(name) && out.append('.') && out.appendHex(process) &&
           out.append('-') && out.appendHex(attempt) && out.append(".tmp");
}

int runLauncher(Platform& platform, std::string_view tail, const FileSet& pages,
                const FileSet& packs) {
    PathText temp;
    PathText folder;
    if (!platform.tempFolder(temp) || !pageFolder(temp.view(), platform.separator(), folder)) {
        return fail(platform, kWriteFailed, kWriteFailedWhere, nullptr);
    }
    // The pages first: whatever goes wrong with the packs afterwards, the
    // pages on disk are the ones this launcher carries.
    if (!platform.openFolder(folder) || !writeAll(platform, pages) || !writeAll(platform, packs)) {
        return fail(platform, kWriteFailed, kWriteFailedWhere, &folder);
    }

    // A page set without the asked-for page falls back to its first page, as
    // any other tail does.
    std::size_t chosen = pageForTail(tail);
    if (chosen >= pages.count) chosen = 0;
    PathText path = folder;
    if (pages.count == 0 || !path.append(pages.files[chosen].name)) {
        return fail(platform, kOpenFailed, "", nullptr);
    }
    if (!platform.openInBrowser(path.c_str())) {
        return fail(platform, kOpenFailed, kOpenFailedWhere, &path);
    }
    return 0;
}

}  // namespace quorbel
