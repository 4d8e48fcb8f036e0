// GUIDragonAvatar: a monster template (a dragon, a mount made into a bot
// record on the spot) as a round portrait: the record's "avatar" picture,
// loaded in the background by the lazy sprite's rules (a name that could lead
// out of the package is refused), cut to the avatar mask once it is there,
// with an optional gender mark and a selection ring. The widget's node id is
// the record's "id". The dragon choice list, the HUD's companion bars and the
// battle's dragon button show it. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/BotTpl.h"

#include <memory>

class GUILazySprite;
class GUISprite;

class GUIDragonAvatar : public GUIFrame {
public:
    static std::shared_ptr<GUIDragonAvatar> dragonAvatar(bool withGenderMark) {
        return Morvik::create<GUIDragonAvatar>(withGenderMark);
    }
    static std::shared_ptr<GUIDragonAvatar> dragonAvatar(BotTpl const& record, bool withGenderMark);
    explicit GUIDragonAvatar(bool withGenderMark);
    ~GUIDragonAvatar() override;
    void init_construct() override;

    // Keeps a copy of the record and loads its picture; `large` scales the
    // portrait up more when it is cut.
    void initWithBotTpl(BotTpl const& record, bool large);
    BotTpl const& getBotTpl() const { return record_; }
    // Cuts the loaded portrait to the round mask.
    void applyMask();
    void refreshColors();

    std::shared_ptr<GUILazySprite> const& getPortrait() const { return portrait_; }
    std::shared_ptr<GUISprite> const& getGenderMark() const { return genderMark_; }
    std::shared_ptr<GUISprite> const& getSelectionRing() const { return ring_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;

private:
    bool withGenderMark_;
    bool large_ = false;
    BotTpl record_;
    std::shared_ptr<GUILazySprite> portrait_;
    std::shared_ptr<GUISprite> genderMark_;
    std::shared_ptr<GUISprite> ring_;
};
