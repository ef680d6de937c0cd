#pragma once
// Boots the game as it starts on a device (start-up scene, game state, audio object) and waits for the
// menu to open, with an age stored or not, in a headless engine with a temporary store.

#include <string>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/PrefijarEdad.h"
#include "menu/MenuManager.h"
#include "platform/Camera.h"
#include "platform/TextMesh.h"
#include "support/GameHarness.h"

namespace tiko::testing {

struct MenuFixture {
    tiko::testing::GameHarness h;

    explicit MenuFixture(tiko::testing::GameHarnessOptions opciones = {}) : h(opciones) {}

    // Starts the game; `edad` 0 leaves the installation without an age. `antes` runs on the fresh store.
    template <class F>
    bool Arrancar(int edad, F antes) {
        DatosJuego::SetCinematica(true);
        if (edad > 0) PrefijarEdad(h.engine(), edad);
        antes();
        h.Load("company");
        if (!h.StepUntilScene("Menu", 5)) return false;
        h.Step(2);  // the menu's set-up and its first animation frame
        return MenuManager::Instance() != nullptr;
    }
    bool Arrancar(int edad = 0) {
        return Arrancar(edad, [] {});
    }

    MenuManager& menu() { return *MenuManager::Instance(); }
    GameManager& gm() { return *GameManager::Instance(); }
    float CamaraX() { return h.engine().mainCamera()->transform().position().x; }
    // The text of an active label, or "(missing)".
    std::string Texto(const std::string& objeto) {
        auto* t = h.Get<rt::TextMesh>(objeto);
        return t ? t->text() : "(missing)";
    }
    // Shows the game in another language: every label shown is translated again, and a frame passes.
    void Traducir(const std::string& idioma) {
        gm().SeleccionarIdioma(idioma);
        for (Localizator* l : h.engine().FindObjectsOfType<Localizator>()) l->Localizar();
        h.Step();
    }
    // Lets an animation of the menu play out (the transition clouds take under 1.5 s).
    void Esperar(float segundos = 1.6f) { h.StepSeconds(segundos); }
};

}  // namespace tiko::testing
