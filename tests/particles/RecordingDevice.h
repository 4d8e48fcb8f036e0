// A particle render device that draws nothing and writes down every call
// the kit makes of it, its buffers and its atlases, one line a call.
#pragma once

#include "platform/particles/ParticleKit.h"

#include <memory>
#include <string>
#include <vector>

namespace particletest {

using Log = std::vector<std::string>;

struct RecordingAtlas : engine::particles::Atlas {
    RecordingAtlas(int w, int h, std::string const& name, Log& log) : Atlas(w, h, name), log(log) {}
    void destroy() override { log.push_back("destroy " + getFileName()); }
    void loadTexture(engine::particles::AtlasChange const& c) override {
        log.push_back("load " + std::to_string(c.rect.width) + "x" + std::to_string(c.rect.height) +
                      " " + std::to_string(c.data.size()) + " bytes");
    }
    void cleanRectangle(engine::particles::AtlasChange const& c) override {
        log.push_back("clean " + std::to_string(c.rect.width) + "x" +
                      std::to_string(c.rect.height));
    }
    Log& log;
};

struct RecordingVertexBuffer : engine::particles::VertexBuffer {
    explicit RecordingVertexBuffer(Log& log) : log(log) {}
    void Set(engine::particles::VertexFormat const& format, int stride,
             engine::particles::Device&) override {
        log.push_back("SetVertices color=" + std::to_string(format.color) + " sets=" +
                      std::to_string(format.textureSets) + " stride=" + std::to_string(stride));
    }
    Log& log;
};

struct RecordingIndexBuffer : engine::particles::IndexBuffer {
    explicit RecordingIndexBuffer(Log& log) : log(log) {}
    void Set(engine::particles::Device&) override { log.push_back("SetIndices"); }
    Log& log;
};

struct RecordingShader {
    Log& log;
    char const* kind;
    void generated(engine::particles::Material const& m) const {
        log.push_back(std::string("Generate ") + kind +
                      " textures=" + std::to_string(m.stages.size()));
    }
};

struct RecordingVertexShader : engine::particles::VertexShader, RecordingShader {
    explicit RecordingVertexShader(Log& log) : RecordingShader{log, "vertex"} {}
    void Generate(engine::particles::Material const& m, engine::particles::Device&) override {
        generated(m);
    }
};
struct RecordingPixelShader : engine::particles::PixelShader, RecordingShader {
    explicit RecordingPixelShader(Log& log) : RecordingShader{log, "pixel"} {}
    void Generate(engine::particles::Material const& m, engine::particles::Device&) override {
        generated(m);
    }
};
struct RecordingTechnique : engine::particles::Technique, RecordingShader {
    explicit RecordingTechnique(Log& log) : RecordingShader{log, "technique"} {}
    void Generate(engine::particles::Material const& m, engine::particles::Device&) override {
        generated(m);
    }
};

// Emitters it makes are of this class, so a test can tell them from plain
// ones.
struct DeviceEmitter : engine::particles::Emitter {
    using Emitter::Emitter;
};

class RecordingDevice : public engine::particles::Device {
public:
    RecordingDevice() : Device(640, 480) {}

    void BeginDrawEmitter(engine::particles::Emitter& e) override {
        log.push_back("BeginDrawEmitter " + std::to_string(e.GetId()));
    }
    void EndDrawEmitter(engine::particles::Emitter& e) override {
        log.push_back("EndDrawEmitter " + std::to_string(e.GetId()));
    }
    std::shared_ptr<engine::particles::Atlas> NewAtlas(int w, int h,
                                                       std::string const& name) override {
        log.push_back("NewAtlas " + std::to_string(w) + "x" + std::to_string(h) + " " + name);
        return std::make_shared<RecordingAtlas>(w, h, name, log);
    }
    std::shared_ptr<engine::particles::Emitter> NewEmitter(int id,
                                                           engine::ParticleKit& kit) override {
        return std::make_shared<DeviceEmitter>(id, kit);
    }
    std::unique_ptr<engine::particles::VertexBuffer> NewVertexBuffer() override {
        return std::make_unique<RecordingVertexBuffer>(log);
    }
    std::unique_ptr<engine::particles::IndexBuffer> NewIndexBuffer() override {
        return std::make_unique<RecordingIndexBuffer>(log);
    }
    void SetVertexFormat(engine::particles::Pass const& pass) override {
        log.push_back("SetVertexFormat textures=" + std::to_string(pass.textureCount));
    }
    void SetRenderState(engine::particles::RenderState const& s) override {
        log.push_back("SetRenderState " + std::to_string(s.kind) + " " + std::to_string(s.value) +
                      " " + std::to_string(s.stage));
    }
    void SetRenderMaterial(int index) override {
        log.push_back("SetRenderMaterial " + std::to_string(index));
    }
    void DrawVertices(int start, int count, int vertices) override {
        log.push_back("DrawVertices " + std::to_string(start) + " " + std::to_string(count) + " " +
                      std::to_string(vertices));
    }
    int GetColorMode() override {
        log.push_back("GetColorMode");
        return colorMode;
    }
    std::unique_ptr<engine::particles::VertexShader> NewVertexShader() override {
        return std::make_unique<RecordingVertexShader>(log);
    }
    std::unique_ptr<engine::particles::PixelShader> NewPixelShader() override {
        return std::make_unique<RecordingPixelShader>(log);
    }
    std::unique_ptr<engine::particles::Technique> NewTechnique() override {
        return std::make_unique<RecordingTechnique>(log);
    }
    void SaveAttributes(engine::particles::Pass const& pass) override {
        log.push_back("SaveAttributes textures=" + std::to_string(pass.textureCount));
    }
    void RestoreAttributes(engine::particles::Pass const&) override {
        log.push_back("RestoreAttributes");
    }

    // The lines that start with `prefix`.
    Log calls(std::string const& prefix) const {
        Log out;
        for (std::string const& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    Log log;
    int colorMode = 1;
};

} // namespace particletest
