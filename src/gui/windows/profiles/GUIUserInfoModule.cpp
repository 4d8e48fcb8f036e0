// GUIUserInfoModule. GL thread only.
#include "gui/windows/profiles/GUIUserInfoModule.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/ProfileHeaders.h"
#include "messages/records/PlayerRecords.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Fills a tab sheet with three pages about the viewed player and keeps a caption row in step with
// them. Changes of mode go through setMode, which selects the page for an outside caller but not
// for a page reporting itself, and then calls refresh to set the stats button, rebuild the header
// and lay out the row. refreshUser is the entry point for showing a player: it returns to the
// character page and gets it loaded or selected.
constexpr Evt EvtModuleMountSelected = static_cast<Evt>(380);

int moduleXY(float length) {
    return int(XY(length));
}

// Fetched at each use and not stored, so the caption follows the record the user holds at that
// moment.
UserFullPubData const& viewedPlayer() {
    return World::sharedInstance().user().getExtUser();
}

} // namespace

// Negative sizes become 0 before they reach the frame.
GUIUserInfoModule::GUIUserInfoModule(int width, int height, bool compare)
    : width_(std::max(0, width)), height_(std::max(0, height)), compare_(compare),
      nickFont_(Gui::Default::Font::largeFont()) {}

GUIUserInfoModule::~GUIUserInfoModule() = default;

void GUIUserInfoModule::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    sheet_ = GUIPropertySheet::propertySheet(
        engine::Size{float(std::max(0, getClientWidth())), float(std::max(0, getClientHeight()))},
        true, 0, 0, 0, 0, false);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);
    // The second argument is true here and false in GUIUserInfo, whose pages show the player's own
    // data.
    userPage_ = GUIUserPage::userPage(this, true, compare_);
    dragonPage_ = GUIDragonPage::dragonPage(this, true, compare_);
    mountPage_ = GUIMountPage::mountPage(this, true, compare_);
    // Pages are added unloaded; refreshUser later loads the sheet or selects the page.
    for (std::shared_ptr<GUIPropertyPage> page :
         {std::shared_ptr<GUIPropertyPage>(userPage_), std::shared_ptr<GUIPropertyPage>(dragonPage_),
          std::shared_ptr<GUIPropertyPage>(mountPage_)})
        sheet_->addPageWithoutLoading(page, 0, "", 0);
    if (std::shared_ptr<GUIFrame> const& bar = sheet_->getCaptionBar()) {
        bar->setLayout(LayoutRow, moduleXY(8));
        bar->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        bar->setClientMargin(moduleXY(8), moduleXY(8), moduleXY(8), moduleXY(8));
        nickLine_ = GUIChatUser::chatUser(BaseUser(), GUIChatUser::WithTilesets,
                                          Gui::Default::Font::normalFont(), moduleXY(820), false);
        nickLine_->setDelegate(this, 0);
        mountButton_ = makeFrameButton(Gui::Profile::mountButtonLabel(false), "Yellow");
        mountButton_->setIsVisible(false);
        mountButton_->setDelegate(this, 0);
        bar->addWidget(nickLine_);
        bar->addWidget(mountButton_);
    }
    Model::sharedInstance()->addEventListener(EvtModuleMountSelected, this);
}

// With fromPage true the sheet is left alone, so a page's own report does not lead to selecting it
// again.
void GUIUserInfoModule::setMode(int mode, bool fromPage, bool statMode) {
    mode_ = mode;
    if (!fromPage)
        Gui::Profile::selectModePage(*sheet_, userPage_, dragonPage_, mountPage_, mode, statMode);
    refresh();
}

void GUIUserInfoModule::setMountButtonVisible(bool visible) {
    if (mountButton_) mountButton_->setIsVisible(visible);
}

// Visibility comes first, because showHeader_ relabels the button only when it is visible. Layout
// comes last, once the nick line and button have their new content.
void GUIUserInfoModule::refresh() {
    setMountButtonVisible(mode_ == ModeMounts && !viewedPlayer().getMounts().empty());
    showHeader_();
    if (auto const& bar = sheet_->getCaptionBar()) bar->updateLayout();
}

void GUIUserInfoModule::showHeader_() {
    UserFullPubData const& player = viewedPlayer();
    switch (mode_) {
    case ModeUser: {
        header_ = BaseUser();
        header_.set<16>(true);
        header_.set<2>(player.getNick());
        header_.set<5>(player.get<"rank">());
        header_.set<6>(player.get<"rank2">());
        header_.set<4>(player.get<"level">());
        header_.set<8>(player.get<"kind">());
        header_.set<9>(player.get<"trend">());
        BaseUser::Clan clan;
        clan.set<3>(player.get<"clan">().get<"title">());
        clan.set<4>(player.get<"clan">().get<"icon">());
        header_.set<11>(clan);
        break;
    }
    case ModeDragon:
    case ModeNoDragon: {
        // The record holds plain dragon data, so a temporary DragonVO is filled from it for
        // dragonHeader.
        DragonVO dragon;
        dragon.updateInfo(player.getDragon(), false);
        header_ = Gui::Profile::dragonHeader(dragon);
        break;
    }
    case ModeMounts:
    case ModeNoMounts:
        refreshMountNick();
        if (mountButton_ && mountButton_->getIsVisible()) refreshMountButton();
        // refreshMountNick has already set both header_ and the nick line, so the shared update
        // below is skipped.
        return;
    case ModeAchievements:
        header_ = BaseUser();
        header_.set<16>(true);
        header_.set<2>(Morvik::translate("Достижения"));
        break;
    // Other modes keep the header that was last shown.
    default: return;
    }
    if (nickLine_)
        nickLine_->initWithChatUser(header_, GUIChatUser::Simple, nickFont_, moduleXY(820), false);
}

void GUIUserInfoModule::refreshMountNick() {
    header_ = Gui::Profile::mountHeader(getSelectedMountId());
    if (nickLine_)
        nickLine_->initWithChatUser(header_, GUIChatUser::Simple, nickFont_, moduleXY(820), false);
}

// Reads the stat mode from the page, with a missing page counted as off.
void GUIUserInfoModule::refreshMountButton() {
    if (mountButton_)
        mountButton_->initWithWidgetAndColor(
            Gui::Profile::mountButtonLabel(mountPage_ && mountPage_->getStatMode()), "Yellow");
}

// Gives 0 when there is no mounts page.
int GUIUserInfoModule::getSelectedMountId() const {
    return mountPage_ ? mountPage_->getSelectedMountId() : 0;
}

// setMode runs first, so the mode and header are right before the page loads. If the character
// page is then current, the sheet is loaded; otherwise the page is selected.
void GUIUserInfoModule::refreshUser() {
    setMode(ModeUser, false, false);
    if (!userPage_) return;
    if (sheet_->getCurrentPage() == userPage_)
        sheet_->load();
    else
        sheet_->selectPage(userPage_);
}

void GUIUserInfoModule::clear() {
    sheet_->unload();
}

void GUIUserInfoModule::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Both panes listen for this event. Only "ext" true concerns the viewed player; a missing
    // value reads as false and is left to GUIUserInfo.
    if (evt == EvtModuleMountSelected && getEventData<bool>(data, "ext", false)) refreshMountNick();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIUserInfoModule::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && mountButton_ && sender == mountButton_.get() && mountPage_) {
        // Flips the page first, since the new label is taken from its stat mode.
        mountPage_->setStatMode(!mountPage_->getStatMode());
        refreshMountButton();
    }
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}
