/*
 * Registers the two programs that the area's surface sprite selects by name, both built on one
 * shared vertex stage that hands on coordinates and colour.
 */
#include "area/scene/AreaShaders.h"

#include "platform/gl/ShaderCache.h"

namespace Morvik::Area {

namespace {

constexpr char kVertex[] = R"(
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

// With fPower at 0.66 a pixel keeps 34% of its own colour; the tint multiplies afterwards, so it
// still colours the greyed part.
constexpr char kMorok[] = R"(
precision mediump float;
varying vec2 vUV;
varying lowp vec4 vTint;
uniform sampler2D uTexture;
uniform float fPower;
void main() {
    vec4 c = texture2D(uTexture, vUV);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 dark = mix(c.rgb, vec3(grey), fPower) * vTint.rgb;
    gl_FragColor = vec4(dark, c.a * vTint.a);
}
)";

// The shade is 0 up to radius and 1 from radius + width on. Width must stay above zero, since
// smoothstep is undefined for equal edges.
constexpr char kFlashlight[] = R"(
precision mediump float;
varying vec2 vUV;
varying lowp vec4 vTint;
uniform sampler2D uTexture;
uniform vec2 center;
uniform vec2 aspect;
uniform vec3 redColor;
uniform float width;
uniform float radius;
void main() {
    vec4 c = vTint * texture2D(uTexture, vUV);
    float d = length((vUV - center) * aspect);
    float shade = smoothstep(radius, radius + width, d);
    gl_FragColor = vec4(mix(c.rgb, c.rgb * redColor, shade), c.a);
}
)";

} // namespace

void ensureAreaShaders() {
    auto& cache = engine::ShaderCache::shared();
    if (!cache.getProgram(kMorokShader)) cache.addProgram(kMorokShader, kVertex, kMorok);
    if (!cache.getProgram(kFlashlightShader))
        cache.addProgram(kFlashlightShader, kVertex, kFlashlight);
}

} // namespace Morvik::Area
