// ClanInfoFrame: one clan's row of the clan list: its emblem, title (and
// "(ваш клан)" for the player's own clan) and level; its member count; its
// leader's line with the info icon; and a status telling a player without a
// clan whether he may apply (the green button), has applied or may not (the
// other faction), or telling a clan member which listed clans are at war.
// The title opens the clan's web page unless the clan hides its information
// from outsiders; the leader's line and the icon open the leader's user
// menu. The row keeps the sequence number of the application it sent and
// tells the player it went out when the server accepts it (Evt 174 of that
// "seq" with "status" true). clanListWidths gives the four columns shared by
// the header and every row. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/ClanRecords.h"

#include <memory>
#include <string>
#include <vector>

class GUIChatUser;
class GUILabel;
class GUISpriteButton;

namespace Gui::Clan {
// Title, members, leader and status columns for a row of that width; none is
// below 0, however narrow the row.
std::vector<int> clanListWidths(int width);
} // namespace Gui::Clan

class ClanInfoFrame : public GUIFrame {
public:
    // `columns`: clanListWidths(width), when the caller has them already;
    // empty, the row works them out.
    static std::shared_ptr<ClanInfoFrame> clanInfoFrame(ClanType const& clan, int width,
                                                        bool applied,
                                                        std::vector<int> const& columns = {}) {
        return Morvik::create<ClanInfoFrame>(clan, width, applied, columns);
    }
    ClanInfoFrame(ClanType const& clan, int width, bool applied,
                  std::vector<int> const& columns = {});
    ~ClanInfoFrame() override;
    void init_construct() override;

    // The status cell again from the player's state.
    void updateStatus();
    // Brings the row up to `clan` as a row newly built for it shows it
    // (a refilled list keeps its rows); false, changing nothing, when that
    // takes a new row: another emblem or level, the player's own clan come
    // or gone, an application awaiting its reply.
    bool showAgain(ClanType const& clan, bool applied);
    bool isMyClan() const;

    ClanType const& getClan() const { return clan_; }
    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUIFrame> const& getStatusCell() const { return statusCell_; }
    std::shared_ptr<GUIChatUser> const& getLeaderLine() const { return leaderLine_; }
    std::shared_ptr<GUISpriteButton> const& getInfoIcon() const { return infoIcon_; }
    // The application button; null when the status offers none.
    std::shared_ptr<GUIFrame> const& getApplyButton() const { return applyButton_; }

    // 174 of the pending application: the sent alert when the server took it.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    // Sends the application and keeps its sequence number.
    void apply();

private:
    // What the status cell shows comes from these.
    struct Status {
        bool member = false;
        bool otherKind = false;
        bool applied = false;
        int opponent = 0;
        bool inWar = false;
        std::string opponentTitle;
        bool operator==(Status const&) const = default;
    };
    Status status_() const;
    // The cells of the row, filled before they go into it.
    void fillTitle_(GUIFrame& titleCell);
    void fillMembers_(GUIFrame& membersCell);
    void fillLeader_(GUIFrame& leaderCell, int cellWidth);

    ClanType clan_;
    bool applied_;
    std::vector<int> columns_;
    Status shownStatus_;
    // Whether the row was built for the player's own clan.
    bool mine_ = false;
    int pendingSeq_ = 0;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> membersLabel_;
    std::shared_ptr<GUIChatUser> leaderLine_;
    std::shared_ptr<GUIFrame> statusCell_;
    std::shared_ptr<GUILabel> statusLabel_;
    std::shared_ptr<GUISpriteButton> infoIcon_;
    std::shared_ptr<GUIFrame> applyButton_;
};
