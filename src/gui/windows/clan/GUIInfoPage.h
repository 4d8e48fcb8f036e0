// GUIInfoPage: the clan information page of the clan window. One scrolling
// list shows, from the top: the clan panel (emblem, name and empire; level
// and experience with a bar between this and the next level; the buttons to
// the clan services and reputation web pages; the clan tax: a pay button or
// the note that the clan need not pay), the clan description (which the
// leader edits and saves, with his switch that hides the clan information
// from outsiders) and, for the leader of a clan that may still be dissolved,
// the dissolution block (a confirmed dissolve button; while a dissolution
// runs, its countdown and a stop button). Every value comes from the clan
// model and the clan game data; every change is one server request, whose
// outcome comes back as the player state's clan events. While the
// description is edited the page watches the visible screen height (the
// soft keyboard) every third frame. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUILabel;
class GUILazySprite;
class GUIListPanel;
class GUIProgressBar;
class GUIPropertySheet;
class GUIRichTextEdit;
class GUISeparator;

class GUIInfoPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIInfoPage> infoPage(std::string const& icon, std::string const& title,
                                                 engine::Size size,
                                                 std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIInfoPage>(icon, title, size, sheet);
    }
    GUIInfoPage(std::string const& icon, std::string const& title, engine::Size size,
                std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIInfoPage() override;
    void init_construct() override;

    // The clan panel's values and the tax block.
    void refresh();
    // The dissolution group for the leader of a clan below the level that
    // cannot be dissolved.
    void showingDissolveFrame();
    // The description buttons for the leader.
    void showingDescripBtns();
    // "Сохранить" and "Отмена" (on) or "Редактировать описание" (off).
    void switchToSaveDescrip(bool on);
    // The stop button and the countdown (on) or the dissolve button (off).
    void switchToDissolving(bool on);
    void refreshDescripText();
    // The description list's height: the room the other blocks leave, or
    // while editing the room above the keyboard.
    void resizeDescripFrame();
    // The description alone (edit) or with the clan panel and dissolution
    // block; `stick` makes the description follow its end (edit) or start.
    void setRichTextEditMode(bool edit, bool stick);
    // Editing ends and the saved description is asked for again.
    void keyboardWasClosed();
    void keyboardWasOpened();
    std::string getDescripString() const;
    void fillDescripList(std::string const& text);

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // The dissolution countdown and the keyboard watch.
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    // The frame counter of the keyboard watch, shared by every page.
    static int& keyboardCheckCounter();

    std::shared_ptr<GUIFrame> const& getClanPanel() const { return clanPanel_; }
    std::shared_ptr<GUIFrame> const& getTaxBlock() const { return taxBlock_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUIFrame> const& getProgressRow() const { return progressRow_; }
    std::shared_ptr<GUILabel> const& getGreenTip() const { return greenTip_; }
    std::shared_ptr<GUILabel> const& getRedTip() const { return redTip_; }
    std::shared_ptr<GUICustomRichTextView> const& getLevelText() const { return levelText_; }
    std::shared_ptr<GUILabel> const& getEmpireLabel() const { return empireLabel_; }
    std::shared_ptr<GUILabel> const& getClanNameLabel() const { return clanNameLabel_; }
    std::shared_ptr<GUIFrame> const& getDescripButtons() const { return descripButtons_; }
    std::shared_ptr<GUIFrame> const& getEditButton() const { return editButton_; }
    std::shared_ptr<GUIFrame> const& getSaveButton() const { return saveButton_; }
    std::shared_ptr<GUIFrame> const& getCancelButton() const { return cancelButton_; }
    // Null unless the page was built for the clan's leader.
    std::shared_ptr<GUIFrame> const& getHideCheckbox() const { return hideCheckbox_; }
    std::shared_ptr<GUIListPanel> const& getDescripList() const { return descripList_; }
    std::shared_ptr<GUIRichTextEdit> const& getDescripEdit() const { return descripEdit_; }
    std::shared_ptr<GUIFrame> const& getDissolveBlock() const { return dissolveBlock_; }
    std::shared_ptr<GUIFrame> const& getDissolveGroup() const { return dissolveGroup_; }
    std::shared_ptr<GUIFrame> const& getDissolveButton() const { return dissolveButton_; }
    std::shared_ptr<GUIFrame> const& getUndissolveButton() const { return undissolveButton_; }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdownLabel_; }
    double getCountdown() const { return countdown_; }

private:
    std::shared_ptr<GUIFrame> createProgressTip(bool green, std::shared_ptr<GUILabel>& label);
    void setDissolutionState_();
    void setHeaderLabel_();
    void showObligations_();
    bool hasClan_() const;
    void toggleHideCheckbox_();

    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    double countdown_ = 0;
    int lastHeight_ = 0;
    int heightBefore_ = 0;
    bool heightChanging_ = false;

    std::shared_ptr<GUIListPanel> mainList_;
    std::shared_ptr<GUIFrame> clanPanel_;
    std::shared_ptr<GUIFrame> leftGroup_;
    std::shared_ptr<GUIFrame> taxBlock_;
    std::shared_ptr<GUIFrame> emblemBlock_;
    std::shared_ptr<GUILazySprite> emblem_;
    std::shared_ptr<GUILabel> empireLabel_;
    std::shared_ptr<GUILabel> clanNameLabel_;
    std::shared_ptr<GUIFrame> rightColumn_;
    std::shared_ptr<GUICustomRichTextView> levelText_;
    std::shared_ptr<GUIFrame> progressRow_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<GUILabel> greenTip_;
    std::shared_ptr<GUILabel> redTip_;

    std::shared_ptr<GUIFrame> descripBlock_;
    std::shared_ptr<GUIFrame> headerRow_;
    std::shared_ptr<GUILabel> headerLabel_;
    std::shared_ptr<GUIFrame> descripButtons_;
    std::shared_ptr<GUIFrame> editButton_;
    std::shared_ptr<GUIFrame> saveButton_;
    std::shared_ptr<GUIFrame> cancelButton_;
    std::shared_ptr<GUIFrame> hideCheckbox_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIListPanel> descripList_;
    std::shared_ptr<GUIRichTextEdit> descripEdit_;

    std::shared_ptr<GUIFrame> dissolveBlock_;
    std::shared_ptr<GUIFrame> dissolveGroup_;
    std::shared_ptr<GUIFrame> dissolveButton_;
    std::shared_ptr<GUIFrame> undissolveButton_;
    std::shared_ptr<GUILabel> countdownLabel_;
};
