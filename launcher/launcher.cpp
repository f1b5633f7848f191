#include "launcher.h"

#include <cstring>

namespace quorbel {
namespace {

// Blank or control character, read as an unsigned byte so that the bytes of
// non-ASCII names (>= 0x80) belong to the name rather than ending it.
bool isSeparatorByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

int writeFailure(Platform& platform) {
    platform.showError(kMessageTitle, kWriteFailed);
    return 1;
}

}  // namespace

bool PathText::append(std::string_view part) {
    if (part.size() > kCapacity - size_) return false;
    std::memcpy(text_ + size_, part.data(), part.size());
    size_ += part.size();
    text_[size_] = '\0';
    return true;
}

bool Platform::tempFolder(PathText&) { return false; }
void Platform::createFolder(const char*) {}
bool Platform::writeFile(const char*, const unsigned char*, std::size_t) { return false; }
bool Platform::openInBrowser(const char*) { return false; }
void Platform::showError(const char*, const char*) {}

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

const char* pageForTail(std::string_view tail) {
    if (tail == "en") return kPageEn;
    if (tail == "tw") return kPageZhTw;
    return kPageZh;
}

bool pageFolder(std::string_view tempFolder, char separator, PathText& out) {
    out.clear();
    if (tempFolder.empty() || !out.append(tempFolder)) return false;
    // Windows always ends its temp path in a backslash; TMPDIR often has no
    // trailing slash.
    if (tempFolder.back() != separator && !out.append(separator)) return false;
    return out.append(kFolderName) && out.append(separator);
}

int runLauncher(Platform& platform, std::string_view tail, const PageSet& pages) {
    PathText temp;
    PathText folder;
    if (!platform.tempFolder(temp) || !pageFolder(temp.view(), platform.separator(), folder)) {
        return writeFailure(platform);
    }
    platform.createFolder(folder.c_str());

    const struct {
        const char* name;
        const Payload& payload;
    } writes[] = {{kPageZh, pages.zh}, {kPageEn, pages.en}, {kPageZhTw, pages.zhTw}};
    PathText path;
    for (const auto& page : writes) {
        path = folder;
        if (!path.append(page.name) ||
            !platform.writeFile(path.c_str(), page.payload.data, page.payload.size)) {
            return writeFailure(platform);
        }
    }

    path = folder;
    if (!path.append(pageForTail(tail)) || !platform.openInBrowser(path.c_str())) {
        platform.showError(kMessageTitle, kOpenFailed);
        return 1;
    }
    return 0;
}

}  // namespace quorbel
