/*
 * Copies the server's record of a farm point and derives from it whether the point is in use and
 * whether the player has to act. refreshFarmPoint stores the fields and ends in updateStatus,
 * which combines them with the templates and the server clock. For a crop not yet due for water,
 * updateStatus sets a check time and joins the Updater; the ticks then pass through onEvent to
 * updateTimer, which works the status out again and leaves. The setters only store, so after
 * changing the state or the watering through them a caller must run updateStatus before the two
 * flags follow.
 */
#include "user/UserFarmPointVO.h"

#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "messages/RecordLookups.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"

namespace {

// The "id" sent is the farm point's id, not the value of getId.
constexpr Evt kFarmPointChanged = static_cast<Evt>(141); // {"id"}

double serverTime() {
    return Morvik::Network::Default::getTime();
}

// An absent team stays absent, so it is not confused with a team numbered 0.
std::optional<int> toStd(boost::optional<int> const& value) {
    return value ? std::optional<int>(*value) : std::nullopt;
}

} // namespace

UserFarmPointVO::UserFarmPointVO() = default;

// The farm point id serves as the template id too. It has to be set before the refresh, because
// updateStatus finds the template through it. Construction alone can therefore join the Updater or
// schedule the change event.
UserFarmPointVO::UserFarmPointVO(HeroFarmPoint const& record, int farmPointId)
    : farmPointId_(farmPointId), articleId_(farmPointId) {
    refreshFarmPoint(record);
}

// The used flag stays false although a net is given, until updateStatus runs.
UserFarmPointVO::UserFarmPointVO(int farmPointId, std::string const& netItemId)
    : netItemId_(netItemId), farmPointId_(farmPointId), articleId_(farmPointId) {}

UserFarmPointVO::~UserFarmPointVO() = default;

void UserFarmPointVO::refreshFarmPoint(HeroFarmPoint const& record) {
    state_ = record.get<"state">();
    processTime_ = record.get<"processTime">();
    seedId_ = record.get<"seedId">();
    botTplId_ = record.get<"botTplId">();
    seedCnt_ = record.get<"seedCnt">();
    watered_ = record.get<"watered">();
    wateringTime_ = record.get<"wateringTime">();
    improveId_ = record.get<"improveId">();
    improveTime_ = record.get<"improveTime">();
    netItemId_ = record.get<"netItemId">();
    auto const& products = record.get<"products">();
    // The goods are replaced as a whole, so those missing from the new record disappear.
    products_ = std::map<int, int>(products.begin(), products.end());
    if (auto const& quantity = record.get<"quantity">()) quantity_ = *quantity;
    owner_ = record.get<"owner">();
    pretender_ = record.get<"pretender">();
    fightId_ = record.get<"fightId">();
    teamDefender_ = toStd(record.get<"teamDefender">());
    teamPretender_ = toStd(record.get<"teamPretender">());
    // Has to come last: it reads the state, the times and the net stored above.
    updateStatus();
}

// Both flags are cleared first and then only raised. Without a template the net alone decides
// whether the point is used, and no action is asked for.
void UserFarmPointVO::updateStatus() {
    used_ = false;
    needAction_ = false;
    if (!netItemId_.empty()) used_ = true;
    FarmPoint const* article = getArticle();
    if (article == nullptr) return;
    Farm const* farm = Morvik::Messages::Detail::findFarm(article->get<"farmId">());
    // States are told apart by their enum name, not their number; a state with any other name
    // raises neither flag here.
    std::string const stateName = Morvik::Messages::Detail::getEnumName("farmPointState", state_);
    if (stateName == "grow") {
        used_ = true;
        if (farm != nullptr && farm->get<"watering">() && !watered_) {
            // The crop is due from the exact second: with a watering time of 1000 it still waits
            // at 990 and needs water at 1000. Each call for a due, unwatered crop schedules the
            // event again.
            if (wateringTime_ - serverTime() <= 0) {
                needAction_ = true;
                Model::sharedInstance()->scheduleEvent(kFarmPointChanged, {{"id", farmPointId_}});
            } else {
                // The extra second puts the check clearly past the due time. For a watering time
                // of 1000 updateTimer acts only after 1001, when the difference is below -1, so
                // updateStatus takes the due branch instead of waiting again.
                statusCheckTime_ = wateringTime_ + 1.0;
                Updater::sharedInstance()->addEventListener(EvtTimeTick, this);
            }
        }
    } else if (stateName == "ready") {
        used_ = true;
        needAction_ = true;
    } else if (stateName == "dead") {
        // A dead point is not marked as used unless it holds a net, and it asks for action only
        // once it can be restored.
        needAction_ = canRestore();
    }
}

// A process time equal to the server time counts as over. Without a template the point passes as
// restorable.
bool UserFarmPointVO::canRestore() const {
    if (processTime_ - serverTime() > 0) return false;
    FarmPoint const* article = getArticle();
    return article == nullptr || !article->isSidians();
}

void UserFarmPointVO::updateTimer() {
    if (statusCheckTime_ == 0) return;
    // Written as a negation so that a NaN server time leaves the check pending.
    if (!(statusCheckTime_ < serverTime())) return;
    updateStatus();
    statusCheckTime_ = 0;
    // Leaving the dispatcher inside its own tick is safe: the bus marks the
    // pair and sweeps it when the dispatch ends.
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
}

void UserFarmPointVO::onEvent(Evt evt, EventDispatcher* /*sender*/, EventData const& /*data*/) {
    if (evt == EvtTimeTick) updateTimer();
}

// Products with the same quality, title and count merge into one entry. The text is compared
// character by character, so of two equal titles "(10" comes before "(9".
void UserFarmPointVO::getProductsStringsSorted(std::set<std::pair<int, std::string>>& out) const {
    out.clear();
    std::string const pieces = Morvik::translate("шт.");
    for (auto const& [itemTplId, count] : products_) {
        ItemTpl const* item = Morvik::Messages::Detail::findItemTpl(itemTplId);
        if (item == nullptr) continue;
        out.emplace(item->get<"quality">(),
                    Morvik::format("%s (%s %s)", item->get<"title">(), count, pieces));
    }
}

void UserFarmPointVO::getProductsStringsSortedForMap(
    std::map<std::string, std::string>& out) const {
    out.clear();
    std::string const pieces = Morvik::translate("шт.");
    for (auto const& [itemTplId, count] : products_) {
        ItemTpl const* item = Morvik::Messages::Detail::findItemTpl(itemTplId);
        if (item == nullptr) continue;
        // The text begins with a space, so that title and text joined read like the strings of
        // getProductsStringsSorted.
        out.emplace(item->get<"title">(), Morvik::format(" (%s %s)", count, pieces));
    }
}

// Neither the constructors nor refreshFarmPoint set this id; it stays 0 until setId.
int UserFarmPointVO::getId() const {
    return id_;
}
void UserFarmPointVO::setId(int id) {
    id_ = id;
}
int UserFarmPointVO::getState() const {
    return state_;
}
void UserFarmPointVO::setState(int state) {
    state_ = state;
}
int UserFarmPointVO::getProcessTime() const {
    return processTime_;
}
void UserFarmPointVO::setProcessTime(int time) {
    processTime_ = time;
}
int UserFarmPointVO::getSeedId() const {
    return seedId_;
}
void UserFarmPointVO::setSeedId(int seedId) {
    seedId_ = seedId;
}
int UserFarmPointVO::getBotTplId() const {
    return botTplId_;
}
void UserFarmPointVO::setBotTplId(int botTplId) {
    botTplId_ = botTplId;
}
int UserFarmPointVO::getSeedCnt() const {
    return seedCnt_;
}
void UserFarmPointVO::setSeedCnt(int count) {
    seedCnt_ = count;
}
bool UserFarmPointVO::getWatered() const {
    return watered_;
}
void UserFarmPointVO::setWatered(bool watered) {
    watered_ = watered;
}
int UserFarmPointVO::getWateringTime() const {
    return wateringTime_;
}
void UserFarmPointVO::setWateringTime(int time) {
    wateringTime_ = time;
}
int UserFarmPointVO::getImproveId() const {
    return improveId_;
}
void UserFarmPointVO::setImproveId(int improveId) {
    improveId_ = improveId;
}
double UserFarmPointVO::getImproveTime() const {
    return improveTime_;
}
void UserFarmPointVO::setImproveTime(double time) {
    improveTime_ = time;
}
std::string const& UserFarmPointVO::getNetItemId() const {
    return netItemId_;
}
void UserFarmPointVO::setNetItemId(std::string const& netItemId) {
    netItemId_ = netItemId;
}
// Refers to the live map, whose contents the next refresh replaces.
std::map<int, int> const& UserFarmPointVO::getProducts() const {
    return products_;
}
void UserFarmPointVO::setProducts(std::map<int, int> const& products) {
    products_ = products;
}
BaseUser const& UserFarmPointVO::getOwner() const {
    return owner_;
}
void UserFarmPointVO::setOwner(BaseUser const& owner) {
    owner_ = owner;
}
BaseUser const& UserFarmPointVO::getPretender() const {
    return pretender_;
}
void UserFarmPointVO::setPretender(BaseUser const& pretender) {
    pretender_ = pretender;
}
std::string const& UserFarmPointVO::getFightId() const {
    return fightId_;
}
void UserFarmPointVO::setFightId(std::string const& fightId) {
    fightId_ = fightId;
}
int UserFarmPointVO::getFarmPointId() const {
    return farmPointId_;
}
void UserFarmPointVO::setFarmPointId(int farmPointId) {
    farmPointId_ = farmPointId;
}
bool UserFarmPointVO::getUsed() const {
    return used_;
}
// Holds only until the next updateStatus, which works the flag out afresh.
void UserFarmPointVO::setUsed(bool used) {
    used_ = used;
}
bool UserFarmPointVO::getNeedAction() const {
    return needAction_;
}
void UserFarmPointVO::setNeedAction(bool needAction) {
    needAction_ = needAction;
}
FarmPoint const* UserFarmPointVO::getArticle() const {
    return articleId_ ? Morvik::Messages::Detail::findFarmPoint(*articleId_) : nullptr;
}
// Changes the template only; the farm point id keeps its value.
void UserFarmPointVO::setArticle(FarmPoint const* article) {
    articleId_ = article ? std::optional<int>(article->get<"id">()) : std::nullopt;
}
std::optional<int> UserFarmPointVO::getQuantity() const {
    return quantity_;
}
// Passing none clears the quantity, which a refresh without one does not do.
void UserFarmPointVO::setQuantity(std::optional<int> quantity) {
    quantity_ = quantity;
}
std::optional<int> UserFarmPointVO::getTeamDefender() const {
    return teamDefender_;
}
void UserFarmPointVO::setTeamDefender(std::optional<int> team) {
    teamDefender_ = team;
}
std::optional<int> UserFarmPointVO::getTeamPretender() const {
    return teamPretender_;
}
void UserFarmPointVO::setTeamPretender(std::optional<int> team) {
    teamPretender_ = team;
}
