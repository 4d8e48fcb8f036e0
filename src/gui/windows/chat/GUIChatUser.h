// GUIChatUser: the one-line picture of a player in lists and dialogs. The
// least line for now: the player's nick, escaped for the mark-up it is shown
// in, in the given font, and the line's own copy of the record. The faction
// colour, clan emblem, marks, rank icons, level, menu button and taps come
// with the player lists. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"

#include <memory>
#include <string>

class GUICustomRichTextView;

class GUIChatUser : public GUIFrame {
public:
    enum Type { WithTilesets = 0, Simple = 1, SmallIcons = 2, Desktop = 3 };

    // A line of `type` for `user`; `fixedWidth` keeps `width`, else the line
    // takes the width of its content.
    static std::shared_ptr<GUIChatUser>
    chatUser(BaseUser const& user, Type type, std::string const& font, int width, bool fixedWidth);
    GUIChatUser();
    ~GUIChatUser() override;

    BaseUser const& getData() const { return user_; }
    std::shared_ptr<GUICustomRichTextView> const& getNickLabel() const { return nickLabel_; }

private:
    void refresh_();

    BaseUser user_;
    Type type_ = Simple;
    std::string font_;
    int width_ = 0;
    bool fixedWidth_ = false;
    std::shared_ptr<GUICustomRichTextView> nickLabel_;
};
