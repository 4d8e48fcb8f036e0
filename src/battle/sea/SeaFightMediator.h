// SeaFightMediator: the one road by which the sea battle's model and its
// round commands change what the scene shows and play the battle's sounds.
// It decides nothing about the battle; its own choices are cosmetic: which of
// three near or far misses and which of three hit flashes of a ship part to
// play. Scene and HUD calls go to the installed SeaFightView; without one
// only the sounds play. The own side is the model's team at each call. GL
// thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "battle/sea/SeaFightView.h"

#include <list>
#include <memory>
#include <string>

class AudioEffectsPlayer;
class SeaFightModel;

class SeaFightMediator {
public:
    static std::shared_ptr<SeaFightMediator> const& shared();
    static void resetSharedInstance();
    static std::shared_ptr<SeaFightModel> const& model();

    // The scene's port; null for none. Kept by every instance.
    static void setView(std::shared_ptr<SeaFightView> view);
    static SeaFightView* view();

    SeaFightMediator();
    virtual ~SeaFightMediator();
    SeaFightMediator(SeaFightMediator const&) = delete;
    SeaFightMediator& operator=(SeaFightMediator const&) = delete;

    // Forgets the sounds still loading.
    void clear();
    void playSound(std::string const& title);
    void playGunSound();

    void setShips(int playerShipTplId, int enemyShipTplId);
    void showGun(int gun);
    // result: 0 short, 1-3 the part hit, 4 over the ship.
    void fire(int team, int gun, int result);
    void blow(int team, int part, int dmg, bool colorize);
    void showDamage(EventData const& data);
    // A message picture ("picture", any more keys) in the middle of the GUI,
    // or XY(240) below it when lower.
    void showMessage(EventData data, bool lower);
    // Team -> damage over time; zero entries show nothing.
    void dots(AmfLongMap<int> const& damages);
    void shield(int team, int part, bool destroyed);
    void setActiveShields(std::list<int> const& parts);
    void resetShields();

    void setHoles(AmfLongMap<AmfLongMap<int>> const& holes);
    void updateHoles(int team, AmfLongMap<int> const& holes);
    // 0 damp, 1 small, 2 medium, 3 large, 4 empty; other values change nothing.
    void setHole(int team, int hole, int value);

    void shieldsVisible(bool visible);
    void targetsVisible(bool visible);
    void holesEnable(bool enabled);
    void hideShipControl();
    void wheelEnable(bool enabled);
    void setRecommendShield(int button);
    void setRecommendTarget(int target);
    void unsetAllRecommendations();

private:
    bool own_(int team) const;

    std::unique_ptr<AudioEffectsPlayer> sounds_;
};
