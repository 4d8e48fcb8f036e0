/*
 * Runs the dress room window: a tab strip, a caption bar and, beneath them, either the looks list
 * beside its preview or the fashion viewer. Opening copies the saved looks into the temporary
 * ones, builds the widgets and fills the list, whose group ids decide the tabs. Both the build and
 * a tab push go through selectTab, which switches the visible content, filters the list and moves
 * the caption. Closing clears the temporary looks and drops the widgets, but the chosen tab is
 * kept for the next opening. A transformed player is refused before anything is built.
 */
#include "gui/windows/character/GUIDressRoom.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/GUILookContainer.h"
#include "gui/windows/character/GUILooksList.h"
#include "gui/windows/character/GUIMiniFashionViewer.h"
#include "messages/Look.h"
#include "messages/UserLooks.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {
// Handed to the tab panel with the delegate; onWidgetAction tells the panel by its sender pointer
// and does not read this tag.
constexpr int kDressRoomTabsTag = -123;

// Pinned because the titles get their places in the caption bar by setPosition, not from a layout.
std::shared_ptr<GUILabel> dressRoomTitle(std::string const& text) {
    auto label = GUILabel::labelWithString(text, "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    label->setIsPined(true);
    return label;
}
} // namespace

// An id without a record compares as equal to every other id, which is no consistent order for a
// sort. Callers must therefore drop such ids first, as setupWidgets does.
bool lookGroupSortFunc(int a, int b) {
    World& world = World::sharedInstance();
    LookGroup const* first = world.getLookGroupById(a);
    LookGroup const* second = world.getLookGroupById(b);
    if (!first || !second) return false;
    return first->get<"order">() < second->get<"order">();
}

GUIDressRoom::GUIDressRoom() : GUIWindow2("dressroom", Big, 0) {}

GUIDressRoom::~GUIDressRoom() = default;

void GUIDressRoom::init_construct() {
    GUIWindow2::init_construct();
    close();
    setDefaultSizeAndPlace(2);
    setSuperTitle(Morvik::translate("Цирюльня"));
    setIsStayAlone(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

void GUIDressRoom::onOpen() {
    UserVO& user = World::sharedInstance().user();
    if (user.getBotTplId() != 0) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(
                Morvik::translate("Цирюльня"),
                Morvik::translate("В перевоплощенном состоянии, цирюльня не доступна"), {}, false,
                true, {});
        // The base onOpen is not reached on this path, so the open flag is taken back by hand;
        // otherwise the window would count as open with no contents.
        unsetBits(FlagOpen);
        return;
    }
    // Done before the widgets are built, so whatever they read from the temporary looks starts
    // from the saved ones.
    user.getLooksTemp().deserialize(user.getLooks().getData());
    setupWidgets();
    GUIWindow2::onOpen();
}

void GUIDressRoom::onClose() {
    GUIWindow2::onClose();
    World::sharedInstance().user().getLooksTemp().clear();
    clear();
}

// Null parts are skipped, so this also works before the first build. The captions, the list and
// the look container are children of the removed frames and need only their pointers reset.
// currentTab_ is left alone on purpose of reopening on the same tab.
void GUIDressRoom::clear() {
    setIsAutoHeight(false);
    for (auto const& part : {std::static_pointer_cast<GUIWidget>(tabPanel_),
                             std::static_pointer_cast<GUIWidget>(captionFrame_),
                             std::static_pointer_cast<GUIWidget>(contentRow_),
                             std::static_pointer_cast<GUIWidget>(fashion_)})
        if (part) removeWidget(part);
    tabPanel_.reset();
    captionFrame_.reset();
    caption_.reset();
    preview_.reset();
    contentRow_.reset();
    looksList_.reset();
    lookContainer_.reset();
    fashion_.reset();
}

void GUIDressRoom::setupWidgets() {
    clear();
    setDefaultSizeAndPlace(2);
    int const width = getClientWidth();

    tabPanel_ = GUITabPanel::tabPanelDefault(width);
    tabPanel_->setDelegate(this, kDressRoomTabsTag);
    captionFrame_ =
        GUITabPanel::tabPanelCaptionFrameDefault(std::max(getWidth() - int(XY(8)), 0), false);
    caption_ = dressRoomTitle("");
    preview_ = dressRoomTitle(Morvik::translate("Просмотр"));
    captionFrame_->addWidget(caption_);
    captionFrame_->addWidget(preview_);

    contentRow_ = GUIFrame::frame(width, 0);
    contentRow_->setLayout(LayoutRow, 0);
    contentRow_->setLayoutAnchor(AnchorLeft | AnchorTop);
    contentRow_->setIsAutoHeight(true);
    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    // What the strip and the caption bar leave: a client height of 600 with 80 and 40 taken gives
    // 480. The floor of 0 guards against a window too small for both.
    int const height =
        std::max(getClientHeight() - tabPanel_->getHeight() - captionFrame_->getHeight(), 0);
    lookContainer_ = GUILookContainer::lookContainer(height);
    // The list takes the width left by the other two: 1000 less a separator of 10 and a container
    // of 300 gives 690.
    looksList_ = GUILooksList::looksList(
        std::max(contentRow_->getClientWidth() - separator->getWidth() - lookContainer_->getWidth(),
                 0),
        lookContainer_->getHeight());
    separator->setWidthAndHeight(separator->getWidth(), height);
    contentRow_->addWidget(looksList_);
    contentRow_->addWidget(separator);
    contentRow_->addWidget(lookContainer_);
    contentRow_->updateLayout();
    // Centred over the look container at the right: in a bar 1000 wide with a container of 300, x
    // is 850.
    preview_->setPosition(captionFrame_->getWidth() - lookContainer_->getWidth() / 2,
                          captionFrame_->getHeight() / 2, AnchorCenterX | AnchorCenterY);
    centreCaption_(true);

    // Created after the row's updateLayout, because it copies the row's size and the row's height
    // comes from its contents.
    fashion_ =
        GUIMiniFashionViewer::miniFashionViewer(contentRow_->getWidth(), contentRow_->getHeight());
    fashion_->setIsVisible(false);

    // The column stacks upward: the tab strip ends at the top.
    addWidget(fashion_);
    addWidget(contentRow_);
    addWidget(captionFrame_);
    addWidget(tabPanel_);
    // Auto height is on for this one pass, to fit the window to its contents, and then off so that
    // later layouts from selectTab do not resize it.
    setIsAutoHeight(true);
    updateLayout();
    setIsAutoHeight(false);
    if (getBottom() < 1)
        if (auto const screen = WindowsScreenPort::currentOrNone())
            setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                        AnchorCenterX | AnchorCenterY);

    looksList_->setData();
    // Ids without a group record get no tab and have no order to sort by.
    std::vector<int> groups;
    // The ids are read after setData has filled the list.
    for (int id : looksList_->getLookGroupIds())
        if (World::sharedInstance().getLookGroupById(id)) groups.push_back(id);
    // Stable, so groups of equal order keep the list's sequence: ids 7, 8, 9 with orders 2, 1, 2
    // become 8, 7, 9.
    std::stable_sort(groups.begin(), groups.end(), lookGroupSortFunc);
    for (int id : groups) addTab(id);
    for (int id : {kHairTab, kSkinTab, kFashionTab}) addTab(id);
    // Runs after all tabs are added, so the strip already holds the id. It is 0 only when no group
    // tab was added and none was chosen before.
    if (currentTab_ != 0) selectTab(currentTab_);
    lookContainer_->setData();
}

void GUIDressRoom::addTab(int id) {
    std::shared_ptr<GUIWidget> body;
    std::string hint;
    switch (id) {
    case kHairTab:
        body = GUISprite::spriteWithName("static/data/gui/icons/haircolor.png");
        hint = Morvik::translate("Цвет волос");
        break;
    case kSkinTab:
        body = GUISprite::spriteWithName("static/data/gui/icons/skintint.png");
        hint = Morvik::translate("Оттенок кожи");
        break;
    case kFashionTab:
        body = GUISprite::spriteWithName("static/data/gui/dressroom/fashionsTabIcon.png");
        hint = Morvik::translate("Образы");
        break;
    default: {
        LookGroup const* group = World::sharedInstance().getLookGroupById(id);
        if (!group) return;
        body = GUILazySprite::lazySprite(group->get<"pictureMobile">(), 0);
        hint = group->get<"title">();
        // The first group tab added becomes the starting tab; the three fixed tabs never set it,
        // and a tab kept from an earlier opening wins.
        if (currentTab_ == 0) currentTab_ = id;
    }
    }
    tabPanel_->addTabWithBody(body, id, false, 0);
    tabPanel_->setTabTextAlt(id, hint);
}

// Over the list the caption is centred on the part left of the container: bar 1000, container 300,
// x 350. For the fashion viewer, which fills the row, x is 500.
void GUIDressRoom::centreCaption_(bool overList) {
    int const x = overList ? (captionFrame_->getWidth() - lookContainer_->getWidth()) / 2
                           : captionFrame_->getWidth() / 2;
    caption_->setPosition(x, captionFrame_->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIDressRoom::selectTab(int id) {
    if (!tabPanel_) return;
    currentTab_ = id;
    bool const fashion = id == kFashionTab;
    contentRow_->setIsVisible(!fashion);
    fashion_->setIsVisible(fashion);
    preview_->setIsVisible(!fashion);
    // The viewer holds data only while its tab is shown. The hair and skin ids go through
    // setFilter like group ids.
    if (fashion) {
        fashion_->setData();
    } else {
        fashion_->clearData();
        looksList_->setFilter(id);
    }
    // Visibility has just changed, so the column is laid out again for the content now shown.
    updateLayout();
    switch (id) {
    case kFashionTab:
        caption_->setString(Morvik::translate("Образы"));
        break;
    case kSkinTab:
        caption_->setString(Morvik::translate("Оттенок кожи"));
        break;
    case kHairTab:
        caption_->setString(Morvik::translate("Цвет волос"));
        break;
    default:
        if (LookGroup const* group = World::sharedInstance().getLookGroupById(id))
            caption_->setString(group->get<"title">());
    }
    centreCaption_(!fashion);
    // Brings the strip in line when the choice came from setupWidgets and not from a push.
    tabPanel_->selectTabById(id, false);
}

void GUIDressRoom::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetOtherSelected && tabPanel_ && sender == tabPanel_.get())
        selectTab(Utils::toIntClamped(param.value));
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
