// The GL context of the test binary (one, kept between tests), a scene the
// director draws into a 64 × 64 frame, pixel probes, and writers of test
// pictures (PNG, JPEG, PVR containers, gzip and ccz wrapping).
#pragma once

#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/FrameReadback.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLRenderer.h"
#include "platform/gl/GLState.h"
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace gltest {

// The software GL driver draws on the calling thread, with no worker
// threads of its own: the leak checker at the end of the process stops every
// thread, and it can crash on the driver's, depending on how the binary is
// laid out. Set before the first context is made; a value from the
// environment is kept.
inline bool const kDriverOnTheCallingThread = [] {
    return setenv("LP_NUM_THREADS", "0", 0) == 0;
}();
// Likewise the driver's shader disk cache: it writes from a thread of its
// own, which the leak checker can crash on the same way.
inline bool const kNoShaderCacheThread = [] {
    return setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;
}();

using Bytes = std::vector<std::uint8_t>;
using Rgba = std::array<int, 4>;

// The colours the drawing tests paint and look for.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Pixels in twips, the unit of a movie's coordinates.
constexpr int px(int pixels) {
    return pixels * 20;
}

constexpr int kFrame = 64;

// A node whose draw runs a test's lambda in the node's space.
struct DrawNode : engine::Node {
    std::function<void()> onDraw;
    void draw() override {
        if (onDraw) onDraw();
    }
};

class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        clean();
        engine::GLView::shared().setFrameSize(kFrame, kFrame);
        director.setOpenGLView(&engine::GLView::shared());
        if (!engine::GLContext::shared().create(kFrame, kFrame))
            GTEST_SKIP() << "no EGL / OpenGL ES 2 context on this machine";
        engine::GLState::invalidate();
        engine::GLState::setScissorEnabled(false);
        scene = engine::Scene::create();
        director.runWithScene(scene);
    }
    void TearDown() override { clean(); }
    static void clean() {
        engine::Director::shared().end();
        engine::GLView::shared().reset();
        engine::TextureCache::shared().removeAllTextures();
    }

    // Steps one frame and reads it back.
    engine::FramePixels frame() {
        director.mainLoop(1.0f / 30);
        return engine::readFramePixels();
    }

    std::shared_ptr<DrawNode> addDrawNode(std::function<void()> onDraw, float z = 0) {
        auto node = std::make_shared<DrawNode>();
        node->onDraw = std::move(onDraw);
        scene->addChild(node, z);
        return node;
    }

    engine::Director& director = engine::Director::shared();
    std::shared_ptr<engine::Scene> scene;
};

// The RGBA pixels of a texture, read through a framebuffer; the bound
// framebuffer is put back.
inline Bytes readTexture(GLuint texture, int width, int height) {
    GLuint fbo = 0;
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bytes pixels(std::size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

inline Rgba pixel(engine::FramePixels const& f, int x, int y) {
    std::uint8_t const* p = f.atGL(x, y);
    if (!p) return {-1, -1, -1, -1};
    return {p[0], p[1], p[2], p[3]};
}

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult pixelIs(engine::FramePixels const& f, int x, int y, Rgba expected,
                                          int tolerance = 1) {
    Rgba got = pixel(f, x, y);
    for (int i = 0; i < 4; ++i)
        if (got[i] < expected[i] - tolerance || got[i] > expected[i] + tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", "
                   << got[2] << ", " << got[3] << "), expected (" << expected[0] << ", "
                   << expected[1] << ", " << expected[2] << ", " << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

// Red, green and blue within `tolerance`; alpha is not looked at.
inline ::testing::AssertionResult rgbIs(engine::FramePixels const& f, int x, int y, Rgba expected,
                                        int tolerance = 1) {
    Rgba got = pixel(f, x, y);
    expected[3] = got[3];
    return pixelIs(f, x, y, expected, tolerance);
}

// --- writers of test pictures ----------------------------------------------

inline Bytes encodePng(int w, int h, int channels, Bytes const& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

inline Bytes encodeJpeg(int w, int h, Bytes const& rgb, int quality = 100,
                        bool progressive = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + info.next_scanline * w * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

inline void putLE32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A version 2 file: header of 52 bytes, then the levels.
inline Bytes pvrV2(std::uint32_t flags, int w, int h, Bytes const& data, std::uint32_t mipmaps = 0,
                   std::uint32_t alphaMask = 0) {
    Bytes b(52, 0);
    putLE32(b, 0, 52);
    putLE32(b, 4, static_cast<std::uint32_t>(h));
    putLE32(b, 8, static_cast<std::uint32_t>(w));
    putLE32(b, 12, mipmaps);
    putLE32(b, 16, flags);
    putLE32(b, 20, static_cast<std::uint32_t>(data.size()));
    putLE32(b, 40, alphaMask);
    putLE32(b, 44, 0x21525650);
    putLE32(b, 48, 1);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// A version 3 file: `low` and `high` are the two halves of the pixel format.
inline Bytes pvrV3(std::uint32_t low, std::uint32_t high, std::uint32_t flags, int w, int h,
                   Bytes const& data, std::uint32_t mipmaps = 1, Bytes const& meta = {}) {
    Bytes b(52, 0);
    putLE32(b, 0, 0x03525650);
    putLE32(b, 4, flags);
    putLE32(b, 8, low);
    putLE32(b, 12, high);
    putLE32(b, 24, static_cast<std::uint32_t>(h));
    putLE32(b, 28, static_cast<std::uint32_t>(w));
    putLE32(b, 32, 1);
    putLE32(b, 36, 1);
    putLE32(b, 40, 1);
    putLE32(b, 44, mipmaps);
    putLE32(b, 48, static_cast<std::uint32_t>(meta.size()));
    b.insert(b.end(), meta.begin(), meta.end());
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Four channel letters and their bits, as version 3 names a kind.
inline std::uint32_t chars4(char const* s) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && s[i]; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) << (8 * i);
    return v;
}
inline std::uint32_t bits4(int a, int b, int c, int d) {
    return static_cast<std::uint32_t>(a | (b << 8) | (c << 16) | (d << 24));
}

inline Bytes gzipOf(Bytes const& in) {
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&zs, static_cast<uLong>(in.size())) + 64);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline Bytes cczOf(Bytes const& in) {
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    Bytes z(size);
    compress2(z.data(), &size, in.data(), static_cast<uLong>(in.size()), 9);
    z.resize(size);
    Bytes out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    auto n = static_cast<std::uint32_t>(in.size());
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

} // namespace gltest
