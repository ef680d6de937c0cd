// The state dump that scripts and the browser test read: a label says its text, other objects do not.
#include <gtest/gtest.h>

#include "platform/Dump.h"
#include "platform/TextMesh.h"
#include "support/Harness.h"

namespace rt {
namespace {

TEST(DumpTest, LabelsCarryTheirTextAndOtherObjectsNone) {
    testing::Harness h;
    h.Build([](Engine& e) {
        e.CreateObject("Marcador").AddComponent<TextMesh>().SetText("12 \"estrellas\"");
        e.CreateObject("Vacio");
    });
    h.Step();
    const std::string json = DumpJson(h.engine());
    EXPECT_NE(json.find(R"("name":"Marcador")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("text":"12 \"estrellas\"")"), std::string::npos) << json;
    const size_t empty = json.find(R"("name":"Vacio")");
    ASSERT_NE(empty, std::string::npos);
    EXPECT_EQ(json.find("\"text\"", empty), std::string::npos) << json;
}

}  // namespace
}  // namespace rt
