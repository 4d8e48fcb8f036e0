/*
 * Writes GLSL text from a kit material, compiles it and links the result into a GL program.
 * ParticleShaderSource composes the two sources through Lines, and Generate on each shader object
 * compiles its own. A technique's Generate then looks both shaders up on the device, so they must
 * have been generated first; it attaches them, fixes the attribute slots, links, and reads the
 * uniform locations. The two sources and the technique agree by name, so an attribute, varying or
 * sampler renamed in one place must be renamed in the others.
 */
#include "animation/particles/ParticleShaders.h"

#include "platform/base/AndroidLog.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/gl/ShaderProgram.h"

#include <vector>

namespace particles = engine::particles;

namespace {

constexpr char const* kEnd = "\r\n";

// Builds a source a line at a time.
struct Lines {
    std::string text;
    Lines& operator<<(std::string_view line) {
        text += line;
        text += kEnd;
        return *this;
    }
};

// Set and stage indexes are written as one character from '0' on.
std::string indexed(std::string_view head, int i, std::string_view tail = ";") {
    // The single character holds for i from 0 to 9; 10 would give ':' and break the name. Calls
    // nest through tail, so a line can carry its index twice.
    std::string line(head);
    line += static_cast<char>('0' + i);
    line += tail;
    return line;
}

bool live() {
    return engine::GLContext::shared().isValid();
}

// An argument's source: 0 the colour so far, 1 the vertex colour, any other
// value the stage's texture sample.
char const* sourceName(int argument) {
    return argument == 0 ? "color" : argument == 1 ? "colorVarying" : "colorTex";
}

bool isTexture(int argument) {
    return argument != 0 && argument != 1;
}

// Writes the statements of one combine operation on the whole vector (part empty) or on the
// components part names. Operation 4 with part ".w" gives color.w = arg1.w * arg2.w; and then
// color.w = color.w + color.w; which doubles the product. A value outside 0 to 4 takes the default
// and multiplies by four.
void operation(Lines& out, int op, std::string_view part) {
    std::string const c = "color" + std::string(part), a = "arg1" + std::string(part),
                      b = "arg2" + std::string(part);
    switch (op) {
    case 0:
        out << c + " = " + a + ";";
        break;
    case 1:
        out << c + " = " + a + " + " + b + ";";
        break;
    case 2:
        out << c + " = " + a + " - " + b + ";";
        break;
    case 3:
        out << c + " = " + a + " * " + b + ";";
        break;
    case 4:
        out << c + " = " + a + " * " + b + ";" << c + " = " + c + " + " + c + ";";
        break;
    default:
        out << c + " = " + a + " * " + b + ";" << c + " = " + c + " * 4.0;";
        break;
    }
}

void stage(Lines& out, particles::StageRecord const& s, int i) {
    // The second argument counts only when its operation reads it, since operation 0 uses arg1
    // alone. One sample serves the whole stage. For i = 1 the line is colorTex =
    // texture2D(texture1, textureCoordinate1); so a sampling stage i needs more than i texture
    // sets for the vertex shader to supply that varying.
    if (isTexture(s.colorArg1) || isTexture(s.alphaArg1) ||
        (s.colorOp != 0 && isTexture(s.colorArg2)) || (s.alphaOp != 0 && isTexture(s.alphaArg2)))
        out << indexed("colorTex = texture2D(texture", i, indexed(", textureCoordinate", i, ");"));

    // Both arguments are copied out before color is written, so a stage that reads color gets the
    // previous stage's result, even for an alpha computed after the rgb part.
    char const* const rgb1 = sourceName(s.colorArg1);
    char const* const alpha1 = sourceName(s.alphaArg1);
    if (std::string_view(rgb1) == alpha1)
        out << std::string("arg1 = ") + rgb1 + ";";
    else
        out << std::string("arg1.xyz = ") + rgb1 + ".xyz;"
            << std::string("arg1.w = ") + alpha1 + ".w;";

    char const* const rgb2 = sourceName(s.colorArg2);
    char const* const alpha2 = sourceName(s.alphaArg2);
    // An operation of 0 leaves its half of arg2 unwritten; with both at 0 nothing is emitted here.
    if (s.colorOp != 0 && s.alphaOp != 0 && std::string_view(rgb2) == alpha2) {
        out << std::string("arg2 = ") + rgb2 + ";";
    } else {
        if (s.colorOp != 0) out << std::string("arg2.xyz = ") + rgb2 + ".xyz;";
        if (s.alphaOp != 0) out << std::string("arg2.w = ") + alpha2 + ".w;";
    }

    // Different operations need split statements: colorOp 3 with alphaOp 0 gives color.xyz =
    // arg1.xyz * arg2.xyz; and color.w = arg1.w;
    if (s.colorOp == s.alphaOp) {
        operation(out, s.colorOp, "");
    } else {
        operation(out, s.colorOp, ".xyz");
        operation(out, s.alphaOp, ".w");
    }
}

// Creates, compiles and checks a shader; one that fails is logged and kept.
GLuint compiled(GLenum type, std::string const& source) {
    if (!live()) return 0;
    GLuint const shader = glCreateShader(type);
    if (shader == 0) return 0;
    char const* text = source.c_str();
    GLint const length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
        // One extra zero byte keeps the log a terminated string, even when GL reports no log at
        // all.
        std::vector<char> log(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
        if (size > 0) glGetShaderInfoLog(shader, size, nullptr, log.data());
        android::logWrite(android::LogError, "particles",
                          std::string("particle shader does not compile: ") + log.data());
    }
    return shader;
}

} // namespace

OPENGL_SHADER::~OPENGL_SHADER() {
    // A shader name means nothing once its context is gone, so it is deleted only in a valid one.
    // GL keeps a shader that is still attached until the program lets go of it.
    if (shader != 0 && live()) glDeleteShader(shader);
}

std::string ParticleShaderSource::vertex(particles::VertexFormat const& format) {
    Lines out;
    out << "attribute vec2 position;";
    if (format.color) out << "attribute vec4 color;";
    for (int i = 0; i < format.textureSets; ++i)
        out << indexed("attribute vec2 inputTextureCoordinate", i);
    out << "uniform mat4 ModelViewProjectionMatrix;";
    if (format.color) out << "varying vec4 colorVarying;";
    for (int i = 0; i < format.textureSets; ++i)
        out << indexed("varying vec2 textureCoordinate", i);
    out << "void main()"
        << "{";
    out << "gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);";
    if (format.color) out << "colorVarying = color;";
    for (int i = 0; i < format.textureSets; ++i)
        out << indexed("textureCoordinate", i, indexed(" = inputTextureCoordinate", i));
    out << "}";
    return std::move(out.text);
}

std::string ParticleShaderSource::pixel(particles::Material const& material) {
    int const textures = static_cast<int>(material.stages.size());
    Lines out;
    out << "#ifdef GL_ES"
        << "// define default precision for float, vec, mat."
        << "precision lowp float;"
        << "#endif";
    // Without a vertex colour a stage that reads it reads opaque white,
    // which leaves what it modulates as it is; left undeclared, the name
    // would keep the shader from compiling.
    if (material.format.color)
        out << "varying vec4 colorVarying;";
    else
        out << "const vec4 colorVarying = vec4(1.0, 1.0, 1.0, 1.0);";
    out << "#ifdef GL_ES";
    for (int i = 0; i < textures; ++i) out << indexed("varying lowp vec2 textureCoordinate", i);
    out << "#else";
    for (int i = 0; i < textures; ++i) out << indexed("varying vec2 textureCoordinate", i);
    out << "#endif";
    for (int i = 0; i < textures; ++i) out << indexed("uniform sampler2D texture", i);
    out << "void main()"
        << "{";
    if (textures == 0) {
        out << "gl_FragColor = colorVarying;";
    } else {
        out << "vec4 color;"
            << "vec4 arg1;"
            << "vec4 arg2;"
            << "vec4 colorTex;";
        for (int i = 0; i < textures; ++i) {
            // Puts a bare line break before each stage; it belongs to the fixed text of the
            // source.
            out << "";
            stage(out, material.stages[i], i);
        }
        out << "gl_FragColor = color;";
    }
    if (material.alphaTest)
        out << "#ifndef GL_ES"
            << "if (gl_FragColor.w==0.0)"
            << "discard;"
            << "#endif";
    out << "}";
    return std::move(out.text);
}

void ParticleVertexShader::Generate(particles::Material const& material, particles::Device&) {
    source_ = ParticleShaderSource::vertex(material.format);
    shader = compiled(GL_VERTEX_SHADER, source_);
}

void ParticlePixelShader::Generate(particles::Material const& material, particles::Device&) {
    source_ = ParticleShaderSource::pixel(material);
    shader = compiled(GL_FRAGMENT_SHADER, source_);
}

ParticleTechnique::~ParticleTechnique() {
    if (program != 0) engine::GLState::deleteProgram(program);
}

void ParticleTechnique::Generate(particles::Material const& material, particles::Device& device) {
    if (!live()) return;
    program = glCreateProgram();
    if (program == 0) return;
    auto const* vertex =
        dynamic_cast<ParticleVertexShader*>(device.getVertexShader(getVertexShader()));
    auto const* pixel = dynamic_cast<ParticlePixelShader*>(device.getPixelShader(getPixelShader()));
    if (vertex && vertex->shader) glAttachShader(program, vertex->shader);
    if (pixel && pixel->shader) glAttachShader(program, pixel->shader);
    // Attribute slots take effect at the link, so they are bound before it. They match
    // ParticleVertexBuffer::Set: texture set 1, for example, sits in slot 3.
    glBindAttribLocation(program, 0, "position");
    if (material.format.color) glBindAttribLocation(program, 1, "color");
    for (int i = 0; i < material.format.textureSets; ++i)
        glBindAttribLocation(program, static_cast<GLuint>(i + 2),
                             indexed("inputTextureCoordinate", i, "").c_str());
    std::string log;
    if (!engine::linkProgram(program, &log))
        android::logWrite(android::LogError, "particles", "particle program does not link: " + log);
    // Locations are known only after linking. A uniform that is missing or unused gives -1, which
    // the glUniform calls ignore.
    mvpLocation = glGetUniformLocation(program, "ModelViewProjectionMatrix");
    if (material.format.textureSets > 0) {
        textureLocationCount = material.format.textureSets;
        textureLocations =
            std::make_unique<GLint[]>(static_cast<std::size_t>(textureLocationCount));
        for (int i = 0; i < textureLocationCount; ++i)
            textureLocations[i] = glGetUniformLocation(program, indexed("texture", i, "").c_str());
    }
}
