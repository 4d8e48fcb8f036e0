// The two shaders the location screen draws its composed picture with: the
// dark "areamorok" (the picture greyed by "fPower" and tinted by the
// sprite's colour) and "areaflashlight" (the picture seen through a round
// light at "center", "radius" and "aspect", the rest darkened to
// "redColor", with a soft edge of "width"). A package may ship its own
// programs under these names; otherwise ours are added. GL thread.
#pragma once

namespace Morvik::Area {

inline constexpr char kMorokShader[] = "areamorok";
inline constexpr char kFlashlightShader[] = "areaflashlight";

void ensureAreaShaders();

} // namespace Morvik::Area
