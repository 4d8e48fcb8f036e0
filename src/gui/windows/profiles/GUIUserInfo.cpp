// GUIUserInfo. GL thread only.
#include "gui/windows/profiles/GUIUserInfo.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIDragonformPage.h"
#include "gui/windows/pages/GUIGiftsPage.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "gui/windows/profiles/ProfileHeaders.h"
#include "templates/ClanTemplates.h"
#include "templates/PresentationTemplates.h"
#include "user/ClanVO.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds a tab sheet of up to five pages and drives its caption row from one stored mode. A page
// that loads, or an outside caller, hands the mode to setMode, which switches the sheet when the
// call did not come from a page and then runs updateMode to show or hide the caption parts and
// rebuild the header that the nick line draws. Model events arrive through onEvent, button taps
// and the search field through onWidgetAction. The constructor only stores values, so
// init_construct must run before the pane shows anything; onOpen loads the sheet and onClose
// unloads it.
constexpr Evt EvtInfoHalfSwitch = static_cast<Evt>(345);
// The character window asks for the information page of what is shown.
constexpr Evt EvtInfoPageAsked = static_cast<Evt>(359);
// A mounts page selected a mount ("ext", "mountId").
constexpr Evt EvtMountSelected = static_cast<Evt>(380);
// The player-state changes the pages follow for the pane's whole life.
constexpr int kPaneRefreshEvents[] = {102, 125, 144, 145};
// Given to the help button with its delegate; onWidgetAction tests both this tag and the sender.
constexpr int kHelpTag = -254;
constexpr char const* kCaptionSkin =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";

// The cast drops any fraction, so positions and margins stay whole numbers.
int paneXY(float length) {
    return int(XY(length));
}

std::shared_ptr<GUIFrameButton> captionFrameButton(std::string const& title) {
    return makeFrameButton(title, Gui::Default::Color("title"), Gui::Default::Font::normalBold(),
                           kCaptionSkin);
}

// The information page of a mode: its title and link code.
struct InfoLink {
    // Kept untranslated here; openInfoWebPage_ translates it when the page is opened.
    char const* title;
    char const* code;
};

// Paired modes share one entry, so ModeDragon and ModeNoDragon both give "dragonsInfo". A mode
// without an entry gives two nulls, and openInfoWebPage_ takes a null code as nothing to open.
InfoLink infoLinkOf(int mode) {
    switch (mode) {
    case ModeUser: return {"Профиль", "profile"};
    case ModeDragon:
    case ModeNoDragon: return {"Драконы", "dragonsInfo"};
    case ModeMounts:
    case ModeNoMounts: return {"Ездовые животные", "mountsInfo"};
    case ModeDragonform: return {"Нефилим", "dragonform"};
    case ModeGifts: return {"Подарки", "giftsInfo"};
    case ModeAchievements: return {"Достижения", "achiev"};
    default: return {nullptr, nullptr};
    }
}

} // namespace

// Negative sizes are raised to 0, so a width of -5 is stored as 0.
GUIUserInfo::GUIUserInfo(int width, int height, bool compare)
    : width_(std::max(0, width)), height_(std::max(0, height)), compare_(compare),
      nickFont_(Gui::Default::Font::largeFont()) {}

GUIUserInfo::~GUIUserInfo() = default;

void GUIUserInfo::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    unsetBits(FlagOpen);
    setIsVisible(false);
    World& world = World::sharedInstance();
    // The help button exists only outside the comparison and only when the world has the "bag"
    // tutorial, so helpButton_ can be null in an ordinary pane too.
    if (!compare_ && world.getTutorialByName("bag")) {
        helpButton_ = GUISpriteButton::buttonWithName("static/data/gui/windows/help_button.png");
        helpButton_->setDelegate(this, kHelpTag);
        helpButton_->setIsPined(true);
        helpButton_->setPosition(getWidth() - paneXY(20), getHeight() - paneXY(2),
                                 AnchorRight | AnchorTop);
        addWidget(helpButton_, 10);
    }
    // The client area is clamped again because margins could leave less than nothing of a small
    // pane.
    sheet_ = GUIPropertySheet::propertySheet(
        engine::Size{float(std::max(0, getClientWidth())), float(std::max(0, getClientHeight()))},
        true, 0, 0, 0, 0, true);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);
    userPage_ = GUIUserPage::userPage(this, false, compare_);
    dragonPage_ = GUIDragonPage::dragonPage(this, false, compare_);
    mountPage_ = GUIMountPage::mountPage(this, false, compare_);
    // In the comparison these two pages stay null, and the methods that use them test for that.
    if (!compare_) {
        dragonformPage_ = GUIDragonformPage::dragonformPage(this, false, false);
        giftsPage_ = GUIGiftsPage::giftsPage(this, false);
    }
    // The table order is the tab order. Null entries are skipped, so the comparison gets three
    // tabs and the ordinary pane five.
    std::pair<std::shared_ptr<GUIPropertyPage>, char const*> const pages[] = {
        {userPage_, "Персонаж"},         {dragonPage_, "Дракон"},
        {mountPage_, "Ездовые животные"}, {dragonformPage_, "Нефилим"},
        {giftsPage_, "Подарки"}};
    for (auto const& [page, title] : pages) {
        if (!page) continue;
        page->setTitle(Morvik::translate(title));
        sheet_->addPageWithoutLoading(page, 0, "", 0);
    }
    // Runs after the sheet is made, because the caption bar belongs to the sheet.
    buildCaption_();
    // These listeners are not tied to opening. While the pane is closed refresh returns at once,
    // but updateMode still rebuilds the caption from the current user.
    for (int code : kPaneRefreshEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
}

void GUIUserInfo::buildCaption_() {
    std::shared_ptr<GUIFrame> const& bar = sheet_->getCaptionBar();
    // Without a bar none of the caption widgets are made, which is why later code checks each of
    // them for null.
    if (!bar) return;
    bar->setLayout(LayoutRow, paneXY(8));
    bar->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (compare_) {
        bar->setClientMargin(paneXY(8), paneXY(8), paneXY(8), paneXY(8));
    } else {
        bagButton_ = captionFrameButton(Morvik::translate("Сумка"));
        bagButton_->setIsPined(true);
        bagButton_->setPosition(bar->getWidth() - paneXY(8), bar->getHeight() / 2,
                                AnchorRight | AnchorCenterY);
        // The action captures nothing and only schedules an event, so it does not depend on this
        // pane when it runs.
        bagButton_->setPushAction([] {
            Model::sharedInstance()->scheduleEvent(EvtInfoHalfSwitch,
                                                   {{"switch", std::string("bag")}});
        });
        bar->addWidget(bagButton_);
        // The right margin keeps the row clear of the pinned bag button. If lengths mapped one to
        // one, a button 90 wide would give 106: 8 to the edge, 90 for the button and 8 as a gap.
        bar->setClientMargin(paneXY(8), paneXY(8), bagButton_->getWidth() + paneXY(16),
                             paneXY(8));
    }
    renameButton_ = GUISpriteButton::buttonWithName("static/data/gui/icons/editbutton.png");
    // Starts hidden, as do the mount button, search field and reset button; updateMode decides
    // which of them the mode shows.
    renameButton_->setIsVisible(false);
    renameButton_->setDelegate(this, 0);
    // header_ is still empty here; showHeader_ or refreshMountNick fills the line later.
    nickLine_ = GUIChatUser::chatUser(header_, GUIChatUser::WithTilesets,
                                      Gui::Default::Font::normalFont(), paneXY(820), false);
    nickLine_->setDelegate(this, 0);
    mountButton_ = captionFrameButton(Morvik::translate("Характеристики"));
    mountButton_->setIsVisible(false);
    mountButton_->setDelegate(this, 0);
    TextDecoration const decoration(true, Gui::Default::Font::largeFont(),
                                    Gui::Default::Color("title"));
    auto const skin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    // If the skin cannot be had, the field falls back to a height of 34 scaled units and goes
    // without a tileset.
    int const fieldHeight = skin ? skin->getTilesetHeight() : paneXY(34);
    searchField_ = GUITextEdit::textEdit(
        engine::Size{float(std::max(0, bar->getClientWidth() / 2)), float(fieldHeight)}, true,
        decoration, true);
    if (skin) searchField_->addTileset(skin);
    searchField_->setDelegate(this, 0);
    searchField_->setString(giftsFilter_);
    searchField_->setIsVisible(false);
    resetButton_ = Gui::Default::Button::Detail::createButtonWithText(
        Morvik::translate("Сбросить"),
        [this] {
            // The filter is emptied first, so the field is then filled from the already cleared
            // giftsFilter_.
            setGiftsFilter("");
            if (searchField_) searchField_->setString(giftsFilter_);
        },
        Gui::Default::Font::normalBold(), Gui::Default::Color("standart"), kCaptionSkin,
        engine::Color3B{191, 191, 191}, true, true, 0, paneXY(20), 0, paneXY(20), 0);
    resetButton_->setIsVisible(false);
    // A row places its first child leftmost.
    for (std::shared_ptr<GUIWidget> part :
         {std::shared_ptr<GUIWidget>(renameButton_), std::shared_ptr<GUIWidget>(nickLine_),
          std::shared_ptr<GUIWidget>(mountButton_), std::shared_ptr<GUIWidget>(searchField_),
          std::shared_ptr<GUIWidget>(resetButton_)})
        bar->addWidget(part);
}

std::shared_ptr<GUIPropertyPage> GUIUserInfo::getShownPage() const {
    return sheet_ ? sheet_->getCurrentPage() : nullptr;
}

// Pass fromPage true when a page reports itself, so that the sheet is not told to select the page
// again. selectModePage is tried first with the three common pages; when it returns false, the
// dragon form and gifts pages are tried here. In the comparison those are null and the sheet stays
// as it is.
void GUIUserInfo::setMode(int mode, bool fromPage, bool statMode) {
    // Stored before any page is selected, because a page that loads can call back into setMode.
    mode_ = mode;
    // Each mode change outside the comparison also turns off the character window's presets mode,
    // if that window exists.
    if (!compare_)
        if (auto pers = WindowsScreenPort::currentOrNone()->getPersWindow())
            pers->setPresetsMode(false, "");
    if (!fromPage && sheet_ &&
        !Gui::Profile::selectModePage(*sheet_, userPage_, dragonPage_, mountPage_, mode, statMode)) {
        if (mode == ModeDragonform && dragonformPage_) sheet_->selectPage(dragonformPage_);
        if (mode == ModeGifts && giftsPage_) sheet_->selectPage(giftsPage_);
    }
    updateMode();
}

void GUIUserInfo::setRenameButtonVisible(bool visible) {
    if (renameButton_) renameButton_->setIsVisible(visible);
}

void GUIUserInfo::setMountButtonVisible(bool visible) {
    if (mountButton_) mountButton_->setIsVisible(visible);
}

void GUIUserInfo::setGiftsSearchVisible(bool visible) {
    if (searchField_) searchField_->setIsVisible(visible);
    if (resetButton_) resetButton_->setIsVisible(visible);
}

// The order matters: visibility is set first, since showHeader_ relabels the mount button only
// when it is visible, and the bar's layout depends on which parts show.
void GUIUserInfo::updateMode() {
    UserVO const& user = World::sharedInstance().user();
    setRenameButtonVisible(mode_ == ModeDragon && !compare_);
    // The button needs both the mounts mode and at least one mount of the player's own.
    setMountButtonVisible(mode_ == ModeMounts && !user.getMounts().empty());
    setGiftsSearchVisible(mode_ == ModeGifts);
    if (auto const& bar = sheet_ ? sheet_->getCaptionBar() : nullptr) {
        bar->setLayoutAnchor(mode_ == ModeGifts ? (AnchorLeft | AnchorCenterY)
                                                : (AnchorCenterX | AnchorCenterY));
        bar->updateLayout();
    }
    showHeader_();
}

// Mount modes take their header from the selected mount and return early, since refreshMountNick
// has already updated the nick line. The other modes fill a fresh record and hand it to the line
// at the end.
void GUIUserInfo::showHeader_() {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    if (mode_ == ModeMounts || mode_ == ModeNoMounts) {
        refreshMountNick();
        if (mountButton_ && mountButton_->getIsVisible()) refreshMountButton();
        return;
    }
    // A mode outside this range leaves the previous header in place.
    if (mode_ < ModeUser || mode_ > ModeAchievements) return;
    // Starting from an empty record keeps fields of the last mode, such as rank or clan, from
    // showing under a new title.
    header_ = BaseUser();
    header_.set<16>(true);
    switch (mode_) {
    case ModeUser: {
        header_.set<2>(user.getNick());
        header_.set<5>(user.getRank());
        header_.set<6>(user.getRank2());
        header_.set<4>(user.getLevel());
        header_.set<8>(user.getKind());
        header_.set<9>(user.getTrend());
        BaseUser::Clan clan;
        clan.set<3>(user.getClan().getTitle());
        // An emblem id the world does not know leaves the icon field unset, while the clan title
        // is still shown.
        if (ClanEmblem const* emblem = world.getClanEmblemById(user.getClan().getEmblemId()))
            clan.set<4>(emblem->get<"icon">());
        header_.set<11>(clan);
        break;
    }
    case ModeDragon:
    case ModeNoDragon:
        // dragonHeader returns a whole record that replaces the one begun above. Without a dragon,
        // the begun record just gets the generic title.
        if (DragonVO const* dragon = user.getDragon() ? user.getDragonVO() : nullptr)
            header_ = Gui::Profile::dragonHeader(*dragon);
        else
            header_.set<2>(Morvik::translate("Дракон"));
        break;
    case ModeDragonform:
        header_.set<2>(Morvik::translate("Нефилим"));
        // A dragon form trend of 0 falls back to the user's own: 0 with a user trend of 2 gives 2,
        // while 1 with 2 gives 1.
        header_.set<9>(user.getDragonformTrend() != 0 ? user.getDragonformTrend()
                                                      : user.getTrend());
        break;
    case ModeGifts: header_.set<2>(Morvik::translate("Подарки")); break;
    case ModeAchievements: header_.set<2>(Morvik::translate("Достижения")); break;
    default: break;
    }
    if (nickLine_)
        nickLine_->initWithChatUser(header_, GUIChatUser::Simple, nickFont_, paneXY(820), false);
}

void GUIUserInfo::refreshMountNick() {
    header_ = Gui::Profile::mountHeader(getSelectedMountId());
    if (nickLine_)
        nickLine_->initWithChatUser(header_, GUIChatUser::Simple, nickFont_, paneXY(820), false);
}

// The label follows the mounts page's current stat mode, so call this after changing that mode. A
// null page counts as stat mode off.
void GUIUserInfo::refreshMountButton() {
    if (mountButton_)
        mountButton_->initWithWidget(
            kCaptionSkin, Gui::Profile::mountButtonLabel(mountPage_ && mountPage_->getStatMode()));
}

// Returns 0 when there is no mounts page.
int GUIUserInfo::getSelectedMountId() const {
    return mountPage_ ? mountPage_->getSelectedMountId() : 0;
}

void GUIUserInfo::selectMount(int mountId) {
    if (mountPage_) mountPage_->selectMount(mountId, false);
}

// The comparison is made after upper-casing, so "abc" following "ABC" returns early and the gifts
// page is not filtered again. The search field's own text is not touched here.
void GUIUserInfo::setGiftsFilter(std::string const& text) {
    std::string upper = Utils::to_upper_copy(text);
    if (upper == giftsFilter_) return;
    giftsFilter_ = std::move(upper);
    if (giftsPage_) giftsPage_->setFilter(giftsFilter_);
}

// Mounts, gifts and achievements have no case, so in those modes this leaves the pages alone.
void GUIUserInfo::refresh() {
    if (!isOpen()) return;
    switch (mode_) {
    case ModeUser:
        if (userPage_) userPage_->refresh();
        break;
    case ModeDragon:
    case ModeNoDragon:
        if (dragonPage_) dragonPage_->refresh();
        break;
    case ModeDragonform:
        if (dragonformPage_) dragonformPage_->refresh();
        break;
    default: break;
    }
}

// Only three dragon goals are handled; a target of another kind changes nothing, and an earlier
// highlight stays until removeGoalHilight.
void GUIUserInfo::setGoalHilight(TargetObjectVO const& target) {
    if (!sheet_ || !dragonPage_) return;
    std::string const& kind = target.getSubType();
    if (kind != "selectDragon" && kind != "dragonTraining" && kind != "dragonTalents") return;
    sheet_->setTabPointerToPage(dragonPage_, true);
    dragonPage_->setGoalHilight(target);
}

void GUIUserInfo::removeGoalHilight() {
    if (sheet_) sheet_->removeTabPointer();
    if (dragonPage_) dragonPage_->removeGoalHilight();
    if (dragonformPage_) dragonformPage_->removeGoalHilight();
}

// Does nothing if the mode has no link or the world has no address under its code. In ModeGifts,
// for instance, "giftsInfo" is looked up and the window is titled "Подарки".
void GUIUserInfo::openInfoWebPage_() const {
    InfoLink const link = infoLinkOf(mode_);
    if (!link.code) return;
    if (Url const* record = World::sharedInstance().getUrlByName(link.code))
        WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate(link.title),
                                                          record->get<"url">(), true, true);
}

void GUIUserInfo::onOpen() {
    // Loaded before updateMode, so a mode that a page reports while loading is already stored when
    // the caption is set.
    if (sheet_) sheet_->load();
    updateMode();
    GUIFrame::onOpen();
    // These two are heard only between onOpen and onClose, which removes them before unloading the
    // sheet.
    Model::sharedInstance()->addEventListener(EvtInfoPageAsked, this);
    Model::sharedInstance()->addEventListener(EvtMountSelected, this);
}

void GUIUserInfo::onClose() {
    GUIFrame::onClose();
    Model::sharedInstance()->removeEventListener(EvtInfoPageAsked, this);
    Model::sharedInstance()->removeEventListener(EvtMountSelected, this);
    if (sheet_) sheet_->unload();
}

void GUIUserInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = int(evt);
    if (code == 102 || code == 125 || code == 126 || code == 144 || code == 145) {
        // The page is refreshed only while the pane is open; the caption is updated either way.
        refresh();
        updateMode();
    } else if (evt == EvtInfoPageAsked) {
        // Here the page opens its own information, unlike a tap on the nick line, which goes
        // through infoLinkOf. Other modes ignore the request.
        if (mode_ == ModeUser && userPage_)
            userPage_->openInfoPage();
        else if (mode_ == ModeDragonform && dragonformPage_)
            dragonformPage_->openInfoPage();
        else if (mode_ == ModeDragon && dragonPage_)
            dragonPage_->openInfoPage();
    } else if (evt == EvtMountSelected) {
        // An event without "ext" counts as the player's own mount. GUIUserInfoModule takes those
        // with "ext" true.
        if (!getEventData<bool>(data, "ext", false)) refreshMountNick();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIUserInfo::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (sender == renameButton_.get()) {
            scheduleOpenModule("dragonRenameWindow", EventData{});
        } else if (sender == mountButton_.get() && mountPage_) {
            // The mode is flipped before the relabel, because refreshMountButton reads it back
            // from the page.
            mountPage_->setStatMode(!mountPage_->getStatMode());
            refreshMountButton();
        } else if (tag == kHelpTag && helpButton_ && sender == helpButton_.get()) {
            if (auto tutorial = TutorialPort::current()) tutorial->showTutorial("bag", true);
        } else if (sender == nickLine_.get()) {
            openInfoWebPage_();
        }
    } else if (evt == EvtTextEditReturn && sender == searchField_.get()) {
        // The filter is applied on the return event, so text still being typed does not filter the
        // gifts.
        setGiftsFilter(searchField_->getString());
    }
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}
