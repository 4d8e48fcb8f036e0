#include "platform/render/PvrImage.h"

#include "platform/base/Ccz.h"
#include "platform/render/Pvrtc.h"
#include "platform/render/RasterImage.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kHeaderSize = 52;
constexpr std::uint32_t kTagV2 = 0x21525650;     // "PVR!"
constexpr std::uint32_t kVersionV3 = 0x03525650; // "PVR\3"
constexpr std::uint32_t kV2Mipmaps = 0x100;
constexpr std::uint32_t kV2Twiddled = 0x200;
constexpr std::uint32_t kV2CubeMap = 0x1000;
constexpr std::uint32_t kV2Volume = 0x4000;
constexpr std::uint32_t kV2Alpha = 0x8000;
constexpr std::uint32_t kV3Premultiplied = 0x02;

std::uint32_t le32(std::uint8_t const* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint16_t le16(std::uint8_t const* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void put16(std::uint8_t* p, unsigned v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

int fullChain(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side >>= 1) ++levels;
    return levels;
}

bool isPowerOfTwo(std::uint32_t v) {
    return v != 0 && (v & (v - 1)) == 0;
}

std::uint64_t levelBytes(PixelFormat format, int width, int height) {
    if (format == PixelFormat::PVRTC4) return pvrtcDataSize(width, height, false);
    if (format == PixelFormat::PVRTC2) return pvrtcDataSize(width, height, true);
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
           static_cast<std::uint64_t>(bitsPerPixel(format)) / 8;
}

// How a file's kind is read: the format it is kept in and whether the
// pixels must be rewritten on the way.
enum class Convert { None, FromBGRA8888, FromRGB555 };

struct Kind {
    PixelFormat format;
    Convert convert;
    bool alphaChannel;
};

bool v2Kind(std::uint32_t type, Kind& kind) {
    switch (type) {
    case 0x10:
        kind = {PixelFormat::RGBA4444, Convert::None, true};
        return true;
    case 0x11:
        kind = {PixelFormat::RGBA5551, Convert::None, true};
        return true;
    case 0x12:
        kind = {PixelFormat::RGBA8888, Convert::None, true};
        return true;
    case 0x13:
        kind = {PixelFormat::RGB565, Convert::None, false};
        return true;
    case 0x14:
        kind = {PixelFormat::RGBA5551, Convert::FromRGB555, false};
        return true;
    case 0x15:
        kind = {PixelFormat::RGB888, Convert::None, false};
        return true;
    case 0x16:
        kind = {PixelFormat::L8, Convert::None, false};
        return true;
    case 0x17:
        kind = {PixelFormat::LA88, Convert::None, true};
        return true;
    case 0x18:
        kind = {PixelFormat::PVRTC2, Convert::None, true};
        return true;
    case 0x19:
        kind = {PixelFormat::PVRTC4, Convert::None, true};
        return true;
    case 0x1A:
        kind = {PixelFormat::RGBA8888, Convert::FromBGRA8888, true};
        return true;
    case 0x1B:
        kind = {PixelFormat::A8, Convert::None, true};
        return true;
    default:
        return false;
    }
}

// Version 3 names uncompressed kinds by their channels, first to last, and
// the bits of each.
bool v3Kind(std::uint32_t names, std::uint32_t bits, Kind& kind) {
    struct Row {
        char channels[5];
        std::uint8_t bits[4];
        Kind kind;
    };
    static Row const rows[] = {
        {"rgba", {8, 8, 8, 8}, {PixelFormat::RGBA8888, Convert::None, true}},
        {"bgra", {8, 8, 8, 8}, {PixelFormat::RGBA8888, Convert::FromBGRA8888, true}},
        {"rgba", {4, 4, 4, 4}, {PixelFormat::RGBA4444, Convert::None, true}},
        {"rgba", {5, 5, 5, 1}, {PixelFormat::RGBA5551, Convert::None, true}},
        {"rgb", {5, 6, 5, 0}, {PixelFormat::RGB565, Convert::None, false}},
        {"rgb", {8, 8, 8, 0}, {PixelFormat::RGB888, Convert::None, false}},
        {"a", {8, 0, 0, 0}, {PixelFormat::A8, Convert::None, true}},
        {"l", {8, 0, 0, 0}, {PixelFormat::L8, Convert::None, false}},
        {"la", {8, 8, 0, 0}, {PixelFormat::LA88, Convert::None, true}},
    };
    for (Row const& row : rows) {
        bool match = true;
        for (int i = 0; i < 4 && match; ++i) {
            auto name = static_cast<std::uint8_t>(names >> (8 * i));
            auto depth = static_cast<std::uint8_t>(bits >> (8 * i));
            match = name == static_cast<std::uint8_t>(row.channels[i]) && depth == row.bits[i];
        }
        if (match) {
            kind = row.kind;
            return true;
        }
    }
    return false;
}

void convert(std::vector<std::uint8_t>& data, Convert how) {
    if (how == Convert::FromBGRA8888) {
        for (std::size_t i = 0; i + 3 < data.size(); i += 4) std::swap(data[i], data[i + 2]);
    } else if (how == Convert::FromRGB555) {
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
            unsigned v = le16(&data[i]);
            unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            put16(&data[i], (r << 11) | (g << 6) | (b << 1) | 1);
        }
    }
}

std::uint8_t widen(unsigned v, int bits) {
    unsigned max = (1u << bits) - 1;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
}

} // namespace

void PvrImage::clear() {
    format_ = PixelFormat::RGBA8888;
    premultiplied_ = hasAlpha_ = false;
    levels_.clear();
    data_.clear();
}

bool PvrImage::initWithData(void const* bytes, std::size_t size) {
    clear();
    if (!bytes || size < 4) return false;
    auto const* p = static_cast<std::uint8_t const*>(bytes);
    std::vector<char> inflated;
    auto parseInflated = [&] {
        return parse(reinterpret_cast<std::uint8_t const*>(inflated.data()), inflated.size());
    };
    if (std::memcmp(p, "CCZ!", 4) == 0)
        return inflateCCZ(p, size, inflated) != 0 && parseInflated();
    if (p[0] == 0x1F && p[1] == 0x8B)
        return inflateBounded(p, size, true, getInflateLimit(), inflated) && parseInflated();
    return parse(p, size);
}

bool PvrImage::parse(std::uint8_t const* bytes, std::size_t size) {
    bool ok = false;
    if (size >= kHeaderSize && le32(bytes) == kVersionV3)
        ok = parseV3(bytes, size);
    else if (size >= kHeaderSize && le32(bytes + 44) == kTagV2)
        ok = parseV2(bytes, size);
    if (!ok) clear();
    return ok;
}

bool PvrImage::parseV2(std::uint8_t const* bytes, std::size_t size) {
    std::uint32_t headerSize = le32(bytes), height = le32(bytes + 4), width = le32(bytes + 8);
    std::uint32_t mipmaps = le32(bytes + 12), flags = le32(bytes + 16);
    std::uint32_t dataSize = le32(bytes + 20), alphaMask = le32(bytes + 40);
    std::uint32_t surfaces = le32(bytes + 48);
    Kind kind;
    if (headerSize != kHeaderSize || !v2Kind(flags & 0xFF, kind)) return false;
    if ((flags & (kV2CubeMap | kV2Volume)) || surfaces > 1) return false;
    // Only PVRTC is stored twiddled; other twiddled data would show scrambled.
    if ((flags & kV2Twiddled) && !isCompressed(kind.format)) return false;
    if (dataSize > size - kHeaderSize || width == 0 || height == 0 ||
        width > static_cast<std::uint32_t>(kMaxImageSide) ||
        height > static_cast<std::uint32_t>(kMaxImageSide))
        return false;
    int levelCount =
        (flags & kV2Mipmaps) || mipmaps ? static_cast<int>(std::min(mipmaps, 64u)) + 1 : 1;
    hasAlpha_ =
        kind.alphaChannel && (alphaMask != 0 || (flags & kV2Alpha) || !isCompressed(kind.format));
    premultiplied_ = false;
    if (!takeLevels(bytes, kHeaderSize + dataSize, kHeaderSize, static_cast<int>(width),
                    static_cast<int>(height), levelCount, kind.format))
        return false;
    convert(data_, kind.convert);
    return true;
}

bool PvrImage::parseV3(std::uint8_t const* bytes, std::size_t size) {
    std::uint32_t flags = le32(bytes + 4), formatLow = le32(bytes + 8),
                  formatHigh = le32(bytes + 12);
    std::uint32_t height = le32(bytes + 24), width = le32(bytes + 28), depth = le32(bytes + 32);
    std::uint32_t surfaces = le32(bytes + 36), faces = le32(bytes + 40);
    std::uint32_t mipmaps = le32(bytes + 44), metaSize = le32(bytes + 48);
    Kind kind;
    if (formatHigh == 0) {
        switch (formatLow) {
        case 0:
            kind = {PixelFormat::PVRTC2, Convert::None, false};
            break;
        case 1:
            kind = {PixelFormat::PVRTC2, Convert::None, true};
            break;
        case 2:
            kind = {PixelFormat::PVRTC4, Convert::None, false};
            break;
        case 3:
            kind = {PixelFormat::PVRTC4, Convert::None, true};
            break;
        default:
            return false;
        }
    } else if (!v3Kind(formatLow, formatHigh, kind)) {
        return false;
    }
    if (depth > 1 || surfaces > 1 || faces > 1 || metaSize > size - kHeaderSize) return false;
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(kMaxImageSide) ||
        height > static_cast<std::uint32_t>(kMaxImageSide))
        return false;
    hasAlpha_ = kind.alphaChannel;
    premultiplied_ = (flags & kV3Premultiplied) != 0;
    int levelCount = static_cast<int>(std::clamp<std::uint32_t>(mipmaps, 1, 64));
    if (!takeLevels(bytes, size, kHeaderSize + metaSize, static_cast<int>(width),
                    static_cast<int>(height), levelCount, kind.format))
        return false;
    convert(data_, kind.convert);
    return true;
}

bool PvrImage::takeLevels(std::uint8_t const* bytes, std::size_t size, std::size_t offset,
                          int width, int height, int levelCount, PixelFormat stored) {
    if (offset > size) return false;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxImagePixels)
        return false;
    if (isCompressed(stored) && (!isPowerOfTwo(static_cast<std::uint32_t>(width)) ||
                                 !isPowerOfTwo(static_cast<std::uint32_t>(height))))
        return false;
    if (levelCount > fullChain(width, height)) return false;
    std::uint64_t available = size - offset, total = 0;
    std::vector<Level> levels;
    for (int i = 0; i < levelCount; ++i) {
        int w = std::max(width >> i, 1), h = std::max(height >> i, 1);
        std::uint64_t bytesOfLevel = levelBytes(stored, w, h);
        if (bytesOfLevel == 0 || total + bytesOfLevel > available) return false;
        levels.push_back(
            {w, h, static_cast<std::size_t>(total), static_cast<std::size_t>(bytesOfLevel)});
        total += bytesOfLevel;
    }
    data_.assign(bytes + offset, bytes + offset + total);
    levels_ = std::move(levels);
    format_ = stored;
    return true;
}

std::uint8_t const* PvrImage::levelData(std::size_t level) const {
    return level < levels_.size() ? data_.data() + levels_[level].offset : nullptr;
}

bool PvrImage::decodeToRGBA(std::size_t level, std::vector<std::uint8_t>& rgba) const {
    rgba.clear();
    if (level >= levels_.size()) return false;
    Level const& l = levels_[level];
    std::uint8_t const* src = levelData(level);
    if (format_ == PixelFormat::PVRTC4 || format_ == PixelFormat::PVRTC2)
        return decodePVRTC(src, l.size, l.width, l.height, format_ == PixelFormat::PVRTC2, rgba);
    std::size_t pixels = static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height);
    rgba.resize(pixels * 4);
    std::uint8_t* out = rgba.data();
    for (std::size_t i = 0; i < pixels; ++i, out += 4) {
        switch (format_) {
        case PixelFormat::RGBA8888:
            std::memcpy(out, src + i * 4, 4);
            break;
        case PixelFormat::RGB888:
            std::memcpy(out, src + i * 3, 3);
            out[3] = 255;
            break;
        case PixelFormat::RGB565: {
            unsigned v = le16(src + i * 2);
            out[0] = widen(v >> 11, 5);
            out[1] = widen((v >> 5) & 63, 6);
            out[2] = widen(v & 31, 5);
            out[3] = 255;
            break;
        }
        case PixelFormat::RGBA4444: {
            unsigned v = le16(src + i * 2);
            for (int c = 0; c < 4; ++c) out[c] = widen((v >> (12 - 4 * c)) & 15, 4);
            break;
        }
        case PixelFormat::RGBA5551: {
            unsigned v = le16(src + i * 2);
            out[0] = widen(v >> 11, 5);
            out[1] = widen((v >> 6) & 31, 5);
            out[2] = widen((v >> 1) & 31, 5);
            out[3] = (v & 1) ? 255 : 0;
            break;
        }
        case PixelFormat::A8:
            out[0] = out[1] = out[2] = 0;
            out[3] = src[i];
            break;
        case PixelFormat::L8:
            out[0] = out[1] = out[2] = src[i];
            out[3] = 255;
            break;
        case PixelFormat::LA88:
            out[0] = out[1] = out[2] = src[i * 2];
            out[3] = src[i * 2 + 1];
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace engine
