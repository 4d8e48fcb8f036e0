// GUIBuffData: what a buff icon shows of one buff, injury or battle effect,
// whichever source it came from: the item template whose picture is the
// icon, the expiry (server seconds) or the battle round it ends at, and what
// its removal for money costs. Copied by value into cells, frames and the
// item information payload ("buff"). The top panel, the dragon and hero
// views, the ship and battle panels and the healer windows fill it from the
// server's records. GL thread only.
#pragma once

#include <string>

class BuffData;
class Injury;

class GUIBuffData {
public:
    // Everything 0, false or empty.
    GUIBuffData() = default;
    // A buff of the player, a dragon or a ship: id, template, injury,
    // expiry and whether it may be removed; no round, no creation time.
    explicit GUIBuffData(BuffData const& buff);
    // An injury: never removable for money here, no round.
    explicit GUIBuffData(Injury const& injury);
    virtual ~GUIBuffData() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }

    // The fighter that carries a battle effect; 0 otherwise.
    virtual int getOwnerId() const { return ownerId_; }
    virtual void setOwnerId(int ownerId) { ownerId_ = ownerId; }

    // Set and read only by callers.
    virtual bool getExternal() const { return external_; }
    virtual void setExternal(bool external) { external_ = external; }

    // When set, the cell asks once for the buff's removal (Evt 154) when its
    // time has run out.
    virtual bool getAutoRemove() const { return autoRemove_; }
    virtual void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }

    // The injury template of an injury; 0 otherwise.
    virtual int getInjuryId() const { return injuryId_; }
    virtual void setInjuryId(int injuryId) { injuryId_ = injuryId; }

    virtual int getItemTplId() const { return itemTplId_; }
    virtual void setItemTplId(int itemTplId) { itemTplId_ = itemTplId; }

    // The battle round at which the effect ends; 0 when it is not counted in
    // rounds.
    virtual int getDropRound() const { return dropRound_; }
    virtual void setDropRound(int dropRound) { dropRound_ = dropRound; }

    virtual double getCreateTime() const { return createTime_; }
    virtual void setCreateTime(double createTime) { createTime_ = createTime; }

    // 0 or less: no timer.
    virtual double getExpireTime() const { return expireTime_; }
    virtual void setExpireTime(double expireTime) { expireTime_ = expireTime; }

    // The buff cannot be removed for money.
    virtual bool getDenyDrop() const { return denyDrop_; }
    virtual void setDenyDrop(bool denyDrop) { denyDrop_ = denyDrop; }

    // Who caused an injury and who received it.
    virtual std::string const& getInitNick() const { return initNick_; }
    virtual void setInitNick(std::string const& nick) { initNick_ = nick; }
    virtual std::string const& getTargetNick() const { return targetNick_; }
    virtual void setTargetNick(std::string const& nick) { targetNick_ = nick; }

    // The price of removing the buff: 0 without a template or when denied;
    // the template's "dropPrice" for a buff; for an injury the whole hours
    // left (rounded up) × the settings' "injuryHealBaseCost" × the injury's
    // "injuryHealK" to the power of the item's quality, and, unless the
    // player lacks the quality's heal collection item, scaled by the
    // player's "injuryHealMult" per cent. Reads the server clock.
    int getDropPrice() const;

private:
    int id_ = 0;
    int ownerId_ = 0;
    bool external_ = false;
    bool autoRemove_ = false;
    int injuryId_ = 0;
    int itemTplId_ = 0;
    int dropRound_ = 0;
    double createTime_ = 0;
    double expireTime_ = 0;
    bool denyDrop_ = false;
    std::string initNick_;
    std::string targetNick_;
};
