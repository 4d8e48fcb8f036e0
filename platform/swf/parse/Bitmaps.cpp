/*
 * Decodes the body of a bitmap tag into an image with its character id. decodeBitmap picks the
 * path by tag code: JPEG data is joined with the shared tables where the tag needs them and handed
 * to the image decoder, while lossless data is inflated and unpacked pixel by pixel. Pictures with
 * an alpha plane or channel leave here with premultiplied colours. Sizes are checked before
 * buffers are made from them, and broken or short data gives nullopt instead of a partial picture.
 */
#include "platform/swf/parse/Bitmaps.h"

#include "platform/render/RasterImage.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace swf {
namespace {

enum Tag {
    DefineBits = 6,
    DefineBitsLossless = 20,
    DefineBitsJPEG2 = 21,
    DefineBitsJPEG3 = 35,
    DefineBitsLossless2 = 36
};

// Inflates exactly `expected` bytes; nullopt when the stream holds fewer.
// deflate cannot grow data more than about 1032 times, so a size beyond that
// is refused before anything is allocated.
std::optional<std::vector<std::uint8_t>> inflateExactly(std::uint8_t const* in, std::size_t size,
                                                        std::size_t expected) {
    // Ten input bytes can pass for at most 11351 output bytes; 11352 / 1032 is 11 and is refused.
    // Both sizes must also fit zlib's 32-bit counters, or the casts below would cut them.
    if (expected / 1032 > size || size > UINT_MAX || expected > UINT_MAX) return std::nullopt;
    std::vector<std::uint8_t> out(expected);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(expected);
    int rc = Z_OK;
    while (rc == Z_OK && zs.avail_out > 0) rc = inflate(&zs, Z_NO_FLUSH);
    inflateEnd(&zs);
    // A full buffer is the one test of success. Input that ends early or is corrupt leaves room
    // and fails; a stream holding more than was asked for is accepted and its rest ignored.
    if (zs.avail_out != 0) return std::nullopt;
    return out;
}

std::shared_ptr<engine::RasterImage> decodeJpeg(std::vector<std::uint8_t> bytes) {
    // Old writers put an end-of-image and start-of-image pair in front.
    if (bytes.size() >= 4 && bytes[0] == 0xff && bytes[1] == 0xd9 && bytes[2] == 0xff &&
        bytes[3] == 0xd8)
        bytes.erase(bytes.begin(), bytes.begin() + 4);
    // The tag code does not settle the format, so the leading bytes do; what does not start like a
    // PNG is tried as JPEG.
    bool const png = bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N';
    auto image = std::make_shared<engine::RasterImage>();
    if (!image->initWithImageData(bytes.data(), bytes.size(),
                                  png ? engine::RasterImage::Format::PNG
                                      : engine::RasterImage::Format::JPEG))
        return nullptr;
    return image;
}

std::optional<DecodedBitmap> readJpeg(int code, Reader& r,
                                      std::vector<std::uint8_t> const& tables) {
    DecodedBitmap out;
    out.id = r.u16();
    std::size_t jpegSize = r.left();
    // This tag gives the length of its JPEG part, since a deflated alpha plane follows it. In the
    // others the image runs to the end of the tag.
    if (code == DefineBitsJPEG3) jpegSize = r.u32();
    if (r.failed() || jpegSize > r.left()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    Reader jpeg = r.sub(jpegSize);
    if (code == DefineBits && tables.size() >= 2) {
        // The tables' stream without its end marker, then the image's without
        // its start marker.
        std::size_t keep = tables.size();
        // Both markers must go, or a decoder would stop at the end of the tables or meet a second
        // start in the middle. The result reads as one JPEG stream.
        if (tables[keep - 2] == 0xff && tables[keep - 1] == 0xd9) keep -= 2;
        bytes.assign(tables.begin(), tables.begin() + static_cast<std::ptrdiff_t>(keep));
        std::uint8_t const* p = jpeg.here();
        std::size_t n = jpeg.left();
        if (n >= 2 && p[0] == 0xff && p[1] == 0xd8) {
            p += 2;
            n -= 2;
        }
        bytes.insert(bytes.end(), p, p + n);
    } else {
        bytes.assign(jpeg.here(), jpeg.here() + jpeg.left());
    }
    out.image = decodeJpeg(std::move(bytes));
    if (!out.image) return std::nullopt;
    if (code != DefineBitsJPEG3) return out;
    int const w = out.image->getWidth();
    int const h = out.image->getHeight();
    // One alpha byte for each pixel, so the size is known only once the JPEG is decoded.
    auto alpha = inflateExactly(r.here(), r.left(), static_cast<std::size_t>(w) * h);
    if (!alpha) return std::nullopt;
    std::vector<std::uint8_t> const& rgb = out.image->getPixels();
    int const channels = out.image->getChannels();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
        unsigned const a = (*alpha)[i];
        // Colours are scaled by alpha as they are stored: 200 at alpha 128 becomes 200 * 128 / 255
        // = 100.
        for (int c = 0; c < 3; ++c)
            rgba[i * 4 + c] = static_cast<std::uint8_t>(rgb[i * channels + c] * a / 255);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    auto image = std::make_shared<engine::RasterImage>();
    if (!image->initWithPixels(w, h, 4, std::move(rgba))) return std::nullopt;
    out.image = image;
    return out;
}

std::optional<DecodedBitmap> readLossless(int code, Reader& r) {
    bool const alpha = code == DefineBitsLossless2;
    DecodedBitmap out;
    out.id = r.u16();
    out.engineDecoded = alpha;
    int const format = r.u8();
    int const w = r.u16();
    int const h = r.u16();
    // The byte holds the count less one, so 255 means 256 colours. It is present only in format 3
    // and must be read before the deflated data starts.
    int const tableSize = format == 3 ? r.u8() + 1 : 0;
    // Checked before any size is computed from them, which bounds the allocations below.
    if (r.failed() || w == 0 || h == 0 || w > engine::kMaxImageSide || h > engine::kMaxImageSide ||
        static_cast<std::size_t>(w) * h > engine::kMaxImagePixels)
        return std::nullopt;
    // Bytes of one colour in the table.
    int const entry = alpha ? 4 : 3;
    std::size_t pitch = 0;
    std::size_t head = 0;
    switch (format) {
    case 3:
        // Rows are padded to a multiple of four bytes: a width of 5 takes 8.
        pitch = (static_cast<std::size_t>(w) + 3) & ~std::size_t{3};
        // The colour table sits in front of the rows in the same deflated stream.
        head = static_cast<std::size_t>(tableSize) * entry;
        break;
    case 4:
        if (alpha) return std::nullopt;
        // Two bytes a pixel with the same padding: a width of 3 takes 6 bytes, padded to 8.
        pitch = (static_cast<std::size_t>(w) * 2 + 3) & ~std::size_t{3};
        break;
    case 5:
        // Four bytes a pixel need no padding.
        pitch = static_cast<std::size_t>(w) * 4;
        break;
    default:
        return std::nullopt;
    }
    auto data = inflateExactly(r.here(), r.left(), head + pitch * h);
    if (!data) return std::nullopt;
    int const channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * channels);
    std::uint8_t const* table = data->data();
    std::uint8_t const* rows = data->data() + head;
    for (int y = 0; y < h; ++y) {
        std::uint8_t const* row = rows + pitch * y;
        std::uint8_t* to = pixels.data() + static_cast<std::size_t>(y) * w * channels;
        for (int x = 0; x < w; ++x, to += channels) {
            // Opaque black, which is what an index past the table gives in a picture without
            // alpha.
            std::uint8_t c[4] = {0, 0, 0, 255};
            if (format == 3) {
                int const i = row[x];
                if (i < tableSize)
                    std::copy(table + i * entry, table + (i + 1) * entry, c);
                else if (alpha)
                    c[3] = 0; // past the table: transparent
            } else if (format == 4) {
                // High byte first, with five bits a colour below an unused top bit. The scaling
                // maps 31 to 255 and 16 to 131.
                unsigned const v = row[x * 2] << 8 | row[x * 2 + 1];
                c[0] = static_cast<std::uint8_t>(((v >> 10) & 31) * 255 / 31);
                c[1] = static_cast<std::uint8_t>(((v >> 5) & 31) * 255 / 31);
                c[2] = static_cast<std::uint8_t>((v & 31) * 255 / 31);
            } else {
                // The byte in front of the colours is alpha; without an alpha channel it is still
                // stored but skipped.
                c[0] = row[x * 4 + 1];
                c[1] = row[x * 4 + 2];
                c[2] = row[x * 4 + 3];
                c[3] = alpha ? row[x * 4] : 255;
            }
            // Stored premultiplied; a colour above its alpha is clamped so the
            // picture stays a valid premultiplied one.
            if (alpha)
                for (int k = 0; k < 3; ++k) c[k] = std::min(c[k], c[3]);
            // Without alpha the fourth byte is dropped here.
            std::copy(c, c + channels, to);
        }
    }
    out.image = std::make_shared<engine::RasterImage>();
    if (!out.image->initWithPixels(w, h, channels, std::move(pixels))) return std::nullopt;
    return out;
}

} // namespace

bool isBitmapTag(int code) {
    return code == DefineBits || code == DefineBitsJPEG2 || code == DefineBitsJPEG3 ||
           code == DefineBitsLossless || code == DefineBitsLossless2;
}

// The tables matter for DefineBits alone; the other tags ignore them. A code that is no bitmap tag
// gives nullopt.
std::optional<DecodedBitmap> decodeBitmap(int code, Reader r,
                                          std::vector<std::uint8_t> const& tables) {
    if (code == DefineBitsLossless || code == DefineBitsLossless2) return readLossless(code, r);
    if (isBitmapTag(code)) return readJpeg(code, r, tables);
    return std::nullopt;
}

} // namespace swf
