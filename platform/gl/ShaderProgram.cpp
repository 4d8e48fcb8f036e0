/*
 * Compiles and links one GL program, records its active uniforms and uploads values to them.
 * build() fills the uniform table and notes the context generation; use() compares that generation
 * with the live one and builds again when they differ. The setters look a name up in the table and
 * check its type, so an unknown name ends before any GL call. Making a program current and
 * deleting a finished one go through GLState, which keeps its cached program in step.
 */
#include "platform/gl/ShaderProgram.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// GL counts the terminator in the length, so 1 means an empty log. The extra byte keeps the text
// terminated, and the conversion to a string stops at the first null.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Matrices, samplers and integer types give 0, which can't match the count of 1 to 4 that
// setUniform() accepts.
int floatsOf(GLenum type) {
    switch (type) {
    case GL_FLOAT:
        return 1;
    case GL_FLOAT_VEC2:
        return 2;
    case GL_FLOAT_VEC3:
        return 3;
    case GL_FLOAT_VEC4:
        return 4;
    default:
        return 0;
    }
}

} // namespace

GLuint compileShader(GLenum type, std::string const& source, std::string* log) {
    if (!GLContext::shared().isValid()) {
        if (log) *log = "no GL context";
        return 0;
    }
    GLuint shader = glCreateShader(type);
    if (shader == 0) return 0;
    char const* text = source.c_str();
    // With an explicit length GL reads exactly the string's size and does not look for a
    // terminator.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object and has to be read before the shader is deleted.
        if (log) *log = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Attribute locations take effect only at the next link, so they are bound before glLinkProgram.
// Binding a name the shaders lack is no error, which lets the fill program, with only vPosition,
// pass through the same four calls. On failure the program is left for the caller to delete.
bool linkProgram(GLuint program, std::string* log) {
    glBindAttribLocation(program, kAttribPosition, "vPosition");
    glBindAttribLocation(program, kAttribTexCoord, "vTexCoord");
    glBindAttribLocation(program, kAttribColor, "vColor");
    glBindAttribLocation(program, kAttribTexRect, "vTexRect");
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE && log) *log = infoLog(program, true);
    return ok == GL_TRUE;
}

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
    release();
}

// Releases the earlier program first, so after a failed build isValid() is false and the old
// program is gone too.
bool ShaderProgram::build() {
    release();
    log_.clear();
    std::string vertexLog, fragmentLog;
    GLuint vs = compileShader(GL_VERTEX_SHADER, vertexSource_, &vertexLog);
    // The fragment shader is compiled only once the vertex shader has succeeded, so the log names
    // a single stage.
    GLuint fs = vs ? compileShader(GL_FRAGMENT_SHADER, fragmentSource_, &fragmentLog) : 0;
    if (!vs || !fs) {
        log_ =
            name_ + ": " + (vs ? "fragment shader: " + fragmentLog : "vertex shader: " + vertexLog);
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    std::string linkLog;
    bool linked = linkProgram(program, &linkLog);
    // The program keeps what it needs; the shaders go once it is linked.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!linked) {
        log_ = name_ + ": link: " + linkLog;
        glDeleteProgram(program);
        return false;
    }
    // Both fields are set before the sampler is initialised below. setUniformInt() calls use(),
    // which would otherwise find no current program and call build() again without end.
    program_ = program;
    generation_ = GLContext::shared().getGeneration();

    GLint count = 0, longest = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The reported maximum includes the terminator; the added byte also keeps the buffer from
    // being empty when there are no uniforms.
    std::vector<char> buffer(static_cast<std::size_t>(longest) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), longest, &length, &size, &type,
                           buffer.data());
        std::string uniformName(buffer.data(), static_cast<std::size_t>(length));
        // An array answers as "name[0]"; it is set by its plain name.
        if (uniformName.size() > 3 && uniformName.ends_with("[0]"))
            uniformName.resize(uniformName.size() - 3);
        GLint location = glGetUniformLocation(program, uniformName.c_str());
        // Built-in uniforms such as gl_DepthRange can be active but have location -1, so they are
        // left out.
        if (location >= 0) uniforms_[uniformName] = {location, type};
    }
    // Samplers read unit 0 unless a caller says otherwise.
    if (hasUniform(kUniformTexture)) setUniformInt(kUniformTexture, 0);
    return true;
}

// Builds when there is no program yet, after release(), or when the context generation has moved
// on. A failed build leaves program_ at 0, so the next call tries again.
bool ShaderProgram::use() {
    if (!GLContext::shared().isValid()) return false;
    if (program_ == 0 || generation_ != GLContext::shared().getGeneration()) {
        if (!build()) return false;
    }
    GLState::useProgram(program_);
    return true;
}

// Answers from the table of the last build, which is empty before build() and after release().
bool ShaderProgram::hasUniform(std::string const& name) const {
    return uniforms_.find(name) != uniforms_.end();
}

// `count` is the number of floats in one value, so a vec3 takes exactly 3. The 1 given to GL is
// the number of elements: for an array uniform only element 0 is written.
bool ShaderProgram::setUniform(std::string const& name, float const* values, int count) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end() || !values || count < 1 || count > 4) return false;
    if (floatsOf(it->second.type) != count || !use()) return false;
    GLint location = it->second.location;
    switch (count) {
    case 1:
        glUniform1fv(location, 1, values);
        break;
    case 2:
        glUniform2fv(location, 1, values);
        break;
    case 3:
        glUniform3fv(location, 1, values);
        break;
    default:
        glUniform4fv(location, 1, values);
        break;
    }
    return true;
}

bool ShaderProgram::setUniformMatrix4(std::string const& name, Matrix4 const& matrix) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end() || it->second.type != GL_FLOAT_MAT4 || !use()) return false;
    // OpenGL ES 2.0 accepts only GL_FALSE for transpose, so matrix.m has to be in column order.
    glUniformMatrix4fv(it->second.location, 1, GL_FALSE, matrix.m);
    return true;
}

// The value for a sampler is a texture unit number, not a texture name. The type is checked after
// use(), so a call refused for its type still leaves the program current.
bool ShaderProgram::setUniformInt(std::string const& name, int value) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end() || !use()) return false;
    GLenum type = it->second.type;
    if (type != GL_INT && type != GL_SAMPLER_2D && type != GL_SAMPLER_CUBE && type != GL_BOOL)
        return false;
    glUniform1i(it->second.location, value);
    return true;
}

// Uniform values belong to the program object, so each program remembers its own last matrix and
// uploads only a different one. Setting the matrix directly with setUniformMatrix4() leaves that
// memory untouched, and a later call here may then skip an upload.
void ShaderProgram::loadMVP() {
    Matrix4 mvp = MatrixStack::modelViewProjection();
    // Use first: a rebuild forgets what was uploaded.
    if (!use()) return;
    if (hasLastMVP_ && lastMVP_ == mvp) return;
    if (setUniformMatrix4(kUniformMVP, mvp)) {
        lastMVP_ = mvp;
        hasLastMVP_ = true;
    }
}

// A name from an older context is only forgotten: in the live context the same number may belong
// to another program. The remembered matrix goes too, since a newly linked program starts with its
// uniforms at zero.
void ShaderProgram::release() {
    if (program_ != 0 && generation_ == GLContext::shared().getGeneration())
        GLState::deleteProgram(program_);
    program_ = 0;
    uniforms_.clear();
    hasLastMVP_ = false;
}

} // namespace engine
