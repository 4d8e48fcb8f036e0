// The battle's two small records: a fighter's mount as a fighter of its own
// (FightMountVO, built from the "mount" value of its rider's record) and the
// result of a battle (FightFinishVO, from the "fightFinish" event). GL thread.
#pragma once

#include "battle/FightUserVO.h"

class MountTpl;

class FightMountVO : public FightUserVO {
public:
    static std::shared_ptr<FightMountVO>
    createFightMountVO(std::shared_ptr<BaseEvent> const& event);
    FightMountVO() = default;

    virtual bool getWeapon() const { return weapon_; }
    virtual void setWeapon(bool weapon) { weapon_ = weapon; }
    // The template of the record's "id"; null when unknown.
    virtual MountTpl const* getArticle() const { return article_; }
    virtual void setArticle(MountTpl const* article) { article_ = article; }

private:
    bool weapon_ = false;
    MountTpl const* article_ = nullptr;
};

class FightFinishVO {
public:
    FightFinishVO() = default;
    // "winnerTeam"; 0 when absent.
    explicit FightFinishVO(core::Amf const& record);
    virtual ~FightFinishVO() = default;

    virtual int const& getWinnerTeam() const { return winnerTeam_; }
    virtual void setWinnerTeam(int const& team) { winnerTeam_ = team; }

private:
    int winnerTeam_ = 0;
};
