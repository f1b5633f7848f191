// assemble: builds the page set (filter-zh.html, filter-en.html,
// filter-zh-tw.html) from the blocks under pages/.
//
//   assemble --pages <pages dir> --site <site.json> --out <output dir>
//            [--blocks <block list>]   (default: <pages dir>/blocks.txt)
//            [--bundles <dir>]   the bundled entry modules (tools/bundle)
//            [--report]   also list every block's content size per page
//
// Reads the block list, every block source and include it names, the site
// values (site.json) and each page's texts (pages/<id>/text/*.json). Writes the
// pages only when all of them are sound; otherwise prints one message naming
// the file, line and broken rule, writes nothing and exits with 1 (2 for a
// wrong command line). See assembler.hpp for the rules.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "assembler.hpp"

namespace qa = quorbel::assemble;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw qa::AssembleError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int usage(const std::string& why) {
    std::cerr << "assemble: " << why << "\n"
              << "usage: assemble --pages <dir> --site <site.json> --out <dir> "
                 "[--blocks <file>] [--bundles <dir>] [--report]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pagesDir, sitePath, outDir, blocksPath, bundlesDir;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--report") {
            report = true;
            continue;
        }
        std::string* target = arg == "--pages"     ? &pagesDir
                              : arg == "--site"    ? &sitePath
                              : arg == "--out"     ? &outDir
                              : arg == "--blocks"  ? &blocksPath
                              : arg == "--bundles" ? &bundlesDir
                                                   : nullptr;
        if (!target) return usage("unknown argument '" + arg + "'");
        if (i + 1 >= argc) return usage(arg + " needs a value");
        *target = argv[++i];
    }
    if (pagesDir.empty() || sitePath.empty() || outDir.empty())
        return usage("--pages, --site and --out are required");
    if (blocksPath.empty()) blocksPath = pagesDir + "/blocks.txt";

    try {
        qa::BlockList list = qa::parseBlockList(readFile(blocksPath), "pages/blocks.txt");
        qa::Values site = qa::parseSiteValues(readFile(sitePath), "site.json");
        qa::DiskSource source(pagesDir);
        std::optional<qa::DiskSource> bundles;
        if (!bundlesDir.empty()) bundles.emplace(bundlesDir);
        auto pages = qa::assemblePages(list, source, site, bundles ? &*bundles : nullptr);
        qa::writePages(pages, outDir);
        for (const auto& page : pages) {
            std::size_t lines = 0;
            for (char c : page.content) lines += c == '\n';
            std::cout << "assemble: " << page.file << " " << page.content.size() << " bytes, "
                      << lines << " lines\n";
            if (report)
                for (const auto& b : page.blocks)
                    std::cout << "  " << b.bytes << "\t" << list.file << ":" << b.line << " "
                              << b.source << "\n";
        }
    } catch (const qa::AssembleError& e) {
        std::cerr << "assemble: error: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "assemble: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
