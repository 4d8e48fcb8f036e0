// One emitter of the particle kit: a loaded effect or a copy of one, kept by
// the kit's manager under its id and made by the render device
// (Device::NewEmitter), or plainly when the kit has no device. Particles are
// born at the emitter's origin at the definition's rate, fly straight at its
// speed within its cone of directions, and fade from the birth size and
// colour to the death ones over their life; a seeded generator per emitter
// makes a run repeatable. Drawn as one quad a particle through the device,
// scaled about and placed at the emitter's position.
//
// States: 0 stopped (nothing updated or drawn), 1 running, 2 interrupted (no
// births; 0 by itself after the last particle), 3 shown (drawn, not
// updated). A running emitter with a duration stops its births at the end of
// it and goes to 0 after its last particle. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/particles/ParticleFile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class ParticleKit;
}

namespace engine::particles {

class IndexBuffer;
class VertexBuffer;

class Emitter {
public:
    enum State { Stopped = 0, Running = 1, Interrupted = 2, Shown = 3 };

    Emitter(int id, ParticleKit& manager);
    virtual ~Emitter() = default;
    Emitter(Emitter const&) = delete;
    Emitter& operator=(Emitter const&) = delete;

    int GetId() const { return id_; }
    ParticleKit& GetManager() const { return manager_; }
    Definition const& GetDefinition() const { return *definition_; }

    int GetState() const { return state_; }
    // Any value but 0 to 3 is ignored. Running from stopped starts afresh;
    // stopped drops the particles.
    void SetState(int state);

    // A step of `ms` milliseconds, at most 1000 at a time; a negative or
    // non-finite step does nothing.
    void Update(double ms);
    void Render();

    // Non-finite values are ignored.
    void SetScale(float scale);
    float GetScale() const { return scale_; }
    virtual void SetPosition(Point position);
    Point GetPosition() const { return position_; }

    int GetLiveCount() const { return static_cast<int>(particles_.size()); }

private:
    friend class engine::ParticleKit;

    struct Particle {
        float vx, vy, age;
    };

    void start(std::shared_ptr<Definition const> definition, int atlas, std::uint32_t seed);
    void copyFrom(Emitter const& source);
    void giveBirth(double step);
    float random01();
    // Four vertices a particle (red, green, blue, alpha bytes when `rgba`,
    // else blue, green, red, alpha) and six indices; `uv` is the frame in
    // texture space (left, top, right, bottom).
    void fill(VertexBuffer& vertices, IndexBuffer& indices, bool rgba, float const uv[4]) const;

    int const id_;
    ParticleKit& manager_;
    std::shared_ptr<Definition const> definition_;
    int atlas_ = -1;
    int state_ = Stopped;
    Point position_;
    float scale_ = 1;
    double elapsed_ = 0;    // seconds since the start of the run
    double untilBirth_ = 0; // seconds to the next birth
    std::uint32_t random_ = 1;
    std::vector<Particle> particles_;
};

} // namespace engine::particles
