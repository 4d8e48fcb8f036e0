/*
 * Builds the filter controls for a level range and for item qualities, and carries each change a
 * player makes to the control's owner. The owner is told only that something changed and then
 * reads the new choice back through the getters, so a control updates its own state before it
 * notifies. In the popup a tap travels from the toggle to the quality filter, which changes its
 * list, then to the popup frame, and from there to the owner. Setting a level range or a quality
 * list from code tells nobody, so an owner can restore a saved choice without hearing it back.
 */
#include "gui/windows/inventory/GUIQualityFilters.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUISearchFilters.h"
#include "gui/windows/inventory/GUIStoreFilters.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The first event carries the pad's number under "value"; the second says that the pad has let go
// of its caller.
constexpr Evt qfKPadValue = static_cast<Evt>(366);
constexpr Evt qfKPadReleased = static_cast<Evt>(367);

int qfXy(float length) {
    return int(XY(length));
}

// A cap of 0 means no upper limit to the wheel handling in onWidgetAction.
int qfLevelCap() {
    return World::sharedInstance().getSettings().get<"levelCap">();
}

// Puts each word on its own line to keep captions narrow.
std::string qfSpaced(std::string const& text) {
    return Utils::replaceString(text, " ", "\n");
}

} // namespace

// Without a delegate nothing is sent. The pointer is not owned, so the delegate has to outlive the
// control that reports to it.
void Gui::Filters::notify(GUIWidget* delegate, GUIWidget& sender, int tag) {
    if (delegate) delegate->addWidgetAction(sender.this_widget(), tag, EvtWidgetPush, {0, 0, 1.0f});
}

// ---- GUIFilterLevel ----

GUIFilterLevel::GUIFilterLevel(GUIWidget* delegate) : delegate_(delegate) {
    setWidthAndHeight(qfXy(440), qfXy(120));
    setClientMargin(qfXy(32), qfXy(8), qfXy(16), qfXy(8));
}

GUIFilterLevel::~GUIFilterLevel() = default;

void GUIFilterLevel::init_construct() {
    GUIFrame::init_construct();
    // Each field takes a quarter of the client width, the second starts 40 after the first ends,
    // and the dash is centred in that gap. Before scaling, the client width is 440 - 32 - 16 =
    // 392: fields of 98, the dash at 118 and the second field at 138 from the left.
    engine::Size const size{float(getClientWidth() / 4), float(getClientHeight() - qfXy(8))};
    int const middle = getHeight() / 2;
    int const left = getClientLeft();
    int const fieldWidth = int(size.width);
    minField_ =
        GUIInputNumber::inputNumber(size, "static/data/font/invert.fnt", {255, 255, 255}, true);
    minField_->setPosition(left, middle, AnchorLeft | AnchorCenterY);
    minField_->setDelegate(this, 0);
    addWidget(minField_);
    auto dash = GUISprite::spriteWithName("static/data/gui/auction/auction_dash.png");
    dash->setPosition(left + fieldWidth + qfXy(20), middle, AnchorCenterX | AnchorCenterY);
    addWidget(dash);
    maxField_ =
        GUIInputNumber::inputNumber(size, "static/data/font/invert.fnt", {255, 255, 255}, true);
    maxField_->setPosition(left + fieldWidth + qfXy(40), middle, AnchorLeft | AnchorCenterY);
    maxField_->setDelegate(this, 0);
    addWidget(maxField_);
    allLevelsButton_ = GUIAuctionButton::buttonSmallWithLabel(
        qfXy(158), qfSpaced(Morvik::translate("Все уровни")),
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
        "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_");
    allLevelsButton_->setPosition(left + getClientWidth(), middle, AnchorRight | AnchorCenterY);
    allLevelsButton_->setDelegate(this, 0);
    addWidget(allLevelsButton_);
    // Must come after both fields are made, as reset does nothing without them. A new filter holds
    // 0 and the level cap as hidden values, so both getters return 0 until something shows them.
    reset(false);
}

// A shown 0 and a hidden value both give 0, so a caller cannot tell them apart and has to read 0
// as no bound.
int GUIFilterLevel::getMinLevel() const {
    if (!minField_ || !minField_->getIsValueVisible()) return 0;
    return std::atoi(minField_->getValue().c_str());
}

int GUIFilterLevel::getMaxLevel() const {
    if (!maxField_ || !maxField_->getIsValueVisible()) return 0;
    return std::atoi(maxField_->getValue().c_str());
}

// The level is taken as it is: it is not held to the level cap or compared with the other field.
void GUIFilterLevel::setMinLevel(int level) {
    if (!minField_) return;
    minField_->setValue(std::to_string(level));
    minField_->setIsValueVisible(true);
}

void GUIFilterLevel::setMaxLevel(int level) {
    if (!maxField_) return;
    maxField_->setValue(std::to_string(level));
    maxField_->setIsValueVisible(true);
}

// The texts are written even when they stay hidden, so that showing them later gives the full
// range. Dropping the pad last keeps a number still being typed from overwriting the reset fields.
void GUIFilterLevel::reset(bool showValues) {
    if (!minField_ || !maxField_) return;
    minField_->setValue("0");
    maxField_->setValue(std::to_string(qfLevelCap()));
    minField_->setIsValueVisible(showValues);
    maxField_->setIsValueVisible(showValues);
    listenToPad_(false);
}

void GUIFilterLevel::setTextLabel(std::string const& text) {
    // The caption is made on first use, over the fields at the top left.
    if (!captionLabel_) {
        captionLabel_ = GUILabel::labelWithString(text, "static/data/font/normal.fnt", 0, 0, false);
        captionLabel_->setColor(Gui::Default::Color("standart"));
        captionLabel_->setIsPined(true);
        addWidget(captionLabel_);
    }
    captionLabel_->setString(text);
    captionLabel_->setPosition(getClientLeft(), getHeight(), AnchorLeft | AnchorTop);
}

// listening_ mirrors the registration of both events, so repeated calls with the same value
// neither register twice nor remove twice.
void GUIFilterLevel::listenToPad_(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto const model = Model::sharedInstance();
    if (on) {
        model->addEventListener(qfKPadValue, this);
        model->addEventListener(qfKPadReleased, this);
    } else {
        model->removeEventListener(qfKPadValue, this);
        model->removeEventListener(qfKPadReleased, this);
    }
}

// Both bounds take effect together. If the player sets only the minimum of a new filter to 5,
// getMaxLevel changes from 0 to the level cap in the same step.
void GUIFilterLevel::showValues_() {
    minField_->setIsValueVisible(true);
    maxField_->setIsValueVisible(true);
}

void GUIFilterLevel::notify_() {
    Gui::Filters::notify(delegate_, *this, kTag);
}

void GUIFilterLevel::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (!sender || !minField_ || !maxField_) return;
    if (evt == EvtWidgetPush && sender == allLevelsButton_.get()) {
        // Shows 0 and the cap as real values, so the delegate reads the full range here, not two
        // hidden zeros.
        reset(true);
        notify_();
        return;
    }
    GUIInputNumber* field = sender == minField_.get()   ? minField_.get()
                            : sender == maxField_.get() ? maxField_.get()
                                                        : nullptr;
    if (!field) return;
    if (evt == EvtWidgetPush) {
        // Remembered because the pad's events do not say which field they are for; onEvent writes
        // to this one.
        editedField_ = field == minField_.get() ? minField_ : maxField_;
        // The pad first tells its previous caller (367) at once: not us.
        listenToPad_(false);
        if (auto root = GUIRoot::current())
            root->showNumpad(kPadCaller,
                             Morvik::translate(field == minField_.get() ? "Минимальный уровень"
                                                                        : "Максимальный уровень"),
                             "", field->getIntValue(), qfLevelCap(), field->getGUICenter());
        listenToPad_(true);
    } else if (evt == EvtWidgetWheel) {
        // One wheel event moves the value by one, whatever the size of param.value, and stays
        // between 0 and the cap. With a cap of 60, a turn up at 60 leaves 60, yet the delegate is
        // still told.
        showValues_();
        int value = field->getIntValue();
        int const cap = qfLevelCap();
        if (param.value > 0 && (cap == 0 || value < cap))
            ++value;
        else if (param.value < 0 && value > 0)
            --value;
        field->setValue(std::to_string(value));
        notify_();
    }
}

void GUIFilterLevel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Each number from the pad is applied and reported as it comes, without waiting for the
    // release; an event without "value" counts as 0.
    if (evt == qfKPadValue && editedField_) {
        editedField_->setValue(std::to_string(getEventData<int>(data, "value", 0)));
        showValues_();
        notify_();
    } else if (evt == qfKPadReleased) {
        listenToPad_(false);
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIFilterQualities ----

GUIFilterQualities::GUIFilterQualities(bool showCaption, bool small) : isSmall_(small) {
    setLayout(LayoutRow, small ? 2 : 4);
    int const margin = qfXy(4);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    auto caption = GUILabel::labelWithString(qfSpaced(Morvik::translate("Качество предмета:")),
                                             small ? "static/data/font/small_bold.fnt"
                                                   : "static/data/font/normal_bold.fnt",
                                             0, 0, false);
    caption->setColor({64, 32, 0});
    // The caption is only hidden, never left out, so it is always child 0 and the toggles start at
    // child 1, which reset relies on.
    caption->setIsVisible(showCaption);
    caption->setId(kCaptionId);
    addWidget(caption);
    for (auto const& [id, quality] : World::sharedInstance().getQualities()) {
        auto toggle = GUIQualityButton::qualityButton(quality, small);
        // Small toggles get no delegate, so presses on them never reach onWidgetAction and the
        // small form changes only through setFilter and reset.
        if (!small) toggle->setDelegate(this, kTag);
        addWidget(toggle);
    }
}

GUIFilterQualities::~GUIFilterQualities() = default;

void GUIFilterQualities::reset() {
    auto const& children = getWidgets();
    // Starts at 1 to skip the caption.
    for (std::size_t i = 1; i < children.size(); ++i)
        if (auto* toggle = dynamic_cast<GUIQualityButton*>(children[i].get()))
            toggle->setIsPressed(false);
    selectedCodes.clear();
}

// The argument must not be this filter's own selectedCodes, because reset empties that list before
// it is copied.
void GUIFilterQualities::setFilter(std::vector<int> const& codes) {
    reset();
    selectedCodes = codes;
    for (int code : codes)
        for (auto const& child : getWidgets())
            if (child->getId() == code)
                if (auto* toggle = dynamic_cast<GUIQualityButton*>(child.get())) {
                    toggle->setIsPressed(true);
                    break;
                }
}

void GUIFilterQualities::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    // Toggles report a press, while this filter reports a push to its own delegate, so the two
    // cannot be confused further up.
    if (!sender || eventId != kTag || evt != EvtWidgetPress) return;
    auto* toggle = dynamic_cast<GUIQualityButton*>(sender);
    if (!toggle) return;
    // The toggle flips first, and its new state decides whether the code is added or removed. A
    // code chosen again goes to the end: from {2, 5}, pressing 2 gives {5}, and pressing it once
    // more gives {5, 2}.
    toggle->setIsPressed(!toggle->getIsPressed());
    int const code = toggle->getQuality().getCode();
    if (toggle->getIsPressed())
        selectedCodes.push_back(code);
    else
        selectedCodes.erase(std::remove(selectedCodes.begin(), selectedCodes.end(), code),
                            selectedCodes.end());
    Gui::Filters::notify(filterDelegate_, *this, kTag);
}

// ---- GUIQualityFiltersButton ----

GUIQualityFiltersButton::GUIQualityFiltersButton() {
    // The height comes from the normal skin and stays 0 if that skin cannot be loaded.
    int height = 0;
    if (auto normal =
            Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/auction/yellow_small", 8)) {
        height = normal->getTilesetHeight();
        addTileset(normal);
    }
    if (auto selected = Tileset::tilesetWithPattern(
            1, "static/data/gui/tilesets/auction/yellow_green_small", 8))
        addTileset(selected);
    // Tileset 0 is the normal skin and 1 the selected one; setIsSelected keeps exactly one of them
    // visible.
    hideTileset(1);
    setWidthAndHeight(qfXy(400), height);
    label_ = GUILabel::labelWithString(Morvik::translate("Качество предметов"),
                                       "static/data/font/normal.fnt", std::max(getWidth() - 4, 0),
                                       1, false);
    label_->setColor(Gui::Default::Color("standart"));
    label_->setIsPined(true);
    label_->setPosition(getWidth() / 2, getHeight() - qfXy(8), AnchorCenterX | AnchorTop);
    addWidget(label_, 2);
    filter_ = GUIFilterQualities::filterQualities(false, true);
    filter_->setIsPined(true);
    filter_->setPosition(getWidth() / 2, qfXy(8), AnchorCenterX | AnchorBottom);
    addWidget(filter_);
}

GUIQualityFiltersButton::~GUIQualityFiltersButton() = default;

// The reference is to the small filter's live list, so its contents change with the next
// setQuality; copy it to keep a choice.
std::vector<int> const& GUIQualityFiltersButton::getQuality() const {
    static std::vector<int> const none;
    return filter_ ? filter_->selectedCodes : none;
}

void GUIQualityFiltersButton::setQuality(std::vector<int> const& qualities) {
    if (filter_) filter_->setFilter(qualities);
}

void GUIQualityFiltersButton::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (selected) {
        hideTileset(0);
        showTileset(1);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

// ---- GUIQualityFiltersFrame ----

GUIQualityFiltersFrame::GUIQualityFiltersFrame(GUIWidget* delegate, std::optional<int> arrowOffset)
    : delegate_(delegate) {
    setIsTransparent(false);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    auto panel = GUIFrame::frameAuto();
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        panel->addTileset(skin);
    panel->setLayout(LayoutColumn, qfXy(8));
    int const margin = qfXy(16);
    panel->setClientMargin(margin, margin, margin, margin);
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, 0);
    toggles_ = GUIFilterQualities::filterQualities(false, false);
    // Changes of the toggles come to this frame first, and onWidgetAction passes them on under the
    // frame's own name.
    toggles_->setFilterDelegate(this);
    row->addWidget(toggles_);
    clear_ = GUIQualityFilterAll::qualityFilterAll();
    clear_->setDelegate(this, 0);
    row->addWidget(clear_);
    // A column stacks from the bottom: the title lands above the row.
    panel->addWidget(row);
    auto title = GUILabel::labelWithString(
        Morvik::translate("Выберите качество отображаемых предметов") + ":",
        "static/data/font/large.fnt", 0, 0, false);
    title->setColor(Gui::Default::Color("title"));
    panel->addWidget(title);
    addWidget(panel);
    arrow_ = GUISprite::spriteWithName("static/data/gui/map/back_teleport_arrow_up.png");
    arrow_->setIsPined(true);
    // Read after the panel is added, since the frame takes its width from its contents. With a
    // width of 500, an offset of -60 puts the arrow at 440, and no offset puts it at 250.
    int const x = arrowOffset ? getWidth() + *arrowOffset : getWidth() / 2;
    // Anchored by its bottom edge 4 below the frame's top, so the arrow stands out above the panel
    // and overlaps it slightly.
    arrow_->setPosition(x, getHeight() - qfXy(4), AnchorCenterX | AnchorBottom);
    addWidget(arrow_);
}

GUIQualityFiltersFrame::~GUIQualityFiltersFrame() = default;

std::vector<int> GUIQualityFiltersFrame::getQuality() const {
    return toggles_ ? toggles_->selectedCodes : std::vector<int>{};
}

void GUIQualityFiltersFrame::setQuality(std::vector<int> const& qualities) {
    if (toggles_) toggles_->setFilter(qualities);
}

void GUIQualityFiltersFrame::toggleQuality(int quality) {
    if (!toggles_) return;
    // Works on a copy, since setFilter clears the filter's own list before it reads the new codes.
    std::vector<int> qualities = toggles_->selectedCodes;
    auto it = std::find(qualities.begin(), qualities.end(), quality);
    if (it == qualities.end())
        qualities.push_back(quality);
    else
        qualities.erase(it);
    toggles_->setFilter(qualities);
    notify_();
}

// Notifies even when nothing was chosen before.
void GUIQualityFiltersFrame::reset() {
    if (toggles_) toggles_->reset();
    notify_();
}

// Runs the delegate's handler before returning, unlike Gui::Filters::notify, which queues. The
// choice must be final before this call, and the owner must expect its handler to run inside its
// own call to toggleQuality or reset.
void GUIQualityFiltersFrame::notify_() {
    if (delegate_) delegate_->onWidgetAction(this, kChangedTag, EvtWidgetPush, {0, 0, 1.0f});
}

void GUIQualityFiltersFrame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    // The filter is reset directly and not through this frame's reset, which would notify at once
    // and so report the same tap twice. A change from toggles_ is already in its list and is only
    // passed on.
    if (sender == clear_.get() && toggles_) toggles_->reset();
    if (sender == clear_.get() || sender == toggles_.get())
        Gui::Filters::notify(delegate_, *this, kChangedTag);
}
