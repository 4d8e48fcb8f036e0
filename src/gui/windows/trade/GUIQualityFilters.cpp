/*
 * Provides the pieces of an item filter: a level range label, a caption button and a panel of
 * quality toggles. The range keeps its two bounds and rewrites its text on each change. The panel
 * keeps no list of its own; the toggles hold the chosen qualities, and each change made through
 * its methods is written there first and then reported to the delegate.
 */
#include "gui/windows/trade/GUIQualityFilters.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"

#include <algorithm>
#include <string>

namespace {

constexpr char const* kFont = "static/data/font/normal.fnt";

std::shared_ptr<GUILabel> makeLabel(std::string const& text) {
    auto label = GUILabel::labelWithString(text, kFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

} // namespace

GUIFilterLevel::GUIFilterLevel(GUIWidget* delegate) {
    setDelegate(delegate, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    label_ = makeLabel("");
    addWidget(label_);
    // Must follow the creation of label_, which refresh_ writes to without a null test.
    refresh_();
}

void GUIFilterLevel::setMinLevel(int level) {
    // Negative levels become 0, which stands for an open bound. The two bounds are not compared
    // with each other.
    minLevel_ = std::max(level, 0);
    refresh_();
}

void GUIFilterLevel::setMaxLevel(int level) {
    maxLevel_ = std::max(level, 0);
    refresh_();
}

// An open bound is left blank: 5 and 0 give "5 - ", 0 and 12 give " - 12", and two zeros leave
// just the dash.
void GUIFilterLevel::refresh_() {
    auto text = [](int level) { return level > 0 ? std::to_string(level) : std::string(); };
    label_->setString(text(minLevel_) + " - " + text(maxLevel_));
}

GUIQualityFiltersButton::GUIQualityFiltersButton() {
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    addWidget(makeLabel(Morvik::translate("Качество предметов")));
}

GUIQualityFiltersFrame::GUIQualityFiltersFrame(GUIWidget* delegate,
                                               std::vector<int> const& preset) {
    setDelegate(delegate, kChangedTag);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    toggles_ = GUIFilterQualities::filterQualities();
    // The preset goes straight to the toggles without notify_, so creating the panel does not
    // itself report a change.
    toggles_->setFilter(preset);
    addWidget(toggles_);
    addWidget(makeLabel(Morvik::translate("Выберите качество отображаемых предметов")));
    arrow_ = GUISprite::spriteWithName("static/data/gui/arrow_up.png");
    arrow_->setIsPined(true);
    addWidget(arrow_);
}

std::vector<int> GUIQualityFiltersFrame::getQuality() const {
    return toggles_ ? toggles_->getFilter() : std::vector<int>{};
}

// Works on a copy of the selection and writes it back whole: with {1, 3}, toggling 3 leaves {1},
// and toggling 2 gives {1, 3, 2}, so the order follows the taps.
void GUIQualityFiltersFrame::toggleQuality(int quality) {
    std::vector<int> qualities = getQuality();
    auto it = std::find(qualities.begin(), qualities.end(), quality);
    if (it == qualities.end())
        qualities.push_back(quality);
    else
        qualities.erase(it);
    toggles_->setFilter(qualities);
    notify_();
}

// The delegate is told even when nothing was selected before.
void GUIQualityFiltersFrame::reset() {
    toggles_->setFilter({});
    notify_();
}

// The selection is not part of the message, which carries an empty parameter; the delegate reads
// it through getQuality, so the toggles must be updated before this call.
void GUIQualityFiltersFrame::notify_() {
    if (GUIWidget* delegate = getDelegate())
        delegate->onWidgetAction(this, getEvent(), EvtWidgetPush, {});
}
