#include "platform/render/RasterImage.h"

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <utility>

namespace engine {

namespace {

bool sizeAllowed(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

std::atomic<std::size_t> jpegMemoryLimit{std::size_t{64} << 20};

// --- PNG ------------------------------------------------------------------

// Deflate cannot expand more than about 1032 to 1, and a 1-bit palette row
// becomes 32 bits a pixel: a picture larger than this cannot be in `size`
// bytes, so its header lies and nothing is allocated for it.
bool pngCouldHold(std::size_t size, std::uint64_t outputBytes) {
    return outputBytes <= (static_cast<std::uint64_t>(size) + 1024) * 1032 * 32;
}

bool decodePNG(unsigned char const* data, std::size_t size, int& width, int& height, int& channels,
               std::vector<std::uint8_t>& out) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (!sizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::uint64_t bytes = PNG_IMAGE_SIZE(image);
    if (!pngCouldHold(size, bytes)) {
        png_image_free(&image);
        return false;
    }
    out.assign(static_cast<std::size_t>(bytes), 0);
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        png_image_free(&image);
        out.clear();
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    channels = alpha ? 4 : 3;
    png_image_free(&image);
    return true;
}

// --- JPEG -----------------------------------------------------------------

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    // The library warned that the data ended before the picture did; it then
    // pads the rest with made-up pixels, so the decode is failed.
    bool missingData = false;
};

struct JpegJob;

struct JpegSource {
    jpeg_source_mgr base;
    JpegJob* job;
};

// Everything the decode touches lives outside the frame that calls setjmp,
// so nothing of it is lost when an error jumps back there.
struct JpegJob {
    unsigned char const* data = nullptr;
    std::size_t size = 0;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    bool ranOut = false;
    jpeg_decompress_struct info;
    JpegErrors errors;
    JpegSource source;
};

void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// Messages stay quiet; of the warnings (level -1), those that say data is
// missing mark the decode as failed.
void jpegMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    int const code = errors->base.msg_code;
    if (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF) errors->missingData = true;
}

void jpegInit(j_decompress_ptr) {}

// The data ended before the picture did: the library would make up the rest,
// so the decode is failed instead.
boolean jpegFill(j_decompress_ptr info) {
    static JOCTET const endOfImage[] = {0xFF, JPEG_EOI};
    auto* src = reinterpret_cast<JpegSource*>(info->src);
    src->job->ranOut = true;
    src->base.next_input_byte = endOfImage;
    src->base.bytes_in_buffer = sizeof endOfImage;
    return TRUE;
}

void jpegSkip(j_decompress_ptr info, long count) {
    auto* src = reinterpret_cast<JpegSource*>(info->src);
    if (count <= 0) return;
    auto n = static_cast<std::size_t>(count);
    if (n > src->base.bytes_in_buffer) {
        jpegFill(info);
        return;
    }
    src->base.next_input_byte += n;
    src->base.bytes_in_buffer -= n;
}

void jpegTerm(j_decompress_ptr) {}

// What the decode of a read header will hold at once: the RGB rows it makes
// and, for a picture of several scans (a progressive one), the coefficients
// of the whole picture, which libjpeg keeps until the last scan. A header of
// a few hundred bytes can claim either in hundreds of megabytes.
bool jpegFitsMemory(jpeg_decompress_struct const& info, std::uint64_t limit) {
    std::uint64_t const rows = std::uint64_t{info.image_width} * info.image_height * 3;
    if (rows > limit) return false;
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info))) return true;
    std::uint64_t coefficients = 0;
    for (int i = 0; i < info.num_components; ++i) {
        jpeg_component_info const& c = info.comp_info[i];
        auto roundUp = [](std::uint64_t n, std::uint64_t step) {
            return step > 0 ? (n + step - 1) / step * step : n;
        };
        coefficients += roundUp(c.width_in_blocks, std::uint64_t(c.h_samp_factor)) *
                        roundUp(c.height_in_blocks, std::uint64_t(c.v_samp_factor)) *
                        sizeof(JBLOCK);
    }
    return coefficients <= limit;
}

bool runJpeg(JpegJob& job) {
    jpeg_decompress_struct& info = job.info;
    JpegErrors& errors = job.errors;
    JpegSource& source = job.source;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegFail;
    errors.base.emit_message = jpegMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    source.base.init_source = jpegInit;
    source.base.fill_input_buffer = jpegFill;
    source.base.skip_input_data = jpegSkip;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = jpegTerm;
    source.base.next_input_byte = job.data;
    source.base.bytes_in_buffer = job.size;
    source.job = &job;
    info.src = &source.base;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || job.ranOut || errors.missingData ||
        !sizeAllowed(info.image_width, info.image_height) ||
        !jpegFitsMemory(info, jpegMemoryLimit)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // And libjpeg itself stops at the limit (its buffers of whole pictures
    // would otherwise go to a backing store, which fails the decode).
    info.mem->max_memory_to_use = static_cast<long>(jpegMemoryLimit);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // A progressive picture is read whole here, so its missing data shows now.
    if (info.output_components != 3 || job.ranOut || errors.missingData) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    // Grown row by row: a header alone never buys the whole picture.
    while (info.output_scanline < info.output_height) {
        std::size_t at = job.pixels.size();
        job.pixels.resize(at + stride);
        JSAMPROW row = job.pixels.data() + at;
        if (jpeg_read_scanlines(&info, &row, 1) != 1 || job.ranOut || errors.missingData) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    job.width = static_cast<int>(info.output_width);
    job.height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !job.ranOut && !errors.missingData;
}

bool decodeJPEG(unsigned char const* data, std::size_t size, int& width, int& height,
                std::vector<std::uint8_t>& out) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    auto job = std::make_unique<JpegJob>();
    job->data = data;
    job->size = size;
    if (!runJpeg(*job)) return false;
    width = job->width;
    height = job->height;
    out = std::move(job->pixels);
    return true;
}

} // namespace

void RasterImage::clear() {
    width_ = height_ = channels_ = 0;
    pixels_.clear();
}

void setJpegMemoryLimit(std::size_t bytes) {
    jpegMemoryLimit = bytes;
}

std::size_t getJpegMemoryLimit() {
    return jpegMemoryLimit;
}

bool RasterImage::initWithImageData(void const* data, std::size_t size, Format format, int width,
                                    int height, int bitsPerComponent) {
    clear();
    if (!data || size == 0) return false;
    auto const* bytes = static_cast<unsigned char const*>(data);
    int w = 0, h = 0, channels = 0;
    std::vector<std::uint8_t> pixels;
    switch (format) {
    case Format::PNG:
        if (!decodePNG(bytes, size, w, h, channels, pixels)) return false;
        break;
    case Format::JPEG:
        if (!decodeJPEG(bytes, size, w, h, pixels)) return false;
        channels = 3;
        break;
    case Format::RawData: {
        if (bitsPerComponent != 8 || width <= 0 || height <= 0 ||
            !sizeAllowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
            return false;
        std::size_t need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        if (size < need) return false;
        pixels.assign(bytes, bytes + need);
        w = width;
        h = height;
        channels = 4;
        break;
    }
    }
    return initWithPixels(w, h, channels, std::move(pixels));
}

bool RasterImage::initWithPixels(int width, int height, int channels,
                                 std::vector<std::uint8_t> pixels) {
    clear();
    if ((channels != 3 && channels != 4) || width <= 0 || height <= 0 ||
        !sizeAllowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
        return false;
    std::size_t need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(channels);
    if (pixels.size() != need) return false;
    width_ = width;
    height_ = height;
    channels_ = channels;
    pixels_ = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> RasterImage::encodePNG() const {
    std::vector<std::uint8_t> out;
    if (!hasPixels()) return out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = channels_ == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Written once, into room for the largest file the pixels can make, and
    // fast rather than small: screenshots of every few frames spend their
    // time here.
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, pixels_.data(), 0, nullptr)) {
        out.clear();
        return out;
    }
    out.resize(bytes);
    return out;
}

bool RasterImage::saveToPNG(std::string const& path) const {
    std::vector<std::uint8_t> bytes = encodePNG();
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

} // namespace engine
