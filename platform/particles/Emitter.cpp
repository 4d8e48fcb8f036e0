/*
 * Keeps an emitter's particles as velocity and age and writes them out as textured quads. Update
 * ages the living ones first, then lets giveBirth add new ones, and stops the emitter once births
 * are over and no particle is left. No particle stores a position: fill derives place, size and
 * colour from the age at drawing time. Render hands the emitter to the kit, whose draw calls fill
 * with the device's buffers. The generator advances with births alone, so the same seed,
 * definition and steps give the same particles.
 */
#include "platform/particles/Emitter.h"

#include "platform/particles/Device.h"
#include "platform/particles/ParticleKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine::particles {

namespace {

// A longer step is cut, not split: an Update of 5000 ms moves the emitter on by one second.
constexpr double kMaxStepMs = 1000;

// Gives an emitter a definition before start or copyFrom runs, so definition_ can be dereferenced
// without a null check.
std::shared_ptr<Definition const> const& plainDefinition() {
    static auto const definition = std::make_shared<Definition const>();
    return definition;
}

// The kit's vertex: position, colour, one texture set (stride 20).
struct Vertex {
    float x, y;
    std::uint8_t color[4];
    float u, v;
};
// fill copies whole quads into the buffer as bytes, so this must equal vertexStride for a colour
// and one texture set: 8 + 4 + 8.
static_assert(sizeof(Vertex) == 20);

// From `from` to `to` by t in 256ths.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, int t256) {
    // The 128 rounds to nearest, and t256 = 256 gives exactly `to`. From 255 to 0 at 128: (-32640
    // + 128) >> 8 is -127, so 128.
    return static_cast<std::uint8_t>(from + (((to - from) * t256 + 128) >> 8));
}

} // namespace

Emitter::Emitter(int id, ParticleKit& manager)
    : id_(id), manager_(manager), definition_(plainDefinition()) {}

void Emitter::start(std::shared_ptr<Definition const> definition, int atlas, std::uint32_t seed) {
    definition_ = std::move(definition);
    atlas_ = atlas;
    // The shifts and xors in random01 would keep a zero state at zero for good.
    random_ = seed != 0 ? seed : 1;
}

// The id and manager stay the copy's own. The definition is shared, while the particles are
// duplicated, so the two runs part from here.
void Emitter::copyFrom(Emitter const& source) {
    definition_ = source.definition_;
    atlas_ = source.atlas_;
    state_ = source.state_;
    position_ = source.position_;
    scale_ = source.scale_;
    elapsed_ = source.elapsed_;
    untilBirth_ = source.untilBirth_;
    particles_ = source.particles_;
    // A copy draws its own numbers from here on.
    random_ = source.random_ ^ (static_cast<std::uint32_t>(id_) * 0x9e3779b9u);
    if (random_ == 0) random_ = 1;
}

void Emitter::SetState(int state) {
    if (state < Stopped || state > Shown || state == state_) return;
    // Going to running from interrupted or shown keeps the particles and the clock. The generator
    // is not reseeded on a restart.
    if (state == Stopped || (state == Running && state_ == Stopped)) {
        particles_.clear();
        elapsed_ = 0;
        untilBirth_ = 0;
    }
    state_ = state;
}

void Emitter::Update(double ms) {
    // Written as a negated comparison so that NaN is turned away along with negative steps.
    if (!(ms >= 0) || !std::isfinite(ms)) return;
    if (state_ == Stopped || state_ == Shown) return;
    double const step = std::min(ms, kMaxStepMs) / 1000;
    float const life = static_cast<float>(definition_->life);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += static_cast<float>(step);
        if (p.age < life) {
            ++i;
            continue;
        }
        // The last particle fills the gap, which changes the order but moves just one element. The
        // index stays, as the particle moved in has not been aged yet.
        p = particles_.back();
        particles_.pop_back();
    }
    // Births come after the ageing loop because giveBirth already sets the age at the step's end;
    // the other order would age newborns twice.
    if (state_ == Running) giveBirth(step);
    bool const birthsOver =
        state_ == Interrupted || (definition_->duration > 0 && elapsed_ >= definition_->duration);
    if (birthsOver && particles_.empty()) state_ = Stopped;
}

// Births at exact times within the step, each aged by what is left of it.
void Emitter::giveBirth(double step) {
    Definition const& d = *definition_;
    double window = step;
    // Births stop at the duration even within a step: with duration 1, 0.9 elapsed and a step of
    // 0.25, the window is 0.1. Past the end it is 0.
    if (d.duration > 0) window = std::clamp(d.duration - elapsed_, 0.0, step);
    elapsed_ += step;
    // Leaves before the division below; a rate of 0 gives no births, but the time above still
    // counts towards the duration.
    if (d.rate <= 0) return;
    double const period = 1 / d.rate;
    float const base = d.angle * std::numbers::pi_v<float> / 180;
    float const spread = d.spread * std::numbers::pi_v<float> / 180;
    // A birth within a nanosecond of the end belongs to the next step, so
    // that sums of periods that miss by a rounding do not add one.
    for (; untilBirth_ < window - 1e-9; untilBirth_ += period) {
        float const age = static_cast<float>(step - untilBirth_);
        // A skipped birth still moves untilBirth_ on, so a full emitter does not save up births
        // and release them in a burst.
        if (particles_.size() >= static_cast<std::size_t>(d.max) || age >= d.life) continue;
        float const angle = base + (random01() - 0.5f) * spread;
        particles_.push_back({d.speed * std::cos(angle), d.speed * std::sin(angle), age});
    }
    untilBirth_ = std::max(0.0, untilBirth_ - step);
}

float Emitter::random01() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits over 2^24 are exact in a float, so the result stays below 1.
    return static_cast<float>(random_ >> 8) / 16777216.0f;
}

void Emitter::Render() {
    manager_.draw(*this);
}

void Emitter::SetScale(float scale) {
    if (std::isfinite(scale)) scale_ = scale;
}

void Emitter::SetPosition(Point position) {
    if (std::isfinite(position.x) && std::isfinite(position.y)) position_ = position;
}

void Emitter::fill(VertexBuffer& vertices, IndexBuffer& indices, bool rgba,
                   float const uv[4]) const {
    Definition const& d = *definition_;
    int const count = static_cast<int>(particles_.size());
    vertices.resize(count * 4, VertexFormat{true, 1});
    // Every emitter's quads take the same indices, so the ones there stay
    // and only the missing ones are written.
    std::size_t const indexed = indices.indices.size() / 6;
    // Also cuts surplus indices, since the kit draws as many as the list holds. The parser's limit
    // of 16383 particles keeps the highest index at 65531, within 16 bits.
    indices.indices.resize(static_cast<std::size_t>(count) * 6);
    for (std::size_t i = indexed; i < static_cast<std::size_t>(count); ++i) {
        auto const first = static_cast<std::uint16_t>(i * 4);
        // Two triangles sharing the edge between corners 1 and 2; particle 1 gets 4, 5, 6 and 6,
        // 5, 7.
        std::uint16_t const six[6] = {first,
                                      static_cast<std::uint16_t>(first + 1),
                                      static_cast<std::uint16_t>(first + 2),
                                      static_cast<std::uint16_t>(first + 2),
                                      static_cast<std::uint16_t>(first + 1),
                                      static_cast<std::uint16_t>(first + 3)};
        std::memcpy(indices.indices.data() + i * 6, six, sizeof six);
    }
    float const toT = 1 / static_cast<float>(d.life);
    float const halfStart = scale_ * d.sizeStart / 2;
    float const halfGrowth = scale_ * (d.sizeEnd - d.sizeStart) / 2;
    Rgba const from = d.colorStart, to = d.colorEnd;
    std::uint8_t* out = vertices.data();
    for (int i = 0; i < count; ++i) {
        Particle const& p = particles_[i];
        // Capped because the rounded product could pass 1 and push the colour mix beyond its end
        // value.
        float const t = std::min(p.age * toT, 1.0f);
        int const t256 = static_cast<int>(t * 256);
        float const half = halfStart + halfGrowth * t;
        // Travel is measured from the current position, so moving the emitter carries its living
        // particles along.
        float const x = position_.x + scale_ * p.vx * p.age;
        float const y = position_.y + scale_ * p.vy * p.age;
        std::uint8_t const r = mix(from.r, to.r, t256), b = mix(from.b, to.b, t256);
        std::uint8_t const color[4] = {rgba ? r : b, mix(from.g, to.g, t256), rgba ? b : r,
                                       mix(from.a, to.a, t256)};
        // The corner order must match the index pattern above. The frame's top edge, uv[1], goes
        // to the larger y.
        Vertex quad[4] = {{x - half, y - half, {}, uv[0], uv[3]},
                          {x + half, y - half, {}, uv[2], uv[3]},
                          {x - half, y + half, {}, uv[0], uv[1]},
                          {x + half, y + half, {}, uv[2], uv[1]}};
        for (Vertex& v : quad) std::memcpy(v.color, color, 4);
        std::memcpy(out, quad, sizeof quad);
        out += sizeof quad;
    }
}

} // namespace engine::particles
