#include "platform/backend/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rt {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless(int width, int height) {
    auto device = std::make_unique<SdlRenderDevice>();
    device->surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!device->surface_) {
        BackendLog::Line(std::string("Cannot make the headless frame: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_.reset(SDL_CreateSoftwareRenderer(device->surface_.get()));
    if (!device->renderer_) {
        BackendLog::Line(std::string("Cannot make the headless renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_.get(), SDL_BLENDMODE_BLEND);
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(std::shared_ptr<SdlWindow> window) {
    auto device = std::make_unique<SdlRenderDevice>();
    if (!window->drawsInSoftware())
        device->renderer_.reset(
            SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!device->renderer_) device->renderer_.reset(SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_SOFTWARE));
    if (!device->renderer_) {
        BackendLog::Line(std::string("Cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device->renderer_.get(), &info) == 0) {
        device->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        device->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_.get(), SDL_BLENDMODE_BLEND);
    device->window_ = std::move(window);
    return device;
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

uint32_t SdlRenderDevice::CreateTexture(const Image& image) {
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        log_.Once("CreateTexture: an empty picture makes no texture");
        return 0;
    }
    SdlTexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4) != 0) {
        BackendLog::Line("Cannot upload a picture of " + std::to_string(image.width) + "x" +
                         std::to_string(image.height) + ": " + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Texture entry;
    entry.texture = std::move(texture);
    entry.opaque = true;
    for (size_t i = 3; i < image.rgba.size() && entry.opaque; i += 4) entry.opaque = image.rgba[i] == 255;
    if (!freeIds_.empty()) {
        const uint32_t id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id - 1] = std::move(entry);
        return id;
    }
    textures_.push_back(std::move(entry));
    return static_cast<uint32_t>(textures_.size());
}

void SdlRenderDevice::DestroyTexture(uint32_t texture) {
    if (texture == 0 || texture > textures_.size() || !textures_[texture - 1].texture) return;
    textures_[texture - 1] = Texture{};
    freeIds_.push_back(texture);
}

SdlRenderDevice::Texture* SdlRenderDevice::Find(uint32_t texture) {
    if (texture == 0 || texture > textures_.size() || !textures_[texture - 1].texture) {
        log_.Once("Drawing with a texture that does not exist");
        return nullptr;
    }
    return &textures_[texture - 1];
}

void SdlRenderDevice::Use(Texture& texture, SDL_BlendMode blend, SDL_ScaleMode scale) {
    if (texture.blend != blend) SDL_SetTextureBlendMode(texture.texture.get(), blend);
    if (texture.scale != scale) SDL_SetTextureScaleMode(texture.texture.get(), scale);
    texture.blend = blend;
    texture.scale = scale;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
}

void SdlRenderDevice::DrawCopy(uint32_t texture, const Rect& sourcePixels, const Rect& destPixels, float angleDegrees,
                               bool flipX, bool flipY, Color tint) {
    Texture* entry = Find(texture);
    if (!entry) return;
    SDL_Texture* sdlTexture = entry->texture.get();
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;  // fully faded out: nothing to blend
    SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdlTexture, c.a);
    // An opaque picture at full opacity covers what is below: copying is the same as blending, and
    // for a full-screen background a fifth of the frame's cost cheaper.
    const SDL_BlendMode blend = entry->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect source{static_cast<int>(std::lround(sourcePixels.x)), static_cast<int>(std::lround(sourcePixels.y)),
                          static_cast<int>(std::lround(sourcePixels.w)), static_cast<int>(std::lround(sourcePixels.h))};
    const SDL_FRect dest{destPixels.x, destPixels.y, destPixels.w, destPixels.h};
    if (angleDegrees == 0.f && !flipX && !flipY) {
        // The fast path: a straight (possibly scaled) blit, about three times cheaper than a turned one
        // in the software renderer.
        Use(*entry, blend, SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer_.get(), sdlTexture, &source, &dest);
        return;
    }
    Use(*entry, blend, software_ && angleDegrees != 0.f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // A null centre turns about the destination's centre.
    SDL_RenderCopyExF(renderer_.get(), sdlTexture, &source, &dest, angleDegrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (vertexCount <= 0 || !vertices) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != 0) {
        Texture* entry = Find(texture);
        if (!entry) return;
        sdlTexture = entry->texture.get();
        Use(*entry, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear);  // vertex colours may fade it
        // The vertices carry the tint; a copy's tint left on the texture must not darken them too.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    vertices_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const DeviceVertex& v = vertices[i];
        vertices_[static_cast<size_t>(i)] = SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {v.u, v.v}};
    }
    SDL_RenderGeometry(renderer_.get(), sdlTexture, vertices_.data(), vertexCount, indices, indices ? indexCount : 0);
}

void SdlRenderDevice::FillRect(const Rect& destPixels, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const SDL_FRect rect{destPixels.x, destPixels.y, destPixels.w, destPixels.h};
    SDL_RenderFillRectF(renderer_.get(), &rect);
}

Image SdlRenderDevice::ReadPixels() {
    Image image(width(), height());
    if (image.empty()) return image;
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) !=
        0) {
        log_.Once(std::string("Cannot read the frame back: ") + SDL_GetError());
        return Image(image.width, image.height);
    }
    return image;
}

void SdlRenderDevice::EndFrame() {
    if (window_)
        SDL_RenderPresent(renderer_.get());
    else
        SDL_RenderFlush(renderer_.get());  // finish the frame in memory; nothing is shown
}

}  // namespace rt
