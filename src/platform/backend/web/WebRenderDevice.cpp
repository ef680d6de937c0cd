/*
 * Turns the runtime's drawing calls into calls on the page's canvas. The constructor opens the
 * canvas before anything is drawn, and its size is asked of the page each time, with no copy kept
 * here. Textures are the page's numbers, with 0 standing for none. Colours arrive as floats and
 * leave as bytes.
 */
#include "platform/backend/web/WebRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/web/WebBrowser.h"

namespace rt {
namespace {

int ToByte(float v) {
    // Clamping comes first, so 1.2 gives 255; 0.5 becomes 127.5, which lround takes up to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

WebRenderDevice::WebRenderDevice() {
    tw_canvas_open();
}

int WebRenderDevice::width() const {
    return tw_canvas_width();
}

int WebRenderDevice::height() const {
    return tw_canvas_height();
}

uint32_t WebRenderDevice::CreateTexture(const Image& image) {
    // The page gets a bare pointer, so the buffer must hold four bytes a pixel: 16x16 needs 1024.
    // The factors are widened before multiplying so that the product cannot overflow an int.
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        log_.Once("CreateTexture: an empty picture makes no texture");
        return 0;
    }
    return tw_texture_create(image.rgba.data(), image.width, image.height);
}

void WebRenderDevice::DestroyTexture(uint32_t texture) {
    if (texture != 0) tw_texture_destroy(texture);
}

void WebRenderDevice::BeginFrame(Color clear) {
    tw_begin_frame(ToByte(clear.r), ToByte(clear.g), ToByte(clear.b));
}

void WebRenderDevice::DrawCopy(uint32_t texture, const Rect& source, const Rect& dest, float angleDegrees, bool flipX,
                               bool flipY, Color tint) {
    if (texture == 0) return;
    // A copy the page turns down is logged only when its tint has some opacity.
    if (!tw_draw_copy(texture, source.x, source.y, source.w, source.h, dest.x, dest.y, dest.w, dest.h, angleDegrees,
                      flipX, flipY, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)) &&
        tint.a > 0)
        log_.Once("Drawing with a texture that does not exist");
}

void WebRenderDevice::DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    static_assert(sizeof(DeviceVertex) == 8 * sizeof(float), "the page reads eight floats a vertex");
    if (vertexCount <= 0 || !vertices) return;
    // Without indices the count goes out as 0, whatever the caller passed, so the page is never
    // told to read a null list.
    tw_draw_triangles(texture, reinterpret_cast<const float*>(vertices), vertexCount, indices,
                      indices ? indexCount : 0);
}

void WebRenderDevice::FillRect(const Rect& dest, Color color) {
    // Tested after rounding: an opacity of 0.001 is 0.255 of a byte, hence 0, and needs no call.
    if (ToByte(color.a) == 0) return;
    tw_fill_rect(dest.x, dest.y, dest.w, dest.h, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

void WebRenderDevice::SetClip(const Rect* pixels) {
    if (pixels)
        tw_set_clip(1, pixels->x, pixels->y, pixels->w, pixels->h);
    else
        tw_set_clip(0, 0, 0, 0, 0);
}

void WebRenderDevice::ClearRect(const Rect& pixels, Color color) {
    // The canvas has no transparency: an opaque fill replaces what is there.
    tw_fill_rect(pixels.x, pixels.y, pixels.w, pixels.h, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
}

bool WebRenderDevice::TakeLostFrame() {
    return tw_take_lost_frame() != 0;
}

Image WebRenderDevice::ReadPixels() {
    Image image(width(), height());
    // The image's own size is passed, so what is asked for matches the buffer.
    if (!image.empty()) tw_read_pixels(image.rgba.data(), image.width, image.height);
    return image;
}

}  // namespace rt
