// GUILabel and GUILabelWithCurssor: the text widgets over the engine's
// bitmap-font and TrueType labels. GL thread only.
#include "gui/controls/GUILabel.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "platform/engine/TransformStack.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

namespace {

// Hashes and compares a kept name with a name asked for without making a
// string of it.
struct NameHash {
    using is_transparent = void;
    // The standard guarantees that a string and a view of the same characters hash alike, so a
    // lookup by view finds the kept string.
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>()(name);
    }
};

// The font file names labels were made with, each kept once: the game's
// windows name a couple of dozen files in thousands of labels. Never
// freed, so no label outlives its name.
std::string const& keptFontFile(std::string_view file) {
    // The set's elements stay in place when it grows, so the references handed out and the pointer
    // in last remain valid. Nothing here is locked, which is one reason labels belong to a single
    // thread.
    static auto* const files = new std::unordered_set<std::string, NameHash, std::equal_to<>>();
    // Labels come in runs of one font: the name kept last is looked at first.
    static std::string const* last = nullptr;
    if (last && *last == file) return *last;
    auto it = files->find(file);
    if (it == files->end()) it = files->emplace(file).first;
    return *(last = &*it);
}

} // namespace

std::shared_ptr<GUILabel> GUILabel::labelWithString(std::string text, std::string_view font,
                                                    int width, int alignment, bool singleLine) {
    // The last argument, a font size of 0, means the size from the font's configuration.
    return Morvik::create<GUILabel>(std::move(text), font, width, alignment, singleLine,
                                    MorvikPlatforms::useTtfFonts(), 0.0f);
}

std::shared_ptr<GUILabel> GUILabel::labelWithStringEx(std::string text, std::string_view font,
                                                      int width, int alignment, bool singleLine,
                                                      bool trueType, float fontSize) {
    return Morvik::create<GUILabel>(std::move(text), font, width, alignment, singleLine, trueType,
                                    fontSize);
}

// info_ is looked up through font_, so font_ has to be declared before info_ in the class, as
// members are initialised in the order of their declaration. At most one of ttf_ and bitmap_ gets
// made, and the other methods test for both.
GUILabel::GUILabel(std::string text, std::string_view font, int width, int alignment,
                   bool singleLine, bool trueType, float fontSize)
    : text_(std::move(text)), font_(&keptFontFile(font)), info_(FontConfig::infoOf(*font_)),
      lineWidth_(width), alignment_(alignment), singleLine_(singleLine), trueType_(trueType),
      fontSize_(fontSize) {
    if (trueType_) {
        if (fontSize_ == 0) fontSize_ = info_.size;
        // A negative width counts as no width given.
        if (lineWidth_ < 0) lineWidth_ = 0;
        ttf_ = engine::TrueTypeLabel::create(text_, {float(lineWidth_), 0}, alignment_,
                                             info_.fontName, fontSize_, info_.color, info_.outline);
        if (ttf_) {
            // With the anchor and the position at 0 the text node's origin is the widget's own, so
            // caret places need only scaling to become widget coordinates.
            ttf_->setAnchorPoint({0, 0});
            ttf_->setPosition({0, 0});
            ttf_->setScale(labelScale_);
            addChild(ttf_, 0);
        }
        if (info_.outline && !text_.empty()) rebuildOutline_();
        // onEvent() then draws the text again once the textures have been restored. Bitmap labels
        // do not register for this.
        Model::sharedInstance()->addEventListener(EvtTexturesRestored, this);
    } else {
        // For a bitmap font the configured size is a scale factor, whereas the TrueType branch
        // above uses it as a font size.
        labelScale_ = info_.size;
        // The bitmap label wraps in unscaled units: a width of 200 at scale 0.5 wraps at 400. A
        // scale of 0 gives 0 instead of a division by zero.
        int const wrap = labelScale_ != 0 ? int(float(lineWidth_) / labelScale_) : 0;
        // The bitmap label keeps the text from here on.
        if (auto bitmapFont = engine::BitmapFont::forFile(*font_))
            bitmap_ = engine::BitmapFontLabel::createWithFont(
                std::move(text_), std::move(bitmapFont), wrap, alignment_, singleLine_);
        if (bitmap_) {
            bitmap_->setAnchorPoint({0, 0});
            bitmap_->setPosition({0, 0});
            bitmap_->setScale(labelScale_);
            addChild(bitmap_, 0);
        }
    }
    sizeToText_();
}

GUILabel::~GUILabel() = default;

// Null when neither label could be made.
std::shared_ptr<engine::Node> GUILabel::getTextNode() const {
    if (bitmap_) return bitmap_;
    return ttf_;
}

void GUILabel::sizeToText_() {
    // No owner taken: every label sizes itself as it is built.
    engine::Node const* const node =
        bitmap_ ? static_cast<engine::Node const*>(bitmap_.get()) : ttf_.get();
    // Without a text node the widget keeps the size it has.
    if (!node) return;
    engine::Size const s = node->getContentSize();
    // The node reports its size before scaling, so the scale is applied here and the fraction
    // dropped: 101 at scale 0.5 gives 50.
    int width = int(s.width * labelScale_);
    // The advance width is the caret's x at the end of the text. Taking the larger of the two
    // means that this option can widen the label but not narrow it.
    if (measuresTrailingBlanks_) width = std::max(width, getAdvanceWidth());
    setWidthAndHeight(width, int(s.height * labelScale_));
}

void GUILabel::setMeasuresTrailingBlanks(bool on) {
    measuresTrailingBlanks_ = on;
    sizeToText_();
}

// The outline is made from the TrueType label as it stands, so this has to be called after the
// label has its new text. The old one is removed first, or two would be drawn.
void GUILabel::rebuildOutline_() {
    if (outline_) removeChild(outline_, true);
    outline_.reset();
    if (!ttf_) return;
    outline_ = engine::createOutline(ttf_, 1, {0, 0, 0}, 255);
    if (outline_) addChild(outline_, 0);
}

void GUILabel::setLabelScale(float scale) {
    // The scale is kept even without a text node; the widget then has size 0.
    labelScale_ = scale;
    std::shared_ptr<engine::Node> const node = getTextNode();
    if (!node) {
        setWidthAndHeight(0, 0);
        return;
    }
    node->setScale(scale);
    sizeToText_();
}

void GUILabel::setLineSpace(int pixels) {
    if (bitmap_) bitmap_->setLineSpacing(pixels);
    if (ttf_) ttf_->setLineSpacing(float(pixels));
    // The spacing changes the height of a text of several lines, so the widget is measured again.
    sizeToText_();
}

int GUILabel::getLineSpace() const {
    if (bitmap_) return bitmap_->getLineSpacing();
    if (ttf_) return int(ttf_->getLineSpacing());
    return 0;
}

void GUILabel::setString(std::string const& text) {
    // An equal text costs no new layout. Callers may therefore set a text every frame.
    if (text == getString()) return;
    if (bitmap_) {
        bitmap_->setString(text);
    } else {
        // Without a bitmap label text_ is the only copy. It feeds the TrueType label here and
        // again in onEvent(), so it must be stored before ttf_ is touched.
        text_ = text;
    }
    if (ttf_) {
        ttf_->setString(text_);
        if (info_.outline && !text_.empty()) rebuildOutline_();
    }
    sizeToText_();
}

std::wstring GUILabel::getWString() {
    if (bitmap_) return bitmap_->getWString();
    if (ttf_) return ttf_->getWString();
    return {};
}

void GUILabel::setStringWithAlign(std::string const& text, int width, int alignment,
                                  bool singleLine) {
    // The width comes in widget units and is turned into the label's unscaled ones, as in the
    // constructor. There is no early return for an equal text, since the width, the alignment or
    // the line mode may be what changed.
    int const scaled = labelScale_ != 0 ? int(float(width) / labelScale_) : 0;
    if (bitmap_) {
        bitmap_->setString(text, scaled, alignment, singleLine);
    } else {
        text_ = text;
    }
    if (ttf_) ttf_->setString(text_, scaled, alignment, singleLine);
    sizeToText_();
}

// Scaled, so that it fits the widget's coordinates; the caret and the selection take their height
// from it.
int GUILabel::getLineHeight() const {
    if (bitmap_) return int(float(bitmap_->getLineHeight()) * labelScale_);
    if (ttf_) return int(float(ttf_->getLineHeight()) * labelScale_);
    return 0;
}

int GUILabel::getStringHeight(std::string const& text, int width) const {
    if (bitmap_) return int(float(bitmap_->getStringHeight(text, width)) * labelScale_);
    if (ttf_) return int(float(ttf_->getStringHeight(text, width)) * labelScale_);
    return 0;
}

void GUILabel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtTexturesRestored && ttf_) {
        // The text goes straight to the node, because setString() would return at once for an
        // unchanged text. The outline, made from the node, is rebuilt after it.
        ttf_->setString(text_);
        if (info_.outline && !text_.empty()) rebuildOutline_();
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUILabel::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    if (bitmap_) bitmap_->setColor(color);
    if (ttf_) ttf_->setColor(color);
}

void GUILabel::setOpacity(std::uint8_t opacity) {
    GUIWidget::setOpacity(opacity);
    if (bitmap_) bitmap_->setOpacity(opacity);
    if (ttf_) ttf_->setOpacity(opacity);
}

engine::Point GUILabel::placeToPoint_(int place) const {
    // A negative place stands for no caret and gives the origin without asking the label.
    if (place < 0) return {0, 0};
    engine::Point p;
    if (bitmap_)
        p = bitmap_->caretPlaceToPosition(place);
    else if (ttf_)
        p = ttf_->caretPlaceToPosition(place);
    return {p.x * labelScale_, p.y * labelScale_};
}

int GUILabel::getAdvanceWidth() const {
    // A place past the end is the end of the text.
    return int(placeToPoint_(std::numeric_limits<int>::max()).x);
}

int GUILabel::pointToPlace_(engine::Point const& point) const {
    if (bitmap_) return bitmap_->caretPositionToPlace(point);
    if (ttf_) return ttf_->caretPositionToPlace(point);
    return 0;
}

// Read from the text node, which holds the colour actually drawn; the widget's own colour serves
// only when there is no node.
engine::Color3B GUILabel::textColor_() const {
    if (bitmap_) return bitmap_->getColor();
    if (ttf_) return ttf_->getColor();
    return color_;
}

std::uint8_t GUILabel::textOpacity_() const {
    if (bitmap_) return bitmap_->getOpacity();
    if (ttf_) return ttf_->getOpacity();
    return opacity_;
}

// ---- GUILabelWithCurssor ----

std::shared_ptr<GUILabelWithCurssor>
GUILabelWithCurssor::curssorLabelWithString(std::string const& text, std::string const& font,
                                            int width, int alignment, bool singleLine,
                                            float fontSize) {
    return Morvik::create<GUILabelWithCurssor>(text, font, width, alignment, singleLine,
                                               MorvikPlatforms::useTtfFonts(), fontSize);
}

std::shared_ptr<GUILabelWithCurssor>
GUILabelWithCurssor::curssorLabelWithString(std::string const& text, std::string const& font,
                                            int width, int alignment, bool singleLine,
                                            bool trueType, float fontSize) {
    return Morvik::create<GUILabelWithCurssor>(text, font, width, alignment, singleLine, trueType,
                                               fontSize);
}

// A negative place hides the caret and stops its blinking. The position is worked out here and
// kept, so anything that moves the text has to call refreshCurPos() afterwards.
void GUILabelWithCurssor::setDrawCurssor(int place) {
    caretPlace_ = place;
    refreshCurPos();
}

// The first argument is not used: the selection runs between this place and the caret, in either
// order. A negative place, or the caret's own, selects nothing.
void GUILabelWithCurssor::selectRegion(int, int place) {
    selectionPlace_ = place;
    selectionPos_ = curssorPlaceToPos(place);
}

void GUILabelWithCurssor::refreshCurPos() {
    caretPos_ = curssorPlaceToPos(caretPlace_);
}

engine::Point GUILabelWithCurssor::curssorPlaceToPos(int place) const {
    return placeToPoint_(place);
}

engine::Point GUILabelWithCurssor::curssorPlaceToWorldPos(int place) const {
    return convertToWorldSpace(curssorPlaceToPos(place));
}

int GUILabelWithCurssor::curssorPosToPlace(engine::Point const& point) const {
    return pointToPlace_(point);
}

std::vector<GUILabelWithCurssor::Fill> GUILabelWithCurssor::caretFills() const {
    // The caret shows during the first half of each second that clientUpdate() counts.
    if (caretPlace_ < 0 || blinkTime_ >= 0.5f) return {};
    return {Fill{int(caretPos_.x), int(caretPos_.y), 2, getLineHeight()}};
}

std::vector<GUILabelWithCurssor::Fill> GUILabelWithCurssor::selectionFills() const {
    if (selectionPlace_ < 0 || selectionPlace_ == caretPlace_) return {};
    int const h = getLineHeight();
    // Both ends on one line make a single rectangle, whichever end comes first. With the caret at
    // x 30 and the other end at 10 it starts at 10 and is 21 wide.
    if (caretPos_.y == selectionPos_.y) {
        float const left = std::min(caretPos_.x, selectionPos_.x);
        return {Fill{int(left), int(caretPos_.y), int(std::fabs(caretPos_.x - selectionPos_.x)) + 1,
                     h}};
    }
    // The y axis points up, so the end with the larger y lies on the upper line.
    bool const caretUpper = caretPos_.y > selectionPos_.y;
    engine::Point const upper = caretUpper ? caretPos_ : selectionPos_;
    engine::Point const lower = caretUpper ? selectionPos_ : caretPos_;
    int const ux = int(upper.x), uy = int(upper.y), lx = int(lower.x), ly = int(lower.y);
    // The upper line is filled from its end to the label's right edge, the lower one from the left
    // edge to its end. In a label 200 wide, with the upper end at x 50 and the lower at 30, they
    // are 151 and 31 wide.
    std::vector<Fill> fills{{ux, uy, getWidth() - ux + 1, h}, {0, ly, lx + 1, h}};
    int const gap = uy - ly - h;
    if (gap >= 1) fills.push_back({0, ly + h - 1, getWidth(), gap + 2});
    return fills;
}

void GUILabelWithCurssor::drawCurssorAndSelecton() {
    auto fill = [](Fill const& f) {
        engine::DrawPrimitives::drawSolidRect({float(f.x), float(f.y)},
                                              {float(f.x + f.width), float(f.y + f.height)});
    };
    std::vector<Fill> const caret = caretFills();
    if (!caret.empty()) {
        // The caret follows the text's colour and opacity, so it fades with the label.
        engine::Color3B const c = textColor_();
        engine::DrawPrimitives::setDrawColor4B(c.r, c.g, c.b, textOpacity_());
        for (Fill const& f : caret) fill(f);
    }
    std::vector<Fill> const selection = selectionFills();
    if (!selection.empty()) {
        // Half transparent, because the selection is drawn over the text, which must stay
        // readable.
        engine::DrawPrimitives::setDrawColor4F(0, 0, 1, 0.5f);
        for (Fill const& f : selection) fill(f);
    }
}

bool GUILabelWithCurssor::hashContent(engine::ContentHash& hash) const {
    // If the base cannot vouch for its content, neither can this class, whatever the caret does.
    if (!GUILabel::hashContent(hash)) return false;
    for (auto const& fills : {caretFills(), selectionFills()}) {
        // The count goes in before the rectangles, so that one caret and no selection does not
        // read like no caret and one selection. As caretFills() turns empty in the dark half of
        // the blink, each blink changes the hash and has the label drawn again.
        hash.add(fills.size());
        for (Fill const& f : fills)
            for (int value : {f.x, f.y, f.width, f.height}) hash.add(value);
    }
    // The caret is drawn in this colour and opacity, so they belong to the content too.
    hash.add(textColor_());
    hash.add(textOpacity_());
    return true;
}

void GUILabelWithCurssor::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    GUILabel::visit();
    // The fills are in the label's own coordinates, so the origin is moved to its lower left
    // corner. They are drawn after the text and lie over it; the pop puts the transform back for
    // the widgets that follow.
    engine::TransformStack::push();
    engine::TransformStack::translate(float(getLeft()), float(getBottom()));
    drawCurssorAndSelecton();
    engine::TransformStack::pop();
}

void GUILabelWithCurssor::clientUpdate(float dt) {
    if (caretPlace_ >= 0) {
        blinkTime_ += dt;
        // The time restarts from 0 after a full second, which begins the visible half again.
        if (blinkTime_ > 1.0f) blinkTime_ = 0;
    }
    GUILabel::clientUpdate(dt);
}

void GUILabelWithCurssor::setLineSpace(int pixels) {
    // The lines must have moved before the caret's kept position is worked out again.
    GUILabel::setLineSpace(pixels);
    refreshCurPos();
}

void GUILabelWithCurssor::setString(std::string const& text) {
    // The base makes the same test, but its return would not stop the lines below: without this
    // one, setting an equal text would drop the user's selection.
    if (text == getString()) return;
    GUILabel::setString(text);
    // The selected places belong to the old text. The caret keeps its place number, and only its
    // position is worked out anew in the new text.
    resetSelection();
    refreshCurPos();
}

void GUILabelWithCurssor::setStringWithAlign(std::string const& text, int width, int alignment,
                                             bool singleLine) {
    // Even the same text can wrap differently at a new width, so the selection and the caret's
    // position are renewed on every call.
    GUILabel::setStringWithAlign(text, width, alignment, singleLine);
    resetSelection();
    refreshCurPos();
}
