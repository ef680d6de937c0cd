/*
 * Decides each frame whether the hint is hidden, playing or waiting to play. Update first rules
 * out the moments when it may not show, then advances a running demonstration, and otherwise looks
 * for a resting piece and counts idle time. Empezar fixes the two ends of the path, Pintar places
 * hand and copy along it, and Ocultar ends the showing; _pieza being non-null is what marks one as
 * running.
 */
#include "games/mosaic/PistaMosaico.h"

#include <algorithm>
#include <cmath>

#include "games/mosaic/MosaicoManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void PistaMosaico::Update() {
    const MosaicoManager* m = MosaicoManager::Instance();
    if (!m || !m->Jugando() || !m->Descolocado() || m->EstadoPausa()) {
        Ocultar();
        return;
    }
    // A piece home is what counts as doing something; the wait starts again.
    // A piece brought home: the wait starts again. A piece taken sends the hand away, but only a
    // piece home counts as getting on.
    const bool nuevoEnCasa = m->TilesRestantes() != _restantes && _restantes >= 0;
    _restantes = m->TilesRestantes();
    if (nuevoEnCasa) {
        _inactivo = 0;
        _vista = true;
    }
    if (nuevoEnCasa || m->TileArrastrado()) {
        // A showing cut short counts as seen. A piece taken before the hand has appeared leaves
        // _vista as it is, so the first showing is still due.
        if (_pieza) _vista = true;
        Ocultar();
        return;
    }
    const float dt = engine().time().deltaTime();
    if (_pieza) {
        // The piece moved away under the hand (a swap sent it flying): the lesson no longer fits.
        if (!_pieza->Quieto()) {
            // _vista and the idle time are left alone, so a first showing stopped this way begins
            // again once the pieces rest.
            Ocultar();
            return;
        }
        _t += dt;
        const float largo = kGesto.back().tiempo;
        // The gesture lasts 2 seconds and plays twice, so it ends at 4; fmod maps 2.5 back to 0.5
        // for the second pass.
        if (_t >= largo * kRepeticiones) {
            Ocultar();
            _vista = true;
            _inactivo = 0;
            return;
        }
        Pintar(std::fmod(_t, largo));
        return;
    }
    bool quietas = true;
    MosaicoTile* elegida = nullptr;
    for (MosaicoTile* t : m->Tiles()) {
        if (!t || t->EnCasa()) continue;
        if (!t->Quieto()) quietas = false;
        if (!elegida && t->Estado() == EstadoTile::Posado) elegida = t;
    }
    // Idle time grows only while each piece away from home is still, so flights and bounces don't
    // use up the wait.
    if (!quietas || !elegida) return;
    _inactivo += dt;
    if (!_vista || _inactivo >= esperaInactividad) Empezar(*elegida);
}

void PistaMosaico::Empezar(MosaicoTile& pieza) {
    const MosaicoManager* m = MosaicoManager::Instance();
    _pieza = &pieza;
    _t = 0;
    _desde = pieza.transform().position();
    _desde.z = 0;
    rt::Vec3 casa = pieza.PosCorrecta();
    // PosCorrecta is local to the board, while the hand and the copy are placed in world space.
    if (rt::Transform* tablero = m ? m->Tablero() : nullptr) casa = tablero->localToWorld().MultiplyPoint(casa);
    _hasta = casa;
    if (_fantasma) {
        _fantasma->sprite = pieza.Imagen();
        const rt::Vec2 celda = m ? m->Dimensiones() : rt::Vec2{1, 1};
        const rt::Vec2 tam = _fantasma->sprite ? _fantasma->sprite->worldSize() : rt::Vec2{1, 1};
        // Stretches the copy to one cell: a picture 3 wide over a cell 1.5 wide gets 0.5.
        _fantasma->transform().SetLocalScale({celda.x / std::max(tam.x, 1e-3f), celda.y / std::max(tam.y, 1e-3f), 1});
    }
    // Places hand and copy at once, so they don't stay where the last showing left them until the
    // next Update.
    Pintar(0);
}

void PistaMosaico::Ocultar() {
    _pieza = nullptr;
    if (_mano) _mano->color.a = 0;
    if (_fantasma) _fantasma->color.a = 0;
}

void PistaMosaico::Pintar(float t) {
    const Paso p = GestoMano::Evaluar(kGesto.data(), kGesto.size(), t);
    const rt::Vec3 punto = _desde + (_hasta - _desde) * p.avance;
    if (_mano) {
        _mano->color.a = p.alfaMano;
        // The offset shrinks with the hand, so the finger tip stays on the point during the press:
        // at scale 0.85 it is 0.425 each way.
        _mano->transform().SetPosition(punto + kPuntaMano * p.escala);
        _mano->transform().SetLocalScale({p.escala, p.escala, 1});
    }
    if (_fantasma) {
        _fantasma->color.a = p.alfaCopia;
        _fantasma->transform().SetPosition(punto);
    }
}

}  // namespace tiko
