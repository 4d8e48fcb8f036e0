// The particle kit against a baseline in the same run:
// - 10,000 live particles stepped by a frame and written as vertices
//   through a device that draws nothing, beside a plain loop moving as many
//   structs;
// - 100 copies of a loaded emitter made and deleted.
#include "platform/particles/ParticleKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace particles = engine::particles;

namespace {

constexpr int kParticles = 10000;
// A 60 Hz frame in milliseconds, about 16.67. The emitter takes the value as it is, while the
// plain loop divides it by 1000 to work in seconds.
constexpr double kFrameMs = 1000.0 / 60;

// The inherited constructors let NewAtlas pass the width, height and name straight through. The
// overrides are empty, so atlas changes cost no more than a virtual call.
struct NoAtlas : particles::Atlas {
    using Atlas::Atlas;
    void destroy() override {}
    void loadTexture(particles::AtlasChange const&) override {}
    void cleanRectangle(particles::AtlasChange const&) override {}
};
struct NoVertices : particles::VertexBuffer {
    void Set(particles::VertexFormat const&, int, particles::Device&) override {}
};
struct NoVertexShader : particles::VertexShader {
    void Generate(particles::Material const&, particles::Device&) override {}
};
struct NoPixelShader : particles::PixelShader {
    void Generate(particles::Material const&, particles::Device&) override {}
};
struct NoTechnique : particles::Technique {
    void Generate(particles::Material const&, particles::Device&) override {}
};

// Everything the kit hands over is taken and dropped.
class NullDevice : public particles::Device {
public:
    NullDevice() : Device(1280, 720) {}
    void BeginDrawEmitter(particles::Emitter&) override {}
    void EndDrawEmitter(particles::Emitter&) override {}
    std::shared_ptr<particles::Atlas> NewAtlas(int w, int h, std::string const& name) override {
        return std::make_shared<NoAtlas>(w, h, name);
    }
    // Emitters are the one thing made here that is not a stub: their stepping and vertex writing
    // is the work being timed.
    std::shared_ptr<particles::Emitter> NewEmitter(int id, engine::ParticleKit& kit) override {
        return std::make_shared<particles::Emitter>(id, kit);
    }
    std::unique_ptr<particles::VertexBuffer> NewVertexBuffer() override {
        return std::make_unique<NoVertices>();
    }
    void SetVertexFormat(particles::Pass const&) override {}
    void SetRenderState(particles::RenderState const&) override {}
    void SetRenderMaterial(int) override {}
    // Handing the count to DoNotOptimize gives the drawing call a result the compiler has to
    // produce, though nothing is drawn.
    void DrawVertices(int, int count, int) override { benchmark::DoNotOptimize(count); }
    int GetColorMode() override { return 1; }
    std::unique_ptr<particles::VertexShader> NewVertexShader() override {
        return std::make_unique<NoVertexShader>();
    }
    std::unique_ptr<particles::PixelShader> NewPixelShader() override {
        return std::make_unique<NoPixelShader>();
    }
    std::unique_ptr<particles::Technique> NewTechnique() override {
        return std::make_unique<NoTechnique>();
    }
    void SaveAttributes(particles::Pass const&) override {}
    void RestoreAttributes(particles::Pass const&) override {}
};

// The kit set up on a null device with one emitter loaded, for one
// benchmark.
struct Kit {
    // The order matters: the device is created before the kit is given it, and the emitter is
    // loaded before it can be looked up.
    explicit Kit(std::string const& line) {
        device.Create();
        kit.init(&device, {});
        kit.loadEmittersFromMemory(engine::Data(std::vector<char>(line.begin(), line.end())));
        // The emitter's name is the text before the first space, so "fountain rate=10000 ..." is
        // looked up as "fountain". A line passed in must therefore start with its name.
        loaded = kit.getLoadedEmitter(line.substr(0, line.find(' ')))->GetId();
    }
    // The kit is shared by the whole program and was given a pointer to this struct's device. The
    // destructor body runs before the members are destroyed, so the kit is reset while the device
    // still exists.
    ~Kit() { kit.reset(); }
    NullDevice device;
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    int loaded = 0;
};

void BM_StepAndWriteParticles(benchmark::State& state) {
    Kit k("fountain rate=10000 life=60 max=10000 speed=80 spread=360 size=2,8 "
          "color=ffffffff,ff000000");
    // The benchmark runs a copy and leaves the loaded emitter as the template.
    auto const e = k.kit.getEmitter(k.kit.duplicateEmitter(k.loaded));
    e->SetState(particles::Emitter::Running);
    // Two steps of 1000 ms before the timed loop let the emitter fill up, so the loop does not
    // measure the build-up from zero. The "live" counter shows how many particles there were at
    // the end.
    e->Update(1000);
    e->Update(1000);
    for (auto _ : state) {
        e->Update(kFrameMs);
        e->Render();
    }
    state.counters["live"] = e->GetLiveCount();
}
BENCHMARK(BM_StepAndWriteParticles)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopMovingStructs(benchmark::State& state) {
    struct Moving {
        float x, y, vx, vy, age;
    };
    std::vector<Moving> moving(kParticles);
    // The remainders spread the speeds: particle 100 gets vx 3 and vy 11, and moves 3 / 60 = 0.05
    // along x in a step.
    for (int i = 0; i < kParticles; ++i)
        moving[i] = {0, 0, static_cast<float>(i % 97), static_cast<float>(i % 89), 0};
    float const step = static_cast<float>(kFrameMs / 1000);
    for (auto _ : state) {
        for (Moving& m : moving) {
            m.x += m.vx * step;
            m.y += m.vy * step;
            m.age += step;
        }
        // Together these two calls make the compiler treat the array as read after each pass, so
        // the moves cannot be dropped or merged across iterations.
        benchmark::DoNotOptimize(moving.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopMovingStructs)->Unit(benchmark::kMicrosecond);

void BM_HundredCopiesMadeAndDeleted(benchmark::State& state) {
    Kit k("spark rate=50 life=1 speed=40 spread=60");
    std::vector<int> ids(100);
    for (auto _ : state) {
        // All 100 copies exist at once before the first is deleted, so an iteration's time covers
        // 100 makes and 100 deletes. The ids vector is allocated once, outside the timing.
        for (int& id : ids) id = k.kit.duplicateEmitter(k.loaded);
        for (int id : ids) k.kit.deleteEmitter(id);
    }
}
BENCHMARK(BM_HundredCopiesMadeAndDeleted)->Unit(benchmark::kMicrosecond);

} // namespace
