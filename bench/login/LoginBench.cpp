// The login screen's cost, on this machine's GL in a 960 × 640 frame: one
// 1/30 s frame of a main GUI showing the idle login screen (the form,
// nothing sent) against a bare main GUI frame; one account-service refusal
// (Evt 276 with a 50-character error) turned into its alert; the loading
// page's progress of one file against a bare label's setString; a refill
// of the characters page with 60 characters on 6 shards; and the build of
// the faction, new account and guest registration pages with their fits
// for short pages, each beside one plain column of the same widgets.
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/main/MainGUI.h"
#include "modules/login/CreateAccountPage.h"
#include "modules/login/GuestRegistrationPage.h"
#include "modules/login/KindSelectPage.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/LoginScreen.h"
#include "modules/login/PageKit.h"
#include "modules/login/UsersPage.h"
#include "network/account/AccountRecords.h"
#include "network/shards/CrossShard.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every benchmark here follows one path: start() brings up a GL context, a main GUI on a scene
// and, when asked, the login frame; the loop repeats one operation; stop() takes the screen down
// again. The Director, the GLView, Model and World are singletons shared by the whole run, so
// start() must succeed before a widget is made. Whatever is prepared between start() and the loop
// stays out of the measured time. The operations come with baselines that use the same start-up,
// so the difference between two figures is the cost of the login code itself.
constexpr int kWidth = 960, kHeight = 640;

struct Screen {
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<Modules::Login::Frame> login;
};

// Returns false after marking the benchmark as skipped, with `screen` still empty; callers then
// return at once, without stop(). The `login` member is set only when `withLogin` is true, so
// helpers that read screen.login need a start with true.
bool start(benchmark::State& state, Screen& screen, bool withLogin) {
    // The director and view are reset first, so a benchmark does not start on the scene or frame
    // size of the one before it.
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    // The context comes before MainGUI::create(), since widgets may need GL textures as soon as
    // they are made.
    if (!engine::GLContext::shared().create(kWidth, kHeight)) {
        state.SkipWithError("no GL context");
        return false;
    }
    // No stored account: the login screen shows its form and sends nothing.
    auto const dir = std::filesystem::temp_directory_path() / "morvik_bench_login";
    std::filesystem::create_directories(dir);
    // The path made above has no slash at its end, so one is added to make it read as a folder.
    engine::FileUtils::shared().setWritablePath(dir.string() + "/");
    screen.gui = MainGUI::create();
    MainGUI::install(screen.gui);
    screen.gui->setWidthAndHeight(kWidth, kHeight);
    screen.scene = engine::Scene::create();
    screen.scene->addChild(screen.gui);
    if (withLogin) {
        screen.login = Morvik::create<Modules::Login::Frame>(false);
        // The frame joins the main GUI before its widgets are set up, and both steps precede the
        // first frame, so the loop never pays for building the form.
        screen.gui->addWidget(screen.login);
        screen.login->setupWidgets();
    }
    engine::Director::shared().runWithScene(screen.scene);
    // Four untimed frames, about 0.13 s of game time, let work that happens only in the first
    // frames finish before measuring begins.
    for (int i = 0; i < 4; ++i) engine::Director::shared().mainLoop(1.0f / 30);
    return true;
}

// Takes down what start() built: the director ends first, then events still queued on Model are
// dropped, and the references held in `screen` go last.
void stop(Screen& screen) {
    engine::Director::shared().end();
    Model::sharedInstance()->clear();
    screen = {};
}

// One loop serves both frame benchmarks, so they differ only in `withLogin` and their figures can
// be subtracted.
void frames(benchmark::State& state, bool withLogin) {
    Screen screen;
    if (!start(state, screen, withLogin)) return;
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        // GL may only queue commands; waiting for them here charges each frame's drawing to its
        // own iteration instead of a later one.
        glFinish();
    }
    stop(screen);
}

void BM_BareMainGuiFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_IdleLoginFrame(benchmark::State& state) {
    frames(state, true);
}

void BM_RefusalOf50Characters(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    auto reply = std::make_shared<Morvik::Login::Event::ActionLogin>();
    // Field 0 set to false makes the reply a refusal and field 1 carries its error text. The reply
    // is built once and shared by all dispatches, so making it is not timed.
    reply->set<0>(false);
    reply->set<1>(std::string(50, 'e'));
    EventData const data{{"event", reply}};
    // dispatchEvent is used rather than scheduleEvent, so no draining of the queue is needed
    // inside the loop.
    for (auto _ : state) Model::sharedInstance()->dispatchEvent(EvtActionLogin, data);
    stop(screen);
}

void BM_BareLabelSetString(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, false)) return;
    // The label is never added to a widget or drawn: the loop measures the change of text alone.
    auto label = GUILabel::labelWithString("0/17", "static/data/font/normal.fnt", 0, 0, false);
    std::uint64_t i = 0;
    // The counter gives a new text each time, "1/1000", "2/1000" and so on to "999/1000", then
    // "0/1000", so a label that skips equal strings would gain nothing. Formatting the number is
    // part of the measured time.
    for (auto _ : state) label->setString(std::to_string(++i % 1000) + "/1000");
    stop(screen);
}

void BM_LoadProgressPerFile(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    auto view = screen.login->getProgressDisplayer();
    // The item is announced once, before the loop, so that the loop times progress steps and not
    // the start of a new item.
    view->onNextLoadItemInterface("DATA", 1000, std::nullopt, false, std::nullopt, std::nullopt);
    std::uint64_t i = 0;
    // The value runs from 1 to 999 and falls back to 0, so it changes on each call and never
    // reaches the 1000 given above.
    for (auto _ : state) view->setLoadProgress(++i % 1000, std::nullopt);
    stop(screen);
}

// The set-up order matters: shard records first, then the account whose characters name those
// shards, then the timed page switch that reads both.
void BM_RefillOf60CharactersOn6Shards(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    core::Amf::Map shards;
    // Gives codes "s0" to "s5", each used both as the map key and as the record's "code"; the
    // characters below refer to shards by the same codes.
    for (int s = 0; s < 6; ++s) {
        std::string const code = "s" + std::to_string(s);
        shards.emplace(code, core::Amf(core::Amf::Map{{"code", core::Amf(code)},
                                                      {"nick", core::Amf("Shard" + code)},
                                                      {"langs", core::Amf(3)}}));
    }
    // The shard list arrives as a successful download would: the event carries the address
    // CrossShard gives, and the records lie two levels down, under "shards" and then "en".
    Model::sharedInstance()->scheduleEvent(
        EvtResourceAmf,
        EventData{
            {"url", CrossShard::getNormalAddress()},
            {"success", true},
            {"amfData", std::make_shared<core::Amf>(core::Amf::Map{
                            {"shards", core::Amf(core::Amf::Map{{"en", core::Amf(shards)}})}})}});
    // scheduleEvent only queues, so one world step is run before the descriptions are reset; with
    // the two swapped, the reset would come before the reply could be handled.
    World::sharedInstance().debugInfoUpdate(1.0f / 30);
    Morvik::Shard::Default::resetDescriptions();
    AmfLongMap<Morvik::Login::User> users;
    // uid % 6 spreads the characters evenly, ten to a shard, and 1 + uid % 2 splits them into
    // thirty of each kind. For example, uid 7 becomes "Player7" on "s1", level 7, kind 2.
    for (int uid = 1; uid <= 60; ++uid)
        users.emplace(uid, Morvik::Login::User(core::Amf(core::Amf::Map{
                               {"uid", core::Amf(uid)},
                               {"nick", core::Amf("Player" + std::to_string(uid))},
                               {"shard", core::Amf("s" + std::to_string(uid % 6))},
                               {"level", core::Amf(uid)},
                               {"kind", core::Amf(1 + uid % 2)}})));
    screen.login->setLoginAccount(Morvik::Login::Account("a@b.c", {}, users, boost::none));
    // The account stays the same, so each call fills the page again from the same 60 characters.
    for (auto _ : state) screen.login->setToUsersPage();
    stop(screen);
}

namespace Kit = Modules::Login::Page::Detail;
using Modules::Login::Gender;
using Modules::Login::Kind;

// A column of the page area's size holding `widgets`, lowest first, its
// spacer fitted once: what a page costs without its fallbacks.
void plainColumn(Screen const& screen, std::initializer_list<std::shared_ptr<GUIWidget>> widgets,
                 std::shared_ptr<GUIFrame> const& spacer) {
    // The column is a local that dies on return, so a baseline's iteration includes freeing the
    // widgets as well as making them.
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(20)));
    engine::Size const size = screen.login->getMainPageFrameClientSize();
    column->setWidthAndHeight(int(size.width), int(size.height));
    for (auto const& widget : widgets) column->addWidget(widget);
    // This has to follow the sizing of the column and the adding of all widgets, because the
    // height left for the spacer depends on both. `spacer` must be one of `widgets`.
    Gui::Layout::setWidgetHeightToMax(spacer.get());
    benchmark::DoNotOptimize(column);
}

std::tuple<std::shared_ptr<GUIFrame>, std::shared_ptr<Modules::Login::Page::Detail::TextButton>,
           std::shared_ptr<Modules::Login::Page::Detail::TextButton>>
bar(int width) {
    // Both handlers are empty, since nothing is pressed here. Callers keep only element 0, the
    // frame that goes into the column.
    return Kit::createButtonsFrame(width,
                                   std::make_tuple(
                                       std::string("Назад"), [] {}, false),
                                   std::make_tuple(
                                       std::string("Далее"), [] {}, false),
                                   false);
}

// The fraction is cut off just as in plainColumn(), so separators and input rows get exactly the
// column's width.
int pageWidth(Screen const& screen) {
    return int(screen.login->getMainPageFrameClientSize().width);
}

void BM_BuildKindSelectPage(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    // The page is a temporary: each iteration builds and destroys one, and it is never added to
    // the login frame or drawn.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Morvik::create<Modules::Login::Page::KindSelect::Frame>(screen.login.get()));
    stop(screen);
}

void BM_PlainColumnOfKindSelectWidgets(benchmark::State& state) {
    using namespace Modules::Login::Page::KindSelect;
    namespace KindSelect = Modules::Login::Page::KindSelect;
    Screen screen;
    if (!start(state, screen, true)) return;
    int const width = pageWidth(screen);
    for (auto _ : state) {
        auto kinds = GUIFrame::frame(), genders = GUIFrame::frame();
        // Raw pointers are enough here, as `kinds` and `genders` own the rows throughout the loop.
        for (auto* row : {kinds.get(), genders.get()}) {
            row->setLayout(GUIFrame::LayoutRow, 0);
            row->setIsAutoWidth(true);
            row->setIsAutoHeight(true);
        }
        // The two kind frames and their arrow form one row and the two gender frames and theirs
        // another, all made anew in each iteration as the page build does.
        kinds->addWidget(Morvik::create<KindFrame>(Kind::Sadar));
        kinds->addWidget(Morvik::create<KindFrame>(Kind::Valor));
        kinds->addWidget(KindSelect::Detail::createLeftRightArrowFrame("Выберите\nфракцию"));
        genders->addWidget(Morvik::create<GenderFrame>(Gender::Male));
        genders->addWidget(Morvik::create<GenderFrame>(Gender::Female));
        genders->addWidget(
            KindSelect::Detail::createLeftRightArrowFrame("Выберите пол\nперсонажа"));
        auto spacer = GUIFrame::frame();
        plainColumn(screen,
                    {std::get<0>(bar(width)), Kit::createSeparator(width), spacer, genders,
                     Kit::createSeparator(width), kinds},
                    spacer);
    }
    stop(screen);
}

void BM_BuildCreateAccountPage(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Morvik::create<Modules::Login::Page::CreateAccount::Frame>(screen.login.get()));
    stop(screen);
}

void BM_PlainColumnOfCreateAccountWidgets(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    int const width = pageWidth(screen), field = Kit::getDefaultInputFrameWidth();
    for (auto _ : state) {
        // The set-up calls below take these by reference, so they are declared inside the loop and
        // start out null in each iteration.
        std::shared_ptr<GUITextEdit> email, password;
        std::shared_ptr<Kit::Checkbox> box;
        auto spacer = GUIFrame::frame();
        plainColumn(screen,
                    {std::get<0>(bar(width)), Kit::createSeparator(width), spacer,
                     Kit::setupAgreementFrame(box, width, screen.login.get()),
                     Kit::setupPasswordInputFrame(password, width, field, "Ваш пароль"),
                     Kit::setupLoginInputFrame(email, width, field, "e-mail")},
                    spacer);
    }
    stop(screen);
}

// A guest with one character, as the registration page shows it.
void signInGuest(Screen const& screen) {
    AmfLongMap<Morvik::Login::User> users;
    // The map key and the record's "uid" are both 4, and "shard" matches the "s0" handed to the
    // account below; keep each pair equal when changing this guest.
    users.emplace(4, Morvik::Login::User(core::Amf(core::Amf::Map{{"uid", core::Amf(4)},
                                                                  {"nick", core::Amf("Guest")},
                                                                  {"shard", core::Amf("s0")},
                                                                  {"level", core::Amf(3)},
                                                                  {"kind", core::Amf(2)}})));
    screen.login->setLoginAccount(
        Morvik::Login::Account("", {}, users, boost::optional<std::string>("s0")));
}

void BM_BuildGuestRegistrationPage(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    // The guest account is set before the page is made, so the page finds its character from the
    // start.
    signInGuest(screen);
    auto page = Morvik::create<Modules::Login::Page::GuestRegistration::Frame>(screen.login.get());
    // Unlike the two other page benchmarks, this one makes the page once and times updateWidgets()
    // alone, so the constructor's cost is not in the figure.
    for (auto _ : state) page->updateWidgets("", "", "", "");
    stop(screen);
}

void BM_PlainColumnOfGuestRegistrationWidgets(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    signInGuest(screen);
    int const width = pageWidth(screen), field = Kit::getDefaultInputFrameWidth();
    for (auto _ : state) {
        std::shared_ptr<GUITextEdit> email, password, nick;
        std::shared_ptr<Kit::Checkbox> box;
        auto header = GUIFrame::frame();
        header->setLayout(GUIFrame::LayoutRow, 0);
        header->setIsAutoHeight(true);
        header->setWidth(width);
        // The header is three separate labels in a row, so its cost is that of three labels and
        // not of one joined text.
        for (char const* text : {"Guest ", "(3)", " Shard"})
            header->addWidget(
                GUILabel::labelWithString(text, "static/data/font/large.fnt", 0, 0, false));
        auto explanation = GUILabel::labelWithString(
            "Чтобы продолжить играть Вашим персонажем далее, необходимо пройти дорегистрацию:",
            "static/data/font/large.fnt", width, 1, false);
        auto spacer = GUIFrame::frame();
        // Compared with the account column, this one adds a nick row, a second separator, the
        // explanation and the header.
        plainColumn(screen,
                    {std::get<0>(bar(width)), Kit::createSeparator(width), spacer,
                     Kit::setupAgreementFrame(box, width, screen.login.get()),
                     Kit::setupNickInputFrame(nick, width, field),
                     Kit::setupPasswordInputFrame(password, width, field, "Ваш пароль"),
                     Kit::setupLoginInputFrame(email, width, field, "e-mail"),
                     Kit::createSeparator(width), explanation, header},
                    spacer);
    }
    stop(screen);
}

// Each page is registered right before its plain column and in the same unit, so the two figures
// stand together in the report.
BENCHMARK(BM_BuildKindSelectPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainColumnOfKindSelectWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCreateAccountPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainColumnOfCreateAccountWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildGuestRegistrationPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainColumnOfGuestRegistrationWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLabelSetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadProgressPerFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillOf60CharactersOn6Shards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMainGuiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLoginFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefusalOf50Characters)->Unit(benchmark::kMicrosecond);

} // namespace
