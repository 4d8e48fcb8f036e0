// Each builder's command as the game peer receives it, against the command
// table: which keys go out, with which AMF kinds, and which are left out.
#include "network/GameChannelFixture.h"

#include "gui/main/MainGUI.h"
#include "messages/BaseUser.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"

#include <functional>

namespace {

using namespace network_test;
namespace Request = Morvik::Network::Default::Request;

// One row of the table: a call that sends its command at once and returns the command's sequence
// number, and the command the peer should then have received. The call is stored and not made
// here, because it needs a session that exists only inside the test.
struct BuilderCase {
    char const* what;
    std::function<int()> build;
    core::Amf expected; // without "xxx" and "seq"
};

// A row that lists a key with this value expects the key to be sent holding undefined. A key
// missing from the row is expected not to be sent at all, so the two cases must not be swapped
// when a row is edited.
core::Amf const undefined;

// processStore accepts a list of this local type and reads the lines through the getters, so their
// names and return types have to fit what processStore calls. It stays an aggregate so that rows
// can write a line as {1, 2, ""}.
struct StoreLine {
    int npcItemId;
    int count;
    std::string key;
    int getNpcItemId() const { return npcItemId; }
    int getCount() const { return count; }
    std::string const& getKey() const { return key; }
};

// Sets no "rank2", yet the processAction row expects "rank2" 0 in "confirmTo": a field absent from
// the source object is still sent, with its default.
BaseUser userNamed(std::string const& nick) {
    return BaseUser(object({{"nick", nick}, {"kind", 2}, {"level", 14}, {"rank", 3}}));
}

// Builds the rows in the order they will be sent; the test pairs row i with a received command by
// position alone. The lambdas that need the local maps capture them by value, since the locals are
// gone by the time the rows run.
std::vector<BuilderCase> builderCases() {
    AmfMap<std::string> params;
    params["a"] = "1";
    AmfLongMap<std::string> to;
    // The higher key goes in first, so the expected list of "first" then "second" can only come
    // from key order (2 before 7), not from the order of insertion. The keys themselves are not
    // sent.
    to[7] = "second";
    to[2] = "first";
    // "other" is the extra key that cmdSetLook must drop. The look has only two of the keys it
    // copies, so the row also shows that an absent one is not sent as undefined.
    core::Amf look = object({{"looks", list({1, 2})}, {"hairColor", "red"}, {"other", 1}});
    // Neighbouring rows set a left-out value against a sent one, as the rule differs by builder.
    // attack drops an assault of 0 while moneyToClan sends its zeros; closeMentorsTicket sends an
    // answer of 0 in place of the message, but with -1 sends the message even when it is empty.
    // Some builders share a command name and differ only in keys, such as assault and
    // listAssaults, or complain and complainFromMentors.
    return {
        {"attack leaves out a zero assault", [] { return Request::attack("f1", 2, 0); },
         object({{"cmd", "attack"}, {"fightId", "f1"}, {"team", 2}})},
        {"attack with an assault", [] { return Request::attack("f1", 2, 9); },
         object({{"cmd", "attack"}, {"fightId", "f1"}, {"team", 2}, {"assaultId", 9}})},
        {"healRequest without nick, injuries or cost",
         [] { return Request::healRequest("", {}, -1); },
         object({{"cmd", "healRequest"}, {"injuries", undefined}})},
        {"healRequest with cost 0",
         [] {
             // A cost of 0 is a real value and is sent; the row above passes -1, which means no
             // cost and leaves the key out. A builder that tested for a cost above 0 would fail
             // here.
             return Request::healRequest("bob", {4, 5}, 0);
         },
         object(
             {{"cmd", "healRequest"}, {"nick", "bob"}, {"injuries", list({4, 5})}, {"cost", 0}})},
        {"clanExchangeMoney real wins", [] { return Request::clanExchangeMoney(5, 7, true); },
         object({{"cmd", "clanExchangeMoney"}, {"real", 5}})},
        {"clanExchangeMoney game next", [] { return Request::clanExchangeMoney(0, 7, true); },
         object({{"cmd", "clanExchangeMoney"}, {"game", 7}})},
        {"clanExchangeMoney else cancel", [] { return Request::clanExchangeMoney(0, 0, false); },
         object({{"cmd", "clanExchangeMoney"}, {"cancel", false}})},
        {"moneyToClan always both", [] { return Request::moneyToClan(0, 0); },
         object({{"cmd", "moneyToClan"}, {"game", 0}, {"real", 0}})},
        {"moneyFromClan neither", [] { return Request::moneyFromClan(0, 0); },
         object({{"cmd", "moneyFromClan"}})},
        {"closeMentorsTicket answer 0", [] { return Request::closeMentorsTicket(3, "m", 0); },
         object({{"cmd", "closeMentorsTicket"}, {"id", 3}, {"answerId", 0}})},
        {"closeMentorsTicket empty msg", [] { return Request::closeMentorsTicket(3, "", -1); },
         object({{"cmd", "closeMentorsTicket"}, {"id", 3}, {"msg", ""}})},
        {"setMode langs is an integer", [] { return Request::setMode("langs", 5); },
         object({{"cmd", "setMode"}, {"mode", "langs"}, {"toggle", 5}})},
        {"setMode pushFilter is an integer", [] { return Request::setMode("pushFilter", 0); },
         object({{"cmd", "setMode"}, {"mode", "pushFilter"}, {"toggle", 0}})},
        {"setMode other is a bool", [] { return Request::setMode("hideClanInfo", 5); },
         object({{"cmd", "setMode"}, {"mode", "hideClanInfo"}, {"toggle", true}})},
        {"setMode compares exactly", [] { return Request::setMode("Langs", 0); },
         object({{"cmd", "setMode"}, {"mode", "Langs"}, {"toggle", false}})},
        {"assault by nick sends true", [] { return Request::assault("bob"); },
         object({{"cmd", "assault"}, {"nick", "bob"}, {"assaultId", true}})},
        {"listAssaults has no keys", [] { return Request::listAssaults(); },
         object({{"cmd", "assault"}})},
        {"defendFarmPoint empty path", [] { return Request::defendFarmPoint(4, 0, {}); },
         object({{"cmd", "defendFarmPoint"}, {"farmPointId", 4}})},
        {"defendFarmPoint with path", [] { return Request::defendFarmPoint(4, 2, {8}); },
         object(
             {{"cmd", "defendFarmPoint"}, {"farmPointId", 4}, {"cost", 2}, {"path", list({8})}})},
        {"cmdAuctionQuery empty",
         [] { return Request::cmdAuctionQuery("", "", 0, 0, 0, 0, {}, {}, ""); },
         object({{"cmd", "auctionQuery"}, {"quality", undefined}, {"trend", undefined}})},
        {"processLink always sends teleport", [] { return Request::processLink(12, false); },
         object({{"cmd", "processLink"}, {"id", 12}, {"teleport", false}})},
        {"processAction without params or user",
         [] { return Request::processAction("t", {}, BaseUser()); },
         object({{"cmd", "processAction"}, {"token", "t"}})},
        {"processAction with params and user",
         [params] { return Request::processAction("t", params, userNamed("ann")); },
         object(
             {{"cmd", "processAction"},
              {"token", "t"},
              {"params", object({{"a", "1"}})},
              {"confirmTo",
               object({{"nick", "ann"}, {"kind", 2}, {"level", 14}, {"rank", 3}, {"rank2", 0}})}})},
        {"itemToSlots reads its options",
         [] {
             // The options are passed as a loose object, and the two keys are expected beside "id"
             // at the top level of the command, not nested. The next row passes an undefined value
             // and expects neither key.
             return Request::itemToSlots("i", object({{"mountId", 6}, {"repair", true}}));
         },
         object({{"cmd", "itemToSlots"}, {"id", "i"}, {"mountId", 6}, {"repair", true}})},
        {"itemToSlots without options", [] { return Request::itemToSlots("i", core::Amf()); },
         object({{"cmd", "itemToSlots"}, {"id", "i"}})},
        {"itemToBag optional keys out", [] { return Request::itemToBag("i", "", 2, 0, false); },
         object({{"cmd", "itemToBag"}, {"id", "i"}, {"cnt", 2}})},
        {"dropItemsPack",
         [] {
             // "a" maps to one bag with a count and becomes an object, while "b" has an empty map
             // and is expected as undefined, not as an empty object. Its key is still sent, so the
             // item is named even without counts.
             return Request::dropItemsPack({{"a", {{"bag", 2}}}, {"b", {}}});
         },
         object({{"cmd", "dropItem"},
                 {"items", object({{"a", object({{"bag", 2}})}, {"b", undefined}})}})},
        {"dropItemsPack empty", [] { return Request::dropItemsPack({}); },
         object({{"cmd", "dropItem"}, {"items", undefined}})},
        {"complain lists the map's values in key order",
         [to] { return Request::complain("spam", "f", "m", 1.5, 3, "k", "ru", to); },
         object({{"cmd", "complain"},
                 {"type", "spam"},
                 {"from", "f"},
                 {"msg", "m"},
                 {"msgTime", 1.5},
                 {"channel", 3},
                 {"key", "k"},
                 {"lang", "ru"},
                 {"to", list({"first", "second"})}})},
        {"complainFromMentors",
         [] { return Request::complainFromMentors("t", 4, "m", 2.0, "ru", "n", "k"); },
         object({{"cmd", "complain"},
                 {"type", "t"},
                 {"id", 4},
                 {"msg", "m"},
                 {"time", 2.0},
                 {"lang", "ru"},
                 {"key", "k"},
                 {"user", object({{"nick", "n"}})}})},
        {"cmdSetLook copies only its three keys", [look] { return Request::cmdSetLook(look); },
         object({{"cmd", "setLook"}, {"looks", list({1, 2})}, {"hairColor", "red"}})},
        {"sendChatMessage always sends to, undefined without recipients",
         [] { return Request::sendChatMessage("hi", {}, 1, ""); },
         object({{"cmd", "sendChatMessage"}, {"msg", "hi"}, {"to", undefined}, {"channel", 1}})},
        {"enchantItem always sends enchants, undefined without row 1",
         [] { return Request::cmdEnchantItem("it", {}, {7}); },
         object({{"cmd", "enchantItem"},
                 {"itemId", "it"},
                 {"enchants", undefined},
                 {"enchants2", list({7})}})},
        {"enchantItem leaves out an empty row 2",
         [] { return Request::cmdEnchantItem("it", {5}, {}); },
         object({{"cmd", "enchantItem"}, {"itemId", "it"}, {"enchants", list({5})}})},
        {"startFarming attack flag", [] { return Request::startFarming(1, 2, 3, true); },
         object({{"cmd", "startFarming"},
                 {"farmPointId", 1},
                 {"seedId", 2},
                 {"seedCnt", 3},
                 {"attack", true}})},
        {"startFarming sends attack only when set",
         [] { return Request::startFarming(1, 2, 1, false); },
         object({{"cmd", "startFarming"}, {"farmPointId", 1}, {"seedId", 2}, {"seedCnt", 1}})},
        {"setNetOnFarmPoint takes the net off without an item id",
         [] { return Request::setNetOnFarmPoint(4, ""); },
         object({{"cmd", "setNetOnFarmPoint"}, {"farmPointId", 4}})},
        {"gatherFarmPoint always sends cleanup", [] { return Request::gatherFarmPoint(1, false); },
         object({{"cmd", "gatherFarmPoint"}, {"farmPointId", 1}, {"cleanup", false}})},
        {"castSpell by item id", [] { return Request::castSpell(1, "it", 3); },
         object({{"cmd", "castSpell"}, {"srcType", 1}, {"srcId", "it"}, {"targetId", 3}})},
        {"castSpell by number", [] { return Request::castSpell(1, 8, 3); },
         object({{"cmd", "castSpell"}, {"srcType", 1}, {"srcId", 8}, {"targetId", 3}})},
        {"storeSteps", [to] { return Request::storeSteps(to); },
         object({{"cmd", "storeSteps"}, {"steps", list({"first", "second"})}})},
        {"processStore with lines and belt",
         [] {
             // The first line has an empty key, so its object carries no "key"; the second has "k"
             // and does. The template 77 travels only with a belt place: the bare row passes 77
             // too, but with an empty place, and expects neither belt key.
             return Request::processStore(4, "belt1", 77,
                                          std::list<StoreLine>{{1, 2, ""}, {3, 1, "k"}});
         },
         object({{"cmd", "processStore"},
                 {"npcId", 4},
                 {"npcItems", list({object({{"npcItemId", 1}, {"cnt", 2}}),
                                    object({{"npcItemId", 3}, {"key", "k"}, {"cnt", 1}})})},
                 {"toBeltPlace", "belt1"},
                 {"toBeltItemTplId", 77}})},
        {"processStore bare",
         [] { return Request::processStore(4, "", 77, std::list<StoreLine>{}); },
         object({{"cmd", "processStore"}, {"npcId", 4}})},
        {"cmdExchange", [] { return Request::cmdExchange(1); },
         object({{"cmd", "exchange"}, {"amount", 1}})},
    };
}

class CommandBuilders : public GameChannelFixture {};

// Runs the whole table through one session and compares what arrived, row by row. A new builder
// case needs only a new row above.
TEST_F(CommandBuilders, SendTheKeysOfTheCommandTable) {
    // The session must be up before a builder is called; without one the builders return -1 and
    // the peer receives nothing to compare.
    login(peer.url());
    server()->enter();
    auto const cases = builderCases();
    // Keeps the numbers the builders returned, in sending order, to be matched against the "seq"
    // inside the received commands.
    std::vector<int> seqs;
    for (auto const& c : cases) seqs.push_back(c.build());
    // The extra one is the command sent by entering the game. This is an ASSERT because the loop
    // below indexes the received commands by row and would run past the end if some were missing.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == cases.size() + 1; }));

    auto sent = commandsSent();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Row 0 is at index 1, behind the enter command. The reference changes the local copy in
        // place, which lets the unset calls below take effect on what is dumped.
        core::Amf& command = sent[i + 1];
        // The number a builder returns is how a caller recognises the reply later, so it has to be
        // the one that was really sent.
        EXPECT_EQ(static_cast<int>(command["seq"]), seqs[i]) << cases[i].what;
        // The rows do not list these two keys, so they must go before the dumps are compared.
        // "seq" has to be checked first, as it is gone after this line.
        command.unset("seq");
        command.unset("xxx");
        // Comparing the whole dump also catches a key that should have been left out, which a
        // check of the expected keys one by one would miss.
        EXPECT_EQ(command.dump(), cases[i].expected.dump()) << cases[i].what;
    }
}

// The AMF3 marker of the value that follows `key` among a command's named
// entries in the bytes the peer received (a key is written as its length
// times 2 plus 1, then its bytes); -1 when the key is not there.
int markerAfter(std::string const& body, std::string const& key) {
    // For "to" this gives the byte 5 (2 * 2 + 1) followed by the two letters. In AMF3 the low bit
    // says the text follows inline and is not a reference to an earlier string. One length byte is
    // enough for keys of up to 63 bytes (63 * 2 + 1 = 127); a longer key would need a second byte.
    std::string const written = char(key.size() * 2 + 1) + key;
    // The length byte keeps a short key from matching the start of a longer one: "enchants" is
    // searched with 17 in front, while "enchants2" is written with 19. The first match is used,
    // and later uses of the same key in a body may be references that this search does not see.
    std::size_t const at = body.find(written);
    // The second test covers a key that ends the body, where there is no following byte to read.
    if (at == std::string::npos || at + written.size() >= body.size()) return -1;
    // Without the cast a marker byte of 0x80 or more could turn negative where char is signed, and
    // 0xFF would look like the -1 for a missing key.
    return static_cast<unsigned char>(body[at + written.size()]);
}

// The table test compares decoded commands; this one looks at the raw bytes, so it does not depend
// on how the decoder presents an empty list.
TEST_F(CommandBuilders, EmptyAlwaysListsGoOutUndefinedOnTheWire) {
    enterGame();
    Request::sendChatMessage("hi", {}, 1, "");
    Request::cmdEnchantItem("it", {}, {7});
    Request::cmdAuctionQuery("", "", 0, 0, 0, 0, {}, {}, "");
    Request::sendChatMessage("hi", {"bob"}, 1, "");
    // Four builder calls plus the command sent on entering. The calls therefore sit at indexes 1
    // to 4 in the order written above.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == 5; }));
    auto const requests = peer.commands();
    // AMF3 type markers. Null has a marker of its own, 0x01, so the checks below would also notice
    // an empty list sent as null.
    constexpr int kUndefined = 0x00, kArray = 0x09;
    EXPECT_EQ(markerAfter(requests[1].body, "to"), kUndefined);
    EXPECT_EQ(markerAfter(requests[2].body, "enchants"), kUndefined);
    // Row 2 of the same command has an entry, so the undefined seen for "enchants" belongs to the
    // empty list and not to the command as a whole.
    EXPECT_EQ(markerAfter(requests[2].body, "enchants2"), kArray);
    EXPECT_EQ(markerAfter(requests[3].body, "quality"), kUndefined);
    EXPECT_EQ(markerAfter(requests[3].body, "trend"), kUndefined);
    EXPECT_EQ(markerAfter(requests[4].body, "to"), kArray) << "a recipient: an array";
}

// Covers builders that turn down their own arguments before sending. The refusal value is not
// uniform: storeSteps returns 0 for an empty map, while cmdExchange returns -1 for an amount of 0
// or less.
TEST_F(CommandBuilders, OwnRefusalsSendNothing) {
    login(peer.url());
    server()->enter();
    // Taken after entering, so that any change seen below comes from the refused calls alone.
    unsigned const seq = server()->getSeq();
    EXPECT_EQ(Request::storeSteps({}), 0);
    EXPECT_EQ(Request::cmdExchange(0), -1);
    EXPECT_EQ(Request::cmdExchange(-3), -1);
    // A refused call must not use up a sequence number, or the next command would leave a gap.
    EXPECT_EQ(server()->getSeq(), seq);
    EXPECT_EQ(Morvik::Network::Default::getSeq(), static_cast<int>(seq));

    // A command that does pass, sent as a marker. With it the peer has two commands, and the one
    // behind enter must be fightList; had a refused command slipped out, it would be in that place
    // instead.
    Request::fightList();
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == 2; }));
    EXPECT_EQ(static_cast<std::string>(commandsSent()[1]["cmd"]), "fightList");
}

// The state flags are false so that the denial check lets dropBuff through, which leaves the buffs
// as the only thing that decides the outcome.
struct BuffView : Morvik::Network::PlayerStateView {
    bool isInAction() const override { return false; }
    bool isImprisoned() const override { return false; }
    bool isPunished() const override { return false; }
    bool inFight() const override { return false; }
    AmfLongMap<BuffData> getBuffs() const override {
        AmfLongMap<BuffData> buffs;
        // Template 9 has buffs 8 and 3, added with the higher id first, so picking 3 shows that
        // key order counts. Buff 1 has the lowest id of the three but belongs to template 2, and
        // would be dropped by a search that ignored the template.
        buffs[8] = BuffData(object({{"id", 8}, {"itemTplId", 9}}));
        buffs[3] = BuffData(object({{"id", 3}, {"itemTplId", 9}}));
        buffs[1] = BuffData(object({{"id", 1}, {"itemTplId", 2}}));
        return buffs;
    }
};

TEST_F(CommandBuilders, DropBuffByItemTplIdDropsTheLowestBuffOfTheTemplate) {
    login(peer.url());
    server()->enter();
    EXPECT_EQ(Request::dropBuffByItemTplId(9), -1); // no player state
    // The view is shared by the whole process. It is set back to null below before the first
    // ASSERT, so that a failing check cannot leave it installed for later tests; the EXPECT lines
    // between do not end the test.
    Morvik::Network::Detail::setPlayerStateView(std::make_shared<BuffView>());
    // A template without a buff gives -1, the same value as a missing player state.
    EXPECT_EQ(Request::dropBuffByItemTplId(5), -1);
    EXPECT_NE(Request::dropBuffByItemTplId(9), -1);
    Morvik::Network::Detail::setPlayerStateView(nullptr);
    // One command behind enter: the two failed lookups sent nothing, and only one of the two buffs
    // of template 9 is dropped.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == 2; }));
    core::Amf sent = commandsSent()[1];
    EXPECT_EQ(static_cast<std::string>(sent["cmd"]), "dropBuff");
    EXPECT_EQ(static_cast<int>(sent["id"]), 3);
}

// Both requests get the same failed reply, and only getUserPubData may answer it with an alert.
// Quietness thus belongs to the request and is looked up from its sequence number when the reply
// comes.
TEST_F(CommandBuilders, OnlyTheFullPublicDataIsAskedQuietly) {
    login(peer.url());
    server()->enter();
    // A reference to the live list, so the later size() calls see alerts added in the meantime.
    auto const& alerts = World::sharedInstance().gui()->getShownAlerts();
    int const quiet = Request::getUserFullPubData("bob");
    int const loud = Request::getUserPubData("bob");
    // Counted after both requests are sent, so an alert raised by sending would not be taken for
    // one raised by a reply.
    std::size_t const before = alerts.size();
    // The reply is handed straight to the handler under the request's own number; there is no need
    // to script the peer or wait for it.
    server()->poolingHandler(object({{"seq", quiet}, {"status", false}, {"error", "no"}}));
    EXPECT_EQ(alerts.size(), before);
    server()->poolingHandler(object({{"seq", loud}, {"status", false}, {"error", "no"}}));
    EXPECT_EQ(alerts.size(), before + 1);
}

// There is no login here, unlike in the tests above. The builders report -1, as they do for a
// refused command, so a caller cannot tell the two apart by the result.
TEST_F(CommandBuilders, WithoutASessionNothingIsSent) {
    EXPECT_EQ(Request::attackBot(3), -1);
    EXPECT_EQ(Request::getUserFullPubData("bob"), -1);
}

} // namespace
