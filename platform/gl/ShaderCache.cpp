/*
 * Hands out shader programs by name, built on first request and shared afterwards. A lookup tries
 * the programs already held, then the names known to fail, then the built-in sources, and last a
 * pair of package files, so a file with a built-in name is not read. addProgram() files the
 * outcome under the name, in either the program map or the missing map but not both. reloadAll()
 * rebuilds the same objects in place, so pointers held by callers stay usable.
 */
#include "platform/gl/ShaderCache.h"

#include "platform/base/FileUtils.h"

namespace engine {

namespace {

// Paired below with three fragment shaders, so vUV and vTint have to keep the names and types
// those declare.
constexpr char const* kSpriteVertex = R"(
attribute vec4 vPosition;
attribute vec2 vTexCoord;
attribute vec4 vColor;
uniform mat4 uMVPMatrix;
varying vec2 vUV;
varying lowp vec4 vTint;
void main() {
    gl_Position = uMVPMatrix * vPosition;
    vUV = vTexCoord;
    vTint = vColor;
}
)";

constexpr char const* kSpriteFragment = R"(
precision mediump float;
varying vec2 vUV;
varying lowp vec4 vTint;
uniform sampler2D uTexture;
void main() {
    gl_FragColor = vTint * texture2D(uTexture, vUV);
}
)";

// The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes a grey of 0.299.
// The tint is multiplied in before the sum and therefore changes the brightness; alpha passes
// through unweighted.
constexpr char const* kGreyFragment = R"(
precision mediump float;
varying vec2 vUV;
varying lowp vec4 vTint;
uniform sampler2D uTexture;
void main() {
    vec4 c = vTint * texture2D(uTexture, vUV);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

// The repeat runs from vTexRect.xy over vTexRect.zw once per whole unit of
// vTexCoord. A quad passed through has the whole texture as its rectangle
// and coordinates below 1, which fract() and the rectangle leave exact. The
// sampled place is computed, not interpolated, so it wants full precision
// where the device has it: half precision misses texels of a large atlas.
constexpr char const* kSpriteRepeatVertex = R"(
attribute vec4 vPosition;
attribute vec2 vTexCoord;
attribute vec4 vColor;
attribute vec4 vTexRect;
uniform mat4 uMVPMatrix;
varying vec2 vRepeat;
varying vec4 vRect;
varying lowp vec4 vTint;
void main() {
    gl_Position = uMVPMatrix * vPosition;
    vRepeat = vTexCoord;
    vRect = vTexRect;
    vTint = vColor;
}
)";

constexpr char const* kSpriteRepeatFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vRepeat;
varying vec4 vRect;
varying lowp vec4 vTint;
uniform sampler2D uTexture;
void main() {
    gl_FragColor = vTint * texture2D(uTexture, vRect.xy + fract(vRepeat) * vRect.zw);
}
)";

// The sprite's corner colours alone: flat fills drawn as a batch of quads.
constexpr char const* kColorFragment = R"(
precision mediump float;
varying lowp vec4 vTint;
void main() {
    gl_FragColor = vTint;
}
)";

constexpr char const* kFillVertex = R"(
attribute vec4 vPosition;
uniform mat4 uMVPMatrix;
void main() {
    gl_Position = uMVPMatrix * vPosition;
}
)";

constexpr char const* kFillFragment = R"(
precision mediump float;
uniform vec4 uColor;
void main() {
    gl_FragColor = uColor;
}
)";

constexpr char const* kTextureVertex = R"(
attribute vec4 vPosition;
attribute vec2 vTexCoord;
uniform mat4 uMVPMatrix;
varying vec2 vUV;
void main() {
    gl_Position = uMVPMatrix * vPosition;
    vUV = vTexCoord;
}
)";

constexpr char const* kTextureFragment = R"(
precision mediump float;
varying vec2 vUV;
uniform sampler2D uTexture;
uniform vec4 uColor;
void main() {
    gl_FragColor = uColor * texture2D(uTexture, vUV);
}
)";

struct BuiltIn {
    char const* name;
    char const* vertex;
    char const* fragment;
};

// getProgram() compares the names in turn. A name without a row here is looked for in the package
// files instead.
constexpr BuiltIn kBuiltIns[] = {
    {ShaderCache::kSprite, kSpriteVertex, kSpriteFragment},
    {ShaderCache::kFill, kFillVertex, kFillFragment},
    {ShaderCache::kTexture, kTextureVertex, kTextureFragment},
    {ShaderCache::kBlackAndWhite, kSpriteVertex, kGreyFragment},
    {ShaderCache::kSpriteRepeat, kSpriteRepeatVertex, kSpriteRepeatFragment},
    {ShaderCache::kColor, kSpriteVertex, kColorFragment},
};

// Accepts 1 to 128 ASCII letters, digits, '_' or '-'. Dots and slashes are refused, so "../x"
// fails at its first character and no path is put together from it.
bool isSafeName(std::string const& name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Empty data gives an empty string, which getProgram() takes as having no shader. The size is
// passed along because the bytes need not end in a terminator.
std::string readText(std::string const& path) {
    Data data = FileUtils::shared().getFileData(path);
    return data.empty() ? std::string{} : std::string(data.bytes(), data.size());
}

} // namespace

ShaderCache& ShaderCache::shared() {
    // Never destroyed: see GLContext::shared.
    static ShaderCache* instance = new ShaderCache;
    return *instance;
}

std::shared_ptr<ShaderProgram> ShaderCache::getProgram(std::string const& name) {
    if (auto it = programs_.find(name); it != programs_.end()) return it->second;
    if (missing_.count(name)) return nullptr;
    for (BuiltIn const& b : kBuiltIns)
        if (name == b.name) return addProgram(name, b.vertex, b.fragment);
    // A name refused here falls through to missing_ like one without files.
    if (isSafeName(name)) {
        std::string vertex = readText("static/shaders/" + name + ".vsh");
        std::string fragment = readText("static/shaders/" + name + ".fsh");
        if (!vertex.empty() && !fragment.empty()) return addProgram(name, vertex, fragment);
    }
    // Without this entry each later request would read the files again. Only the presence of the
    // key counts; the stored value is not read.
    missing_[name] = true;
    return nullptr;
}

// Replacing makes a new object: holders of the earlier one keep that one, and reloadAll() no
// longer reaches it. A failed build also drops the earlier program of that name.
std::shared_ptr<ShaderProgram> ShaderCache::addProgram(std::string const& name,
                                                       std::string const& vertexSource,
                                                       std::string const& fragmentSource) {
    auto program = std::make_shared<ShaderProgram>(name, vertexSource, fragmentSource);
    if (!program->build()) {
        missing_[name] = true;
        programs_.erase(name);
        return nullptr;
    }
    missing_.erase(name);
    programs_[name] = program;
    return program;
}

// Clearing missing_ lets names that failed be tried again on their next request. A program that
// fails to rebuild stays in the map, and its use() attempts the build again.
void ShaderCache::reloadAll() {
    missing_.clear();
    for (auto& [name, program] : programs_) {
        program->release();
        program->build();
    }
}

// Drops only the cache's references. A program still held elsewhere lives on, and its GL object
// goes with the last holder.
void ShaderCache::clear() {
    programs_.clear();
    missing_.clear();
}

// The names come out sorted, as the map keeps them; those in missing_ are not among them.
std::vector<std::string> ShaderCache::getNames() const {
    std::vector<std::string> names;
    for (auto const& [name, program] : programs_) names.push_back(name);
    return names;
}

} // namespace engine
