// The page assembler on small in-memory page sets: what it composes, and every
// kind of broken input it must refuse with a message naming the place.
#include "assembler.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qa = quorbel::assemble;

namespace {

// Two pages, "a" and "b", with the smallest sound composition: start and end
// markup, one same block, one per-language block and texts in two files.
struct Fixture {
    std::string blocks =
        "page a a.html\n"
        "page b b.html\n"
        "raw lang common/start.html\n"
        "style same common/x.css\n"
        "raw lang common/end.html\n";
    std::string site = R"({"host": "h.example", "name": "Site {{site.host}}"})";
    qa::MemorySource src;
    qa::MemorySource bundles;  // what the bundle step wrote, "<page>/<entry>"
    bool withBundles = true;

    // The value "hi" in one.json uses "who" from two.json, so a page only fills when the keys of
    // both its text files are looked up together. The two pages have different values throughout,
    // so a mix-up between them shows.
    Fixture() {
        src.files = {
            {"common/start.html", "<!DOCTYPE html>\n<html lang=\"{{t.lang}}\">\n"},
            {"common/x.css", "p { color: red; }\n"},
            {"common/end.html", "</html>\n"},
            {"a/text/one.json", R"({"lang": "a-LANG", "hi": "hello {{t.who}}"})"},
            {"a/text/two.json", R"({"who": "A"})"},
            {"b/text/one.json", R"({"lang": "b-LANG", "hi": "hallo {{t.who}}"})"},
            {"b/text/two.json", R"({"who": "B"})"},
        };
    }

    std::vector<qa::AssembledPage> build() const {
        auto list = qa::parseBlockList(blocks, "pages/blocks.txt");
        return qa::assemblePages(list, src, qa::parseSiteValues(site, "site.json"),
                                 withBundles ? &bundles : nullptr);
    }

    // Builds the whole set even for one page, so an error in the other page throws from here too.
    // An unknown id is recorded as a failure and gives an empty string, and the test goes on.
    std::string page(const std::string& id) const {
        for (const auto& p : build())
            if (p.id == id) return p.content;
        ADD_FAILURE() << "no page " << id;
        return {};
    }

    // The message of the AssembleError the build throws, or "" when it passes.
    std::string error() const {
        // Only AssembleError is turned into text. Another exception type passes through and fails
        // the test, so a crash of a different kind can't pass for a refusal.
        try {
            build();
        } catch (const qa::AssembleError& e) {
            return e.what();
        }
        return "";
    }

    // Puts `text` between the start and end blocks as one raw per-language block.
    Fixture& body(const std::string& text, const std::string& kind = "raw lang") {
        src.files["common/body.txt"] = text;
        // The search needs the exact end line with single spaces. In a list without it, rfind
        // returns npos and insert throws std::out_of_range, so a test that writes its own list has
        // to keep that line or not call this.
        blocks.insert(blocks.rfind("raw lang common/end.html"), kind + " common/body.txt\n");
        return *this;
    }
};

// The start block as page "a" gets it, with {{t.lang}} already filled. Whole-page comparisons
// against it therefore work for page "a" only.
const std::string kStartA = "<!DOCTYPE html>\n<html lang=\"a-LANG\">\n";
const std::string kCss = "<style>\np { color: red; }\n</style>\n";

// Checks each part on its own and in no particular order, so a message may gain words around them.
// An empty message gets its own failure, because error() returns "" when nothing was thrown.
void expectAll(const std::string& message, const std::vector<std::string>& parts) {
    EXPECT_FALSE(message.empty()) << "the build passed";
    for (const auto& part : parts)
        EXPECT_NE(message.find(part), std::string::npos)
            << "message lacks '" << part << "': " << message;
}

}  // namespace

// ---- composition ------------------------------------------------------------

TEST(Composition, BlocksInListOrderWrappedByKind) {
    Fixture f;
    f.src.files["common/s.js"] = "var x = 1;\n";
    f.src.files["a/ld.json"] = "{\"k\": \"v\"}\n";
    f.blocks =
        "page a a.html\n"
        "raw    lang common/start.html\n"
        "ldjson lang {lang}/ld.json\n"
        "script same common/s.js\n"
        "style  same common/x.css\n"
        "raw    lang common/end.html\n";
    EXPECT_EQ(f.page("a"), kStartA +
                               "<script type=\"application/ld+json\">{\"k\": \"v\"}</script>\n"
                               "<script>\nvar x = 1;\n</script>\n" +
                               kCss + "</html>\n");
    // The report counts content without tags; structured data without its line feed.
    std::vector<std::pair<int, std::size_t>> sizes;
    auto pages = f.build();
    for (const auto& b : pages[0].blocks) sizes.emplace_back(b.line, b.bytes);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, std::size_t>>{
                         {2, kStartA.size()}, {3, 10}, {4, 11}, {5, 18}, {6, 8}}));
}

TEST(Composition, DataBlockIsJsonUnderAnIdFromItsFileName) {
    Fixture f;
    f.src.files["a/client-names.json"] = "{\"bases\": {\"Divine Orb\": \"x\"}}";
    f.blocks =
        "page a a.html\n"
        "raw  lang common/start.html\n"
        "data lang {lang}/client-names.json\n"
        "raw  lang common/end.html\n";
    EXPECT_EQ(f.page("a"), kStartA +
                               "<script type=\"application/json\" id=\"clientNames\">"
                               "{\"bases\": {\"Divine Orb\": \"x\"}}\n</script>\n"
                               "</html>\n");

    for (const std::string bad : {"{\"a\": 1,}", "{\"a\": \"</script>\"}"}) {
        Fixture g;
        g.body(bad + "\n", "data lang");
        SCOPED_TRACE(bad);
        expectAll(g.error(), {"(data lang common/body.txt)"});
    }
}

TEST(Composition, ModuleBlockInlinesThePagesBundleWithTokensFilled) {
    Fixture f;
    f.src.files["a/page.js"] = "import { x } from './x.js';\n";
    f.src.files["b/page.js"] = "import { x } from './x.js';\n";
    f.bundles.files["a/a/page.js"] = "(() => { var host = \"{{site.host}}\"; })();\n";
    f.blocks =
        "page a a.html\n"
        "page b b.html\n"
        "raw    lang common/start.html\n"
        "module lang {lang}/page.js only=a\n"
        "raw    lang common/end.html\n";
    EXPECT_EQ(f.page("a"),
              kStartA + "<script>\n(() => { var host = \"h.example\"; })();\n</script>\n</html>\n");

    // A page whose bundle is missing, a build without the bundles and an
    // entry that is not in pages/ are each refused with the block's line.
    f.blocks.replace(f.blocks.find(" only=a"), 7, "");
    expectAll(f.error(), {"pages/blocks.txt:4", "b/page.js", "not bundled", "'b'"});
    f.withBundles = false;
    expectAll(f.error(), {"pages/blocks.txt:4", "--bundles"});
    f.withBundles = true;
    f.src.files.erase("a/page.js");
    expectAll(f.error(), {"pages/blocks.txt:4", "missing source pages/a/page.js"});
}

TEST(Composition, SourceWithoutFinalLineFeedDoesNotJoinTheNextBlock) {
    Fixture f;
    // Neither this source nor the body ends in a line feed. The expected page has one after each,
    // so "</style>" and "</html>" still start on lines of their own.
    f.src.files["common/x.css"] = "p {}";
    f.body("<p>no newline</p>");
    EXPECT_EQ(f.page("a"), kStartA + "<style>\np {}\n</style>\n<p>no newline</p>\n</html>\n");
}

TEST(Composition, EmptyBlocksAddNoBlankLines) {
    Fixture f;
    // An empty source differs from one without a final line feed: no line feed may be added, or a
    // blank line would appear inside the style element.
    f.src.files["common/x.css"] = "";
    f.body("");
    EXPECT_EQ(f.page("a"), kStartA + "<style>\n</style>\n</html>\n");
}

TEST(Composition, OnlyAndExceptPickPages) {
    struct Case {
        std::string selector;
        bool inA, inB;
    } cases[] = {
        {"only=a", true, false},   {"only=b", false, true},      {"only=a,b", true, true},
        {"except=a", false, true}, {"except=a,b", false, false}, {"", true, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.body("MARK\n", "raw lang");
        // 16 is the length of "common/body.txt" plus its line feed, so the selector lands on the
        // same line. The empty selector leaves a trailing space there, which the parser has to
        // accept.
        f.blocks.replace(f.blocks.find("common/body.txt\n"), 16,
                         "common/body.txt " + c.selector + "\n");
        auto pages = f.build();
        // Fatal on purpose, since the next lines index the vector. Pages come back in the order of
        // the page lines, so 0 is "a" and 1 is "b".
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].content.find("MARK") != std::string::npos, c.inA) << c.selector;
        EXPECT_EQ(pages[1].content.find("MARK") != std::string::npos, c.inB) << c.selector;
    }
}

TEST(Composition, LangInSourcePathIsThePageId) {
    Fixture f;
    f.src.files["a/part.html"] = "<p>from a</p>\n";
    f.src.files["b/part.html"] = "<p>from b</p>\n";
    // The placeholder stands for the id "a" or "b", not for the text value {{t.lang}}, which is
    // "a-LANG" here. With the latter, neither file would be found.
    f.blocks.insert(f.blocks.rfind("raw lang common/end.html"), "raw lang {lang}/part.html\n");
    auto pages = f.build();
    EXPECT_NE(pages[0].content.find("from a"), std::string::npos);
    EXPECT_NE(pages[1].content.find("from b"), std::string::npos);
}

// ---- tokens -----------------------------------------------------------------

TEST(Tokens, SiteAndTextValuesFilledRecursively) {
    Fixture f;
    // The repeated {{t.hi}} shows that using a key twice side by side is no cycle. Each one goes
    // from "hello {{t.who}}" to "hello A".
    f.body("<p title=\"{{site.name}}\">{{t.hi}}|{{t.hi}}</p>\n");
    EXPECT_EQ(f.page("a"),
              kStartA + kCss + "<p title=\"Site h.example\">hello A|hello A</p>\n</html>\n");
    EXPECT_NE(f.page("b").find("hallo B|hallo B"), std::string::npos);
}

TEST(Tokens, PageIdsGiveTheirFileNames) {
    Fixture f;
    f.body("<a href=\"{{page.b}}\">{{page.a}}</a>\n");
    EXPECT_NE(f.page("a").find("<a href=\"b.html\">a.html</a>"), std::string::npos);
}

TEST(Tokens, BrokenTokensRefused) {
    struct Case {
        std::string body;
        // For an unfilled token the message quotes from the braces to the end of the line, so "a
        // {{other}} b" is reported as '{{other}} b'.
        std::vector<std::string> message;
    } cases[] = {
        {"x\n{{t.nope}}\n",
         {"pages/common/body.txt:2:", "unknown text key 'nope'", "pages/a/text/*.json"}},
        {"{{site.nope}}\n", {"pages/common/body.txt:1:", "unknown site key 'nope'"}},
        {"a {{other}} b\n", {"pages/common/body.txt:1:", "unfilled token '{{other}} b'"}},
        {"a {{t.hi\n", {"unfilled token '{{t.hi'"}},
        {"{{ t.hi }}\n", {"unfilled token"}},
        {"{{t.}}\n", {"unfilled token"}},
        {"{{t.loop1}}\n", {"token cycle: t.loop1 -> t.loop2 -> t.loop1"}},
        {"{{page.c}}\n",
         {"pages/common/body.txt:1:", "unknown page 'c' (pages/blocks.txt lists a, b)"}},
        // page conditions
        {"{{only.c:x}}\n",
         {"pages/common/body.txt:1:", "unknown page 'c' (pages/blocks.txt lists a, b)"}},
        {"x\n{{except.a,zz:x}}\n", {"pages/common/body.txt:2:", "unknown page 'zz'"}},
        {"{{only.:x}}\n", {"page condition '{{only.:x}}'", "empty page id"}},
        {"{{only.a,:x}}\n", {"empty page id"}},
        {"{{only.a}}\n", {"page condition '{{only.a}}'", "{{only.IDS:TEXT}}"}},
        {"{{except.a.b:x}}\n", {"{{except.IDS:TEXT}}"}},
        {"{{only.a:x\n", {"page condition '{{only.a:x'", "no closing"}},
        {"{{only.a:{{t.hi}}\n", {"no closing"}},
        {"{{except.b:{{t.nope}}}}\n", {"unknown text key 'nope'"}},
        {"{{if.a:x}}\n", {"unfilled token", "{{only.IDS:...}}"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The loop is added for each case but reported only where a body asks for {{t.loop1}}; the
        // other cases still expect their own message. Only page "a" has the file, which is enough
        // because the error for "a" comes before page "b" is reached.
        f.src.files["a/text/loop.json"] = R"({"loop1": "{{t.loop2}}", "loop2": "{{t.loop1}}"})";
        f.body(c.body);
        auto message = f.error();
        SCOPED_TRACE(c.body);
        expectAll(message, c.message);
        // Whatever file and line the message starts with, it must also name the block that brought
        // the text in.
        expectAll(message, {"brought in by pages/blocks.txt:5 (raw lang common/body.txt)"});
    }
}

TEST(Tokens, PageConditionsPickTextPerPage) {
    struct Case {
        // What each page holds between the style block and "</html>". In the last case page "a"
        // loses its third line, which held two conditions for "b", and keeps the empty fourth one:
        // five lines become four.
        std::string body, inA, inB;
    } cases[] = {
        {"<p>{{only.a:A}}{{except.a:not A}}</p>\n", "<p>A</p>\n", "<p>not A</p>\n"},
        {"<p{{only.b: class=\"on\"}}>x</p>\n", "<p>x</p>\n", "<p class=\"on\">x</p>\n"},
        {"{{only.a,b:both}}|{{except.a,b:none}}\n", "both|\n", "both|\n"},
        // Tokens inside are filled, conditions nest.
        {"{{only.b:<{{t.hi}}>}}{{except.b:[{{only.a:{{t.who}}}}]}}\n", "[A]\n", "<hallo B>\n"},
        // A line that held only another page's text goes, line feed and all;
        // other empty lines stay.
        {"1\n{{only.a:a}}\n{{only.b:b}}{{only.b:b}}\n\n2\n", "1\na\n\n2\n", "1\nbb\n\n2\n"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.body(c.body);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(f.page("a"), kStartA + kCss + c.inA + "</html>\n");
        // Page "b" starts with "b-LANG", so it can't be compared with kStartA; the search begins
        // at the style block instead, which is the same on both pages.
        EXPECT_NE(f.page("b").find(kCss + c.inB + "</html>\n"), std::string::npos) << f.page("b");
    }
    // In a text value too.
    Fixture f;
    // Only page "a" gets this value, and page "b" keeps the plain "B". On "a" the first condition
    // gives "A" and the second gives nothing, so "?" must not show.
    f.src.files["a/text/two.json"] = R"({"who": "{{only.a:A}}{{except.a:?}}"})";
    f.body("{{t.who}}\n");
    EXPECT_EQ(f.page("a"), kStartA + kCss + "A\n</html>\n");
}

TEST(Tokens, DeepNestingStopsAtTheLimit) {
    Fixture f;
    std::string json = "{";
    // Builds a chain from k0 to k20, each value asking for the next key. No key repeats, so this
    // is not a cycle, and only the depth can stop it.
    for (int i = 0; i < 20; ++i)
        json += "\"k" + std::to_string(i) + "\": \"{{t.k" + std::to_string(i + 1) + "}}\", ";
    // Ends the chain with plain text and also closes the JSON, since each entry from the loop
    // leaves a comma behind it.
    json += "\"k20\": \"end\"}";
    f.src.files["a/text/deep.json"] = json;
    f.body("{{t.k0}}\n");
    expectAll(f.error(), {"tokens nested deeper than"});
    f.src.files["a/text/deep.json"] = R"({"k0": "{{t.k1}}", "k1": "{{t.k2}}", "k2": "end"})";
    // Both pages use {{t.k0}} and page() builds both, so "b" needs the short chain as well. The
    // failing build above did without it because page "a" stopped it first.
    f.src.files["b/text/deep.json"] = f.src.files["a/text/deep.json"];
    EXPECT_NE(f.page("a").find("end"), std::string::npos);
}

TEST(Tokens, TextKeyDefinedTwiceAcrossFilesRefused) {
    Fixture f;
    // "who" already stands in two.json of the same page. Neither file wins over the other: the
    // build stops and names both, so that the value doesn't depend on the order of reading.
    f.src.files["b/text/three.json"] = R"({"who": "again"})";
    expectAll(f.error(), {"pages/b/text/two.json", "text key \"who\"", "pages/b/text/three.json"});
}

TEST(Tokens, TextValueBringingAForbiddenCharacterRefused) {
    for (const std::string escape : {"\\r", "\\u0000", "\\uFEFF"}) {
        Fixture f;
        // The file itself holds only a harmless-looking escape, and the forbidden character
        // appears when the JSON is decoded, so a check of the raw bytes alone would miss it. No
        // block in this fixture uses "who", so the value is refused without being used.
        f.src.files["a/text/two.json"] = "{\"who\": \"x" + escape + "y\"}";
        expectAll(f.error(), {"pages/a/text/two.json", "text key \"who\""});
    }
}

TEST(Tokens, SiteValuesThatCouldBreakMarkupOrScriptRefused) {
    for (const std::string value :
         {"a<b", "a>b", "a&b", "a\\\"b", "it's", "a`b", "a\\\\b", "a\\nb"}) {
        SCOPED_TRACE(value);
        try {
            // The value is pasted into JSON, so the doubled escapes in the table are undone twice:
            // the quote, backslash and line feed cases reach the check as those single characters.
            // The call itself must throw, before any page uses the value.
            qa::parseSiteValues("{\"siteName\": \"" + value + "\"}", "site.json");
            ADD_FAILURE() << "accepted";
        } catch (const qa::AssembleError& e) {
            expectAll(e.what(), {"site.json", "\"siteName\""});
        }
    }
    // Characters outside ASCII are no danger to markup and must come through unchanged.
    EXPECT_EQ(qa::parseSiteValues(R"({"n": "Exile Ledger · 流放"})", "s").at("n").text,
              "Exile Ledger · 流放");
}

// ---- includes ---------------------------------------------------------------

TEST(Includes, AllThreeFormsExpandRecursivelyWithLang) {
    Fixture f;
    // The spaces around the directive are allowed, and they must not reach the page.
    f.src.files["common/outer.js"] = "  //@include common/inner.js  \n";
    f.src.files["common/inner.js"] = "/*@include {lang}/deep.js*/\nafter();\n";
    // This directive and the leaf file both lack a final line feed, yet "after();" must still
    // begin a new line.
    f.src.files["a/deep.js"] = "<!--@include common/leaf.txt-->";
    f.src.files["b/deep.js"] = "b();\n";
    // The token sits four includes deep and is still filled with the page's own value, so page "a"
    // gets "leaf(A);".
    f.src.files["common/leaf.txt"] = "leaf({{t.who}});";
    f.body("before();\n//@include common/outer.js\nend();\n");
    EXPECT_EQ(f.page("a"), kStartA + kCss + "before();\nleaf(A);\nafter();\nend();\n</html>\n");
    EXPECT_NE(f.page("b").find("before();\nb();\nafter();\nend();\n"), std::string::npos);
}

TEST(Includes, DirectiveOnlyCountsAsAWholeLine) {
    Fixture f;
    // Three near misses: code before the directive, no space after the word, and a space between
    // the slashes and the "@". All three must stay in the page as ordinary text.
    std::string body =
        "x(); //@include common/x.css\n"
        "//@includecommon/x.css\n"
        "// @include common/x.css\n";
    f.body(body);
    EXPECT_EQ(f.page("a"), kStartA + kCss + body + "</html>\n");
}

TEST(Includes, BrokenIncludesRefused) {
    struct Case {
        std::map<std::string, std::string> files;
        std::vector<std::string> message;
    } cases[] = {
        {{{"common/body.txt", "ok\n//@include common/gone.js\n"}},
         {"pages/common/body.txt:2:", "include of missing file pages/common/gone.js"}},
        {{{"common/body.txt", "//@include common/p.js\n"},
          {"common/p.js", "//@include common/q.js\n"},
          {"common/q.js", "//@include common/p.js\n"}},
         {"include cycle: pages/common/body.txt -> pages/common/p.js -> pages/common/q.js -> "
          "pages/common/p.js"}},
        {{{"common/body.txt", "//@include common/body.txt\n"}}, {"include cycle"}},
        {{{"common/body.txt", "//@include ../site.json\n"}},
         {"path '../site.json' must be relative to pages/"}},
        {{{"common/body.txt", "<!--@include /etc/passwd-->\n"}}, {"path '/etc/passwd'"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        // Adds only the block line. The loop below then replaces the empty source with the case's
        // own body and adds the files it includes.
        f.body("");
        for (const auto& [path, text] : c.files) f.src.files[path] = text;
        // The map is sorted by path and "common/body.txt" comes first in each case, so the trace
        // shows the body.
        SCOPED_TRACE(c.files.begin()->second);
        expectAll(f.error(), c.message);
    }
}

// ---- encoding ---------------------------------------------------------------

TEST(Encoding, ForbiddenBytesRefusedNamingFileLineAndBlock) {
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {"ok\nbad\r\n", "carriage return"},
        {"ok\nnul\0here\n", "NUL byte"},
        {"ok\n\xEF\xBB\xBFmid\n", "byte order mark"},
        {"ok\nlatin1 \xE9t\xE9\n", "invalid UTF-8"},
        {"ok\noverlong \xC0\xAF\n", "invalid UTF-8"},
        {"ok\nsurrogate \xED\xA0\x80\n", "invalid UTF-8"},
    };
    // Taken by copy because the NUL case changes its text.
    for (auto c : cases) {
        // Built from a plain literal, the text in the table ends at the NUL byte and holds just
        // "ok" and "nul". Giving the length, 12 bytes, keeps the NUL and what follows it.
        if (c.problem == "NUL byte") c.text = std::string("ok\nnul\0here\n", 12);
        Fixture f;
        f.body("//@include common/inc.txt\n");
        f.src.files["common/inc.txt"] = c.text;
        SCOPED_TRACE(c.problem);
        expectAll(f.error(), {"pages/common/inc.txt:2: " + c.problem,
                              "brought in by pages/blocks.txt:5 (raw lang common/body.txt)"});
    }
    // A byte order mark at the very start of a file is refused as well, not skipped.
    Fixture bom;
    bom.src.files["common/start.html"] = "\xEF\xBB\xBF<!DOCTYPE html>\n";
    expectAll(bom.error(), {"pages/common/start.html:1: byte order mark"});
}

// ---- page rules -------------------------------------------------------------

TEST(PageRules, DocumentStartAndEnd) {
    struct Case {
        // The first line must be exactly "<!DOCTYPE html>" and a line feed, capitals included, and
        // the page must end with "</html>" and a single line feed. Each case breaks one end only
        // and leaves the other sound.
        std::string start, end;
        std::vector<std::string> message;
    } cases[] = {
        {"<!doctype html>\n", "</html>\n", {"a.html: the page must begin", "common/start.html"}},
        {"\n<!DOCTYPE html>\n", "</html>\n", {"must begin"}},
        {"<!DOCTYPE html><html>\n", "</html>\n", {"must begin"}},
        {"<!DOCTYPE html>\n", "</html>\n\n", {"a.html: the page must end", "common/end.html"}},
        {"<!DOCTYPE html>\n", "</html>\n<!-- -->\n", {"must end"}},
        {"<!DOCTYPE html>\n", "</body>\n", {"must end"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.src.files["common/start.html"] = c.start;
        f.src.files["common/end.html"] = c.end;
        SCOPED_TRACE(c.start + c.end);
        expectAll(f.error(), c.message);
    }
}

TEST(PageRules, SameBlockMustMatchAcrossPages) {
    Fixture f;
    f.src.files["common/x.css"] = "p {}\n/* {{t.who}} */\n";
    expectAll(f.error(), {"pages/blocks.txt:4 (style same common/x.css)", "differs between pages",
                          "'a' and 'b'", "line 3", "/* A */", "/* B */"});
    // A site value is the same for all pages, so it is allowed in a "same" block.
    f.src.files["common/x.css"] = "/* {{site.host}} */\n";
    EXPECT_EQ(f.error(), "");
}

TEST(PageRules, SameBlockCheckedPerBlockLineNotPerSource) {
    // One source used by two lines, each for its own page, may differ.
    Fixture f;
    f.src.files["common/alt.html"] = "<link title=\"{{t.who}}\">\n";
    // Each line applies to one page, so there is nothing to compare it with. Matching by source
    // path instead would wrongly set "A" against "B".
    f.blocks.insert(f.blocks.rfind("raw lang common/end.html"),
                    "raw same common/alt.html only=a\nraw same common/alt.html only=b\n");
    EXPECT_EQ(f.error(), "");
}

TEST(PageRules, MissingSourceAndEmptyPage) {
    Fixture f;
    f.blocks += "raw lang {lang}/gone.html only=b\n";
    expectAll(f.error(), {"pages/blocks.txt:6:", "missing source pages/b/gone.html", "'b'"});

    Fixture empty;
    // A page line may come after the block lines. To leave "c" without blocks, each of the three
    // existing lines has to exclude it, with "except" or with "only"; the lengths 26, 23 and 24
    // cover the old lines without their line feeds.
    empty.blocks += "page c c.html\n";
    empty.blocks.replace(empty.blocks.find("raw lang common/start.html"), 26,
                         "raw lang common/start.html except=c");
    empty.blocks.replace(empty.blocks.find("style same common/x.css"), 23,
                         "style same common/x.css except=c");
    empty.blocks.replace(empty.blocks.find("raw lang common/end.html"), 24,
                         "raw lang common/end.html only=a,b");
    expectAll(empty.error(), {"pages/blocks.txt:6:", "page 'c' has no blocks"});
}

TEST(PageRules, ElementCannotBeClosedFromInside) {
    struct Case {
        std::string kind, text;
    } cases[] = {
        {"script lang", "var s = '</SCRIPT>';\n"},
        {"style lang", "a::after { content: '</style>'; }\n"},
        {"ldjson lang", "{\"x\": \"</script>\"}\n"},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The browser's parser ends the element at the first closing tag, even inside a string and
        // in any letter case. Structured data sits in a script element, so "</script>" ends it
        // too.
        f.body(c.text, c.kind);
        SCOPED_TRACE(c.text);
        expectAll(f.error(), {"common/body.txt", "content line 1", "would end the element early"});
    }
}

TEST(PageRules, StructuredDataIsOneLineOfJson) {
    Fixture f;
    // This is valid JSON, so only the line break can be the reason for the refusal.
    f.body("{\"a\": 1,\n\"b\": 2}\n", "ldjson lang");
    expectAll(f.error(), {"(ldjson lang common/body.txt)", "structured data must be one line"});

    // One line with a negative number with exponent, the three literals and an empty object and
    // array, so the check can't be a narrow one that knows only strings.
    Fixture good;
    good.body(R"({"@graph": [{"n": -1.5e3, "t": true, "f": false, "z": null, "e": {}, "a": []}]})",
              "ldjson lang");
    EXPECT_EQ(good.error(), "");

    for (const std::string bad : {R"({"a": 1,})", R"({"a": "x" "b": 2})", R"({"a": [1 2]})",
                                  R"({"a": 01})", R"({"a": tru})", R"({"a": 1} x)", R"({a: 1})",
                                  R"({"a": "{{site.host}}"})"
                                  "]"}) {
        // The last case has a token inside and a stray "]" after the object. The token is filled
        // before the check, and the bracket is what makes it malformed.
        Fixture f;
        f.body(bad, "ldjson lang");
        SCOPED_TRACE(bad);
        expectAll(f.error(),
                  {"(ldjson lang common/body.txt) for page 'a', content:1:", "malformed JSON"});
    }
}

// ---- block list -------------------------------------------------------------

TEST(BlockList, ParsesPagesBlocksAndSelectors) {
    auto list = qa::parseBlockList(
        "# comment\n"
        "page zh filter-zh.html\n"
        "page zh-tw   filter-zh-tw.html\n"
        "\n"
        "  ldjson\tlang {lang}/ld.json   except=zh\n"
        "style same common/a.css only=zh,zh-tw\n",
        "b.txt");
    ASSERT_EQ(list.pages.size(), 2u);
    EXPECT_EQ(list.pages[1].id, "zh-tw");
    EXPECT_EQ(list.pages[1].file, "filter-zh-tw.html");
    ASSERT_EQ(list.blocks.size(), 2u);
    EXPECT_EQ(list.blocks[0].kind, qa::BlockKind::LdJson);
    EXPECT_FALSE(list.blocks[0].same);
    // The placeholder is kept as written here, because one block line serves several pages and the
    // id is known only when a page is put together.
    EXPECT_EQ(list.blocks[0].source, "{lang}/ld.json");
    // Comment lines and empty lines count too, so the number matches what an editor shows.
    EXPECT_EQ(list.blocks[0].line, 5);
    EXPECT_FALSE(list.blocks[0].appliesTo("zh"));
    // Ids are compared whole: "except=zh" must not catch "zh-tw", although it begins with the same
    // letters.
    EXPECT_TRUE(list.blocks[0].appliesTo("zh-tw"));
    EXPECT_TRUE(list.blocks[1].same);
    EXPECT_TRUE(list.blocks[1].appliesTo("zh"));
    EXPECT_FALSE(list.blocks[1].appliesTo("en"));
}

TEST(BlockList, MalformedLinesRefusedWithTheirLine) {
    struct Case {
        std::string text;
        // Each message starts with the name given to the parser and the line at fault. The list
        // without pages has no such line, so it is reported with the name alone.
        std::string message;
    } cases[] = {
        {"page a a.html\njs same x.js\n", "b.txt:2: unknown kind 'js'"},
        {"page a a.html\nraw both x.html\n", "b.txt:2: expected 'same' or 'lang'"},
        {"page a a.html\nraw same\n", "b.txt:2: a block line is"},
        {"page a a.html\nraw same x only=a extra\n", "b.txt:2: a block line is"},
        {"page a a.html\nraw same x include=a\n", "b.txt:2: expected only=<ids> or except=<ids>"},
        {"page a a.html\nraw same x only=a,,b\n", "b.txt:2: empty page id"},
        {"page a a.html\n\nraw same x only=zz\n", "b.txt:3: unknown page id 'zz'"},
        {"page a a.html\npage a b.html\n", "b.txt:2: page 'a' is already defined on line 1"},
        {"page a a.html\npage b a.html\n", "b.txt:2: output file 'a.html' is already used"},
        {"page a ../a.html\n", "b.txt:1: output file '../a.html' must be a plain file name"},
        {"page a/b a.html\n", "b.txt:1: page id 'a/b'"},
        {"page a\n", "b.txt:1: a page line is"},
        {"page a a.html\r\n", "b.txt:1: carriage return"},
        {"# nothing\n", "b.txt: the block list defines no page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            qa::parseBlockList(c.text, "b.txt");
            ADD_FAILURE() << "accepted";
        } catch (const qa::AssembleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// ---- flat JSON ----------------------------------------------------------------

TEST(FlatJson, StringsWithEveryEscapeInOrder) {
    auto members = qa::parseFlatJson(
        " {\n \"z\" : \"q\\\" b\\\\ s\\/ \\b\\f\\n\\r\\t\",\n"
        "  \"a\": \"\\u00e9\\u4E2D \\ud83d\\ude00 raw 中\", \"e\": \"\" } \n",
        "f.json");
    // The members keep the order of the text, "z" before "a", so a lookup table that sorts its
    // keys would not do.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "z");
    EXPECT_EQ(members[0].second, "q\" b\\ s/ \b\f\n\r\t");
    // Both letter cases of the hexadecimal digits are read. The pair d83d de00 is one character,
    // U+1F600, and must become four UTF-8 bytes, not two groups of three.
    EXPECT_EQ(members[1].second, "\xC3\xA9\xE4\xB8\xAD \xF0\x9F\x98\x80 raw 中");
    EXPECT_EQ(members[2].second, "");
    EXPECT_TRUE(qa::parseFlatJson("{}", "f").empty());
}

TEST(FlatJson, MalformedRefusedWithLineAndColumn) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"{\"a\": \"x\",\n \"b\": 1}",
         "f.json:2:7: malformed JSON: the value of \"b\" must be a string"},
        {"{\"a\": {\"b\": \"c\"}}", "the value of \"a\" must be a string"},
        {"{\"a\": \"x\",}", "expected a string key"},
        {"{\"a\" \"x\"}", "expected ':'"},
        {"{\"a\": \"x\"", "expected '}', found the end"},
        {"{\"a\": \"x\"} {}", "text after the closing '}'"},
        {"[\"a\"]", "expected '{'"},
        {"", "expected '{', found the end"},
        {"\xEF\xBB\xBF{}", "byte order mark"},
        {"{\"a\": \"x\", \"a\": \"y\"}", "f.json:1:12: malformed JSON: key \"a\" is defined twice"},
        {"{\"a\": \"line\nbreak\"}", "control character inside a string"},
        {"{\"a\": \"open}", "unterminated string"},
        {"{\"a\": \"\\x\"}", "unknown escape '\\x'"},
        {"{\"a\": \"\\u12g4\"}", "four hexadecimal digits"},
        {"{\"a\": \"\\ud83d\"}", "high surrogate without its pair"},
        {"{\"a\": \"\\ud83d\\u0041\"}", "high surrogate without its pair"},
        {"{\"a\": \"\\ude00\"}", "lone low surrogate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            qa::parseFlatJson(c.text, "f.json");
            ADD_FAILURE() << "accepted";
        } catch (const qa::AssembleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(FlatJson, MalformedTextFileNamedInTheBuild) {
    Fixture f;
    f.src.files["b/text/two.json"] = "{\"who\": \"B\"";
    expectAll(f.error(), {"pages/b/text/two.json:1:", "malformed JSON"});
}

// ---- files on disk ------------------------------------------------------------

class OnDisk : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() /
            ("assembler-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed and the test name can be the same in a later run, so files left by a run that
        // was cut off have to go first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Makes missing parent folders and writes in binary, so line feeds reach the disk as they are
    // and byte comparisons hold on Windows too.
    void put(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path, std::ios::binary) << text;
    }
    // A file that can't be opened gives an empty string, so comparing it with the expected page
    // fails instead of throwing.
    std::string get(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(OnDisk, ReadsPagesFolderAndReplacesOutputWhole) {
    put("pages/common/p.html", "<!DOCTYPE html>\n<p>{{t.b}}{{t.a}}</p>\n</html>\n");
    put("pages/x/text/2.json", R"({"a": "2"})");
    put("pages/x/text/1.json", R"({"b": "1"})");
    put("pages/x/text/notes.txt", "not read");
    qa::DiskSource src((dir / "pages").string());
    // 2.json was written first, so the order must come from sorting by name and not from the
    // folder listing. Files with another extension are left out.
    EXPECT_EQ(src.jsonFiles("x/text"), (std::vector<std::string>{"1.json", "2.json"}));
    // A missing folder counts as one without text files, and reading a folder as a file gives no
    // value; neither throws.
    EXPECT_TRUE(src.jsonFiles("y/text").empty());
    EXPECT_FALSE(src.read("common").has_value());

    auto list = qa::parseBlockList("page x x.html\nraw lang common/p.html\n", "blocks");
    auto pages = qa::assemblePages(list, src, {});
    // Longer than the new page, so writing over it without cutting it off would leave its tail
    // behind.
    put("out/x.html", "an older and much longer page than the new one\n");
    qa::writePages(pages, (dir / "out").string());
    EXPECT_EQ(get(dir / "out/x.html"), "<!DOCTYPE html>\n<p>12</p>\n</html>\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out/x.html.part"));
}

TEST_F(OnDisk, UnwritableOutputReported) {
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the test runs with.
    put("blocker", "a file where the output folder should be");
    qa::AssembledPage page{"x", "x.html", "<!DOCTYPE html>\n</html>\n", {}};
    try {
        qa::writePages({page}, (dir / "blocker" / "out").string());
        ADD_FAILURE() << "accepted";
    } catch (const qa::AssembleError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot create the output folder"), std::string::npos);
    }
}

// ---- the program ------------------------------------------------------------

#if defined(QUORBEL_ASSEMBLE_PROGRAM) && !defined(_WIN32)
#include <sys/wait.h>

#include <cstdio>

struct ProgramRun {
    // The exit code, or -1 when the program could not be started through the shell or ended
    // without a normal exit.
    int status;
    std::string output;
};

ProgramRun runAssemble(const std::string& args) {
    // Error output is joined to standard output, so one string holds both. The arguments go to the
    // shell as they are, and callers have to quote their paths.
    std::string command = std::string("'") + QUORBEL_ASSEMBLE_PROGRAM + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    // Waits for the program to end. The loop above has read to the end of the output by then, so
    // the program is not cut off while still writing.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST_F(OnDisk, ProgramWritesEveryPageOrNone) {
    put("pages/blocks.txt", "page x x.html\npage y y.html\nraw lang {lang}/p.html\n");
    put("pages/x/p.html", "<!DOCTYPE html>\n<p>{{site.n}}</p>\n</html>\n");
    put("pages/y/p.html", "<!DOCTYPE html>\n<p>y</p>\n</html>\n");
    put("site.json", R"({"n": "N"})");
    // No --blocks here: the list is then found as blocks.txt in the pages folder. The last check
    // of this test passes the option to point elsewhere.
    std::string args = "--pages '" + (dir / "pages").string() + "' --site '" +
                       (dir / "site.json").string() + "' --out '" + (dir / "out").string() + "'";

    ProgramRun ok = runAssemble(args);
    EXPECT_EQ(ok.status, 0) << ok.output;
    // The 33 bytes are 16 for the doctype line, 9 for "<p>N</p>" and 8 for "</html>", line feeds
    // included.
    EXPECT_NE(ok.output.find("x.html 33 bytes, 3 lines"), std::string::npos) << ok.output;
    EXPECT_EQ(get(dir / "out/x.html"), "<!DOCTYPE html>\n<p>N</p>\n</html>\n");

    // A broken second page keeps the first page's old file as it was.
    put("pages/x/p.html", "<!DOCTYPE html>\n<p>changed</p>\n</html>\n");
    put("pages/y/p.html", "<!DOCTYPE html>\n{{t.gone}}\n</html>\n");
    ProgramRun broken = runAssemble(args);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("assemble: error: pages/y/p.html:2: unknown text key 'gone'"),
              std::string::npos)
        << broken.output;
    // Page x was sound and had new content, yet the old "N" must still be there: no page may be
    // written until all have been put together.
    EXPECT_EQ(get(dir / "out/x.html"), "<!DOCTYPE html>\n<p>N</p>\n</html>\n");

    // Wrong arguments give status 2 and the usage text, which sets them apart from status 1 for
    // input that can't be built.
    for (const std::string bad : {"", "--pages", "--out x --site y", "--bogus 1"}) {
        ProgramRun usage = runAssemble(bad);
        EXPECT_EQ(usage.status, 2) << bad;
        EXPECT_NE(usage.output.find("usage: assemble"), std::string::npos) << bad;
    }
    // The other arguments are complete, so this is no usage error: the named list just doesn't
    // exist, and the status is 1.
    ProgramRun missing = runAssemble(args + " --blocks '" + (dir / "none.txt").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("none.txt: cannot be read"), std::string::npos);
}
#endif
