// The state dump that scripts and the browser test read: a label says its text and a sprite its picture,
// other objects neither.
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Dump.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "support/Harness.h"

namespace rt {
namespace {

TEST(DumpTest, LabelsCarryTheirTextSpritesTheirPictureAndOtherObjectsNeither) {
    testing::Harness h;
    h.Build([](Engine& e) {
        e.CreateObject("Marcador").AddComponent<TextMesh>().SetText("12 \"estrellas\"");
        e.CreateObject("Dibujo").AddComponent<SpriteRenderer>().sprite = e.assets().GetSprite("star");
        e.CreateObject("Vacio");
    });
    h.Step();
    const std::string json = DumpJson(h.engine());
    EXPECT_NE(json.find(R"("name":"Marcador")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("text":"12 \"estrellas\"")"), std::string::npos) << json;
    const size_t dibujo = json.find(R"("name":"Dibujo")");
    ASSERT_NE(dibujo, std::string::npos);
    EXPECT_EQ(json.find(R"("sprite":"star")"), json.find("\"sprite\"", dibujo)) << json;
    const size_t empty = json.find(R"("name":"Vacio")");
    ASSERT_NE(empty, std::string::npos);
    EXPECT_EQ(json.find("\"text\"", empty), std::string::npos) << json;
    EXPECT_EQ(json.find("\"sprite\"", empty), std::string::npos) << json;
}

}  // namespace
}  // namespace rt
