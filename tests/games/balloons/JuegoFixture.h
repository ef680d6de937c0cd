#pragma once
// Opens a game answered on balloons (the balloon game or the clock game) as a child reaches it: the
// game state from the logo scene, an age and a stage, then the game's scene as its button would open it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/Vidas.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "scenes/LevelShell.h"
#include "support/GameHarness.h"

namespace tiko::testing {

struct JuegoFixture {
    using GameHarness = tiko::testing::GameHarness;
    std::unique_ptr<GameHarness> h;
    GameManager* gm = nullptr;
    // Registers scenes of the test's own (a game scene with other assets) in each new harness.
    std::function<void(rt::Engine&)> registrar;

    // The screen the next harness has (pixels).
    int ancho = 1280, alto = 720;

    // `antes` runs with the game state made, before the scene loads.
    void Abrir(const std::string& escena, int edad, int etapa, const std::function<void()>& antes = {}) {
        h = std::make_unique<GameHarness>(tiko::testing::GameHarnessOptions{.width = ancho, .height = alto});
        if (registrar) registrar(h->engine());
        h->Load("company");
        h->Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetEdad(edad);
        gm->SetNivel(GameManager::NivelPorEdad(edad));
        gm->SetEscenario(etapa);
        if (antes) antes();
        h->Load(escena);
        h->Step();
    }

    int VidasRestantes() const { return Vidas::Instance()->VidasRestantes(); }
    int Entero(const std::string& clave) const { return h->engine().store().GetInt(clave, -99); }
    // The state of the level shell's layer of a level animator (the end panels).
    static std::string EstadoPanel(const rt::Animator& a) {
        for (size_t i = 0; i < a.controller->layers.size(); ++i)
            if (a.controller->layers[i].name == kLevelShellLayer) return a.currentState(static_cast<int>(i));
        return {};
    }
    std::vector<std::string> Sonidos() const {
        std::vector<std::string> out;
        for (const auto& s : h->engine().audio().oneShots()) out.push_back(s.clip);
        return out;
    }
    int VecesSonado(const std::string& clip) const {
        int n = 0;
        for (const auto& s : Sonidos()) n += s == clip;
        return n;
    }
    std::vector<std::string> Resultados() const {
        std::vector<std::string> out;
        for (const auto& ev : h->engine().analytics().events())
            if (auto r = ev.params.find("resultado"); r != ev.params.end())
                out.push_back(std::get<std::string>(r->second));
        return out;
    }
};

}  // namespace tiko::testing
