// GUIDurabilityWidget and GUIBeltProgress. GL thread only.
#include "gui/toolkit/LoadBars.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::size_t kSkinCapacity = 8;
constexpr char const* kPanel = "static/data/gui/tilesets/progressbars/progressBarPanel";
constexpr char const* kSmallFont = "static/data/font/small.fnt";

} // namespace

// Multiplies before dividing, so 37 of 50 gives 3700 / 50 = 74, and truncates, so 1 of 3 gives 33.
// The 64-bit parameters leave room for any int times 100. A maximum of 0 gives 0 instead of
// dividing by zero. The result is held to the int range, not to 0 to 100: 3 of 2 gives 150.
int LoadBars::percent(long long current, long long maximum) {
    if (maximum == 0) return 0;
    long long const value = current * 100 / maximum;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// ---- GUIDurabilityWidget ----

std::shared_ptr<GUIDurabilityWidget>
GUIDurabilityWidget::createDurabilityWidget(std::string const& title, float width,
                                            std::string const& font, bool grayed) {
    return Morvik::create<GUIDurabilityWidget>(title, width, font, grayed);
}

GUIDurabilityWidget::GUIDurabilityWidget(std::string title, float width, std::string font,
                                         bool grayed)
    : word_(Morvik::translate("Прочность")), title_(std::move(title)), font_(std::move(font)) {
    setupWidgets(width, grayed);
}

// Builds a column of three rows sized from the client width, which is therefore read only after
// setWidth. It uses title_, font_ and word_, so the constructor calls it once they are set.
void GUIDurabilityWidget::setupWidgets(float width, bool grayed) {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setWidth(int(width));
    setIsAutoHeight(true);
    int const client = getClientWidth();

    // Two tilesets from one pattern, because each gets its own colour: olive green for the fill,
    // red behind it. Without a fill skin the bar is made with height 0.
    auto fill = Tileset::tilesetWithPattern(0, kPanel, kSkinCapacity);
    auto background = Tileset::tilesetWithPattern(0, kPanel, kSkinCapacity);
    if (fill) fill->setColor({115, 134, 0});
    if (background) background->setColor({216, 25, 25});
    if (grayed) {
        if (fill) fill->setCustomShader("blackandwhite");
        if (background) background->setCustomShader("blackandwhite");
    }
    bar_ = GUIProgressBar::progressBar(
        engine::Size{float(client), float(fill ? fill->getTilesetHeight() : 0)});
    bar_->setFillTileset(fill);
    bar_->addTileset(background);
    bar_->setIsVisible(true);

    auto const& standart = Gui::Default::Color("standart");
    auto view = GUICustomRichTextView::customRichText(engine::Size{float(client), 0});
    view->pushDecoration(TextDecoration(false, font_, standart));
    view->setText(getDurabilityTextLabel(), 0, false);
    textView_ = view;

    auto textRow = GUIFrame::frame(client, 0);
    textRow->setLayout(LayoutRow, 0);
    textRow->setIsAutoHeight(true);
    textRow->addWidget(textView_);

    auto titleRow = GUIFrame::frame(client, 0);
    titleRow->setLayout(LayoutRow, 0);
    titleRow->setLayoutAnchor(AnchorCenterX | AnchorTop);
    titleRow->setIsAutoHeight(true);
    titleLabel_ = GUILabel::labelWithString(title_, font_, 0, 0, false);
    titleLabel_->setColor(standart);
    titleRow->addWidget(titleLabel_);
    minimumLabel_ = GUILabel::labelWithString("0", font_, 0, 0, false);
    minimumLabel_->setColor(standart);
    // Pinned at the row's ends, the 0 and the maximum keep the positions given here while the
    // title is centred.
    minimumLabel_->setIsPined(true);
    minimumLabel_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    titleRow->addWidget(minimumLabel_);
    maximumLabel_ = GUILabel::labelWithString("0", font_, 0, 0, false);
    maximumLabel_->setColor(standart);
    maximumLabel_->setIsPined(true);
    maximumLabel_->setPosition(client, 0, AnchorRight | AnchorBottom);
    titleRow->addWidget(maximumLabel_);

    // A column stacks from the bottom: the durability text lowest, the bar above it, the title row
    // on top.
    addWidget(textRow);
    addWidget(bar_);
    addWidget(titleRow);
}

void GUIDurabilityWidget::setData(int current, int maximum) {
    current_ = current;
    maximum_ = maximum;
    refreshProgress();
}

// With a maximum below 1 the bar keeps its last progress, while both texts still show the new
// numbers.
void GUIDurabilityWidget::refreshProgress() {
    if (maximumLabel_) maximumLabel_->setString(Utils::itoa(maximum_));
    if (maximum_ >= 1 && bar_) bar_->setProgress(LoadBars::percent(current_, maximum_), false);
    if (textView_) textView_->setText(getDurabilityTextLabel(), 0, false);
}

// For 30 of 50 this yields the translated word, a colon and 30/50 marked bold for the rich text
// view.
std::string GUIDurabilityWidget::getDurabilityTextLabel() const {
    return word_ + ": <b>" + Utils::itoa(current_) + "/" + Utils::itoa(maximum_) + "</b>";
}

// ---- GUIBeltProgress ----

std::shared_ptr<GUIBeltProgress> GUIBeltProgress::beltProgress() {
    return Morvik::create<GUIBeltProgress>();
}

// The widget takes its size from the background skin, so width and height are read only after
// that. The texts lie at depth 2, above the bar at 0. The value text and the 50 percent are
// placeholders until the first refreshBeltProgress.
GUIBeltProgress::GUIBeltProgress() : minimumBarLength_(XY(80)) {
    if (auto background = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/bottom/weight_back_", kSkinCapacity)) {
        setWidthAndHeight(background->getTilesetWidth(), background->getTilesetHeight());
        addTileset(background);
    }
    int const w = getWidth(), h = getHeight();
    auto const& white = Gui::Default::Color("white");
    caption_ =
        GUILabel::labelWithString(" " + Morvik::translate("занято") + " ", kSmallFont, 0, 0, false);
    // The blanks around both texts keep them apart from the bar's ends.
    caption_->setMeasuresTrailingBlanks(true);
    caption_->setColor(white);
    caption_->setPosition(0, h / 2, AnchorLeft | AnchorCenterY);
    caption_->setIsPined(true);
    addWidget(caption_, 2);
    value_ = GUILabel::labelWithString(" 00:00 ", kSmallFont, 0, 0, false);
    value_->setMeasuresTrailingBlanks(true);
    value_->setColor(white);
    value_->setPosition(int(float(w) - XY(4)), h / 2, AnchorRight | AnchorCenterY);
    value_->setIsPined(true);
    addWidget(value_, 2);
    bar_ = GUIProgressBar::progressBar(float(getClientWidth()),
                                       "static/data/gui/tilesets/bottom/weight_empty_",
                                       "static/data/gui/tilesets/bottom/weight_full_", "");
    bar_->setProgress(50, false);
    bar_->setFillTilesetColor(Gui::Default::Color("yellow"));
    bar_->setPosition(caption_->getWidth(), h / 2, AnchorLeft | AnchorCenterY);
    addWidget(bar_, 0);
}

// Gives the bar what the two texts leave, and hides first the value, then the caption, when that
// is under the minimum. Taking XY as 1:1, with a caption of 50 and a value of 40: length 200
// leaves 200 - 50 - 40 - 4 = 106, enough for both. Length 150 leaves 56, so the value goes and the
// bar gets 40 - 4 + 56 = 92. Length 120 leaves 26, then 62, so the caption goes too and the bar
// gets 50 - 4 + 62 = 108, starting at x = 4.
void GUIBeltProgress::setLength(float length) {
    setWidth(int(length));
    int const w = getWidth(), h = getHeight();
    int x = caption_->getWidth();
    int bar = int(float(w - caption_->getWidth() - value_->getWidth()) - XY(4));
    if (minimumBarLength_ > float(bar)) {
        value_->setIsVisible(false);
        bar = int(float(value_->getWidth()) - XY(4) + float(bar));
        if (minimumBarLength_ > float(bar)) {
            caption_->setIsVisible(false);
            bar = int(float(caption_->getWidth()) - XY(4) + float(bar));
            x = int(XY(4));
        }
    } else {
        value_->setIsVisible(true);
        caption_->setIsVisible(true);
    }
    bar_->setPosition(x, h / 2, AnchorLeft | AnchorCenterY);
    bar_->setWidth(bar);
    value_->setPosition(int(float(w) - XY(4)), h / 2, AnchorRight | AnchorCenterY);
}

// A capacity of 0 keeps the last display. The new text goes in before setLength, since its width
// decides how much is left for the bar. For 5 of 20 the bar shows 25 percent.
void GUIBeltProgress::refreshBeltProgress(int used, int capacity) {
    if (capacity == 0) return;
    bar_->setProgress(LoadBars::percent(used, capacity), false);
    value_->setString(Morvik::format(" %i:%i ", used, capacity));
    setLength(float(getWidth()));
}
