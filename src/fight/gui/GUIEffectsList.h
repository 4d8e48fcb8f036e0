// GUIEffectsList: keeps one buff frame in step with the effects acting on a
// fighter, and passes every change on to its listeners (the buffs list). No
// widget: each panel that shows a fighter's effect icons (the target panels,
// the observed-fighter avatars, the HUD's own and opponent panels) makes one
// for its buff frame and hands it to the fighter, which calls it when its
// effects are set or added and when a round begins; each shown effect
// reports its own change (Evt 66) and end (Evt 65). Listeners are held
// weakly, one entry each. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "battle/GUIFightEffects.h"

#include <map>
#include <memory>
#include <vector>

class GUIBuffData;
class GUIBuffFrame;

// What a buff icon shows of a battle effect: its id, its bearer as owner,
// its item template, drop round and expiry; never removable for money.
GUIBuffData fightEffectBuffData(FightEffectVO const& effect);

class GUIEffectsList : public EventListener, public GUIFightEffects {
public:
    // A plain shared allocation: the list is no widget.
    static std::shared_ptr<GUIEffectsList> effectsList(std::shared_ptr<GUIBuffFrame> frame);
    explicit GUIEffectsList(std::shared_ptr<GUIBuffFrame> frame);
    ~GUIEffectsList() override;

    // With clearFirst, clearEffects first; then every effect with an item
    // template, in ascending id.
    void addEffects(FightEffects::Effects const& effects, bool clearFirst) override;
    // The flag is not used.
    virtual void addEffect(std::shared_ptr<FightEffectVO> const& effect, bool flag);
    // Drops every icon; the listeners hear of each shown effect still found
    // through its fighter.
    virtual void clearEffects();
    void onNewRound() override;

    // A listener already listed is not added twice; dead ones are swept by
    // both calls.
    void addListener(std::shared_ptr<GUIEffectsListListener> const& listener);
    void removeListener(std::shared_ptr<GUIEffectsListListener> const& listener);

    void dropEffectHandler(FightEffectVO& effect);
    void changeEffectHandler(FightEffectVO const& effect);
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUIBuffFrame> const& getFrame() const { return frame_; }
    // Effect id → the id of the fighter it acts on.
    std::map<int, int> const& getShownEffects() const { return shown_; }
    std::size_t getListenerCount() const { return listeners_.size(); }

private:
    template <class Call> void tellListeners_(Call const& call);

    std::shared_ptr<GUIBuffFrame> frame_;
    std::map<int, int> shown_;
    std::vector<std::weak_ptr<GUIEffectsListListener>> listeners_;
};
