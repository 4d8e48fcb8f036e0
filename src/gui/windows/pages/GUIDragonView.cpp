// GUIDragonView, GUIDragonInfoPage, GUIDragonStats, GUIDragonInfoStatsPage.
// GL thread only.
#include "gui/windows/pages/GUIDragonView.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/PlayerRecords.h"
#include "templates/BotTpl.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Draws a dragon's doll and its table of skills, either for the player's own dragon or for the
// viewed player's. The player's own dragon is read through a pointer that may be null, while the
// other one is rebuilt into a fresh DragonVO on each request. Each page wraps one view or table
// and passes its refresh down to it, so the data is read again at every refresh and not kept here.
// The doll is laid out through the virtual createSlots, which lets a derived doll bring its own
// slot row. The table and alert helpers in Gui::Dragon also serve the dragon form's pages.
constexpr Evt EvtComparePage = static_cast<Evt>(372);
constexpr char const* kDragonTab = "static/data/gui/icons/tabDragon.png";

// The dragon's six slots along the row, with their empty-slot pictures.
constexpr std::pair<char const*, char const*> kDragonSlots[] = {
    {"neck", "dragonChain.png"},          {"brace", "dragonBrace.png"},
    {"amulet", "dragonAmulet.png"},       {"head", "dragonMask.png"},
    {"accessory", "dragonAccessory.png"}, {"hand", "dragonWeapon.png"},
};

AmfMap<double> skillsOf(bool otherPlayer) {
    if (otherPlayer) return Gui::Dragon::otherPlayersDragon().getSkills();
    // The player may have no dragon. The null pointer then becomes an empty map, which
    // GUIDragonStats::refresh takes as nothing to show.
    DragonVO const* own = World::sharedInstance().user().getDragonVO();
    return own ? own->getSkills() : AmfMap<double>();
}

} // namespace

namespace Gui::Dragon {

// Returned by value and filled anew on each call, so a caller that keeps pointers into the result
// must first store it in a local.
DragonVO otherPlayersDragon() {
    DragonVO dragon;
    dragon.updateInfo(World::sharedInstance().user().getExtUser().getDragon(), false);
    return dragon;
}

// The equipment page calls this with stats false and the characteristics page with stats true.
// Together with the side flag, a listener can tell four cases apart.
void announceComparePage(bool stats, bool otherPlayer) {
    Model::sharedInstance()->scheduleEvent(
        EvtComparePage, {{"page", std::string("dragon")}, {"stats", stats}, {"ext", otherPlayer}});
}

template <class Skills> void showTable(StatsViewBase& stats, Skills const& skills) {
    int const client = stats.getClientWidth();
    // Both widths are clamped at 0 before the cast, because a negative int would become a huge
    // unsigned. The integer divisions round down on their own: a client width of 401 gives 300 and
    // 100, leaving one unit unused.
    std::vector<unsigned> const columns{unsigned(std::max(0, client * 3 / 4)),
                                        unsigned(std::max(0, client / 4))};
    auto table = StatsViewImmutable::statsView(skills, columns, true, false, false);
    // Without clearing first, each refresh would add another table below the last one.
    stats.clearList();
    stats.addListItem(table);
}

void showSkillsTable(StatsViewBase& stats, AmfMap<double> const& skills) {
    showTable(stats, skills);
}

void showSkillsTable(StatsViewBase& stats, StatsViewImmutable::Stats const& compared) {
    showTable(stats, compared);
}

// Only raises the alert; nothing is taken off here. The undressing hangs on the button that
// carries undressTag, while the other buttons carry 0. The battle check is made once, when the
// alert is opened. With no current screen the call does nothing.
void confirmTakeOffAll(std::string const& title, int undressTag) {
    auto screen = ScreenPort::current();
    if (!screen) return;
    if (FightModel::shared()->inFight())
        screen->showAlert(title,
                          Morvik::translate("Невозможно выполнить данное действие, находясь в бою"),
                          {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)}, false,
                          true, nullptr);
    else
        screen->showAlert(title, Morvik::translate("Вы уверены, что хотите снять вещи?"),
                          {GUIAlertButtonWithTag(Morvik::translate("Снять"), "Red", undressTag),
                           GUIAlertButtonWithTag(Morvik::translate("Оставить"), "Green", 0)},
                          false, true, nullptr);
}

} // namespace Gui::Dragon

// ---- View ----

GUIDragonView::GUIDragonView(bool otherPlayer, bool compare, int width, int height)
    : GUIDragonView("dragon", otherPlayer, compare, width, height) {}

GUIDragonView::GUIDragonView(std::string const& slotsName, bool otherPlayer, bool compare,
                             int width, int height)
    : CharacterViewBase(slotsName, width, height, otherPlayer, compare) {}

GUIDragonView::~GUIDragonView() = default;

// Also runs for the dragon form's doll, which inherits it. The slots are created here and not in
// the constructor because createSlots is virtual, and a call from this class's constructor would
// not reach the derived override.
void GUIDragonView::init_construct() {
    CharacterViewBase::init_construct();
    setIdleAction("idle");
    slotsFrame_ = createSlots();
    slotsFrame_->setIsPined(true);
    // Centres the row on the bottom edge of the client area, replacing any position that
    // createSlots gave the frame.
    slotsFrame_->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
    addWidget(slotsFrame_, 9);
    addBuffStrip();
}

std::shared_ptr<GUIFrame> GUIDragonView::createSlots() {
    auto outer = layoutFrame(LayoutRow, AnchorLeft | AnchorBottom, -XY(4));
    outer->setPosition(int(XY(10)), int(XY(12)), AnchorLeft | AnchorBottom);
    auto inner = layoutFrame(LayoutRow, AnchorLeft | AnchorTop, XY(6));
    // The cells are added in table order, so reordering kDragonSlots reorders the row on screen.
    for (auto const& [slot, picture] : kDragonSlots)
        inner->addWidget(addSlotStatic("dragonSlotMask", slot, picture, HeroSlotCell::CellBig));
    outer->addWidget(inner);
    return outer;
}

// Slots are updated before the model check, so they stay current even while there is no model.
// Buffs and skeleton need the model and are skipped without it.
void GUIDragonView::refresh() {
    updateSlots();
    if (!getModel()) return;
    // Declared outside the branch so that the copy outlives it: shown points into this local until
    // the end of the method.
    DragonVO other;
    DragonVO const* shown = nullptr;
    if (getIsOtherPlayer()) {
        other = Gui::Dragon::otherPlayersDragon();
        shown = &other;
    } else {
        shown = World::sharedInstance().user().getDragonVO();
    }
    // Nobody drops a dragon's buff from its doll; another player's are his.
    getBuffFrame()->clearBuffs();
    // The strip has been emptied by now, so with no dragon it stays empty and buffs that have
    // ended do not linger.
    if (shown)
        for (auto const& [id, buff] : shown->getBuffs()) {
            GUIBuffData data(buff);
            data.setExternal(getIsOtherPlayer());
            data.setDenyDrop(true);
            getBuffFrame()->setBuff(data);
        }
    // With no dragon or no article the model keeps the skeleton it already had.
    BotTpl const* tpl = shown ? shown->getArticle() : nullptr;
    if (tpl) getModel()->initFromSkeletonName(tpl->get<"fightSwfMobile">(), nullptr);
}

// The sideways shift is an XY distance from the middle, while the height is scaled by the view's
// own scale. A view 640 wide puts the model at 320 + XY(100). GUIDragonformView inherits this
// placement.
void GUIDragonView::onHeroCreated() {
    // The dragon stands further right and higher than a character.
    if (getModel())
        getModel()->setPosition(engine::Point{float(getWidth()) / 2 + XY(100), 67 * getScale()});
}

// ---- Equipment page ----

GUIDragonInfoPage::GUIDragonInfoPage(bool otherPlayer, bool compare, int width, int height)
    : GUICharacterInfoPage(GUIDragonView::dragonView(otherPlayer, compare, width, height), "idle"),
      otherPlayer_(otherPlayer), compare_(compare) {}

GUIDragonInfoPage::~GUIDragonInfoPage() = default;

void GUIDragonInfoPage::init_construct() {
    GUICharacterInfoPage::init_construct();
    setIconName(kDragonTab);
    setTitle(Morvik::translate("Экипировка"));
    open();
}

// Renews the doll only; the icon and title set in init_construct stay as they are.
void GUIDragonInfoPage::refresh() {
    if (getView()) getView()->refresh();
}

// The base page loads first, then the event is scheduled. Outside the comparison window nothing is
// announced.
void GUIDragonInfoPage::onLoad() {
    GUICharacterInfoPage::onLoad();
    if (compare_) Gui::Dragon::announceComparePage(false, otherPlayer_);
}

// ---- Characteristics ----

GUIDragonStats::~GUIDragonStats() = default;

void GUIDragonStats::refresh(int width, int height) {
    // The size has to be set before the table is built, because showTable derives its column
    // widths from the client width.
    setWidthAndHeight(width, height);
    AmfMap<double> const skills = skillsOf(otherPlayer_);
    // A dragon without skills leaves the table as it was.
    if (skills.empty()) return;
    // The side shown here is the first argument and the opposite side the second, so the two
    // windows build mirrored comparisons. With otherPlayer_ true, the viewed player's skills are
    // compared with the player's own. An empty opposite side does not stop the table.
    if (compare_)
        Gui::Dragon::showSkillsTable(
            *this, StatsViewImmutable::compareSkills(skills, skillsOf(!otherPlayer_)));
    else
        Gui::Dragon::showSkillsTable(*this, skills);
}

GUIDragonInfoStatsPage::GUIDragonInfoStatsPage(bool otherPlayer, bool compare)
    : GUICharacterInfoStatsPage(GUIDragonStats::dragonStats(otherPlayer, compare)),
      otherPlayer_(otherPlayer), compare_(compare) {}

GUIDragonInfoStatsPage::~GUIDragonInfoStatsPage() = default;

void GUIDragonInfoStatsPage::init_construct() {
    GUICharacterInfoStatsPage::init_construct();
    setIconName(kDragonTab);
    setTitle(Morvik::translate("Характеристики"));
    open();
}

// Passes the page's present client size each time, so the table follows a page whose size has
// changed.
void GUIDragonInfoStatsPage::refresh() {
    if (getStats()) getStats()->refresh(getClientWidth(), getClientHeight());
}

void GUIDragonInfoStatsPage::onLoad() {
    GUICharacterInfoStatsPage::onLoad();
    if (compare_) Gui::Dragon::announceComparePage(true, otherPlayer_);
}
