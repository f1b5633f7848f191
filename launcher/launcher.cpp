#include "launcher.h"

#include <cstring>
#include <initializer_list>

namespace quorbel {
namespace {

// Blank or control character, read as an unsigned byte so that the bytes of
// non-ASCII names (>= 0x80) belong to the name rather than ending it.
bool isSeparatorByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Room for a label and a path of full length, and a folder name after it.
constexpr std::size_t kWhereCapacity = 2 * PathText::kCapacity + 64;

// The message, with the path it concerns on the line after it (when known):
// the label, then the parts of the path in order.
int fail(Platform& platform, const char* message, const char* whereLabel,
         std::initializer_list<std::string_view> path) {
    char where[kWhereCapacity + 1];
    std::size_t size = 0;
    const auto add = [&](std::string_view part) {
        if (part.size() > kWhereCapacity - size) return;
        std::memcpy(where + size, part.data(), part.size());
        size += part.size();
    };
    bool any = false;
    for (std::string_view part : path) any = any || !part.empty();
    if (any) {
        add(whereLabel);
        for (std::string_view part : path) add(part);
    }
    where[size] = '\0';
    platform.showError(kMessageTitle, message, where);
    return 1;
}

// Whether the file at the target already holds exactly these bytes.
bool holds(Platform& platform, const EmbeddedFile& file) {
    unsigned long long size = 0;
    if (!platform.openExisting(file.folder, file.name, size)) return false;
    bool same = size == file.payload.size;
    std::size_t done = 0;
    unsigned char buffer[64 * 1024];
    while (same) {
        const long long n = platform.readExisting(buffer, sizeof buffer);
        if (n <= 0) {
            same = n == 0 && done == file.payload.size;
            break;
        }
        const std::size_t got = static_cast<std::size_t>(n);
        same = got <= file.payload.size - done &&
               std::memcmp(buffer, file.payload.data + done, got) == 0;
        done += got;
    }
    platform.closeExisting();
    return same;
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

bool scratchName(std::string_view name, unsigned long long process, unsigned long long random,
                 PathText& out) {
    out.clear();
    return out.append('.') && out.append(name) && out.append('.') && out.appendHex(process) &&
           out.append('-') && out.appendHex(random) && out.append(".tmp");
}

namespace {

// Reads lower-case hexadecimal digits (1 to 16 of them) into `number`.
bool readHex(std::string_view digits, unsigned long long& number) {
    if (digits.empty() || digits.size() > 16) return false;
    number = 0;
    for (char c : digits) {
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (value < 0) return false;
        number = number << 4 | static_cast<unsigned>(value);
    }
    return true;
}

}  // namespace

bool scratchWriter(std::string_view fileName, unsigned long long& process) {
    // Pieces are cut by hand: substr() could throw, and the launcher links
    // no exception support.
    constexpr std::string_view kEnd = ".tmp";
    if (fileName.size() < 1 + 1 + 1 + 1 + 1 + 1 + kEnd.size() || fileName[0] != '.' ||
        fileName.compare(fileName.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
        return false;
    }
    // "." name "." process "-" random ".tmp": the name itself may hold dots
    // and dashes, the two numbers neither.
    const char* begin = fileName.data();
    const std::size_t end = fileName.size() - kEnd.size();
    const std::size_t dash = fileName.rfind('-', end);
    if (dash == std::string_view::npos || dash == 0) return false;
    const std::size_t dot = fileName.rfind('.', dash - 1);
    unsigned long long random = 0;
    return dot != std::string_view::npos && dot > 1 &&
           readHex(std::string_view(begin + dot + 1, dash - dot - 1), process) &&
           readHex(std::string_view(begin + dash + 1, end - dash - 1), random);
}

bool abandonedScratch(unsigned long long writer, bool writerRunning, unsigned long long self,
                      unsigned long long ageSeconds) {
    return !writerRunning || writer == self || ageSeconds > kScratchMaxAgeSeconds;
}

bool placeFile(Platform& platform, const EmbeddedFile& file) {
    // A start after the first finds most files as they should be; leaving
    // those alone spares the disk megabytes of voice packs on every start,
    // and a start beside another leaves the other's finished files alone.
    if (holds(platform, file)) return true;
    PathText scratch;
    if (!platform.writeScratch(file.folder, file.name, file.payload.data, file.payload.size,
                               scratch)) {
        return false;
    }
    const unsigned long long deadline = platform.steadyMs() + kReplaceWaitMs;
    for (;;) {
        const Replace result = platform.replace(file.folder, scratch.c_str(), file.name);
        if (result == Replace::done) return true;
        // Held by another start that is checking or replacing the same file:
        // once any of them has put it there, it holds these bytes.
        const bool written = result == Replace::busy && holds(platform, file);
        if (written || result == Replace::failed || platform.steadyMs() >= deadline) {
            platform.discard(file.folder, scratch.c_str());
            return written;
        }
        platform.pause(kReplaceRetryMs);
    }
}

int runLauncher(Platform& platform, std::string_view tail, const FileSet& pages,
                const FileSet& packs) {
    const char separator = platform.separator();
    PathText temp;
    PathText folder;
    if (!platform.tempFolder(temp) || temp.view().empty()) {
        return fail(platform, kWriteFailed, kWriteFailedWhere, {});
    }
    if (!pageFolder(temp.view(), separator, folder)) {
        // Too long to use: still named, so the user sees which setting it is.
        const bool ends = temp.view().back() == separator;
        const char sep[] = {separator, '\0'};
        return fail(platform, kWriteFailed, kWriteFailedWhere,
                    {temp.view(), ends ? "" : sep, kFolderName, sep});
    }
    if (!platform.openFolder(folder)) {
        return fail(platform, kWriteFailed, kWriteFailedWhere, {folder.view()});
    }
    // The pages first, and each of them must be there: whatever goes wrong
    // with the packs afterwards, the pages on disk are the ones this launcher
    // carries.
    for (std::size_t i = 0; i < pages.count; ++i) {
        if (!placeFile(platform, pages.files[i])) {
            return fail(platform, kWriteFailed, kWriteFailedWhere, {folder.view()});
        }
    }
    // A pack that cannot be written (a full disk) costs only its preview or
    // download, which the page says beside its button: the page still opens.
    constexpr std::size_t kNamesShown = 256;
    const EmbeddedFile* unwritten[kNamesShown];
    std::size_t failures = 0;
    for (std::size_t i = 0; i < packs.count; ++i) {
        if (!placeFile(platform, packs.files[i]) && failures < kNamesShown) {
            unwritten[failures++] = &packs.files[i];
        }
    }
    if (failures > 0) platform.showUnwritten(folder.c_str(), unwritten, failures);

    // A page set without the asked-for page falls back to its first page, as
    // any other tail does.
    std::size_t chosen = pageForTail(tail);
    if (chosen >= pages.count) chosen = 0;
    PathText path = folder;
    if (pages.count == 0 || !path.append(pages.files[chosen].name)) {
        return fail(platform, kOpenFailed, "", {});
    }
    if (!platform.openInBrowser(path.c_str())) {
        return fail(platform, kOpenFailed, kOpenFailedWhere, {path.view()});
    }
    return 0;
}

}  // namespace quorbel
