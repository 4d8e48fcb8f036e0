// A render handler for SWF tests that draws nothing: it keeps every call it
// gets by name, with the vertices, matrices and styles that came with it,
// and the bitmaps the kit asked it to make. Installs itself as the kit's
// handler for its lifetime and puts the previous one back.
#pragma once

#include "platform/render/RasterImage.h"
#include "platform/swf/Kit.h"
#include "platform/swf/RenderHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace swftest {

struct RecordedBitmap : swf::BitmapInfo {
    RecordedBitmap(std::string name, std::shared_ptr<engine::RasterImage> image, int width,
                   int height)
        : swf::BitmapInfo(std::move(name)), image(std::move(image)), width(width), height(height) {}
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    void setImage(std::shared_ptr<engine::RasterImage> next) override {
        image = std::move(next);
        ++imagesSet;
    }
    std::shared_ptr<engine::RasterImage> image;
    int width = 0;
    int height = 0;
    int imagesSet = 0;
};

class RecordingHandler : public swf::RenderHandler {
public:
    RecordingHandler() : previous_(swf::getRenderHandler()) { swf::setRenderHandler(this); }
    ~RecordingHandler() override { swf::setRenderHandler(previous_); }

    swf::Ref<swf::BitmapInfo> create_bitmap_info_rgb(swf::Image const& image) override {
        calls.push_back("create_bitmap_info_rgb");
        return keep(new RecordedBitmap("", nullptr, image.width, image.height));
    }
    swf::Ref<swf::BitmapInfo> create_bitmap_info_rgba(swf::Image const& image) override {
        calls.push_back("create_bitmap_info_rgba");
        return keep(new RecordedBitmap("", nullptr, image.width, image.height));
    }
    swf::Ref<swf::BitmapInfo>
    create_bitmap_info_texture(std::string const& name,
                               std::shared_ptr<engine::RasterImage> image) override;

    void begin_display(swf::Rgba bg, int, int, int, int, float x0, float x1, float y0,
                       float y1) override {
        calls.push_back("begin_display");
        background = bg;
        frame = {x0, x1, y0, y1};
    }
    void end_display() override { calls.push_back("end_display"); }
    void set_matrix(swf::Matrix const& m) override {
        calls.push_back("set_matrix");
        matrix = m;
    }
    void set_cxform(swf::CxForm const& c) override {
        calls.push_back("set_cxform");
        cxform = c;
    }
    void fill_style_color(int index, swf::Rgba c) override {
        calls.push_back("fill_style_color " + std::to_string(index));
        fillColor = c;
    }
    void fill_style_bitmap(int index, swf::BitmapInfo* bitmap, swf::Matrix const& m,
                           swf::BitmapWrap wrap, int) override {
        calls.push_back("fill_style_bitmap " + std::to_string(index));
        fillBitmap = bitmap;
        bitmapMatrix = m;
        bitmapWrap = wrap;
    }
    void draw_triangle_list(std::int16_t const* coords, int count) override {
        calls.push_back("draw_triangle_list");
        triangles.emplace_back(coords, coords + 2 * count);
        drawnWith.push_back(matrix);
    }
    void line_style_color(swf::Rgba c) override {
        calls.push_back("line_style_color");
        lineColor = c;
    }
    void line_style_width(float w) override {
        calls.push_back("line_style_width");
        lineWidth = w;
    }
    void draw_line_strip(std::int16_t const* coords, int count) override {
        calls.push_back("draw_line_strip");
        strips.emplace_back(coords, coords + 2 * count);
    }
    void begin_submit_mask() override { calls.push_back("begin_submit_mask"); }
    void end_submit_mask() override { calls.push_back("end_submit_mask"); }
    void disable_mask() override { calls.push_back("disable_mask"); }

    void clear() {
        calls.clear();
        triangles.clear();
        strips.clear();
        drawnWith.clear();
    }

    std::vector<std::string> calls;
    std::vector<std::vector<std::int16_t>> triangles;
    std::vector<std::vector<std::int16_t>> strips;
    std::vector<swf::Matrix> drawnWith;
    std::vector<swf::Ref<RecordedBitmap>> bitmaps;
    swf::Rgba background;
    swf::Rect frame;
    swf::Matrix matrix;
    swf::CxForm cxform;
    swf::Rgba fillColor;
    swf::Rgba lineColor;
    float lineWidth = 0;
    swf::BitmapInfo* fillBitmap = nullptr;
    swf::Matrix bitmapMatrix;
    swf::BitmapWrap bitmapWrap = swf::BitmapWrap::Repeat;

private:
    swf::Ref<swf::BitmapInfo> keep(RecordedBitmap* bitmap) {
        bitmaps.emplace_back(bitmap);
        return swf::Ref<swf::BitmapInfo>(bitmap);
    }
    swf::RenderHandler* previous_;
};

inline swf::Ref<swf::BitmapInfo>
RecordingHandler::create_bitmap_info_texture(std::string const& name,
                                             std::shared_ptr<engine::RasterImage> image) {
    calls.push_back("create_bitmap_info_texture " + name);
    int const w = image ? image->getWidth() : 0;
    int const h = image ? image->getHeight() : 0;
    return keep(new RecordedBitmap(name, std::move(image), w, h));
}

} // namespace swftest
