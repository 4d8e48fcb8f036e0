// The GLSL the particle kit's materials are drawn with. For each material the
// kit asks the render device for a vertex shader (position, an optional
// vertex colour, N texture-coordinate sets), a pixel shader (the material's
// texture stages combined in order: select, add, subtract, modulate,
// modulate twice, modulate four times) and a technique that links the two.
// The sources are fixed to the byte, every line ending "\r\n", with branches
// for OpenGL ES (precision) and desktop GL (the alpha test). A material
// without a vertex colour reads it as opaque white. A shader that
// does not compile or a program that does not link is logged by the
// engine's checks and used all the same. GL thread only.
#pragma once

#include "platform/gl/GL.h"
#include "platform/particles/Device.h"

#include <memory>
#include <string>

// Owns one GL shader object; 0 when none.
struct OPENGL_SHADER {
    OPENGL_SHADER() = default;
    ~OPENGL_SHADER();
    OPENGL_SHADER(OPENGL_SHADER const&) = delete;
    OPENGL_SHADER& operator=(OPENGL_SHADER const&) = delete;

    GLuint shader = 0;
};

namespace ParticleShaderSource {
// The sources as the shaders generate them.
std::string vertex(engine::particles::VertexFormat const& format);
std::string pixel(engine::particles::Material const& material);
} // namespace ParticleShaderSource

class ParticleVertexShader : public engine::particles::VertexShader, public OPENGL_SHADER {
public:
    void Generate(engine::particles::Material const& material,
                  engine::particles::Device& device) override;
};

class ParticlePixelShader : public engine::particles::PixelShader, public OPENGL_SHADER {
public:
    void Generate(engine::particles::Material const& material,
                  engine::particles::Device& device) override;
};

class ParticleTechnique : public engine::particles::Technique {
public:
    ParticleTechnique() = default;
    ~ParticleTechnique() override;

    void Generate(engine::particles::Material const& material,
                  engine::particles::Device& device) override;

    GLuint program = 0;
    GLint mvpLocation = -1;
    // One sampler location a texture-coordinate set; null without sets.
    std::unique_ptr<GLint[]> textureLocations;
    int textureLocationCount = 0;
};
