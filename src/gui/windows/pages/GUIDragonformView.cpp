// GUIDragonformView, GUIDragonformInfoPage, GUIDragonformStats,
// GUIDragonformInfoStatsPage. GL thread only.
#include "gui/windows/pages/GUIDragonformView.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "animation/skeleton/BattleSprite.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Shows the dragon form's doll and computes its characteristics from the player's skills, the
// form's class and the worn form items. The doll inherits layout and model placement from
// GUIDragonView and replaces the slot row and the choice of skeleton. Doll and table both take the
// class from dragonformClass, so they agree on it. The table is built in a fixed order: copy the
// skills, re-key them to the class, add the items' skills, then display.
constexpr char const* kDragonformTab = "static/data/gui/icons/tabDragon.png";

// The form's class: the first worn form item's, else the player's own.
int dragonformClass() {
    UserVO const& user = World::sharedInstance().user();
    // A form trend of 0 means that no worn item sets a class. With 0 here and an own trend of 2
    // the result is 2; with 3 here it is 3.
    int const trend = user.getDragonformTrend();
    return trend != 0 ? trend : user.getTrend();
}

} // namespace

// ---- View ----

GUIDragonformView::GUIDragonformView(bool otherPlayer, bool compare, int width, int height)
    : GUIDragonView("dragonform", otherPlayer, compare, width, height) {}

GUIDragonformView::~GUIDragonformView() = default;

// Called from the inherited init_construct, which also positions the returned frame. Unlike the
// dragon's fixed row, the slots and their order come from the settings.
std::shared_ptr<GUIFrame> GUIDragonformView::createSlots() {
    auto outer = layoutFrame(LayoutRow, AnchorLeft | AnchorBottom, -XY(4));
    auto inner = layoutFrame(LayoutRow, AnchorLeft | AnchorTop, XY(4));
    World& world = World::sharedInstance();
    for (auto const& [slot, mask] : world.getDragonformSettings().get<"slotMask">())
        if (Slot const* found = world.getSlotByDragonformMask(mask))
            inner->addWidget(addSlotLoad("dragonformSlotMask", slot, found->getPicture(),
                                         HeroSlotCell::CellBig));
    outer->addWidget(inner);
    return outer;
}

void GUIDragonformView::refresh() {
    updateSlots();
    // For another player only the slots are updated, because the class and parts below are read
    // from the player's own record.
    if (!getModel() || getIsOtherPlayer()) return;
    Trend const* trend = World::sharedInstance().getTrendByCode(dragonformClass());
    AmfLongMap<int> parts;
    // One call gives two results: it fills parts for the skeleton, and its return value selects
    // the weapon or the plain template below.
    bool const armed = World::sharedInstance().user().getDragonformParts(parts);
    if (!trend) return;
    int const botTplId =
        armed ? trend->get<"dragonformWeaponBotTplId">() : trend->get<"dragonformBotTplId">();
    // A template id of 0 leaves the present model in place.
    if (botTplId != 0) getModel()->initFromSkeletonName(botTplId, parts, nullptr);
}

// ---- Equipment page ----

GUIDragonformInfoPage::GUIDragonformInfoPage(bool otherPlayer, bool compare, int width,
                                             int height)
    : GUICharacterInfoPage(GUIDragonformView::dragonformView(otherPlayer, compare, width, height),
                           "idle") {}

GUIDragonformInfoPage::~GUIDragonformInfoPage() = default;

void GUIDragonformInfoPage::init_construct() {
    GUICharacterInfoPage::init_construct();
    setIconName(kDragonformTab);
    setTitle(Morvik::translate("Экипировка"));
    open();
}

void GUIDragonformInfoPage::refresh() {
    if (getView()) getView()->refresh();
}

// ---- Characteristics ----

GUIDragonformStats::~GUIDragonformStats() = default;

// Values move by position in the cycle. Say the classes run P, Q, R, back to P, and the player is
// P with prime skills of 10, 20 and 30 for P, Q and R. For a form of class Q, Q gets 10, R gets 20
// and P gets 30. Skills other than these three are copied unchanged.
AmfMap<double> GUIDragonformStats::translateSkillsToTrend(AmfMap<double> const& skills,
                                                          int trend) {
    AmfMap<double> result = skills;
    World& world = World::sharedInstance();
    // Passes null along, so one missing class shows up in all later steps and is caught by the
    // single test below.
    auto anti = [&](Trend const* of) {
        return of ? world.getTrendByCode(of->get<"antiCode">()) : nullptr;
    };
    Trend const* a = world.getTrendByCode(world.user().getTrend());
    Trend const* b = anti(a);
    Trend const* c = anti(b);
    Trend const* x = world.getTrendByCode(trend);
    Trend const* y = anti(x);
    Trend const* z = anti(y);
    if (!a || !b || !c || !x || !y || !z) return result;
    auto skill = [&](Trend const* of) {
        auto const found = skills.find(of->get<"primaSkill">());
        // A prime skill the player lacks counts as 0, and that 0 is written under the new key.
        return found == skills.end() ? 0.0 : found->second;
    };
    // The values are read from skills and written to result, so a write cannot disturb a value
    // still to be moved.
    double const fromA = skill(a), fromB = skill(b), fromC = skill(c);
    result[x->get<"primaSkill">()] = fromA;
    result[y->get<"primaSkill">()] = fromB;
    result[z->get<"primaSkill">()] = fromC;
    return result;
}

void GUIDragonformStats::refresh(int width, int height) {
    setWidthAndHeight(width, height);
    if (otherPlayer_) return;
    UserVO& user = World::sharedInstance().user();
    // Works on a copy; the re-keying and additions below leave the player's own skills untouched.
    AmfMap<double> skills = user.getSkills();
    int const trend = dragonformClass();
    if (trend != user.getTrend()) skills = translateSkillsToTrend(skills, trend);
    // The items come after the re-keying so that their skills keep their own keys. Adding them
    // earlier would move their prime skills to another class as well. Items without an article add
    // nothing.
    for (auto const& [id, item] : user.getBag().getItemsByPlace("dragonform"))
        if (ItemTpl const* tpl = item.getArticle()) UserVO::addSkills(skills, tpl->get<"skills">());
    // No skills leave the table as it was.
    if (!skills.empty()) Gui::Dragon::showSkillsTable(*this, skills);
}

GUIDragonformInfoStatsPage::GUIDragonformInfoStatsPage(bool otherPlayer, bool compare)
    : GUICharacterInfoStatsPage(GUIDragonformStats::dragonformStats(otherPlayer, compare)),
      otherPlayer_(otherPlayer) {}

GUIDragonformInfoStatsPage::~GUIDragonformInfoStatsPage() = default;

void GUIDragonformInfoStatsPage::init_construct() {
    GUICharacterInfoStatsPage::init_construct();
    setIconName(kDragonformTab);
    setTitle(Morvik::translate("Характеристики"));
    open();
}

// Hands the current client size to the table, which needs it for its column widths.
void GUIDragonformInfoStatsPage::refresh() {
    if (getStats()) getStats()->refresh(getClientWidth(), getClientHeight());
}

// Opening the characteristics turns off the form's presets mode, which belongs with the equipment
// doll. Another player's page leaves that mode alone.
void GUIDragonformInfoStatsPage::onLoad() {
    GUICharacterInfoStatsPage::onLoad();
    if (otherPlayer_) return;
    WindowsScreenPort::currentOrNone()->setPresetsMode(false, "dragonform");
}
