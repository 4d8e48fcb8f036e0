// ShipVO: one ship of the player's clan dock, kept by DockVO and filled from
// the server's ship records and ship events. It answers what the dock, ship
// and sea windows ask: the state and time left in it, the price of finishing
// early, whether the player may work on, upgrade or summon it and why not,
// its skills with those of its items and buffs, repairs, item fit and what
// dismantling it returns. Beside it: ShipInviteVO, an invitation to board a
// ship of another clan, and ShipDetectedVO, a foreign ship in sight at sea.
// Templates come from the world (user/ValueObjectPorts.h). GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"

#include <list>
#include <memory>
#include <string>

class ItemInfo;
class ShipIngredient;
class ShipInfoData;
class ShipInviteData;

#define MORVIK_SHIP_VO_PROPS(P)                                                                    \
    P(std::string, Id, nullptr)                                                                    \
    P(int, ShipTplId, nullptr)                                                                     \
    P(std::string, Title, nullptr)                                                                 \
    P(int, DockId, nullptr)                                                                        \
    P(int, PrevAreaTplId, nullptr)                                                                 \
    P(int, AreaTplId, nullptr)                                                                     \
    P(int, State, nullptr)                                                                         \
    P(double, StateStart, nullptr)                                                                 \
    P(double, PauseTime, nullptr)                                                                  \
    P(double, StateFinish, nullptr)                                                                \
    P(int, Durability, nullptr)                                                                    \
    P(int, HolderFullness, nullptr)                                                                \
    P(std::string, Captain, nullptr)                                                               \
    P(AmfMap<ItemData>, Items, nullptr)                                                            \
    P(AmfLongMap<BuffData>, Buffs, nullptr)

class ShipVO {
public:
    ShipVO() = default;

    // Fills every member from the record; the buffs by their own "id"; the
    // next template is looked up afresh.
    void deserialize(ShipInfoData const& data);
    // Adds the item of the info under its id, or refreshes the held one.
    void onItemInfo(std::shared_ptr<ItemInfo> const& info);
    void onItemDrop(std::string const& id);
    void onAddBuff(BuffData const& buff);
    void onDropBuff(int id);

    // Seconds left in the state: from the pause time when paused, else from
    // the server time; never below 0.
    double getRemainingTime() const;
    // Days left (rounded up) times the seaport's "speedupPrice", saturated.
    int speedUpPrice() const;

    // The state against the seaport's "shipStates"; a state name the
    // settings lack matches nothing (all false).
    bool getIdle() const;
    bool getBusy() const;
    bool getRepairing() const;
    bool getConstructing() const;
    bool getSailing() const;
    // The first state name, in name order, with the ship's code; "" when none.
    std::string getStringState() const;
    // Translated: "У причала", "Ремонтируется", "Строится", "Плывет" or
    // "Не известно".
    std::string getStateToString() const;
    // The state text, a line feed and the area's title.
    std::string getStateAndAreaToString() const;
    bool getInDock() const;
    bool getMyClanShip() const;

    // The work rules and the first reason that stops the work ("" when none).
    bool getShipWorkAvailable() const;
    bool canBeEquipped() const;
    bool canBeUnequipped() const;
    bool canBeUpgraded() const;
    bool canBeSummoned() const;
    std::string getWorkUnavailableReason() const;
    // Some area link into the player's area starts in the ship's area.
    bool getAvailable() const;

    // "sectionsCnt" of the template's kind; 0 when either is missing.
    int getSizeInDock() const;
    // The template's skills plus those of the worn items and of the buffs.
    AmfMap<double> getAgregatedSkills() const;
    int getMaxTeamSize() const; // 1 by default
    int getMaxDurability() const;
    int getRapidity() const;
    int getCarryingCapacity() const;
    // Per missing durability point, saturated; 0 without a template.
    int getRepairPrice() const;
    double getRepairDuration() const;
    bool isItemFitByTrend(int itemTplId) const;
    // Item template id -> amount returned, over the whole upgrade line.
    AmfLongMap<int> getResourcesForDismantle() const;
    static std::list<ShipIngredient const*> getShipIngredientsByShipTplId(int shipTplId);

    int getNextShipTplId() const { return nextShipTplId_; }

    MORVIK_PROPS(MORVIK_SHIP_VO_PROPS)

private:
    int nextShipTplId_ = -1;
};

// 0 ship id, 1 area id, 2 the inviting clan, 3 the ship's title.
#define MORVIK_SHIP_INVITE_VO_FIELDS(F)                                                            \
    F(0, "shipId", std::string)                                                                    \
    F(1, "areaId", int)                                                                            \
    F(2, "clan", BaseUser::Clan)                                                                   \
    F(3, "title", std::string)

class ShipInviteVO : public Morvik::MakeAmf::Detail::FieldMap {
public:
    ShipInviteVO() = default;
    // Every field copied, an absent one as its default.
    explicit ShipInviteVO(ShipInviteData const& data);

    // Some area link into the player's area starts in the invitation's area.
    bool getAvailable() const;

    MORVIK_FIELDS(MORVIK_SHIP_INVITE_VO_FIELDS)
};

#define MORVIK_SHIP_DETECTED_VO_PROPS(P)                                                           \
    P(int, Id, nullptr)                                                                            \
    P(int, Kind, nullptr)                                                                          \
    P(int, CargoLoaded, nullptr)

class ShipDetectedVO {
public:
    ShipDetectedVO() = default;
    ShipDetectedVO(int id, int kind, int cargoLoaded)
        : Id_(id), Kind_(kind), CargoLoaded_(cargoLoaded) {}

    MORVIK_PROPS(MORVIK_SHIP_DETECTED_VO_PROPS)
};
