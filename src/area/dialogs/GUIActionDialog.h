// GUIActionDialog: the confirmation of an action the server offers (Evt 156
// {"data": ActionDialogData}): its title, the other player it concerns, a
// nick to type when asked, and a never-show tick for requests repeated per
// item. "Применить" checks the price against the player's money (the server
// checks again) and sends "processAction" with the request's token;
// "Отменить" sends nothing. A request with a confirmation id goes to the
// area-link confirmation instead. A request the player ticked and applied is
// confirmed unseen from then on, for the window's life. The main GUI makes
// one and keeps it closed. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/BaseUser.h"

#include <memory>
#include <set>
#include <string>

class GUIChatUser;
class GUICustomRichTextView;
class GUIFrameButton;
class GUITextEdit;

class GUIActionDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIActionDialog> actionDialog() {
        return Morvik::create<GUIActionDialog>();
    }
    GUIActionDialog();
    ~GUIActionDialog() override;
    void init_construct() override;

    // `payload` is the event's map; its "data" is the request.
    void openWithData(EventData const& payload);
    // The price check, then the confirmation sent (or the alert of too
    // little money, and nothing sent).
    void acceptAction();
    // Empties the dialog for the next request.
    void clearData();
    void onWindowResized();
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrameButton> const& getApplyButton() const { return applyButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getTitleView() const { return titleView_; }
    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<GUITextEdit> const& getNickField() const { return nickField_; }
    std::shared_ptr<Gui::Default::Button::Detail::CheckboxFrame> const&
    getNeverShowCheckbox() const {
        return neverShowCheckbox_;
    }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIFrame> const& getOptionRow() const { return optionRow_; }
    std::shared_ptr<GUIFrame> const& getNickRow() const { return nickRow_; }
    std::set<std::string> const& getRememberedRequests() const { return remembered_; }

private:
    std::shared_ptr<GUIFrame> buttonRow_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrameButton> applyButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
    std::shared_ptr<GUICustomRichTextView> titleView_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<GUIFrame> nickRow_;
    std::shared_ptr<GUITextEdit> nickField_;
    std::shared_ptr<GUIFrame> optionRow_;
    std::shared_ptr<Gui::Default::Button::Detail::CheckboxFrame> neverShowCheckbox_;
    std::string token_;
    std::string clientData_;
    // The request's own player: sent also when no user line was made.
    BaseUser confirmTo_;
    // "Применить" was pressed on what is closing now.
    bool applied_ = false;
    std::set<std::string> remembered_;
};
