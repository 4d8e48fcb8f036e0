// The join requests page of the clan window ("Заявки претендентов"): the
// players who applied to the player's clan, one GUIClanExactionFrame each
// under a header row, from the clan model's applicant list, for a member
// with the clan right "accept" (the leader has every right); anyone else
// sees only that he lacks the right. A row admits its applicant ("Принять в
// клан", refused while the clan is at war) or declines him ("Отклонить
// заявку"); the change comes back as the player state's events, which show
// the list again while it is shown. Losing the right empties the page at
// once; gaining it shows the list from its next loading. Three classes: the
// page, ClanExactionsProvider (the list's rows) and GUIClanExactionFrame (one
// applicant). GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/controls/ItemsProvider.h"
#include "messages/BaseUser.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class GUIChatUser;
class GUIClanInfoWindow;
class GUILabel;
class GUIPropertySheet;
class GUISpriteButton;
class GUIVirtualizedListPanel;

namespace Gui::Clan {
// The user and action columns of a row of that width, neither below 0.
std::vector<int> exactionWidths(int width);
} // namespace Gui::Clan

class GUIClanExactionFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIClanExactionFrame> clanExactionFrame(BaseUser const& applicant,
                                                                   int width) {
        return Morvik::create<GUIClanExactionFrame>(applicant, width);
    }
    GUIClanExactionFrame(BaseUser applicant, int width);
    ~GUIClanExactionFrame() override;
    void init_construct() override;

    // The applicant's nick, as his line keeps it.
    std::string getNick() const;
    // "Принять в клан": refused with an alert while the clan is at war.
    void accept();
    // "Отклонить заявку": sent at once.
    void decline();

    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<GUISpriteButton> const& getInfoIcon() const { return infoIcon_; }
    std::shared_ptr<GUIFrame> const& getAcceptButton() const { return acceptButton_; }
    std::shared_ptr<GUIFrame> const& getDeclineButton() const { return declineButton_; }

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    BaseUser applicant_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<GUISpriteButton> infoIcon_;
    std::shared_ptr<GUIFrame> acceptButton_;
    std::shared_ptr<GUIFrame> declineButton_;
};

class ClanExactionsProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit ClanExactionsProvider(int width) : width_(width) {}

    // Copies the applicants and tells the list.
    void setClanExactions(std::vector<BaseUser> const& applicants);
    // Forgets everything and tells the list.
    void reset();

    int getCount() const override { return int(applicants_.size()) + 1; }
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override { applicants_.clear(); }

    std::vector<BaseUser> const& getApplicants() const { return applicants_; }

private:
    int width_;
    std::vector<BaseUser> applicants_;
};

class GUIClanExactionsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIClanExactionsPage>
    clanExactionsPage(std::string const& icon, std::string const& title, engine::Size size,
                      GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanExactionsPage>(icon, title, size, window, sheet);
    }
    GUIClanExactionsPage(std::string const& icon, std::string const& title, engine::Size size,
                         GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIClanExactionsPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override { clear(); }
    void clear();

    // The empty-list text instead of the list, or the reverse.
    void showNoExactionsLabel(bool show);
    // The list frame instead of the no-permission text, or the reverse.
    void showListFrame(bool show);

    // 172 and 173 (shown: loaded again), 183 (the same, then the right
    // check), 195 and 196 (the right check).
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<ClanExactionsProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIFrame> const& getListFrame() const { return listFrame_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUILabel> const& getNoRightsLabel() const { return noRightsLabel_; }

private:
    bool isShown_() const;
    void checkRight_();

    GUIClanInfoWindow* window_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    std::shared_ptr<ClanExactionsProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<GUIFrame> listFrame_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUILabel> noRightsLabel_;
    int cachedPages_ = 0;
};
