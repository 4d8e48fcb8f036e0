// Modules::Log::Window: the in-game log console over the screen's lower left
// corner. Open, it lists the logger's records (a LogRecordsProvider) under a
// "CLOSE LOG" button, with the memory of the application and of the log,
// filter buttons per level, "pause", "clear" and "SEND LOG", which mails the
// whole log to the signed-in account's address. Closed, it is a small "L"
// button, or nothing until Evt 272 shows that button. Its texts are English
// debug texts, not translated. GL thread only.
#pragma once

#include "gui/controls/GUISmallFrames.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>

class GUILabel;
class GUIVirtualizedListPanel;
class LogRecordsProvider;

namespace Modules::Log {

class Window : public GUIFrame {
public:
    using Button = Gui::Button::ActionAdapter::Widget<GUIFilledRect>;

    Window(std::shared_ptr<LogRecordsProvider> const& provider, int width, int height);
    ~Window() override;

    void init_construct() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    bool getIsOpened() const { return opened_; }
    void setIsOpened(bool opened);
    bool getIsShown() const { return shown_; }

    // Every record from the newest: its title, ":\n\t" and its description
    // when it has a title, then a line break.
    std::string getLogString() const;
    void sendLog(std::shared_ptr<GUIWidget> const& pressed);

    void setupWidgets();
    void setupOpenCloseButtonFrame();
    void updateOpenCloseButtonFrame();
    void setupMainFrame() { updateMainFrame(); }
    void updateMainFrame();
    void updateSizes();
    void createInfoFrame();
    void addFilterButton(int level, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    std::shared_ptr<Button> const& getOpenCloseButton() const { return openClose_; }
    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }
    std::shared_ptr<GUIFrame> const& getInfoFrame() const { return infoFrame_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getLogLabel() const { return logLabel_; }
    std::shared_ptr<GUILabel> const& getMemoryLabel() const { return memoryLabel_; }

protected:
    std::string getStatusString_() const;
    std::string getMemoryString_() const;
    void updateMemory_(float dt);

private:
    std::shared_ptr<Button> makeButton_(std::string const& text, engine::Color3B color,
                                        std::uint8_t opacity, std::function<void()> action);

    int width_;
    int height_;
    bool opened_ = false;
    bool shown_ = false;
    std::shared_ptr<Button> openClose_;
    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUIFrame> infoFrame_;
    std::shared_ptr<GUIFilledRect> background_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<LogRecordsProvider> provider_;
    std::shared_ptr<GUILabel> logLabel_;
    std::shared_ptr<GUILabel> memoryLabel_;
    std::uint64_t currentMemory_ = 0;
    std::uint64_t peakMemory_ = 0;
};

} // namespace Modules::Log
