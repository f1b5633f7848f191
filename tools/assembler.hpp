// The page assembler: composes the page set from the block list.
//
// Everything the `assemble` program does lives here so that the unit tests
// drive the same code on small in-memory fixtures. The composition is data:
// pages/blocks.txt names the pages and, in document order, the blocks each is
// made of. Each block's source is read (include lines expanded recursively),
// its `{{site.KEY}}`, `{{t.KEY}}` and `{{page.ID}}` (that page's file name)
// tokens are filled, and it is wrapped by its kind. Page conditions let one
// source serve pages that differ in structure: `{{only.zh,en:TEXT}}` puts TEXT
// into those pages only, `{{except.en:TEXT}}` into every other one (TEXT may
// hold tokens, no other "}}", and stays on its line); a line that held nothing
// but text for other pages is left out whole. A page is only handed out once
// every rule holds; any broken rule is an AssembleError whose message names
// the file (and line) and the rule.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorbel::assemble {

struct AssembleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- block list -------------------------------------------------------------

enum class BlockKind { Raw, Style, Script, Module, LdJson, Data };

struct PageDef {
    std::string id;    // "zh", "en", "zh-tw": also what {lang} becomes
    std::string file;  // output file name, e.g. "filter-zh.html"
    int line = 0;      // where the block list defines it
};

struct BlockDef {
    BlockKind kind = BlockKind::Raw;
    bool same = false;             // must come out byte-identical in every page that has it
    std::string source;            // relative to pages/, may hold {lang}
    std::set<std::string> only;    // non-empty: just these pages
    std::set<std::string> except;  // these pages never
    int line = 0;

    bool appliesTo(const std::string& pageId) const;
};

struct BlockList {
    std::string file;  // name used in messages
    std::vector<PageDef> pages;
    std::vector<BlockDef> blocks;
};

// Parses the block list text; `file` is only used in messages.
BlockList parseBlockList(std::string_view text, const std::string& file);

// ---- flat JSON objects ------------------------------------------------------

// Reads one JSON object whose members are all strings, keeping their order.
// A repeated key, a non-string value, nesting or trailing text is refused.
std::vector<std::pair<std::string, std::string>> parseFlatJson(std::string_view text,
                                                               const std::string& file);

// Refuses text that is not one well-formed JSON value (any shape).
void checkJson(std::string_view text, const std::string& file);

// ---- where the blocks come from -----------------------------------------------

// The pages/ folder as the assembler sees it; paths are relative to it and use
// "/". The disk form reads a real folder, the unit tests use MemorySource.
class Source {
  public:
    virtual ~Source() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Names (not paths) of the "*.json" files directly inside `dir`, sorted.
    virtual std::vector<std::string> jsonFiles(const std::string& dir) const = 0;
};

class DiskSource : public Source {
  public:
    explicit DiskSource(std::string root) : root_(std::move(root)) {}
    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> jsonFiles(const std::string& dir) const override;

  private:
    std::string root_;
};

class MemorySource : public Source {
  public:
    std::map<std::string, std::string> files;
    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> jsonFiles(const std::string& dir) const override;
};

// ---- assembling -------------------------------------------------------------

// A token's value and the file that defines it (for messages).
struct Value {
    std::string text;
    std::string file;
};
using Values = std::map<std::string, Value>;

// Site values from site.json. They are pasted unescaped into markup,
// attributes, script strings and structured data alike, so a value holding a
// character that means something in any of those is refused here.
Values parseSiteValues(std::string_view text, const std::string& file);

// The merged texts of one page: every pages/<id>/text/*.json. A key defined
// twice (in one file or across files) is refused.
Values loadPageTexts(const Source& pages, const std::string& pageId);

// What one block put into a page: its content size without the wrapping tags.
struct BlockSize {
    int line;            // of the block in the block list
    std::string source;  // as the block list names it
    std::size_t bytes;
};

struct AssembledPage {
    std::string id;
    std::string file;
    std::string content;
    std::vector<BlockSize> blocks;
};

// Builds every page of the list and checks the page-set rules (sameness across
// pages, document start and end, encoding). Throws AssembleError on the first
// broken rule; nothing is returned unless all pages are sound.
// A `module` block's source is an entry module: the build bundles it for each
// page first (tools/bundle), and `bundles` holds the result of each at
// "<page id>/<source with {lang} filled>". Its tokens are filled and it is
// written as a <script> like any script block.
std::vector<AssembledPage> assemblePages(const BlockList& list, const Source& pages,
                                         const Values& site, const Source* bundles = nullptr);

// Writes the pages into `outDir` (created if missing). Each file is written
// beside its final name and renamed over it, so a failed write never leaves a
// half page behind.
void writePages(const std::vector<AssembledPage>& pages, const std::string& outDir);

}  // namespace quorbel::assemble
