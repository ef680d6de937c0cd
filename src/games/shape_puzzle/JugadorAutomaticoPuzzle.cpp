/*
 * Plays the puzzle by itself, one drag at a time, through the same gesture layer for each move.
 * Each frame it first checks that a game is running and not paused, then waits for the current
 * gesture to end, for the opening look and for the pause between moves. Only then does it search
 * for the next picture and start one drag, whose progress later frames see through idle().
 */
#include "games/shape_puzzle/JugadorAutomaticoPuzzle.h"

#include "games/shape_puzzle/ArrastreForma.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void JugadorAutomaticoPuzzle::Update() {
    PuzzleManager* m = PuzzleManager::Instance();
    rt::Camera* cam = engine().mainCamera();
    if (!m || !cam || !m->Jugando() || m->EstadoPausa()) return;
    rt::Gestures& gestos = engine().gestures();
    if (!gestos.idle()) {
        // Refilled on each frame of a running gesture, so the pause counts from the end of the
        // drag and not from its start.
        _espera = pausa;
        return;
    }
    if (time().timeSinceLevelLoad() < esperaInicial) return;
    if (_espera > 0) {
        _espera -= time().deltaTime();
        return;
    }
    // The first picture not yet placed and at rest, carried to the silhouette that shows the same picture.
    for (int k = 0; k < PuzzleManager::kElementos; ++k) {
        const ElementoPuzzle& el = m->ElementosPuzzle[static_cast<size_t>(k)];
        const ArrastreForma* forma = m->FormaDe(k);
        // A picture sliding home is passed over because its position is still changing, and the
        // drag needs a fixed starting point.
        if (!el.Puzzle || !forma || forma->Colocada() || forma->GetVolviendo()) continue;
        const auto* imagen = el.Puzzle->GetComponent<rt::SpriteRenderer>();
        const ElementoPuzzle* destino = nullptr;
        for (const ElementoPuzzle& otro : m->ElementosPuzzle) {
            const auto* sombra = otro.Sombra ? otro.Sombra->GetComponent<rt::SpriteRenderer>() : nullptr;
            if (imagen && sombra && sombra->sprite == imagen->sprite) destino = &otro;
        }
        if (!destino || !destino->Sombra) continue;
        const rt::Vec3 desde = cam->WorldToScreenPoint(el.Puzzle->transform().position());
        const rt::Vec3 hasta = cam->WorldToScreenPoint(destino->Sombra->transform().position());
        gestos.Drag({desde.x, desde.y}, {hasta.x, hasta.y}, duracionArrastre);
        return;
    }
}

}  // namespace tiko
