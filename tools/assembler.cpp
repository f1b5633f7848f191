// Composition of the pages: reading blocks, includes, tokens, wrapping and the
// rules every finished page must meet.
#include "assembler.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorbel::assemble {

namespace fs = std::filesystem;

namespace {

// Messages name files the way a developer finds them from the repository root.
const std::string kPagesPrefix = "pages/";
// Counts the values being expanded inside one another. With eight tokens already on the chain,
// `value` refuses the ninth, even if its text is plain.
constexpr int kMaxTokenDepth = 8;
// The block's own source takes the first place on the stack, so at most 31 includes can nest below
// it.
constexpr int kMaxIncludeDepth = 32;

const char* kindName(BlockKind kind) {
    switch (kind) {
        case BlockKind::Raw:
            return "raw";
        case BlockKind::Style:
            return "style";
        case BlockKind::Script:
            return "script";
        case BlockKind::Module:
            return "module";
        case BlockKind::LdJson:
            return "ldjson";
        case BlockKind::Data:
            return "data";
    }
    return "?";
}

// Names a block for messages, for example "blocks:12 (script lang {lang}/app.js)". The source is
// shown as the list spells it, with {lang} not yet replaced.
std::string describe(const BlockList& list, const BlockDef& block) {
    return list.file + ":" + std::to_string(block.line) + " (" + kindName(block.kind) + " " +
           (block.same ? "same " : "lang ") + block.source + ")";
}

// "zh-tw/client-names.json" -> "clientNames": the id a data block's element gets.
std::string dataId(const std::string& source) {
    std::size_t slash = source.rfind('/');
    std::string stem = source.substr(slash == std::string::npos ? 0 : slash + 1);
    std::size_t dot = stem.find('.');
    if (dot != std::string::npos) stem.resize(dot);
    std::string id;
    bool upper = false;
    for (char c : stem) {
        if (c == '-' || c == '_') {
            upper = !id.empty();
            continue;
        }
        id += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return id;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would match forever.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// Strips blanks and tabs only. A line feed stays, so callers cut it off first. The result is a
// view into the caller's text and lives no longer than that.
std::string_view trim(std::string_view s) {
    const char* ws = " \t";
    std::size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not valid
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the range tests below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so as first
    // bytes they all end in the final branch.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid. This also keeps the loop below from
    // reading past the end.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
        // 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, ED A0 80 to the
    // surrogate 0xD800 and F4 90 80 80 to 0x110000.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// The page files must be clean UTF-8 with line feeds only: a byte order mark,
// a carriage return or a NUL in any source would land in the page.
void checkEncoding(std::string_view text, const std::string& file, const std::string& via) {
    int line = 1;
    // Advances by whole characters. An invalid sequence has length 0 and must be refused before
    // the step at the end, which would otherwise stay in place. The byte order mark is refused
    // anywhere in the text, not just at its start.
    for (std::size_t i = 0; i < text.size();) {
        std::string problem;
        std::size_t n = utf8Length(text, i);
        if (n == 0)
            problem = "invalid UTF-8";
        else if (text[i] == '\r')
            problem = "carriage return (pages use line feeds only)";
        else if (text[i] == '\0')
            problem = "NUL byte";
        else if (text.substr(i, 3) == "\xEF\xBB\xBF")
            problem = "byte order mark (pages are UTF-8 without one)";
        if (!problem.empty())
            throw AssembleError(file + ":" + std::to_string(line) + ": " + problem + via);
        if (text[i] == '\n') ++line;
        i += n;
    }
}

// Looks at values after JSON parsing. A JSON escape can spell these characters in plain ASCII,
// which the encoding check of the raw file cannot notice. If several are present, the last test
// that matches names the problem.
void checkValueText(const std::string& text, const std::string& where) {
    std::string problem;
    if (text.find('\r') != std::string::npos) problem = "a carriage return";
    if (text.find('\0') != std::string::npos) problem = "a NUL character";
    if (text.find("\xEF\xBB\xBF") != std::string::npos) problem = "a byte order mark";
    if (!problem.empty()) throw AssembleError(where + " holds " + problem);
}

// Include paths and block sources stay inside pages/.
void checkRelativePath(const std::string& path, const std::string& where) {
    bool bad = path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
               path.find(':') != std::string::npos;
    std::size_t start = 0;
    // Checks the path part by part. An empty part is refused too, so "a//b" and "a/" fail just as
    // "a/../b" does.
    while (!bad) {
        std::size_t slash = path.find('/', start);
        // For the last part `slash` is npos. The count is then far too large, and substr cuts it
        // to the rest of the path.
        std::string part = path.substr(start, slash - start);
        bad = part.empty() || part == "." || part == "..";
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (bad)
        throw AssembleError(where + "path '" + path +
                            "' must be relative to pages/ and stay inside it");
}

// The path of an include line, or nothing when the line is not one. Only a
// line whose whole trimmed content is the directive counts.
std::optional<std::string> includeTarget(std::string_view line) {
    std::string_view t = trim(line);
    std::string_view body;
    auto wrapped = [&](std::string_view open, std::string_view close) {
        // The length test comes first so that the opening and the closing mark cannot share
        // characters, and so that the second substr cannot start before the text.
        if (t.size() >= open.size() + close.size() && t.substr(0, open.size()) == open &&
            t.substr(t.size() - close.size()) == close) {
            body = t.substr(open.size(), t.size() - open.size() - close.size());
            return true;
        }
        return false;
    };
    if (!wrapped("//@include", "") && !wrapped("/*@include", "*/") &&
        !wrapped("<!--@include", "-->"))
        return std::nullopt;
    if (body.empty() || (body[0] != ' ' && body[0] != '\t')) return std::nullopt;
    std::string_view path = trim(body);
    return std::string(path);
}

// The dot belongs to keys, so "site.a.b" is one token with the key "a.b". `condition` stops at a
// dot nevertheless, because page ids there may not hold one.
bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Quotes the text from `from` to the end of its line, at most 40 bytes, so that a message stays on
// one line.
std::string snippet(std::string_view text, std::size_t from) {
    std::size_t end = text.find('\n', from);
    std::string_view s = text.substr(
        from,
        std::min<std::size_t>(end == std::string_view::npos ? text.size() - from : end - from, 40));
    return std::string(s);
}

// Builds the blocks of one page.
class PageBuilder {
  public:
    PageBuilder(const Source& src, const Source* bundles, const Values& site, const Values& texts,
                const PageDef& page)
        : src_(src), bundles_(bundles), site_(site), texts_(texts), page_(page) {}

    struct Piece {
        std::string text;          // as it goes into the page
        std::size_t contentBytes;  // without the wrapping tags
    };

    Piece block(const BlockList& list, const BlockDef& block) {
        via_ = " (brought in by " + describe(list, block) + ")";
        list_ = &list;
        std::string source = replaceAll(block.source, "{lang}", page_.id);
        std::string where = list.file + ":" + std::to_string(block.line) + ": ";
        checkRelativePath(source, where);
        std::optional<std::string> text;
        if (block.kind == BlockKind::Module) {
            if (!bundles_)
                throw AssembleError(where + "module " + kPagesPrefix + source +
                                    " needs the bundled modules (assemble --bundles <dir>)");
            if (!src_.read(source))
                throw AssembleError(where + "missing source " + kPagesPrefix + source +
                                    " for page '" + page_.id + "'");
            text = bundles_->read(page_.id + "/" + source);
            if (!text)
                throw AssembleError(where + "module " + kPagesPrefix + source +
                                    " was not bundled for page '" + page_.id +
                                    "' (the bundle step runs before the assembler)");
        } else {
            text = src_.read(source);
        }
        if (!text)
            throw AssembleError(where + "missing source " + kPagesPrefix + source + " for page '" +
                                page_.id + "'");
        stack_.clear();
        std::string content = expand(source, *text);
        std::string wrapped = wrap(list, block, content);
        // Structured data is written without its final line feed.
        bool trimmed = block.kind == BlockKind::LdJson && !content.empty();
        return {std::move(wrapped), content.size() - (trimmed ? 1 : 0)};
    }

  private:
    // Expands one file line by line and calls itself for includes. Included text has its tokens
    // filled in its own call and is appended untouched, so nothing is filled twice. An include
    // line that arrives through a token's value is not followed.
    std::string expand(const std::string& path, const std::string& text) {
        std::string file = kPagesPrefix + path;
        checkEncoding(text, file, via_);
        // The stack holds only files still being expanded, so including a file twice in a row is
        // allowed. Paths are compared after {lang} is replaced.
        if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
            std::string chain;
            for (const auto& p : stack_) chain += kPagesPrefix + p + " -> ";
            throw AssembleError("include cycle: " + chain + file + via_);
        }
        if (stack_.size() >= kMaxIncludeDepth)
            throw AssembleError(file + ": includes nested deeper than " +
                                std::to_string(kMaxIncludeDepth) + via_);
        stack_.push_back(path);

        std::string out;
        int lineNo = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t end = text.find('\n', pos);
            std::size_t next = end == std::string::npos ? text.size() : end + 1;
            // The view keeps its line feed so the output does too. The last line of a file may
            // have none.
            std::string_view line(text.data() + pos, next - pos);
            pos = next;
            ++lineNo;
            std::string where = file + ":" + std::to_string(lineNo) + ": ";
            // The line feed is cut off here because `trim` keeps it, and the closing mark of a
            // directive would then not be at the end.
            if (auto target = includeTarget(line.substr(0, line.find('\n')))) {
                // Only {lang} is replaced in an include path. Other tokens are not filled there.
                std::string inc = replaceAll(*target, "{lang}", page_.id);
                checkRelativePath(inc, where + "include ");
                auto incText = src_.read(inc);
                if (!incText)
                    throw AssembleError(where + "include of missing file " + kPagesPrefix + inc +
                                        via_);
                std::string body = expand(inc, *incText);
                out += body;
                continue;
            }
            // Each line starts with an empty chain and a cleared flag. As `fill` gets just one
            // line of the file, a token or page condition must open and close on the same line.
            std::vector<std::string> keys;
            leftOut_ = false;
            std::string filled = fill(line, where, keys);
            // A line that held only text for other pages leaves no blank line.
            if (leftOut_ && (filled.empty() || filled == "\n")) continue;
            // A line that still holds blanks is kept even if a condition left its text out: an
            // indented condition leaves its indentation behind.
            out += filled;
        }
        // Makes sure that whatever follows an include, or the closing tag added by `wrap`, starts
        // on a new line. A file that expands to nothing adds no line at all.
        if (!out.empty() && out.back() != '\n') out += '\n';
        stack_.pop_back();
        return out;
    }

    // Fills every token of `text`; `keys` is the chain of keys being expanded.
    std::string fill(std::string_view text, const std::string& where,
                     std::vector<std::string>& keys) {
        // Copies text up to each "{{" and replaces the token there. Every "{{" must start a known
        // token or it is an error, also inside scripts and styles, while a "}}" outside a token is
        // copied as it stands.
        std::string out;
        std::size_t pos = 0;
        while (true) {
            std::size_t open = text.find("{{", pos);
            if (open == std::string_view::npos) break;
            out.append(text.substr(pos, open - pos));
            if (isCondition(text.substr(open + 2))) {
                pos = condition(text, open, where, keys, out);
                continue;
            }
            std::size_t j = open + 2;
            while (j < text.size() && isKeyChar(text[j])) ++j;
            // In "{{t.title}}" at position 0, `j` stops at 9, the name is "t.title" and scanning
            // goes on at 11.
            std::string_view name = text.substr(open + 2, j - open - 2);
            bool closed = text.substr(j, 2) == "}}";
            const Values* table = nullptr;
            std::string key;
            // The length test refuses a token with nothing after the dot. The file name is
            // inserted directly and is not searched for tokens.
            if (closed && name.substr(0, 5) == "page." && name.size() > 5) {
                out += pageFile(std::string(name.substr(5)), where);
                pos = j + 2;
                continue;
            }
            if (closed && name.substr(0, 5) == "site." && name.size() > 5) {
                table = &site_;
                key = std::string(name.substr(5));
            } else if (closed && name.substr(0, 2) == "t." && name.size() > 2) {
                table = &texts_;
                key = std::string(name.substr(2));
            }
            if (!table)
                throw AssembleError(
                    where + "unfilled token '" + snippet(text, open) +
                    "' (only {{site.KEY}}, {{t.KEY}}, {{page.ID}}, {{only.IDS:...}} and "
                    "{{except.IDS:...}} are filled)" +
                    via_);
            // The table is searched without the prefix, but `value` gets the full name, so
            // "site.x" and "t.x" count as different tokens in the cycle check.
            auto found = table->find(key);
            if (found == table->end()) {
                bool site = table == &site_;
                throw AssembleError(
                    where + "unknown " + (site ? "site" : "text") + " key '" + key + "' (" +
                    (site ? "site.json has no such value"
                          : "no " + kPagesPrefix + page_.id + "/text/*.json defines it") +
                    ")" + via_);
            }
            out += value(std::string(name), found->second, where, keys);
            pos = j + 2;
        }
        out.append(text.substr(pos));
        return out;
    }

    static bool isCondition(std::string_view rest) {
        return rest.substr(0, 5) == "only." || rest.substr(0, 7) == "except.";
    }

    // Fills the page condition at `open`, {{only.IDS:TEXT}} or
    // {{except.IDS:TEXT}}: TEXT, its own tokens filled, goes into this page
    // when the page is one of the comma-separated ids (only) or is none of
    // them (except). TEXT ends at the "}}" that closes the condition, so it
    // may hold tokens but no other "}}". Returns where the condition ends.
    std::size_t condition(std::string_view text, std::size_t open, const std::string& where,
                          std::vector<std::string>& keys, std::string& out) {
        // Traced for "{{only.en,de:Hi}}" at 0: the ids start at 7, the colon is at 12, the text
        // "Hi" starts at 13, the closing mark is at 15 and 17 is returned.
        bool only = text.substr(open + 2, 5) == "only.";
        std::size_t idsStart = open + 2 + (only ? 5 : 7);
        std::size_t colon = idsStart;
        while (colon < text.size() && text[colon] != '.' &&
               (isKeyChar(text[colon]) || text[colon] == ','))
            ++colon;
        std::string head = snippet(text, open);
        if (colon >= text.size() || text[colon] != ':')
            throw AssembleError(where + "page condition '" + head +
                                "' must be {{only.IDS:TEXT}} or {{except.IDS:TEXT}}" + via_);
        bool here = false;
        std::string_view ids = text.substr(idsStart, colon - idsStart);
        for (std::size_t s = 0;;) {
            std::size_t comma = ids.find(',', s);
            // After the last comma the count is npos, which takes the rest. "en," therefore yields
            // an empty last id and is refused.
            std::string id(ids.substr(s, comma == std::string_view::npos ? comma : comma - s));
            if (id.empty())
                throw AssembleError(where + "page condition '" + head + "' has an empty page id" +
                                    via_);
            pageFile(id, where);  // refuses an id the list does not have
            // The loop goes on after a match so that every id is checked. A misspelled id then
            // fails on whichever page fills the condition, not just on some.
            here = here || id == page_.id;
            if (comma == std::string_view::npos) break;
            s = comma + 1;
        }
        // The closing "}}", past the tokens inside.
        std::size_t close = colon + 1;
        // Finds the matching "}}" by counting. In "a {{t.x}} b}}" the inner "{{" raises the depth
        // to 1, the first "}}" brings it back to 0 and the second one ends the condition. When no
        // "{{" is left, `nextOpen` is npos and never smaller than `close`.
        for (int depth = 0;; close += 2) {
            std::size_t nextOpen = text.find("{{", close);
            close = text.find("}}", close);
            if (close == std::string_view::npos)
                throw AssembleError(where + "page condition '" + head + "' has no closing \"}}\"" +
                                    via_);
            if (nextOpen < close) {
                ++depth;
                close = nextOpen;
            } else if (depth-- == 0) {
                break;
            }
        }
        // One comparison covers both forms: "only" on a listed page and "except" on an unlisted
        // one. Text that is left out is not filled, so an unknown key inside it goes unreported
        // for this page.
        if (here == only)
            out += fill(text.substr(colon + 1, close - colon - 1), where, keys);
        else
            leftOut_ = true;
        return close + 2;
    }

    // The output file of a page of the list: the one place page files are named.
    std::string pageFile(const std::string& id, const std::string& where) const {
        // Collects the ids passed on the way, so the message for an unknown id can show the whole
        // list.
        std::string ids;
        for (const auto& p : list_->pages) {
            if (p.id == id) return p.file;
            ids += (ids.empty() ? "" : ", ") + p.id;
        }
        throw AssembleError(where + "unknown page '" + id + "' (" + list_->file + " lists " + ids +
                            ")" + via_);
    }

    // Returns the text of one token with the tokens inside it filled. `value` and `fill` call each
    // other, and `keys` holds the tokens still open, outermost first.
    std::string value(const std::string& token, const Value& v, const std::string& where,
                      std::vector<std::string>& keys) {
        // If site.a holds {{site.b}} and site.b holds {{site.a}}, the message shows "site.a ->
        // site.b -> site.a".
        if (std::find(keys.begin(), keys.end(), token) != keys.end()) {
            std::string chain;
            for (const auto& k : keys) chain += k + " -> ";
            throw AssembleError(where + "token cycle: " + chain + token + via_);
        }
        if (keys.size() >= kMaxTokenDepth)
            throw AssembleError(where + "tokens nested deeper than " +
                                std::to_string(kMaxTokenDepth) + " at " + token + via_);
        if (v.text.find("{{") == std::string::npos) return v.text;
        keys.push_back(token);
        // From here on errors point to the file that defines the value, since the bad token is
        // written there and not in the page source.
        std::string filled = fill(v.text, v.file + ": value of " + token + ": ", keys);
        // Removing the token lets the same one appear again later in the line without counting as
        // a cycle.
        keys.pop_back();
        return filled;
    }

    std::string wrap(const BlockList& list, const BlockDef& block, const std::string& content) {
        std::string where = describe(list, block) + " for page '" + page_.id + "': ";
        auto refuseClose = [&](const std::string& closeTag) {
            std::string lower = content;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            std::size_t at = lower.find(closeTag);
            if (at != std::string::npos) {
                int line = 1 + int(std::count(content.begin(), content.begin() + std::ptrdiff_t(at),
                                              '\n'));
                throw AssembleError(where + "content line " + std::to_string(line) + " holds '" +
                                    closeTag + "', which would end the element early");
            }
        };
        switch (block.kind) {
            case BlockKind::Raw:
                return content;
            case BlockKind::Style:
                refuseClose("</style");
                return "<style>\n" + content + "</style>\n";
            case BlockKind::Script:
            case BlockKind::Module:
                refuseClose("</script");
                return "<script>\n" + content + "</script>\n";
            case BlockKind::LdJson: {
                refuseClose("</script");
                std::string line = content;
                if (!line.empty() && line.back() == '\n') line.pop_back();
                if (line.find('\n') != std::string::npos)
                    throw AssembleError(where + "structured data must be one line");
                // Browsers ignore structured data they cannot parse, silently.
                checkJson(line, describe(list, block) + " for page '" + page_.id + "', content");
                return "<script type=\"application/ld+json\">" + line + "</script>\n";
            }
            case BlockKind::Data: {
                // A table the page scripts parse when they first need it; the
                // element's id is the file's stem in lowerCamelCase
                // (zh/client-names.json: clientNames).
                refuseClose("</script");
                checkJson(content, describe(list, block) + " for page '" + page_.id + "', content");
                return "<script type=\"application/json\" id=\"" + dataId(block.source) + "\">" +
                       content + (content.empty() || content.back() == '\n' ? "" : "\n") +
                       "</script>\n";
            }
        }
        return content;
    }

    const Source& src_;
    const Source* bundles_;
    const Values& site_;
    const Values& texts_;
    const PageDef& page_;
    std::string via_;
    const BlockList* list_ = nullptr;  // the list of the block being built
    // Paths of the files being expanded, the block's source first. It serves both the cycle check
    // and the depth limit.
    std::vector<std::string> stack_;
    bool leftOut_ = false;  // a page condition left its text out of the current line
};

std::pair<int, std::string> firstDifference(const std::string& a, const std::string& b,
                                            std::string* lineB) {
    int line = 1;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        if (a[i] == '\n') {
            ++line;
            // The texts are equal up to here, so one line start is right for both.
            start = i + 1;
        }
        ++i;
    }
    auto lineAt = [&](const std::string& s) {
        std::size_t end = s.find('\n', start);
        std::string l = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (l.size() > 60) l = l.substr(0, 60) + "...";
        return l;
    };
    *lineB = start <= b.size() ? lineAt(b) : "";
    return {line, start <= a.size() ? lineAt(a) : ""};
}

void checkDocument(const BlockList& list, const PageDef& page, const std::string& content,
                   const BlockDef& first, const BlockDef& last) {
    const std::string start = "<!DOCTYPE html>\n";
    const std::string end = "</html>\n";
    if (content.compare(0, start.size(), start) != 0)
        throw AssembleError(page.file +
                            ": the page must begin with the line \"<!DOCTYPE html>\""
                            " (its first block is " +
                            describe(list, first) + ")");
    // The size is tested first because the subtraction is unsigned and would wrap around for a
    // page shorter than the ending.
    if (content.size() < end.size() ||
        content.compare(content.size() - end.size(), end.size(), end) != 0)
        throw AssembleError(page.file +
                            ": the page must end with \"</html>\" and one line feed (its last "
                            "block is " +
                            describe(list, last) + ")");
}

}  // namespace

// Braces are allowed, so a site value may itself hold tokens. The character rules apply to the
// value as written, not to what such tokens bring in later.
Values parseSiteValues(std::string_view text, const std::string& file) {
    checkEncoding(text, file, "");
    Values site;
    for (auto& [key, value] : parseFlatJson(text, file)) {
        // The cast to unsigned char below matters where char is signed: bytes of non-ASCII letters
        // would be negative and be taken for control characters.
        for (char c : value) {
            if (std::string("<>&\"'`\\").find(c) != std::string::npos ||
                static_cast<unsigned char>(c) < 0x20)
                throw AssembleError(file + ": site value \"" + key + "\" holds '" +
                                    (static_cast<unsigned char>(c) < 0x20 ? std::string("\\x..")
                                                                          : std::string(1, c)) +
                                    "'; site values are pasted into markup, attributes and "
                                    "script strings, so they may not hold < > & \" ' ` \\ or "
                                    "control characters");
        }
        site[key] = Value{std::move(value), file};
    }
    return site;
}

// Merges the JSON files of a page's text folder into one table. Keys must be unique across all of
// them, and each value remembers its file for later messages. A folder without JSON files gives an
// empty table.
Values loadPageTexts(const Source& pages, const std::string& pageId) {
    Values texts;
    std::string dir = pageId + "/text";
    for (const auto& name : pages.jsonFiles(dir)) {
        std::string path = dir + "/" + name;
        std::string file = kPagesPrefix + path;
        auto text = pages.read(path);
        if (!text) throw AssembleError(file + ": cannot be read");
        checkEncoding(*text, file, "");
        for (auto& [key, value] : parseFlatJson(*text, file)) {
            auto found = texts.find(key);
            if (found != texts.end())
                throw AssembleError(file + ": text key \"" + key + "\" is already defined in " +
                                    found->second.file);
            checkValueText(value, file + ": text key \"" + key + "\"");
            texts[key] = Value{std::move(value), file};
        }
    }
    return texts;
}

std::vector<AssembledPage> assemblePages(const BlockList& list, const Source& pages,
                                         const Values& site, const Source* bundles) {
    std::vector<AssembledPage> out;
    // For each `same` block: the first page that has it and what it became.
    std::map<std::size_t, std::pair<std::string, std::string>> sameSeen;

    for (const auto& page : list.pages) {
        Values texts = loadPageTexts(pages, page.id);
        PageBuilder builder(pages, bundles, site, texts, page);
        std::string content;
        std::vector<BlockSize> sizes;
        const BlockDef* first = nullptr;
        const BlockDef* last = nullptr;
        for (std::size_t i = 0; i < list.blocks.size(); ++i) {
            const BlockDef& block = list.blocks[i];
            if (!block.appliesTo(page.id)) continue;
            auto [piece, contentBytes] = builder.block(list, block);
            if (block.same) {
                auto seen = sameSeen.find(i);
                if (seen == sameSeen.end()) {
                    sameSeen.emplace(i, std::make_pair(page.id, piece));
                } else if (seen->second.second != piece) {
                    std::string theirs;
                    auto [line, mine] = firstDifference(piece, seen->second.second, &theirs);
                    throw AssembleError(describe(list, block) +
                                        ": a 'same' block differs between "
                                        "pages '" +
                                        seen->second.first + "' and '" + page.id +
                                        "' at its line " + std::to_string(line) + ": '" + theirs +
                                        "' vs '" + mine + "'");
                }
            }
            if (!first) first = &block;
            last = &block;
            content += piece;
            sizes.push_back({block.line, block.source, contentBytes});
        }
        if (!first)
            throw AssembleError(list.file + ":" + std::to_string(page.line) + ": page '" + page.id +
                                "' has no blocks");
        checkDocument(list, page, content, *first, *last);
        out.push_back({page.id, page.file, std::move(content), std::move(sizes)});
    }
    return out;
}

// ---- files ------------------------------------------------------------------

std::optional<std::string> DiskSource::read(const std::string& path) const {
    fs::path full = fs::path(root_) / path;
    std::error_code ec;
    // A missing path or a folder gives no value instead of an exception, and the caller decides
    // how to report it.
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    // Binary mode keeps carriage returns in the text on Windows, so `checkEncoding` can find them.
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssembleError(full.string() + ": read failed");
    return text.str();
}

std::vector<std::string> DiskSource::jsonFiles(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, and the list stays empty. Subfolders are not
    // searched.
    for (fs::directory_iterator it(fs::path(root_) / dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() > 5 &&
            name.compare(name.size() - 5, 5, ".json") == 0)
            names.push_back(name);
    }
    // Directory order is unspecified. Sorting makes the order of reading, and so the file named in
    // a duplicate key message, the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> MemorySource::read(const std::string& path) const {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> MemorySource::jsonFiles(const std::string& dir) const {
    std::vector<std::string> names;
    std::string prefix = dir + "/";
    for (const auto& [path, text] : files) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        std::string name = path.substr(prefix.size());
        // A further slash means a deeper folder, which is skipped as on disk. A file named just
        // ".json" is too short to count.
        if (name.find('/') == std::string::npos && name.size() > 5 &&
            name.compare(name.size() - 5, 5, ".json") == 0)
            names.push_back(name);
    }
    return names;  // std::map keeps them sorted
}

// Writes each page to a ".part" file beside its target and then renames it, so a failed write
// leaves the old page in place. Pages finished before an error stay replaced.
void writePages(const std::vector<AssembledPage>& pages, const std::string& outDir) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) throw AssembleError(outDir + ": cannot create the output folder: " + ec.message());
    for (const auto& page : pages) {
        fs::path target = fs::path(outDir) / page.file;
        fs::path temp = target;
        temp += ".part";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(page.content.data(), std::streamsize(page.content.size()));
            // Closing flushes the buffered data, so the test after it also catches errors that
            // only show up then, such as a full disk.
            out.close();
            if (!out) {
                fs::remove(temp, ec);
                throw AssembleError(target.string() + ": write failed");
            }
        }
        fs::rename(temp, target, ec);
        if (ec) {
            // A separate code keeps the rename error in `ec` for the message, as the clean-up
            // would overwrite it.
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw AssembleError(target.string() + ": cannot replace: " + ec.message());
        }
    }
}

}  // namespace quorbel::assemble
