// What a headless frame shows: sprites where they are, a card that narrows as it turns and shows its
// other side, mirrored sprites still drawn, draw order by layer, and text that draws.

#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Builds small scenes in world units, draws a frame and judges it by the colour of single pixels.
// The fixture makes a red and a blue sprite and a camera on a white background; each test adds its
// own objects with a further Build. Most then call Shoot and ask IsRed, IsBlue or IsWhite about
// world points. Those read the stored frame, so a change to the scene shows only after another
// Shoot. The test of the text's maximum width needs no frame, as it measures the mesh itself.
Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return img;
}

struct RenderTest : ::testing::Test {
    Harness h{{.width = 640, .height = 360}};
    SpriteRef red, blue;
    Image frame;

    void SetUp() override {
        // The last argument is the size in world units, so an unscaled sprite at the origin covers
        // -1 to 1 on both axes, whatever its 32 pixels.
        red = Sprite::FromTexture(h.engine().assets().CreateTexture("rojo", Solid(32, 32, 230, 57, 70), {2, 2}));
        blue = Sprite::FromTexture(h.engine().assets().CreateTexture("azul", Solid(32, 32, 29, 123, 216), {2, 2}));
        h.Build([&](Engine& e) {
            GameObject& cam = e.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetLocalPosition({0, 0, -10});
            // Neither sprite has white in it, so a white pixel means that nothing was drawn there.
            cam.AddComponent<Camera>().backgroundColor = Color::White();
        });
    }
    // Colour at a world point of the last frame.
    const uint8_t* At(Vec2 world) {
        const Vec3 s = h.engine().mainCamera()->WorldToScreenPoint({world, 0});
        // Screen y grows upwards while image rows run downwards: in a frame 360 high, y 0 is row
        // 359. The point must lie on the screen, as nothing here checks it, and the pointer is
        // good only until the next Shoot replaces the frame.
        return frame.pixel(static_cast<int>(s.x), frame.height - 1 - static_cast<int>(s.y));
    }
    // Limits instead of exact values leave room for small shifts in colour. The red sprite's 230,
    // 57, 70 passes; white fails on green, and the blue sprite on red.
    bool IsRed(Vec2 w) {
        const uint8_t* p = At(w);
        return p[0] > 200 && p[1] < 100 && p[2] < 100;
    }
    bool IsBlue(Vec2 w) {
        const uint8_t* p = At(w);
        return p[2] > 180 && p[0] < 80;
    }
    bool IsWhite(Vec2 w) {
        const uint8_t* p = At(w);
        return p[0] > 240 && p[1] > 240 && p[2] > 240;
    }
    void Shoot() { frame = h.engine().Screenshot(); }
};

TEST_F(RenderTest, SpriteIsDrawnWhereItIsAndNowhereElse) {
    h.Build([&](Engine& e) {
        GameObject& o = e.CreateObject("Cuadro");
        o.transform().SetLocalPosition({-3, 1, 0});
        o.AddComponent<SpriteRenderer>().sprite = red;
    });
    Shoot();
    EXPECT_TRUE(IsRed({-3, 1}));
    // The square spans x -4 to -2 and y 0 to 2, so this point is 0.2 inside its top right corner
    // and the next one 0.5 beyond its right edge.
    EXPECT_TRUE(IsRed({-2.2f, 1.8f}));
    EXPECT_TRUE(IsWhite({-1.5f, 1}));
    EXPECT_TRUE(IsWhite({0, 0}));
}

TEST_F(RenderTest, TurningCardNarrowsThenShowsItsBack) {
    GameObject* card = nullptr;
    h.Build([&](Engine& e) {
        card = &e.CreateObject("Carta");
        card->AddComponent<SpriteRenderer>().sprite = red;
        // As a child turned by 180 degrees, the back looks away while the card faces us and turns
        // along with it, so the card's rotation alone decides which side shows.
        GameObject& back = e.CreateObject("Dorso", &card->transform());
        back.transform().SetLocalEulerAngles({0, 180, 0});
        back.AddComponent<SpriteRenderer>().sprite = blue;
    });
    Shoot();
    EXPECT_TRUE(IsRed({0, 0}));
    EXPECT_TRUE(IsRed({0.9f, 0}));

    // The cosine of 60 degrees is 0.5, so the card now reaches from -0.5 to 0.5: 0.3 is still on
    // it, while 0.8 is bare.
    card->transform().SetLocalEulerAngles({0, 60, 0});  // half as wide on screen
    Shoot();
    EXPECT_TRUE(IsRed({0.3f, 0}));
    EXPECT_TRUE(IsWhite({0.8f, 0}));

    // The back adds its own half turn: 150 + 180 = 330, only 30 degrees short of facing us
    // squarely.
    card->transform().SetLocalEulerAngles({0, 150, 0});  // past edge-on: the back faces us
    Shoot();
    EXPECT_TRUE(IsBlue({0, 0}));
    EXPECT_FALSE(IsRed({0, 0}));

    card->transform().SetLocalEulerAngles({0, 60, 20});  // turned and tilted: no longer a rectangle
    Shoot();
    EXPECT_TRUE(IsRed({0, 0}));
}

TEST_F(RenderTest, MirroredSpriteIsStillDrawnAndLayersDecideWhatIsOnTop) {
    // Listed from back to front: the last layer is drawn on top.
    h.engine().SetSortingLayers({"Fondo", "Default", "UI"});
    h.Build([&](Engine& e) {
        GameObject& mirrored = e.CreateObject("Espejo");
        mirrored.transform().SetLocalPosition({3, 0, 0});
        // A negative scale reverses the order of the sprite's corners, just as turning it round
        // does, so corner order alone cannot tell a mirrored sprite from one that faces away.
        mirrored.transform().SetLocalScale({-1, 1, 1});
        mirrored.AddComponent<SpriteRenderer>().sprite = blue;
        GameObject& top = e.CreateObject("Encima");
        auto& a = top.AddComponent<SpriteRenderer>();
        a.sprite = red;
        a.sortingLayer = "UI";
        // It lies in the same place as the red one, is created later and has the higher order, so
        // only the layer can put red on top.
        GameObject& below = e.CreateObject("Debajo");
        auto& b = below.AddComponent<SpriteRenderer>();
        b.sprite = blue;
        b.sortingOrder = 50;  // a higher order does not lift it out of its layer
    });
    Shoot();
    EXPECT_TRUE(IsBlue({3, 0}));
    EXPECT_TRUE(IsRed({0, 0}));
}

// The strip spans x -2.5 to 2.5. Stretched, its colour changes once, at 0. Repeated, tiles of 2
// units start at the left edge, so red covers -2.5 to -1.5, -0.5 to 0.5 and 1.5 to 2.5. The points
// at -0.8 and 0.2 tell the modes apart, since each changes colour between them.
TEST_F(RenderTest, RepeatModeTilesAScaledPictureInsteadOfStretchingIt) {
    // Left half red, right half blue, 2 x 2 units.
    Image half(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = half.pixel(x, y);
            p[0] = x < 16 ? 230 : 29, p[1] = x < 16 ? 57 : 123, p[2] = x < 16 ? 70 : 216, p[3] = 255;
        }
    SpriteRef split = Sprite::FromTexture(h.engine().assets().CreateTexture("mitades", half, {2, 2}));
    SpriteRenderer* sr = nullptr;
    h.Build([&](Engine& e) {
        GameObject& strip = e.CreateObject("Franja");
        strip.transform().SetLocalScale({2.5f, 1, 1});  // 5 units wide: two tiles and a half
        sr = &strip.AddComponent<SpriteRenderer>();
        sr->sprite = split;
    });
    Shoot();
    EXPECT_TRUE(IsRed({-2.f, 0}));  // stretched: red over the whole left half
    EXPECT_TRUE(IsRed({-0.8f, 0}));
    sr->drawMode = SpriteRenderer::DrawMode::Repeat;
    Shoot();
    EXPECT_TRUE(IsRed({-2.2f, 0}));  // first tile: red then blue
    EXPECT_TRUE(IsBlue({-0.8f, 0}));
    EXPECT_TRUE(IsRed({0.2f, 0}));  // second tile starts red again
    EXPECT_TRUE(IsRed({2.2f, 0}));  // the last half tile shows only the red half
    EXPECT_TRUE(IsWhite({2.7f, 0}));
}

TEST_F(RenderTest, TextWiderThanItsMaximumIsDrawnSmallerToFit) {
    TextMesh* label = nullptr;
    h.Build([&](Engine& e) {
        label = &e.CreateObject("Texto").AddComponent<TextMesh>();
        label->characterSize = 0.5f;
        label->SetText("Mitwirkende");
    });
    // Measured before a maximum is set. If the text were no wider than 2 units to begin with, the
    // checks below would prove nothing, so the test stops there.
    const float natural = label->worldSize().x;
    ASSERT_GT(natural, 2.f);
    label->maxWidth = 2.f;
    // The maximum is assigned directly to a field, so the mesh is rebuilt by hand; the SetText
    // further down needs no such call.
    label->Rebuild();
    EXPECT_LE(label->worldSize().x, 2.05f);
    EXPECT_GT(label->worldSize().x, 1.6f);  // shrunk just enough, not to nothing
    const float fittedHeight = label->worldSize().y;
    label->SetText("Ton");  // a short text keeps its designed size
    EXPECT_LT(label->worldSize().x, 2.f);
    // The maximum is still 2, but this text fits without shrinking. The long one lost height along
    // with width, so the short one must stand more than a tenth taller.
    EXPECT_GT(label->worldSize().y, fittedHeight * 1.1f);
}

TEST_F(RenderTest, TextDrawsInsideItsBoundsInEveryScript) {
    TextMesh* label = nullptr;
    h.Build([&](Engine& e) {
        e.assets().RegisterFont({"cjk", "WenQuanYi Micro Hei", false});
        label = &e.CreateObject("Texto").AddComponent<TextMesh>();
        label->characterSize = 1.f;
    });
    for (const char* text : {"Hola", "Привет", "你好", "안녕"}) {
        label->SetText(text);
        // Compared as text, not as pointers. The Latin and Cyrillic words are drawn with no font
        // set, the Chinese and Korean ones with the font registered above.
        label->font =
            std::string(text) == "Hola" || std::string(text) == "Привет" ? nullptr : h.engine().assets().GetFont("cjk");
        Shoot();
        EXPECT_FALSE(label->missingGlyphs()) << text;
        const Bounds b = label->bounds();
        EXPECT_GT(b.Size().x, 0.5f) << text;
        int dark = 0;
        // Samples the bounds on a grid 0.05 units apart and counts the points with little red in
        // them. More than ten are required, so a stray dark pixel does not pass for text.
        for (float x = b.min.x; x < b.max.x; x += 0.05f)
            for (float y = b.min.y; y < b.max.y; y += 0.05f)
                if (At({x, y})[0] < 120) ++dark;
        EXPECT_GT(dark, 10) << text;
        EXPECT_TRUE(IsWhite({b.max.x + 0.3f, 0})) << text;
    }
}

}  // namespace
