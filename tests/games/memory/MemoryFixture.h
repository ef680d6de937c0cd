#pragma once
// The memory game in its own scene, opened as the menu or the album would open it: the game state from
// the logo scene, a stage, a level and where the child came from.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryTile.h"
#include "platform/Assets.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "support/GameHarness.h"

namespace tiko::testing {

struct Apertura {
    int nivel = 0;
    int escenario = 3;
    bool album = false;
    bool autoplay = false;
    int ancho = 1280, alto = 720;               // the screen
    std::function<void(GameManager&)> antes{};  // more of the game state, before the scene opens
};

struct MemoryFixture {
    std::unique_ptr<tiko::testing::GameHarness> h;
    GameManager* gm = nullptr;
    MemoryManager* m = nullptr;

    // Opens the scene (its Start has run when this returns).
    void Abrir(const Apertura& a) {
        h = std::make_unique<tiko::testing::GameHarness>(
            tiko::testing::GameHarnessOptions{.width = a.ancho, .height = a.alto, .autoplay = a.autoplay});
        h->Load("company");
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetNivel(a.nivel);
        gm->SetEscenario(a.escenario);
        gm->EnPantallaColeccion = a.album;
        if (a.album) {
            gm->OrdenJuego = -1;
            gm->SetTemaColeccion(h->engine().assets().GetSprite("sticker_rocket"));
        }
        if (a.antes) a.antes(*gm);
        h->Load("Memory");
        m = MemoryManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    // Opened, the tutorial skipped (and for the album the first count chosen), the cards landed.
    void Jugar(const Apertura& a, int indice = 1) {
        Abrir(a);
        if (a.album) m->FinSeleccionPiezas(indice);
        m->SaltarTutorial();
        ASSERT_TRUE(m->Repartido());
        ASSERT_TRUE(Quietas());
    }
    // Steps until no card flies or turns; false when that takes too long.
    bool Quietas(float segundos = 3.f) {
        return h->StepUntil(
            [&] {
                for (const MemoryTile* t : m->Tiles()) {
                    const auto e = t->Estado();
                    if (e != MemoryTile::EstadoTile::Tapado && e != MemoryTile::EstadoTile::Destapado &&
                        e != MemoryTile::EstadoTile::Resuelto)
                        return false;
                }
                return true;
            },
            segundos);
    }
    void Tocar(const MemoryTile* t) { h->TapWorld(t->transform().position().xy()); }
    // Two face-down cards of one pair, or of two different pairs.
    std::pair<MemoryTile*, MemoryTile*> Pareja(bool iguales) const {
        const auto& ts = m->Tiles();
        for (MemoryTile* a : ts)
            for (MemoryTile* b : ts)
                if (a != b && a->Estado() == MemoryTile::EstadoTile::Tapado &&
                    b->Estado() == MemoryTile::EstadoTile::Tapado && (a->Nombre() == b->Nombre()) == iguales)
                    return {a, b};
        return {nullptr, nullptr};
    }
    bool Sono(const std::string& clip) const {
        const auto& s = h->engine().audio().oneShots();
        return std::any_of(s.begin(), s.end(), [&](const auto& r) { return r.clip == clip; });
    }
    int Entero(const std::string& clave) { return h->engine().store().GetInt(clave, -99); }
};

}  // namespace tiko::testing
