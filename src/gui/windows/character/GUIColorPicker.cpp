#include "gui/windows/character/GUIColorPicker.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIRect.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

int colorMap(int i) {
    if (i < 0 || i > 215) return 0;
    int const red = ((i / 6) % 3 + 3 * (i / 108)) * 0x33;
    int const green = (i % 6) * 0x33;
    int const blue = ((i / 18) % 6) * 0x33;
    return red * 0x10000 + green * 0x100 + blue;
}

GUIColorItem::GUIColorItem(int size, int color) : color_(color) {
    setWidthAndHeight(size, size);
    setIsTransparent(false);
}

Gui::Rect::FillColor GUIColorItem::getFill() const {
    float const shade = getIsTouched() ? 0.75f : 1.0f;
    Gui::Rect::FillColor fill;
    fill.r = float((color_ >> 16) & 0xFF) / 255 * shade;
    fill.g = float((color_ >> 8) & 0xFF) / 255 * shade;
    fill.b = float(color_ & 0xFF) / 255 * shade;
    return fill;
}

void GUIColorItem::draw() {
    Gui::Rect::Detail::drawFill(getWidth(), getHeight(), getFill());
}

bool GUIColorItem::hashContent(engine::ContentHash& hash) const {
    hash.add(color_);
    return GUIWidget::hashContent(hash);
}

namespace {

// A row of the picker's swatches, drawn as one batch of flat quads: a page
// costs the driver a draw a row, not one a swatch (each of which had it
// allocate and free its vertex storage afresh). The quads stay in the
// batch's GL buffer while the row stands still. The batch's texture is a
// white pixel its program never reads: the fills cost what the plain fill
// costs a pixel, not a texture lookup.
class SwatchRow : public GUIFrame {
public:
    SwatchRow() {
        setIsAutoHeight(true);
        setIsAutoWidth(true);
    }

    // The swatch is drawn by the row from now on.
    void addSwatch(std::shared_ptr<GUIColorItem> const& item) {
        item->setBits(FlagDrawnElsewhere);
        swatches_.push_back(item.get());
        addWidget(item);
    }

    // The swatches, which the tree's walk passes by as drawn elsewhere.
    bool hashContent(engine::ContentHash& hash) const override {
        if (!GUIFrame::hashContent(hash)) return false;
        for (GUIColorItem const* item : swatches_)
            if (!item->hashContent(hash)) return false;
        return true;
    }

    void draw() override {
        GUIFrame::draw();
        std::vector<engine::Quad> quads;
        quads.reserve(swatches_.size());
        for (GUIColorItem const* item : swatches_)
            if (item->getIsVisible() && !item->getIsHidden() && item->getWidth() > 0 &&
                item->getHeight() > 0)
                quads.push_back(quadOf(*item));
        if (quads.empty()) return;
        auto texture = whitePixel();
        if (!texture) return;
        if (!batch_ || batch_->getTexture() != texture) {
            batch_ = engine::SpriteBatch::createWithTexture(texture, quads.size());
            if (!batch_) return;
            // The fills are opaque over whatever lies under them.
            batch_->setBlendFunc(engine::kBlendAlpha);
            batch_->setShaderName(engine::ShaderCache::kColor);
        }
        auto const& held = batch_->getQuads();
        if (held.size() != quads.size() ||
            std::memcmp(held.data(), quads.data(), quads.size() * sizeof(engine::Quad)) != 0) {
            batch_->removeAllQuads();
            for (auto const& quad : quads) batch_->insertQuad(quad);
        }
        batch_->visit();
    }

private:
    static engine::Quad quadOf(GUIColorItem const& item) {
        auto const fill = item.getFill();
        float const left = float(item.getLeft()), bottom = float(item.getBottom());
        float const right = left + float(item.getWidth()), top = bottom + float(item.getHeight());
        using Gui::Rect::Detail::byte;
        auto corner = [&](float x, float y) {
            return engine::QuadVertex{
                x, y, 0.5f, 0.5f, {byte(fill.r), byte(fill.g), byte(fill.b), 255}};
        };
        return {corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top)};
    }

    // One opaque white pixel, in the texture cache (which a lost context
    // or a purge empties) under a key no package file has.
    static std::shared_ptr<engine::Texture> whitePixel() {
        static char const* const key = "morvik:swatch-white";
        auto& cache = engine::TextureCache::shared();
        if (auto texture = cache.textureForKey(key)) return texture;
        engine::RasterImage image;
        if (!image.initWithPixels(1, 1, 4, std::vector<std::uint8_t>(4, 255))) return nullptr;
        return cache.addImage(image, key);
    }

    std::vector<GUIColorItem*> swatches_;
    std::shared_ptr<engine::SpriteBatch> batch_;
};

} // namespace

std::vector<int> const& GUIColorPicker::defaultPalette() {
    static std::vector<int> const palette = [] {
        std::vector<int> colors{0x000000, 0x151515, 0x333333, 0x454545, 0x666666, 0x757575,
                                0x999999, 0xD4D4D4, 0xCCCCCC, 0xE1E1E1, 0xEFEFEF, 0xFFFFFF};
        for (int i = 0; i < 216; ++i) colors.push_back(colorMap(i));
        return colors;
    }();
    return palette;
}

GUIColorPicker::GUIColorPicker(int width, int height, EventData const& options)
    : GUIFrame(width, height), options_(options) {}

void GUIColorPicker::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    int const margin = int(XY(16));
    setClientMargin(margin, margin, margin, margin);

    // The code may come as an Evt or as a plain integer.
    if (auto const* code = findEventData<Evt>(options_, "eventId")) {
        hasEvent_ = true;
        eventId_ = *code;
    } else if (auto const* number = findEventData<int>(options_, "eventId")) {
        hasEvent_ = true;
        eventId_ = Evt(*number);
    }
    int const columns = std::max(getEventData<int>(options_, "columns", 12), 0);
    auto const colors = getEventData<std::vector<int>>(options_, "colors", defaultPalette());
    options_.clear();

    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const gap = int(XY(8));
    list->setListSpace(gap);
    list->setListItemsAnchor(AnchorLeft | AnchorCenterY);
    swatchSize_ =
        columns == 0 ? 0 : std::max((getClientWidth() - gap * (columns - 1)) / columns, 0);

    std::shared_ptr<SwatchRow> row;
    int inRow = 0;
    for (int color : colors) {
        if (!row || inRow == columns) {
            row = Morvik::create<SwatchRow>();
            row->setLayout(LayoutRow, gap);
            list->addListItem(row);
            inRow = 0;
        }
        auto item = GUIColorItem::colorItem(swatchSize_, color);
        item->setDelegate(this, 0);
        row->addSwatch(item);
        items_.push_back(item);
        ++inRow;
    }
    addWidget(list);
}

void GUIColorPicker::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !hasEvent_) return;
    auto* item = dynamic_cast<GUIColorItem*>(sender);
    if (!item) return;
    Model::sharedInstance()->scheduleEvent(eventId_, {{"color", item->getColorValue()}});
}
