// Two small pictures of another clan inside the clan pages, each built once
// from the clan's record and replaced when it changes (neither listens nor
// takes touches):
// - GUIClanEmblem: the emblem's picture with the clan's title, in a column
//   (the picture over the title, wrapped at XY(140)) or in a row (the
//   picture, then the title over the name of its faction's empire), the
//   texts in the faction's colour; the alliance frames show it;
// - GUIClanChatData: the one-line clan label: the emblem's icon, the title
//   in the faction's colour and the clan level's picture; the clan war state
//   and history show it.
// A clan without a known emblem shows no picture. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/ClanRecords.h"

#include <memory>
#include <string>

class GUIClanEmblem : public GUIFrame {
public:
    // `column`: the column form, else the row form.
    GUIClanEmblem(ClanChatData const& clan, bool column);
    GUIClanEmblem(Alliancer const& clan, bool column);
    GUIClanEmblem(ClanType const& clan, bool column);
    ~GUIClanEmblem() override;
    void init_construct() override;

    ClanChatData const& getClan() const { return clan_; }

private:
    ClanChatData clan_;
    bool column_;
};

class GUIClanChatData : public GUIFrame {
public:
    // Width 0 follows the content; another width wraps the title within
    // width − XY(100).
    static std::shared_ptr<GUIClanChatData> create(ClanChatData const& clan, int width,
                                                   std::string const& font) {
        return Morvik::create<GUIClanChatData>(clan, width, font);
    }
    GUIClanChatData(ClanChatData const& clan, int width, std::string font);
    ~GUIClanChatData() override;
    void init_construct() override;

    ClanChatData const& getClan() const { return clan_; }

private:
    ClanChatData clan_;
    std::string font_;
};
