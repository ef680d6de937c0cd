#include "menu/Parallax.h"

#include "platform/Transform.h"

namespace tiko {

void Parallax::MoveLayers(rt::Vec3 movement) {
    for (const ParallaxLayer& layer : layers)
        if (layer.BackgroundLayer)
            layer.BackgroundLayer->SetPosition(layer.BackgroundLayer->position() + movement * layer.MovementRate);
}

}  // namespace tiko
