// A decoded picture in memory: what PNG and JPEG files from the package, the
// downloads and the SWF kit become before they turn into textures, and what
// a frame read back becomes before it is written as a PNG. Pixels are 8 bits
// per channel, RGB or RGBA, rows from the top of the picture first, never
// premultiplied by alpha (PNG and JPEG store them straight).
//
// The bytes come from outside: every decoder checks the header against the
// data it has, caps the size (kMaxImageSide per side, kMaxImagePixels in
// all; a JPEG also by its memory), never reads past the buffer and fails
// with no pixels rather than half a picture. Any thread; an image is used
// by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

constexpr int kMaxImageSide = 16384;
constexpr std::size_t kMaxImagePixels = std::size_t{64} << 20;

// The most a JPEG decode may hold at once, in bytes (64 MiB unless set): its
// RGB rows, and the coefficient buffers of a progressive picture. A header
// that claims more is refused before libjpeg allocates anything for it.
void setJpegMemoryLimit(std::size_t bytes);
std::size_t getJpegMemoryLimit();

class RasterImage {
public:
    enum class Format { JPEG, PNG, RawData };

    // Decodes `size` bytes. For RawData the bytes are RGBA8 rows, top first,
    // of width × height pixels (bitsPerComponent 8, the only depth); PNG and
    // JPEG take their size from the file and ignore the three numbers. False,
    // with no pixels, when the bytes do not decode.
    bool initWithImageData(void const* data, std::size_t size, Format format, int width = 0,
                           int height = 0, int bitsPerComponent = 8);
    // Takes ready pixels of 3 or 4 channels.
    bool initWithPixels(int width, int height, int channels, std::vector<std::uint8_t> pixels);

    bool hasPixels() const { return !pixels_.empty(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // 3 (RGB) or 4 (RGBA).
    int getChannels() const { return channels_; }
    bool hasAlpha() const { return channels_ == 4; }
    std::vector<std::uint8_t> const& getPixels() const { return pixels_; }

    // The picture as a PNG file's bytes; empty without pixels.
    std::vector<std::uint8_t> encodePNG() const;
    bool saveToPNG(std::string const& path) const;

private:
    void clear();

    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
