/*
 * Gives the render handler interface its default behaviour: drawing and state calls do nothing,
 * queries return a fixed answer, and the create functions return real objects without looking at
 * pixel data. A back end overrides what it needs and inherits the rest. The bitmaps made here
 * share one counter with those of derived classes, because it is kept by the BitmapInfo
 * constructor and destructor.
 */
#include "platform/swf/RenderHandler.h"

#include <atomic>

namespace swf {

namespace {
// Atomic because bitmaps can be made on a parsing thread while others are released or counted
// elsewhere.
std::atomic<int> liveBitmaps{0};
}

BitmapInfo::BitmapInfo(std::string name) : name_(std::move(name)) {
    ++liveBitmaps;
}
BitmapInfo::~BitmapInfo() {
    --liveBitmaps;
}
// The base bitmap holds no pixels, so the new image is let go on return and the reported size
// stays 0 by 0.
void BitmapInfo::setImage(std::shared_ptr<engine::RasterImage>) {}
int BitmapInfo::getLiveCount() {
    return liveBitmaps.load();
}

void VideoHandler::display(std::uint8_t const*, int, int, Matrix const&, Rect const&, Rgba) {}

// The base handler draws nothing and makes plain bitmaps: a movie parsed
// without a drawing back end still has its bitmap characters.
void RenderHandler::set_blend_params(std::uint32_t, std::uint32_t) {}
void RenderHandler::set_multiply_color(ColorF) {}
void RenderHandler::set_simple_rect_for_texture_mode(bool) {}
Ref<BitmapInfo> RenderHandler::create_bitmap_info_empty() {
    return Ref<BitmapInfo>(new BitmapInfo());
}
Ref<BitmapInfo> RenderHandler::create_bitmap_info_alpha(int, int, std::uint8_t const*) {
    return Ref<BitmapInfo>(new BitmapInfo());
}
Ref<BitmapInfo> RenderHandler::create_bitmap_info_rgb(Image const&) {
    return Ref<BitmapInfo>(new BitmapInfo());
}
Ref<BitmapInfo> RenderHandler::create_bitmap_info_rgba(Image const&) {
    return Ref<BitmapInfo>(new BitmapInfo());
}
// Keeps only the name, which GetName then returns; the image reference is dropped on return, so
// this bitmap does not keep the engine image alive.
Ref<BitmapInfo> RenderHandler::create_bitmap_info_texture(std::string const& name,
                                                          std::shared_ptr<engine::RasterImage>) {
    return Ref<BitmapInfo>(new BitmapInfo(name));
}
Ref<VideoHandler> RenderHandler::create_video_handler() {
    return Ref<VideoHandler>(new VideoHandler());
}
void RenderHandler::PrepareTextures(MovieDefinition&,
                                    std::vector<std::shared_ptr<engine::Texture>>&) {}
void RenderHandler::reinitTextures(MovieDefinition&) {}
bool RenderHandler::HasLosslessImages(MovieDefinition&) {
    return false;
}
void RenderHandler::begin_display(Rgba, int, int, int, int, float, float, float, float) {}
void RenderHandler::end_display() {}
void RenderHandler::set_matrix(Matrix const&) {}
void RenderHandler::set_cxform(CxForm const&) {}
void RenderHandler::draw_mesh_strip(std::int16_t const*, int) {}
void RenderHandler::draw_triangle_list(std::int16_t const*, int) {}
void RenderHandler::draw_line_strip(std::int16_t const*, int) {}
void RenderHandler::fill_style_disable(int) {}
void RenderHandler::fill_style_color(int, Rgba) {}
void RenderHandler::fill_style_bitmap(int, BitmapInfo*, Matrix const&, BitmapWrap, int) {}
void RenderHandler::line_style_disable() {}
void RenderHandler::line_style_color(Rgba) {}
void RenderHandler::line_style_width(float) {}
void RenderHandler::draw_bitmap(Matrix const&, BitmapInfo*, Rect const&, Rect const&, Rgba) {}
void RenderHandler::set_antialiased(bool) {}
// No stencil is ever written here, so no value can match.
bool RenderHandler::test_stencil_buffer(Rect const&, std::uint8_t) {
    return false;
}
void RenderHandler::begin_submit_mask() {}
void RenderHandler::end_submit_mask() {}
void RenderHandler::disable_mask() {}
void RenderHandler::set_cursor(int) {}
// Answers yes for every rectangle, even an empty one, so a caller that culls by this test skips
// nothing.
bool RenderHandler::is_visible(Rect const&) {
    return true;
}
void RenderHandler::open() {}

} // namespace swf
