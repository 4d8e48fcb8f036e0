// GUIFightWidgets: the root of the fight screen. The main GUI makes it once
// and keeps it hidden while the player walks the world; it opens in the
// fight state (5) and closes back in the normal one (4). It owns the arena
// in its clipping frame, the two fighter pairs drawn on it, the team panels,
// the controls, the observed-fighter avatars and the popups, and turns the
// fight model's events into the screen's road: stop the last view, start a
// new one (arena queued, own fighter loaded, "fightReady" sent), lay the
// screen out when the arena's graphics arrive, reload fighters as they
// change and wait for the result once the fight has finished. Every frame
// it slides the camera, restarts the fight music on its timer and blinks a
// low-health overlay. GL thread.
#pragma once

#include "app/audio/AudioEffectsPlayer.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class Arena;
class FightUserVO;
class GUIFightControls;
class GUIFightPopups;
class GUIFightTeam;
class GUILazySprite;
class GUIObsAvatarsPad;
class Pairs;
class Tileset;
namespace core {
class Amf;
}
namespace engine {
class Node;
}

class GUIFightWidgets : public GUIFrame {
public:
    static std::shared_ptr<GUIFightWidgets> fightWidgets() {
        return Morvik::create<GUIFightWidgets>();
    }
    GUIFightWidgets();
    ~GUIFightWidgets() override;
    void init_construct() override;

    // Does its work only after a stop (or a finished fight).
    void startFight();
    void stopFight();
    void createMyChar();
    void onArenaLoadComplete(EventData const& payload);
    // Where camera and arena stand for the pairs of the moment.
    void onArenaMove();
    void sliding(float dt);

    bool isReadyForTutorial() override;
    void showTutorial() override;
    std::string const& getTutorial() const override;

    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUIFrame> const& getArenaFrame() const { return arenaFrame_; }
    std::shared_ptr<engine::Node> const& getArenaNode() const { return arenaNode_; }
    std::shared_ptr<Arena> const& getArena() const { return arena_; }
    std::shared_ptr<Pairs> const& getPairs() const { return pairs_; }
    std::shared_ptr<GUILazySprite> const& getLowHpAlert() const { return lowHpAlert_; }
    std::shared_ptr<GUIFightTeam> const& getMyTeam() const { return myTeam_; }
    std::shared_ptr<GUIFightTeam> const& getOppTeam() const { return oppTeam_; }
    std::shared_ptr<GUIFightControls> const& getFightControls() const { return fightControls_; }
    std::shared_ptr<GUIFightPopups> const& getFightPopups() const { return fightPopups_; }
    std::shared_ptr<GUIObsAvatarsPad> const& getObsAvatarsPad() const { return obsAvatarsPad_; }
    bool isFightStopped() const { return fightStopped_; }
    bool isArenaLoaded() const { return arenaLoaded_; }
    float getCameraX() const { return cameraX_; }
    float getCameraTargetX() const { return cameraTargetX_; }
    float getArenaTargetX() const { return arenaTargetX_; }
    float getMusicDelay() const { return musicDelay_; }
    float getMusicElapsed() const { return musicElapsed_; }
    std::string const& getTutorialStep() const { return fightTutorialStep_; }

private:
    void onFightInfo();
    void checkForCreateEnemy();
    void checkObsState();
    void deleteDistantPair();
    void reloadCharacter(std::shared_ptr<FightUserVO> const& fighter, core::Amf const& options);
    void onResurect(EventData const& payload);
    void onDragonFormChange(EventData const& payload);
    void onChangeSelfAlive();
    void onFightFinish();
    void updateCamera(float dt);
    void updateMusic(float dt);
    void updateLowHp(float dt);
    void onLowHpAlert(bool show);
    void listenSelf(bool on);
    void layoutPanels(int panelsWidth);
    // The step of the tutorial in force: the fight variable's own, else the
    // one in the widget's ordinary tutorial text.
    std::string tutorialStep() const;

    std::shared_ptr<GUIObsAvatarsPad> obsAvatarsPad_;
    std::shared_ptr<GUIFightControls> fightControls_;
    std::shared_ptr<GUIFightTeam> myTeam_;
    std::shared_ptr<GUIFightTeam> oppTeam_;
    std::shared_ptr<GUIFightPopups> fightPopups_;
    bool fightStopped_ = false;
    std::shared_ptr<engine::Node> arenaNode_;
    std::shared_ptr<GUIFrame> arenaFrame_;
    std::shared_ptr<Tileset> background_;
    std::shared_ptr<Arena> arena_;
    std::shared_ptr<Pairs> pairs_;
    std::shared_ptr<GUILazySprite> lowHpAlert_;
    float lowHpBlinkTime_ = 0;
    float cameraX_ = 0;
    float cameraTargetX_ = 0;
    float arenaTargetX_ = 0;
    float cameraOffset_ = 0;
    int topPanelHeight_ = 0;
    float musicElapsed_ = 0;
    float musicDelay_ = 0;
    AudioEffectsPlayer audio_;
    bool arenaLoaded_ = false;
    // The pending tutorial request, and its step on its own: a step name is
    // never cut back out of the request text (a "," in a code would cut it).
    std::string fightTutorial_;
    std::string fightTutorialStep_;
    // The own fighter record listened to for Evt 33.
    std::weak_ptr<FightUserVO> selfListened_;
};
