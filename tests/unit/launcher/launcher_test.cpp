// The portable start-up against a recording fake platform that can be told to
// fail at any step.
#include "launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbel {
namespace {

const unsigned char kZhBytes[] = {'<', 'z', 'h', 0, '\n'};  // a NUL must be written too
const unsigned char kEnBytes[] = {'<', 'e', 'n', '>', '\n', '\n'};
const unsigned char kZhTwBytes[] = {'t', 'w'};
const unsigned char kMp3Bytes[] = {0xff, 0xfb, 0x50, 0};
const unsigned char kZipBytes[] = {'P', 'K', 3, 4};
const EmbeddedFile kPageFiles[] = {
    {"", "filter-zh.html", {kZhBytes, sizeof kZhBytes}},
    {"", "filter-en.html", {kEnBytes, sizeof kEnBytes}},
    {"", "filter-zh-tw.html", {kZhTwBytes, sizeof kZhTwBytes}},
};
const EmbeddedFile kPackFiles[] = {
    {"filter-voice", "quorbel-divine-en.mp3", {kMp3Bytes, sizeof kMp3Bytes}},
    {"downloads", "voice-quorbel-en.zip", {kZipBytes, sizeof kZipBytes}},
};
const FileSet kPages = {kPageFiles, 3};
const FileSet kPacks = {kPackFiles, 2};

// A system that can do nothing: no temp folder, every step refused, no way
// to show a message.
class DoNothingPlatform final : public Platform {
  public:
    DoNothingPlatform() : Platform('/') {}
    bool tempFolder(PathText&) override { return false; }
    bool openFolder(PathText&) override { return false; }
    bool writeFile(const char*, const char*, const unsigned char*, std::size_t) override {
        return false;
    }
    bool openInBrowser(const char*) override { return false; }
    void showError(const char*, const char*, const char*) override {}
};

class FakePlatform final : public Platform {
  public:
    explicit FakePlatform(const char* temp = "C:\\Users\\\xe7\x8e\xa9\xe5\xae\xb6 1\\Temp\\",
                          char separator = '\\')
        : Platform(separator), temp_(temp) {}

    bool tempFails = false;
    bool folderFails = false;
    const char* folderInstead = nullptr;  // the folder the platform takes instead
    int failWriteNumber = 0;              // 1-based; 0: every write succeeds
    bool openFails = false;

    std::vector<std::string> calls;
    std::vector<std::string> written;  // the bytes of each write call

    bool tempFolder(PathText& out) override {
        calls.push_back("temp");
        return !tempFails && out.append(temp_);
    }
    bool openFolder(PathText& folder) override {
        calls.push_back(std::string("folder ") + folder.c_str());
        if (folderInstead) {
            folder.clear();
            folder.append(folderInstead);
        }
        return !folderFails;
    }
    bool writeFile(const char* subfolder, const char* name, const unsigned char* data,
                   std::size_t size) override {
        calls.push_back(std::string("write ") + subfolder + "|" + name);
        written.emplace_back(reinterpret_cast<const char*>(data), size);
        return static_cast<int>(written.size()) != failWriteNumber;
    }
    bool openInBrowser(const char* path) override {
        calls.push_back(std::string("open ") + path);
        return !openFails;
    }
    void showError(const char* title, const char* message, const char* where) override {
        calls.push_back(std::string("error ") + title + " | " + message + " | " + where);
    }

  private:
    const char* temp_;
};

const std::string kFolder = "C:\\Users\\\xe7\x8e\xa9\xe5\xae\xb6 1\\Temp\\quorbel-filter\\";
const std::string kWriteError = "error QUORBEL Filter | Failed to write filter files to TEMP. | ";
const std::string kOpenError = "error QUORBEL Filter | Failed to open browser. | ";

std::vector<std::string> allWrites() {
    return {"temp",
            "folder " + kFolder,
            "write |filter-zh.html",
            "write |filter-en.html",
            "write |filter-zh-tw.html",
            "write filter-voice|quorbel-divine-en.mp3",
            "write downloads|voice-quorbel-en.zip"};
}

std::vector<std::string> plus(std::vector<std::string> calls, const std::string& last) {
    calls.push_back(last);
    return calls;
}

TEST(CommandTail, CutsTheProgramNameAndTheSeparatorsAfterIt) {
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
        FakePlatform platform;
        EXPECT_EQ(runLauncher(platform, commandTail(c.commandLine), kPages, kPacks), 0)
            << c.commandLine;
        EXPECT_EQ(platform.calls, plus(allWrites(), "open " + kFolder + c.page)) << c.commandLine;
    }
}

TEST(RunLauncher, WritesEachPayloadExactly) {
    FakePlatform platform;
    ASSERT_EQ(runLauncher(platform, "en", kPages, kPacks), 0);
    const std::vector<std::string> expected = {std::string("<zh\0\n", 5), "<en>\n\n", "tw",
                                               std::string("\xff\xfb\x50\0", 4), "PK\3\4"};
    EXPECT_EQ(platform.written, expected);
}

TEST(RunLauncher, StopsAtTheFirstFailedWriteAndNamesTheFolder) {
    for (int failing = 1; failing <= 5; ++failing) {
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

TEST(RunLauncher, WritesIntoAndOpensFromTheFolderThePlatformTookInstead) {
    FakePlatform platform("/tmp", '/');
    platform.folderInstead = "/tmp/quorbel-filter-1000/";
    ASSERT_EQ(runLauncher(platform, "tw", kPages, kPacks), 0);
    EXPECT_EQ(platform.calls[1], "folder /tmp/quorbel-filter/");
    EXPECT_EQ(platform.calls.back(), "open /tmp/quorbel-filter-1000/filter-zh-tw.html");

    FakePlatform refusing("/tmp", '/');
    refusing.folderInstead = "/tmp/quorbel-filter-1000/";
    refusing.folderFails = true;
    EXPECT_EQ(runLauncher(refusing, "tw", kPages, kPacks), 1);
    EXPECT_EQ(refusing.calls,
              (std::vector<std::string>{"temp", "folder /tmp/quorbel-filter/",
                                        kWriteError + "Folder: /tmp/quorbel-filter-1000/"}));
}

TEST(RunLauncher, ReportsARefusedOpenAfterWritingEverythingAndNamesThePage) {
    FakePlatform platform;
    platform.openFails = true;
    EXPECT_EQ(runLauncher(platform, "tw", kPages, kPacks), 1);
    const std::string page = kFolder + "filter-zh-tw.html";
    EXPECT_EQ(platform.calls, plus(plus(allWrites(), "open " + page),
                                   kOpenError + "Open this page in your browser: " + page));
}

TEST(RunLauncher, APageSetWithoutTheAskedForPageOpensItsFirstPage) {
    const FileSet onePage = {kPageFiles, 1};
    FakePlatform platform;
    EXPECT_EQ(runLauncher(platform, "tw", onePage, kPacks), 0);
    EXPECT_EQ(platform.calls.back(), "open " + kFolder + "filter-zh.html");

    FakePlatform empty;
    EXPECT_EQ(runLauncher(empty, "", {kPageFiles, 0}, kPacks), 1);
    EXPECT_EQ(empty.calls.back(), kOpenError);
}

TEST(RunLauncher, OnASystemThatCanDoNothingFailsWithoutTouchingAnything) {
    DoNothingPlatform platform;
    EXPECT_EQ(runLauncher(platform, "en", kPages, kPacks), 1);
}

TEST(RunLauncher, WithoutATempFolderWritesNothing) {
    FakePlatform failing;
    failing.tempFails = true;
    FakePlatform empty("");
    for (FakePlatform* platform : {&failing, &empty}) {
        EXPECT_EQ(runLauncher(*platform, "", kPages, kPacks), 1);
        EXPECT_EQ(platform->calls, (std::vector<std::string>{"temp", kWriteError}));
    }
}

TEST(RunLauncher, PutsASeparatorAfterATempFolderThatHasNone) {
    FakePlatform platform("/var/tmp/u 1", '/');
    ASSERT_EQ(runLauncher(platform, "", kPages, kPacks), 0);
    EXPECT_EQ(platform.calls[1], "folder /var/tmp/u 1/quorbel-filter/");
    EXPECT_EQ(platform.calls.back(), "open /var/tmp/u 1/quorbel-filter/filter-zh.html");
}

TEST(RunLauncher, AFolderPathThatWouldNotFitIsAWriteFailure) {
    const std::string tooLong(PathText::kCapacity, 't');
    FakePlatform overflowing(tooLong.c_str(), '/');
    EXPECT_EQ(runLauncher(overflowing, "", kPages, kPacks), 1);
    EXPECT_EQ(overflowing.calls, (std::vector<std::string>{"temp", kWriteError}));
}

TEST(RunLauncher, APagePathThatWouldNotFitIsAnOpenFailureWithoutAPath) {
    // Room for the temp folder and the folder name, not for the page name.
    const std::string temp(PathText::kCapacity - sizeof "quorbel-filter/" - 4, 't');
    FakePlatform platform(temp.c_str(), '/');
    EXPECT_EQ(runLauncher(platform, "", kPages, kPacks), 1);
    EXPECT_EQ(platform.calls.back(), kOpenError);
}

TEST(ScratchName, IsHiddenAndNamesTheTargetProcessAndAttempt) {
    PathText out;
    ASSERT_TRUE(scratchName("filter-en.html", 0x1a2bULL, 0, out));
    EXPECT_EQ(out.view(), ".filter-en.html.1a2b-0.tmp");
    ASSERT_TRUE(scratchName("quorbel-gem-ko.mp3", 0xffffffffffffffffULL, 15, out));
    EXPECT_EQ(out.view(), ".quorbel-gem-ko.mp3.ffffffffffffffff-f.tmp");
    const std::string longName(PathText::kCapacity, 'n');
    EXPECT_FALSE(scratchName(longName, 1, 0, out));
}

}  // namespace
}  // namespace quorbel
