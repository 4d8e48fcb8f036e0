// GUIUserInfo. GL thread only.
#include "gui/windows/profiles/GUIUserInfo.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIDragonformPage.h"
#include "gui/windows/pages/GUIGiftsPage.h"

#include <algorithm>

namespace {

// The character window folds or unfolds one of its halves.
constexpr Evt EvtInfoHalfSwitch = static_cast<Evt>(345);
// The presets list's "Закрыть".
constexpr Evt EvtInfoPresetsClosed = static_cast<Evt>(359);
// The player-state changes the dragon and dragon form pages follow while
// shown.
constexpr int kDragonRefreshEvents[] = {102, 125, 126, 144, 145};

} // namespace

GUIUserInfo::GUIUserInfo(int width, int height, bool otherPlayer)
    : width_(std::max(0, width)), height_(std::max(0, height)), otherPlayer_(otherPlayer) {}

GUIUserInfo::~GUIUserInfo() = default;

void GUIUserInfo::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    title_ = Morvik::translate("Персонаж");
    titleLabel_ = GUILabel::labelWithString(title_, "static/data/font/large_bold.fnt", 0, 0, false);
    titleLabel_->setColor(Gui::Default::Color("title"));
    titleLabel_->setIsPined(true);
    titleLabel_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorTop);
    addWidget(titleLabel_);
    Model::sharedInstance()->addEventListener(EvtInfoPresetsClosed, this);
    for (int code : kDragonRefreshEvents)
        Model::sharedInstance()->addEventListener(Evt(code), this);
    int const pageHeight = std::max(0, getHeight() - titleLabel_->getHeight());
    dragonPage_ = GUIDragonPage::dragonPage(this, otherPlayer_, false);
    dragonformPage_ = GUIDragonformPage::dragonformPage(this, otherPlayer_, false);
    if (!otherPlayer_) giftsPage_ = GUIGiftsPage::giftsPage(this, false);
    for (std::shared_ptr<GUIPropertyPage> page :
         {std::shared_ptr<GUIPropertyPage>(dragonPage_),
          std::shared_ptr<GUIPropertyPage>(dragonformPage_),
          std::shared_ptr<GUIPropertyPage>(giftsPage_)}) {
        if (!page) continue;
        page->setWidthAndHeight(getWidth(), pageHeight);
        page->setIsPined(true);
        page->setPosition(0, 0, AnchorLeft | AnchorBottom);
        page->setIsVisible(false);
        addWidget(page);
    }
    if (otherPlayer_) return;
    foldButton_ =
        makeFrameButton(Morvik::translate("Сумка"), Gui::Default::Color("title"),
                        "static/data/font/normal_bold.fnt",
                        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_");
    foldButton_->setIsPined(true);
    foldButton_->setPosition(getWidth() - int(XY(8)), getHeight(), AnchorRight | AnchorTop);
    foldButton_->setPushAction([] {
        Model::sharedInstance()->scheduleEvent(EvtInfoHalfSwitch, {{"switch", std::string("bag")}});
    });
    addWidget(foldButton_);
}

void GUIUserInfo::setMode(int mode, bool keep, bool stats) {
    mode_ = mode;
    if (mode == HeroModeDragon || mode == HeroModeNoDragon) {
        title_ = Morvik::translate("Дракон");
        helpKey_ = mode == HeroModeDragon ? "dragonInfoHelp" : "noDragonInfoHelp";
    } else {
        title_ = Morvik::translate("Персонаж");
        helpKey_.clear();
    }
    if (titleLabel_) titleLabel_->setString(title_);
    if (keep) return;
    statMode_ = stats;
    if (mode == HeroModeDragon || mode == HeroModeNoDragon) {
        showPage_(dragonPage_);
        if (dragonPage_) dragonPage_->setStatMode(stats);
    } else if (mode == HeroModeDragonForm) {
        showPage_(dragonformPage_);
        if (dragonformPage_) dragonformPage_->openInfoPage();
    } else if (mode == HeroModeGifts) {
        showPage_(giftsPage_);
    } else {
        showPage_(nullptr);
    }
}

void GUIUserInfo::showPage_(std::shared_ptr<GUIPropertyPage> const& page) {
    if (page == shownPage_) return;
    if (shownPage_) {
        shownPage_->unload();
        shownPage_->setIsVisible(false);
    }
    shownPage_ = page;
    if (shownPage_) {
        shownPage_->setIsVisible(true);
        shownPage_->load();
    }
}

void GUIUserInfo::refresh() {
    if (shownPage_ && shownPage_ == dragonPage_) dragonPage_->refresh();
    if (shownPage_ && shownPage_ == giftsPage_) giftsPage_->refresh();
    if (shownPage_ && shownPage_ == dragonformPage_) dragonformPage_->refresh();
}

void GUIUserInfo::setGiftsFilter(std::string const& text) {
    if (giftsPage_) giftsPage_->setFilter(Utils::to_upper_copy(text));
}

void GUIUserInfo::setGoalHilight(TargetObjectVO const& goal) {
    if (dragonPage_) dragonPage_->setGoalHilight(goal);
    if (dragonformPage_) dragonformPage_->setGoalHilight(goal);
}

void GUIUserInfo::removeGoalHilight() {
    if (dragonPage_) dragonPage_->removeGoalHilight();
    if (dragonformPage_) dragonformPage_->removeGoalHilight();
}

void GUIUserInfo::openInfoPage(int mode) {
    setMode(mode, false, false);
    if (onLeavePresets_) onLeavePresets_();
}

void GUIUserInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Heard always, acted on while open: a frame starts open without its
    // opening hook running.
    if (evt == EvtInfoPresetsClosed && isOpen() &&
        (mode_ == HeroModeHero || mode_ == HeroModeDragon || mode_ == HeroModeDragonForm))
        openInfoPage(mode_);
    bool const refreshing =
        std::find(std::begin(kDragonRefreshEvents), std::end(kDragonRefreshEvents), int(evt)) !=
        std::end(kDragonRefreshEvents);
    if (refreshing && dragonPage_ && shownPage_ == dragonPage_) dragonPage_->refresh();
    if (refreshing && dragonformPage_ && shownPage_ == dragonformPage_) dragonformPage_->refresh();
    GUIFrame::onEvent(evt, sender, data);
}
