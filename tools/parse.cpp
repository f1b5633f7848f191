// The two small input languages of the assembler: the block list and the flat
// JSON objects that hold site values and page texts.
//
// Why a JSON reader of its own when CMake's string(JSON) and Node are at
// hand: site.json is the least of what it reads. The same reader takes every
// text table of every page (pages/<id>/text/*.json) and checks each
// structured-data block of a page once its tokens are filled in, which only
// the assembler sees; and the unit tests drive it on text in memory. Both
// of the others also take a key defined twice in one file and keep the last
// value without a word, so one of two texts would vanish from a page unseen;
// this reader refuses it, naming the file, line and column. Reading the site
// file elsewhere would add a second reader with other rules, not remove this
// one.
#include <cstdint>

#include "assembler.hpp"

namespace quorbel::assemble {

namespace {

std::string at(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

// Splits at runs of blanks and tabs. A word is never empty, and a blank line gives an empty
// vector; parseBlockList relies on both.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave start at the end of the line, with no word to add.
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// Spelled out as ASCII ranges so the answer does not depend on the locale or on the sign of char.
bool isIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// No slash can pass, and "." and ".." are refused by name, so an accepted name cannot lead into
// another folder.
bool isPlainName(const std::string& s, bool allowDot) {
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s)
        if (!isIdChar(c) && !(allowDot && c == '.')) return false;
    return true;
}

// Empty pieces are kept so the caller can refuse them: "zh,,en" gives "zh", "", "en", and an empty
// list gives one empty id.
std::vector<std::string> splitIds(const std::string& list) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = list.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized count down to the rest
        // of the text.
        ids.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

}  // namespace

// An empty `only` set means no restriction, not "no page". If a page is in both sets, `except`
// wins.
bool BlockDef::appliesTo(const std::string& pageId) const {
    if (!only.empty() && only.count(pageId) == 0) return false;
    return except.count(pageId) == 0;
}

BlockList parseBlockList(std::string_view text, const std::string& file) {
    BlockList list;
    list.file = file;
    struct PendingIds {
        int line;
        std::string ids;
    };
    std::vector<PendingIds> pending;  // checked once every page is known

    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.find('\r') != std::string_view::npos)
            throw AssembleError(at(file, lineNo) + "carriage return in the block list");
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;

        if (w[0] == "page") {
            if (w.size() != 3)
                throw AssembleError(at(file, lineNo) + "a page line is 'page <id> <output file>'");
            PageDef page{w[1], w[2], lineNo};
            if (!isPlainName(page.id, false))
                throw AssembleError(at(file, lineNo) + "page id '" + page.id +
                                    "' may hold only letters, digits, '-' and '_'");
            if (!isPlainName(page.file, true))
                throw AssembleError(at(file, lineNo) + "output file '" + page.file +
                                    "' must be a plain file name");
            for (const auto& other : list.pages) {
                if (other.id == page.id)
                    throw AssembleError(at(file, lineNo) + "page '" + page.id +
                                        "' is already defined on line " +
                                        std::to_string(other.line));
                if (other.file == page.file)
                    throw AssembleError(at(file, lineNo) + "output file '" + page.file +
                                        "' is already used by page '" + other.id + "'");
            }
            list.pages.push_back(page);
            continue;
        }

        BlockDef block;
        block.line = lineNo;
        if (w[0] == "raw")
            block.kind = BlockKind::Raw;
        else if (w[0] == "style")
            block.kind = BlockKind::Style;
        else if (w[0] == "script")
            block.kind = BlockKind::Script;
        else if (w[0] == "module")
            block.kind = BlockKind::Module;
        else if (w[0] == "ldjson")
            block.kind = BlockKind::LdJson;
        else if (w[0] == "data")
            block.kind = BlockKind::Data;
        else
            throw AssembleError(at(file, lineNo) + "unknown kind '" + w[0] +
                                "' (expected page, raw, style, script, module, ldjson or data)");
        if (w.size() < 3 || w.size() > 4)
            throw AssembleError(at(file, lineNo) +
                                "a block line is '<kind> <same|lang> <source> "
                                "[only=<ids>|except=<ids>]'");
        if (w[1] == "same")
            block.same = true;
        else if (w[1] != "lang")
            throw AssembleError(at(file, lineNo) + "expected 'same' or 'lang', found '" + w[1] +
                                "'");
        block.source = w[2];
        if (w.size() == 4) {
            const std::string& sel = w[3];
            bool isOnly = sel.rfind("only=", 0) == 0;
            bool isExcept = sel.rfind("except=", 0) == 0;
            if (!isOnly && !isExcept)
                throw AssembleError(at(file, lineNo) +
                                    "expected only=<ids> or except=<ids>, found '" + sel + "'");
            std::string ids = sel.substr(isOnly ? 5 : 7);
            for (const auto& id : splitIds(ids)) {
                if (id.empty())
                    throw AssembleError(at(file, lineNo) + "empty page id in '" + sel + "'");
                (isOnly ? block.only : block.except).insert(id);
            }
            pending.push_back({lineNo, ids});
        }
        list.blocks.push_back(block);
    }

    if (list.pages.empty()) throw AssembleError(file + ": the block list defines no page");
    for (const auto& p : pending) {
        for (const auto& id : splitIds(p.ids)) {
            bool known = false;
            for (const auto& page : list.pages) known = known || page.id == id;
            if (!known) throw AssembleError(at(file, p.line) + "unknown page id '" + id + "'");
        }
    }
    return list;
}

// ---- flat JSON --------------------------------------------------------------

namespace {

// Recursive descent over one cursor, pos_. Each reading method expects pos_ at the start of its
// item and leaves it just past the end; fail() turns the current pos_ into the reported place, so
// pos_ must be right before fail() is called.
class JsonReader {
  public:
    JsonReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    std::vector<std::pair<std::string, std::string>> object() {
        // Tested before anything is read, so the message names the mark instead of a missing '{'.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") fail("byte order mark before the object");
        skipSpace();
        expect('{');
        std::vector<std::pair<std::string, std::string>> members;
        skipSpace();
        // The empty object is settled here, so the loop may demand a key each time round. That is
        // what refuses a trailing comma, as in {"a":"b",}.
        if (peek() == '}') {
            ++pos_;
        } else {
            while (true) {
                skipSpace();
                if (peek() != '"') fail("expected a string key");
                // Remembers the opening quote, so that a repeated key is reported where it starts
                // rather than after its end.
                std::size_t keyPos = pos_;
                std::string key = string();
                for (const auto& m : members)
                    if (m.first == key) {
                        pos_ = keyPos;
                        fail("key \"" + key + "\" is defined twice");
                    }
                skipSpace();
                expect(':');
                skipSpace();
                if (peek() != '"') fail("the value of \"" + key + "\" must be a string");
                // std::move is just a cast and string() does not touch key, so the order in which
                // the two arguments are evaluated does not matter.
                members.emplace_back(std::move(key), string());
                skipSpace();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect('}');
                break;
            }
        }
        skipSpace();
        if (pos_ != text_.size()) fail("text after the closing '}'");
        return members;
    }

    // Any JSON document, read only for its syntax.
    void document() {
        skipSpace();
        anyValue(0);
        skipSpace();
        if (pos_ != text_.size()) fail("text after the value");
    }

  private:
    void anyValue(int depth) {
        // Bounds the recursion, so deep input gives an error rather than exhausting the stack. The
        // outermost value has depth 0; a value at depth 65 is refused, even a plain string.
        if (depth > 64) fail("nested deeper than 64");
        char c = peek();
        if (c == '"') {
            string();
        } else if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++pos_;
            skipSpace();
            // As in object(), the empty case is handled first, so "[1,]" fails because ']' cannot
            // start a value.
            if (peek() == close) {
                ++pos_;
                return;
            }
            while (true) {
                skipSpace();
                if (c == '{') {
                    if (peek() != '"') fail("expected a string key");
                    string();
                    skipSpace();
                    expect(':');
                    skipSpace();
                }
                anyValue(depth + 1);
                skipSpace();
                if (peek() != ',') break;
                ++pos_;
            }
            expect(close);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            number();
        } else if (!word("true") && !word("false") && !word("null")) {
            fail("expected a value");
        }
    }

    // Moves the cursor only on a match, so alternatives can be tried in turn. What follows the
    // word is left to the caller: in "truex" the "x" is then refused.
    bool word(std::string_view w) {
        if (text_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }

    // Checks the form without computing the value, so no number is too large: 1e999 passes.
    void number() {
        auto digits = [&] {
            std::size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            if (pos_ == start) fail("malformed number");
            return pos_ - start;
        };
        if (peek() == '-') ++pos_;
        std::size_t first = pos_;
        // Looks at the integer part after any minus sign: "0", "-0" and "0.5" pass, "01" and "-01"
        // do not. Exponent digits may start with zero.
        if (digits() > 1 && text_[first] == '0') fail("number with a leading zero");
        if (peek() == '.') {
            ++pos_;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            digits();
        }
    }

    // Line and column are counted from the start of the text only when an error occurs. Both begin
    // at 1, and the column counts bytes: for "{", a newline and two blanks, pos_ 4 is reported as
    // 2:3.
    [[noreturn]] void fail(const std::string& why) const {
        int line = 1, col = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw AssembleError(file_ + ":" + std::to_string(line) + ":" + std::to_string(col) +
                            ": malformed JSON: " + why);
    }

    // The end of the text reads as '\0', which starts no token, so callers need no bounds check of
    // their own before comparing.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void expect(char c) {
        if (pos_ >= text_.size()) fail(std::string("expected '") + c + "', found the end");
        if (text_[pos_] != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    // Just the four blanks JSON allows; a form feed, for one, is left to fail as unexpected text.
    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Called with pos_ just after the 'u'. Each digit shifts the value four bits: "00e9" gives
    // 0xE9.
    unsigned hex4() {
        if (pos_ + 4 > text_.size()) fail("\\u needs four hexadecimal digits");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else {
                // Steps back onto the bad character so the message points at it.
                --pos_;
                fail("\\u needs four hexadecimal digits");
            }
        }
        return v;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate; string() sees to both. 0xE9 takes
    // the two-byte form: 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
    static void putUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // Returns the decoded text without its quotes. Bytes from 0x20 up, other than quote and
    // backslash, are copied as they are, with no check that they form valid UTF-8.
    std::string string() {
        expect('"');
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) fail("unterminated string");
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // Where char is signed, bytes from 0x80 up are negative; without the cast, non-ASCII
            // text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character inside a string");
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= text_.size()) fail("unterminated string");
            char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = hex4();
                    if (cp >= 0xDC00 && cp <= 0xDFFF) fail("lone low surrogate");
                    // Characters above 0xFFFF are written as two escapes, and the second must
                    // follow at once.
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (text_.substr(pos_, 2) != "\\u") fail("high surrogate without its pair");
                        pos_ += 2;
                        std::uint32_t low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("high surrogate without its pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    putUtf8(out, cp);
                    break;
                }
                default:
                    // Back onto the escape letter, for the reported column. fail() does not
                    // return, so the case needs no break.
                    --pos_;
                    fail(std::string("unknown escape '\\") + e + "'");
            }
        }
    }

    std::string_view text_;
    // A reference, as text_ is a view: a reader must not outlive its arguments. The functions
    // below use it as a temporary within one statement.
    const std::string& file_;
    std::size_t pos_ = 0;
};

}  // namespace

void checkJson(std::string_view text, const std::string& file) {
    JsonReader(text, file).document();
}

std::vector<std::pair<std::string, std::string>> parseFlatJson(std::string_view text,
                                                               const std::string& file) {
    return JsonReader(text, file).object();
}

}  // namespace quorbel::assemble
