// DragonVO: the client's model of the player's dragon: its template (a bot
// template of the dragon line), nick, trend, hit-point timeline, skills,
// talents, buffs and the template it grows into next. The player model owns
// one, clears it on reset and feeds it the server's dragon records and dragon
// buff events; the dragon pages, the HUD's hit points, the buff lists and the
// template expressions ("context.dragon") read it. A screen may build one of
// its own from another player's record without announcing it.
//
// BaseDragonVO is the dragon as an expression object: every question that
// makes no sense for a dragon answers 0.
//
// The dragon keeps the id of its template and looks it up in World's tables
// when asked (user/ValueObjectPorts.h), so a reloaded table never leaves it
// pointing at a dropped record. Events go on Model: 125 (the dragon changed)
// and 126 (its buffs changed), both with an empty payload. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "expressions/ExpressionSubjects.h"
#include "messages/BaseUser.h"

#include <map>
#include <string>

class BotTpl;
class DragonData;

class BaseDragonVO : public ExpressionDragon {
public:
    int getHp() const override { return 0; }
    int getMaxHp() const override { return 0; }
    int getMp() const override { return 0; }
    int getActive() const override { return 0; }
    int getStun() const override { return 0; }
    int getDead() const override { return 0; }
    int getTeam() const override { return 0; }
    int getId() const override { return 0; }
    int findEffect(int /*group*/, int /*count*/) const override { return 0; }
    int getBot() const override { return 0; }
    int getBotTplId() const override { return 0; }
    int getAllyArea() const override { return 0; }
    int getEnemyArea() const override { return 0; }
    int spellCountByItemTplId(int /*itemTplId*/) const override { return 0; }
    int spellUsedCountByTplId(int /*tplId*/) const override { return 0; }
    int checkBotGroupId(int /*groupId*/) const override { return 0; }
    int checkActiveMountWeapon() const override { return 0; }
    int getDragon() const override { return 0; }
    int getKind() const override { return 0; }
    int getOpponentId() const override { return 0; }
    int getPvP() const override { return 0; }
    int getTournament() const override { return 0; }
    int getAreaId() const override { return 0; }
    int persBotTplIdInTeam(int /*a*/, int /*b*/, int /*c*/) const override { return 0; }
    int getGender() const override { return 0; }
    int checkVar(std::string const& /*name*/) const override { return 0; }
    int getAssaultId() const override { return 0; }
    int getClanInWar() const override { return 0; }
    double getAttr(std::string const& /*name*/) const override { return 0.0; }
    int getRank() const override { return 0; }
    int getRank2() const override { return 0; }
    int getNotClosableFight() const override { return 0; }
};

class DragonVO : public BaseDragonVO {
public:
    // Everything 0, empty or null (clear).
    DragonVO() = default;
    ~DragonVO() override = default;

    // The template's "level"; 0 without a template.
    int getLevel() const override;
    int getTrend() const override;
    // Whether the id is not 0 and some buff carries that item template.
    int haveBuff(int itemTplId) const override;
    std::string const& getNick() const override;

    // Hit points are 0 up to hpT0 and full from hpT1 (server times).
    virtual double getHpT0() const;
    virtual void setHpT0(double time);
    virtual double getHpT1() const;
    virtual void setHpT1(double time);
    // The template; null without one, or once the tables no longer hold it.
    BotTpl const* getArticle() const override;
    // Keeps the id when the template exists, else no template.
    virtual void setArticle(int botTplId);
    // Skills by name; "maxHp" gives the full hit points.
    virtual AmfMap<double> const& getSkills() const;
    virtual void setSkills(AmfMap<double> const& skills);
    virtual std::map<int, int> const& getTalents() const;
    virtual void setTalents(std::map<int, int> const& talents);
    // Buffs by their own "id".
    virtual std::map<int, BuffData> const& getBuffs() const;
    virtual void setBuffs(std::map<int, BuffData> const& buffs);
    // The template the dragon grows into next; 0 when none.
    virtual int getNextBotTplId() const;
    virtual void setNextBotTplId(int botTplId);

    void setTrend(int trend);
    void setNick(std::string const& nick);
    void clear();
    // Merges a dragon record: each present key replaces its part (skills of
    // 0 or below dropped, buffs stored by their own "id"), the next template
    // is worked out again, and with `announce` 125 is scheduled.
    void updateInfo(DragonData const& data, bool announce);
    void setSkill(std::string const& name, double value);
    // The first template, in id order, of the dragon's gender and damage
    // type one level up; unchanged without a template.
    void updateNextDragon();
    // Stores the buff under its "id" and schedules 126.
    void addBuff(BuffData const& buff);
    // Removes the buff, if held, and schedules 126 in any case.
    void dropBuff(int buffId);
    // The first buff in id order with that item template; null when none.
    BuffData const* getBuffWithItemTplId(int itemTplId) const;
    // Whether some buff's item template has that non-zero "buffGroupId".
    bool haveBuffOfGroup(int group) const override;
    // The hit points at a server time: 0 up to hpT0, full from hpT1, in
    // proportion between.
    using BaseDragonVO::getHp;
    float getHp(double time) const;
    // The skill cut toward zero (saturated); 0 when absent.
    int getSkill(std::string const& name) const;
    int getTalentValue(int talentId) const;
    // Whether the next template exists and the player's level reaches it.
    bool canTrain() const;

private:
    int trend_ = 0;
    std::string nick_;
    double hpT0_ = 0;
    double hpT1_ = 0;
    int articleId_ = 0;
    AmfMap<double> skills_;
    std::map<int, int> talents_;
    std::map<int, BuffData> buffs_;
    int nextBotTplId_ = 0;
};
