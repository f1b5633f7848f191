// make_icon: draws the launcher's icon (a gold funnel on a navy tile) and
// writes it as a Windows .ico with 16, 32 and 48 pixel images, 32-bit colour
// with alpha.
//
//   make_icon OUTPUT.ico
//
// The drawing is a few shapes in unit coordinates, sampled 4x4 per pixel so
// that the small sizes stay smooth.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Draws each icon size from scratch as a grid of colours, then packs all of them into one string
// that is written out in a single go. Point tests decide the colour at each sample, drawImage
// averages the samples into pixels and serialises them, and main puts a directory of sizes and
// offsets in front. Every multi-byte number goes through put16 or put32, so the byte order does
// not depend on the host.
struct Rgba {
    double r, g, b, a;
};

const Rgba kTile = {27, 35, 64, 255};
const Rgba kFunnel = {232, 176, 74, 255};
const Rgba kClear = {0, 0, 0, 0};

// dx and dy measure how far the point lies beyond the inner square from 0.24 to 0.76, and are 0
// within it, so only the corners are rounded. At (0.1, 0.1) both are 0.14 and 0.0392 <= 0.04 is
// inside; at (0.09, 0.09) 0.045 is outside.
bool insideTile(double x, double y) {
    const double margin = 0.04, radius = 0.2;
    const double lo = margin + radius, hi = 1 - margin - radius;
    const double dx = x < lo ? lo - x : (x > hi ? x - hi : 0);
    const double dy = y < lo ? lo - y : (y > hi ? y - hi : 0);
    return x >= margin && x <= 1 - margin && y >= margin && y <= 1 - margin &&
           dx * dx + dy * dy <= radius * radius;
}

bool insideFunnel(double x, double y) {
    const double top = 0.22, neck = 0.56, bottom = 0.80;
    if (y >= top && y <= neck) {
        // t runs from 0 at the rim to 1 at the neck, narrowing the half-width from 0.33 to 0.075:
        // y = 0.39 gives t = 0.5 and 0.2025.
        const double t = (y - top) / (neck - top);
        return std::fabs(x - 0.5) <= 0.33 + (0.075 - 0.33) * t;
    }
    return y > neck && y <= bottom && std::fabs(x - 0.5) <= 0.075;
}

Rgba sample(double x, double y) {
    // The funnel lies within the tile, so it must be tested first or the tile would hide it.
    if (insideFunnel(x, y)) return kFunnel;
    if (insideTile(x, y)) return kTile;
    return kClear;
}

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// One icon image: BITMAPINFOHEADER (height doubled for the mask), BGRA rows
// bottom-up, then the 1-bit transparency mask, rows padded to 32 bits.
std::string drawImage(std::uint32_t size) {
    const std::uint32_t grid = 4;
    std::vector<Rgba> pixels(std::size_t{size} * size);
    for (std::uint32_t py = 0; py < size; ++py) {
        for (std::uint32_t px = 0; px < size; ++px) {
            Rgba sum = {0, 0, 0, 0};
            for (std::uint32_t sy = 0; sy < grid; ++sy) {
                for (std::uint32_t sx = 0; sx < grid; ++sx) {
                    const Rgba c =
                        sample((px + (sx + 0.5) / grid) / size, (py + (sy + 0.5) / grid) / size);
                    // Colours are weighted by alpha so that clear samples, stored as black, do not
                    // darken the edges: 8 tile and 8 clear samples keep red at 27, with alpha
                    // 127.5.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            Rgba& p = pixels[std::size_t{py} * size + px];
            p.a = sum.a / (grid * grid);
            if (sum.a > 0) p = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, p.a};
        }
    }

    // Bytes per mask row, rounded up to whole 32-bit words: 4 for 16 and 32 pixels, 8 for 48.
    const std::uint32_t maskRow = ((size + 31) / 32) * 4;
    std::string out;
    put32(out, 40);
    put32(out, size);
    put32(out, size * 2);
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, size * size * 4 + maskRow * size);
    for (int i = 0; i < 4; ++i) put32(out, 0);
    // Rows bottom-up: py counts down from size - 1 to 0.
    for (std::uint32_t py = size; py-- > 0;) {
        for (std::uint32_t px = 0; px < size; ++px) {
            const Rgba& p = pixels[std::size_t{py} * size + px];
            out += static_cast<char>(std::lround(p.b));
            out += static_cast<char>(std::lround(p.g));
            out += static_cast<char>(std::lround(p.r));
            out += static_cast<char>(std::lround(p.a));
        }
    }
    for (std::uint32_t py = size; py-- > 0;) {
        std::string row(maskRow, '\0');
        for (std::uint32_t px = 0; px < size; ++px) {
            // One covered sample of 16 already gives alpha of about 15.9, so only wholly clear
            // pixels are masked. The leftmost pixel takes the highest bit.
            if (pixels[std::size_t{py} * size + px].a < 1) {
                row[px / 8] = static_cast<char>(row[px / 8] | (0x80 >> (px % 8)));
            }
        }
        out += row;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT.ico\n");
        return 2;
    }
    const std::uint32_t sizes[] = {16, 32, 48};
    const std::uint32_t count = sizeof sizes / sizeof sizes[0];
    std::vector<std::string> images;
    for (std::uint32_t size : sizes) images.push_back(drawImage(size));

    std::string ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, count);
    // Image data starts after the 6-byte header and three 16-byte entries, at 54.
    std::uint32_t offset = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Width and height have one byte each, so a size above 255 would not fit here.
        ico += static_cast<char>(sizes[i]);
        ico += static_cast<char>(sizes[i]);
        ico += '\0';
        ico += '\0';
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, static_cast<std::uint32_t>(images[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Must keep the order of the entries, whose offsets were added up that way.
    for (const std::string& image : images) ico += image;

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(ico.data(), static_cast<std::streamsize>(ico.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only then.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
