#include "platform/Sprite.h"

namespace rt {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name_ = name.empty() && texture ? texture->name() : std::move(name);
    s->size_ = texture ? texture->worldSize() : Vec2{1, 1};
    s->texture_ = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect px, Vec2 pivot, float ppu,
                                       std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name_ = std::move(name);
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        s->uv_ = {px.x / w, px.y / h, px.w / w, px.h / h};
    }
    s->pivot_ = pivot;
    s->size_ = ppu > 0 ? Vec2{px.w / ppu, px.h / ppu} : Vec2{1, 1};
    s->texture_ = std::move(texture);
    return s;
}

Rect Sprite::pixelRect() const {
    if (!texture_) return {};
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {uv_.x * w, uv_.y * h, uv_.w * w, uv_.h * h};
}

}  // namespace rt
