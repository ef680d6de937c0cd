#include "games/counting/AparicionNidos.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace tiko {

void AparicionNidos::MoverNidos(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    StopSequence(_movimiento);
    _destino = transform().position();
    _destino.y = visible ? posVisible : posInvisible;
    // The slide starts on the next frame and always from wherever the nests are then, so a change of
    // mind halfway turns them round smoothly.
    _movimiento = StartSequence(rt::Sequence().NextFrame().While([this] {
        const rt::Vec3 pos = rt::Vec3::MoveTowards(transform().position(), _destino, velocidad * time().deltaTime());
        transform().SetPosition(pos);
        return rt::Vec3::Distance(pos, _destino) >= 0.01f;
    }));
}

bool AparicionNidos::Moviendo() const {
    return IsRunning(_movimiento);
}

}  // namespace tiko
