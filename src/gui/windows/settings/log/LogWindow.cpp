/*
 * Draws the in-game log overlay: a small corner button that opens into a full window with the
 * record list, a memory readout and the action and filter buttons. The open flag and the shown
 * flag decide the size and visibility, and a change of the open flag tears down the main frame and
 * builds it again. The list widget outlives these rebuilds, while the labels exist only inside an
 * open frame, so code that updates them tests for null. Records, pause and filters live in the
 * provider; the buttons change them there and the list follows its resets.
 */
#include "gui/windows/settings/log/LogWindow.h"

#include "app/bus/Model.h"
#include "app/diagnostics/Logger.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/PlatformMailSender.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Create.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Modules::Log {

namespace {

constexpr char kFont[] = "static/data/font/normal_outlined.fnt";
constexpr char kLargeFont[] = "static/data/font/large.fnt";
constexpr int kTopLeft = AnchorTop | AnchorLeft;
constexpr int kTopRight = AnchorTop | AnchorRight;
constexpr int kCentre = AnchorCenterX | AnchorCenterY;
constexpr int kRightMiddle = AnchorRight | AnchorCenterY;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr double kMegabyte = 1048576.0;

// Shared by every log window: it starts past the reading interval, so the
// first frame reads at once.
float memoryClock = 6;

} // namespace

Window::Window(std::shared_ptr<LogRecordsProvider> const& provider, int width, int height)
    : GUIFrame(width, height), width_(width), height_(height), provider_(provider) {}

Window::~Window() = default;

void Window::init_construct() {
    GUIFrame::init_construct();
    setIsTransparent(false);
    setupWidgets();
    Model::sharedInstance()->addEventListener(EvtLogRecord, this);
    Model::sharedInstance()->addEventListener(EvtLogButton, this);
}

// An empty text yields a button without children, to which the caller adds its own label. With a
// text, the label is child 0, which the pause button relies on to change its wording.
std::shared_ptr<Window::Button> Window::makeButton_(std::string const& text, engine::Color3B color,
                                                    std::uint8_t opacity,
                                                    std::function<void()> action) {
    auto button = Morvik::create<Button>(std::move(action));
    button->setColor(color);
    button->setOpacity(opacity);
    button->setLayout(LayoutColumn, 0);
    button->setLayoutAnchor(kCentre);
    if (!text.empty())
        button->addWidget(GUILabel::labelWithStringEx(text, kFont, 0, 1, false, false, 0));
    return button;
}

void Window::setupWidgets() {
    background_ = GUIFilledRect::fillRect(kBlack, 178);
    background_->setWidthAndHeight(width_, height_);
    background_->setIsPined(true);
    addWidget(background_);
    background_->setPosition(0, 0, AnchorDefault);
    background_->setIsVisible(false);

    setupOpenCloseButtonFrame();
    updateMainFrame();
    addWidget(openClose_);

    // Rows are built to the provider's record width, so it is set before the list exists and can
    // ask for any.
    if (provider_) provider_->setRecordWidth(getClientWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, 10, 10, 10, false, false);
    // Run again now that there is a list, so that a window that is already open gets it into its
    // frame.
    updateMainFrame();
    updateSizes();
}

void Window::setupOpenCloseButtonFrame() {
    // The button stays disabled while the switch rebuilds its label and size, so it takes no
    // further press halfway through.
    openClose_ = makeButton_({}, kRed, 255, [this] {
        openClose_->setIsEnabled(false);
        setIsOpened(!opened_);
        openClose_->setIsEnabled(true);
    });
    updateOpenCloseButtonFrame();
}

void Window::updateOpenCloseButtonFrame() {
    openClose_->removeAllWidgets();
    auto label =
        GUILabel::labelWithStringEx(opened_ ? "CLOSE LOG" : "L", kLargeFont, 0, 1, false, false, 0);
    label->setColor(kWhite);
    openClose_->setLayout(LayoutColumn, 0);
    openClose_->setLayoutAnchor(kCentre);
    // Open, the width follows the longer caption; closed, the button is a fixed square at about a
    // quarter of full opacity (64 of 255).
    openClose_->setIsAutoWidth(opened_);
    if (opened_) {
        openClose_->setClientMargin(xy(10), 0, xy(10), 0);
        openClose_->setOpacity(255);
        openClose_->open();
    } else {
        openClose_->setClientMargin(0, 0, 0, 0);
        openClose_->setOpacity(64);
    }
    openClose_->setIsPined(true);
    openClose_->addWidget(label);
    openClose_->setWidthAndHeight(xy(75), xy(75));
    openClose_->setPosition(0, getClientHeight(), kTopLeft);
}

void Window::setIsOpened(bool opened) {
    opened_ = opened;
    // The full size comes first even when closing, because the button and the main frame are
    // placed from the client size. The last call then shrinks a closed window.
    setWidthAndHeight(width_, height_);
    setPosition(0, height_, kTopLeft);
    updateOpenCloseButtonFrame();
    updateMainFrame();
    updateSizes();
}

// Three states: open takes the full size, closed but shown shrinks to the button, and closed and
// not shown becomes 0 by 0 and invisible. The background follows the open flag alone.
void Window::updateSizes() {
    setPosition(0, height_, kTopLeft);
    if (opened_) {
        setWidthAndHeight(width_, height_);
        setIsVisible(true);
    } else if (shown_ && openClose_) {
        setWidthAndHeight(openClose_->getWidth(), openClose_->getHeight());
        // The button hangs from the top edge, which has just moved with the new height, so its
        // position is set again.
        openClose_->setPosition(0, getClientHeight(), kTopLeft);
        setIsVisible(true);
    } else {
        setWidthAndHeight(0, 0);
        setIsVisible(false);
    }
    if (background_) background_->setIsVisible(opened_);
}

void Window::updateMainFrame() {
    if (mainFrame_) {
        // The list is taken out before its parent is dropped, since it goes into the next main
        // frame with its provider link intact.
        if (list_) mainFrame_->removeWidget(list_, false);
        removeWidget(mainFrame_);
    }
    // Empty pointers tell the event and frame handlers that there is no label to update while the
    // window is closed.
    mainFrame_.reset();
    infoFrame_.reset();
    logLabel_.reset();
    memoryLabel_.reset();
    if (!opened_) return;

    mainFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    // The margin is as high as the open/close button, which keeps the list clear of it.
    mainFrame_->setClientMargin(0, 0, 0, openClose_ ? openClose_->getHeight() : 0);
    mainFrame_->setIsPined(true);
    addWidget(mainFrame_);
    mainFrame_->setPosition(0, 0, AnchorDefault);

    createInfoFrame();
    infoFrame_->setIsPined(true);
    infoFrame_->setPosition(mainFrame_->getWidth(), mainFrame_->getHeight(), kTopRight);
    if (list_) {
        list_->setWidthAndHeight(mainFrame_->getClientWidth(), mainFrame_->getClientHeight());
        mainFrame_->addWidget(list_);
    }
    mainFrame_->addWidget(infoFrame_);
}

void Window::createInfoFrame() {
    infoFrame_ = GUIFrame::frame(xy(240), 0);
    infoFrame_->setLayout(LayoutColumn, xy(10));
    infoFrame_->setLayoutAnchor(kRightMiddle);
    infoFrame_->setIsAutoHeight(true);

    auto row = GUIFrame::frame();
    row->setLayout(LayoutRow, xy(10));
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);
    // The readout stays blank until a first memory reading has been taken.
    memoryLabel_ = GUILabel::labelWithStringEx(
        currentMemory_ || peakMemory_ ? getMemoryString_() : "", kFont, 0, 0, false, false, 0);
    logLabel_ = GUILabel::labelWithStringEx(getStatusString_(), kFont, 0, 0, false, false, 0);
    row->addWidget(memoryLabel_);
    row->addWidget(logLabel_);

    int const width = infoFrame_->getClientWidth();
    auto send = makeButton_("SEND LOG", kGrey, 192, [this] { sendLog(openClose_); });
    auto pause = makeButton_("pause", kGrey, 192, {});
    // The action gets a plain pointer because a shared one, stored inside the button's own action,
    // would keep the button alive forever. The action belongs to the button, so the pointer holds
    // whenever it is pressed.
    GUIWidget* pauseButton = pause.get();
    pause->setAction([this, pauseButton] {
        if (!provider_) return;
        provider_->setPaused(!provider_->getPaused());
        auto* frame = static_cast<GUIFrame*>(pauseButton);
        if (frame->getWidgetCount() > 0)
            if (auto* label = dynamic_cast<GUILabel*>(frame->getWidget(0).get()))
                label->setString(provider_->getPaused() ? "unpause" : "pause");
    });
    auto clear = makeButton_("clear", kGrey, 192, [this] {
        if (!provider_) return;
        provider_->onClear();
        // Clearing the provider does not notify anyone, so the list is told to reset here.
        if (list_) list_->onCollectionChanged(CollectionChangesListener<int>::ChangeReset, {});
    });
    for (auto const& button : {send, pause, clear}) button->setWidthAndHeight(width, xy(80));
    // The provider keeps its pause when the window closes, so a newly built button has to take its
    // wording from there.
    if (provider_ && provider_->getPaused())
        if (auto* label = dynamic_cast<GUILabel*>(pause->getWidget(0).get()))
            label->setString("unpause");

    // The filter buttons built next all start black, meaning off, so the provider's set is emptied
    // to agree with them.
    if (provider_) provider_->clearLevelFilters();
    for (auto const& [level, color] : Morvik::Log::Default::getLogger().getLevels())
        addFilterButton(level, color.r, color.g, color.b);
    infoFrame_->addWidget(send);
    infoFrame_->addWidget(clear);
    infoFrame_->addWidget(pause);
    infoFrame_->addWidget(row);
}

void Window::addFilterButton(int level, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    engine::Color3B const color{red, green, blue};
    auto button = makeButton_({}, kBlack, 192, {});
    auto label = GUILabel::labelWithStringEx("filter", kFont, 0, 1, false, false, 0);
    label->setColor(color);
    label->setOpacity(192);
    button->addWidget(label);
    button->setWidthAndHeight(xy(240), xy(80));
    GUIFilledRect* rect = button.get();
    GUILabel* text = label.get();
    auto const id = static_cast<Morvik::Log::LevelId>(level);
    // The background colour is the switch's state. For a red level, the first press turns black to
    // red with white text and adds the level; the second turns it black again with red text and
    // removes it. With red and another level on, records of both show, and with none on, every
    // record does.
    button->setAction([this, rect, text, color, id] {
        engine::Color3B const now = rect->GUIWidget::getColor();
        bool const black = now.r == 0 && now.g == 0 && now.b == 0;
        rect->GUIWidget::setColor(black ? color : kBlack);
        text->setColor(black ? kWhite : color);
        if (!provider_) return;
        if (black)
            provider_->addLevelFilter(id);
        else
            provider_->removeLevelFilter(id);
    });
    infoFrame_->addWidget(button);
}

void Window::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtLogButton) {
        shown_ = !shown_;
        updateSizes();
    } else if (evt == EvtLogRecord) {
        // The total grows even while the provider is paused, so the label is refreshed for each
        // record announced.
        if (logLabel_) logLabel_->setString(getStatusString_());
    }
    GUIFrame::onEvent(evt, sender, data);
}

void Window::clientUpdate(float dt) {
    updateMemory_(dt);
    GUIFrame::clientUpdate(dt);
}

void Window::updateMemory_(float dt) {
    memoryClock += dt;
    // Reading the memory on every frame is avoided: the clock must pass 2 before the next reading
    // and then starts again from 0. Its initial 6 lets the first call through.
    if (memoryClock <= 2) return;
    currentMemory_ = MorvikPlatforms::getApplicationResidentMemory();
    if (currentMemory_ > peakMemory_) {
        // The peak only rises. Readings of 100, 150 and 120 MiB leave the label at 120.00(150.00).
        peakMemory_ = currentMemory_;
    } else if (currentMemory_ == 0) {
        memoryClock = 0;
        return;
    }
    if (memoryLabel_) memoryLabel_->setString(getMemoryString_());
    memoryClock = 0;
}

std::string Window::getStatusString_() const {
    double const used = provider_ ? static_cast<double>(provider_->getUsedMemory()) : 0;
    // For example, 1572864 bytes divided by 1048576 show as 1.50Mb; without a provider it is
    // 0.00Mb.
    return Morvik::format("Log: %.2fMb", used / kMegabyte);
}

std::string Window::getMemoryString_() const {
    return Morvik::format("Mem: %.2f(%.2f)Mb", static_cast<double>(currentMemory_) / kMegabyte,
                          static_cast<double>(peakMemory_) / kMegabyte);
}

std::string Window::getLogString() const {
    std::string text;
    if (!provider_) return text;
    // Newest first: a record titled "Net" with the description "ok" becomes "Net:", a new line, a
    // tab and "ok", then a line end.
    provider_->forEachRecord([&](Morvik::Log::Record const& record) {
        std::string const& title = *record.getTitleSharedPtr();
        text += title;
        if (!title.empty()) text += ":\n\t" + record.getDescription();
        text += "\n";
    });
    return text;
}

void Window::sendLog(std::shared_ptr<GUIWidget> const&) {
    setIsOpened(false);
    std::string const log = getLogString();
    UserVO const& user = World::sharedInstance().user();
    // One reading of the clock serves both the body and the attachment's name, so the two agree.
    // The name uses whole seconds: 12.9 is floored to 12.
    double const now = Morvik::Network::Default::getTime();
    std::string body = Morvik::format("userId: %ld; username: %s; level: %ld; time: %f\n",
                                      static_cast<long>(user.getId()), user.getNick(),
                                      static_cast<long>(user.getLevel()), now);
    body += Morvik::format("device: %s\n", MorvikPlatforms::getDeviceInfo());
    body += Morvik::format("game_version: %s\n", MorvikPlatforms::getBundleVersion());
    body += Morvik::format("platform: %s\n", MorvikPlatforms::getPlatformName());
    body += Morvik::format("lang: %s\n", Morvik::Locale::getLanguage());
    std::string const attachment =
        Morvik::format("morvik_log_%s_%s.txt", user.getNick(),
                       Utils::getStringByUnixTime(static_cast<std::int64_t>(std::floor(now))));
    std::string const recipient = MorvikServer::shared()->getLogEmail();
    // The body carries only the player and device details; the records themselves travel as the
    // attachment.
    PlatformMailSender::sendMail(recipient, Morvik::format("Morvik log by %s", user.getNick()),
                                 body, attachment, log);
    std::printf("LOG: %s\n", body.c_str());
    // The text is passed as an argument, not as the format, so percent signs inside records print
    // as they are.
    std::printf("LOG: %s\n", log.c_str());
}

} // namespace Modules::Log
