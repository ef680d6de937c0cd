// Every picture of the game loads through the game's own SVG rasterizer and is not empty, at the
// resolutions of a small and a large screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/NullBackend.h"
#include "support/Harness.h"

namespace {

using rt::testing::Harness;

// Share of pixels that are not fully transparent.
double Coverage(const rt::Image& img) {
    size_t opaque = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 0;
    return img.empty() ? 0.0 : static_cast<double>(opaque) / static_cast<double>(img.width * img.height);
}

TEST(PicturesTest, EveryPictureRastersAtTwoResolutions) {
    for (int height : {360, 1080}) {
        Harness h{{.width = height * 16 / 9, .height = height}};
        auto& assets = h.engine().assets();
        const auto names = assets.ListPictures();
        ASSERT_GT(names.size(), 100u);
        for (const auto& name : names) {
            auto tex = assets.GetTexture(name);
            ASSERT_TRUE(tex) << name;
            EXPECT_FALSE(tex->placeholder()) << name << " did not raster";
            const float ppu = static_cast<float>(height) / 9.f;
            EXPECT_NEAR(tex->width(), tex->worldSize().x * ppu, 2.0) << name;
            EXPECT_NEAR(tex->height(), tex->worldSize().y * ppu, 2.0) << name;
            EXPECT_GT(Coverage(assets.RasterizePicture(name)), 0.005)
                << name << " is empty";  // overlays such as a starry sky are sparse
        }
    }
}

// A codec that counts its rasters and, like the browser's, may not be ready to draw a picture yet.
struct CountingCodec : rt::NullImageCodec {
    bool ready = true;
    int rasters = 0;
    bool Ready(std::string_view) override { return ready; }
    std::optional<rt::Image> RasterizeSvg(std::string_view, int width, int height) override {
        ++rasters;
        rt::Image image(width, height);
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
        return image;
    }
};

// A game folder holding one picture of the given view box, removed with the object.
struct OnePicture {
    std::filesystem::path root;
    OnePicture(const std::string& name, const std::string& viewBox)
        : root(std::filesystem::temp_directory_path() / ("pictures-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "assets" / "art");
        std::ofstream(root / "assets" / "art" / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << viewBox << R"("/>)";
    }
    ~OnePicture() { std::filesystem::remove_all(root); }
};

// A codec that reads its pictures in the background (the browser's) is not ready at first: the picture
// draws nothing and stays due, is no placeholder, and is rastered at its first draw once it is ready.
TEST(PicturesTest, APictureNotReadYetDrawsNothingUntilItIs) {
    const OnePicture folder("sun", "0 0 100 50");
    rt::NullRenderDevice device(1280, 720);
    CountingCodec codec;
    codec.ready = false;
    rt::Assets assets(folder.root.string(), device, codec);
    auto sun = assets.GetTexture("sun");
    ASSERT_TRUE(sun);
    EXPECT_TRUE(sun->parts().empty());
    EXPECT_TRUE(sun->parts().empty());  // asked again at every draw, still nothing
    EXPECT_FALSE(sun->placeholder());
    EXPECT_EQ(codec.rasters, 0);
    codec.ready = true;
    EXPECT_EQ(sun->parts().size(), 1u);
    EXPECT_EQ(codec.rasters, 1);
    EXPECT_FALSE(sun->placeholder());
}

// A picture rastered ahead (a panel that springs up mid-game) costs its raster at once, and its first
// draw costs none.
TEST(PicturesTest, APictureRasteredAheadIsNotRasteredAgainWhenFirstDrawn) {
    const OnePicture folder("panel", "0 0 800 600");
    rt::NullRenderDevice device(1280, 720);
    CountingCodec codec;
    rt::Assets assets(folder.root.string(), device, codec);
    auto panel = assets.GetTexture("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(codec.rasters, 0) << "a picture is rastered when it is first drawn";
    assets.RasterAhead("panel");
    EXPECT_EQ(codec.rasters, 1);
    EXPECT_EQ(panel->parts().size(), 1u);
    EXPECT_EQ(codec.rasters, 1) << "drawn from the raster made ahead";
    assets.RasterAhead("panel");
    EXPECT_EQ(codec.rasters, 1) << "asked again, nothing to do";
}

// The rasterizer reads a gradient's default bounding-box units as pixels and paints the whole area in
// the last colour: a sky drawn that way is flat. Every gradient is in the picture's own units.
TEST(PicturesTest, EveryGradientIsInThePicturesOwnUnits) {
    Harness h;
    auto& assets = h.engine().assets();
    int gradients = 0;
    for (const auto& name : assets.ListPictures()) {
        std::ifstream in(assets.root() + "/assets/art/" + name + ".svg");
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        for (const char* kind : {"<linearGradient", "<radialGradient"})
            for (size_t at = svg.find(kind); at != std::string::npos; at = svg.find(kind, at + 1)) {
                ++gradients;
                const std::string tag = svg.substr(at, svg.find('>', at) - at);
                EXPECT_NE(tag.find("gradientUnits=\"userSpaceOnUse\""), std::string::npos) << name << ": " << tag;
            }
    }
    EXPECT_GT(gradients, 10);  // the skies and backdrops were read
}

TEST(PicturesTest, AMissingPictureIsAVisiblePlaceholderAndOneLogLine) {
    Harness h;
    auto tex = h.engine().assets().GetTexture("no_such_picture");
    ASSERT_TRUE(tex);
    EXPECT_TRUE(tex->placeholder());
    EXPECT_GT(tex->width(), 0);
    EXPECT_TRUE(h.LogContains("no_such_picture"));
}

TEST(PicturesTest, ResizedScreenRastersPicturesAgainAtTheNewSize) {
    Harness h{{.width = 640, .height = 360}};
    auto tex = h.engine().assets().GetTexture("star");
    const int small = tex->width();
    h.engine().assets().SetPixelsPerUnit(120.f);
    EXPECT_GT(tex->width(), small * 2);  // the same texture, sharper
    EXPECT_EQ(tex->worldSize().x, 1.f);
}

}  // namespace
