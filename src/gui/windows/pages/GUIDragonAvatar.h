// GUIDragonAvatar: the portrait of a monster template (a dragon, a mount
// made into a bot record on the spot): the record's "avatar" picture,
// loaded in the background by the lazy sprite's rules (a name that could
// lead out of the package is refused). The widget's node id is the record's
// "id". The character pages and the HUD's companion bars show it. GL thread.
#pragma once

#include "gui/controls/GUILazySprite.h"
#include "templates/BotTpl.h"

#include <memory>

class GUIDragonAvatar : public GUILazySprite {
public:
    static std::shared_ptr<GUIDragonAvatar> dragonAvatar(bool selectable) {
        return Morvik::create<GUIDragonAvatar>(selectable);
    }
    explicit GUIDragonAvatar(bool selectable) : selectable_(selectable) {}

    // Keeps a copy of the record and shows its picture.
    void initWithBotTpl(BotTpl const& record, bool) {
        record_ = record;
        setId(record_.get<"id">());
        loadImage(record_.get<"avatar">(), 0);
    }
    BotTpl const& getBotTpl() const { return record_; }
    bool getSelectable() const { return selectable_; }

private:
    bool selectable_;
    BotTpl record_;
};
