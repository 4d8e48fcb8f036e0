// Gui::Book::Trends::Page: the spell book's overview tab, once for the hero
// and, when the player has a dragon form, once for the dragon form (its
// class and its dragon-form spells). One panel per school open to the class
// (Trends::PageItem: the title with the rank, the mastery bar and a row of
// five cells with the player's spells); tapping a panel opens the school's
// tab. Without learnt spells it sends the player to the mentor; without a
// matching school it explains that worn items give the class and offers two
// help pages. Rebuilt on every load. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/core/ButtonLayers.h"
#include "gui/windows/character/BookDetail.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class DmgType;
class GUICustomRichTextView;
class GUIListPanel;
class Spell;

namespace Gui::Book::Trends {

// One school's panel.
class PageItem : public GUIFrame {
public:
    static constexpr engine::Color3B kProgressColor{255, 153, 0};

    PageItem(DmgType const* school, int width, int height, bool dragonForm);
    ~PageItem() override;
    void init_construct() override;

    DmgType const* getDmgType() const { return school_; }
    std::shared_ptr<GUIFrame> const& getCellRow() const { return cellRow_; }
    // The title label's text ("title" and the rank's numeral).
    std::string const& getTitleText() const { return titleText_; }

private:
    void setupWidgets_(int height);
    std::shared_ptr<GUIFrame> createTopFrame_() const;
    std::shared_ptr<GUIFrame>
    createItemsFrameFrame_(Gui::Book::Detail::SpellProgressData const& progress,
                           engine::Color3B const& color);
    void buildItem_(int width, Spell const* spell, Spell const* nextSpell, int rank,
                    engine::Color3B const& color);
    void buildEmptyItem_(int width);

    DmgType const* school_;
    int height_;
    bool dragonForm_;
    std::string titleText_;
    std::shared_ptr<GUIFrame> cellRow_;
};

using PushablePageItem = Gui::Button::ActionAdapter::Widget<PageItem>;

class Page : public GUIPropertyPage {
public:
    Page(Gui::Book::Detail::WindowBase* window, bool dragonForm);
    ~Page() override;

    void onLoad() override;
    void onUnload() override {}
    void clear();

    bool getIsDragonForm() const { return dragonForm_; }
    // The schools the overview lists, lowest "code" first (equal codes in
    // id order).
    void getValidDmgTypePtrs(std::list<DmgType const*>& schools) const;
    static int getItemHeight(std::list<DmgType const*> const& schools, GUIListPanel const& list);

    // What the last load showed: the list (null when not shown) and the
    // explanation (empty when none).
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return shownList_; }
    std::string const& getEmptyText() const { return emptyText_; }
    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttonsFrame_; }

private:
    void setupWidges_();
    std::shared_ptr<GUIFrame> createEmptyTextFrame_() const;
    std::shared_ptr<GUICustomRichTextView> createEmptyText_(GUIFrame const& frame) const;
    std::shared_ptr<GUIListPanel> createListPanel_() const;
    static void setupPageItems_(std::list<DmgType const*> const& schools,
                                Gui::Book::Detail::WindowBase* window, GUIListPanel& list,
                                int width, int height, bool dragonForm);
    std::shared_ptr<GUIFrame> createButtonsFrame_() const;

    Gui::Book::Detail::WindowBase* window_;
    bool dragonForm_;
    std::shared_ptr<GUIListPanel> shownList_;
    std::shared_ptr<GUIFrame> buttonsFrame_;
    std::string emptyText_;
};

} // namespace Gui::Book::Trends
