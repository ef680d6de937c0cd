// Every text of the string table, in every one of its fourteen languages, drawn with the font the game
// uses for that language, has a glyph for every character: no child ever sees an empty box.

#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Xml.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;

TEST(TextGlyphsTest, EveryTranslationHasItsGlyphsInItsLanguagesFont) {
    Harness h{{.registerGameScenes = false}};
    rt::Engine& e = h.engine();
    rt::GameObject& holder = e.CreateObject("GameManager");
    auto& gm = holder.AddComponent<tiko::GameManager>();
    tiko::ConfigurarGameManager(gm, e);

    const auto text = e.assets().LoadText("XML/cadenas");
    ASSERT_TRUE(text);
    const rt::XmlResult xml = rt::ParseXml(*text);
    ASSERT_TRUE(xml.root) << xml.error;
    const rt::XmlElement* list = xml.root->Child("Cadenas");
    ASSERT_NE(list, nullptr);

    int checked = 0;
    for (const char* code : {"es", "en", "it", "fr", "de", "pt", "sv", "no", "ru", "fi", "da", "cs", "ct", "ko"}) {
        gm.SeleccionarIdioma(code);
        const auto font = gm.ObtenerFuente();
        const rt::Font& f = font ? *font : *e.assets().defaultFont();
        for (const rt::XmlElement& entry : list->children) {
            const std::string* value = entry.Attribute(code);
            if (!value || value->empty()) continue;  // the translations test reports those
            const rt::TextImage img =
                e.platform().text->Render(f.family, f.bold, 32, *value, rt::TextAlignment::Center, 1.f);
            EXPECT_FALSE(img.missingGlyphs) << code << ": \"" << *value << "\" in " << f.family;
            EXPECT_FALSE(img.image.empty()) << code << ": \"" << *value << "\"";
            ++checked;
        }
    }
    EXPECT_GT(checked, 14 * 50);
}

}  // namespace
