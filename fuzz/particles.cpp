// Particle files as the preloader hands them to the particle kit: each
// emitter has a name that is one word not opening a comment, settings with a
// key and no "=" in it, typed values in their ranges, no more than the kit's
// limit in all; the count added is the kit's new size, and loading the same
// file again adds nothing. Then, through a checking device, the first
// emitters are copied, run, stepped by odd steps and drawn: the calls keep
// their order, only the set-up's states arrive, every index names a vertex
// of the buffer, the vertices are finite and no emitter passes its maximum.

#include "FuzzSupport.h"

#include "platform/particles/ParticleKit.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// An empty text is not a word, so an emitter's name or a setting's key that came out empty fails
// the checks that use this.
bool oneWord(std::string const& text) {
    if (text.empty()) return false;
    // The cast keeps bytes from 128 up out of the negative range, where isspace has no defined
    // result.
    for (char const c : text)
        if (std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

namespace particles = engine::particles;

// Each range is written as a condition that must hold, so a NaN in a floating-point value fails
// too: every comparison with it is false.
void checkValues(particles::Definition const& d) {
    MORVIK_FUZZ_CHECK(d.rate >= 0 && d.rate <= 10000);
    MORVIK_FUZZ_CHECK(d.life > 0 && d.life <= 60);
    MORVIK_FUZZ_CHECK(d.duration >= 0 && d.duration <= 3600);
    MORVIK_FUZZ_CHECK(d.max >= 1 && d.max <= particles::kMaxParticles);
    MORVIK_FUZZ_CHECK(d.speed >= 0 && d.speed <= 10000);
    MORVIK_FUZZ_CHECK(std::abs(d.angle) <= 3600 && d.spread >= 0 && d.spread <= 360);
    MORVIK_FUZZ_CHECK(d.sizeStart >= 0 && d.sizeStart <= 1024 && d.sizeEnd >= 0 &&
                      d.sizeEnd <= 1024);
    MORVIK_FUZZ_CHECK(d.blend >= 0 && d.blend <= 2);
    MORVIK_FUZZ_CHECK(!d.atlas.empty() && d.atlas.find('/') == std::string::npos);
    particles::AtlasRect const& f = d.frame;
    // A width of zero skips the rectangle test. Otherwise the frame must lie within 1024 by 1024,
    // the size NewAtlas insists on: x 1000 with width 24 passes, with width 25 it fails.
    MORVIK_FUZZ_CHECK(f.width == 0 || (f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 &&
                                       f.x + f.width <= 1024 && f.y + f.height <= 1024));
}

// The graphics resources do nothing, so loading and drawing run without a real renderer behind
// them.
struct NoAtlas : particles::Atlas {
    using Atlas::Atlas;
    void destroy() override {}
    void loadTexture(particles::AtlasChange const&) override {}
    void cleanRectangle(particles::AtlasChange const&) override {}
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

// Follows one emitter's drawing call by call; its buffers report their Set.
class CheckingDevice : public particles::Device {
public:
    // One draw walks these steps in order and RestoreAttributes closes the circle back to Idle.
    // Render states and the material are checked at IndicesSet but do not move the step.
    enum Step { Idle, Color, Saved, Begun, Format, VerticesSet, IndicesSet, Drawn, Ended };

    struct Vertices : particles::VertexBuffer {
        void Set(particles::VertexFormat const& format, int stride,
                 particles::Device& device) override {
            MORVIK_FUZZ_CHECK(format.color && format.textureSets == 1 && stride == 20);
            // The downcast relies on the buffer being set on a CheckingDevice, the class whose
            // NewVertexBuffer makes it.
            static_cast<CheckingDevice&>(device).to(Format, VerticesSet);
        }
    };
    struct Indices : particles::IndexBuffer {
        void Set(particles::Device& device) override {
            static_cast<CheckingDevice&>(device).to(VerticesSet, IndicesSet);
        }
    };

    CheckingDevice() : Device(800, 600) {}

    // Naming the expected step as well as the next one makes a skipped, repeated or misplaced call
    // fail at the call itself.
    void to(Step from, Step next) {
        MORVIK_FUZZ_CHECK(step == from);
        step = next;
    }
    void BeginDrawEmitter(particles::Emitter&) override { to(Saved, Begun); }
    void EndDrawEmitter(particles::Emitter&) override { to(Drawn, Ended); }
    std::shared_ptr<particles::Atlas> NewAtlas(int w, int h, std::string const& name) override {
        // An atlas may be made only between draws; asking for one halfway through a draw fails
        // here.
        MORVIK_FUZZ_CHECK(step == Idle && w == 1024 && h == 1024);
        return std::make_shared<NoAtlas>(w, h, name);
    }
    std::shared_ptr<particles::Emitter> NewEmitter(int id, engine::ParticleKit& kit) override {
        // The emitter is the real class, since its stepping and drawing are what is being tested.
        return std::make_shared<particles::Emitter>(id, kit);
    }
    std::unique_ptr<particles::VertexBuffer> NewVertexBuffer() override {
        return std::make_unique<Vertices>();
    }
    std::unique_ptr<particles::IndexBuffer> NewIndexBuffer() override {
        return std::make_unique<Indices>();
    }
    void SetVertexFormat(particles::Pass const& pass) override {
        MORVIK_FUZZ_CHECK(pass.textureCount == 1);
        to(Begun, Format);
    }
    void SetRenderState(particles::RenderState const& s) override {
        MORVIK_FUZZ_CHECK(step == IndicesSet);
        MORVIK_FUZZ_CHECK(s.kind == 0 || s.kind == 2 || s.kind == 3 || s.kind == 4);
        MORVIK_FUZZ_CHECK(s.stage == 0);
        if (s.kind == particles::StateTexture)
            MORVIK_FUZZ_CHECK(engine::ParticleKit::shared().getAtlas(s.value) != nullptr);
        // SetRenderMaterial expects this count to be four, so the states have to arrive before the
        // material.
        ++states;
    }
    void SetRenderMaterial(int index) override {
        MORVIK_FUZZ_CHECK(step == IndicesSet && states == 4 && getMaterial(index) != nullptr);
    }
    void DrawVertices(int start, int count, int vertices) override {
        particles::VertexBuffer const& buffer = *getVertexBuffer();
        auto const& indices = getIndexBuffer()->indices;
        MORVIK_FUZZ_CHECK(vertices == buffer.getVertexCount() && vertices > 0);
        // The range must be whole triangles inside the index buffer: start 6 with count 6 needs at
        // least 12 indices.
        MORVIK_FUZZ_CHECK(start >= 0 && count > 0 && count % 3 == 0 &&
                          static_cast<std::size_t>(start + count) <= indices.size());
        for (int i = start; i < start + count; ++i) MORVIK_FUZZ_CHECK(indices[i] < vertices);
        for (int v = 0; v < vertices; ++v)
            for (int offset : {0, 4, 12, 16}) {
                float value;
                // Copying the bytes avoids reading a float through a pointer that may be
                // misaligned. With four vertices of stride 20, the last read starts at 3 * 20 + 16
                // = 76 and ends at byte 80. The four bytes at offset 8 are not tested.
                std::memcpy(&value, buffer.data() + v * buffer.getStride() + offset, sizeof value);
                MORVIK_FUZZ_CHECK(std::isfinite(value));
            }
        to(IndicesSet, Drawn);
    }
    int GetColorMode() override {
        // This is the call that opens a draw, so asking for the colour mode at any other moment
        // fails.
        to(Idle, Color);
        return 1;
    }
    std::unique_ptr<particles::VertexShader> NewVertexShader() override {
        return std::make_unique<NoVertexShader>();
    }
    std::unique_ptr<particles::PixelShader> NewPixelShader() override {
        return std::make_unique<NoPixelShader>();
    }
    std::unique_ptr<particles::Technique> NewTechnique() override {
        return std::make_unique<NoTechnique>();
    }
    void SaveAttributes(particles::Pass const&) override { to(Color, Saved); }
    void RestoreAttributes(particles::Pass const&) override {
        to(Ended, Idle);
        // The next draw has to count its own four states from zero.
        states = 0;
        ++draws;
    }

    Step step = Idle;
    int states = 0;
    int draws = 0;
};

// The first few emitters of the file, each copied, run and drawn after
// every step; shown and interrupted on the way.
void runEmitters(engine::Data const& file) {
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    kit.reset();
    CheckingDevice device;
    MORVIK_FUZZ_CHECK(device.Create());
    // The kit keeps company with a device local to this function, which is why the function resets
    // the kit again before returning.
    kit.init(&device, {});
    kit.loadEmittersFromMemory(file);
    // No step, a usual frame, a second, a huge jump, a step backwards and NaN. The copy is not
    // rebuilt between states, so whatever the NaN step leaves behind meets the zero step of the
    // next state.
    double const steps[] = {0, 16.7, 1000, 1e9, -1, std::numeric_limits<double>::quiet_NaN()};
    int run = 0;
    // Ids may have gaps, so missing ones are passed over and only emitters found count towards the
    // four.
    for (int id = 1; run < 4 && id <= 1024; ++id) {
        std::shared_ptr<particles::Emitter> const loaded = kit.getEmitter(id);
        if (!loaded) continue;
        ++run;
        checkValues(loaded->GetDefinition());
        auto const copy = kit.getEmitter(kit.duplicateEmitter(id));
        MORVIK_FUZZ_CHECK(copy && copy->GetState() == particles::Emitter::Stopped);
        copy->SetPosition({400, 300});
        for (int state : {1, 3, 2}) {
            copy->SetState(state);
            for (double ms : steps) {
                copy->Update(ms);
                // The copy is held to the maximum of the emitter it was made from.
                MORVIK_FUZZ_CHECK(copy->GetLiveCount() <= loaded->GetDefinition().max);
                int const drawsBefore = device.draws;
                copy->Render();
                // With nothing alive or state 0 no draw may be completed; otherwise exactly one,
                // so 5 draws become 6. In both cases the device must be back at Idle.
                bool const drawn = copy->GetLiveCount() > 0 && copy->GetState() != 0;
                MORVIK_FUZZ_CHECK(device.step == CheckingDevice::Idle);
                MORVIK_FUZZ_CHECK(device.draws == drawsBefore + (drawn ? 1 : 0));
            }
        }
        // Left in the kit, a copy with an id still ahead in the scan could be picked up as one of
        // the file's emitters.
        kit.deleteEmitter(copy->GetId());
    }
    kit.reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    engine::Data const file(std::vector<char>(reinterpret_cast<char const*>(data),
                                              reinterpret_cast<char const*>(data) + size));
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    // The kit is shared between inputs; emitters left from an earlier one would break the
    // comparison of the added count with the total.
    kit.reset();
    int const added = kit.loadEmittersFromMemory(file);
    MORVIK_FUZZ_CHECK(added >= 0 && static_cast<std::size_t>(added) == kit.emitterCount());
    MORVIK_FUZZ_CHECK(kit.emitterCount() <= 1024);
    // Only an input without bytes may leave the kit stopped, and it opens no file.
    MORVIK_FUZZ_CHECK(!kit.isStopped() || file.bytes() == nullptr);
    MORVIK_FUZZ_CHECK(kit.getOpenFiles() == (file.bytes() != nullptr ? 1 : 0));
    std::string text(reinterpret_cast<char const*>(data), size);
    // The names are cut out here independently of the kit. For "fire rate=5" and a newline, end is
    // 11, the name runs from 0 to 4 and the next line starts at 12.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t const first = text.find_first_not_of(" \t\r\v\f", start);
        // The newline is not among the skipped blanks, so on a blank line the search stops at end
        // or beyond, or finds nothing; none of these is below end.
        if (first < end) {
            std::size_t last = text.find_first_of(" \t\r\v\f", first);
            // The search for the word's end can run into later lines or find nothing, so it is
            // held to this line.
            if (last > end) last = end;
            std::string const name = text.substr(first, last - first);
            // Lines over 4096 bytes, comments and files that filled the kit are left out, as their
            // names need not have been filed.
            if (end - start <= 4096 && name.front() != '#' && kit.emitterCount() < 1024) {
                engine::ParticleKit::Emitter const* emitter = kit.emitter(name);
                MORVIK_FUZZ_CHECK(emitter != nullptr && emitter->name == name && oneWord(name));
                for (auto const& [key, value] : emitter->settings)
                    MORVIK_FUZZ_CHECK(oneWord(key) && key.find('=') == std::string::npos &&
                                      value.find_first_of(" \t\r\n\v\f") == std::string::npos);
            }
        }
        // On a last line without a newline this gives size + 1, which ends the loop.
        start = end + 1;
    }
    kit.closeFiles();
    // Every name is already held, so the second load must return zero and leave the total
    // unchanged.
    MORVIK_FUZZ_CHECK(kit.loadEmittersFromMemory(file) == 0);
    MORVIK_FUZZ_CHECK(static_cast<std::size_t>(added) == kit.emitterCount());
    // This resets the kit, so it comes after all checks on the loaded emitters.
    runEmitters(file);
    return 0;
}
