// What the SWF kit draws through: the render handler the client installs
// (setRenderHandler, Kit.h), the bitmaps the handler makes for the kit, and
// the video frame drawer. The kit makes no GL call of its own: it parses
// shapes into triangles and line strips in twips and hands them here with the
// current matrix, colour transform and fill or line style; masks arrive as
// begin/end submit and disable.
//
// Bitmaps reach the handler as soon as a movie's image tags are read: JPEG
// images and lossless ones with alpha as engine images (named
// "<movie stem>_<id>", colours premultiplied by alpha) through
// create_bitmap_info_texture, lossless ones without alpha as kit images
// through create_bitmap_info_rgb. Every call comes on the GL thread, except
// bitmap creation, which runs wherever the movie is parsed.
#pragma once

#include "platform/swf/SwfTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RasterImage;
class Texture;
} // namespace engine

namespace swf {

class MovieDefinition;

// Pixels the kit decoded itself, rows top first, `pitch` bytes a row.
struct Image {
    enum Kind { RGB = 1, RGBA = 2, Alpha = 3 };
    Kind kind = RGB;
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::vector<std::uint8_t> data;
};

// A bitmap the handler made for the kit. Every live one is counted
// (getLiveCount), so a test or a leak report sees bitmaps that outlive
// their movie.
class BitmapInfo : public RefCounted {
public:
    explicit BitmapInfo(std::string name = {});
    ~BitmapInfo() override;

    virtual void layout() {}
    virtual void activate() {}
    virtual int get_width() const { return 0; }
    virtual int get_height() const { return 0; }
    virtual std::uint8_t const* get_data() const { return nullptr; }
    virtual int get_bpp() const { return 0; }
    virtual std::string const& GetName() const { return name_; }
    // New pixels for the same bitmap (after the movie's images were re-read).
    virtual void setImage(std::shared_ptr<engine::RasterImage> image);

    static int getLiveCount();

private:
    std::string name_;
};

// Draws frames of a video character; scripts set m_clearBackground.
class VideoHandler : public RefCounted {
public:
    virtual void display(std::uint8_t const* pixels, int width, int height, Matrix const& matrix,
                         Rect const& bounds, Rgba color);

    bool m_clearBackground = false;
};

enum class BitmapWrap { Repeat, Clamp };

struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

class RenderHandler {
public:
    virtual ~RenderHandler() = default;

    virtual void set_blend_params(std::uint32_t src, std::uint32_t dst);
    virtual void set_multiply_color(ColorF color);
    virtual void set_simple_rect_for_texture_mode(bool on);

    virtual Ref<BitmapInfo> create_bitmap_info_empty();
    virtual Ref<BitmapInfo> create_bitmap_info_alpha(int width, int height,
                                                     std::uint8_t const* bytes);
    virtual Ref<BitmapInfo> create_bitmap_info_rgb(Image const& image);
    virtual Ref<BitmapInfo> create_bitmap_info_rgba(Image const& image);
    virtual Ref<BitmapInfo> create_bitmap_info_texture(std::string const& name,
                                                       std::shared_ptr<engine::RasterImage> image);
    virtual Ref<VideoHandler> create_video_handler();

    virtual void PrepareTextures(MovieDefinition& movie,
                                 std::vector<std::shared_ptr<engine::Texture>>& textures);
    virtual void reinitTextures(MovieDefinition& movie);
    virtual bool HasLosslessImages(MovieDefinition& movie);

    // The frame rectangle x0..x1, y0..y1 is in twips; the viewport in pixels.
    virtual void begin_display(Rgba background, int viewportX, int viewportY, int viewportWidth,
                               int viewportHeight, float x0, float x1, float y0, float y1);
    virtual void end_display();
    virtual void set_matrix(Matrix const& matrix);
    virtual void set_cxform(CxForm const& cxform);

    // `coords` holds `count` vertices as (x, y) pairs of signed 16-bit twips
    // (scaled into range by the current matrix where a shape is larger).
    virtual void draw_mesh_strip(std::int16_t const* coords, int count);
    virtual void draw_triangle_list(std::int16_t const* coords, int count);
    virtual void draw_line_strip(std::int16_t const* coords, int count);

    // `matrix` maps shape coordinates to bitmap pixels.
    virtual void fill_style_disable(int index);
    virtual void fill_style_color(int index, Rgba color);
    virtual void fill_style_bitmap(int index, BitmapInfo* bitmap, Matrix const& matrix,
                                   BitmapWrap wrap, int blendMode);
    virtual void line_style_disable();
    virtual void line_style_color(Rgba color);
    // Twips.
    virtual void line_style_width(float width);

    virtual void draw_bitmap(Matrix const& matrix, BitmapInfo* bitmap, Rect const& coords,
                             Rect const& uv, Rgba color);
    virtual void set_antialiased(bool on);
    virtual bool test_stencil_buffer(Rect const& bounds, std::uint8_t value);
    virtual void begin_submit_mask();
    virtual void end_submit_mask();
    virtual void disable_mask();
    virtual void set_cursor(int kind);
    virtual bool is_visible(Rect const& bounds);
    virtual void open();
};

} // namespace swf
