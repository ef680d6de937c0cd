#include "platform/Renderer.h"

#include <algorithm>

#include "platform/Engine.h"

namespace rt {

void Renderer::Attached() { engine().renderers_.push_back(this); }
void Renderer::Detached() { std::erase(engine().renderers_, this); }

RenderItem Renderer::MakeItem() const {
    RenderItem it;
    it.layer = engine().SortingLayerIndex(sortingLayer);
    it.order = sortingOrder;
    it.serial = gameObject().serial();
    return it;
}

}  // namespace rt
