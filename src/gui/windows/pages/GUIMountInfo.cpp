// GUIMountInfo and GUISummonPanel. GL thread only.
#include "gui/windows/pages/GUIMountInfo.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt kViewBagAdded = static_cast<Evt>(144);
constexpr Evt kViewBagRemoved = static_cast<Evt>(145);
constexpr Evt kViewBuffsChanged = static_cast<Evt>(153);
// load and unload both walk this one array, so an event added here is registered and removed
// together. It also needs a branch in onEvent, or it only reaches the base class.
constexpr Evt kViewFollowed[] = {EvtUserChanged, kViewBagRemoved, kViewBagAdded, kViewBuffsChanged};

// The six mount slots, left to right, with their empty-slot pictures.
constexpr std::pair<char const*, char const*> kMountSlots[] = {
    {"bag", "mountBag.png"},   {"saddle", "mountSaddle.png"}, {"weapon", "mountWeapon.png"},
    {"seal", "mountSeal.png"}, {"collar", "mountCollar.png"}, {"bridle", "mountBridle.png"},
};

// The owner's buff made by that item: the viewed player's own buffs for his
// mounts, so his countdown never shows the viewer's time.
BuffData const* summoningBuff(bool ext, int itemTplId) {
    // The own player's buff comes from a lookup by item template id; another player's buffs are
    // scanned and the first match wins. Null means no such buff, which clientUpdate counts as no
    // time left.
    UserVO const& user = World::sharedInstance().user();
    if (!ext) return user.getBuffWithItemTplId(itemTplId);
    for (auto const& [id, buff] : user.getExtUser().getBuffs())
        if (buff.get<"itemTplId">() == itemTplId) return &buff;
    return nullptr;
}

} // namespace

GUIMountInfo::GUIMountInfo(bool ext, bool compare, int width, int height)
    : CharacterViewBase("mount", width, height, ext, compare) {}

GUIMountInfo::~GUIMountInfo() = default;

// The countdown label is built before the early return because another player's mount counts down
// too. It starts hidden, and updateModel shows it once the chosen mount turns out to be the
// summoned one.
void GUIMountInfo::init_construct() {
    CharacterViewBase::init_construct();
    setIdleAction("userinfo");
    expiry_ = GUILabel::labelWithString("", "static/data/font/large_outlined.fnt", 0, 0, false);
    expiry_->setColor(Gui::Default::Color("white"));
    expiry_->setIsVisible(false);
    expiry_->setIsPined(true);
    expiry_->setPosition(int(XY(8)), int(float(getHeight()) - XY(16)), AnchorLeft | AnchorTop);
    addWidget(expiry_, 10);
    // Another player's view ends here, without the row of mount slots.
    if (getIsOtherPlayer()) return;
    slotsFrame_ = createSlots();
    slotsFrame_->setIsPined(true);
    slotsFrame_->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
    addWidget(slotsFrame_, 9);
}

// The six cells go into the inner row in the order of kMountSlots; the outer row only carries that
// row and its position.
std::shared_ptr<GUIFrame> GUIMountInfo::createSlots() {
    auto outer = layoutFrame(LayoutRow, AnchorLeft | AnchorBottom, -XY(4));
    auto inner = layoutFrame(LayoutRow, AnchorLeft | AnchorTop, XY(6));
    for (auto const& [slot, picture] : kMountSlots)
        inner->addWidget(addSlotStatic("mountSlotMask", slot, picture, HeroSlotCell::CellBig));
    outer->addWidget(inner);
    // Only a starting place: init_construct moves the returned frame to the bottom centre of the
    // view.
    outer->setPosition(int(XY(10)), int(XY(12)), AnchorLeft | AnchorBottom);
    return outer;
}

void GUIMountInfo::setMountVo(MountTpl const& tpl) {
    // Only ids are compared, so a template with the same id but other contents is not taken over.
    if (tpl.getId() == mount_.getId()) return;
    mount_ = tpl;
    updateModel();
}

// Safe to call again whenever the owner's state may have changed: it reads gender, looks, parts
// and summoned mount afresh and keeps nothing but the label's visibility.
void GUIMountInfo::updateModel() {
    auto const& model = getModel();
    // Id 0 stands for no mount chosen. In that case, or before there is a model, nothing is
    // touched.
    if (!model || mount_.getId() == 0) return;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    bool const ext = getIsOtherPlayer();
    UserFullPubData const& other = user.getExtUser();
    // The owner's gender, not the viewer's, picks the file; a value other than the "male" one
    // takes the female file.
    int const gender = ext ? other.getGender() : user.getGender();
    std::string const& file = gender == world.getEnum("gender", "male")
                                  ? mount_.getMaleUISwfMobile()
                                  : mount_.getFemaleUISwfMobile();
    int const active = ext ? other.getMountTplId() : user.getMountTplId();
    if (active == mount_.getId()) {
        // The own parts are copied into an AmfLongMap so that both branches give the type the
        // other player's parts already have.
        AmfLongMap<int> const parts =
            ext ? other.getParts()
                : AmfLongMap<int>(user.getParts().begin(), user.getParts().end());
        model->initFromSkeletonName(gender, ext ? other.getLooks() : user.getLooks(), parts, file,
                                    nullptr);
        // Only the visibility is set here. The text comes from clientUpdate, which hides the label
        // again if no time is left.
        expiry_->setIsVisible(true);
    } else {
        // This call passes no gender, looks or parts, so the mount stands without its rider.
        model->initFromSkeletonName(file, nullptr);
        expiry_->setIsVisible(false);
    }
}

void GUIMountInfo::load() {
    if (!getIsOtherPlayer())
        for (Evt evt : kViewFollowed) Model::sharedInstance()->addEventListener(evt, this);
    CharacterViewBase::load();
}

void GUIMountInfo::unload() {
    CharacterViewBase::unload();
    // A hidden label also stops the buff lookups in clientUpdate, which runs its countdown only
    // while the label is visible.
    expiry_->setIsVisible(false);
    if (!getIsOtherPlayer())
        for (Evt evt : kViewFollowed) Model::sharedInstance()->removeEventListener(evt, this);
}

void GUIMountInfo::refresh() {
    updateModel();
    updateSlots();
}

void GUIMountInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Bag and player changes can alter both the slots and the model, while a buff change redoes
    // only the model and its countdown label. The base class gets the event in each case.
    if (evt == EvtUserChanged || evt == kViewBagAdded || evt == kViewBagRemoved) {
        updateSlots();
        updateModel();
    } else if (evt == kViewBuffsChanged) {
        updateModel();
    }
    CharacterViewBase::onEvent(evt, sender, data);
}

void GUIMountInfo::clientUpdate(float dt) {
    // The label's visibility is the switch for the countdown. Once it is hidden here, no buff is
    // looked up until updateModel shows it again.
    if (expiry_ && expiry_->getIsVisible()) {
        BuffData const* buff = summoningBuff(getIsOtherPlayer(), mount_.getItemTplId());
        // The buff is looked up on each update, so a renewed one is followed at once. With an
        // expireTime of 1000 and a network time of 910, 90 seconds are left and shown; at 1000 the
        // result is 0 and the label hides. A missing buff also gives 0.
        double const left =
            buff ? buff->get<"expireTime">() - Morvik::Network::Default::getTime() : 0;
        if (left > 0) {
            std::string const text = Morvik::translate("Истекает через") + ": " +
                                     Utils::secondsToStr(Utils::toIntClamped(left), true, 2);
            // Set only when it reads otherwise: a label re-lays its glyphs.
            if (text != expiry_->getString()) expiry_->setString(text);
        } else {
            expiry_->setIsVisible(false);
        }
    }
    CharacterViewBase::clientUpdate(dt);
}

// ---- Summon panel ----

GUISummonPanel::GUISummonPanel() = default;

GUISummonPanel::~GUISummonPanel() = default;

// The panel takes its size from its contents plus the margin, so no width or height is set.
void GUISummonPanel::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    int const margin = int(XY(12));
    setClientMargin(margin, margin, margin, margin);
    // Without the tileset the panel keeps its cell and caption and just has no background.
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        addTileset(skin);
    cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bag",
                                  GUICell::defaultOverlayImageFileName());
    addWidget(cell_, 1);
    auto caption = GUILabel::labelWithString(Morvik::translate("Оседлать"),
                                             "static/data/font/normal_bold.fnt", 0, 0, false);
    caption->setColor(Gui::Default::Color("title"));
    addWidget(caption);
}

// Unlike GUIMountInfo::setMountVo, this has no shortcut for an unchanged mount: the page calls it
// again after player changes, when the count in the bag may differ for the same item.
void GUISummonPanel::setData(MountTpl const& tpl) {
    mount_ = tpl;
    cell_->setItemWithReq(mount_.getItemTplId(), 1, "bag", 0);
}
