// The field lists of the ship, clan and party, queue and battleground, chat
// and moderation, tutorial and help, presentation and payment records against
// the wire format, the types the readers rely on, and what World does with
// the intro videos and the payments when their tables arrive.
#include "TemplateValues.h"
#include "messages/RecordTableRows.h"
#include "network/store/MorvikStore.h"
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using core::Amf;
using messages_test::FieldRow;
using testing_support::dense;
using testing_support::object;

namespace {

// A name's place in its row is the number readers pass to get<N>(): buildCond is the eighth name
// of ShipTpl and is read below as get<7>(). A name put into the middle of a row moves the numbers
// after it, so the get<N>() calls on that record have to move too.
TEST(ClientTablesTest, ShipAndSeaFightFields) {
    FieldRow const rows[] = {
        FIELDS(ShipTpl, "id", "title", "order", "minClanLevel", "prevTplId", "moneyType", "price",
               "buildCond", "buildDuration", "kind", "quality", "skills", "repairMoneyType",
               "repairPrice", "repairDuration", "backPictureMobile", "picture", "seafightWheel",
               "seafightWheelPositionX", "seafightWheelPositionY", "seafightPlayerShip",
               "seafightEnemyShip"),
        FIELDS(ShipKind, "code", "id", "title", "order", "picture", "tabPicture", "sectionsCnt",
               "slotsMask"),
        FIELDS(ShipIngredient, "id", "shipTplId", "order", "itemTplId", "amount"),
        FIELDS(DockTpl, "id", "title", "buildDuration", "maxShipsQuantity", "maxSectionsCnt"),
        FIELDS(ShipCargoItem, "id", "itemTplId", "cargoTplId"),
        FIELDS(ShipEquipmentItem, "id", "kind", "quality", "moneyType", "price", "buildDuration",
               "skillModifier"),
        FIELDS(ShipEquipmentKind, "id", "skills"),
        FIELDS(ShipSlot, "id", "equipmentKind"),
        FIELDS(SeaFightAmmoItem, "id", "title", "itemTplId", "order", "picture", "description",
               "dmg", "injuryCnt", "holeCnt", "holeStrength"),
        FIELDS(SeaFightTpl, "roundDuration", "firstRoundDuration", "roundCount", "trueAmmo",
               "defaultAmmo", "ammoTplIds"),
    };
    messages_test::expectFieldTables(rows);
}

// AssaultTpl and ClanAssault list the same five names but are separate records, so a change to one
// row does not cover the other. condVisible stands last in QueueTpl, at number 21, the number its
// type is checked by further down.
TEST(ClientTablesTest, ClanPartyQueueAndBattlegroundFields) {
    FieldRow const rows[] = {
        FIELDS(Template::AssaultTpl, "id", "itemTplId", "order", "skill", "title"),
        FIELDS(Template::ClanAssault, "id", "itemTplId", "order", "skill", "title"),
        FIELDS(ClanLevel, "id", "level", "exp", "warWinScore"),
        FIELDS(ClanEmblem, "id", "unique", "order", "icon", "picture"),
        FIELDS(ClanRoleAccess, "code", "order", "title"),
        FIELDS(PartyTpl, "id", "title", "maxUserCnt", "useLevelDiff", "maxLevelDiff", "manualMode",
               "leadershipPrice"),
        FIELDS(PartyDropMode, "dropMode", "description", "title"),
        FIELDS(QueueTpl, "id", "title", "order", "startPriority", "instanceTplId", "diceTplId",
               "description", "image", "thumbnail", "infoUrl", "levelGroups", "kind", "maxTeamSize",
               "minBidMoneyType", "minBid", "minBidStep", "notAvailableMobile",
               "showTimeBeforeStart", "actionTimeBeforeStart", "userAttribute", "queueReminder",
               "condVisible"),
        FIELDS(InstanceTpl, "id", "enterAgil", "minLevel", "maxUserCnt", "timeToLive",
               "enterAreaId", "leaveAreaId", "enterLocationMap", "instanceBoss", "title"),
        FIELDS(BgTpl, "id", "title", "winnerResultIcon", "defeatResultIcon", "denyDropOrSellItems"),
        FIELDS(BgRole, "id", "title", "order", "icon"),
        FIELDS(BgPhase, "id", "title", "attr", "panelType"),
    };
    messages_test::expectFieldTables(rows);
}

// Several of these records have no id and open with another field. Number 0 is the code in
// PunishmentType but the title in UserlogActCode, whose code comes last at 4. ChatPicture's
// userCondition is number 4.
TEST(ClientTablesTest, ChatModerationTutorialAndHelpFields) {
    FieldRow const rows[] = {
        FIELDS(Smile, "id", "title", "code", "order", "personal", "pictureMobile"),
        FIELDS(MsgType, "code", "title", "order", "important"),
        FIELDS(ChatPicture, "code", "urlMobile", "width", "height", "userCondition", "clientData"),
        FIELDS(PunishmentType, "code", "icon", "title"),
        FIELDS(ChatChannel, "title", "channel", "bit", "textColor", "iconType", "hideInInput",
               "hideInSettings", "checkFunction", "langDepend"),
        FIELDS(UserlogActCode, "title", "text", "color", "code"),
        FIELDS(MentorAnswer, "id", "title", "answer"),
        FIELDS(GagPeriod, "id", "title", "period"),
        FIELDS(GagReason, "id", "title", "period"),
        FIELDS(TutorialTip, "title", "code", "targetCode", "tutorialId", "order", "picture",
               "pictureAngle", "width", "height", "targetRelativeX", "targetRelativeY",
               "targetDeltaX", "targetDeltaY", "clientData"),
        FIELDS(LabeledStep, "label", "module", "action", "minLevel", "maxLevel"),
        FIELDS(HelpPart, "id", "title", "order", "picture"),
        FIELDS(HelpChapter, "id", "title", "order", "helpPartId", "caption", "picture", "pictureEn",
               "description"),
        FIELDS(MiniGame, "id", "title", "engineVersion", "addonVersion", "swf", "width", "height",
               "description", "clientData"),
        FIELDS(DiceTpl, "id", "title", "duration", "maxDicesCount", "dicePlanes", "roundsCount",
               "roundRollsCount", "maxRoundScore"),
    };
    messages_test::expectFieldTables(rows);
}

// Payment has no id among its names: the store test below keys its table by bundle id instead.
// SmsNumber opens with countryId, so get<0>() there gives the country and not an id of the number
// itself.
TEST(ClientTablesTest, PresentationAndPaymentFields) {
    FieldRow const rows[] = {
        FIELDS(Lang, "code", "parentId", "flag"),
        FIELDS(Url, "id", "code", "title", "url"),
        FIELDS(Socnet, "id", "title", "code", "smallPicture", "tinyPicture", "groupUrl", "share",
               "silentShare", "imageSupport", "adminOnly", "ord"),
        FIELDS(ClientColor, "code", "color"),
        FIELDS(MenuButton, "id", "title", "code", "level", "tasks"),
        FIELDS(IntroVideo, "title", "video"),
        FIELDS(Payment, "platform", "bundleId", "moneyType", "amount", "price", "chestTplId",
               "imageBg", "imageChest", "npcAction"),
        FIELDS(SmsCountry, "id", "title", "order", "flag"),
        FIELDS(SmsNumber, "countryId", "pfx", "phone", "real", "price", "currency", "description"),
        FIELDS(PayType, "id", "order", "description", "testMode", "logo", "adapter", "mode",
               "currency", "rate", "ante", "phone", "phoneZones", "additionalTitle", "terminal",
               "hideRealSelect", "canBuyGame", "link"),
        FIELDS(Currency, "code", "format"),
        FIELDS(ShareBonus, "code", "amount", "moneyType", "money", "picture", "congratulation"),
    };
    messages_test::expectFieldTables(rows);
}

// The types the readers rely on, by field number.
TEST(ClientTablesTest, FieldTypesTheReadersRelyOn) {
    // The code arrives as the text "3" and is read as the number 3, so a numeric field accepts
    // digits sent as a string.
    ShipKind const kind(object({{"code", "3"}, {"id", 12}}));
    EXPECT_EQ(kind.get<0>(), 3) << "field 0 is the code";
    EXPECT_EQ(kind.get<1>(), 12) << "field 1 is the id";
    // A dense array becomes a map keyed by position from 0, so {7, 9} reads as 0 to 7 and 1 to 9.
    // The round's length keeps its fraction; an int field would cut it to 30.
    SeaFightTpl const fight(object({{"roundDuration", 30.5}, {"ammoTplIds", dense({7, 9})}}));
    EXPECT_EQ(fight.get<0>(), 30.5) << "no id: field 0 is the round's length";
    EXPECT_EQ(fight.get<"ammoTplIds">(), (AmfLongMap<int>{{0, 7}, {1, 9}}));
    // A record can be built from an empty object; the missing flag then reads as false.
    EXPECT_FALSE(SeaFightTpl(object({})).get<"trueAmmo">());

    // An object with "func" is read into an expression tree. A nodeType of None marks a field
    // without a condition, which is how a reader tells "no condition given" from one that has to
    // be evaluated.
    Amf const condition = object({{"func", "value.level"}});
    ChatPicture const picture(object({{"code", "flag"}, {"userCondition", condition}}));
    EXPECT_NE(picture.get<4>().nodeType, ExpressionTree::None) << "field 4 is a tree";
    EXPECT_EQ(ChatPicture(object({})).get<4>().nodeType, ExpressionTree::None);
    // The neighbours of number 7 in ShipTpl are price and buildDuration, so a shifted field list
    // would hand a plain value to code that expects a tree.
    EXPECT_NE(ShipTpl(object({{"buildCond", condition}})).get<7>().nodeType, ExpressionTree::None);
    EXPECT_NE(QueueTpl(object({{"condVisible", condition}})).get<21>().nodeType,
              ExpressionTree::None);

    struct ColorCase {
        Amf given;
        int expected;
    };
    // Six hex digits are read after "#" or "0x". The short "#fff" is not widened to white but
    // gives 0. A plain number is taken by its decimal digits as if they were hex: 123456 becomes
    // 0x123456, which is 1193046.
    ColorCase const colors[] = {{Amf("#ff8000"), 0xFF8000},
                                {Amf("0x00ff00"), 0x00FF00},
                                {Amf("#fff"), 0},
                                {Amf(123456), 0x123456}};
    // The colour field has its own type, so it is turned into an int for the comparison; the dump
    // names the failing input.
    for (ColorCase const& c : colors)
        EXPECT_EQ(int(ClientColor(object({{"color", c.given}})).get<1>()), c.expected)
            << c.given.dump();

    // These orders are doubles, so a record can be placed between two whole numbers. Read as ints,
    // 2.5 and 1.25 would become 2 and 1, and the place between would be lost.
    EXPECT_EQ(Template::AssaultTpl(object({{"order", 2.5}})).get<"order">(), 2.5);
    EXPECT_EQ(Template::ClanAssault(object({{"order", 1.25}})).get<"order">(), 1.25);
    // The two periods share a name but not a type. In GagPeriod it is a double and 3600.5
    // survives; in GagReason it is an int that refers to a GagPeriod, so 3.9 is cut to 3, not
    // rounded to 4.
    EXPECT_EQ(GagPeriod(object({{"period", 3600.5}})).get<"period">(), 3600.5);
    EXPECT_EQ(GagReason(object({{"period", 3.9}})).get<"period">(), 3) << "a GagPeriod id";
    EXPECT_EQ(MsgType(object({{"order", 0.5}})).get<"order">(), 0.5);
    EXPECT_EQ(PayType(object({{"order", 1.5}})).get<"order">(), 1.5);
    EXPECT_EQ(SmsNumber(object({{"countryId", 4}})).get<0>(), 4);
    // A currency's code is a number here, not letters, so it cannot be compared with a text code.
    EXPECT_EQ(Currency(object({{"code", 978}})).get<0>(), 978);
    // Number 0 is the title in this record, although most code-keyed records here open with the
    // code.
    EXPECT_EQ(UserlogActCode(object({{"title", "t"}})).get<0>(), "t");
    EXPECT_EQ(ClanRoleAccess(object({{"code", 6}})).get<0>(), 6);
    EXPECT_EQ(PunishmentType(object({{"code", 2}})).get<0>(), 2);
}

// The price shown without the store's localized one: the cents always take
// two digits.
TEST(ClientTablesTest, PaymentPriceText) {
    // The price is held as a raw value, so a case also covers how the field converts text, a
    // missing value and the ends of the int range before the text is made.
    struct Case {
        Amf price;
        char const* text;
    };
    // The last two digits are the cents: 105 splits into 1 and 05, and 7 into 0 and 07. The minus
    // goes before the dollar sign and appears once. The last case is the smallest int, whose
    // positive counterpart does not fit an int, so the sign cannot simply be flipped in that type.
    // It is written as a subtraction because 2147483648 is itself too large for an int literal.
    Case const cases[] = {
        {Amf(105), "$1,05"},
        {Amf(1999), "$19,99"},
        {Amf(100), "$1,00"},
        {Amf(7), "$0,07"},
        {Amf(0), "$0,00"},
        {Amf(-105), "-$1,05"},
        {Amf(), "$0,00"},
        {Amf("250"), "$2,50"},
        {Amf(2147483647), "$21474836,47"},
        {Amf(-2147483647 - 1), "-$21474836,48"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Payment(object({{"price", c.price}})).getPriceText(), c.text) << c.price.dump();
}

// World, FileUtils and MorvikStore are shared by the whole process, so what a test changes in them
// would reach the next one. The fixture gives a test its own temporary writable folder and puts
// the shared state back afterwards.
class ClientTablesWorldTest : public ::testing::Test {
protected:
    // The old path has to be read before it is replaced, or TearDown would have nothing to
    // restore.
    void SetUp() override {
        savedWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(writable_.str());
        templates_test::resetWorldTables();
    }
    // The payments source is set through a static call and is not tied to the store instance, so
    // purging the instance is not enough and the source is cleared separately. The writable path
    // is put back here, while the temporary folder still exists: writable_ is destroyed after
    // TearDown.
    void TearDown() override {
        MorvikStore::purgeInstance();
        MorvikStore::setPaymentsSource(nullptr, nullptr);
        templates_test::resetWorldTables();
        engine::FileUtils::shared().setWritablePath(savedWritable_);
    }
    // The path is built on demand and the file need not exist yet. The failure case below adds
    // ".tmp" to this same path, so the two have to stay in step.
    std::filesystem::path listFile() const {
        return writable_.path() / "settings/intro_videos.amf";
    }
    // The file's array of names; "unreadable" when it does not load.
    std::vector<std::string> savedNames() const {
        // A load failure, a wrong root type and stray keys each give a marker text instead of an
        // empty list. An empty result therefore means a readable file with an empty array, which
        // one of the cases expects.
        Amf saved;
        if (!saved.load(listFile().string())) return {"unreadable"};
        std::vector<std::string> names;
        if (!saved.isArray()) return {"not an array"};
        for (auto it = saved.beginDense(); it != saved.endDense(); ++it)
            names.push_back(static_cast<std::string>(*it));
        // The names must lie in the dense part. Leftover keyed entries add one more text to the
        // list, so the comparison fails even when the dense names are right.
        if (saved.begin() != saved.end()) names.push_back("keyed entries");
        return names;
    }
    World& world = World::sharedInstance();
    testing_support::TempDir writable_;
    std::string savedWritable_;
};

// Setting the table does two things: World keeps the records, and the video names go to a file as
// a plain array. The cases share one folder, so a write must also replace the names left by the
// case before it.
TEST_F(ClientTablesWorldTest, IntroVideosAreWrittenInIdOrderForTheNextStart) {
    struct Case {
        Amf file;
        std::vector<std::string> names;
    };
    // Keys "5" and "2" are sorted as ids, so "y" of 2 comes before "x" of 5, and the ids
    // themselves are not saved. A record without a video still takes a place, as an empty name. An
    // empty table writes an empty array and does not leave the old list standing.
    Case const cases[] = {
        {dense({object({{"video", "a.mp4"}}), object({{"video", "b.mp4"}})}), {"a.mp4", "b.mp4"}},
        {object({{"5", object({{"video", "x"}})}, {"2", object({{"video", "y"}})}}), {"y", "x"}},
        {object({{"1", object({{"title", "no video"}})}}), {""}},
        {Amf(Amf::TypeArray), {}},
    };
    for (Case const& c : cases) {
        // The write runs on another thread, so the worker has to be drained before the file is
        // read; otherwise the check could see the previous case's list.
        world.setIntroVideos(AmfLongMap<IntroVideo>(c.file));
        templates_test::drainBackgroundWorker();
        EXPECT_EQ(savedNames(), c.names) << c.file.dump();
        EXPECT_EQ(world.getIntroVideos().size(), c.names.size()) << "the table is kept";
    }
    // This write succeeds and leaves a known list on disk, the one the failing write below must
    // not damage. The dense array's first entry gets key 0, hence the lookup by 0.
    world.setIntroVideos(AmfLongMap<IntroVideo>(dense({object({{"video", "keep.mp4"}})})));
    templates_test::drainBackgroundWorker();
    ASSERT_NE(world.getIntroVideoById(0), nullptr);
    EXPECT_EQ(world.getIntroVideoById(0)->get<"video">(), "keep.mp4");

    // The list is written on the background worker, to the writable folder
    // as it was when the table arrived. A write that fails (its temporary
    // file cannot be made) keeps the previous list whole; the table is still
    // the new one.
    std::filesystem::create_directories(listFile().string() + ".tmp");
    // A directory now occupies the temporary file's name, so that name cannot be opened as a file
    // for writing.
    world.setIntroVideos(AmfLongMap<IntroVideo>(dense({object({{"video", "new.mp4"}})})));
    templates_test::drainBackgroundWorker();
    // File and table disagree after the failure: the file has the old name and the table the new
    // one, so the next start would see "keep.mp4".
    EXPECT_EQ(savedNames(), (std::vector<std::string>{"keep.mp4"}));
    EXPECT_EQ(world.getIntroVideoById(0)->get<"video">(), "new.mp4");
}

// The enums give the platform numbers, the payments table gives the records, and the store picks
// from them the bundles to ask for. The table is keyed by bundle id, and getPaymentByName looks up
// that key.
TEST_F(ClientTablesWorldTest, TheStoreReadsItsBundlesFromThePaymentsTable) {
    world.setEnums(
        AmfMap<AmfMap<int>>(object({{"platform", object({{"android", 2}, {"ios", 1}})}})));
    // The four records differ in the two values that decide the choice. "gold.ios" is dropped for
    // platform 1 and "offer" for money type 0; "gold.100" and "gems.5" have platform 2 and a money
    // type other than 0, so they stay.
    world.setPayments(AmfMap<Payment>(object({
        {"gold.100", object({{"platform", 2}, {"bundleId", "gold.100"}, {"moneyType", 1}})},
        {"gold.ios", object({{"platform", 1}, {"bundleId", "gold.ios"}, {"moneyType", 1}})},
        {"offer", object({{"platform", 2}, {"bundleId", "offer"}, {"moneyType", 0}})},
        {"gems.5",
         object({{"platform", 2}, {"bundleId", "gems.5"}, {"moneyType", 2}, {"price", 105}})},
    })));
    ASSERT_NE(world.getPaymentByName("gems.5"), nullptr) << "found by its bundle id";
    EXPECT_EQ(world.getPaymentByName("gems.5")->getPriceText(), "$1,05");
    // The key has to match as a whole; the beginning of a bundle id finds nothing.
    EXPECT_EQ(world.getPaymentByName("gems"), nullptr);

    // This device's platform, sold through the store (money type not 0).
    MorvikStore::purgeInstance();
    // The test reports the store as available itself, so no real billing service has to answer.
    // The purge before it makes sure that the product list comes from a new instance and not from
    // an earlier one.
    MorvikStore::sharedInstance().onInitComplete(StoreStateAvailable);
    std::vector<std::string> requested;
    for (auto const& [id, info] : MorvikStore::sharedInstance().getProducts())
        requested.push_back(id);
    // The ids come out in byte order, "gems.5" before "gold.100", whatever the order of the
    // records above.
    EXPECT_EQ(requested, (std::vector<std::string>{"gems.5", "gold.100"}));
}

} // namespace
