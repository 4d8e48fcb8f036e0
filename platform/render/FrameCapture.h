// Saving the drawn frame as a PNG file, for the host program's screenshots
// and for tests that keep what they saw. The picture is the frame as the
// screen shows it (top row first). GL thread only.
#pragma once

#include <string>

namespace engine {

class RasterImage;

// The current frame as an RGBA image; false without a GL context.
bool captureFrame(RasterImage& image);
// Writes the current frame to `path`; false when there is no frame or the
// file cannot be written.
bool saveFramePNG(std::string const& path);

} // namespace engine
