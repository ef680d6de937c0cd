#include "core/Fundido.h"

#include "platform/Engine.h"

namespace tiko {

Fundido::Fundido() {
    ExposeFloat("Alpha", &Alpha);
}

void Fundido::OnGUI() {
    if (Alpha <= 0) return;
    rt::Engine& e = engine();
    const rt::Rect pantalla{0, 0, static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
    e.DrawOverlay(FadeTexture.get(), pantalla, FadeColor.WithAlpha(Alpha > 1 ? 1.f : Alpha));
}

}  // namespace tiko
