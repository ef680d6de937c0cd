/*
 * Loads pictures, texts, fonts and clips by name, and draws pictures late. GetTexture reads the
 * SVG and works out a size; the first parts() or trim() calls back into Rasterize, which uploads
 * the pixels. Because the SVG text is kept, pixels can be dropped when the resolution changes or a
 * picture goes undrawn, and are made again on the next use. Textures by name are held for the life
 * of Assets, scaled copies only weakly apart from a short recent list. Each texture also watches a
 * shared token that tells it whether the device may still be used.
 */
#include "platform/Assets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Backend.h"
#include "platform/Log.h"

namespace rt {

namespace {

// The viewBox width and height of an SVG document (its width/height attributes when there is none).
bool SvgSize(const std::string& svg, float& w, float& h) {
    // A plain text search: the first match in the document counts, and only double-quoted values
    // are read. A missing attribute gives an empty string.
    auto attr = [&](const char* name) -> std::string {
        const std::string key = std::string(name) + "=\"";
        size_t p = svg.find(key);
        if (p == std::string::npos) return {};
        p += key.size();
        size_t e = svg.find('"', p);
        return e == std::string::npos ? std::string{} : svg.substr(p, e - p);
    };
    std::string vb = attr("viewBox");
    // Both "0 0 200 100" and "0,0,200,100" then read as four numbers.
    std::replace(vb.begin(), vb.end(), ',', ' ');
    std::istringstream in(vb);
    float x = 0, y = 0;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) return true;
    const std::string ws = attr("width"), hs = attr("height");
    // strtof stops at a unit, so "120px" gives 120; an empty string gives 0, which the test below
    // rejects.
    w = std::strtof(ws.c_str(), nullptr);
    h = std::strtof(hs.c_str(), nullptr);
    return w > 0 && h > 0;
}

Image Checker(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = img.pixel(x, y);
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    return img;
}

}  // namespace

Assets::Assets(std::string root, RenderDevice& device, ImageCodec& codec)
    : root_(std::move(root)), device_(device), codec_(codec) {
    defaultFont_ = std::make_shared<Font>(Font{"default", "DejaVu Sans", true});
    fonts_["default"] = defaultFont_;
}

// The order matters: textures dropped here still see a live token and free their device pieces.
// Resetting the token last makes those held elsewhere skip the device from then on.
Assets::~Assets() {
    recentScaled_.clear();
    textures_.clear();
    sprites_.clear();
    deviceAlive_.reset();
}

void Texture::EnsureRaster() const {
    if (!pending_ || deviceAlive_.expired() || !assets_) return;
    auto& self = const_cast<Texture&>(*this);  // rastering is how the picture comes to be, not a change
    // Cleared before the call because Rasterize sets it again when the codec is not ready.
    self.pending_ = false;
    assets_->Rasterize(self);
}

Texture::~Texture() {
    if (device_ && !deviceAlive_.expired())
        for (const Part& p : parts_) device_->DestroyTexture(p.id);
}

const std::vector<Texture::Part>& Texture::parts() const {
    EnsureRaster();
    // This stamp is what ReleaseNotDrawnSince compares, so asking for the parts counts as drawing.
    if (assets_ && !deviceAlive_.expired()) lastDrawn_ = assets_->drawCount_;
    return parts_;
}

// The parts are stacked top to bottom with the same x and width, so the first one's corner and the
// last one's bottom edge give the whole visible area. With no parts yet, the full size is
// returned.
Rect Texture::trim() const {
    EnsureRaster();
    if (parts_.empty()) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    Rect r = parts_.front().pixels;
    const float bottom = parts_.back().pixels.y + parts_.back().pixels.h;
    r.h = bottom - r.y;
    return r;
}

// Pixels of a picture's raster at the current resolution (never more than a device takes).
int Assets::RasterWidth(const Texture& t) const {
    // A world width of 2 at scale 1.5 and 100 pixels per unit gives 300. The lower limit of 1
    // keeps a tiny picture from having no pixels.
    return std::clamp(static_cast<int>(std::lround(t.worldSize_.x * t.rasterScale_.x * ppu_)), 1, 4096);
}
int Assets::RasterHeight(const Texture& t) const {
    return std::clamp(static_cast<int>(std::lround(t.worldSize_.y * t.rasterScale_.y * ppu_)), 1, 4096);
}

void Assets::Release(Texture& t) {
    for (const Texture::Part& p : t.parts_) device_.DestroyTexture(p.id);
    t.parts_.clear();
}

// Adds one to three pieces, in top to bottom order, which trim() relies on. It only appends, so
// old parts must be released first.
void Assets::Upload(Texture& t, const Image& img) {
    // Keep only the visible part: empty margins would cost a blend every frame.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.pixel(x, y)[3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // One transparent pixel is kept, so that the texture still has a part.
    if (x1 < x0) {  // nothing visible at all
        x0 = y0 = 0;
        x1 = y1 = 0;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Copies full-width rows into a texture of their own. The rectangle stays in the coordinates
    // of the untrimmed image, so the margins still count for placement.
    auto piece = [&](int top, int rows) {
        Image part(w, rows);
        for (int y = 0; y < rows; ++y)
            std::copy_n(img.pixel(x0, top + y), static_cast<size_t>(w) * 4, part.pixel(0, y));
        t.parts_.push_back(
            {Rect{static_cast<float>(x0), static_cast<float>(top), static_cast<float>(w), static_cast<float>(rows)},
             device_.CreateTexture(part)});
    };
    // A large picture with a solid band: that band becomes its own piece, copied without blending.
    int bandTop = -1, bandRows = 0;
    // A visible area of 640 by 480 (307200) is searched for a band; 600 by 400 (240000) is not.
    if (static_cast<long>(w) * h >= 300000) {
        int runTop = -1;
        // Goes one row past the end: that row counts as not solid without being read, and so
        // closes a run that reaches the bottom.
        for (int y = y0; y <= y1 + 1; ++y) {
            bool solid = y <= y1;
            for (int x = x0; solid && x <= x1; ++x) solid = img.pixel(x, y)[3] == 255;
            if (solid && runTop < 0) runTop = y;
            if (!solid && runTop >= 0) {
                if (y - runTop > bandRows) {
                    bandTop = runTop;
                    bandRows = y - runTop;
                }
                runTop = -1;
            }
        }
        // A band under a quarter of the height is not worth the extra pieces: with 400 visible
        // rows it needs 100.
        if (bandRows < h / 4) bandTop = -1;
    }
    if (bandTop < 0) {
        piece(y0, h);
        return;
    }
    // With visible rows 10 to 409 and a band of 100 rows from 200, the pieces have 190, 100 and
    // 110 rows. A band touching an edge leaves out the piece on that side.
    if (bandTop > y0) piece(y0, bandTop - y0);
    piece(bandTop, bandRows);
    if (bandTop + bandRows <= y1) piece(bandTop + bandRows, y1 + 1 - (bandTop + bandRows));
}

std::shared_ptr<Texture> Assets::NewTexture(const std::string& name) {
    auto t = std::make_shared<Texture>();
    t->name_ = name;
    t->device_ = &device_;
    t->assets_ = this;
    t->deviceAlive_ = deviceAlive_;
    return t;
}

bool Assets::HasPicture(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(root_ + "/assets/art/" + name + ".svg", ec);
}

void Assets::Rasterize(Texture& t) {
    // A picture the codec cannot draw yet stays due: nothing is drawn for it until it can be.
    if (!codec_.Ready(*t.svgText_)) {
        t.pending_ = true;
        return;
    }
    Release(t);
    std::optional<Image> img = codec_.RasterizeSvg(*t.svgText_, RasterWidth(t), RasterHeight(t));
    if (!img || img->empty()) {
        Log("Could not draw the picture '" + t.name_ + "'");
        // The pixel size becomes 64 by 64 but worldSize_ stays, so the checker covers the
        // picture's usual space.
        img = Checker(64);
        t.placeholder_ = true;
    }
    t.width_ = img->width;
    t.height_ = img->height;
    Upload(t, *img);
}

void Assets::Schedule(Texture& t) {
    // The size is known now; the pixels come at the first draw.
    Release(t);
    t.width_ = RasterWidth(t);
    t.height_ = RasterHeight(t);
    t.pending_ = true;
}

void Assets::RasterAhead(const std::string& name) {
    if (auto t = GetTexture(name)) t->EnsureRaster();
}

// Draws a separate image at the texture's current raster size and leaves its parts and pending
// state alone. A missing or failed picture gives an empty image.
Image Assets::RasterizePicture(const std::string& name) {
    auto t = GetTexture(name);
    if (!t || t->placeholder() || !t->svgText_) return {};
    return codec_.RasterizeSvg(*t->svgText_, t->width_, t->height_).value_or(Image{});
}

std::shared_ptr<Texture> Assets::GetTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto t = NewTexture(name);
    std::ifstream in(root_ + "/assets/art/" + name + ".svg", std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    const std::string svg = text.str();
    float w = 0, h = 0;
    if (svg.empty() || !SvgSize(svg, w, h)) {
        Log("No picture named '" + name + "'");
        // The checker is cached like a real picture, so a missing name is logged once and its file
        // is not tried again. Without svgText_ it is also never rescheduled.
        Image img = Checker(64);
        t->placeholder_ = true;
        t->worldSize_ = {1, 1};
        t->width_ = t->height_ = 64;
        t->parts_.push_back({Rect{0, 0, 64, 64}, device_.CreateTexture(img)});
    } else {
        t->svgText_ = std::make_shared<const std::string>(svg);
        // 100 SVG units make one world unit: 250 by 100 becomes 2.5 by 1.
        t->worldSize_ = {w / 100.f, h / 100.f};
        Schedule(*t);
    }
    textures_[name] = t;
    return t;
}

std::shared_ptr<Texture> Assets::GetScaledTexture(const std::shared_ptr<Texture>& picture, Vec2 scale) {
    if (!picture || !picture->svgText_ || picture->placeholder_) return picture;
    // Up to the size of the screen: a stretched background would be blurred and slower to draw (and could
    // not be redrawn in part). A larger copy (a cloud bigger than the screen sweeping across it) would
    // cost more memory than its stretch costs time; those stay stretched.
    const float area = picture->worldSize_.x * scale.x * picture->worldSize_.y * scale.y * ppu_ * ppu_;
    const float screen = static_cast<float>(device_.width()) * static_cast<float>(device_.height());
    // The limit is a million pixels or 1.1 screens, whichever is larger: 2280960 for 1920 by 1080,
    // but 1000000 for 800 by 600.
    if (area > std::max(1.0e6f, 1.1f * screen)) return picture;
    // Scales are rounded to thousandths, so 1.2496 and 1.2504 share the copy 1250. The raster uses
    // the rounded scale too, so it does not depend on which came first.
    const long qx = std::lround(scale.x * 1000.f), qy = std::lround(scale.y * 1000.f);
    const std::string key = picture->name_ + "@" + std::to_string(qx) + "x" + std::to_string(qy);
    // An expired entry falls through, and the new copy takes over its key.
    if (auto it = scaled_.find(key); it != scaled_.end())
        if (auto t = it->second.lock()) return t;
    auto t = NewTexture(picture->name_);
    t->svgText_ = picture->svgText_;
    t->worldSize_ = picture->worldSize_;
    t->rasterScale_ = {static_cast<float>(qx) / 1000.f, static_cast<float>(qy) / 1000.f};
    Schedule(*t);
    scaled_[key] = t;
    // A sprite that comes back to a scale it had (two flap frames, a panel shown again) finds its copy.
    recentScaled_.push_back(t);
    // These strong references keep the last 48 copies made. Finding an existing copy does not move
    // it up the list, so the oldest made goes first, though it lives on while anyone else holds
    // it.
    if (recentScaled_.size() > 48) recentScaled_.erase(recentScaled_.begin());
    // Forget the copies nobody draws any more.
    if (scaled_.size() > 256) std::erase_if(scaled_, [](const auto& e) { return e.second.expired(); });
    return t;
}

SpriteRef Assets::GetSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpriteRef s = Sprite::FromTexture(GetTexture(name), name);
    sprites_[name] = s;
    return s;
}

// Uploads the image whole, without trimming. With no SVG text and no cache entry, neither a
// resolution change nor ReleaseNotDrawnSince touches it.
std::shared_ptr<Texture> Assets::CreateTexture(const std::string& name, const Image& image, Vec2 worldSize) {
    auto t = NewTexture(name);
    t->worldSize_ = worldSize;
    t->width_ = image.width;
    t->height_ = image.height;
    t->parts_.push_back(
        {Rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, device_.CreateTexture(image)});
    return t;  // owned by the caller; not cached by name
}

void Assets::ReleaseNotDrawnSince(long long drawCount) {
    auto release = [&](Texture& t) {
        // Only pixels that can be made again are dropped. With drawCount 100, a texture last drawn
        // at 99 goes and one drawn at 100 stays.
        if (!t.svgText_ || t.pending_ || t.parts_.empty() || t.lastDrawn_ >= drawCount) return;
        Schedule(t);
    };
    for (auto& [name, t] : textures_) release(*t);
    for (auto& [key, weak] : scaled_)
        if (auto t = weak.lock()) release(*t);
}

void Assets::SetPixelsPerUnit(float ppu) {
    if (ppu <= 0) return;
    // Changes under one percent are ignored, as each accepted one redraws every picture in use:
    // from 100, 100.5 is skipped and 102 taken. The comparison is with the last accepted value, so
    // small steps add up.
    if (std::fabs(ppu - ppu_) < 0.01f * ppu_) return;
    ppu_ = ppu;
    for (auto& [name, t] : textures_)
        if (t->svgText_) Schedule(*t);
    for (auto& [key, weak] : scaled_)
        if (auto t = weak.lock()) Schedule(*t);
}

std::optional<std::string> Assets::LoadText(std::string_view path) const {
    // The path is tried as given first, then with each extension in this order. An empty file
    // gives an empty string, not nullopt.
    for (const char* ext : {"", ".xml", ".txt", ".json"}) {
        const std::string file = root_ + "/resources/" + std::string(path) + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void Assets::RegisterFont(Font font) {
    const std::string name = font.name;
    // Replaces a font of the same name; holders of the old one keep it, and so does defaultFont_.
    fonts_[name] = std::make_shared<const Font>(std::move(font));
}

std::shared_ptr<const Font> Assets::GetFont(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

ClipRef Assets::GetClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipRef c = clipProvider_ ? clipProvider_(name) : nullptr;
    // Only found clips are cached, so the provider is asked again for a name it did not know.
    if (c) clips_.emplace(std::string(name), c);
    return c;
}

std::vector<std::string> Assets::ListPictures() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root_ + "/assets/art", ec))
        if (e.path().extension() == ".svg") out.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes the list repeatable. A folder that cannot be
    // opened gives an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rt
