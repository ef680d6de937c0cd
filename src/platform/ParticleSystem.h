#pragma once
// A simple particle effect: bursts and a steady rate of sprites that fly, fall, spin, shrink and fade.
// Simulated on scaled game time while its object is active; particles live in world space.

#include <vector>

#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace rt {

struct ParticleBurst {
    float time = 0;  // seconds after Play
    int count = 10;
};

struct ParticleSettings {
    float duration = 1.f;  // length of one emission cycle
    bool loop = false;
    bool playOnAwake = false;
    int maxParticles = 200;
    float ratePerSecond = 0;  // steady emission during the cycle
    std::vector<ParticleBurst> bursts;
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 2.f, speedMax = 4.f;
    float sizeMin = 0.2f, sizeMax = 0.4f;     // world units
    float spinMin = -180.f, spinMax = 180.f;  // degrees per second
    float gravity = 4.f;                      // world units per second squared, downwards
    float shapeRadius = 0.1f;                 // particles start within this circle
    float directionDegrees = 90.f;            // centre of the emission cone (90 = up)
    float spreadDegrees = 180.f;              // full width of the cone (360 = every direction)
    float endSizeFactor = 0.5f;               // size at the end of life relative to the start
    bool fadeOut = true;
    std::vector<Color> colors = std::vector<Color>(1, Color::White());  // each particle picks one
    std::vector<SpriteRef> sprites;                                     // each particle picks one; none = small squares
};

class ParticleSystem : public Renderer {
  public:
    ParticleSettings settings;

    void Play();
    void Stop();   // stops emitting; living particles finish
    void Clear();  // removes living particles
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Start() override;
    void Update() override;
    Bounds bounds() const override;
    void Collect(std::vector<RenderItem>& out, const Bounds& view) override;

  private:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, lifetime = 1, size = 0.3f, angle = 0, spin = 0;
        Color color;
        int sprite = -1;
    };
    void Spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    SpriteRef square_;
};

}  // namespace rt
