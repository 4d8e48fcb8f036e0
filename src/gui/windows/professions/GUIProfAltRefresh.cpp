// GUIProfAlt::refresh: what the alt shows of its farm point, worked out from
// the templates and the player's (or, for special points, the clan's)
// record of the point, then built section by section. The checks of
// mastery, free places and tools only shape the alt; the server decides.
// GL thread only.
#include "gui/windows/professions/GUIProfAlt.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIRichTextView.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/FarmingCommands.h"
#include "templates/BotTpl.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <optional>

namespace {

// Works out one farm point in three passes: choose the record and state that speak for it, let the
// state fill local texts, icon and yields, then turn the filled locals into sections. No section
// is added before the last pass, so a refused point leaves the alt cleared. Special points take
// their state from the clan's records, others from the player's own. The lookup here gives the
// item behind a resource id, or null when the resource is unknown.
ItemTpl const* resourceItem(int resourceId) {
    World& world = World::sharedInstance();
    FarmResource const* resource = world.getFarmResourceById(resourceId);
    return resource ? world.getItemTplById(resource->get<"itemTplId">()) : nullptr;
}

} // namespace

// "{sys title, #RRGGBB}" of an item in its quality's colour; the bare title
// when the quality is unknown.
std::string GUIProfAlt::qualityName_(std::string const& title, int qualityId) {
    std::string const color = qualityColor_(qualityId);
    if (color.empty()) return RichText::escape(title);
    // The title is escaped so that its characters are not read as markup: "Wheat" with "#00FF00"
    // becomes "{sys Wheat, #00FF00}".
    return Morvik::format("{sys %s, %s}", RichText::escape(title), color);
}

bool GUIProfAlt::refresh() {
    clear();
    bool const inAltFrame = inAltFrame_;
    // Reset on each rebuild; only a growing, unwatered plant of a farm with watering raises it
    // again below.
    canWater_ = false;
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    farmPoint_ = world.getFarmPointById(farmPointId_);
    if (!farmPoint_) return false;
    FarmPoint const& point = *farmPoint_;
    farm_ = world.getFarmById(point.get<"farmId">());
    // A point of a farm the tables lack has nothing to tell.
    if (!farm_) return false;
    Farm const& farm = *farm_;
    int const farmCode = farm.get<"code">();
    bool const special = point.isClanWar() || point.isSidians() || point.isLighthouse();
    bool const mining = world.getEnum("farm", farmCode) == "miner";
    std::shared_ptr<UserFarmPointVO> own = user.getUserFarmPointById(farmPointId_);
    // With more than 10 points, a mining point the player has no record of, or whose state is 0,
    // is refused here and falls to the combined alt. One being worked keeps its own alt, and
    // special points are never refused.
    if (!special && manyPoints_ && mining && (!own || own->getState() == 0)) return false;

    std::string title, icon, caption, action, hint, description, quantityText, improveText;
    std::string itemsCaption;
    int captionEnd = 0, hintEnd = 0;
    engine::Color3B color = Gui::Default::Color("standart");
    bool bold = false;
    netItemId_.clear();
    ItemTpl const* item = nullptr;
    BotTpl const* bot = nullptr;
    FarmSeed const* seed = nullptr;
    double improveTime = 0;
    std::shared_ptr<UserFarmPointVO> record;
    int state = 0;

    if (special) {
        item = resourceItem(point.get<"resourceId">());
        ClanVO const& clan = user.getClan();
        auto clanPoint = clan.getFarmPointById(farmPointId_);
        auto clanAreaPoint = clan.getAreaFarmPointById(farmPointId_);
        // The clan's own record replaces the player's, so the process time and products below come
        // from it.
        if (clanPoint) own = clanPoint;
        // The area record wins for quantity, fight and watering, while the state prefers the
        // clan's own record. With clan state 2 and area state 3 the alt shows state 2 but the
        // area's quantity. A player's record alone leaves the state at 0.
        record = clanAreaPoint ? clanAreaPoint : own;
        if (clanPoint && clanPoint->getState() != 0)
            state = clanPoint->getState();
        else if (clanAreaPoint)
            state = clanAreaPoint->getState();
    } else if (own) {
        state = own->getState();
        netItemId_ = own->getNetItemId();
        if (own->getBotTplId() != 0) bot = world.getBotTplById(own->getBotTplId());
        if (own->getSeedId() != 0) {
            seed = world.getFarmSeedById(own->getSeedId());
            // A seeded point is titled after what the seed yields, not after the seed itself.
            if (seed) item = world.getItemTplById(seed->get<"resourceTplId">());
        }
        FarmImprove const* improve =
            own->getImproveId() != 0 ? world.getFarmImproveById(own->getImproveId()) : nullptr;
        if (improve) {
            improveTime = own->getImproveTime();
            ItemTpl const* improveItem = world.getItemTplById(improve->get<"itemTplId">());
            std::string name = improveItem ? improveItem->get<"title">() : std::string();
            int const quality = improveItem ? improveItem->get<"quality">() : 0;
            // The heading is left empty when the item is missing or untitled, so the test below
            // fails and no improvement line appears.
            std::string const improveTitle =
                name.empty() ? std::string() : farm.get<"currentImproveTitle">();
            if (!improveTitle.empty() || !name.empty()) {
                name = qualityName_(name, quality);
                improveText = Morvik::format("<b>%s:</b> %s", RichText::escape(improveTitle), name);
            }
        }
        record = own;
    }

    if (mining) {
        // The point's fixed resource takes precedence over the one derived from the seed.
        if (ItemTpl const* resource = resourceItem(point.get<"resourceId">())) item = resource;
        // Without a seed of the player's own, the area record can still supply one for the
        // description of a growing point.
        if (!seed)
            if (auto areaPoint = user.getAreaFarmPointById(point.get<"id">()))
                seed = world.getFarmSeedById(areaPoint->getSeedId());
    }
    if (record)
        if (std::optional<int> const quantity = record->getQuantity())
            quantityText = Morvik::format(
                "%s: %ld", Morvik::translate("Количество ресурса на точке"), long(*quantity));
    bool showAction = !inAltFrame;

    // Obstacles matter only before work starts: a point with a state or a net already placed skips
    // these checks, as do clan war farms. The hint set here survives, because the branch for state
    // 0 further down leaves it alone.
    if (state == 0 && farmCode != world.getEnum("farm", std::string("clanWar")) &&
        netItemId_.empty()) {
        int const lack = user.getRepAttrRemainedByFarmPoint(&point);
        // Missing mastery is reported first; the limit on places is checked only when mastery
        // suffices. Either one removes the button even though an action text is still worked out
        // below.
        if (lack >= 1) {
            Prof const* prof = world.getProfById(farm.get<"profId">());
            hint = Morvik::format(Morvik::translate("Не хватает %ld мастерства\nпрофессии \"%s\""),
                                  long(lack), prof ? prof->get<"title">() : std::string());
            color = {128, 0, 0};
            bold = true;
            showAction = false;
        } else if (!user.checkNewFarmPointsAvailable()) {
            hint = Morvik::translate("Достигнуто максимальное количество мест добычи ресурсов");
            color = {128, 0, 0};
            bold = true;
            showAction = false;
        }
    }

    Yields yields;
    itemsCaption = farm.get<"seedItemsCaption">();
    // A known item gives the title and picture, and the possible yields are then not collected;
    // they are listed only for a point described by its type.
    if (item) {
        title = item->get<"title">();
        icon = item->get<"picture">();
    } else {
        if (FarmPointType const* type =
                world.getFarmPointTypeById(point.get<"farmPointTypeId">())) {
            title = type->get<"title">();
            icon = type->get<"icon">();
        }
        if (farm.get<"farmBots">())
            getBotsStringsByFarmPoint(point, yields);
        else
            getResourceItemsByFarmPoint(point, yields, false);
    }
    // Later icon choices override earlier ones: item or type, then the net, then the bot's avatar.
    // After these, a ready point without a bot may show its first product, and a dead one the
    // farm's bad icon.
    if (!netItemId_.empty())
        if (ItemData const* net = user.getBag().getItem(netItemId_))
            if (ItemTpl const* netTpl = net->getArticle()) icon = netTpl->get<"picture">();
    if (bot) icon = bot->get<"avatar">();

    if (state != 0) {
        stateName_ = world.getEnum("farmPointState", state);
        // A fight is tested before the state name, so no state branch runs: the action stays empty
        // and no button appears, whatever the state.
        if (record && !record->getFightId().empty()) {
            caption = Morvik::translate("Идет бой за ресурсы!");
        } else if (stateName_ == "occupied") {
            caption = farm.get<"seedAltCaption">();
        } else if (stateName_ == "grow") {
            // The countdown needs a process time. Without one a special point falls back to the
            // seed caption, and any other point has an empty caption.
            if (own && own->getProcessTime() != 0) {
                caption = farm.get<"growAltCaption">() + "\n" + Morvik::translate("Осталось") + ":";
                captionEnd = own->getProcessTime();
            } else if (special) {
                caption = farm.get<"seedAltCaption">();
            }
            ItemTpl const* seedItem =
                seed ? world.getItemTplById(seed->get<"itemTplId">()) : nullptr;
            if ((!netItemId_.empty() || mining) && seedItem) {
                std::string const seedText =
                    qualityName_(seedItem->get<"title">(), seedItem->get<"quality">());
                std::string const verb =
                    Morvik::translate(mining ? "Добывает %s" : "Использована %s");
                // The verb carries its own placeholder, so the joined pattern has two: the first
                // takes the farm's seed name inside the bold part, the second the coloured seed
                // title.
                description = Morvik::format("<b>" + verb + "</b>: %s",
                                             RichText::escape(farm.get<"seedName">()), seedText);
            }
            if (farm.get<"watering">() && record) {
                if (record->getWatered()) {
                    hint = Morvik::translate("Растение уже полито");
                    color = Gui::Default::Color("green");
                    bold = true;
                    hintEnd = 0;
                } else {
                    // Set even while the wait is still running, so it means the plant is
                    // unwatered, not that watering is possible now.
                    canWater_ = true;
                    // The watering time is a moment on the server's clock. At 940 with a watering
                    // time of 1000, 60 seconds remain and the hint counts down without a button;
                    // at 1000 the difference is 0 and the water button is offered.
                    if (double(record->getWateringTime()) - Morvik::ServerTime::now() > 0) {
                        hint = Morvik::translate("Растение можно полить через");
                        hintEnd = record->getWateringTime();
                    } else {
                        hint = Morvik::translate("Растение можно полить");
                        action = Morvik::translate("Полить");
                        bold = true;
                    }
                }
            }
        } else if (stateName_ == "ready") {
            caption = farm.get<"readyAltCaption">();
            action = farm.get<"readyMouseAction">();
            itemsCaption = farm.get<"readyItemsCaption">();
            // With a bot, the yields collected from the point stay as they are and the avatar
            // remains the icon.
            if (!bot && own) {
                own->getProductsStringsSorted(yields);
                auto const& products = own->getProducts();
                if (!products.empty())
                    if (ItemTpl const* first = world.getItemTplById(products.begin()->first))
                        icon = first->get<"picture">();
            } else if (!bot) {
                // Without a record the real products are unknown, so the possible yields must not
                // appear under the ready caption.
                yields.clear();
            }
        } else if (stateName_ == "dead") {
            caption = farm.get<"deadAltCaption">();
            action = farm.get<"deadMouseAction">();
            // The farm's bad icon is optional; without it the icon chosen above stays.
            if (!farm.get<"badIcon">().empty()) icon = farm.get<"badIcon">();
            description = farm.get<"deadDescription">();
        }
    } else {
        stateName_.clear();
        caption = farm.get<"seedAltCaption">();
        action = farm.get<"seedMouseAction">();
        // A farm that needs a net asks for it first; the seed caption and action return once a net
        // is placed.
        if (farm.get<"needNet">() && netItemId_.empty()) {
            caption = farm.get<"netAltCaption">();
            action = farm.get<"netMouseAction">();
        }
    }

    // Each section goes above the previous one, so this order is the layout from bottom to top:
    // button, description, quantity, hint, improvement, yields, caption. Moving a call moves its
    // section on screen.
    if (showAction && !action.empty()) initAction(action);
    if (!description.empty()) initDescriptionFrame(description);
    if (!quantityText.empty()) initQuantityFrame(quantityText);
    if (!hint.empty()) initTextFrame(hint, bold, color, hintEnd);
    if (!improveText.empty()) initImproveFrame(improveText, int(improveTime));
    if (!yields.empty()) initItemsFrame(itemsCaption, yields, bot);
    initCaption(icon, title, caption, captionEnd);
    placeIcon_();
    return true;
}
