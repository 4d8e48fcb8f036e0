// An Evt 102 (the player's money changed) redrawing the bank's purchase page
// of 12 offers and the discount-collection banner: every tile rebuilds its
// buy button, picture and bonus badge, the banner card counts its items
// again. Against 12 rich-text views of the same button texts built alone, in
// the same run. Reported per event in ms; "ratio" is the event's time over
// the views'. No frame is drawn.
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/trade/bank/GUIPayment.h"
#include "support/BenchScene.h"
#include "templates/AchievementTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/PaymentTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/ServerClock.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using bench_support::object;

// Sets how many offers the world gets. The text benchmark reads its texts from these same
// payments, so both benchmarks cover the same number of buttons.
constexpr int kOffers = 12;
// The same number goes into the platform enum and into every offer, so the two agree; kReal does
// the same for the money type.
constexpr int kAndroid = 4;
constexpr int kReal = 2;
// The clock stands still at this value, so the bonus expiring at kNow + 3600 stays 3600 ahead
// however long the run takes.
constexpr double kNow = 1000000;

// The constructor fills the shared World and builds the page from it, the destructor empties it
// again. Callers must check ok before they use page.
struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("bank", 1400, 900, {{' ', '~'}, {0x400, 0x45F}},
                     {"normal.fnt", "large.fnt", "large_bold.fnt", "huge_outlined.fnt",
                      "normal_outlined.fnt"}) {
        // Without a scene nothing shared is touched and page stays null, which is why the
        // destructor tests it.
        if (!ok) return;
        Morvik::ServerTime::setSource([] { return kNow; });
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"real", kReal}})},
                                        {"platform", object({{"android", kAndroid}})}})));
        world.setSettings(Settings(object({{"mulHugeMobileIAP", 3}})));
        core::Amf offers;
        for (int i = 0; i < kOffers; ++i) {
            // For i = 3 this gives bundle.13 with amount 4000, price 399 and chest 7. Offers 0, 3,
            // 6 and 9 carry the chest, the other eight have 0.
            std::string const id = "bundle." + std::to_string(10 + i);
            offers[id] = object({{"bundleId", id},
                                 {"platform", kAndroid},
                                 {"moneyType", kReal},
                                 {"amount", 1000 * (i + 1)},
                                 {"price", 99 + 100 * i},
                                 {"chestTplId", i % 3 == 0 ? 7 : 0},
                                 {"imageBg", "static/data/gui/bank/" + id + ".png"},
                                 {"imageChest", std::string("static/data/gui/bank/chest.png")}});
        }
        world.setPayments(AmfMap<Payment>(offers));
        // The key 30 has to equal discountCollection below, as that number is the only link
        // between the settings and this collection of two items.
        world.setCollections(AmfLongMap<Template::Collection>(
            object({{"30", object({{"id", 30},
                                   {"title", "Скидка"},
                                   {"items", object({{"a", 501}, {"b", 502}})}})}})));
        world.setPaymentSettings(
            PaymentSettings(object({{"discountCollection", 30},
                                    {"discountValue", 20},
                                    {"discountDescription", std::string("Скидка")}})));
        // A running bonus: the badges and the banner are up.
        UserMoneyBonus& bonus = world.user().getImpl().moneyBonus;
        // A reference, so the three setters write straight into the shared user. They run before
        // the page is made, which therefore starts with the bonus in place.
        bonus.setBonus(25);
        bonus.setExpireTime(kNow + 3600);
        bonus.setLimit(5000);
        // Comes last because the page is built from the settings, payments and bonus stored above.
        page = GUIPayments::payments(1200, 800);
        scene->addChild(page);
    }
    ~Bench() {
        // The page leaves the scene and is released first, while the world data it was built from
        // is still there.
        if (page) scene->removeChild(page, true);
        page.reset();
        World& world = World::sharedInstance();
        // World outlives the fixture, so each value set in the constructor is replaced by an empty
        // one, or the next benchmark would start with it.
        world.user().getImpl().moneyBonus = UserMoneyBonus();
        world.setPayments({});
        world.setCollections({});
        world.setPaymentSettings(PaymentSettings());
        world.setSettings(Settings());
        world.setEnums({});
        // Takes over from the fixed time source, which would otherwise stay installed after this
        // fixture is gone.
        Morvik::Detail::installServerClock();
    }

    std::shared_ptr<GUIPayments> page;
};

// Seconds for one pass over all the texts, left here by the first benchmark for the second. Zero
// means it has not run, for instance when a filter left it out.
double baselineSeconds = 0;

void BM_TwelveButtonTextsAlone(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // The texts are made before the clock starts, so only the views are timed.
    std::vector<std::string> texts;
    for (auto const& [name, payment] : World::sharedInstance().getPayments())
        texts.push_back(GUIPayment::buttonText(payment));
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (std::string const& text : texts) {
            auto view = GUICustomRichTextView::customRichText({400, 34});
            view->setIsAutoWidth(true);
            // This is a copy, so the centring has an effect only once it is pushed, and that
            // happens before the text is set.
            TextDecoration decoration = view->getDecoration();
            decoration.align = 2;
            decoration.valign = 2;
            view->pushDecoration(decoration);
            view->setText(text, 0, false);
            benchmark::DoNotOptimize(view->getWidth());
        }
    }
    // The elapsed time is divided by the iterations: 0.5 s over 100 passes stores 0.005.
    baselineSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
}

void BM_MoneyEventRedrawsTwelveOffersAndTheBanner(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const& model = Model::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    // The event is dispatched directly and nothing in the loop updates Model, so the time is what
    // the listeners do inside this call.
    for (auto _ : state) model->dispatchEvent(EvtUserChanged, {});
    double const seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    state.counters["children"] = double(bench.page->getWidgetCount());
    // The test avoids a division by zero. With 0.015 s an event against 0.005 s for the views the
    // ratio is 3.
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// Benchmarks run in the order they are registered, so this one has to stay ahead of the event
// benchmark that needs its result.
BENCHMARK(BM_TwelveButtonTextsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MoneyEventRedrawsTwelveOffersAndTheBanner)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
