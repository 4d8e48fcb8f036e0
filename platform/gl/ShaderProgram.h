// One GLSL ES program of the engine: the built-in sprite, "fill" and
// "texture" programs and the ones the client loads by name from the
// package's shader files (ShaderCache). It keeps its sources, so it is
// rebuilt in place after a context loss and holders keep their pointer.
//
// Every program binds its inputs to the same slots: attribute "vPosition"
// (kAttribPosition), "vTexCoord" (kAttribTexCoord), "vColor" (kAttribColor),
// "vTexRect" (kAttribTexRect: the repeat program's rectangle); the
// model-view-projection matrix is the uniform "uMVPMatrix", the sampler
// "uTexture", the draw colour "uColor". A uniform is set only when the linked
// program has it under that name and type; any other is skipped without a GL
// call, so a program that drops one costs no GL error. GL thread only.
#pragma once

#include "platform/engine/Matrix4.h"
#include "platform/gl/GL.h"

#include <string>
#include <unordered_map>

namespace engine {

// Compiles one shader; 0 on failure with the compiler's log in `log`.
GLuint compileShader(GLenum type, std::string const& source, std::string* log = nullptr);
// Links `program` (attribute slots bound first); false with the log on failure.
bool linkProgram(GLuint program, std::string* log = nullptr);

class ShaderProgram {
public:
    static constexpr char const* kUniformMVP = "uMVPMatrix";
    static constexpr char const* kUniformTexture = "uTexture";
    static constexpr char const* kUniformColor = "uColor";

    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram const&) = delete;
    ShaderProgram& operator=(ShaderProgram const&) = delete;

    std::string const& getName() const { return name_; }

    // Compiles and links against the current context, replacing any earlier
    // build. False with the reason in getLog().
    bool build();
    bool isValid() const { return program_ != 0; }
    GLuint getProgram() const { return program_; }
    std::string const& getLog() const { return log_; }

    // Makes it current, rebuilding it first when it was made in an older
    // context. False when it cannot be built.
    bool use();

    bool hasUniform(std::string const& name) const;
    // 1 to 4 floats into a float, vec2, vec3 or vec4 uniform; makes the
    // program current. False (and no GL call) when the program lacks it or
    // the count does not match its type.
    bool setUniform(std::string const& name, float const* values, int count);
    bool setUniform(std::string const& name, float x) { return setUniform(name, &x, 1); }
    bool setUniformMatrix4(std::string const& name, Matrix4 const& matrix);
    bool setUniformInt(std::string const& name, int value);
    // The matrix stacks' current projection × model-view into "uMVPMatrix".
    void loadMVP();

    // Forgets the GL program; deletes it only when it belongs to the live
    // context.
    void release();

private:
    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
    };

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string log_;
    GLuint program_ = 0;
    unsigned generation_ = 0;
    std::unordered_map<std::string, Uniform> uniforms_;
    Matrix4 lastMVP_;
    bool hasLastMVP_ = false;
};

} // namespace engine
