/*
 * Fills the demonstration's two cards and counts the idle seconds after which the animator is
 * asked to play it again. MostrarPareja and MostrarOperacion store the content and lay the cards
 * out at once. The clips come back to InicioDemostracion on each replay, so it works from the
 * stored content alone. Update runs the count, which restarts whenever the board is busy.
 */
#include "games/memory/TutorialMemory.h"

#include "core/MusicManager.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryTile.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tiko {

TutorialMemory::TutorialMemory() {
    Expose("InicioDemostracion", [this] { InicioDemostracion(); });
    Expose("AciertoDemostracion", [this] { AciertoDemostracion(); });
}

void TutorialMemory::MostrarPareja(const VarianteSO& cara, const rt::SpriteRef& dorso) {
    _esOperacion = false;
    _variante = cara;
    _dorso = dorso;
    InicioDemostracion();
}

void TutorialMemory::MostrarOperacion(const std::string& operacion, const std::string& resultado,
                                      const std::string& signo) {
    _esOperacion = true;
    _operacion = operacion;
    _resultado = resultado;
    _signo = signo;
    InicioDemostracion();
}

void TutorialMemory::InicioDemostracion() {
    for (size_t i = 0; i < _cartas.size(); ++i) {
        MemoryTile* carta = _cartas[i];
        if (!carta) continue;
        // Card 0 carries the operation and card 1 the result, while both receive the same sign and
        // result as the remaining arguments.
        if (_esOperacion)
            carta->PonerContenido(i == 0 ? _operacion : _resultado, _signo, _resultado);
        else
            carta->PonerContenido(_variante, _dorso);
    }
}

void TutorialMemory::AciertoDemostracion() {
    for (MemoryTile* carta : _cartas)
        if (carta) carta->Resuselto();
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayAcierto();
}

bool TutorialMemory::MostrandoAyuda() const {
    const auto* anim = gameObject().GetComponent<rt::Animator>();
    return anim && anim->currentState(0) == "Ayuda";
}

void TutorialMemory::OcultarAyuda() {
    if (auto* anim = gameObject().GetComponent<rt::Animator>()) anim->SetTrigger("FinAyuda");
    _inactivo = 0;
}

bool TutorialMemory::TableroQuieto() const {
    const MemoryManager* m = MemoryManager::Instance();
    if (!m || !m->Jugando() || !m->Repartido() || m->EstadoPausa()) return false;
    // Any state outside these three counts as movement. Null entries are skipped, so an empty list
    // counts as still.
    for (const MemoryTile* t : m->Tiles())
        if (t && t->Estado() != MemoryTile::EstadoTile::Tapado && t->Estado() != MemoryTile::EstadoTile::Destapado &&
            t->Estado() != MemoryTile::EstadoTile::Resuelto)
            return false;
    return true;
}

void TutorialMemory::Update() {
    if (!TableroQuieto() || MostrandoAyuda()) {
        _inactivo = 0;
        return;
    }
    _inactivo += time().deltaTime();
    if (_inactivo < kEsperaAyuda) return;
    // Cleared before the trigger, so the next frames do not set it again while the animator has
    // yet to enter "Ayuda".
    _inactivo = 0;
    if (auto* anim = gameObject().GetComponent<rt::Animator>()) anim->SetTrigger("Ayuda");
}

}  // namespace tiko
