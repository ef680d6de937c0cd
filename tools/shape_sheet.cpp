// Puts screenshots taken at several screen shapes on one page, a row per screen and a column per shape,
// each drawn at the same height, with the shapes and the screens named:
//   shape_sheet OUT.png DIR SHAPES SCREENS      (DIR/<screen>-<shape>.png; SHAPES and SCREENS comma-separated)
// A screenshot that is missing leaves its cell grey.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace {

// Page geometry in pixels: a header strip on top, a label column on the left, then cells that each
// carry one gap to their right and one below.
constexpr int kCellHeight = 240;
constexpr int kGap = 12;
constexpr int kHeader = 40;
constexpr int kLabelWidth = 170;

// Order is kept, because positions in the result become row and column indices. Empty items are
// dropped, so "a,,b" gives two entries.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream s(list);
    for (std::string item; std::getline(s, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// The rectangle is clipped to the page on all four sides, so it may stick out or start at negative
// coordinates.
void Fill(rt::Image& page, int x0, int y0, int w, int h, const uint8_t rgb[3]) {
    for (int y = std::max(0, y0); y < std::min(page.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(page.width, x0 + w); ++x) {
            uint8_t* p = page.pixel(x, y);
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
}

// Box-filtered down to w x h (screenshots are larger than their cells).
void Blit(rt::Image& page, const rt::Image& shot, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each target pixel averages the source span sx0 up to but not including sx1. With a
            // 1000-pixel shot drawn 400 wide, x = 1 covers source columns 2 to 4. The max keeps at
            // least one source pixel when the shot is smaller than its cell. Nothing is clipped
            // here, so the caller must pass a rectangle that lies inside the page.
            const int sx0 = x * shot.width / w, sx1 = std::max(sx0 + 1, (x + 1) * shot.width / w);
            const int sy0 = y * shot.height / h, sy1 = std::max(sy0 + 1, (y + 1) * shot.height / h);
            int sum[3] = {0, 0, 0}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx, ++n)
                    for (int c = 0; c < 3; ++c) sum[c] += shot.pixel(sx, sy)[c];
            uint8_t* p = page.pixel(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / std::max(1, n));
            p[3] = 255;
        }
}

// Dark text whose coverage is the rasterized label's alpha.
void Write(rt::Image& page, rt::TextRasterizer& text, const std::string& label, int x0, int y0) {
    const rt::TextImage t = text.Render("DejaVu Sans", true, 24, label, rt::TextAlignment::Left, 1.f);
    // Clipping covers only the right and bottom edges, so x0 and y0 must not be negative.
    for (int y = 0; y < t.image.height && y0 + y < page.height; ++y)
        for (int x = 0; x < t.image.width && x0 + x < page.width; ++x) {
            const float a = t.image.pixel(x, y)[3] / 255.f;
            uint8_t* p = page.pixel(x0 + x, y0 + y);
            // Blends towards the grey 0x2b by coverage: over a paper value of 244, a = 0.5 gives
            // 143.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * (1 - a) + 0x2b * a);
        }
}

// A file that cannot be opened yields an empty string rather than an error.
std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: shape_sheet OUT.png DIR SHAPES SCREENS (comma-separated)\n");
        return 2;
    }
    const std::string dir = argv[2];
    const std::vector<std::string> shapes = Split(argv[3]), screens = Split(argv[4]);
    // Needed only for its PNG codec and text rasterizer; the 64x64 size has no bearing on the
    // page.
    auto platform = rt::CreatePlatform(rt::PlatformOptions{.headless = true, .width = 64, .height = 64});
    if (!platform) return 1;

    // Each column is as wide as its widest screenshot drawn at the cell height.
    std::vector<std::vector<rt::Image>> shots(screens.size(), std::vector<rt::Image>(shapes.size()));
    // Starting at the cell height makes every column at least square, even when none of its
    // screenshots load.
    std::vector<int> widths(shapes.size(), kCellHeight);
    for (size_t r = 0; r < screens.size(); ++r)
        for (size_t c = 0; c < shapes.size(); ++c) {
            const std::string bytes = Read(dir + "/" + screens[r] + "-" + shapes[c] + ".png");
            if (auto img = platform->images->DecodePng(bytes)) {
                shots[r][c] = std::move(*img);
                // A 1920x1080 shot gives 1920 * 240 / 1080 = 426.
                widths[c] = std::max(widths[c], shots[r][c].width * kCellHeight / std::max(1, shots[r][c].height));
            }
        }
    // Columns of 426 and 240 give 170 + 438 + 252 = 860 pixels.
    int pageW = kLabelWidth;
    for (int w : widths) pageW += w + kGap;
    const int pageH = kHeader + static_cast<int>(screens.size()) * (kCellHeight + kGap);
    rt::Image page(pageW, pageH);
    const uint8_t paper[3] = {0xf4, 0xf1, 0xea}, empty[3] = {0xc8, 0xc8, 0xc8};
    Fill(page, 0, 0, pageW, pageH, paper);

    int x = kLabelWidth;
    for (size_t c = 0; c < shapes.size(); ++c) {
        Write(page, *platform->text, shapes[c], x, 6);
        for (size_t r = 0; r < screens.size(); ++r) {
            const int y = kHeader + static_cast<int>(r) * (kCellHeight + kGap);
            const rt::Image& shot = shots[r][c];
            // Also keeps a zero height out of the division below.
            if (shot.empty()) {
                Fill(page, x, y, widths[c], kCellHeight, empty);
                continue;
            }
            // Same integer formula as for the column widths, so a shot never exceeds its column; a
            // narrower one sits at the left with paper beside it.
            Blit(page, shot, x, y, shot.width * kCellHeight / shot.height, kCellHeight);
        }
        x += widths[c] + kGap;
    }
    for (size_t r = 0; r < screens.size(); ++r)
        Write(page, *platform->text, screens[r], 8, kHeader + static_cast<int>(r) * (kCellHeight + kGap) + 8);
    // Grey cells do not affect the exit status.
    if (!platform->images->SavePng(page, argv[1])) return 1;
    std::printf("%zu screens x %zu shapes on %s (%dx%d)\n", screens.size(), shapes.size(), argv[1], pageW, pageH);
    return 0;
}
