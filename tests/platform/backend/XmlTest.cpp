// The XML reader: the string table's shape (elements with attributes), decoded values, errors.
#include <gtest/gtest.h>

#include "platform/Xml.h"

namespace {

TEST(ParseXml, KeepsElementsAndAttributesInFileOrder) {
    const rt::XmlResult result = rt::ParseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the string table -->
<cadenas version="2">
  <idioma codigo="es" nombre="Español"/>
  text that is dropped
  <cadena clave="Jugar" es="Jugar" ru="Играть" zh="玩" ko="놀이"/>
  <desconocido z="1" a="2"><hijo/></desconocido>
</cadenas>)");
    ASSERT_TRUE(result.root) << result.error;
    const rt::XmlElement& root = *result.root;
    EXPECT_EQ(root.name, "cadenas");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].name, "idioma");
    EXPECT_EQ(*root.children[0].Attribute("nombre"), "Español");

    const rt::XmlElement* cadena = root.Child("cadena");
    ASSERT_NE(cadena, nullptr);
    EXPECT_EQ(*cadena->Attribute("ru"), "Играть");
    EXPECT_EQ(*cadena->Attribute("zh"), "玩");
    EXPECT_EQ(*cadena->Attribute("ko"), "놀이");

    // An element the reader knows nothing of is kept, attributes in file order, not sorted.
    const rt::XmlElement& unknown = root.children[2];
    EXPECT_EQ(unknown.name, "desconocido");
    ASSERT_EQ(unknown.attributes.size(), 2u);
    EXPECT_EQ(unknown.attributes[0], (std::pair<std::string, std::string>{"z", "1"}));
    EXPECT_EQ(unknown.attributes[1], (std::pair<std::string, std::string>{"a", "2"}));
    ASSERT_EQ(unknown.children.size(), 1u);
    EXPECT_EQ(unknown.children[0].name, "hijo");
}

TEST(ParseXml, DecodesEntitiesAndCharacterReferences) {
    const rt::XmlResult result =
        rt::ParseXml(R"(<t a="&lt;b&gt; &amp; &quot;q&quot; &apos;s&apos;" b="&#1055;&#x4F60;" c="line&#10;two"/>)");
    ASSERT_TRUE(result.root) << result.error;
    EXPECT_EQ(*result.root->Attribute("a"), "<b> & \"q\" 's'");
    EXPECT_EQ(*result.root->Attribute("b"), "П你");
    EXPECT_EQ(*result.root->Attribute("c"), "line\ntwo");
}

TEST(ParseXml, MalformedInputGivesAnErrorWithItsOffset) {
    const char* cases[] = {"<a><b></a>", "<a x=\"1></a>", "", "just text", "<a/><b/>"};
    for (const char* text : cases) {
        const rt::XmlResult result = rt::ParseXml(text);
        EXPECT_FALSE(result.root) << "'" << text << "'";
        EXPECT_FALSE(result.error.empty()) << "'" << text << "'";
    }
    const rt::XmlResult mismatched = rt::ParseXml("<a><b></a>");
    EXPECT_NE(mismatched.error.find("at byte"), std::string::npos) << mismatched.error;
}

// Nesting no file of the game comes near: 50,000 levels used to overflow the stack while the tree was
// copied out, and the game died at start. Now it is refused with its depth and where it went too deep.
TEST(ParseXml, NestingTooDeepIsRefusedWithoutCrashing) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    const rt::XmlResult deepest = rt::ParseXml(nested(rt::kXmlDeepest));
    ASSERT_TRUE(deepest.root) << deepest.error;
    const rt::XmlElement* e = &*deepest.root;
    int depth = 1;
    while (!e->children.empty()) e = &e->children.front(), ++depth;
    EXPECT_EQ(depth, rt::kXmlDeepest);

    // The error points at the name of the first element too deep.
    for (int depth : {rt::kXmlDeepest + 1, 50000}) {
        const rt::XmlResult result = rt::ParseXml(nested(depth));
        EXPECT_FALSE(result.root);
        EXPECT_NE(result.error.find("nested deeper than " + std::to_string(rt::kXmlDeepest)), std::string::npos)
            << result.error;
        EXPECT_NE(result.error.find("at byte " + std::to_string(3 * rt::kXmlDeepest + 1)), std::string::npos)
            << result.error;
    }
}

}  // namespace
