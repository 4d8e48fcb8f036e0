// The SWF kit's drawing back end on the engine's GL state: the matrix
// stacks, the draw colour, the "fill" and "texture" programs, the blend
// state and the texture binding. The kit hands it shapes as 16-bit twip
// vertices with the current matrix, colour transform and styles, bitmaps and
// video frames, and masks as nested stencil levels.
//
// begin_display maps the movie's frame rectangle onto the square −1..1 of the
// node's space (top edge up), so a player node scaled by half its size shows
// the movie at its size. A multiply colour, once set, scales every colour
// transform (and colour fills once more, as the game's art expects). Bitmaps
// the kit decoded itself upload on first use; those the engine decoded are
// textures of the engine's cache under "<movie stem>_<id>", made when a
// definition prepares its textures and re-made in place after a reload.
// GL thread only, but for bitmap creation, which runs where a movie parses.
#pragma once

#include "platform/gl/GL.h"
#include "platform/swf/RenderHandler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RasterImage;
class Texture;
} // namespace engine

// Pixels the kit decoded itself, uploaded on the first layout.
class bitmap_info_ogl : public swf::BitmapInfo {
public:
    bitmap_info_ogl() = default;
    explicit bitmap_info_ogl(swf::Image image);
    ~bitmap_info_ogl() override;

    void layout() override;
    void activate() override;
    int get_width() const override { return m_width; }
    int get_height() const override { return m_height; }
    std::uint8_t const* get_data() const override;
    int get_bpp() const override;

    GLuint m_textureId = 0;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<swf::Image> m_image;
};

// An image the engine decoded, turned into a texture of the engine's cache
// under its name when the movie's textures are prepared.
class bitmap_info_texture : public swf::BitmapInfo {
public:
    bitmap_info_texture(std::string const& name, std::shared_ptr<engine::RasterImage> image);
    ~bitmap_info_texture() override;

    void layout() override;
    int get_width() const override;
    int get_height() const override;
    void setImage(std::shared_ptr<engine::RasterImage> image) override {
        m_image = std::move(image);
    }
    void removeImage() { m_image.reset(); }

    std::shared_ptr<engine::RasterImage> m_image;
    std::shared_ptr<engine::Texture> m_texture;
};

// Frames of a video character on one power-of-two texture; with
// m_clearBackground the first pixel's colour is keyed out.
class video_handler_ogles : public swf::VideoHandler {
public:
    ~video_handler_ogles() override;
    void display(std::uint8_t const* pixels, int width, int height, swf::Matrix const& matrix,
                 swf::Rect const& bounds, swf::Rgba color) override;

    GLuint m_textureId = 0;
    float m_uMax = 0;
    float m_vMax = 0;
    std::array<std::uint8_t, 4> m_keyColor{}; // three bytes, then 255 once captured
};

class render_handler_ogles : public swf::RenderHandler {
public:
    struct fill_style {
        enum Mode { None = 0, Color = 1, BitmapRepeat = 2, BitmapClamp = 3 };

        int m_mode = None;
        bool m_simpleRect = false;
        swf::Rgba m_color;
        swf::BitmapInfo* m_bitmap = nullptr;
        swf::Matrix m_bitmapMatrix;
        swf::CxForm m_bitmapCxform;
        bool m_hasColorAdd = false;
        float m_lineWidth = 0;
        float m_texGenS[4] = {};
        float m_texGenT[4] = {};
        float m_rectTexCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        std::int16_t m_rectCoords[8] = {};
    };

    render_handler_ogles() = default;

    void set_blend_params(std::uint32_t src, std::uint32_t dst) override;
    void set_multiply_color(swf::ColorF color) override;
    void set_simple_rect_for_texture_mode(bool on) override;

    swf::Ref<swf::BitmapInfo> create_bitmap_info_empty() override;
    swf::Ref<swf::BitmapInfo> create_bitmap_info_alpha(int width, int height,
                                                       std::uint8_t const* bytes) override;
    swf::Ref<swf::BitmapInfo> create_bitmap_info_rgb(swf::Image const& image) override;
    swf::Ref<swf::BitmapInfo> create_bitmap_info_rgba(swf::Image const& image) override;
    swf::Ref<swf::BitmapInfo>
    create_bitmap_info_texture(std::string const& name,
                               std::shared_ptr<engine::RasterImage> image) override;
    swf::Ref<swf::VideoHandler> create_video_handler() override;

    void PrepareTextures(swf::MovieDefinition& movie,
                         std::vector<std::shared_ptr<engine::Texture>>& textures) override;
    void reinitTextures(swf::MovieDefinition& movie) override;
    bool HasLosslessImages(swf::MovieDefinition& movie) override;

    void begin_display(swf::Rgba background, int viewportX, int viewportY, int viewportWidth,
                       int viewportHeight, float x0, float x1, float y0, float y1) override;
    void end_display() override;
    void set_matrix(swf::Matrix const& matrix) override { m_matrix = matrix; }
    void set_cxform(swf::CxForm const& cxform) override;

    void draw_mesh_strip(std::int16_t const* coords, int count) override;
    void draw_triangle_list(std::int16_t const* coords, int count) override;
    void draw_line_strip(std::int16_t const* coords, int count) override;

    void fill_style_disable(int index) override;
    void fill_style_color(int index, swf::Rgba color) override;
    void fill_style_bitmap(int index, swf::BitmapInfo* bitmap, swf::Matrix const& matrix,
                           swf::BitmapWrap wrap, int blendMode) override;
    void line_style_disable() override;
    void line_style_color(swf::Rgba color) override;
    void line_style_width(float width) override;

    void draw_bitmap(swf::Matrix const& matrix, swf::BitmapInfo* bitmap, swf::Rect const& coords,
                     swf::Rect const& uv, swf::Rgba color) override;
    void set_antialiased(bool on) override { m_antialiased = on; }
    bool test_stencil_buffer(swf::Rect const&, std::uint8_t) override { return false; }
    void begin_submit_mask() override;
    void end_submit_mask() override;
    void disable_mask() override;
    void set_cursor(int) override {}
    bool is_visible(swf::Rect const& bounds) override;
    void open() override {}

    // The engine's current matrix × the SWF matrix.
    static void apply_matrix(swf::Matrix const& matrix);

    bool m_antialiased = true;
    bool m_hasMultiplyColor = false;
    bool m_simpleRectMode = false;
    swf::ColorF m_multiplyColor;
    float m_displayWidth = 0;
    float m_displayHeight = 0;
    swf::Matrix m_matrix;
    swf::CxForm m_cxform;
    int m_maskLevel = 0;
    std::uint32_t m_blendSrc = 1;   // GL_ONE
    std::uint32_t m_blendDst = 771; // GL_ONE_MINUS_SRC_ALPHA
    // Left fill, right fill, line.
    std::array<fill_style, 3> m_styles;

private:
    enum { Left = 0, Right = 1, Line = 2 };
    void applyStyle(fill_style& style);
    void drawMesh(GLenum primitive, std::int16_t const* coords, int count);
};
