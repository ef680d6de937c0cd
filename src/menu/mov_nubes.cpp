/*
 * Steps the local x leftwards by frame time and wraps it.
 */
#include "menu/mov_nubes.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace tiko {

void mov_nubes::Update() {
    rt::Vec3 p = transform().localPosition();
    p.x -= kVelocidad * time().deltaTime();
    // The overshoot is dropped: -18.002 becomes exactly 15.
    if (p.x < kLimite) p.x = kVuelta;
    transform().SetLocalPosition(p);
}

}  // namespace tiko
