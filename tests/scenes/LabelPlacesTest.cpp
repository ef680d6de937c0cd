// Every label of every scene in the catalogue, in each of the fourteen languages, with the font that
// language uses: a label that reads words has a place of its own (the width the scene gives it), its
// text drawn fits that place, and labels side by side on one line do not run into each other. The
// places are world units on the panels and screens that fit every screen shape, so what fits at one
// shape fits at all of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "core/Cadena.h"
#include "core/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/TextMesh.h"

namespace {

using rt::TextMesh;

// Whether a text reads as words: a letter of any script (digits, signs and symbols alone do not).
bool TieneLetras(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        int largo = 1;
        if (c >= 0xF0) {
            cp = c & 0x07u, largo = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0Fu, largo = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1Fu, largo = 2;
        }
        for (int k = 1; k < largo && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
        i += static_cast<size_t>(largo);
        if (cp < 0x80 ? std::isalpha(static_cast<int>(cp)) != 0 : cp >= 0xC0 && !(cp >= 0x2000 && cp < 0x3000))
            return true;
    }
    return false;
}

std::string Camino(const rt::GameObject& o) {
    std::string camino = o.name();
    for (const rt::Transform* t = o.transform().parent(); t; t = t->parent())
        camino = t->gameObject().name() + "/" + camino;
    return camino;
}

// A label's box in its parent's space: its place when it has one, else its text as drawn.
struct Caja {
    const TextMesh* label;
    float minX, maxX, minY, maxY;
};

Caja CajaDe(TextMesh& t) {
    const rt::Vec2 tamano = t.worldSize();
    const rt::Vec3 escala = t.transform().localScale();
    const float ancho = (t.maxWidth > 0 ? t.maxWidth : tamano.x) * std::fabs(escala.x);
    const float alto = tamano.y * std::fabs(escala.y);
    const int a = static_cast<int>(t.anchor), columna = a % 3, fila = a / 3;
    const rt::Vec3 p = t.transform().localPosition();
    const float x0 = columna == 0 ? p.x : (columna == 1 ? p.x - ancho / 2 : p.x - ancho);
    const float y0 = fila == 0 ? p.y - alto : (fila == 1 ? p.y - alto / 2 : p.y);
    return {&t, x0, x0 + ancho, y0, y0 + alto};
}

// Two labels of one line (their boxes share most of their height) that run into each other. Lines one
// above the other may share the air around their letters.
bool SeSolapan(const Caja& a, const Caja& b) {
    constexpr float kHolgura = 0.02f;  // touching edges are fine
    const float alto = std::min(a.maxY - a.minY, b.maxY - b.minY);
    return std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) > kHolgura &&
           std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY) > 0.5f * alto;
}

// A label is drawn at the size it covers on screen: measured as shown, with a panel that waits folded to
// nothing (an end panel before the game ends) opened to its size.
float AnchoMostrado(TextMesh& t) {
    std::vector<std::pair<rt::Transform*, rt::Vec3>> plegados;
    for (rt::Transform* p = &t.transform(); p; p = p->parent())
        if (std::fabs(p->localScale().y) < 0.01f) {
            plegados.emplace_back(p, p->localScale());
            p->SetLocalScale({1, 1, 1});
        }
    const float ancho = t.worldSize().x;
    for (auto& [p, escala] : plegados) p->SetLocalScale(escala);
    return ancho;
}

void RevisarEscena(rt::Engine& e, const std::string& escena, const std::string& idioma, int& revisadas) {
    // Labels on panels not open yet are translated when they open: as they will read then.
    for (tiko::Localizator* l : e.FindObjectsOfType<tiko::Localizator>(true)) l->Localizar();
    std::vector<Caja> cajas;
    for (TextMesh* t : e.FindObjectsOfType<TextMesh>(true)) {
        if (!TieneLetras(t->text())) continue;
        ++revisadas;
        const std::string donde = escena + " " + Camino(t->gameObject()) + " in " + idioma + ": \"" + t->text() + "\"";
        if (t->maxWidth <= 0) {
            ADD_FAILURE() << donde << " has no place of its own (a width)";
            continue;
        }
        const float ancho = AnchoMostrado(*t);
        EXPECT_LE(ancho, t->maxWidth * 1.02f) << donde << " is " << ancho << " wide in a place of " << t->maxWidth;
    }
    // Side by side: the labels shown together under one parent.
    for (TextMesh* t : e.FindObjectsOfType<TextMesh>(true))
        if (t->enabled() && t->gameObject().activeSelf() && !t->text().empty()) cajas.push_back(CajaDe(*t));
    for (size_t i = 0; i < cajas.size(); ++i)
        for (size_t j = i + 1; j < cajas.size(); ++j) {
            const TextMesh& a = *cajas[i].label;
            const TextMesh& b = *cajas[j].label;
            if (a.transform().parent() != b.transform().parent()) continue;
            EXPECT_FALSE(SeSolapan(cajas[i], cajas[j]))
                << escena << " in " << idioma << ": " << Camino(a.gameObject()) << " (\"" << a.text()
                << "\") runs into " << Camino(b.gameObject()) << " (\"" << b.text() << "\")";
        }
}

class LabelPlaces : public ::testing::TestWithParam<const char*> {};

TEST_P(LabelPlaces, EveryLabelOfEverySceneFitsItsPlace) {
    const std::string idioma = GetParam();
    tiko::testing::MenuFixture f{{.language = idioma}};
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_EQ(tiko::DatosJuego::Idioma(), idioma);
    rt::Engine& e = f.h.engine();
    int revisadas = 0;
    for (const std::string& escena : e.scenes().names()) {
        f.h.Load(escena);
        f.h.StepSeconds(1.5f);  // the scene's set-up (which writes and translates its texts) and its opening
        RevisarEscena(e, escena, idioma, revisadas);
    }
    EXPECT_GT(revisadas, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelPlaces, ::testing::ValuesIn(tiko::Cadena::Idiomas),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
