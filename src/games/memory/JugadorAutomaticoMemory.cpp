#include "games/memory/JugadorAutomaticoMemory.h"

#include <cctype>
#include <vector>

#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryTile.h"
#include "games/memory/TutorialMemory.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

using Estado = MemoryTile::EstadoTile;

bool BocaArriba(const MemoryTile& t) {
    return t.Estado() == Estado::Destapado || t.Estado() == Estado::Resuelto;
}

}  // namespace

int JugadorAutomaticoMemory::Calcular(const std::string& texto) {
    int total = 0, numero = 0;
    char signo = '+';
    bool enNumero = false;
    auto aplicar = [&] {
        if (signo == '+') total += numero;
        if (signo == '-') total -= numero;
        if (signo == 'x') total *= numero;
        if (signo == ':' && numero != 0) total /= numero;
    };
    for (char ch : texto) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            numero = numero * 10 + (ch - '0');
            enNumero = true;
        } else if (ch == '+' || ch == '-' || ch == 'x' || ch == ':') {
            if (enNumero) aplicar();
            numero = 0;
            enNumero = false;
            signo = ch;
        }
    }
    if (enNumero) aplicar();
    return total;
}

std::string JugadorAutomaticoMemory::Lectura(const MemoryTile& carta) {
    if (carta.EsTexto()) return carta._textoCara ? std::to_string(Calcular(carta._textoCara->text())) : "";
    return carta._cara && carta._cara->sprite ? carta._cara->sprite->name() : "";
}

bool JugadorAutomaticoMemory::Tocar(const rt::GameObject& objeto) {
    rt::Camera* cam = engine().mainCamera();
    if (!cam || !objeto.activeInHierarchy()) return false;
    const rt::Vec3 p = cam->WorldToScreenPoint(objeto.transform().position());
    engine().gestures().Tap({p.x, p.y});
    _espera = pausa;
    return true;
}

MemoryTile* JugadorAutomaticoMemory::Elegir(const MemoryManager& m, const MemoryTile* destapado) const {
    std::vector<MemoryTile*> tapadas;
    for (MemoryTile* t : m.Tiles())
        if (t && t->Estado() == Estado::Tapado) tapadas.push_back(t);
    auto vista = [&](const MemoryTile* t) {
        auto it = _vistas.find(t);
        return it == _vistas.end() ? std::string() : it->second;
    };
    // The twin of the card just turned, when it has been seen before.
    if (destapado)
        for (MemoryTile* t : tapadas)
            if (!vista(t).empty() && vista(t) == vista(destapado)) return t;
    // Two face-down cards already known to match.
    if (!destapado)
        for (size_t i = 0; i < tapadas.size(); ++i)
            for (size_t j = i + 1; j < tapadas.size(); ++j)
                if (!vista(tapadas[i]).empty() && vista(tapadas[i]) == vista(tapadas[j])) return tapadas[i];
    // Else a card not seen yet, and failing that any.
    for (MemoryTile* t : tapadas)
        if (vista(t).empty()) return t;
    return tapadas.empty() ? nullptr : tapadas.front();
}

void JugadorAutomaticoMemory::Update() {
    MemoryManager* m = MemoryManager::Instance();
    if (!m || m->EstadoPausa()) return;
    for (const MemoryTile* t : m->Tiles())
        if (t && BocaArriba(*t)) _vistas[t] = Lectura(*t);
    if (!engine().gestures().idle()) {
        _espera = pausa;
        return;
    }
    if (_espera > 0) {
        _espera -= time().deltaTime();
        return;
    }
    if (m->_tutorial && m->_tutorial->MostrandoAyuda()) {
        Tocar(m->gameObject());
        return;
    }
    if (const rt::GameObject* saltar = engine().Find("SaltarTutorial")) {
        if (time().timeSinceLevelLoad() > esperaTutorial) Tocar(*saltar);
        return;
    }
    if (!m->Repartido()) {
        if (const rt::GameObject* play = engine().Find("BotonPlay")) Tocar(*play);
        return;
    }
    if (!m->Jugando()) return;

    // Wait until every card lies still (flown in, turned), then play the next card of the try.
    const MemoryTile* destapado = nullptr;
    int arriba = 0;
    for (const MemoryTile* t : m->Tiles()) {
        if (!t) continue;
        const Estado e = t->Estado();
        if (e == Estado::Inicial || e == Estado::Colocando || e == Estado::Destapando || e == Estado::Tapando) return;
        if (e == Estado::Destapado) {
            destapado = t;
            ++arriba;
        }
    }
    if (arriba > 1) return;  // a wrong pair is about to turn back
    if (MemoryTile* t = Elegir(*m, destapado)) Tocar(t->gameObject());
}

}  // namespace tiko
