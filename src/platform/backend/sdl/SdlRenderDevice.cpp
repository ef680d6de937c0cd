#include "platform/backend/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/backend/sdl/SoftwareRasterizer.h"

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

namespace {

// The name of the OpenGL renderer behind an SDL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)"), empty
// when it is not drawn through OpenGL. The renderer's context is current right after it is made.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(std::shared_ptr<SdlWindow> window) {
    auto device = std::make_unique<SdlRenderDevice>();
    if (!window->drawsInSoftware()) {
        device->renderer_.reset(
            SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // OpenGL drawn by the CPU (no driver for the graphics device) costs several times the CPU and some
        // 80 MB more than SDL's own software renderer for the same frames: unless asked for, it goes.
        const std::string gl = device->renderer_ ? GlRendererName(device->renderer_.get()) : "";
        if (window->mayChooseRenderer() && IsSoftwareRasterizer(gl)) {
            BackendLog::Line("Drawing with SDL's software renderer: OpenGL here is " + gl + ", drawn by the CPU");
            device->renderer_.reset();
            window->DrawInSoftware();
#if defined(__GLIBC__)
            malloc_trim(0);  // hand back what Mesa freed
#endif
        }
    }
    if (!device->renderer_) device->renderer_.reset(SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_SOFTWARE));
    if (!device->renderer_) {
        BackendLog::Line(std::string("Cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    // Whether it claims vsync is not asked: the frame loop paces itself by the clock.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device->renderer_.get(), &info) == 0)
        device->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    entry.solid = true;
    for (size_t i = 4; i < image.rgba.size() && entry.solid; i += 4)
        entry.solid = std::equal(image.rgba.begin(), image.rgba.begin() + 4, image.rgba.begin() + static_cast<long>(i));
    if (entry.solid)
        entry.colour = {image.rgba[0] / 255.f, image.rgba[1] / 255.f, image.rgba[2] / 255.f, image.rgba[3] / 255.f};
    if (!freeIds_.empty()) {
        const uint32_t id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id - 1] = std::move(entry);
        return id;
    }
    textures_.push_back(std::move(entry));
    return static_cast<uint32_t>(textures_.size());
}

Image SdlRenderDevice::Turned::Turn(const Image& picture, int degrees, bool flipX, bool flipY, int drawnWidth,
                                    int drawnHeight, int width, int height) {
    // Each pixel of the turned box samples the picture at its place turned back (clockwise on screen is
    // positive), between its four nearest pixels, with colours weighted by their alpha so that the
    // transparent outside does not darken the rim.
    Image out(width, height);
    const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    const float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
    const float kx = pw / static_cast<float>(drawnWidth), ky = ph / static_cast<float>(drawnHeight);
    auto texel = [&](int x, int y, float* sum, float weight) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || weight <= 0) return;
        const uint8_t* p = picture.pixel(flipX ? picture.width - 1 - x : x, flipY ? picture.height - 1 - y : y);
        const float a = static_cast<float>(p[3]) * weight;
        sum[0] += static_cast<float>(p[0]) * a;
        sum[1] += static_cast<float>(p[1]) * a;
        sum[2] += static_cast<float>(p[2]) * a;
        sum[3] += a;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float u = (dx * c + dy * sn) * kx + pw * 0.5f - 0.5f, v = (-dx * sn + dy * c) * ky + ph * 0.5f - 0.5f;
            if (u <= -1 || v <= -1 || u >= pw || v >= ph) continue;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
            float sum[4] = {0, 0, 0, 0};
            texel(x0, y0, sum, (1 - fx) * (1 - fy));
            texel(x0 + 1, y0, sum, fx * (1 - fy));
            texel(x0, y0 + 1, sum, (1 - fx) * fy);
            texel(x0 + 1, y0 + 1, sum, fx * fy);
            if (sum[3] <= 0) continue;
            uint8_t* o = out.pixel(x, y);
            for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(std::clamp(sum[k] / sum[3] + 0.5f, 0.f, 255.f));
            o[3] = static_cast<uint8_t>(std::clamp(sum[3] + 0.5f, 0.f, 255.f));
        }
    return out;
}

const SdlRenderDevice::Turned* SdlRenderDevice::Turn(uint32_t id, Texture& entry, const SDL_Rect& source, float angle,
                                                     int flip, int drawnWidth, int drawnHeight) {
    const int degrees = static_cast<int>(std::lround(angle));
    ++turnClock_;
    for (Turned& t : turned_)
        if (t.id == id && t.degrees == degrees && t.flip == flip && t.source.x == source.x && t.source.y == source.y &&
            t.source.w == source.w && t.source.h == source.h && t.drawnWidth == drawnWidth &&
            t.drawnHeight == drawnHeight) {
            t.lastUsed = turnClock_;
            return &t;
        }
    // The turned picture's box, a pixel wider each side for the filtered rim.
    const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const double cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    const int w = static_cast<int>(std::ceil(drawnWidth * cs + drawnHeight * sn)) + 2;
    const int h = static_cast<int>(std::ceil(drawnWidth * sn + drawnHeight * cs)) + 2;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (bytes > kTurnedBytes / 2) return nullptr;  // larger than a whole screen: drawn turned directly
    // Room for it: the copies drawn longest ago go.
    while (turnedBytes_ + bytes > kTurnedBytes && !turned_.empty()) {
        auto oldest = std::min_element(turned_.begin(), turned_.end(),
                                       [](const Turned& a, const Turned& b) { return a.lastUsed < b.lastUsed; });
        turnedBytes_ -= oldest->bytes;
        turned_.erase(oldest);
    }
    // The picture's pixels, read back through a target (textures keep no copy of their own).
    SdlTexturePtr target(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, source.w, source.h));
    if (!target) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return nullptr;
    SDL_Texture* picture = entry.texture.get();
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    Use(entry, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_.get(), picture, &source, nullptr);
    Image pixels(source.w, source.h);
    const bool read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), source.w * 4) == 0;
    SDL_SetRenderTarget(renderer_.get(), previous);
    if (!read) return nullptr;
    const Image turnedPixels = Turned::Turn(pixels, degrees, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL,
                                            drawnWidth, drawnHeight, w, h);
    SdlTexturePtr copy(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!copy || SDL_UpdateTexture(copy.get(), nullptr, turnedPixels.rgba.data(), w * 4) != 0) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    target = std::move(copy);
    turned_.push_back(
        Turned{id, source, degrees, flip, drawnWidth, drawnHeight, std::move(target), w, h, bytes, turnClock_});
    turnedBytes_ += bytes;
    return &turned_.back();
}

void SdlRenderDevice::DestroyTexture(uint32_t texture) {
    if (texture == 0 || texture > textures_.size() || !textures_[texture - 1].texture) return;
    std::erase_if(turned_, [&](const Turned& t) {
        if (t.id != texture) return false;
        turnedBytes_ -= t.bytes;
        return true;
    });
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
    if (entry->solid && angleDegrees == 0.f) {
        // A picture of one colour (a veil over the screen) is a fill: stretched over a rectangle larger
        // than the screen, SDL's software renderer would first scale it into a picture of that size.
        const Color k = entry->colour;
        const float x0 = std::max(destPixels.x, 0.f), y0 = std::max(destPixels.y, 0.f);
        const float x1 = std::min(destPixels.x + destPixels.w, static_cast<float>(width()));
        const float y1 = std::min(destPixels.y + destPixels.h, static_cast<float>(height()));
        if (x1 > x0 && y1 > y0)
            FillRect({x0, y0, x1 - x0, y1 - y0}, Color(k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a));
        return;
    }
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
    const bool straight = angleDegrees == 0.f && !flipX && !flipY;
    const bool ownSize = std::fabs(destPixels.w - static_cast<float>(source.w)) < 0.5f &&
                         std::fabs(destPixels.h - static_cast<float>(source.h)) < 0.5f;
    if (straight && (ownSize || !software_)) {
        // The fast path: a straight blit, about three times cheaper than a turned one in the software
        // renderer.
        Use(*entry, blend, SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer_.get(), sdlTexture, &source, &dest);
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // In the software renderer a mirrored, turned or stretched picture is drawn from a copy made once
    // (turned to the degree, with filtering) and kept: smooth, and a plain copy each frame, where SDL's
    // own turned or mirrored copy makes and fills a new picture each time and its filtered turn costs
    // five times its unfiltered one. Stretched, only a picture of a button's size (each size a pulse or
    // an opening passes through is made once, quickly) from half to twice its size (further, a filtered
    // copy would alias): a large panel growing is stretched by SDL as it goes.
    const float sw = static_cast<float>(source.w), sh = static_cast<float>(source.h);
    const bool mildStretch = source.w * source.h <= kStretchedPixels && destPixels.w * 2 >= sw &&
                             destPixels.w <= sw * 2 && destPixels.h * 2 >= sh && destPixels.h <= sh * 2;
    const int drawnW = mildStretch ? static_cast<int>(std::lround(destPixels.w)) : source.w;
    const int drawnH = mildStretch ? static_cast<int>(std::lround(destPixels.h)) : source.h;
    if (software_ && (ownSize || mildStretch)) {
        const int w = ownSize ? source.w : drawnW, h = ownSize ? source.h : drawnH;
        if (const Turned* made = Turn(texture, *entry, source, angleDegrees, flip, w, h)) {
            SDL_Texture* t = made->texture.get();
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            const Vec2 centre = destPixels.Center();
            // Unturned, the copy's pixels fall where SDL's would; turned, it is centred where it turns.
            const SDL_Rect at = angleDegrees == 0.f
                                    ? SDL_Rect{static_cast<int>(destPixels.x) - 1, static_cast<int>(destPixels.y) - 1,
                                               made->width, made->height}
                                    : SDL_Rect{static_cast<int>(std::lround(centre.x - made->width * 0.5f)),
                                               static_cast<int>(std::lround(centre.y - made->height * 0.5f)),
                                               made->width, made->height};
            SDL_RenderCopy(renderer_.get(), t, nullptr, &at);
            return;
        }
    }
    if (straight) {  // stretched, not kept (yet)
        Use(*entry, blend, SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer_.get(), sdlTexture, &source, &dest);
        return;
    }
    Use(*entry, blend, software_ && angleDegrees != 0.f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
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

namespace {
SDL_Rect Pixels(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
            static_cast<int>(std::lround(r.h))};
}
}  // namespace

void SdlRenderDevice::SetClip(const Rect* pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const SDL_Rect clip = Pixels(*pixels);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void SdlRenderDevice::ClearRect(const Rect& pixels, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const SDL_Rect rect = Pixels(pixels);
    SDL_RenderFillRect(renderer_.get(), &rect);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::EndFrameChanged(const std::vector<Rect>& changed) {
    // SDL's software renderer draws straight into the window's surface, which stays as drawn: only the
    // changed rectangles need to go to the screen (at 1080p the whole frame is 8 MB a frame).
    if (!window_ || !software_) {
        EndFrame();
        return;
    }
    SDL_RenderFlush(renderer_.get());
    shown_.clear();
    for (const Rect& r : changed) shown_.push_back(Pixels(r));
    if (SDL_UpdateWindowSurfaceRects(window_->get(), shown_.data(), static_cast<int>(shown_.size())) != 0) {
        log_.Once(std::string("Cannot show part of the frame, showing it whole: ") + SDL_GetError());
        SDL_RenderPresent(renderer_.get());
    }
}

bool SdlRenderDevice::TakeLostFrame() {
    return window_ && window_->TakeExposed();
}

}  // namespace rt
