// ExpressionObject: the game object an expression of the game data asks about
// (the player, a fighter, a clan, the player's dragon, a world event). The
// expression functions call these operations on the context's current object
// and on its activator; each implementer answers what it knows and keeps the
// default (0, false, null) for the rest. Only the nick has no default.
// Evaluated on the GL thread; the object outlives the evaluation.
#pragma once

#include <string>

class ExpressionObject {
public:
    virtual ~ExpressionObject() = default;

    virtual int getLevel() const { return 0; }
    virtual int getHp() const { return 0; }
    virtual int getMaxHp() const { return 0; }
    virtual int getMp() const { return 0; }
    virtual int getActive() const { return 0; }
    virtual int getUnbound() const { return 0; }
    virtual int getStun() const { return 0; }
    virtual int getDead() const { return 0; }
    virtual int getTeam() const { return 0; }
    virtual int getId() const { return 0; }
    // Effects of the spell group, asked for `count` of them.
    virtual int findEffect(int /*group*/, int /*count*/) const { return 0; }
    virtual int getBot() const { return 0; }
    virtual int getBotTplId() const { return 0; }
    virtual int getAllyArea() const { return 0; }
    virtual int getEnemyArea() const { return 0; }
    virtual int spellCountByItemTplId(int /*itemTplId*/) const { return 0; }
    virtual int spellUsedCountByTplId(int /*tplId*/) const { return 0; }
    virtual int checkBotGroupId(int /*groupId*/) const { return 0; }
    virtual int checkActiveMountWeapon() const { return 0; }
    virtual int checkActiveMountGroupId(int /*groupId*/) const { return 0; }
    virtual int getDragon() const { return 0; }
    virtual int getKind() const { return 0; }
    virtual int getOpponentId() const { return 0; }
    virtual int getPvP() const { return 0; }
    virtual int getTournament() const { return 0; }
    virtual int getAreaId() const { return 0; }
    virtual int persBotTplIdInTeam(int /*a*/, int /*b*/, int /*c*/) const { return 0; }
    virtual int getGender() const { return 0; }
    virtual int getTrend() const { return 0; }
    // A fight variable of the object.
    virtual int checkVar(std::string const& /*name*/) const { return 0; }
    virtual int getAssaultId() const { return 0; }
    virtual int getClanInWar() const { return 0; }
    virtual double getAttr(std::string const& /*name*/) const { return 0.0; }
    virtual int getRank() const { return 0; }
    virtual int getRank2() const { return 0; }
    virtual int getReal() const { return 0; }
    virtual int getMoney() const { return 0; }
    virtual int getNotClosableFight() const { return 0; }
    // The object's clan as an expression object; a clan answers itself.
    virtual ExpressionObject* getClanPtr() { return nullptr; }
    virtual int getClanId() const { return 0; }
    virtual int haveBuff(int /*buffId*/) const { return 0; }
    virtual bool eventIsActive() { return false; }
    // Spells of the template from the given spell source.
    virtual int persSpell(int /*id*/, int /*srcType*/) const { return 0; }
    virtual std::string const& getNick() const = 0;
};
