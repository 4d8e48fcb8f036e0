// GUITeamUser: one fighter of the running battle as a row: the user line
// (nick, level, clan, icons), a health and a mana bar and, when asked for,
// the health as "current/maximum" text. It follows its fighter's changes
// (Evt 39); a targetable row also marks the current target of its side
// (Evt 86, 41) and turns a tap into a target request. The team panels' lists
// build one per listed fighter; the target panels and the observed-fighter
// avatars show a single fighter with it. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

#include "app/bus/Evt.h"

class FightUserVO;
class GUIChatUser;
class GUILabel;
class GUIProgressBar;

// On the fight model: the player tapped a fighter's row to target it
// ({"persId"}).
inline constexpr Evt EvtFightUserTapped = static_cast<Evt>(64);

// The name and level the battle screens show for a fighter: players by their
// own (the player by his current nick and level), monsters and dragons by
// their nick or their template's title, a level hidden by the template as 0.
struct FighterDisplay {
    std::string name;
    int level = 0;
};
FighterDisplay fighterDisplay(FightUserVO const& fighter);

class GUITeamUser : public GUIFrame {
public:
    // The fighter must be in the battle when the row is built.
    static std::shared_ptr<GUITeamUser> teamUser(int fighterId, bool targetable,
                                                 bool withHealthText, bool withFrame, int height);

    GUITeamUser(int fighterId, bool targetable, bool withHealthText, bool withFrame, int height);
    ~GUITeamUser() override;
    void init_construct() override;

    // Rebuilds the user line, the bars and the target mark from the battle.
    void refresh();
    void resizeWidth(int width);
    // Reads the fighter's dead state; a dead fighter's row shows only with
    // showDead.
    void checkDead(bool showDead);
    bool getDead() const { return dead_; }
    void updateHpMp();
    void updateState();
    void checkTarget(int id);
    void clearTeamUser();
    void setFieldAlpha(float) {}

    int getFighterId() const { return fighterId_; }
    bool getTargetable() const { return targetable_; }
    int getRowWidth() const { return rowWidth_; }
    std::shared_ptr<GUIProgressBar> const& getHpBar() const { return hpBar_; }
    std::shared_ptr<GUIProgressBar> const& getMpBar() const { return mpBar_; }
    std::shared_ptr<GUILabel> const& getHpText() const { return hpText_; }
    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<GUIWidget> const& getOverlay() const { return overlay_; }
    // Whether the brighter frame of a current target shows.
    bool getMarked() const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    // A tap's work: Evt 64 {"persId"}, then the target request.
    void onMouseClick();

private:
    std::shared_ptr<FightUserVO> fighter_() const;

    int fighterId_;
    bool targetable_;
    bool withHealthText_;
    bool withFrame_;
    int height_;
    bool dead_ = false;
    int rowWidth_ = 0;
    std::shared_ptr<GUIProgressBar> hpBar_;
    std::shared_ptr<GUIProgressBar> mpBar_;
    std::shared_ptr<GUILabel> hpText_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<GUIWidget> overlay_;
};
