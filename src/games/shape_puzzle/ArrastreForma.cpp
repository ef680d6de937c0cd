/*
 * Moves a dragged picture and runs what happens to it afterwards. Agarrar, Arrastrar and Soltar
 * set flags and a time stamp, and Update acts on them in order of priority: a celebration first,
 * then the wait after a drag, then the drift back to posInicial. ActualizaPosicionInicial has to
 * be called once the picture stands in its start place, or the drift heads for the origin.
 */
#include "games/shape_puzzle/ArrastreForma.h"

#include "core/MusicManager.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace tiko {

void ArrastreForma::Start() {
    if (rt::GameObject* o = engine().Find("PuzzleManager")) _pm = o->GetComponent<PuzzleManager>();
    escalaInicial = transform().localScale();
}

void ArrastreForma::Agarrar(rt::Vec3 posicion) {
    // The gap from finger to picture, added back in Arrastrar so the picture doesn't jump.
    offset = transform().position() - posicion;
    _agarrada = true;
    volviendo = false;  // a picture taken on its way home stays under the finger
    if (!_pm) _pm = PuzzleManager::Instance();
    if (_pm) _pm->TraerAlFrente(gameObject());
}

void ArrastreForma::Arrastrar(rt::Vec3 posicion) {
    volviendo = false;
    moviendo = true;
    ultimoMovimiento = time().timeSinceLevelLoad();
    // The depth stays where bringing it to the front put it.
    const rt::Vec3 destino = posicion + offset;
    transform().SetPosition({destino.x, destino.y, transform().position().z});
}

void ArrastreForma::Soltar() {
    _agarrada = false;
    // Restarts the wait on lifting, so a long still hold doesn't use it up.
    ultimoMovimiento = time().timeSinceLevelLoad();
}

void ArrastreForma::ActualizaPosicionInicial() {
    // Takes the depth too, so the drift home also undoes the change made by bringing the picture
    // to the front.
    posInicial = transform().position();
}

void ArrastreForma::Celebrar() {
    volviendo = false;
    celebrando = true;
    // Nothing here clears this flag, and Update starts no drift while it is set.
    colocada = true;
    _agarrada = false;
}

void ArrastreForma::Update() {
    const float dt = time().deltaTime();
    if (celebrando) {
        progresoCelebracion = rt::MoveTowards(progresoCelebracion, 2.f, kVelocidadCelebracion * dt);
        // d runs from -1 to 1, so the factor 2 - d * d goes 1, 2, 1; at progress 0.5 it is 1.75.
        // Ending on exactly 2 restores the starting scale.
        const float d = progresoCelebracion - 1.f;
        transform().SetLocalScale(escalaInicial * (2.f - d * d));
        if (progresoCelebracion >= 2.f) {
            progresoCelebracion = 0;
            celebrando = false;
        }
    } else if (moviendo && !colocada) {
        // Released at 5 s, the picture sets off just after 7 s.
        if (!_agarrada && ultimoMovimiento + tiempoReposo < time().timeSinceLevelLoad()) {
            volviendo = true;
            moviendo = false;
            if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("PuzzleVolver");
        }
    } else if (volviendo) {
        const rt::Vec3 p = rt::Vec3::MoveTowards(transform().position(), posInicial, kVelocidadVuelta * dt);
        transform().SetPosition(p);
        if (rt::Vec3::Distance(p, posInicial) < kDistanciaLlegada) volviendo = false;
    }
}

}  // namespace tiko
