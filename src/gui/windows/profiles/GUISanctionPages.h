// The sanction pages of the moderators' window: "Наложить кляп" (a chat gag
// for a period and a reason from the game's tables), "Снять кляп" (lifting a
// gag, with a reason) and "Наложить наказание" (prison by a template; a super
// guard also chooses the type, the currency, the buyout and an own reason).
// They share one skeleton, SanctionPage: the name row with "Вставить" and
// "Отправить", the nick field, the reason field, the refusal while the
// moderator hides under the illusion spell, and the wait for the command's
// reply (17). Each send checks the moderator's right at that moment; the
// server decides. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/profiles/SocialKit.h"

#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUIMoney;
class GUIRichTextEdit;
class GUITextEdit;

namespace Gui::Social {

class SanctionPage : public GUIPropertyPage {
public:
    ~SanctionPage() override;
    void init_construct() override;

    // Kept for the next load; shown at once while the page is built.
    void setNick(std::string const& nick);
    std::string const& getNick() const { return nick_; }
    void onLoad() override;
    void onUnload() override;
    virtual void clearWidgets();
    virtual void sendCommand() = 0;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUIWidget> const& getSendButton() const { return sendButton_; }
    std::shared_ptr<GUIWidget> const& getPasteButton() const { return pasteButton_; }
    std::shared_ptr<GUITextEdit> const& getNickField() const { return nickField_; }
    std::shared_ptr<GUIRichTextEdit> const& getReasonField() const { return reasonField_; }

protected:
    SanctionPage(std::string const& title, Right right);
    // What the page adds below the reason field, top to bottom (order keys
    // from kFirstOwnRow on).
    virtual void buildOwnRows_() {}
    // The reply said yes.
    virtual void onSuccess_();
    // Detaches both fields, disables "Отправить" and waits for the reply.
    void sent_(int seq);
    std::string fieldNick_() const;
    std::string fieldReason_() const;
    void addRow_(std::shared_ptr<GUIWidget> const& row, int order);
    // The row frame that takes the room the rows above leave.
    std::shared_ptr<GUIFrame> addChoiceArea_(int order);

    static constexpr int kFirstOwnRow = 5;
    std::shared_ptr<GUIFrame> column_;
    std::shared_ptr<GUIWidget> sendButton_, pasteButton_;
    std::shared_ptr<GUITextEdit> nickField_;
    std::shared_ptr<GUIRichTextEdit> reasonField_;
    std::string nick_;
    int pendingSeq_ = 0;

private:
    Right right_;
};

} // namespace Gui::Social

class GUIGagPage : public Gui::Social::SanctionPage {
public:
    static std::shared_ptr<GUIGagPage> gagPage();
    GUIGagPage();

    void clearWidgets() override;
    void sendCommand() override;

    int getChosenPeriod() const { return chosenPeriod_; }
    int getChosenReason() const { return chosenReason_; }
    std::shared_ptr<GUILabel> const& getDurationLabel() const { return durationLabel_; }
    // Periods by "period", then reasons by their period's "period".
    std::vector<std::shared_ptr<Gui::Social::CaptionButton>> const& getPeriodButtons() const {
        return periodButtons_;
    }
    std::vector<std::shared_ptr<Gui::Social::CaptionButton>> const& getReasonButtons() const {
        return reasonButtons_;
    }

protected:
    void buildOwnRows_() override;

private:
    void choosePeriod_(int periodId);

    std::shared_ptr<GUILabel> durationLabel_;
    std::vector<std::shared_ptr<Gui::Social::CaptionButton>> periodButtons_, reasonButtons_;
    int chosenPeriod_ = 0;
    int chosenReason_ = 0;
};

class GUIUngagPage : public Gui::Social::SanctionPage {
public:
    static std::shared_ptr<GUIUngagPage> ungagPage();
    GUIUngagPage();

    void sendCommand() override;

protected:
    void onSuccess_() override;
};

class GUIPrisonPage : public Gui::Social::SanctionPage {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

    static std::shared_ptr<GUIPrisonPage> prisonPage();
    GUIPrisonPage();

    void clearWidgets() override;
    void refreshPunishmentTypeButtons();
    void refreshPunishmentMoneyButtons();
    void sendCommand() override;
    void actualSendCommand();

    int getChosenType() const { return chosenType_; }
    int getChosenTemplate() const { return chosenTemplate_; }
    int getChosenMoneyType() const { return chosenMoneyType_; }
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::vector<std::shared_ptr<Checkbox>> const& getTypeBoxes() const { return typeBoxes_; }
    std::vector<std::shared_ptr<Checkbox>> const& getMoneyBoxes() const { return moneyBoxes_; }
    // "Своя причина" first, then the templates offered.
    std::vector<std::shared_ptr<Gui::Social::CaptionButton>> const& getTemplateButtons() const {
        return templateButtons_;
    }

protected:
    void buildOwnRows_() override;

private:
    void setMoneyAmount_(int amount, bool real);

    std::shared_ptr<GUIMoney> money_;
    std::vector<std::shared_ptr<Checkbox>> typeBoxes_, moneyBoxes_;
    std::vector<std::shared_ptr<Gui::Social::CaptionButton>> templateButtons_;
    int chosenType_ = 0;
    int chosenTemplate_ = 0;
    int chosenMoneyType_ = 0;
};
