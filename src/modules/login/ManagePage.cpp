/*
 * Builds the account page from the bottom up as a button row, a separator, a space frame and the
 * option list, and sends a password change through the controller. Frame::setupWidgets makes the
 * password panel and its select button; the button's action shows the panel and then runs the
 * refit, which gives the space frame the height the column has left. The fields report keyboard
 * events to the option frame, which changes visibility and runs the same refit. The action button
 * reads the two fields by position, so it depends on the order of the row builders.
 */
#include "modules/login/ManagePage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "modules/login/LoginFrame.h"
#include "network/shards/Shards.h"

namespace Modules::Login::Page::Manage {

namespace Detail {

SelectableButtonAndFrameFrame::SelectableButtonAndFrameFrame(std::string text,
                                                             OptionFrames optionFrames,
                                                             std::function<void()> update)
    : text_(std::move(text)), optionFrames_(std::move(optionFrames)), update_(std::move(update)) {}

void SelectableButtonAndFrameFrame::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    setIsVisible(selected);
}

// The fields' events arrive here because createSeletableButtonAndSelectableFrameFrame makes this
// frame their delegate. The sender and the ids are ignored, so each of the option's fields has the
// same effect.
void SelectableButtonAndFrameFrame::onWidgetAction(GUIWidget*, int, int evt, WidgetParam) {
    if (evt == EvtTextEditAttach)
        showOnlyMe();
    else if (evt == EvtTextEditDetach)
        setIsVisibleForSelectableFrame(true);
}

// The list includes this option, so it is hidden with the rest and must be shown again after the
// loop. With three options, the second one's call hides all three and then shows the second. The
// update runs last, to measure what is finally visible.
void SelectableButtonAndFrameFrame::showOnlyMe() {
    if (optionFrames_)
        for (auto const& weak : *optionFrames_)
            if (auto option = weak.lock()) option->setIsVisible(false);
    setIsVisible(true);
    if (update_) update_();
}

void SelectableButtonAndFrameFrame::setIsVisibleForSelectableFrame(bool visible) {
    if (optionFrames_)
        for (auto const& weak : *optionFrames_)
            if (auto option = weak.lock()) option->setIsVisible(visible);
    if (update_) update_();
}

std::shared_ptr<GUIFrame> createButtonsFrame(int width, FrameBase* frameBase) {
    // Turns a step on the controller into a button action that does nothing without one. The plain
    // pointer is captured, so the controller must outlive the row's buttons.
    auto call = [frameBase](auto step) {
        return [frameBase, step] {
            if (frameBase) step(*frameBase);
        };
    };
    auto [row, left, right] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(frameBase),
        std::make_tuple(Morvik::translate("Настройки игры"),
                        call([](FrameBase& base) { base.setToGameSettingsPage(); }), false),
        false);
    return row;
}

// The order here is the order of the fields: the old password lands in slot 0 and the new one in
// slot 1, where createChangePasswordSelectableFrame reads them. The caption is kept as a pointer
// to a literal and translated when the row is built.
std::vector<RowBuilder> getChangePasswordCreateInputFrameFunctions() {
    auto password = [](char const* caption) -> RowBuilder {
        return [caption](std::shared_ptr<GUITextEdit>& edit, int rowWidth, int fieldWidth) {
            return Page::Detail::setupPasswordInputFrame(edit, rowWidth, fieldWidth,
                                                         Morvik::translate(caption));
        };
    };
    return {password("Старый пароль"), password("Новый пароль")};
}

SelectableFrame createSelectableFrame(int width, int spacing, std::vector<RowBuilder> const& rows,
                                      std::string const& buttonTitle) {
    auto panel = GUIFrame::frame();
    panel->setIsAutoHeight(true);
    panel->setWidth(width);
    panel->setLayout(GUIFrame::LayoutRow, spacing);
    panel->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    int const margin = xy(20);
    panel->setClientMargin(margin, margin, margin, margin);
    panel->addTileset(
        ::Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/login/panel_light_yellow_"));
    auto button =
        Page::Detail::createDefaultButton(xy(290), buttonTitle, Gui::Default::Font::largeFont());
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    column->setIsAutoHeight(true);
    panel->addWidget(column);
    panel->addWidget(button);
    // Both children must be in the panel first: the column takes the width the button leaves, and
    // the builders below read that width for their rows.
    Gui::Layout::setWidgetWidthToMax(column.get());

    Fields fields;
    std::vector<std::shared_ptr<GUIFrame>> made;
    for (auto const& build : rows) {
        // Each builder gets a reference into the vector, which the next emplace_back may
        // invalidate, so it has to fill the slot before it returns.
        fields.emplace_back();
        made.push_back(build(fields.back(), column->getClientWidth(), xy(490)));
    }
    // The column stacks from the bottom: the first row goes on top.
    for (auto it = made.rbegin(); it != made.rend(); ++it) column->addWidget(*it);
    return {panel, std::move(fields), button};
}

SelectableFrame createChangePasswordSelectableFrame(int, int, FrameBase* frameBase,
                                                    SelectableFrame const& frame) {
    auto const& [panel, fields, button] = frame;
    // Weak, so the button's action does not keep the edits alive; with fewer than two fields both
    // stay empty and a push sends nothing.
    std::weak_ptr<GUITextEdit> oldField, newField;
    if (fields.size() >= 2) {
        oldField = fields[0];
        newField = fields[1];
    }
    button->setAction([frameBase, oldField, newField] {
        auto oldEdit = oldField.lock();
        auto newEdit = newField.lock();
        if (!frameBase || !oldEdit || !newEdit) return;
        // Nothing is checked here: the service answers empty or equal ones.
        frameBase->actionChangePassword(
            oldEdit->getString(), newEdit->getString(),
            Morvik::Shard::Default::getDescriptions().getPrimaryShardCode());
        Page::Detail::hideKeyboard();
    });
    return frame;
}

std::shared_ptr<Page::Detail::TextButton>
createSelectButton(std::shared_ptr<GUIFrame> const& selectRow, Selectables const& selectables,
                   std::string const& title, std::shared_ptr<GUIWidget> const& selectable,
                   int width, std::function<void()> const& onSelect) {
    auto button =
        Page::Detail::createDefaultSelectableButton(width, title, Gui::Default::Font::largeFont());
    std::weak_ptr<GUIWidget> own = selectable;
    // The action shares the list instead of copying its entries, so it also hides panels added
    // after this button was made. The listed panels go off before the button's own comes on, and
    // onSelect runs once visibility is settled.
    button->setAction([own, selectables, onSelect] {
        if (selectables)
            for (auto const& other : *selectables)
                if (other) other->setIsVisible(false);
        if (auto panel = own.lock()) panel->setIsVisible(true);
        if (onSelect) onSelect();
    });
    if (selectables) selectables->push_back(selectable);
    if (selectable) selectable->setIsVisible(false);
    // Without a select row the caller has to place the button itself, as
    // createSelectableWidgetFrame does by handing it to the option frame.
    if (selectRow) selectRow->addWidget(button);
    return button;
}

std::shared_ptr<SelectableButtonAndFrameFrame> createSeletableButtonAndSelectableFrameFrame(
    OptionFrames const& optionFrames, int width, std::shared_ptr<GUIFrame> const& panel,
    std::shared_ptr<GUIWidget> const& selectButton, Fields const& fields,
    std::function<void()> const& update, std::string const& text) {
    auto option = Morvik::create<SelectableButtonAndFrameFrame>(text, optionFrames, update);
    // The select button overlaps the panel's top edge.
    option->setLayout(GUIFrame::LayoutColumn, xy(-10));
    option->setLayoutAnchor(AnchorTop | AnchorLeft);
    option->setIsAutoHeight(true);
    option->setWidth(width);
    option->addWidget(panel);
    option->addWidget(selectButton);
    for (auto const& field : fields)
        if (field) field->setDelegate(option.get(), 0);
    // The option already holds this list, so once it is added here it finds itself among the
    // entries it hides and shows.
    if (optionFrames) optionFrames->push_back(option);
    return option;
}

std::shared_ptr<GUIFrame>
createSelectableWidgetFrame(std::shared_ptr<Page::Detail::TextButton>& selectButton, int width,
                            int spacing, std::shared_ptr<GUIFrame> const& selectRow,
                            Selectables const& selectables, FrameBase* frameBase,
                            std::function<void()> const& onSelect) {
    auto outer = GUIFrame::frame();
    outer->setLayout(GUIFrame::LayoutColumn, 0);
    outer->setLayoutAnchor(AnchorTop | AnchorLeft);
    outer->setIsAutoHeight(true);
    outer->setWidth(width);
    auto panel = createChangePasswordSelectableFrame(
        width, spacing, frameBase,
        createSelectableFrame(width, spacing, getChangePasswordCreateInputFrameFunctions(),
                              Morvik::translate("Изменить")));
    auto const& [frame, fields, button] = panel;
    selectButton = createSelectButton(selectRow, selectables, Morvik::translate("Изменить пароль"),
                                      frame, outer->getClientWidth(), onSelect);
    auto options = std::make_shared<std::vector<std::weak_ptr<GUIFrame>>>();
    outer->addWidget(createSeletableButtonAndSelectableFrameFrame(
        options, outer->getClientWidth(), frame, selectButton, fields, onSelect, ""));
    return outer;
}

} // namespace Detail

std::string Frame::getTitleText() {
    return Morvik::translate("Управление аккаунтом");
}

void Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const width = getClientWidth();
    spaceFrame_ = GUIFrame::frame();
    auto selectables = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>();
    auto separator = Page::Detail::createSeparator(width);
    // The refit outlives no page: it holds the space frame weakly.
    std::weak_ptr<GUIFrame> space = spaceFrame_;
    auto refit = [space] {
        if (auto frame = space.lock()) Gui::Layout::setWidgetHeightToMax(frame.get());
    };
    optionsFrame_ = Detail::createSelectableWidgetFrame(selectButton_, width, xy(20), nullptr,
                                                        selectables, getLoginFrameBase(), refit);
    auto row = Detail::createButtonsFrame(width, getLoginFrameBase());
    // The refit needs the space frame in the filled column, so all four widgets go in before the
    // push below runs it.
    addWidget(row);
    addWidget(separator);
    addWidget(spaceFrame_);
    addWidget(optionsFrame_);
    // The password panel shows from the start.
    selectButton_->onWidgetAction(selectButton_.get(), 0, EvtWidgetPush, {});
}

void Frame::onResize() {
    // The page's size comes first, since setupWidgets builds to the client width. The old widgets
    // must leave before the new set is added, or the column would hold both.
    PageBase::onResize();
    removeAllWidgets(false);
    setupWidgets();
}

} // namespace Modules::Login::Page::Manage
