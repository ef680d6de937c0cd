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

}  // namespace
