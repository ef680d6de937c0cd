#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace rt {

void ParticleSystem::Start() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}
void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Random& rnd = engine().random();
    Particle p;
    const Vec2 offset = rnd.insideUnitCircle() * settings.shapeRadius;
    p.position = transform().position() + Vec3{offset.x, offset.y, 0};
    const float dir = (settings.directionDegrees + rnd.Range(-0.5f, 0.5f) * settings.spreadDegrees) * kDeg2Rad;
    const float speed = rnd.Range(settings.speedMin, settings.speedMax);
    p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed, 0};
    p.lifetime = std::max(0.05f, rnd.Range(settings.lifetimeMin, settings.lifetimeMax));
    p.size = rnd.Range(settings.sizeMin, settings.sizeMax);
    p.spin = rnd.Range(settings.spinMin, settings.spinMax);
    p.angle = rnd.Range(0.f, 360.f);
    p.color = settings.colors.empty()
                  ? Color::White()
                  : settings.colors[static_cast<size_t>(rnd.Range(0, static_cast<int>(settings.colors.size())))];
    p.sprite = settings.sprites.empty() ? -1 : rnd.Range(0, static_cast<int>(settings.sprites.size()));
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = engine().time().deltaTime();
    if (playing_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= cycleTime_) {
            if (settings.bursts[nextBurst_].time >= before || before == 0) Emit(settings.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        rateCarry_ += settings.ratePerSecond * dt;
        while (rateCarry_ >= 1.f) {
            Spawn();
            rateCarry_ -= 1.f;
        }
        if (cycleTime_ >= settings.duration) {
            if (settings.loop) {
                cycleTime_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Bounds ParticleSystem::bounds() const {
    const Vec3 c = transform().position();
    Bounds b{c, c};
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    return b;
}

void ParticleSystem::Collect(std::vector<RenderItem>& out, const Bounds& view) {
    if (particles_.empty() || !Overlaps(bounds(), view)) return;
    if (particles_.empty()) return;
    if (settings.sprites.empty() && !square_) {
        Image white(4, 4);
        std::fill(white.rgba.begin(), white.rgba.end(), uint8_t{255});
        square_ = Sprite::FromTexture(engine().assets().CreateTexture("particle", white, {1, 1}));
    }
    const RenderItem base = MakeItem();
    for (const Particle& p : particles_) {
        const SpriteRef& s = p.sprite >= 0 ? settings.sprites[static_cast<size_t>(p.sprite)] : square_;
        if (!s || !s->texture()) continue;
        const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float size = p.size * (1.f + (settings.endSizeFactor - 1.f) * life);
        const Vec2 ws = s->worldSize();
        const float aspect = ws.y > 0 ? ws.x / ws.y : 1.f;
        const float hw = size * aspect * 0.5f, hh = size * 0.5f;
        const float c = std::cos(p.angle * kDeg2Rad), sn = std::sin(p.angle * kDeg2Rad);
        auto corner = [&](float x, float y) { return p.position + Vec3{x * c - y * sn, x * sn + y * c, 0}; };
        RenderItem it = base;
        it.corners[0] = corner(-hw, -hh);
        it.corners[1] = corner(hw, -hh);
        it.corners[2] = corner(hw, hh);
        it.corners[3] = corner(-hw, hh);
        it.uv = s->uv();
        it.tint = p.color;
        if (settings.fadeOut) it.tint.a *= 1.f - life * life;
        AddTextured(it, *s->texture(), out);
    }
}

}  // namespace rt
