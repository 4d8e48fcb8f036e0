// How the pack manager composes a skeleton from what the game knows of a
// figure: the animation pack, its skin, the looks and the equipped items.
#include "animation/skeleton/BinaryBattleManager.h"

#include "amf/AmfLongMap.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/files/FileUtils.h"
#include "messages/UserLooks.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "templates/LookTemplates.h"
#include "templates/Settings.h"
#include "world/World.h"

namespace {

// Bits 0 to 27 are tried, so the highest mask built is 1 << 27; a part beyond that would get no
// layer until this grows.
constexpr int kPartBits = 28;
char const kMaleBody[] = "static/data/arena/male_default_body.tar";
char const kFemaleBody[] = "static/data/arena/female_default_body.tar";

// Compares the whole mask, not single bits: 2, 4 and 7 are weapons, while 6, though it contains 2
// and 4, is dressed as armour. generateDecoration relies on the same three values to pick the
// weapon layer.
bool isWeaponSlot(int mask) { return mask == 2 || mask == 4 || mask == 7; }

// One layer per named part: the body a skin covers.
std::vector<structLayerDecor> everyPart(std::string const& base) {
    std::vector<structLayerDecor> layers;
    World const& world = World::sharedInstance();
    for (int i = 0; i < kPartBits; ++i) {
        std::string name = world.getEnum("partMask", 1 << i);
        if (!name.empty()) layers.push_back({std::move(name), base, false, false, false});
    }
    return layers;
}

// Turns the part bits of a slot into layers, lowest bit first: parts of 5 give two layers, for
// bits 1 and 4. A null slot gives an empty list, so an unknown mask yields a decoration without
// layers.
std::vector<structLayerDecor> slotParts(std::string const& base, Slot const* slot) {
    std::vector<structLayerDecor> layers;
    if (slot == nullptr) return layers;
    World const& world = World::sharedInstance();
    int const parts = slot->getParts();
    for (int i = 0; i < kPartBits; ++i) {
        int const bit = 1 << i;
        if ((parts & bit) == 0) continue;
        structLayerDecor layer;
        layer.name = world.getEnum("partMask", bit);
        layer.file = base + "_" + layer.name;
        if (Part const* part = world.getPartByBinCode(bit)) {
            layer.above = part->getAbove();
            layer.pair = part->getPair();
            layer.replacement = part->getReplacement();
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

} // namespace

// Only armour and weapons read the mask, which is why looks can pass -1. The name stays unset
// here; takeDecoration fills in the full pack name. A type outside the listed cases gives no
// layers.
structDecor BinaryBattleManager::generateDecoration(std::string const& base, int mask, int type,
                                                    int value) {
    structDecor decor;
    decor.type = type;
    decor.value = value;
    switch (type) {
    case SkeletonDecoration::decorNull:
    case SkeletonDecoration::decorSkinLook: decor.layers = everyPart(base); break;
    case SkeletonDecoration::decorHeadLook: decor.layers = {{"head", base, false, false, false}}; break;
    case SkeletonDecoration::decorArmor:
        decor.layers = slotParts(base, World::sharedInstance().getSlotByMask(mask));
        break;
    case SkeletonDecoration::decorWeapon:
        decor.layers = {{mask == 7 || mask == 2 ? "weapon1" : "weapon2", base, false, false, false}};
        break;
    default: break;
    }
    return decor;
}

// Unlike generateDecoration, it looks armour masks up among the dragonform slots and puts a weapon
// on weapon1 whatever its mask.
structDecor BinaryBattleManager::generateDragonformDecoration(std::string const& base, int mask,
                                                              int type) {
    structDecor decor;
    decor.type = type;
    switch (type) {
    case SkeletonDecoration::decorNull:
    case SkeletonDecoration::decorSkinLook: decor.layers = everyPart(base); break;
    case SkeletonDecoration::decorArmor:
        decor.layers = slotParts(base, World::sharedInstance().getSlotByDragonformMask(mask));
        break;
    case SkeletonDecoration::decorWeapon: decor.layers = {{"weapon1", base, false, false, false}}; break;
    default: break;
    }
    return decor;
}

bool BinaryBattleManager::takeAnimation(std::shared_ptr<Skeleton> const& skeleton,
                                        std::string const& name) {
    if (auto animation = SkeletonAnimationManager::sharedInstance()->getSkeletonAnimation(name)) {
        // An empty wait enters the skeleton in the list without holding it back. checkDone starts
        // only skeletons it finds there, so without this entry a fully cached figure would never
        // be dressed.
        safeAddSkeletonWait({skeleton, {}});
        skeleton->setupAnimation(animation);
        if (auto skin = SkeletonDecorationManager::sharedInstance()->getDecoration(name))
            skeleton->addDecoration(skin);
        return true;
    }
    // The request has to come before the wait: safeRequest reads nothing for a name already waited
    // for, so the other order would leave the pack unread. The second request below therefore only
    // records the skin. The name is waited for twice, for animation and skin, and each is struck
    // off separately.
    safeRequest(name);
    safeAddSkeletonWait({skeleton, {name}});
    structDecor skin;
    skin.type = SkeletonDecoration::decorNull;
    skin.name = name;
    safeAnimationTarRequest(name, skin);
    safeAddSkeletonWait({skeleton, {name}});
    return false;
}

// Returns false in every case: callers come here only after the cache had nothing, and fold the
// result into their own.
bool BinaryBattleManager::takeDecoration(std::shared_ptr<Skeleton> const& skeleton,
                                         std::string const& name, structDecor decor) {
    decor.name = name;
    safeAnimationTarRequest(name, decor);
    safeAddSkeletonWait({skeleton, {name}});
    return false;
}

bool BinaryBattleManager::initSkelet(std::shared_ptr<Skeleton> const& skeleton,
                                     std::string const& name) {
    if (!skeleton) return false;
    skeleton->clear(false);
    bool const cached = takeAnimation(skeleton, name);
    checkDone();
    return cached;
}

bool BinaryBattleManager::initSkelet(std::shared_ptr<Skeleton> const& skeleton, int gender,
                                     UserLooks const& looks, AmfLongMap<int> const& parts,
                                     std::string const& name) {
    if (!skeleton) return false;
    skeleton->clear(false);
    World const& world = World::sharedInstance();
    bool const male = gender == world.getEnum("gender", "male");
    int const body = world.getEnum("slotMask", "body");
    int const head = world.getEnum("slotMask", "head");

    // Keyed by pack, so two items sharing a pack become one decoration with the mask of the later
    // one, and packs are walked in name order rather than in the order worn.
    std::map<std::string, int> packs;
    int weaponTypes = 0;
    bool hasBody = false;
    bool helmHair = true;
    auto pick = [male](std::string const& plain, std::string const& female) {
        return male || female.empty() ? plain : female;
    };
    for (auto const& [tplId, mask] : parts) {
        ItemTpl const* tpl = world.getItemTplById(tplId);
        if (tpl == nullptr) continue;
        std::string pack = pick(tpl->get<60>(), tpl->get<61>());
        // The second pair of fields serves only when the first gives nothing. An item with no pack
        // at all is skipped before it can count as body, helmet or weapon type.
        if (pack.empty()) pack = pick(tpl->get<58>(), tpl->get<59>());
        if (pack.empty()) continue;
        packs[pack] = mask;
        if (mask == body)
            hasBody = true;
        else if (mask == head)
            helmHair = tpl->get<66>();
        // The types add up as bits: items with 1 and 4 make 5, and the search below needs a
        // skeleton row with exactly 5, not one that merely includes them.
        weaponTypes |= tpl->get<44>();
    }
    // A worn body item without a pack does not set hasBody, so the figure then gets the default
    // body too.
    if (!hasBody) packs[male ? kMaleBody : kFemaleBody] = body;

    std::string skeletonName = name;
    if (skeletonName.empty())
        for (auto const& [id, tpl] : world.getSkeletonsTpl())
            if (tpl.get<0>() == gender && tpl.get<1>() == weaponTypes) {
                skeletonName = tpl.get<2>();
                break;
            }
    skeleton->setFemale(!male);
    bool cached = true;
    if (skeletonName.empty()) {
        // No pack to play: the figure fails instead of asking for a file
        // without a name.
        skeleton->clear(true);
        return false;
    }
    cached = takeAnimation(skeleton, skeletonName) && cached;

    auto const& decorations = *SkeletonDecorationManager::sharedInstance();
    int const hairGroup = world.getSettings().get<17>();
    for (Look const& look : looks.getLookVOSet()) {
        // helmHair is false only when the head item says so, and then looks of the hair group are
        // left out; bare-headed figures keep them.
        if (!helmHair && look.get<4>() == hairGroup) continue;
        std::string const& pack = look.get<3>();
        if (auto cachedLook = decorations.getDecoration(pack)) {
            safeAddSkeletonWait({skeleton, {}});
            skeleton->addDecoration(cachedLook);
            continue;
        }
        std::string const base = Utils::getFileNameWithoutExtension(pack);
        if (base.empty()) continue;
        int const type = look.get<8>() ? SkeletonDecoration::decorSkinLook
                                       : SkeletonDecoration::decorHeadLook;
        // The call has to stand left of &&: with cached first, one miss would short-circuit every
        // later request and those packs would never be read.
        cached = takeDecoration(skeleton, pack, generateDecoration(base, -1, type, look.get<0>())) &&
                 cached;
    }
    for (auto const& [pack, mask] : packs) {
        if (auto cachedItem = decorations.getDecoration(pack)) {
            safeAddSkeletonWait({skeleton, {}});
            skeleton->addDecoration(cachedItem);
            continue;
        }
        // Drops folder and extension: the default male pack gives male_default_body, and its layer
        // files are that plus an underscore and the part name.
        std::string const base = Utils::getFileNameWithoutExtension(pack);
        int const type =
            isWeaponSlot(mask) ? SkeletonDecoration::decorWeapon : SkeletonDecoration::decorArmor;
        cached = takeDecoration(skeleton, pack, generateDecoration(base, mask, type, 0)) && cached;
    }
    // Must follow the last wait: run earlier, it could start the skeleton while packs were still
    // to be added.
    checkDone();
    return cached;
}

bool BinaryBattleManager::initSkelet(std::shared_ptr<Skeleton> const& skeleton, int botTplId,
                                     AmfLongMap<int> const& parts) {
    if (!skeleton) return false;
    skeleton->clear(false);
    World const& world = World::sharedInstance();
    BotTpl const* bot = world.getBotTplById(botTplId);
    if (bot == nullptr) {
        // Nothing can be drawn: the owners hear so, as for a pack that fails.
        skeleton->clear(true);
        return false;
    }
    std::string const skeletonName = bot->get<6>();
    std::map<std::string, int> packs;
    // Bots use field 60 alone, with no female or second pack to fall back on; an item without it
    // adds nothing.
    for (auto const& [tplId, mask] : parts)
        if (ItemTpl const* tpl = world.getItemTplById(tplId); tpl && !tpl->get<60>().empty())
            packs[tpl->get<60>()] = mask;
    skeleton->setFemale(false);
    if (skeletonName.empty()) {
        skeleton->clear(true);
        return false;
    }
    bool cached = takeAnimation(skeleton, skeletonName);
    // The weapon mask is a setting here, so the fixed masks of isWeaponSlot do not apply.
    int const weapon = world.getDragonformSettings().get<2>();
    auto const& decorations = *SkeletonDecorationManager::sharedInstance();
    for (auto const& [pack, mask] : packs) {
        if (auto cachedItem = decorations.getDecoration(pack)) {
            safeAddSkeletonWait({skeleton, {}});
            skeleton->addDecoration(cachedItem);
            continue;
        }
        std::string const base = Utils::getFileNameWithoutExtension(pack);
        int const type =
            mask == weapon ? SkeletonDecoration::decorWeapon : SkeletonDecoration::decorArmor;
        cached = takeDecoration(skeleton, pack, generateDragonformDecoration(base, mask, type)) &&
                 cached;
    }
    checkDone();
    return cached;
}
