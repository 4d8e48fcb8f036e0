// GUIBuffsList: the window that lists, one row per kind, the effects acting
// on one character: in a battle a fighter's effects, followed live through
// the effects list of the fighter's icons (one row per template, with the
// stack count), outside a battle the player's buffs (Evt 153). When its
// opener allows it, a punished player sees a row naming the punishment that
// leads to the prison window. The rows are rebuilt once in the frame after
// any change, keeping the scroll position. The main GUI makes it once,
// closed, and opens it through showBuffList. GL thread.
#pragma once

#include "battle/GUIFightEffects.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIBuffData.h"
#include "messages/BaseUser.h"

#include <map>
#include <memory>

class FightUserVO;
class GUIBuffListRow;
class GUIChatUser;
class GUIEffectsList;
class GUIListPanel;
class GUISpriteButton;

class GUIBuffsList : public GUIFrame, public GUIEffectsListListener {
public:
    using Buffs = std::map<int, GUIBuffData>;

    static std::shared_ptr<GUIBuffsList> buffsList() { return Morvik::create<GUIBuffsList>(); }
    GUIBuffsList();
    ~GUIBuffsList() override;
    void init_construct() override;

    // Works the punishment out, fills the window and opens it.
    void show(Buffs const& buffs, bool allowPunishmentRows, int fighterId);
    void init(Buffs const& buffs, bool debtor, bool prisoner);

    void onAddEffect(FightEffectVO const& effect) override;
    void onDropEffect(FightEffectVO const& effect) override;
    void onChangeEffect(FightEffectVO const& effect) override;

    void onOpen() override;
    void onClose() override;
    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    Buffs const& getBuffs() const { return buffs_; }
    BaseUser const& getOwner() const { return owner_; }
    bool getFightMode() const { return fightMode_; }
    bool getDirty() const { return dirty_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIEffectsList> const& getBoundEffectsList() const { return effectsList_; }

private:
    BaseUser getChatUser_(GUIBuffData const* firstBuff);
    void addNoMoney();
    void addPrisoned();
    void addPunishment_(char const* icon, float scale, char const* text,
                        std::shared_ptr<GUISpriteButton>& button);
    GUIBuffListRow* addBuff_(GUIBuffData const& buff);
    void unbind_();
    void rebuild_();

    Buffs buffs_;
    BaseUser owner_;
    std::shared_ptr<FightUserVO> fighter_;
    std::shared_ptr<GUIEffectsList> effectsList_;
    int fighterId_ = 0;
    bool allowPunishmentRows_ = false;
    bool fightMode_ = false;
    bool external_ = false;
    bool debtorRow_ = false, prisonerRow_ = false, dirty_ = false;
    std::shared_ptr<GUIFrame> header_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUISpriteButton> debtorIcon_, prisonerIcon_;
};
