// SeaFightModel: the current sea battle, one for the process. So far it
// keeps what the player's bag asks of it: the battle's template, which says
// whether ammunition is counted, and how much ammunition of each template
// has been used. The sea battle drives it; the bag reads it through the hook
// the fight area installs (fight/BagBattles.h). GL thread.
#pragma once

#include "amf/AmfLongMap.h"

#include <memory>

class SeaFightModel {
public:
    // Made on first use.
    static std::shared_ptr<SeaFightModel> const& shared();

    SeaFightModel() = default;

    // The sea battle's template id; 0 when none.
    int getTplId() const { return tplId_; }
    void setTplId(int tplId) { tplId_ = tplId; }
    // Field 3 "trueAmmo" of the battle's template; false without one.
    bool getTrueAmmo() const;

    // Used ammunition counts by item template id.
    AmfLongMap<int> const& getAmmoItemsUsed() const { return ammoUsed_; }
    void setAmmoItemsUsed(AmfLongMap<int> const& used) { ammoUsed_ = used; }
    // 0 when none of that template was used.
    int getAmmoItemUsedCnt(int tplId) const;

    // Drops the sea battle state.
    void clear();

    // Whether a sea battle has started and finished, and whether the
    // location screen has prepared its view of it (viewPrepare).
    bool getStarted() const { return started_; }
    void setStarted(bool started) { started_ = started; }
    bool getFinished() const { return finished_; }
    void setFinished(bool finished) { finished_ = finished; }
    bool getViewPrepared() const { return viewPrepared_; }
    void viewPrepare() { viewPrepared_ = true; }

private:
    int tplId_ = 0;
    AmfLongMap<int> ammoUsed_;
    bool started_ = false, finished_ = false, viewPrepared_ = false;
};
