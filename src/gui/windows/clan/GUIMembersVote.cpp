// GUIMembersPage's leader vote frame: how long until a vote may start, the
// button that starts one, and while a vote runs the candidate (chosen in the
// member-choice window, the player himself until then) with "Проголосовать",
// or whom the player voted for; each with a countdown. The server runs the
// vote; its events rebuild the frame. GL thread only.
#include "gui/windows/clan/GUIMembersPage.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/ClanKit.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

namespace {

// Rebuilds the vote frame from the clan model and runs its countdown between rebuilds.
// fillVoteFrame() picks the frame's state from the player's own member entry, the clan's vote data
// and the current time, and sets at most one of the two countdowns above zero. clientUpdate()
// lowers that one through tick_(), which calls fillVoteFrame() again when it runs out. The chosen
// candidate is stored only as the text of candidateLabel_, which the chooser writes and the vote
// button reads.
constexpr char const* kEndSentence = "Голосование закончится через";
constexpr char const* kStartSentence = "Голосование будет доступно через";

std::shared_ptr<GUILabel> voteLabel(std::string const& text, char const* colour) {
    auto label = GUILabel::labelWithString(text, Gui::Clan::kBoldFont, 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

void GUIMembersPage::fillVoteFrame() {
    voteFrame_->removeAllWidgets(false);
    // Both countdowns and all widget pointers are cleared first, so that a state which does not
    // set them leaves nothing of the previous one; -1 means no countdown is running.
    voteEnd_ = -1;
    voteStart_ = -1;
    countdownLabel_.reset();
    candidateLabel_.reset();
    candidateButton_.reset();
    voteButton_.reset();

    UserVO const& user = World::sharedInstance().user();
    ClanVO const& clan = user.getClan();
    ClanSettings const& settings = World::sharedInstance().getClanSettings();
    double const now = Morvik::Network::Default::getTime();
    // Null when the player is not in the clan's member list; both branches are then skipped and
    // the empty frame is hidden.
    BaseUser const* me = clan.getClanMember(user.getNick());
    if (me && clan.getLeaderVoteStarted()) {
        std::string const& voted = me->get<35>().get<1>();
        if (!voted.empty()) {
            voteFrame_->addWidget(voteLabel(
                Morvik::format(Morvik::translate("Вы уже проголосовали за лидера") + ": \"%s\"",
                               voted),
                "standart"));
        } else {
            auto row = GUIFrame::frameAuto();
            row->setLayout(LayoutRow, Gui::Clan::units(20));
            row->setLayoutAnchor(AnchorRight | AnchorCenterY);
            row->addWidget(voteLabel(Morvik::translate("Лидер") + ":", "standart"));
            auto holder = GUIFrame::frame(Gui::Clan::units(400), Gui::Clan::units(60));
            holder->setLayout(LayoutRow, 0);
            holder->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
            // A rebuild starts again with the player's own nick, so an earlier choice that was not
            // sent is dropped.
            candidateLabel_ = GUILabel::labelWithString(user.getNick(), Gui::Clan::kBoldFont,
                                                        holder->getClientWidth(), 1, true);
            candidateLabel_->setColor(Gui::Default::Color("standart"));
            holder->addWidget(candidateLabel_);
            candidateButton_ = GUIFrameButton::buttonWithWidget(
                "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", holder);
            candidateButton_->setDelegate(this, 0);
            row->addWidget(candidateButton_);
            // The button's lambda holds the label weakly: once a rebuild has released it, a push
            // sends nothing.
            std::weak_ptr<GUILabel> candidate = candidateLabel_;
            voteButton_ = Gui::Clan::makeActionButton(
                Morvik::translate("Проголосовать"), Gui::Clan::ButtonLook::Green, [candidate] {
                    if (auto label = candidate.lock())
                        Request::giveClanLeaderVote(label->getString());
                });
            row->addWidget(voteButton_);
            voteFrame_->addWidget(row);
        }
        // Seconds left: with a length of 3600, a start at 10000 and now 12000 it gives 1600. The
        // label has no time in it until the next tick.
        voteEnd_ = settings.get<19>() + clan.getLeaderVoteStartTime() - now;
        countdownLabel_ = voteLabel(Morvik::translate(kEndSentence), "redred");
        voteFrame_->addWidget(countdownLabel_);
    } else if (me && !me->getLeader() && now >= settings.get<21>() + me->get<37>()) {
        // A new vote has to wait for the last one's length plus a pause. With a start at 10000, a
        // length of 3600 and a pause of 7200 that is 20800: at 20000 the countdown has 800 left,
        // at 21000 the result is -200 and the button appears.
        double const t =
            settings.get<20>() + settings.get<19>() + clan.getLeaderVoteStartTime() - now;
        voteStart_ = t;
        if (t >= 0) {
            countdownLabel_ = voteLabel(Morvik::translate(kStartSentence), "redred");
            voteFrame_->addWidget(countdownLabel_);
        } else {
            voteButton_ = Gui::Clan::makeActionButton(Morvik::translate("Начать голосование"),
                                                      Gui::Clan::ButtonLook::Green,
                                                      [] { Request::startClanLeaderVoting(); });
            voteFrame_->addWidget(voteButton_);
        }
    }
    // Must precede sizeList_(), which reads the visibility to decide how much height the list
    // gets.
    voteFrame_->setIsVisible(voteFrame_->getWidgetCount() > 0);
    sizeList_();
}

bool GUIMembersPage::tick_(double& countdown, char const* sentence, float dt) {
    if (!(countdown > 0)) return false;
    if (countdownLabel_)
        countdownLabel_->setString(
            Morvik::format(Morvik::translate(std::string(sentence) + " %s"),
                           Utils::secondsToStr(Utils::toIntClamped(countdown), false, 2)));
    countdown -= dt;
    if (countdown < 0) {
        fillVoteFrame();
        return true;
    }
    return false;
}

void GUIMembersPage::clientUpdate(float dt) {
    // After a rebuild voteStart_ may be newly set, so it is not lowered by the same dt.
    if (!tick_(voteEnd_, kEndSentence, dt)) tick_(voteStart_, kStartSentence, dt);
    GUIPropertyPage::clientUpdate(dt);
}

void GUIMembersPage::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender && candidateButton_ && sender == candidateButton_.get() &&
        candidateLabel_) {
        // The vote frame may be rebuilt while the chooser is open; the weak pointer then makes a
        // late choice do nothing.
        std::weak_ptr<GUILabel> candidate = candidateLabel_;
        WindowsScreenPort::currentOrNone()->showClanVotingWindow(
            candidateLabel_->getString(), [candidate](std::string const& nick) {
                if (auto label = candidate.lock()) label->setString(nick);
            });
    }
    GUIPropertyPage::onWidgetAction(sender, tag, evt, param);
}
