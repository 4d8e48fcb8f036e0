#include "platform/render/FrameCapture.h"

#include "platform/gl/FrameReadback.h"
#include "platform/render/RasterImage.h"

#include <utility>

namespace engine {

bool captureFrame(RasterImage& image) {
    FramePixels frame = readFramePixels();
    if (frame.empty()) return false;
    return image.initWithPixels(frame.width, frame.height, 4, std::move(frame.rgba));
}

bool saveFramePNG(std::string const& path) {
    RasterImage image;
    return captureFrame(image) && image.saveToPNG(path);
}

} // namespace engine
