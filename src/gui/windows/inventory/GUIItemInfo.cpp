// GUIItemInfo: opening, modes, layout and events. GL thread only.
#include "gui/windows/inventory/GUIItemInfo.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/inventory/GUIMoveItem.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds the item window's widget tree once and refills it each time the window is opened with a
// parameter map. openWithData copies the parameters into fields, looks up a pack offer and calls
// initAndOpen, which fills the sections, fits the height, centres the window and opens it.
// setInfoState is the rebuild step: it picks the template and offer for the mode, refills the
// sections and closes those the mode has no use for, so button presses and item refreshes call it
// again. The fields with "given" in their names keep what the caller passed, while itemTplId_ and
// npcItem_ hold what the current mode shows.
constexpr Evt EvtPointerHide = static_cast<Evt>(101);
constexpr Evt EvtUserPubData = static_cast<Evt>(214);
constexpr Evt EvtPictureLoaded = static_cast<Evt>(325);
constexpr char const* kListFrame = "static/data/gui/panels/ListFrame";

// Callers name T themselves, because a bare {} fallback gives the compiler nothing to deduce it
// from.
template <class T> T readParam(EventData const& params, char const* key, T fallback) {
    return getEventData<T>(params, key, std::move(fallback));
}

} // namespace

GUIItemInfo::GUIItemInfo()
    : GUIWindow2("itemInfoWindow", WithTitle, int(XY(200))),
      msgColor_(Gui::Default::Color("title")) {}

// init_construct registers this window as a listener of the shared Model and of the icon; the
// subscriptions end here so that neither is left with a destroyed listener.
GUIItemInfo::~GUIItemInfo() {
    unsubscribeAllDispatchers();
}

// Takes its width from contentFrame_, so that frame must exist before the first call. Height
// starts at 0 and follows the content; a section with the list skin also gets inner margins.
std::shared_ptr<GUIFrame> GUIItemInfo::newSection_(bool listSkin) const {
    auto section = GUIFrame::frame(contentFrame_->getClientWidth(), 0);
    section->setIsAutoHeight(true);
    section->setLayout(LayoutColumn, 0);
    if (listSkin) {
        section->addTileset(Tileset::tilesetWithPattern(0, kListFrame, 8));
        section->setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    }
    return section;
}

void GUIItemInfo::init_construct() {
    GUIWindow2::init_construct();
    close();
    setTitle(Morvik::translate("Информация о предмете"));
    // The width has to be set before the children are made, since their widths are computed from
    // getClientWidth().
    setWidthAndHeight(int(XY(1000)), getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));

    buttonFrame_ = GUIFrame::frame(getClientWidth(), 0);
    buttonFrame_->setIsAutoHeight(true);
    buttonFrame_->setClientMargin(int(XY(12)), int(XY(4)), int(XY(12)), int(XY(12)));
    buttonFrame_->setLayout(LayoutBlock, int(XY(6)));
    buttonFrame_->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               getClientWidth() - int(XY(8)), false);
    listPanel_ = GUIListPanel::listPanel(false, false);
    listPanel_->setWidthAndHeight(getClientWidth(), listPanel_->getHeight());

    contentFrame_ = GUIFrame::frame(listPanel_->getListClientWidth(), 0);
    contentFrame_->setIsAutoHeight(true);
    contentFrame_->setLayout(LayoutColumn, int(XY(8)));
    contentFrame_->setClientMargin(int(XY(8)), int(XY(8)), int(XY(8)), int(XY(8)));
    // As delegate, this window gets the content frame's size events in onWidgetAction, which
    // answers them with checkContentSize.
    contentFrame_->setDelegate(this, 0);
    contentFrame_->setIsTransparent(true);

    // Header: the picture beside the stats rows.
    auto header = GUIFrame::frame(contentFrame_->getClientWidth(), 0);
    header->setIsAutoHeight(true);
    header->setLayout(LayoutRow, int(XY(8)));
    header->setLayoutAnchor(AnchorLeft | AnchorTop);
    iconFrame_ = GUIFrame::frame(int(XY(128)), int(XY(128)));
    iconFrame_->setLayout(LayoutRow, 0);
    iconFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    icon_ = GUILazySprite::lazySprite("", 0);
    // onEvent scales the picture to its frame when this event arrives, since the size is not known
    // before loading.
    icon_->addEventListener(EvtPictureLoaded, this);
    iconFrame_->addWidget(icon_);
    header->addWidget(iconFrame_);
    // The stats rows get what the picture and the gap leave: in design units, a header 900 wide
    // gives 900 - 128 - 8 = 764. The lower bound keeps a very narrow header from producing a
    // negative width.
    infoFrame_ = GUIFrame::frame(
        std::max(header->getClientWidth() - iconFrame_->getWidth() - int(XY(8)), 0), 0);
    infoFrame_->setIsAutoHeight(true);
    infoFrame_->addTileset(Tileset::tilesetWithPattern(0, kListFrame, 8));
    infoFrame_->setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    infoFrame_->setLayout(LayoutColumn, 0);
    infoFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    header->addWidget(infoFrame_);

    skillsFrame_ = newSection_(false);
    skillsFrame_->setClientMargin(int(XY(4)), int(XY(4)), int(XY(4)), int(XY(4)));
    enchantsFrame_ = newSection_(false);
    enchantsFrame_->setClientMargin(int(XY(4)), int(XY(4)), int(XY(4)), int(XY(4)));
    conditionFrame_ = newSection_(false);
    conditionFrame_->setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    descriptionFrame_ = newSection_(true);
    dropBuffFrame_ = newSection_(true);
    dropBuffFrame_->setLayout(LayoutColumn, int(XY(8)));
    dropBuffFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    durabilityWidget_ = GUIDurabilityWidget::createDurabilityWidget(
        Morvik::translate("Состояние предмета"), float(contentFrame_->getClientWidth() - XY(24)),
        "static/data/font/small.fnt", false);
    itemCount_ = GUIItemCount::itemCount(contentFrame_->getClientWidth());
    chargeFrame_ = newSection_(true);
    chargeFrame_->setLayout(LayoutColumn, int(XY(8)));
    chargeFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    moveItem_ = GUIMoveItem::moveItem(contentFrame_->getClientWidth());
    messageFrame_ = newSection_(true);

    // A column stacks its first child lowest.
    for (auto const& section : std::initializer_list<std::shared_ptr<GUIWidget>>{
             messageFrame_, moveItem_, chargeFrame_, itemCount_, durabilityWidget_, dropBuffFrame_,
             descriptionFrame_, conditionFrame_, enchantsFrame_, skillsFrame_, header})
        contentFrame_->addWidget(section);
    listPanel_->addListItem(contentFrame_);

    addWidget(buttonFrame_);
    addWidget(separator_);
    addWidget(listPanel_);
    // The healer button asks for another player's public data, and the reply comes back through
    // this event.
    Model::sharedInstance()->addEventListener(EvtUserPubData, this);
}

// Looked up anew on each call because setInfoState may change itemTplId_. The result can be null
// for an unknown template, so callers test it.
ItemTpl const* GUIItemInfo::tpl_() const {
    return World::sharedInstance().getItemTplById(itemTplId_);
}

bool GUIItemInfo::owned_() const {
    return !itemData_.isEmpty() &&
           World::sharedInstance().user().getBag().getItem(itemData_.getId()) != nullptr;
}

// A key missing from the map resets its field to the fallback, so these parameters do not carry
// over from an earlier opening of the same window.
void GUIItemInfo::openWithData(EventData const& params) {
    int stateValue = readParam<int>(params, "state", 0);
    // Callers may pass the state as a plain int or as the enum; when the enum is present it wins.
    if (auto const* given = findEventData<GUIItemInfoState>(params, "state"))
        stateValue = static_cast<int>(*given);
    givenItemTplId_ = readParam<int>(params, "itemTplId", 0);
    itemData_ = readParam<ItemData>(params, "itemData", {});
    givenNpcItem_ = readParam<NpcItem>(params, "npcItem", {});
    lot_ = readParam<Lot>(params, "lot", {});
    buff_ = readParam<GUIBuffData>(params, "buff", {});
    npcId_ = readParam<int>(params, "npcId",
                            World::sharedInstance().getSettings().get<"globalStoreNpc">());
    place_ = readParam<std::string>(params, "place", {});
    placeByMore_ = readParam<std::string>(params, "placeByMore", {});
    houseId_ = readParam<int>(params, "houseId", 0);
    msgText_ = readParam<std::string>(params, "msgText", {});
    msgColor_ = readParam<engine::Color3B>(params, "msgColor", Gui::Default::Color("title"));
    maxLevel_ = readParam<int>(params, "maxLevel", -1);
    count_ = readParam<int>(params, "count", 0);
    collectionItemTplId_ = readParam<int>(params, "collectionItemTplId", 0);
    enchantedItemTplId_ = readParam<int>(params, "enchantedItemTplId", 0);
    enchantAdd_ = readParam<bool>(params, "enchantAdd", false);
    enchantLine_ = readParam<int>(params, "enchantLine", 0);
    enchantCode_ = readParam<std::string>(params, "enchantCode", {});
    fromTrade_ = readParam<bool>(params, "fromTrade", false);
    showNpcPrice_ = readParam<bool>(params, "showNpcPrice", false);
    compareItem_ = readParam<ItemData>(params, "compareItem", {});

    itemTplId_ = givenItemTplId_;
    npcItem_ = givenNpcItem_;
    // Cleared before the lookup, because setInfoState and buyItem take a non-zero id here as a
    // sign that a pack is to be sold instead of the item itself.
    packNpcItem_ = NpcItem();
    packItemTplId_ = 0;
    bool const linked = place_ == "linked" || place_ == "linked2";
    // A pack offer is looked for when the item was opened from the bag or a shortcut. Other places
    // keep the offer the caller gave.
    if (place_ == "bag" || linked)
        if (ItemTpl const* tpl = tpl_())
            if (NpcItem const* pack =
                    World::sharedInstance().user().getPackNpcItemByItemTplId(itemTplId_)) {
                packItemTplId_ = tpl->get<"packItemTplId">();
                packNpcItem_ = *pack;
            }
    initAndOpen(static_cast<GUIItemInfoState>(stateValue));
    if (linked) Model::sharedInstance()->dispatchEvent(EvtPointerHide, {});
}

// The sections are filled and the height settled before the window is placed by its centre. The
// window id is taken after setInfoState, so opening straight into Buy with a pack uses the pack's
// template id.
void GUIItemInfo::initAndOpen(GUIItemInfoState state) {
    setInfoState(state);
    checkContentSize();
    if (auto root = GUIRoot::current())
        if (GUIFrame* frame = root->rootFrame())
            setPosition(frame->getWidth() / 2, frame->getHeight() / 2,
                        AnchorCenterX | AnchorCenterY);
    setId(itemTplId_);
    open();
}

// Works for the first filling and for later mode switches alike. If item 10 is sold in pack 25,
// Buy shows template 25 and the pack's offer, and going back to Info restores 10 from the given
// fields. This choice must come first, as the section builders below read itemTplId_ and npcItem_.
void GUIItemInfo::setInfoState(GUIItemInfoState state) {
    state_ = state;
    if (state == GUIItemInfoState::Buy && packNpcItem_.get<"id">() != 0) {
        itemTplId_ = packItemTplId_;
        npcItem_ = packNpcItem_;
    } else {
        itemTplId_ = givenItemTplId_;
        npcItem_ = givenNpcItem_;
    }
    setupIcon();
    initItemButtons();
    initItemTitle();
    initItemInfo();
    initItemSkills();
    initItemEnchants();
    initItemText();
    // Sell and Buy show the amount chooser and drop the sections that belong to plain information.
    if (state != GUIItemInfoState::Info) {
        durabilityWidget_->close();
        dropBuffFrame_->close();
        initItemCount();
        moveItem_->close();
        chargeFrame_->close();
        return;
    }
    initChargeFrame();
    initItemDurability();
    initDropBuffFrame();
    moveItem_->close();
    // In plain information the chooser appears for a house or a trade, and then just for a stack
    // of two or more.
    if ((houseId_ != 0 || fromTrade_) && itemData_.getPlaceCount(place_) > 1) {
        initItemCount();
    } else {
        // The chooser is reset to 1 even though it is closed next: amount_() still reads it, and a
        // number left from an earlier item would otherwise go out with the next command.
        itemCount_->initItemCount(false, 0, false, 0, 0, 1, false, npcItem_.get<"badge">());
        itemCount_->close();
        initMoveFrame();
    }
}

// Lets the list grow to its content, then takes any overflow out of the list alone, so title and
// buttons stay visible. With a window of 900, a screen of 720 and a list of 700, the excess is 180
// and the list shrinks to 520. The layout runs first so that the measured height is current, and
// again after the cut.
void GUIItemInfo::checkContentSize() {
    if (listPanel_) listPanel_->resizeByContent(false, true);
    updateLayout();
    auto root = GUIRoot::current();
    GUIFrame* frame = root ? root->rootFrame() : nullptr;
    if (!frame || !listPanel_) return;
    int const excess = getHeight() - frame->getHeight();
    if (excess > 0) {
        listPanel_->setWidthAndHeight(listPanel_->getWidth(),
                                      std::max(listPanel_->getHeight() - excess, 0));
        updateLayout();
    }
}

void GUIItemInfo::setupIcon() {
    ItemTpl const* tpl = tpl_();
    icon_->loadImage(tpl ? tpl->get<"picture">() : std::string(), 0);
}

// Keeps a copy of the colour for getTitleColor before handing it to the base window.
void GUIItemInfo::setTitleColor(engine::Color3B const& color) {
    titleColor_ = color;
    GUIWindow2::setTitleColor(color);
}

void GUIItemInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtPictureLoaded && sender == icon_.get()) {
        int const width = int(icon_->getWidth()), height = int(icon_->getHeight());
        // An empty size would divide by zero below.
        if (icon_->getParentFrame() && width > 0 && height > 0) {
            // The smaller ratio makes the whole picture fit with its proportions kept: 256 by 128
            // in a 128 square gives min(1, 0.5) = 0.5. Smaller pictures are enlarged in the same
            // way.
            float const scale = std::min(float(iconFrame_->getHeight()) / float(height),
                                         float(iconFrame_->getWidth()) / float(width));
            icon_->setScale(scale);
        }
    } else if (evt == EvtUserPubData) {
        // Matches the reply to the request sent by the healer button. An event without a sequence
        // number reads as -1, which is also the idle value, so the second test keeps it from
        // matching when nothing is pending.
        if (getEventData<int>(data, "seq", -1) == userDataSeq_ && userDataSeq_ != -1) {
            // Reset before the dialog opens, so one request opens it once.
            userDataSeq_ = -1;
            // The main GUI may have no healer dialog (yet): nothing opens then.
            WindowsScreenPort::currentOrNone()->openHealerDialog(
                getEventData<BaseUser>(data, "user", {}));
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

// Empties the refillable sections while the frames themselves stay for the next opening. The
// opening parameters are not cleared here.
void GUIItemInfo::onClose() {
    GUIWindow2::onClose();
    itemCount_->close();
    infoFrame_->removeAllWidgets();
    // Released along with the rows, so the window does not hold on to a label from an earlier
    // item.
    timeLabel_.reset();
    buttonFrame_->removeAllWidgets();
    buttonFrame_->close();
    for (auto const& frame : {skillsFrame_, enchantsFrame_, descriptionFrame_, messageFrame_,
                              dropBuffFrame_, chargeFrame_})
        frame->removeAllWidgets();
    moveItem_->close();
}
