/*
 * Keeps one dragon's template id, health times, skills, talents and buffs, and derives level,
 * current health and readiness to train from them. DragonVO::updateInfo merges a record that may
 * be partial, then works out the next dragon from the template, which DragonVO::canTrain later
 * compares with the player's level. The plain setters and clear change state silently; notices are
 * queued by addBuff, by dropBuff and, on request, by updateInfo.
 */
#include "user/DragonVO.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerRecords.h"
#include "templates/BotTpl.h"
#include "templates/LoadedTemplates.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

namespace {

constexpr int kDragonChanged = 125;
constexpr int kDragonBuffsChanged = 126;

void schedule(int code) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), {});
}

} // namespace

int DragonVO::getLevel() const {
    BotTpl const* tpl = getArticle();
    return tpl == nullptr ? 0 : tpl->get<"level">();
}

int DragonVO::getTrend() const {
    return trend_;
}

// Id 0 is refused first, so that a buff whose own item template id is 0 can't count as a match.
int DragonVO::haveBuff(int itemTplId) const {
    return itemTplId != 0 && getBuffWithItemTplId(itemTplId) != nullptr ? 1 : 0;
}

std::string const& DragonVO::getNick() const {
    return nick_;
}

double DragonVO::getHpT0() const {
    return hpT0_;
}
void DragonVO::setHpT0(double time) {
    hpT0_ = time;
}
double DragonVO::getHpT1() const {
    return hpT1_;
}
void DragonVO::setHpT1(double time) {
    hpT1_ = time;
}

BotTpl const* DragonVO::getArticle() const {
    return articleId_ == 0 ? nullptr : Morvik::User::findBotTpl(articleId_);
}
// An id without a template is stored as 0, so the previous dragon is dropped rather than kept, and
// getLevel then gives 0.
void DragonVO::setArticle(int botTplId) {
    articleId_ = Morvik::User::findBotTpl(botTplId) != nullptr ? botTplId : 0;
}

AmfMap<double> const& DragonVO::getSkills() const {
    return skills_;
}
void DragonVO::setSkills(AmfMap<double> const& skills) {
    skills_ = skills;
}
std::map<int, int> const& DragonVO::getTalents() const {
    return talents_;
}
void DragonVO::setTalents(std::map<int, int> const& talents) {
    talents_ = talents;
}
std::map<int, BuffData> const& DragonVO::getBuffs() const {
    return buffs_;
}
void DragonVO::setBuffs(std::map<int, BuffData> const& buffs) {
    buffs_ = buffs;
}
int DragonVO::getNextBotTplId() const {
    return nextBotTplId_;
}
void DragonVO::setNextBotTplId(int botTplId) {
    nextBotTplId_ = botTplId;
}

void DragonVO::setTrend(int trend) {
    trend_ = trend;
}
void DragonVO::setNick(std::string const& nick) {
    nick_ = nick;
}

void DragonVO::clear() {
    trend_ = 0;
    nick_.clear();
    hpT0_ = hpT1_ = 0;
    articleId_ = 0;
    skills_.clear();
    talents_.clear();
    buffs_.clear();
    nextBotTplId_ = 0;
}

// Each field is optional: one that is absent leaves the stored value alone, while a map that is
// present replaces the old one entirely.
void DragonVO::updateInfo(DragonData const& data, bool announce) {
    if (auto const& trend = data.get<"trend">()) trend_ = *trend;
    if (auto const& botTplId = data.get<"botTplId">()) setArticle(*botTplId);
    if (auto const& t0 = data.get<"hpT0">()) hpT0_ = *t0;
    if (auto const& t1 = data.get<"hpT1">()) hpT1_ = *t1;
    if (auto const& skills = data.get<"skills">()) {
        // Values of 0 or less are left out, which getSkill can't tell from a stored 0: from 5 and
        // 0 only the 5 is kept, and the other name still reads as 0.
        skills_.clear();
        for (auto const& [name, value] : *skills)
            if (value > 0) skills_[name] = value;
    }
    if (auto const& nick = data.get<"nick">()) nick_ = *nick;
    if (auto const& talents = data.get<"talents">())
        talents_ = std::map<int, int>(talents->begin(), talents->end());
    // Has to follow setArticle, since the search starts from the current template.
    updateNextDragon();
    if (auto const& buffs = data.get<"buffs">()) {
        buffs_.clear();
        // Keyed by the buff's own id: the map key it came under is not it.
        for (auto const& [key, buff] : *buffs) buffs_.insert_or_assign(buff.get<"id">(), buff);
    }
    if (announce) schedule(kDragonChanged);
}

void DragonVO::setSkill(std::string const& name, double value) {
    skills_.insert_or_assign(name, value);
}

// Looks for the template of the same gender and damage type exactly one level up, so level 4 leads
// to level 5 and never to 6. The first match in the map's order wins.
void DragonVO::updateNextDragon() {
    BotTpl const* tpl = getArticle();
    if (tpl == nullptr) return;
    // Reset before the search, so a dragon at the top level ends with 0, which canTrain takes as
    // no next dragon.
    nextBotTplId_ = 0;
    int const gender = tpl->get<"gender">();
    int const dmgType = tpl->get<"dmgType">();
    // The level in 64 bits: a level at the int limit has no next one.
    long long const nextLevel = static_cast<long long>(tpl->get<"level">()) + 1;
    for (auto const& [id, bot] : Morvik::User::getBotTpls()) {
        if (bot.get<"gender">() == gender && bot.get<"dmgType">() == dmgType &&
            bot.get<"level">() == nextLevel) {
            nextBotTplId_ = id;
            return;
        }
    }
}

void DragonVO::addBuff(BuffData const& buff) {
    // A buff with an id already held replaces the old one, so a renewed buff doesn't appear twice.
    buffs_.insert_or_assign(buff.get<"id">(), buff);
    schedule(kDragonBuffsChanged);
}

void DragonVO::dropBuff(int buffId) {
    buffs_.erase(buffId);
    schedule(kDragonBuffsChanged);
}

// The pointer leads into buffs_ and must not be kept once the buffs change.
BuffData const* DragonVO::getBuffWithItemTplId(int itemTplId) const {
    for (auto const& [id, buff] : buffs_)
        if (buff.get<"itemTplId">() == itemTplId) return &buff;
    return nullptr;
}

bool DragonVO::haveBuffOfGroup(int group) const {
    for (auto const& [id, buff] : buffs_) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">());
        if (tpl == nullptr) continue;
        // Group 0 means no group: such buffs never match, even when the caller asks for 0.
        int const buffGroup = tpl->get<"buffGroupId">();
        if (buffGroup != 0 && buffGroup == group) return true;
    }
    return false;
}

// Health grows in a straight line from 0 at hpT0_ to "maxHp" at hpT1_. With 200 as the maximum and
// times 100 and 200, time 150 gives 100. The last line is reached only when the time lies after
// hpT0_ and not after hpT1_, so the divisor is above zero.
float DragonVO::getHp(double time) const {
    double const full = getSkill("maxHp");
    if (!(time > hpT0_)) return 0.0f;
    if (time > hpT1_) return static_cast<float>(full);
    return static_cast<float>(full * (time - hpT0_) / (hpT1_ - hpT0_));
}

int DragonVO::getSkill(std::string const& name) const {
    auto it = skills_.find(name);
    return it == skills_.end() ? 0 : Utils::toIntClamped(it->second);
}

int DragonVO::getTalentValue(int talentId) const {
    auto it = talents_.find(talentId);
    return it == talents_.end() ? 0 : it->second;
}

// The player's level must reach that of the next dragon: for a level 5 dragon, 5 is enough and 4
// isn't. Without a next dragon or a player the answer is false.
bool DragonVO::canTrain() const {
    BotTpl const* next = nextBotTplId_ == 0 ? nullptr : Morvik::User::findBotTpl(nextBotTplId_);
    UserVO const* player = Morvik::User::findPlayer();
    return next != nullptr && player != nullptr && player->getLevel() >= next->get<"level">();
}
