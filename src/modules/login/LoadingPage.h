// Modules::Login::Page::Loading::Frame: the login screen's last page, the
// view of the load controller while the game data loads after "enter". A
// line per load item (its caption at the left, its count of files or bytes
// at the right; the current line orange, finished ones olive), an offer to
// load a skippable item later (Evt 383 on Model, once per push) and a gear
// turning in the middle. The controller hands it out as its progress view.
// GL thread.
#pragma once

#include "modules/login/PageBase.h"
#include "resources/loading/LoadItemInterface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class GUILabel;
class GUIListPanel;
class GUISimpleGear;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Loading {

class Frame : public BuiltPage<Frame>, public LoadViewInterface {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    void onResize() override;
    void onNextLoadItemInterface(std::string const& loadText, std::uint64_t totalFilesCount,
                                 std::optional<std::uint64_t> totalFilesSize, bool canSkip,
                                 std::optional<std::string> const& loadingDescription,
                                 std::optional<std::string> const& skipButtonText) override;
    // Ignored before the first item: there is no line to show it on.
    void setLoadProgress(std::uint64_t receivedFileCount,
                         std::optional<std::uint64_t> receivedFilesSize) override;

    void addItemFrame(std::string const& loadText, std::uint64_t totalFilesCount,
                      std::optional<std::uint64_t> totalFilesSize, bool canSkip,
                      std::optional<std::string> const& loadingDescription,
                      std::optional<std::string> const& skipButtonText);
    // "%.2f %s/%.2f %s" in b, kb, mb or gb when the size is known, else
    // "%i/%i" of the files.
    static std::string getProgressLabelText(std::uint64_t received, std::uint64_t total,
                                            std::optional<std::uint64_t> receivedBytes,
                                            std::optional<std::uint64_t> totalBytes);

    std::shared_ptr<GUIListPanel> const& getItemList() const { return itemList_; }
    std::shared_ptr<GUIFrame> const& getOfferFrame() const { return offerFrame_; }
    std::shared_ptr<GUILabel> const& getCurrentProgressLabel() const { return progressLabel_; }

private:
    void setupWidgets() override;

    std::shared_ptr<GUIFrame> offerFrame_;
    std::shared_ptr<GUIListPanel> itemList_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUILabel> progressLabel_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::uint64_t totalFiles_ = 0;
    std::optional<std::uint64_t> totalBytes_;
    std::string caption_;
};

} // namespace Modules::Login::Page::Loading
