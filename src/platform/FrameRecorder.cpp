#include "platform/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/Image.h"

namespace rt {

namespace {

using Box = FrameRecorder::Box;

// At most this many rectangles are drawn again in a frame; more changes are gathered into them.
constexpr size_t kMaxRectangles = 32;
// Two changed boxes this close are drawn as one rectangle: the pixels between cost less than a second
// pass over every draw.
constexpr long long kJoinSlack = 32 * 32;
// Past this share of the screen the frame is drawn whole, which is cheaper than many clipped passes.
constexpr double kWholeShare = 0.6;

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t HashColor(uint64_t h, Color c) {
    return Mix(Mix(Mix(Mix(h, Bits(c.r)), Bits(c.g)), Bits(c.b)), Bits(c.a));
}
uint64_t HashRect(uint64_t h, const Rect& r) {
    return Mix(Mix(Mix(Mix(h, Bits(r.x)), Bits(r.y)), Bits(r.w)), Bits(r.h));
}

// The pixels a box of floating-point corners may touch, a pixel wider each side for rounding and
// filtering, cut to the screen.
Box Around(float x0, float y0, float x1, float y1, int margin, int width, int height) {
    // Far outside the screen is as good as just outside it (and stays a number an int can hold).
    auto near = [](float v, int limit) {
        return std::isfinite(v) ? std::clamp(v, -1024.f, static_cast<float>(limit) + 1024.f) : 0.f;
    };
    Box b{
        static_cast<int>(std::floor(near(x0, width))) - margin, static_cast<int>(std::floor(near(y0, height))) - margin,
        static_cast<int>(std::ceil(near(x1, width))) + margin, static_cast<int>(std::ceil(near(y1, height))) + margin};
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width);
    b.y1 = std::min(b.y1, height);
    return b;
}

Rect ToRect(const Box& b) {
    return {static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
            static_cast<float>(b.y1 - b.y0)};
}

// The first entry after position `after` with this hash, in an index sorted by (hash, position); -1.
int FirstAfter(const std::vector<std::pair<uint64_t, int>>& index, uint64_t hash, int after) {
    const auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(hash, after + 1));
    return it != index.end() && it->first == hash ? it->second : -1;
}

// Joins boxes that overlap (always) or lie close (while there are too many) until none overlap.
void Join(std::vector<Box>& boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box u = boxes[i].Union(boxes[j]);
                if (boxes[i].Intersects(boxes[j]) || u.area() <= boxes[i].area() + boxes[j].area() + kJoinSlack) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    joined = true;
                    break;
                }
            }
    }
}

// Adds a box to at most kMaxRectangles: into one it overlaps or nearly touches, else as a new one, else
// into the one it enlarges least.
void Gather(std::vector<Box>& boxes, const Box& b) {
    if (b.empty()) return;
    size_t best = 0;
    long long bestGrowth = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box u = boxes[i].Union(b);
        const long long growth = u.area() - boxes[i].area();
        if (boxes[i].Intersects(b) || u.area() <= boxes[i].area() + b.area() + kJoinSlack) {
            boxes[i] = u;
            return;
        }
        if (bestGrowth < 0 || growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    if (boxes.size() < kMaxRectangles)
        boxes.push_back(b);
    else
        boxes[best] = boxes[best].Union(b);
}

}  // namespace

Box FrameRecorder::Box::Union(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

FrameRecorder::FrameRecorder(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {}

uint32_t FrameRecorder::CreateTexture(const Image& image) {
    const uint32_t id = device_->CreateTexture(image);
    // A device may hand out an id again once it is free: a draw with it is then a new draw.
    if (id != 0) {
        if (uploads_.size() <= id) uploads_.resize(id + 1, 0);
        ++uploads_[id];
    }
    return id;
}

void FrameRecorder::DestroyTexture(uint32_t texture) {
    device_->DestroyTexture(texture);
}

void FrameRecorder::BeginFrame(Color clear) {
    // A frame recorded but never composed (drawn again before being shown) is simply replaced.
    current_.Clear();
    current_.clear = clear;
    current_.width = device_->width();
    current_.height = device_->height();
    recording_ = true;
}

void FrameRecorder::Record(Draw d) {
    if (!recording_ || d.box.empty()) return;  // outside the screen: it changes no pixel
    d.hash = Mix(Mix(Mix(static_cast<uint64_t>(d.kind), d.texture), d.upload),
                 static_cast<uint64_t>(d.flipX) * 2 + static_cast<uint64_t>(d.flipY));
    d.hash = HashColor(HashRect(HashRect(Mix(d.hash, Bits(d.angle)), d.source), d.dest), d.color);
    for (int i = 0; i < d.vertexCount; ++i) {
        const DeviceVertex& v = current_.vertices[static_cast<size_t>(d.firstVertex + i)];
        d.hash = HashColor(Mix(Mix(Mix(Mix(d.hash, Bits(v.x)), Bits(v.y)), Bits(v.u)), Bits(v.v)), v.color);
    }
    for (int i = 0; i < d.indexCount; ++i)
        d.hash = Mix(d.hash, static_cast<uint64_t>(current_.indices[static_cast<size_t>(d.firstIndex + i)]));
    current_.draws.push_back(d);
}

void FrameRecorder::DrawCopy(uint32_t texture, const Rect& source, const Rect& dest, float angle, bool flipX,
                             bool flipY, Color tint) {
    if (!recording_) return;
    Draw d;
    d.kind = Kind::Copy;
    d.texture = texture;
    d.upload = texture < uploads_.size() ? uploads_[texture] : 0;
    d.source = source;
    d.dest = dest;
    d.angle = angle;
    d.flipX = flipX;
    d.flipY = flipY;
    d.color = tint;
    const int w = current_.width, h = current_.height;
    if (angle == 0) {
        d.box = Around(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h, 1, w, h);
        // A copy of its source's own size samples each pixel alike wherever it is cut.
        d.cuttable = !flipX && !flipY && dest.w == source.w && dest.h == source.h;
    } else {
        const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
        const float hw = std::fabs(dest.w * c) * 0.5f + std::fabs(dest.h * s) * 0.5f;
        const float hh = std::fabs(dest.w * s) * 0.5f + std::fabs(dest.h * c) * 0.5f;
        const Vec2 centre = dest.Center();
        d.box = Around(centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh, 2, w, h);
        d.cuttable = false;
    }
    Record(d);
}

void FrameRecorder::DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                                  int indexCount) {
    if (!recording_ || vertexCount <= 0 || !vertices) return;
    Draw d;
    d.kind = Kind::Triangles;
    d.texture = texture;
    d.upload = texture < uploads_.size() ? uploads_[texture] : 0;
    d.cuttable = false;
    d.firstVertex = static_cast<int>(current_.vertices.size());
    d.vertexCount = vertexCount;
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (int i = 0; i < vertexCount; ++i) {
        current_.vertices.push_back(vertices[i]);
        x0 = std::min(x0, vertices[i].x);
        y0 = std::min(y0, vertices[i].y);
        x1 = std::max(x1, vertices[i].x);
        y1 = std::max(y1, vertices[i].y);
    }
    d.firstIndex = static_cast<int>(current_.indices.size());
    d.indexCount = indices ? indexCount : 0;
    for (int i = 0; i < d.indexCount; ++i) current_.indices.push_back(indices[i]);
    d.box = Around(x0, y0, x1, y1, 2, current_.width, current_.height);
    Record(d);
}

void FrameRecorder::FillRect(const Rect& dest, Color color) {
    if (!recording_) return;
    Draw d;
    d.kind = Kind::Fill;
    d.dest = dest;
    d.color = color;
    d.box = Around(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h, 1, current_.width, current_.height);
    Record(d);
}

bool FrameRecorder::Same(const Frame& a, const Draw& x, const Frame& b, const Draw& y) const {
    if (x.hash != y.hash || x.kind != y.kind || x.texture != y.texture || x.upload != y.upload || x.flipX != y.flipX ||
        x.flipY != y.flipY || !(x.source == y.source) || !(x.dest == y.dest) || x.angle != y.angle ||
        !(x.color == y.color) || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
        return false;
    for (int i = 0; i < x.vertexCount; ++i) {
        const DeviceVertex& p = a.vertices[static_cast<size_t>(x.firstVertex + i)];
        const DeviceVertex& q = b.vertices[static_cast<size_t>(y.firstVertex + i)];
        if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || !(p.color == q.color)) return false;
    }
    for (int i = 0; i < x.indexCount; ++i)
        if (a.indices[static_cast<size_t>(x.firstIndex + i)] != b.indices[static_cast<size_t>(y.firstIndex + i)])
            return false;
    return true;
}

std::vector<Box> FrameRecorder::Changed() {
    const std::vector<Draw>& before = held_.draws;
    const std::vector<Draw>& now = current_.draws;
    std::vector<std::pair<uint64_t, int>> beforeIndex(before.size()), nowIndex(now.size());
    for (size_t i = 0; i < before.size(); ++i) beforeIndex[i] = {before[i].hash, static_cast<int>(i)};
    for (size_t i = 0; i < now.size(); ++i) nowIndex[i] = {now[i].hash, static_cast<int>(i)};
    std::sort(beforeIndex.begin(), beforeIndex.end());
    std::sort(nowIndex.begin(), nowIndex.end());
    auto findBefore = [&](const Draw& d, int after) {
        int k = FirstAfter(beforeIndex, d.hash, after);
        while (k >= 0 && !Same(held_, before[static_cast<size_t>(k)], current_, d))
            k = FirstAfter(beforeIndex, d.hash, k);
        return k;
    };
    auto findNow = [&](const Draw& d, int after) {
        int k = FirstAfter(nowIndex, d.hash, after);
        while (k >= 0 && !Same(current_, now[static_cast<size_t>(k)], held_, d)) k = FirstAfter(nowIndex, d.hash, k);
        return k;
    };

    // The draws that stay, matched in order; each unmatched draw, old or new, changes its box.
    std::vector<Box> changed;
    std::vector<bool> kept(before.size(), false);
    int last = -1;
    for (int j = 0; j < static_cast<int>(now.size()); ++j) {
        const Draw& d = now[static_cast<size_t>(j)];
        const int k = findBefore(d, last);
        if (k < 0) {
            Gather(changed, d.box);
            continue;
        }
        // Matching here would pass over the old draws in between; when the next of them comes again
        // sooner in this frame, this draw is the one that moved.
        const int passed = k - last - 1;
        if (passed > 0) {
            const int again = findNow(before[static_cast<size_t>(last + 1)], j);
            if (again >= 0 && again - j < passed) {
                Gather(changed, d.box);
                continue;
            }
        }
        kept[static_cast<size_t>(k)] = true;
        last = k;
    }
    for (size_t k = 0; k < before.size(); ++k)
        if (!kept[k]) Gather(changed, before[k].box);
    if (changed.empty()) return changed;

    // Rectangles that overlap become one; a draw that cannot be cut and reaches into a rectangle is held
    // whole by it. Repeated until both hold.
    for (bool grew = true; grew;) {
        Join(changed);
        grew = false;
        for (const Draw& d : now) {
            if (d.cuttable) continue;
            for (Box& r : changed)
                if (r.Intersects(d.box) && !r.Contains(d.box)) {
                    r = r.Union(d.box);
                    grew = true;
                }
        }
    }
    return changed;
}

void FrameRecorder::Replay(const Draw& d) {
    switch (d.kind) {
        case Kind::Copy:
            device_->DrawCopy(d.texture, d.source, d.dest, d.angle, d.flipX, d.flipY, d.color);
            return;
        case Kind::Triangles:
            device_->DrawTriangles(d.texture, held_.vertices.data() + d.firstVertex, d.vertexCount,
                                   d.indexCount > 0 ? held_.indices.data() + d.firstIndex : nullptr, d.indexCount);
            return;
        case Kind::Fill:
            device_->FillRect(d.dest, d.color);
            return;
    }
}

void FrameRecorder::DrawWhole() {
    device_->BeginFrame(held_.clear);
    for (const Draw& d : held_.draws) Replay(d);
    stats_.pixelsDrawn += static_cast<long long>(held_.width) * held_.height;
    ++stats_.fullFrames;
    stats_.lastRectangles = 1;
}

void FrameRecorder::Compose(bool needPixels) {
    if (!recording_) {
        // No new frame since the last: the device's frame must still hold it when it is read.
        if (needPixels && !holds_ && held_.width > 0) {
            DrawWhole();
            holds_ = true;
        }
        return;
    }
    recording_ = false;
    const bool lost = device_->TakeLostFrame();
    if (lost) shownHeld_ = false;
    const bool sameShape =
        current_.width == held_.width && current_.height == held_.height && current_.clear == held_.clear;
    bool same = sameShape && current_.draws.size() == held_.draws.size();
    for (size_t i = 0; same && i < current_.draws.size(); ++i)
        same = Same(current_, current_.draws[i], held_, held_.draws[i]);
    if (mending_ && same && !lost && (holds_ || (shownHeld_ && !needPixels))) return;  // nothing to draw

    std::vector<Box> rects;
    bool whole = !mending_ || !device_->keepsFrame() || !holds_ || !sameShape || lost;
    if (!whole && !same) {
        rects = Changed();
        long long area = 0;
        for (const Box& r : rects) area += r.area();
        whole = static_cast<double>(area) >= kWholeShare * current_.width * current_.height;
        if (rects.empty() && !whole) {  // the same draws in another order where none overlap
            std::swap(held_, current_);
            return;
        }
    }
    std::swap(held_, current_);
    holds_ = true;
    ++stats_.framesDrawn;
    if (mending_ && same && !lost) {  // read back a frame the device no longer holds; the screen shows it
        DrawWhole();
        return;
    }
    shownHeld_ = false;
    if (whole) {
        DrawWhole();
        unshownWhole_ = true;
        return;
    }
    for (const Box& r : rects) {
        const Rect clip = ToRect(r);
        device_->SetClip(&clip);
        device_->ClearRect(clip, held_.clear);
        for (const Draw& d : held_.draws)
            if (d.box.Intersects(r)) Replay(d);
        stats_.pixelsDrawn += r.area();
        unshown_.push_back(r);
    }
    device_->SetClip(nullptr);
    stats_.lastRectangles = static_cast<int>(rects.size());
}

Image FrameRecorder::ReadPixels() {
    Compose(true);
    return device_->ReadPixels();
}

void FrameRecorder::EndFrame() {
    Compose(false);
    if (!unshownWhole_ && unshown_.empty()) return;  // the screen shows this frame already
    ++stats_.framesShown;
    if (unshownWhole_ || !device_->keepsFrame()) {
        device_->EndFrame();
        stats_.pixelsShown += static_cast<long long>(held_.width) * held_.height;
    } else {
        Join(unshown_);
        std::vector<Rect> rects;
        for (const Box& b : unshown_) {
            rects.push_back(ToRect(b));
            stats_.pixelsShown += b.area();
        }
        device_->EndFrameChanged(rects);
    }
    unshown_.clear();
    unshownWhole_ = false;
    shownHeld_ = true;
    if (!device_->keepsFrame()) holds_ = false;  // a shown frame's buffer is not ours to reuse
}

}  // namespace rt
