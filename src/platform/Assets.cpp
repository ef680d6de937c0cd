#include "platform/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Backend.h"
#include "platform/Log.h"

namespace rt {

namespace {

// The viewBox width and height of an SVG document (its width/height attributes when there is none).
bool SvgSize(const std::string& svg, float& w, float& h) {
    auto attr = [&](const char* name) -> std::string {
        const std::string key = std::string(name) + "=\"";
        size_t p = svg.find(key);
        if (p == std::string::npos) return {};
        p += key.size();
        size_t e = svg.find('"', p);
        return e == std::string::npos ? std::string{} : svg.substr(p, e - p);
    };
    std::string vb = attr("viewBox");
    std::replace(vb.begin(), vb.end(), ',', ' ');
    std::istringstream in(vb);
    float x = 0, y = 0;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) return true;
    const std::string ws = attr("width"), hs = attr("height");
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

Assets::Assets(std::string root, RenderDevice& device, ImageCodec& codec) : root_(std::move(root)), device_(device), codec_(codec) {
    defaultFont_ = std::make_shared<Font>(Font{"default", "DejaVu Sans", true});
    fonts_["default"] = defaultFont_;
}

Assets::~Assets() {
    textures_.clear();
    sprites_.clear();
    deviceAlive_.reset();
}

void Texture::EnsureRaster() const {
    if (!pending_ || deviceAlive_.expired() || !assets_) return;
    auto& self = const_cast<Texture&>(*this);  // rastering is how the picture comes to be, not a change
    self.pending_ = false;
    assets_->Rasterize(self);
}

Texture::~Texture() {
    if (deviceId_ && device_ && !deviceAlive_.expired()) device_->DestroyTexture(deviceId_);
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
    if (t.deviceId_) device_.DestroyTexture(t.deviceId_);
    t.deviceId_ = 0;
    const int w = std::clamp(static_cast<int>(std::lround(t.worldSize_.x * ppu_)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(t.worldSize_.y * ppu_)), 1, 4096);
    std::optional<Image> img = codec_.RasterizeSvg(t.svgText_, w, h);
    if (!img || img->empty()) {
        Log("No se pudo dibujar la imagen '" + t.name_ + "'");
        img = Checker(64);
        t.placeholder_ = true;
    }
    t.width_ = img->width;
    t.height_ = img->height;
    t.deviceId_ = device_.CreateTexture(*img);
    t.rasterPpu_ = ppu_;
    // The device has its own copy; keeping a second one in memory for every picture would double the
    // game's footprint.
    t.image_ = Image{};
}

void Assets::Schedule(Texture& t) {
    // The size is known now; the pixels come at the first draw.
    if (t.deviceId_) device_.DestroyTexture(t.deviceId_);
    t.deviceId_ = 0;
    t.width_ = std::clamp(static_cast<int>(std::lround(t.worldSize_.x * ppu_)), 1, 4096);
    t.height_ = std::clamp(static_cast<int>(std::lround(t.worldSize_.y * ppu_)), 1, 4096);
    t.pending_ = true;
}

Image Assets::RasterizePicture(const std::string& name) {
    auto t = GetTexture(name);
    if (!t || t->placeholder() || t->svgText_.empty()) return {};
    return codec_.RasterizeSvg(t->svgText_, t->width_, t->height_).value_or(Image{});
}

std::shared_ptr<Texture> Assets::GetTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto t = NewTexture(name);
    std::ifstream in(root_ + "/assets/art/" + name + ".svg", std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    t->svgText_ = text.str();
    float w = 0, h = 0;
    if (t->svgText_.empty() || !SvgSize(t->svgText_, w, h)) {
        Log("No existe la imagen '" + name + "'");
        Image img = Checker(64);
        t->placeholder_ = true;
        t->svgText_.clear();
        t->worldSize_ = {1, 1};
        t->width_ = t->height_ = 64;
        t->deviceId_ = device_.CreateTexture(img);
    } else {
        t->worldSize_ = {w / 100.f, h / 100.f};
        Schedule(*t);
    }
    textures_[name] = t;
    return t;
}

SpriteRef Assets::GetSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpriteRef s = Sprite::FromTexture(GetTexture(name), name);
    sprites_[name] = s;
    return s;
}

std::shared_ptr<Texture> Assets::CreateTexture(const std::string& name, const Image& image, Vec2 worldSize) {
    auto t = NewTexture(name);
    t->worldSize_ = worldSize;
    t->width_ = image.width;
    t->height_ = image.height;
    t->deviceId_ = device_.CreateTexture(image);
    t->image_ = image;
    return t;  // owned by the caller; not cached by name
}

void Assets::SetPixelsPerUnit(float ppu) {
    if (ppu <= 0) return;
    if (std::fabs(ppu - ppu_) < 0.01f * ppu_) return;
    ppu_ = ppu;
    for (auto& [name, t] : textures_)
        if (!t->svgText_.empty()) Schedule(*t);
}

std::optional<std::string> Assets::LoadText(std::string_view path) const {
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
    fonts_[name] = std::make_shared<const Font>(std::move(font));
}

std::shared_ptr<const Font> Assets::GetFont(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

ClipRef Assets::GetClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipRef c = clipProvider_ ? clipProvider_(name) : nullptr;
    if (c) clips_.emplace(std::string(name), c);
    return c;
}

std::vector<std::string> Assets::ListPictures() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root_ + "/assets/art", ec))
        if (e.path().extension() == ".svg") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rt
