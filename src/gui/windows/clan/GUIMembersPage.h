// The members page of the clan window ("Состав"): every member of the
// player's clan as one MemberInfoFrame under a header row (online status,
// the user line with its info icon, the vote authority, the rank, the remove
// button), in roster order, and above the list the leader vote's frame. The
// page reads the clan model's member list and rebuilds or patches its rows
// when the player state raises the clan events; it never asks the server for
// the roster. From a row the player opens the member's user menu, changes
// his rank through the member-choice window (with the right "rights"),
// removes him (with the right "except") or leaves the clan himself, each
// removal after a confirmation. Three classes: the page, ClanMembersProvider
// (the list's rows, kept in roster order; a list told of a change takes back
// the rows it built for the members still listed) and MemberInfoFrame (one
// member).
// The vote frame's part is in GUIMembersVote.cpp. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/controls/GUIPropertyPage.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/controls/KeptRows.h"
#include "messages/BaseUser.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class ClanRole;
class GUIChatUser;
class GUIClanInfoWindow;
class GUIFrameButton;
class GUILabel;
class GUIPropertySheet;
class GUISprite;
class GUISpriteButton;
class GUIVirtualizedListPanel;

namespace Gui::Clan {
// The five columns of a roster row of that width: status, name, vote
// authority, rank, remove.
std::vector<int> memberWidths(int width);
// Upper case by the global locale, byte by byte (the "C" locale leaves
// everything but ASCII letters as it is).
std::string localeUpper(std::string const& text);
// Puts the members into roster order: the leader, then ranks with more
// granted permissions, the upper-cased rank title, the higher level, the
// upper-cased nick. A member whose rank is not among `roles` counts as a
// "Новичок" without permissions.
void sortRoster(std::vector<BaseUser>& members, AmfMap<ClanRole> const& roles);
// The text of a member's rank label: the title of his rank, "Глава клана"
// for a leader or "Новичок" without a rank; empty for a rank not found.
std::string rankText(BaseUser const& member, AmfMap<ClanRole> const& roles);
} // namespace Gui::Clan

class MemberInfoFrame : public GUIFrame {
public:
    static std::shared_ptr<MemberInfoFrame> memberInfoFrame(BaseUser const& member, int width,
                                                            int /*height*/) {
        return Morvik::create<MemberInfoFrame>(member, width);
    }
    MemberInfoFrame(BaseUser member, int width);
    ~MemberInfoFrame() override;
    void init_construct() override;

    bool isMe() const;
    std::string getNick() const;
    void refreshStatus(bool online);
    void refreshRole(std::string const& roleId);
    void refreshVoteAuthority(int value);
    // Brings the row up to `member` as a row newly built for him shows him
    // (the list keeps its rows over a change); false, changing nothing,
    // when that takes a new row: another member, leader or not, or the
    // player's rights to rank and remove changed.
    bool showAgain(BaseUser const& member);

    std::string const& getStatusImage() const { return statusImage_; }
    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<GUISpriteButton> const& getInfoIcon() const { return infoIcon_; }
    std::shared_ptr<GUILabel> const& getVoteLabel() const { return voteLabel_; }
    std::shared_ptr<GUISpriteButton> const& getRemoveButton() const { return removeButton_; }
    std::shared_ptr<GUIFrameButton> const& getRankButton() const { return rankButton_; }
    std::shared_ptr<GUILabel> const& getRankLabel() const { return rankLabel_; }

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    BaseUser member_;
    // The player's rights the row was built with.
    bool mayRemove_ = false;
    bool mayRank_ = false;
    std::string statusImage_;
    std::shared_ptr<GUIFrame> statusCell_;
    std::shared_ptr<GUISprite> statusPicture_;
    std::shared_ptr<GUISpriteButton> infoIcon_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<GUILabel> voteLabel_;
    std::shared_ptr<GUISpriteButton> removeButton_;
    std::shared_ptr<GUIFrameButton> rankButton_;
    std::shared_ptr<GUILabel> rankLabel_;
};

class ClanMembersProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit ClanMembersProvider(int width) : width_(width) {}

    void addMembers(std::vector<BaseUser> const& members);
    void addMember(BaseUser const& member);
    // Erases the first member of that nick, when there is one; sorts and
    // tells the list in any case.
    void removeMember(std::string const& nick);
    // These three change nothing when no member has that nick.
    void refreshStatus(std::string const& nick, bool online);
    void refreshVoteAuthority(std::string const& nick, int value);
    void refreshRole(std::string const& nick, std::string const& roleId);
    void sortMembers();
    // Forgets the members and tells the list; the rows wait for the next fill.
    void reset();
    // Drops the rows kept for a refill.
    void forgetRows() { rows_.clear(); }

    int getCount() const override { return int(members_.size()) + 1; }
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override { members_.clear(); }

    std::vector<BaseUser> const& getMembers() const { return members_; }

private:
    BaseUser* find_(std::string const& nick);
    // Tells the list that everything may have changed: its rows are kept
    // for it.
    void refilled_();

    int width_;
    std::vector<BaseUser> members_;
    mutable KeptRows<std::string, MemberInfoFrame> rows_;
};

class GUIMembersPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMembersPage>
    membersPage(std::string const& icon, std::string const& title, engine::Size size,
                GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIMembersPage>(icon, title, size, window, sheet);
    }
    GUIMembersPage(std::string const& icon, std::string const& title, engine::Size size,
                   GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIMembersPage() override;
    void init_construct() override;

    GUIClanInfoWindow* getWindow() const { return window_; }

    // Rebuilds the list from the clan model while the window is open.
    void fillMembersList();
    // Rebuilds the leader vote's frame and sizes the list below it.
    void fillVoteFrame();
    void clear();

    void onLoad() override;
    // Empties the list and drops its rows.
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // Advances the vote's running countdown.
    void clientUpdate(float dt) override;
    // A push on the candidate button opens the member chooser.
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    std::shared_ptr<ClanMembersProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIFrame> const& getVoteFrame() const { return voteFrame_; }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdownLabel_; }
    std::shared_ptr<GUILabel> const& getCandidateLabel() const { return candidateLabel_; }
    std::shared_ptr<GUIFrameButton> const& getCandidateButton() const { return candidateButton_; }
    // The vote frame's push button ("Начать голосование" or "Проголосовать"),
    // or null.
    std::shared_ptr<GUIFrame> const& getVoteButton() const { return voteButton_; }
    double getVoteEndCountdown() const { return voteEnd_; }
    double getVoteStartCountdown() const { return voteStart_; }

private:
    void sizeList_();
    bool tick_(double& countdown, char const* sentence, float dt);

    GUIClanInfoWindow* window_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    std::shared_ptr<GUIFrame> voteFrame_;
    std::shared_ptr<GUILabel> countdownLabel_;
    std::shared_ptr<GUILabel> candidateLabel_;
    std::shared_ptr<GUIFrameButton> candidateButton_;
    std::shared_ptr<GUIFrame> voteButton_;
    double voteEnd_ = -1;
    double voteStart_ = -1;
    std::shared_ptr<ClanMembersProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    int rowsPerPage_ = 1;
};
