#include "platform/gl/GLState.h"

#include "platform/gl/GLContext.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kTrackedAttribs = 8;

// Each remembered value carries whether it is known: after invalidate() the
// cache assumes nothing.
template <class T> struct Known {
    T value{};
    bool known = false;

    bool is(T const& v) const { return known && value == v; }
    void set(T const& v) {
        value = v;
        known = true;
    }
};

struct State {
    Known<GLuint> textures[GLState::kMaxTextureUnits];
    Known<int> activeUnit;
    Known<GLuint> program;
    Known<bool> blend;
    Known<BlendFunc> blendFunc;
    Known<unsigned> attribs;
    Known<bool> scissor;
};

State& state() {
    static State s;
    return s;
}

void (*queuedDrawer)() = nullptr;
bool drawsQueued = false;

bool live() {
    return GLContext::shared().isValid();
}

void activeUnit(int unit) {
    State& s = state();
    if (s.activeUnit.is(unit)) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    s.activeUnit.set(unit);
}

} // namespace

void GLState::bindTexture2DN(int unit, GLuint name) {
    if (unit < 0 || unit >= kMaxTextureUnits || !live()) return;
    State& s = state();
    if (s.textures[unit].is(name)) return;
    activeUnit(unit);
    glBindTexture(GL_TEXTURE_2D, name);
    s.textures[unit].set(name);
}

void GLState::activeTexture(int unit) {
    if (unit < 0 || unit >= kMaxTextureUnits || !live()) return;
    activeUnit(unit);
}

int GLState::getActiveTexture() {
    return state().activeUnit.value;
}

GLuint GLState::getBoundTexture2D(int unit) {
    if (unit < 0 || unit >= kMaxTextureUnits) return 0;
    return state().textures[unit].value;
}

void GLState::deleteTexture(GLuint name) {
    if (name == 0 || !live()) return;
    for (auto& t : state().textures)
        if (t.value == name) t.set(0);
    glDeleteTextures(1, &name);
}

void GLState::useProgram(GLuint program) {
    if (!live()) return;
    State& s = state();
    if (s.program.is(program)) return;
    glUseProgram(program);
    s.program.set(program);
}

GLuint GLState::getCurrentProgram() {
    return state().program.value;
}

void GLState::deleteProgram(GLuint program) {
    if (program == 0 || !live()) return;
    if (state().program.value == program) state().program.set(0);
    glDeleteProgram(program);
}

void GLState::setBlendEnabled(bool on) {
    if (!live()) return;
    State& s = state();
    if (s.blend.is(on)) return;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    s.blend.set(on);
}

bool GLState::isBlendEnabled() {
    return state().blend.value;
}

void GLState::blendFunc(GLenum src, GLenum dst) {
    if (!live()) return;
    State& s = state();
    BlendFunc f{src, dst};
    if (s.blendFunc.is(f)) return;
    glBlendFunc(src, dst);
    s.blendFunc.set(f);
}

BlendFunc GLState::getBlendFunc() {
    return state().blendFunc.value;
}

void GLState::enableVertexAttribs(unsigned flags) {
    if (!live()) return;
    State& s = state();
    flags &= (1u << kTrackedAttribs) - 1;
    if (s.attribs.is(flags)) return;
    unsigned before = s.attribs.known ? s.attribs.value : ~flags;
    for (GLuint i = 0; i < kTrackedAttribs; ++i) {
        unsigned bit = 1u << i;
        if ((before & bit) == (flags & bit)) continue;
        (flags & bit) ? glEnableVertexAttribArray(i) : glDisableVertexAttribArray(i);
    }
    s.attribs.set(flags);
}

void GLState::setScissorEnabled(bool on) {
    if (!live()) return;
    State& s = state();
    if (s.scissor.is(on)) return;
    drawQueued();
    on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    s.scissor.set(on);
}

bool GLState::isScissorEnabled() {
    return state().scissor.value;
}

void GLState::setDefaultStates(bool on) {
    if (on) {
        setBlendEnabled(true);
        blendFunc(kBlendAlpha);
        activeUnit(0);
    } else {
        setBlendEnabled(false);
    }
}

void GLState::setQueuedDrawer(void (*draw)()) {
    queuedDrawer = draw;
}

void GLState::drawQueued() {
    if (queuedDrawer) queuedDrawer();
}

void GLState::setDrawsQueued(bool open) {
    drawsQueued = open;
}

bool GLState::areDrawsQueued() {
    return drawsQueued && queuedDrawer;
}

void GLState::invalidate() {
    state() = State{};
}

void GLState::resync() {
    invalidate();
    if (!live()) return;
    State& s = state();
    GLint value = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
    int active = value - GL_TEXTURE0;
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    units = std::min<GLint>(units, kMaxTextureUnits);
    for (int unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
        s.textures[unit].set(static_cast<GLuint>(value));
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(std::max(active, 0)));
    s.activeUnit.set(std::max(active, 0));
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    s.program.set(static_cast<GLuint>(value));
    s.blend.set(glIsEnabled(GL_BLEND) == GL_TRUE);
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    s.blendFunc.set({static_cast<GLenum>(src), static_cast<GLenum>(dst)});
    s.scissor.set(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE);
    unsigned attribs = 0;
    for (GLuint i = 0; i < kTrackedAttribs; ++i) {
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &value);
        if (value) attribs |= 1u << i;
    }
    s.attribs.set(attribs);
}

} // namespace engine
