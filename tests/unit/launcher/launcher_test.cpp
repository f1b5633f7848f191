// The portable start-up against a recording fake platform that can be told to
// fail at any step.
#include "launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace quorbel {
namespace {

// Brace-initialised, so no terminator is added and sizeof counts just the listed bytes: 5 here,
// with the NUL as the fourth. Code that took a payload for a C string would stop after 3.
const unsigned char kZhBytes[] = {'<', 'z', 'h', 0, '\n'};  // a NUL must be written too
// Two newlines at the end make a lost or merged last byte show up. At 6 bytes it also spans two
// reads of the fake's default 3.
const unsigned char kEnBytes[] = {'<', 'e', 'n', '>', '\n', '\n'};
const unsigned char kZhTwBytes[] = {'t', 'w'};
const unsigned char kMp3Bytes[] = {0xff, 0xfb, 0x50, 0};
const unsigned char kZipBytes[] = {'P', 'K', 3, 4};
// The order is part of the contract: pageForTail gives 0, 1 or 2 as an index into this table, and
// kEnPage is taken from index 1. The position also sets the write number that failWriteNumber
// refers to, here 1 to 3.
const EmbeddedFile kPageFiles[] = {
    {"", "filter-zh.html", {kZhBytes, sizeof kZhBytes}},
    {"", "filter-en.html", {kEnBytes, sizeof kEnBytes}},
    {"", "filter-zh-tw.html", {kZhTwBytes, sizeof kZhTwBytes}},
};
// Packs sit in subfolders, pages in the folder itself with an empty subfolder. They are written
// after the three pages, so they are writes 4 and 5.
const EmbeddedFile kPackFiles[] = {
    {"filter-voice", "quorbel-divine-en.mp3", {kMp3Bytes, sizeof kMp3Bytes}},
    {"downloads", "voice-quorbel-en.zip", {kZipBytes, sizeof kZipBytes}},
};
// The counts are written by hand and have to follow the length of the arrays above.
const FileSet kPages = {kPageFiles, 3};
const FileSet kPacks = {kPackFiles, 2};

// A system that can do nothing: no temp folder, every step refused, no way
// to show a message.
class DoNothingPlatform final : public Platform {
  public:
    DoNothingPlatform() : Platform('/') {}
    bool tempFolder(PathText&) override { return false; }
    bool openFolder(PathText&) override { return false; }
    bool openExisting(const char*, const char*, unsigned long long&) override { return false; }
    // Negative stands for a failed read; 0 is what the other fake returns at the end of a file.
    long long readExisting(unsigned char*, std::size_t) override { return -1; }
    void closeExisting() override {}
    bool writeScratch(const char*, const char*, const unsigned char*, std::size_t,
                      PathText&) override {
        return false;
    }
    // Must be failed and not busy: the clock below stands still and pause does nothing, so a wait
    // measured on that clock would never run out.
    Replace replace(const char*, const char*, const char*) override { return Replace::failed; }
    void discard(const char*, const char*) override {}
    unsigned long long steadyMs() override { return 0; }
    void pause(unsigned) override {}
    bool openInBrowser(const char*) override { return false; }
    void showError(const char*, const char*, const char*) override {}
    void showUnwritten(const char*, const EmbeddedFile* const*, std::size_t) override {}
};

// A folder of files in memory ("sub|name" -> bytes), a clock that moves only
// when the start-up pauses, and a record of the calls that change something.
class FakePlatform final : public Platform {
  public:
    // The default path holds UTF-8 bytes beyond ASCII, a space and a separator at the end, so
    // tests that don't set a folder cover all three. The space also ends the last hex escape,
    // which would otherwise take in the digit 1.
    explicit FakePlatform(const char* temp = "C:\\Users\\\xe7\x8e\xa9\xe5\xae\xb6 1\\Temp\\",
                          char separator = '\\')
        : Platform(separator), temp_(temp) {}

    // Kept an aggregate so that {en} gives a trusted file and {en, false} one that fails the
    // platform's checks.
    struct File {
        std::string bytes;
        bool trusted = true;  // the platform's own checks: the user's, no link
    };

    bool tempFails = false;
    bool folderFails = false;
    const char* folderInstead = nullptr;  // the folder the platform takes instead
    int failWriteNumber = 0;              // 1-based; 0: every write succeeds
    bool openFails = false;
    // Smaller than the test pages, so a reader has to loop: the 6-byte English page comes back as
    // 3, 3 and then 0 bytes.
    std::size_t readChunk = 3;          // bytes a read hands back at most
    int readFailsAfter = -1;            // reads before one fails; -1: none does
    std::map<std::string, File> files;  // what is in the folder
    // Per file: replies of "busy" before a replace is done (-1: always busy),
    // and after how many of them another start puts the right bytes there.
    std::map<std::string, int> busyReplies;
    std::map<std::string, int> othersWriteAfter;
    bool replaceFails = false;

    std::vector<std::string> calls;
    std::vector<std::string> written;  // the bytes of each write call
    unsigned long long clock = 1000;
    int pauses = 0;

    bool tempFolder(PathText& out) override {
        // Recorded before the outcome is known, so a refused call shows up in the list as well.
        // The other recorded steps do the same.
        calls.push_back("temp");
        return !tempFails && out.append(temp_);
    }
    bool openFolder(PathText& folder) override {
        // Records the folder that was asked for; the exchange below happens afterwards. Tests can
        // therefore check the request in calls[1] and the folder really used in the later calls.
        calls.push_back(std::string("folder ") + folder.c_str());
        // Done even when folderFails is set, so an error message can be checked to name the folder
        // the platform settled on.
        if (folderInstead) {
            folder.clear();
            folder.append(folderInstead);
        }
        return !folderFails;
    }
    // Starts a read of a copy of the file and resets the position and the read count, so
    // readFailsAfter counts from each open. It adds nothing to calls, because looking at a file
    // changes nothing.
    bool openExisting(const char* subfolder, const char* name, unsigned long long& size) override {
        const auto found = files.find(key(subfolder, name));
        // A file that isn't trusted gets the same answer as a missing one, so the caller can't use
        // its bytes.
        if (found == files.end() || !found->second.trusted) return false;
        reading_ = found->second.bytes;
        readAt_ = 0;
        reads_ = 0;
        size = reading_.size();
        return true;
    }
    long long readExisting(unsigned char* buffer, std::size_t capacity) override {
        // The count before this read is compared: with readFailsAfter 1 the first read succeeds
        // and the second returns -1. A limit of -1 never matches, since the count starts at 0 and
        // goes up.
        if (reads_++ == readFailsAfter) return -1;
        // The least of the caller's room, the chunk limit and what is left. At the end of the data
        // this is 0, which tells the caller to stop. Reads belong between openExisting and
        // closeExisting, as the position is reset only on open.
        const std::size_t n = std::min({capacity, readChunk, reading_.size() - readAt_});
        std::memcpy(buffer, reading_.data() + readAt_, n);
        readAt_ += n;
        return static_cast<long long>(n);
    }
    void closeExisting() override { reading_.clear(); }
    // Stores the bytes under a scratch name beside the target, in the same subfolder, where
    // replace later picks them up by the name handed back in scratch.
    bool writeScratch(const char* subfolder, const char* name, const unsigned char* data,
                      std::size_t size, PathText& scratch) override {
        calls.push_back(std::string("write ") + subfolder + "|" + name);
        written.emplace_back(reinterpret_cast<const char*>(data), size);
        // The attempt is already in written, so its size is the 1-based number of this write. A
        // failing write counts too, yet leaves no file and doesn't set scratch.
        if (static_cast<int>(written.size()) == failWriteNumber) return false;
        scratch.clear();
        // A fixed process and random part, so that tests can spell out the name in an expected
        // discard call.
        scratch.append(std::string(".") + name + ".1-2.tmp");
        files[key(subfolder, scratch.c_str())] = {written.back()};
        return true;
    }
    // Moves the scratch file over the target, or answers busy as often as busyReplies says. On
    // busy and on failed the scratch file stays, so the caller has to discard it once it gives up.
    Replace replace(const char* subfolder, const char* scratch, const char* name) override {
        if (replaceFails) return Replace::failed;
        const std::string target = key(subfolder, name);
        // Indexing creates a missing entry with 0, so a target no test mentions is free at once.
        // The reference lets the countdown below change the stored value.
        int& busy = busyReplies[target];
        if (busy != 0) {
            // Counts down only from a positive number: 3 gives three busy replies and then done,
            // while -1 stays as it is and never becomes free.
            if (busy > 0) --busy;
            const auto others = othersWriteAfter.find(target);
            // The test reads the counter before lowering it, so 2 means the bytes appear during
            // the third busy reply: 2, 1, then 0 matches. After that it is negative and no longer
            // matches.
            if (others != othersWriteAfter.end() && others->second-- == 0) {
                // A copy, not a move: the other start has its own scratch file, and this one's
                // must still be there for the caller to discard.
                files[target] = files[key(subfolder, scratch)];
            }
            return Replace::busy;
        }
        files[target] = files[key(subfolder, scratch)];
        files.erase(key(subfolder, scratch));
        return Replace::done;
    }
    void discard(const char* subfolder, const char* scratch) override {
        calls.push_back(std::string("discard ") + subfolder + "|" + scratch);
        files.erase(key(subfolder, scratch));
    }
    unsigned long long steadyMs() override { return clock; }
    void pause(unsigned milliseconds) override {
        // Time passes nowhere else, so a test can read off the clock exactly how long the code
        // waited, and no real time is spent.
        clock += milliseconds;
        ++pauses;
    }
    bool openInBrowser(const char* path) override {
        calls.push_back(std::string("open ") + path);
        return !openFails;
    }
    void showError(const char* title, const char* message, const char* where) override {
        calls.push_back(std::string("error ") + title + " | " + message + " | " + where);
    }
    // Puts the whole list into one call entry, as "unwritten <folder> sub|name", so that a test
    // compares the folder, the files and their order at once.
    void showUnwritten(const char* folder, const EmbeddedFile* const* unwritten,
                       std::size_t count) override {
        std::string text = std::string("unwritten ") + folder;
        for (std::size_t i = 0; i < count; ++i) {
            text += std::string(" ") + unwritten[i]->folder + "|" + unwritten[i]->name;
        }
        calls.push_back(text);
    }

    // For a page the subfolder is empty, so its key starts with the bar: "|filter-en.html".
    static std::string key(const char* subfolder, const char* name) {
        return std::string(subfolder) + "|" + name;
    }
    // Whether every file of the set is in the folder with its bytes, and
    // nothing else (no scratch file) is.
    bool holdsExactly(std::initializer_list<FileSet> sets) const {
        std::map<std::string, std::string> expected;
        for (const FileSet& set : sets) {
            for (std::size_t i = 0; i < set.count; ++i) {
                const EmbeddedFile& f = set.files[i];
                expected[key(f.folder, f.name)] =
                    std::string(reinterpret_cast<const char*>(f.payload.data), f.payload.size);
            }
        }
        std::map<std::string, std::string> actual;
        for (const auto& [name, file] : files) actual[name] = file.bytes;
        return actual == expected;
    }

  private:
    // Only the pointer is kept, so the string passed to the constructor has to outlive the
    // platform.
    const char* temp_;
    std::string reading_;
    std::size_t readAt_ = 0;
    int reads_ = 0;
};

// The default temp folder with the program's own folder added; since the temp folder already ends
// in a separator, none is put in twice.
const std::string kFolder = "C:\\Users\\\xe7\x8e\xa9\xe5\xae\xb6 1\\Temp\\quorbel-filter\\";
// The text up to the third argument of showError. A test adds what it expects there, or uses this
// as it is when that argument should be empty.
const std::string kWriteError = "error QUORBEL Filter | Failed to write filter files to TEMP. | ";
const std::string kOpenError = "error QUORBEL Filter | Failed to open browser. | ";

// The calls of a first start into an empty folder, up to but not including the opening of the
// page: 2 for the folders, 3 pages, 2 packs. Tests cut it short by position, so the order matters.
std::vector<std::string> allWrites() {
    return {"temp",
            "folder " + kFolder,
            "write |filter-zh.html",
            "write |filter-en.html",
            "write |filter-zh-tw.html",
            "write filter-voice|quorbel-divine-en.mp3",
            "write downloads|voice-quorbel-en.zip"};
}

// Takes the list by value and returns the longer copy, so calls can be nested to add several
// entries.
std::vector<std::string> plus(std::vector<std::string> calls, const std::string& last) {
    calls.push_back(last);
    return calls;
}

TEST(CommandTail, CutsTheProgramNameAndTheSeparatorsAfterIt) {
    // The rows fix these rules: quotes may open or close inside the program name and protect
    // spaces; text directly after a closing quote still belongs to the name; control characters
    // separate like spaces; the tail keeps its own quotes and trailing spaces. Bytes above 0x7f
    // are not separators, which matters where char is signed. The \x1f literal is split because
    // the e of "en" would be read as another hex digit.
    const struct {
        const char* commandLine;
        const char* tail;
    } cases[] = {
        {"", ""},
        {"quorbel-filter.exe", ""},
        {"quorbel-filter.exe en", "en"},
        {"quorbel-filter.exe  en", "en"},
        {"quorbel-filter.exe\ten", "en"},
        {"quorbel-filter.exe \t \x01 en", "en"},
        {"quorbel-filter.exe\x1f"
         "en",
         "en"},
        {"quorbel-filter.exe en ", "en "},
        {"quorbel-filter.exe en x", "en x"},
        {"quorbel-filter.exe \"en\"", "\"en\""},
        {"quorbel-filter.exe en  \"a b\" ", "en  \"a b\" "},
        {"\"C:\\Program Files\\QUORBEL\\quorbel-filter.exe\" tw", "tw"},
        {"\"C:\\Program Files\\QUORBEL\\quorbel-filter.exe\"tw", ""},
        {"C:\\Program\" \"Files\\quorbel-filter.exe en", "en"},
        {"\"C:\\no closing quote\\quorbel-filter.exe en", ""},
        {"C:\\\xe7\x8e\xa9\xe5\xae\xb6\\quorbel-filter.exe en", "en"},
        {"quorbel-filter.exe \xe7\xae\x80", "\xe7\xae\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandTail(c.commandLine), c.tail) << "command line: [" << c.commandLine << "]";
    }
}

TEST(PageForTail, OnlyExactlyEnOrTwPickAnotherPage) {
    const struct {
        // A std::string and not a const char*, so the last row can carry a NUL. With its length of
        // 3, "en\0" must differ from "en" and pick page 0.
        std::string tail;
        std::size_t page;
    } cases[] = {
        {"en", 1},
        {"tw", 2},
        {"", 0},
        {"zh", 0},
        {"EN", 0},
        {"Tw", 0},
        {"zh-tw", 0},
        {"en ", 0},
        {" en", 0},
        {"\"en\"", 0},
        {"en x", 0},
        {"e", 0},
        {std::string("en\0", 3), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(pageForTail(c.tail), c.page) << "[" << c.tail << "]";
}

// Runs commandTail and runLauncher together, so the rows show which whole command lines reach
// which page.
TEST(RunLauncher, WritesThePagesThenThePacksThenOpensTheChosenPage) {
    const struct {
        const char* commandLine;
        const char* page;
    } cases[] = {
        {"q.exe", "filter-zh.html"},
        {"q.exe en", "filter-en.html"},
        {"q.exe tw", "filter-zh-tw.html"},
        {"q.exe  en", "filter-en.html"},
        {"q.exe\ten", "filter-en.html"},
        {"q.exe zh", "filter-zh.html"},
        {"q.exe EN", "filter-zh.html"},
        {"q.exe Tw", "filter-zh.html"},
        {"q.exe zh-tw", "filter-zh.html"},
        {"q.exe en ", "filter-zh.html"},
        {"q.exe \"en\"", "filter-zh.html"},
        {"q.exe en x", "filter-zh.html"},
        {"\"C:\\My Apps\\q.exe\" en", "filter-en.html"},
    };
    for (const auto& c : cases) {
        // A fresh platform for each row: with the files of an earlier row in place, the start
        // would write nothing and the list of calls would differ.
        FakePlatform platform;
        EXPECT_EQ(runLauncher(platform, commandTail(c.commandLine), kPages, kPacks), 0)
            << c.commandLine;
        EXPECT_EQ(platform.calls, plus(allWrites(), "open " + kFolder + c.page)) << c.commandLine;
    }
}

TEST(RunLauncher, WritesEachPayloadExactly) {
    FakePlatform platform;
    ASSERT_EQ(runLauncher(platform, "en", kPages, kPacks), 0);
    // The lengths are given where a payload holds a NUL, since the string constructor would
    // otherwise stop at it.
    const std::vector<std::string> expected = {std::string("<zh\0\n", 5), "<en>\n\n", "tw",
                                               std::string("\xff\xfb\x50\0", 4), "PK\3\4"};
    EXPECT_EQ(platform.written, expected);
}

TEST(RunLauncher, StopsAtTheFirstPageThatFailsAndNamesTheFolder) {
    for (int failing = 1; failing <= 3; ++failing) {
        FakePlatform platform;
        platform.failWriteNumber = failing;
        EXPECT_EQ(runLauncher(platform, "en", kPages, kPacks), 1) << "write " << failing;
        std::vector<std::string> expected = allWrites();
        // temp, folder, then the writes up to the failed one
        expected.resize(std::size_t(2 + failing));
        EXPECT_EQ(platform.calls, plus(expected, kWriteError + "Folder: " + kFolder))
            << "write " << failing;
    }
}

// A missing pack, unlike a missing page, doesn't stop the start: the result is still 0. With write
// 4 refused, write 5 is tried all the same, and the missing files are shown before the page opens.
TEST(RunLauncher, TriesEveryPackAndOpensThePageWithoutThoseThatFailed) {
    const struct {
        int failing;
        const char* unwritten;
    } cases[] = {
        {4, " filter-voice|quorbel-divine-en.mp3"},
        {5, " downloads|voice-quorbel-en.zip"},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.failWriteNumber = c.failing;
        EXPECT_EQ(runLauncher(platform, "en", kPages, kPacks), 0) << "write " << c.failing;
        EXPECT_EQ(platform.calls, plus(plus(allWrites(), "unwritten " + kFolder + c.unwritten),
                                       "open " + kFolder + "filter-en.html"))
            << "write " << c.failing;
    }
}

TEST(RunLauncher, WritesIntoAndOpensFromTheFolderThePlatformTookInstead) {
    FakePlatform platform("/tmp", '/');
    platform.folderInstead = "/tmp/quorbel-filter-1000/";
    ASSERT_EQ(runLauncher(platform, "tw", kPages, kPacks), 0);
    // The folder asked for is still the usual one; only what comes after it uses the folder the
    // platform gave back.
    EXPECT_EQ(platform.calls[1], "folder /tmp/quorbel-filter/");
    EXPECT_EQ(platform.calls.back(), "open /tmp/quorbel-filter-1000/filter-zh-tw.html");

    FakePlatform refusing("/tmp", '/');
    refusing.folderInstead = "/tmp/quorbel-filter-1000/";
    refusing.folderFails = true;
    EXPECT_EQ(runLauncher(refusing, "tw", kPages, kPacks), 1);
    // A refused folder ends the start before any write, and the message names the replacement, not
    // the folder first asked for.
    EXPECT_EQ(refusing.calls,
              (std::vector<std::string>{"temp", "folder /tmp/quorbel-filter/",
                                        kWriteError + "Folder: /tmp/quorbel-filter-1000/"}));
}

TEST(RunLauncher, ReportsARefusedOpenAfterWritingEverythingAndNamesThePage) {
    FakePlatform platform;
    platform.openFails = true;
    EXPECT_EQ(runLauncher(platform, "tw", kPages, kPacks), 1);
    const std::string page = kFolder + "filter-zh-tw.html";
    // The files stay written, so the message can hand the user the full path of a page that is
    // there to be opened by hand.
    EXPECT_EQ(platform.calls, plus(plus(allWrites(), "open " + page),
                                   kOpenError + "Open this page in your browser: " + page));
}

TEST(RunLauncher, APageSetWithoutTheAskedForPageOpensItsFirstPage) {
    // With one page, the index 2 that "tw" stands for is out of range, and the start falls back to
    // index 0.
    const FileSet onePage = {kPageFiles, 1};
    FakePlatform platform;
    EXPECT_EQ(runLauncher(platform, "tw", onePage, kPacks), 0);
    EXPECT_EQ(platform.calls.back(), "open " + kFolder + "filter-zh.html");

    FakePlatform empty;
    // With no pages there is nothing to fall back to: the start fails, and the message has an
    // empty last part because no path exists to name.
    EXPECT_EQ(runLauncher(empty, "", {kPageFiles, 0}, kPacks), 1);
    EXPECT_EQ(empty.calls.back(), kOpenError);
}

TEST(RunLauncher, OnASystemThatCanDoNothingFailsWithoutTouchingAnything) {
    DoNothingPlatform platform;
    // The fake keeps no record, so what is checked is that the start returns at all and reports
    // failure when even the message can't be shown.
    EXPECT_EQ(runLauncher(platform, "en", kPages, kPacks), 1);
}

TEST(RunLauncher, WithoutATempFolderWritesNothing) {
    FakePlatform failing;
    failing.tempFails = true;
    // The call succeeds here but yields an empty path. This has to count as no temp folder, as the
    // program's folder would otherwise end up relative to nothing known.
    FakePlatform empty("");
    for (FakePlatform* platform : {&failing, &empty}) {
        EXPECT_EQ(runLauncher(*platform, "", kPages, kPacks), 1);
        EXPECT_EQ(platform->calls, (std::vector<std::string>{"temp", kWriteError}));
    }
}

TEST(RunLauncher, PutsASeparatorAfterATempFolderThatHasNone) {
    FakePlatform platform("/var/tmp/u 1", '/');
    ASSERT_EQ(runLauncher(platform, "", kPages, kPacks), 0);
    // One separator is added when the temp folder lacks it. The default fake folder, which ends in
    // one, covers the case where none may be added.
    EXPECT_EQ(platform.calls[1], "folder /var/tmp/u 1/quorbel-filter/");
    EXPECT_EQ(platform.calls.back(), "open /var/tmp/u 1/quorbel-filter/filter-zh.html");
}

TEST(RunLauncher, AFolderPathThatWouldNotFitIsAWriteFailureThatNamesTheFolder) {
    // The temp folder alone fits with 6 characters to spare, but "/quorbel-filter/" adds 16. Both
    // rows give the same path, with and without a separator at the end.
    const std::string tooLong(PathText::kCapacity - 6, 't');
    for (const std::string& temp : {tooLong, tooLong + "/"}) {
        FakePlatform overflowing(temp.c_str(), '/');
        EXPECT_EQ(runLauncher(overflowing, "", kPages, kPacks), 1);
        // The folder is never asked for, since its path can't be built. The message still gives
        // the path in full, 10 characters more than kCapacity, so it can't be put together in a
        // single PathText.
        EXPECT_EQ(overflowing.calls,
                  (std::vector<std::string>{
                      "temp", kWriteError + "Folder: " + tooLong + "/quorbel-filter/"}));
    }
}

TEST(RunLauncher, APagePathThatWouldNotFitIsAnOpenFailureWithoutAPath) {
    // Room for the temp folder and the folder name, not for the page name.
    const std::string temp(PathText::kCapacity - sizeof "quorbel-filter/" - 4, 't');
    FakePlatform platform(temp.c_str(), '/');
    EXPECT_EQ(runLauncher(platform, "", kPages, kPacks), 1);
    EXPECT_EQ(platform.calls.back(), kOpenError);
}

TEST(ScratchName, IsHiddenAndNamesTheTargetProcessAndRandomPart) {
    PathText out;
    // Both numbers are written in lower-case hexadecimal without leading zeros. The same out is
    // used again below, so a call must replace the old text and not add to it.
    ASSERT_TRUE(scratchName("filter-en.html", 0x1a2bULL, 0x9f0e, out));
    EXPECT_EQ(out.view(), ".filter-en.html.1a2b-9f0e.tmp");
    ASSERT_TRUE(scratchName("quorbel-gem-ko.mp3", 0xffffffffffffffffULL, 0, out));
    EXPECT_EQ(out.view(), ".quorbel-gem-ko.mp3.ffffffffffffffff-0.tmp");
    const std::string longName(PathText::kCapacity, 'n');
    EXPECT_FALSE(scratchName(longName, 1, 0, out));
}

// The reverse of scratchName. Names are matched strictly, because a looser match could take an
// ordinary file for a scratch file.
TEST(ScratchWriter, ReadsTheProcessOfScratchNamesOnly) {
    const struct {
        const char* fileName;
        bool scratch;
        // The process number, checked only in rows where scratch is true. The row
        // ".a.b-c.ffffffffffffffff-0.tmp" has dots and a dash in the file's own name, so the
        // numbers have to be found from the end.
        unsigned long long process;
    } cases[] = {
        {".filter-en.html.1a2b-9f0e.tmp", true, 0x1a2b},
        {".voice-quorbel-zh-tw.zip.1-ffffffffffffffff.tmp", true, 1},
        {".filter-zh.html.1-f.tmp", true, 1},  // an earlier start's name: attempt, not random
        {".a.b-c.ffffffffffffffff-0.tmp", true, 0xffffffffffffffffULL},
        {"filter-en.html", false, 0},
        {"filter-en.html.1-2.tmp", false, 0},      // not hidden
        {".filter-en.html.1-2", false, 0},         // no .tmp
        {".filter-en.html.1-.tmp", false, 0},      // no random part
        {".filter-en.html.-2.tmp", false, 0},      // no process
        {".1-2.tmp", false, 0},                    // no name
        {".filter-en.html.1A-2.tmp", false, 0},    // upper case
        {".filter-en.html.1x-2.tmp", false, 0},    // not hexadecimal
        {".x.10000000000000000-1.tmp", false, 0},  // more than 64 bits
        {".tmp", false, 0},
    };
    for (const auto& c : cases) {
        unsigned long long process = 0;
        EXPECT_EQ(scratchWriter(c.fileName, process), c.scratch) << c.fileName;
        if (c.scratch) {
            EXPECT_EQ(process, c.process) << c.fileName;
        }
    }
    PathText made;
    unsigned long long process = 0;
    // Round trip: 77 is written as 4d and has to be read back as 77.
    ASSERT_TRUE(scratchName("quorbel-top-currency-festive.mp3", 77, 0x123456789abcdefULL, made));
    EXPECT_TRUE(scratchWriter(made.view(), process));
    EXPECT_EQ(process, 77u);
}

// The third argument is this process's own number, 1 in these rows. The age limit is exclusive: a
// running writer's file is kept at exactly kScratchMaxAgeSeconds and given up one second later.
TEST(AbandonedScratch, IsOneWhoseWriterIsGoneOrIsThisProcessOrThatIsOld) {
    const struct {
        unsigned long long writer;
        bool running;
        unsigned long long age;
        bool abandoned;
    } cases[] = {
        {7, true, 0, false},  // another start is writing it
        {7, true, kScratchMaxAgeSeconds, false},
        {7, false, 0, true},                         // killed mid-write
        {1, true, 0, true},                          // this process's number: an earlier one's
        {7, true, kScratchMaxAgeSeconds + 1, true},  // a number used again by another program
    };
    for (const auto& c : cases) {
        EXPECT_EQ(abandonedScratch(c.writer, c.running, 1, c.age), c.abandoned)
            << c.writer << " " << c.running << " " << c.age;
    }
}

const EmbeddedFile kEnPage = kPageFiles[1];

// A file counts as left when no write was tried. In all other rows it is written anew, and the
// right bytes are in place either way.
TEST(PlaceFile, LeavesOnlyAFileOfTheUsersOwnThatHoldsExactlyTheBytes) {
    const std::string en(reinterpret_cast<const char*>(kEnBytes), sizeof kEnBytes);
    const struct {
        const char* what;
        FakePlatform::File found;
        int readFailsAfter;
        // In the "one byte changed" row the sizes agree and the difference is the sixth byte,
        // which arrives with the second read, so comparing the first chunk isn't enough. In the
        // last row the second read fails, and a file that can't be read through is replaced.
        bool left;
    } cases[] = {
        {"the same bytes", {en}, -1, true},
        {"the same bytes, not the user's own or through a link", {en, false}, -1, false},
        {"one byte changed", {"<en>\n\t"}, -1, false},
        {"cut short", {"<en>\n"}, -1, false},
        {"longer", {en + "x"}, -1, false},
        {"empty", {""}, -1, false},
        {"the same bytes but a read fails", {en}, 1, false},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.files["|filter-en.html"] = c.found;
        platform.readFailsAfter = c.readFailsAfter;
        EXPECT_TRUE(placeFile(platform, kEnPage)) << c.what;
        EXPECT_EQ(platform.written.empty(), c.left) << c.what;
        EXPECT_EQ(platform.files["|filter-en.html"].bytes, en) << c.what;
        // One entry means the scratch file was moved over the target and not left beside it.
        EXPECT_EQ(platform.files.size(), 1u) << c.what << ": no scratch file is left";
    }
}

// Success is judged by the bytes in place, not by who put them there: the third row succeeds
// though its own replace never gets through, while in the fourth the old file stays and the call
// fails.
TEST(PlaceFile, RetriesABusyReplaceForABoundedTimeThenTakesWhatIsThere) {
    const std::string en(reinterpret_cast<const char*>(kEnBytes), sizeof kEnBytes);
    const int always = -1;
    const struct {
        const char* what;
        int busyReplies;
        int othersWriteAfter;  // -1: no one does
        bool placed;
        bool discarded;
    } cases[] = {
        {"free at once", 0, -1, true, false},
        {"free after three tries", 3, -1, true, false},
        {"held while another start puts the same bytes there", always, 2, true, true},
        {"held for good, the old bytes stay", always, -1, false, true},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.files["|filter-en.html"] = {"old"};
        platform.busyReplies["|filter-en.html"] = c.busyReplies;
        if (c.othersWriteAfter >= 0)
            platform.othersWriteAfter["|filter-en.html"] = c.othersWriteAfter;
        EXPECT_EQ(placeFile(platform, kEnPage), c.placed) << c.what;
        EXPECT_EQ(platform.files["|filter-en.html"].bytes, c.placed ? en : "old") << c.what;
        EXPECT_EQ(platform.files.size(), 1u) << c.what << ": no scratch file is left";
        // When the replace succeeds, the scratch file has become the target and nothing is left to
        // discard, so the last recorded call is the write.
        EXPECT_EQ(platform.calls.back() == "discard |.filter-en.html.1-2.tmp", c.discarded)
            << c.what;
        // The fake clock starts at 1000. One retry pause may run past the limit, so the wait can
        // be longer than kReplaceWaitMs by up to kReplaceRetryMs.
        EXPECT_LE(platform.clock - 1000, kReplaceWaitMs + kReplaceRetryMs) << c.what;
    }
    FakePlatform held;
    held.busyReplies["|filter-en.html"] = always;
    placeFile(held, kEnPage);
    EXPECT_GE(held.clock - 1000, kReplaceWaitMs) << "gives up only after the whole wait";
}

TEST(PlaceFile, AFailedWriteOrReplaceLeavesNoScratchAndFails) {
    FakePlatform notWritten;
    notWritten.failWriteNumber = 1;
    EXPECT_FALSE(placeFile(notWritten, kEnPage));
    // Looked at as a whole and not by key, because indexing the map would create the entry.
    EXPECT_TRUE(notWritten.files.empty());

    FakePlatform notReplaced;
    notReplaced.replaceFails = true;
    EXPECT_FALSE(placeFile(notReplaced, kEnPage));
    // Here the scratch file had been written, so an empty folder shows that placeFile discarded it
    // after the refused replace.
    EXPECT_TRUE(notReplaced.files.empty());
    EXPECT_EQ(notReplaced.pauses, 0) << "only a busy target is tried again";
}

TEST(RunLauncher, ASecondStartWritesNothingAndOpensThePage) {
    FakePlatform platform;
    ASSERT_EQ(runLauncher(platform, "", kPages, kPacks), 0);
    EXPECT_TRUE(platform.holdsExactly({kPages, kPacks}));
    // Drops the first start's calls but keeps its files, so the list below belongs to the second
    // start alone.
    platform.calls.clear();
    ASSERT_EQ(runLauncher(platform, "tw", kPages, kPacks), 0);
    // No write appears, as the existing files match byte for byte. A different page than the first
    // time still opens, since the choice depends on the tail and not on what was written.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"temp", "folder " + kFolder,
                                                        "open " + kFolder + "filter-zh-tw.html"}));
    EXPECT_TRUE(platform.holdsExactly({kPages, kPacks}));
}

}  // namespace
}  // namespace quorbel
