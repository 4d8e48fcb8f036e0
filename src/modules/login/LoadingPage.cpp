/*
 * Shows the progress of the data load as a growing list, one line for each load item.
 * setupWidgets() builds an empty list, a hidden offer box and a gear; onNextLoadItemInterface()
 * then recolours the finished line and has addItemFrame() append the next. Only the newest line is
 * live: captionLabel_ and progressLabel_ point at it, and setLoadProgress() rewrites its text
 * against the totals stored when the item began. A push on the offer's button hides the offer and
 * schedules EvtSkipLoadItem on Model; the page itself skips nothing.
 */
#include "modules/login/LoadingPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/LoginFrame.h"

#include <cstdio>

namespace Modules::Login::Page::Loading {

namespace {

// A size as a value and its unit.
std::pair<double, char const*> scaled(std::uint64_t bytes) {
    // The steps are powers of 1024 with strict limits: 1023 stays in b, 1024 becomes 1.00 kb and
    // 1048576 becomes 1.00 mb. gb is the last unit, so larger sizes just give larger numbers.
    constexpr double kb = 1024.0, mb = kb * 1024, gb = mb * 1024;
    if (bytes < 1024) return {double(bytes), "b"};
    if (bytes < (1u << 20)) return {double(bytes) / kb, "kb"};
    if (bytes < (1u << 30)) return {double(bytes) / mb, "mb"};
    return {double(bytes) / gb, "gb"};
}

} // namespace

std::string Frame::getTitleText() {
    return Morvik::translate("Загрузка");
}

void Frame::setupWidgets() {
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    itemList_ = GUIListPanel::listPanel(false, false);
    itemList_->setWidthAndHeight(getClientWidth(), 0);
    itemList_->setStickMode(GUIListPanel::StickEnd);
    offerFrame_ = GUIFrame::frame();
    offerFrame_->setLayout(LayoutColumn, int(XY(20)));
    offerFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    offerFrame_->setIsAutoHeight(true);
    offerFrame_->setWidth(getClientWidth());
    // Hidden until an item that can be skipped arrives.
    offerFrame_->setIsVisible(false);
    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(offerFrame_);
    addWidget(itemList_);
    addWidget(gear_);
    Gui::Layout::setWidgetHeightToMax(itemList_.get());
}

void Frame::onResize() {
    PageBase::onResize();
    // Both are null until setupWidgets() has run, and a resize may come earlier. The gear is
    // centred by hand, so each resize must move it.
    if (gear_) gear_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    if (itemList_) Gui::Layout::setWidgetHeightToMax(itemList_.get());
}

void Frame::onNextLoadItemInterface(std::string const& loadText, std::uint64_t totalFilesCount,
                                    std::optional<std::uint64_t> totalFilesSize, bool canSkip,
                                    std::optional<std::string> const& loadingDescription,
                                    std::optional<std::string> const& skipButtonText) {
    // The labels still belong to the previous item here; once addItemFrame() has run they point at
    // the new one, so the recolouring must come first. Before the first item there is nothing to
    // recolour.
    if (progressLabel_) {
        engine::Color3B const& done = Gui::Default::Color("oliveDrab");
        if (captionLabel_) captionLabel_->setColor(done);
        progressLabel_->setColor(done);
    }
    addItemFrame(loadText, totalFilesCount, totalFilesSize, canSkip, loadingDescription,
                 skipButtonText);
}

void Frame::addItemFrame(std::string const& loadText, std::uint64_t totalFilesCount,
                         std::optional<std::uint64_t> totalFilesSize, bool canSkip,
                         std::optional<std::string> const& loadingDescription,
                         std::optional<std::string> const& skipButtonText) {
    caption_ = loadText;
    auto line = GUIFrame::frame();
    line->setWidth(itemList_->getClientWidth());
    line->setLayout(LayoutStretchRow, 0);
    line->setLayoutAnchor(AnchorTop | AnchorLeft);
    line->setIsAutoHeight(true);
    engine::Color3B const& current = Gui::Default::Color("darkOrange");
    captionLabel_ =
        GUILabel::labelWithString(loadText, Gui::Default::Font::normalFont(), 0, 0, false);
    captionLabel_->setColor(current);
    auto captionRow = GUIFrame::frameAuto();
    captionRow->setLayout(LayoutRow, 0);
    captionRow->setLayoutAnchor(AnchorTop | AnchorLeft);
    captionRow->addWidget(captionLabel_);
    // Kept because later progress reports carry only the received figures.
    totalFiles_ = totalFilesCount;
    totalBytes_ = totalFilesSize;
    progressLabel_ = GUILabel::labelWithString(
        getProgressLabelText(0, totalFilesCount, std::uint64_t(0), totalFilesSize),
        Gui::Default::Font::normalFont(), 0, 0, false);
    progressLabel_->setColor(current);

    // Each item starts with an empty box, so no button or text of an earlier offer remains.
    offerFrame_->removeAllWidgets();
    if (canSkip) {
        auto description = GUILabel::labelWithString(
            loadingDescription
                ? *loadingDescription
                : Morvik::translate(
                      "Рекомендуем загружать все обновления для более комфортной игры."),
            Gui::Default::Font::largeFont(), offerFrame_->getClientWidth(), 1, false);
        description->setColor(Gui::Default::Color("standart"));
        auto button = Gui::Default::Button::createThinButtonFrame(
            skipButtonText ? *skipButtonText : Morvik::translate("Загрузить обновления позже"));
        // The button sits inside offerFrame_, so a strong pointer in its action would form a cycle
        // and keep both alive.
        std::weak_ptr<GUIFrame> offer = offerFrame_;
        button->setAction([offer] {
            if (auto frame = offer.lock()) frame->setIsVisible(false);
            Model::sharedInstance()->scheduleEvent(EvtSkipLoadItem, {});
        });
        offerFrame_->addWidget(button);
        offerFrame_->addWidget(description);
        offerFrame_->setIsVisible(true);
    } else {
        offerFrame_->setIsVisible(false);
    }
    // The offer has just been shown or hidden, so the height of the list is worked out anew.
    Gui::Layout::setWidgetHeightToMax(itemList_.get());
    line->addWidget(captionRow);
    line->addWidget(progressLabel_);
    itemList_->addListItem(line);
}

void Frame::setLoadProgress(std::uint64_t receivedFileCount,
                            std::optional<std::uint64_t> receivedFilesSize) {
    if (!progressLabel_) return;
    progressLabel_->setString(
        getProgressLabelText(receivedFileCount, totalFiles_, receivedFilesSize, totalBytes_));
}

std::string Frame::getProgressLabelText(std::uint64_t received, std::uint64_t total,
                                        std::optional<std::uint64_t> receivedBytes,
                                        std::optional<std::uint64_t> totalBytes) {
    // Without a total size the files are counted, so 3 of 12 gives 3/12 and receivedBytes is
    // ignored.
    if (!totalBytes) return std::to_string(received) + '/' + std::to_string(total);
    char text[96];
    auto const [got, gotUnit] = scaled(receivedBytes.value_or(0));
    // Each side picks its own unit: 1536 of 3145728 bytes reads 1.50 kb/3.00 mb. An unknown
    // received size counts as 0.
    auto const [all, allUnit] = scaled(*totalBytes);
    std::snprintf(text, sizeof text, "%.2f %s/%.2f %s", got, gotUnit, all, allUnit);
    return text;
}

} // namespace Modules::Login::Page::Loading
