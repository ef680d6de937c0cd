// The SDL platform, headless: what is drawn lands where it should, pictures and text come out as
// the game's art and labels need them. Compares where things are and their colour, not exact pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/Backend.h"
#include "platform/backend/sdl/FingerIds.h"
#include "platform/backend/sdl/SoftwareRasterizer.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba At(const rt::Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Whether a pixel is the colour within a small tolerance (filtering softens edges, not centres).
::testing::AssertionResult IsColour(const rt::Image& image, int x, int y, Rgba expected, int tolerance = 8) {
    const Rgba c = At(image, x, y);
    if (std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
        std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b
                                         << "," << c.a << ", expected " << expected.r << "," << expected.g << ","
                                         << expected.b << "," << expected.a;
}

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

class Headless : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::PlatformOptions options;
        options.width = 160;
        options.height = 120;
        platform = rt::CreatePlatform(options);
        ASSERT_TRUE(platform);
        render = platform->render.get();
    }

    // A 40x10 picture, red on its left half and blue on its right: shows which way it was turned.
    uint32_t TwoColourBar() {
        rt::Image bar(40, 10);
        for (int y = 0; y < bar.height; ++y)
            for (int x = 0; x < bar.width; ++x) {
                uint8_t* p = bar.pixel(x, y);
                p[0] = x < 20 ? 255 : 0;
                p[2] = x < 20 ? 0 : 255;
                p[3] = 255;
            }
        return render->CreateTexture(bar);
    }

    std::unique_ptr<rt::Platform> platform;
    rt::RenderDevice* render = nullptr;
};

TEST_F(Headless, HasNoWindowAndDrawsAtItsSize) {
    EXPECT_FALSE(platform->system->hasWindow());
    EXPECT_EQ(render->width(), 160);
    EXPECT_EQ(render->height(), 120);
    render->BeginFrame(rt::Color(0, 0, 1));
    render->EndFrame();
    const rt::Image frame = render->ReadPixels();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);
    EXPECT_TRUE(IsColour(frame, 0, 0, kBlue));
    EXPECT_TRUE(IsColour(frame, 159, 119, kBlue));
    std::vector<rt::InputEvent> events;
    platform->system->PollEvents(events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(
        platform->audio->Play(std::make_shared<rt::AudioClip>(rt::AudioClip{"beep", 22050, {1, 2, 3}}), 1, false, 0),
        0u);
}

TEST_F(Headless, FillRectBlendsAtItsPlace) {
    render->BeginFrame(rt::Color::Black());
    render->FillRect({20, 30, 40, 20}, rt::Color(1, 0, 0));
    render->FillRect({100, 30, 40, 20}, rt::Color(1, 1, 1, 0.5f));
    render->EndFrame();
    const rt::Image frame = render->ReadPixels();
    EXPECT_TRUE(IsColour(frame, 40, 40, kRed));
    EXPECT_TRUE(IsColour(frame, 19, 40, kBlack));
    EXPECT_TRUE(IsColour(frame, 40, 51, kBlack));  // y grows downwards from the top
    EXPECT_TRUE(IsColour(frame, 120, 40, {128, 128, 128, 255}));

    // A one-colour picture stretched far past the screen (a veil) covers it, tinted and blended.
    rt::Image white(4, 4);
    std::fill(white.rgba.begin(), white.rgba.end(), 255);
    const uint32_t veil = render->CreateTexture(white);
    render->BeginFrame(rt::Color(0, 0, 1));
    render->DrawCopy(veil, {0, 0, 4, 4}, {-2000, -2000, 4000, 4000}, 0, false, false, rt::Color(1, 0, 0, 0.5f));
    render->EndFrame();
    const rt::Image veiled = render->ReadPixels();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{159, 119}, std::pair{80, 60}})
        EXPECT_TRUE(IsColour(veiled, x, y, {128, 0, 127, 255}));
}

TEST_F(Headless, CopiesAreTintedTurnedAndMirroredAboutTheirCentre) {
    const uint32_t bar = TwoColourBar();
    ASSERT_NE(bar, 0u);
    struct Case {
        const char* what;
        float angle;
        bool flipX, flipY;
        int redX, redY, blueX, blueY;  // points inside each half after the transform
    };
    // The bar is drawn over (60, 55)-(100, 65), centre (80, 60).
    const Case cases[] = {
        {"straight", 0, false, false, 65, 60, 95, 60},
        {"mirrored", 0, true, false, 95, 60, 65, 60},
        {"turned clockwise", 90, false, false, 80, 45, 80, 75},
        {"turned anticlockwise", -90, false, false, 80, 75, 80, 45},
        {"half turn", 180, false, false, 95, 60, 65, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        render->BeginFrame(rt::Color::Black());
        render->DrawCopy(bar, {0, 0, 40, 10}, {60, 55, 40, 10}, c.angle, c.flipX, c.flipY, rt::Color::White());
        render->EndFrame();
        const rt::Image frame = render->ReadPixels();
        EXPECT_TRUE(IsColour(frame, c.redX, c.redY, kRed));
        EXPECT_TRUE(IsColour(frame, c.blueX, c.blueY, kBlue));
        EXPECT_TRUE(IsColour(frame, 10, 10, kBlack));
    }

    // A tint multiplies the colour and its alpha fades the copy over what is below.
    render->BeginFrame(rt::Color::Black());
    render->DrawCopy(bar, {0, 0, 20, 10}, {0, 0, 80, 40}, 0, false, false, rt::Color(0.5f, 1, 1, 1));
    render->DrawCopy(bar, {20, 0, 20, 10}, {80, 0, 80, 40}, 0, false, false, rt::Color(1, 1, 1, 0.5f));
    render->EndFrame();
    const rt::Image frame = render->ReadPixels();
    EXPECT_TRUE(IsColour(frame, 40, 20, {128, 0, 0, 255}));
    EXPECT_TRUE(IsColour(frame, 120, 20, {0, 0, 128, 255}));
    EXPECT_TRUE(IsColour(frame, 40, 60, kBlack));  // a source rectangle scaled 4x stays in its place
}

// A picture turned at its own size has smooth edges (filtered), also tinted and drawn again; a turned
// one stretched as it grows may stay stepped.
TEST_F(Headless, TurnedCopiesAtTheirOwnSizeHaveSmoothEdges) {
    rt::Image square(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = square.pixel(x, y);
            p[0] = 255, p[3] = 255;
        }
    const uint32_t texture = render->CreateTexture(square);
    auto edgePixels = [](const rt::Image& frame) {  // pixels part red, part black: an edge blended
        int n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) n += frame.pixel(x, y)[0] > 40 && frame.pixel(x, y)[0] < 215;
        return n;
    };
    for (const float tint : {1.f, 0.5f}) {
        for (int again = 0; again < 2; ++again) {
            render->BeginFrame(rt::Color::Black());
            render->DrawCopy(texture, {0, 0, 40, 40}, {60, 40, 40, 40}, 30, false, false, rt::Color(1, 1, 1, tint));
            render->EndFrame();
            const rt::Image frame = render->ReadPixels();
            // The square's rim is some 4 x 40 pixels long, each crossed by a blended pixel or two.
            EXPECT_GT(edgePixels(frame), tint == 1 ? 100 : 0) << "tint " << tint << " drawn " << again + 1;
            EXPECT_TRUE(IsColour(frame, 80, 60, {static_cast<int>(255 * tint + 0.5f), 0, 0, 255}));
            EXPECT_TRUE(IsColour(frame, 80, 25, kBlack));  // a corner turned past 40 px would reach here
        }
    }
}

TEST_F(Headless, TrianglesDrawTheTexturedShape) {
    const uint32_t bar = TwoColourBar();
    // A quad over (20, 20)-(140, 100), its left half from the red half of the picture.
    const rt::DeviceVertex quad[] = {
        {20, 20, 0, 0, rt::Color::White()},
        {140, 20, 1, 0, rt::Color::White()},
        {140, 100, 1, 1, rt::Color::White()},
        {20, 100, 0, 1, rt::Color(0, 1, 0)},  // a vertex colour tints towards its corner
    };
    const int indices[] = {0, 1, 2, 0, 2, 3};
    render->BeginFrame(rt::Color::Black());
    render->DrawTriangles(bar, quad, 4, indices, 6);
    render->DrawTriangles(0, quad, 3, nullptr, 0);  // untextured: vertex colours only
    render->EndFrame();
    const rt::Image frame = render->ReadPixels();
    EXPECT_TRUE(IsColour(frame, 130, 30, {255, 255, 255, 255}, 24));  // upper triangle, white vertices only
    EXPECT_TRUE(IsColour(frame, 125, 90, kBlue, 40));
    EXPECT_TRUE(IsColour(frame, 10, 60, kBlack));
    const Rgba nearGreenCorner = At(frame, 24, 96);
    EXPECT_LT(nearGreenCorner.r, 40);  // red texel times a nearly green vertex colour
    EXPECT_TRUE(IsColour(frame, 150, 110, kBlack));
}

TEST_F(Headless, RejectsWhatCannotBeATexture) {
    EXPECT_EQ(render->CreateTexture(rt::Image()), 0u);
    const uint32_t first = TwoColourBar();
    render->DestroyTexture(first);
    render->BeginFrame(rt::Color::Black());
    render->DrawCopy(first, {0, 0, 40, 10}, {0, 0, 40, 10}, 0, false, false, rt::Color::White());  // drawn as nothing
    render->EndFrame();
    EXPECT_TRUE(IsColour(render->ReadPixels(), 10, 5, kBlack));
}

// ------------------------------------------------------------ pictures

TEST_F(Headless, SvgIsRasterizedToTheRequestedSizeWithStraightAlpha) {
    // Left half opaque red; right half blue at half opacity; stretched from a square viewBox.
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10">
        <rect x="0" y="0" width="5" height="10" fill="#ff0000"/>
        <rect x="5" y="0" width="5" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)";
    const std::optional<rt::Image> image = platform->images->RasterizeSvg(svg, 64, 24);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 64);
    ASSERT_EQ(image->height, 24);
    EXPECT_TRUE(IsColour(*image, 10, 12, kRed));
    EXPECT_TRUE(IsColour(*image, 54, 12, {0, 0, 255, 128}, 12));  // not darkened by premultiplication
    EXPECT_TRUE(IsColour(*image, 28, 2, kRed));                   // the width stretched, not letterboxed
    EXPECT_TRUE(IsColour(*image, 60, 22, {0, 0, 255, 128}, 12));

    EXPECT_FALSE(platform->images->RasterizeSvg("this is not svg", 10, 10));
}

TEST_F(Headless, PngRoundTripsSizeAndPixels) {
    rt::Image image(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 36);
            p[1] = static_cast<uint8_t>(y * 60);
            p[2] = 7;
            p[3] = static_cast<uint8_t>(255 - x * 20);
        }
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tiko-png-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(platform->images->SavePng(image, path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    const std::optional<rt::Image> decoded = platform->images->DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->rgba, image.rgba);  // PNG is lossless, straight alpha kept

    EXPECT_FALSE(platform->images->DecodePng("\x89PNG but no more"));
    EXPECT_FALSE(platform->images->SavePng(image, "/nonexistent-dir/x.png"));
}

// ------------------------------------------------------------ text

// The box around the pixels with any coverage.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int strongest = 0;
};

Ink InkOf(const rt::Image& image, int top = 0, int bottom = -1) {
    Ink ink;
    if (bottom < 0) bottom = image.height;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int alpha = image.pixel(x, y)[3];
            ink.strongest = std::max(ink.strongest, alpha);
            if (alpha < 64) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST_F(Headless, TextRendersEachScriptWithItsFamily) {
    struct Case {
        const char* family;
        const char* text;
        bool missing;
    };
    const Case cases[] = {
        {"DejaVu Sans", "Jugar ¡ñ!", false},
        {"DejaVu Sans", "Играть", false},
        {"WenQuanYi Micro Hei", "开始游戏", false},  // simplified
        {"WenQuanYi Micro Hei", "開始遊戲", false},  // traditional
        {"WenQuanYi Micro Hei", "게임 시작", false},
        {"DejaVu Sans", "开始游戏", true},
        {"DejaVu Sans", "게임", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.text);
        const rt::TextImage text = platform->text->Render(c.family, true, 32, c.text, rt::TextAlignment::Left, 1);
        EXPECT_EQ(text.missingGlyphs, c.missing);
        EXPECT_GT(text.ascent, 20);
        EXPECT_GE(text.lineHeight, 32);
        ASSERT_FALSE(text.image.empty());
        EXPECT_GE(text.image.height, 32);
        EXPECT_TRUE(IsColour(text.image, 0, 0, {255, 255, 255, 0}, 255));  // white glyphs, coverage in alpha
        if (!c.missing) {
            const Ink ink = InkOf(text.image);
            EXPECT_EQ(ink.strongest, 255);  // crisp: stems fully covered, not smeared
            EXPECT_GT(ink.right - ink.left, 60);
            const uint8_t* p = text.image.pixel((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2);
            EXPECT_EQ(p[0] & p[1] & p[2], 255);
        }
    }
    EXPECT_TRUE(platform->text->Render("DejaVu Sans", false, 32, "", rt::TextAlignment::Left, 1).image.empty());
}

TEST_F(Headless, BoldIsHeavierForRealAndSyntheticBoldFaces) {
    for (const char* family : {"DejaVu Sans", "WenQuanYi Micro Hei"}) {
        SCOPED_TRACE(family);
        auto coverage = [&](bool bold) {
            const rt::TextImage text = platform->text->Render(family, bold, 32, "Hello 10", rt::TextAlignment::Left, 1);
            long total = 0;
            for (size_t i = 3; i < text.image.rgba.size(); i += 4) total += text.image.rgba[i];
            return total;
        };
        EXPECT_GT(coverage(true), coverage(false) * 11 / 10);
    }
}

TEST_F(Headless, LinesAreLaidOutWithAlignmentAndSpacing) {
    const char* text = "ab\nwide line here";
    const rt::TextImage single = platform->text->Render("DejaVu Sans", false, 24, "ab", rt::TextAlignment::Left, 1);
    struct Case {
        rt::TextAlignment alignment;
        float spacing;
    };
    for (const Case c :
         {Case{rt::TextAlignment::Left, 1}, Case{rt::TextAlignment::Center, 1}, Case{rt::TextAlignment::Right, 1.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const rt::TextImage two = platform->text->Render("DejaVu Sans", false, 24, text, c.alignment, c.spacing);
        ASSERT_FALSE(two.image.empty());
        EXPECT_FLOAT_EQ(two.lineHeight, single.lineHeight * c.spacing);
        EXPECT_NEAR(two.image.height, two.lineHeight + static_cast<float>(single.image.height), 1.5);
        const Ink first = InkOf(two.image, 0, static_cast<int>(two.lineHeight));
        const Ink second = InkOf(two.image, static_cast<int>(two.lineHeight));
        EXPECT_GT(second.right - second.left, 2 * (first.right - first.left));
        const int width = two.image.width;
        switch (c.alignment) {
            case rt::TextAlignment::Left:
                EXPECT_LT(first.left, 4);
                break;
            case rt::TextAlignment::Center:
                EXPECT_NEAR((first.left + first.right) / 2, width / 2, 3);
                break;
            case rt::TextAlignment::Right:
                EXPECT_GT(first.right, width - 5);
                break;
        }
    }
}

// ------------------------------------------------------------ input

TEST(FingerIds, TakeTheLowestFreeIdAndReleaseItOnUp) {
    rt::FingerIds ids;
    const rt::FingerIds::Key a{1, 0x7f3a0001}, b{1, 0x7f3a0002}, c{2, 0x7f3a0001}, d{1, 0x7f3a0009};
    EXPECT_EQ(ids.Acquire(a), 0);
    EXPECT_EQ(ids.Acquire(b), 1);
    EXPECT_EQ(ids.Acquire(c), 2);  // same finger number on another device is another finger
    EXPECT_EQ(ids.Acquire(a), 0);  // a move keeps the finger's id
    ids.Release(a);
    EXPECT_EQ(ids.Find(a), -1);
    EXPECT_EQ(ids.Acquire(d), 0);  // the lowest free id, not the next unused one
    EXPECT_EQ(ids.Acquire(a), 3);
    ids.Release(b);
    ids.Release(b);  // releasing twice frees nothing else
    EXPECT_EQ(ids.Find(c), 2);
    EXPECT_EQ(ids.Acquire(b), 1);
}

// ------------------------------------------------------------ a window

// OpenGL renderers as drivers name them: the ones drawn by the CPU are left for SDL's software renderer.
TEST(Window, OpenGlDrawnByTheCpuIsToldFromAGraphicsDevice) {
    struct Case {
        const char* name;
        bool cpu;
    };
    for (const Case c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Software Rasterizer", true},
          Case{"Mesa X11 swrast", true}, Case{"Google SwiftShader", true}, Case{"GDI Generic", true},
          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
          Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, Case{"Mali-G52", false}, Case{"", false}})
        EXPECT_EQ(rt::IsSoftwareRasterizer(c.name), c.cpu) << c.name;
}

// Needs a display; where there is none, opening a window must fail quietly with nullptr, so the
// caller can fall back to headless.
TEST(Window, OpensWithADisplayAndFailsCleanlyWithout) {
    rt::PlatformOptions options;
    options.headless = false;
    options.width = 320;
    options.height = 200;
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    std::unique_ptr<rt::Platform> platform = rt::CreatePlatform(options);
    if (!display) {
        EXPECT_FALSE(platform);
        return;
    }
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->system->hasWindow());
    EXPECT_GE(platform->render->width(), 320);
    EXPECT_GE(platform->render->height(), 200);
    platform->render->BeginFrame(rt::Color::Black());
    platform->render->FillRect({0, 0, 40, 40}, rt::Color(0, 1, 0));
    const rt::Image frame = platform->render->ReadPixels();
    platform->render->EndFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(IsColour(frame, 20, 20, kGreen));
    EXPECT_TRUE(IsColour(frame, 60, 60, kBlack));
}

}  // namespace
