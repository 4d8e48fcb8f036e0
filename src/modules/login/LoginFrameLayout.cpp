// The login screen's widget tree: the back panel with the logo and the page
// title, the page area, the info buttons, the gear and the web window; the
// pages; and the restart after a failed data load.
#include "modules/login/LoginFrame.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "modules/login/AuthenticationPage.h"
#include "modules/login/CreateAccountPage.h"
#include "modules/login/CreateUserPage.h"
#include "modules/login/GuestPage.h"
#include "modules/login/GuestRegistrationPage.h"
#include "modules/login/KindSelectPage.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/Pages.h"
#include "modules/login/ShardsPage.h"
#include "modules/login/UsersPage.h"
#include "modules/login/WebViewFrame.h"
#include "network/shards/Shards.h"
#include "world/World.h"

namespace Modules::Login {

// Fills the given page field by reference, so the same code serves the first setup and the rebuild
// of a single page after a failure. The page is built with this frame as its argument and starts
// hidden. If the page area does not exist yet, the page is still created and stored but is
// attached to no parent.
template <class P> void Frame::addPage_(std::shared_ptr<P>& member) {
    member = Morvik::create<P>(this);
    member->setIsVisible(false);
    if (pageArea_) pageArea_->addWidget(member, 0);
}

// The order of the steps matters. The frame's own size comes first because the margins and the
// column height derive from it, the page area must exist before the pages are attached to it, and
// the login starts last.
void Frame::setupWidgets() {
    // 1. The controller fills the main GUI, its column kept to the right.
    if (auto gui = World::sharedInstance().gui())
        setWidthAndHeight(gui->getWidth(), gui->getHeight());
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorRight | AnchorBottom);
    float const width = float(getWidth()), height = float(getHeight());
    // The margins scale with the screen and the casts drop the fraction: a 1024 by 768 frame gives
    // 38 for the two values taken from the height (38.4) and 25 for the one taken from the width
    // (25.6).
    setClientMargin(0, int(height * 0.05f), int(width * 0.025f), int(height * 0.05f));

    // 2. The column, the back panel and what they hold.
    rootColumn_ = GUIFrame::frame();
    rootColumn_->setLayout(LayoutColumn, 0);
    rootColumn_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    rootColumn_->setIsAutoWidth(true);
    // Read after the margins are set, so the column fits inside them.
    rootColumn_->setHeight(getClientHeight());

    auto backPanel = GUIFrame::frame();
    backPanel->setLayout(LayoutColumn, 0);
    backPanel->setLayoutAnchor(AnchorTop | AnchorLeft);
    if (auto skin =
            ::Tileset::tilesetWithPattern(0, Gui::Default::Tileset::Login::backWindow(), 8)) {
        backPanel->addTileset(skin);
        // The panel takes its width from the skin. This has to precede the header, which copies
        // the panel's client width; with no skin found, both work from the panel's default width.
        backPanel->setWidth(skin->getTilesetWidth());
    }

    auto header = GUIFrame::frame();
    header->setLayout(LayoutColumn, -xy(16));
    header->setLayoutAnchor(AnchorTop | AnchorCenterX);
    header->setIsAutoHeight(true);
    header->setWidth(backPanel->getClientWidth());
    titleLabel_ = GUILabel::labelWithString(" ", Gui::Default::Font::loginMedium(), 0, 0, false);
    titleLabel_->setColor(Gui::Default::Color("sandyBrown"));
    auto logoRow = GUIFrame::frame();
    logoRow->setLayout(LayoutRow, xy(10));
    logoRow->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    logoRow->setIsAutoWidth(true);
    logoRow->setIsAutoHeight(true);
    logoRow->setClientMargin(0, 0, 0, -xy(10));
    auto logo = GUISprite::spriteWithName("static/data/gui/login/logo.png", false);
    logo->setImageScale(0.78f);
    auto logoText = GUILazySprite::lazySprite("static/data/login/logo_text.png", 0);
    logoText->setImageScale(0.78f);
    logoRow->addWidget(logo);
    logoRow->addWidget(logoText);
    header->addWidget(titleLabel_);
    header->addWidget(logoRow);

    pageArea_ = GUIFrame::frame();
    pageArea_->setLayout(LayoutColumn, 0);
    pageArea_->setLayoutAnchor(AnchorTop | AnchorLeft);
    pageArea_->setClientMargin(xy(100), xy(100), xy(100), xy(50));
    backPanel->addWidget(pageArea_);
    backPanel->addWidget(header);

    infoRow_ = GUIFrame::frame();
    infoRow_->setLayout(LayoutRow, 0);
    infoRow_->setLayoutAnchor(AnchorTop | AnchorLeft);
    infoRow_->setClientMargin(0, 0, 0, -xy(40));
    infoRow_->setIsAutoWidth(true);
    infoRow_->setIsAutoHeight(true);

    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    // The gear's visibility is also the busy flag: showGearAndCallIfNotShown drops an action while
    // the gear is shown. Starting visible would block the first action.
    gear_->setIsVisible(false);

    rootColumn_->addWidget(infoRow_);
    rootColumn_->addWidget(backPanel);
    rootColumn_->addWidget(gear_);

    // 3. The info buttons, unless the platform signed the player in.
    if (!MorvikPlatforms::isHaveLoginData()) {
        struct Info {
            char const* title;
            char const* path;
            char const* skin;
        } const infos[] = {
            {"Новости", "/home/news/", Gui::Default::Tileset::Login::buttonLeft()},
            {"Форум", "/forum/morvik/", Gui::Default::Tileset::Login::buttonCenter()},
            {"Об игре", "/about/description/", Gui::Default::Tileset::Login::buttonRight()},
        };
        for (Info const& info : infos) {
            // The last argument must stay true, because showWebWindow ignores a request that is
            // not meant for the web window.
            auto button = createInfoButton(xy(200), Morvik::translate(info.title), info.path,
                                           info.skin, true);
            button->setLayoutAnchor(AnchorTop | AnchorCenterX);
            button->setClientMargin(0, 0, 0, xy(20));
            infoRow_->addWidget(button);
        }
    }

    // 4. The gear centred on the panel, the panel and the page area stretched.
    Gui::Layout::setWidgetHeightToMax(backPanel.get());
    // The page area is stretched after the panel that holds it, and before any page is created, so
    // a page that asks for getMainPageFrameClientSize while being built gets the stretched size.
    Gui::Layout::setWidgetWidthAndHeightToMax(pageArea_.get());
    // Half the panel's width and half the column's height: a panel 600 wide in a column 700 high
    // puts the gear's centre at 300, 350.
    gear_->setPosition(backPanel->getWidth() / 2, rootColumn_->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);

    // 5, 6. The web window over everything, closed.
    webWindow_ = Detail::WebViewFrame::webViewFrame();
    webWindow_->setIsPined(true);
    // One window serves all addresses; showWebWindow opens it again when needed.
    webWindow_->close();
    addWidget(rootColumn_, 0);
    addWidget(webWindow_, 999);

    // 7. The pages, hidden until pushed.
    addPage_(loading_);
    addPage_(authentication_);
    addPage_(users_);
    addPage_(kindSelect_);
    addPage_(createUser_);
    addPage_(createAccount_);
    addPage_(guest_);
    addPage_(guestRegistration_);
    addPage_(shards_);
    addPage_(getReset_);
    addPage_(confirmReset_);
    addPage_(manage_);
    addPage_(gameSettings_);
    addPage_(merge_);

    // 8.
    isAutoLoginPending_ = true;
    // Runs once every page field is filled, since the login may lead to page changes. The pending
    // flag is already true when the call begins.
    tryAutoLogin(true);
}

std::shared_ptr<GUIFrame> Frame::createInfoButton(int width, std::string const& title,
                                                  std::string const& path,
                                                  std::string const& tilesetName,
                                                  bool inWebWindow) {
    // The button ends up inside this frame, so a shared pointer in its action would form a cycle
    // that keeps the frame alive. With the weak one, a click after the frame is gone does nothing.
    std::weak_ptr<GUIWidget> self = this_widget();
    auto action = [self, path, inWebWindow] {
        if (auto frame = std::dynamic_pointer_cast<Frame>(self.lock()))
            frame->infoButtonAction(path, inWebWindow);
    };
    return Gui::Default::Button::Detail::createButtonWithText(
        title, action, Gui::Default::Font::loginSmall(), Gui::Default::Color("sandyBrown"),
        tilesetName, engine::Color3B{191, 191, 191}, false, false, width, xy(20), 0, xy(20), 0);
}

// The primary shard is looked up at each click, so the button follows a change in the
// descriptions. The path needs its leading slash, as the address is joined without a separator.
void Frame::infoButtonAction(std::string const& path, bool inWebWindow) {
    auto const& descriptions = Morvik::Shard::Default::getDescriptions();
    auto const& map = descriptions.getDescriptions();
    auto it = map.find(descriptions.getPrimaryShardCode());
    if (it == map.end()) return;
    // Pages load only over https.
    std::string const address = Morvik::format(
        "https://%s%s", it->second.get<Morvik::Shard::Description::InfoDomain>(), path);
    showWebWindow(address, true, true, inWebWindow);
}

void Frame::showWebWindow(std::string const& url, bool needCookies, bool correctUrl,
                          bool inWebWindow) {
    // Covers calls made before setupWidgets has created the window, as well as requests for
    // another kind of display.
    if (!inWebWindow || !webWindow_) return;
    webWindow_->open();
    webWindow_->openUrl(Morvik::translate("Портал"), url, needCookies, correctUrl);
}

// Gives the space inside the page area's margins, or a default size before setupWidgets has
// created the area.
engine::Size Frame::getMainPageFrameClientSize() const {
    if (!pageArea_) return {};
    return {float(pageArea_->getClientWidth()), float(pageArea_->getClientHeight())};
}

// Only the loading page is replaced; the other page objects are kept. A pointer obtained earlier
// from getLoadingPage still refers to the old page, so it must be fetched again.
void Frame::restartAfterFailure_() {
    errorUrls_.clear();
    // The old page is detached while the field still points to it; after the reset there would be
    // nothing left to name for removal.
    if (loading_ && pageArea_) pageArea_->removeWidget(loading_);
    loading_.reset();
    addPage_(loading_);
    isAutoLoginPending_ = true;
    tryAutoLogin(true);
}

} // namespace Modules::Login
