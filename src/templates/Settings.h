// Settings: the game-wide numbers, prices, limits, links and texts that the
// server sends with the template data (the data file "settings"), one record.
// Set on World by the settings loader and again by the template loader at each
// login; every subsystem reads it through World::getSettings by field number.
// Built on the loader's worker thread, read on the GL thread.
//
// Field 48 "bugReportToken" is a credential of the bug-report service: no log
// line and no dump may carry it (nor the settings file it comes from).
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

// Holds the game-wide settings as one typed record and answers three questions whose result
// depends on whether the server sent a field at all. The row list gives each field its number,
// name and type, and the class expands that list into its members, so list and record cannot drift
// apart. Readers take a field by number or by name; the two getters for update texts and the clan
// check at the end go through the same access and keep no state of their own. They turn a missing
// field into a definite answer, so their callers need not test for one.
#define MORVIK_SETTINGS_FIELDS(F)                                                                  \
    F(0, "allowedDomains", std::string)                                                            \
    F(1, "healerItemKindId", int)                                                                  \
    F(2, "botDragonGroupId", int)                                                                  \
    F(3, "brokenItemMult", double)                                                                 \
    F(4, "enMapPicture", std::string)                                                              \
    F(5, "finishRecipeCost", int)                                                                  \
    F(6, "friendListMaxSize", int)                                                                 \
    F(7, "gameInfo", std::string)                                                                  \
    F(8, "globalStoreNpc", int)                                                                    \
    F(9, "interKindClan", int)                                                                     \
    F(10, "invisBotTplId", int)                                                                    \
    F(11, "invisDragonBotTplId", int)                                                              \
    F(12, "invisItemTplId", int)                                                                   \
    F(13, "invisMarkItemKind", int)                                                                \
    F(14, "joinClanCost", double)                                                                  \
    F(15, "joinClanLevel", int)                                                                    \
    F(16, "levelCap", int)                                                                         \
    F(17, "hairLookGroupId", int)                                                                  \
    F(18, "mapSrc", std::string)                                                                   \
    F(19, "minAssaultLevel", int)                                                                  \
    F(20, "minTeleportLevel", int)                                                                 \
    F(21, "minDailyBonusLevel", int)                                                               \
    F(22, "offlineDelay", int)                                                                     \
    F(23, "prisonArea", int)                                                                       \
    F(24, "refundRate", double)                                                                    \
    F(25, "ruMapPicture", std::string)                                                             \
    F(26, "teleportItemTplId", int)                                                                \
    F(27, "tradeMinLevel", int)                                                                    \
    F(28, "injuryHealBaseCost", int)                                                               \
    F(29, "injuryHealK", double)                                                                   \
    F(30, "injuryHealTax", double)                                                                 \
    F(31, "removeEnchantRefundRate", double)                                                       \
    F(32, "freeProfChangeCnt", int)                                                                \
    F(33, "profChangePrice", double)                                                               \
    F(34, "changeAreaDelay", int)                                                                  \
    F(35, "dragonCharGroup", AmfLongMap<int>)                                                      \
    F(36, "noTeleportItemTpls", AmfLongMap<int>)                                                   \
    F(37, "mainMapId", int)                                                                        \
    F(38, "instantKillCooldown", int)                                                              \
    F(39, "recomendedItemsLevelCap", int)                                                          \
    F(40, "questItemId", AmfLongMap<int>)                                                          \
    F(41, "dailyBonusPicture", std::string)                                                        \
    F(42, "openGraphURI", std::string)                                                             \
    F(43, "fightResultURI", std::string)                                                           \
    F(44, "eventResultURI", std::string)                                                           \
    F(45, "clanInfoURI", std::string)                                                              \
    F(46, "bankMode", std::string)                                                                 \
    F(47, "mobileFBAppName", std::string)                                                          \
    F(48, "bugReportToken", std::string)                                                           \
    F(49, "lowHpWarningLevelCap", int)                                                             \
    F(50, "lowHpWarningPercent", int)                                                              \
    F(51, "foodAutoUseGroupId", int)                                                               \
    F(52, "localNotificationTime", int)                                                            \
    F(53, "forceLinkedItemTpls", AmfLongMap<int>)                                                  \
    F(54, "iosRateGame", std::string)                                                              \
    F(55, "amazonRateGame", std::string)                                                           \
    F(56, "androidRateGame", std::string)                                                          \
    F(57, "denyAuctionAttr", std::string)                                                          \
    F(58, "loanValidity", double)                                                                  \
    F(59, "showLoanPageOnMobile", bool)                                                            \
    F(60, "notCompareSlots", core::Amf)                                                            \
    F(61, "auctionLotDuration", int)                                                               \
    F(62, "hairColorPrice", int)                                                                   \
    F(63, "skinTintPrice", int)                                                                    \
    F(64, "mixTrendAttr", std::string)                                                             \
    F(65, "noValueItemsAttr", std::string)                                                         \
    F(66, "promoVideo", std::string)                                                               \
    F(67, "promoVideoDesktop", std::string)                                                        \
    F(68, "bagBoostItemTplId", int)                                                                \
    F(69, "condTeleport", ExpressionTree)                                                          \
    F(70, "mulHugeMobileIAP", int)                                                                 \
    F(71, "specOfferPicture", std::string)                                                         \
    F(72, "textUpdateNeed", boost::optional<std::string>)                                          \
    F(73, "textUpdateMay", boost::optional<std::string>)                                           \
    F(74, "downloadAllCounter", boost::optional<int>)                                              \
    F(75, "downloadAllCounterAndroid", boost::optional<int>)                                       \
    F(76, "pingTimeout", boost::optional<int>)                                                     \
    F(77, "inGameClanSupport", boost::optional<std::string>)                                       \
    F(78, "itemExpiredNotificationWarning", double)                                                \
    F(79, "kindSetOfArrows", int)                                                                  \
    F(80, "giftSubtype", int)                                                                      \
    F(81, "minLevelForMultipleLinkPresets", int)                                                   \
    F(82, "fgLevelDaily", int)                                                                     \
    F(83, "fgLevelChest", int)                                                                     \
    F(84, "fgLevelFightEnd", int)                                                                  \
    F(85, "fgLevelBank", int)                                                                      \
    F(86, "survival", double)                                                                      \
    F(87, "minLevelCatacomb", int)                                                                 \
    F(88, "zendesk", std::string)                                                                  \
    F(89, "minExpireTimeForAuction", int)                                                          \
    F(90, "mechanoidKinds", AmfLongMap<int>)                                                       \
    F(91, "flagmanChatColors", AmfLongMap<std::string>)                                            \
    F(92, "tutorialBackground", double)                                                            \
    F(93, "firstInitialTutorial", std::string)                                                     \
    F(94, "lastInitialTutorial", std::string)                                                      \
    F(95, "mentors", std::string)                                                                  \
    F(96, "mentorIcon", std::string)

// Spelled out as a class, where the plain records use the one-line declaration macro, because it
// carries constants and getters besides its fields. The namespace Content::Settings below has the
// same last name, so code inside Content must write ::Settings to reach this class; the bare name
// finds the namespace there.
class Settings : public Morvik::MakeAmf::Detail::FieldMap {
    // Expands the row list inside the class, so the list must be defined above this point. A class
    // starts out private and no access label follows, so the access this macro leaves in force
    // also governs the texts and getters below. The matching constructor is compiled in
    // Settings.cpp.
    MORVIK_FIELD_RECORD_MEMBERS_DECL(Settings, MORVIK_SETTINGS_FIELDS)

    // The texts of the update messages after the template load: the data's
    // own ("textUpdateNeed", "textUpdateMay") when sent, else these. The
    // caller translates them.
    static constexpr char kTextUpdateNeed[] = "Требуется обновить игру.";
    // Says that an update has come out, while the text above says that one is required. Keep the
    // two meanings apart when rewording, since each getter falls back to its own text.
    static constexpr char kTextUpdateMay[] = "Вышло обновление игры.";
    // Returns a copy, because the result comes either from the record or from a constant array.
    // The copy also stays good after World replaces its settings at the next login, which a
    // reference into this record would not promise.
    std::string getTextUpdateNeed() const {
        // Row 72 has to stay optional. Were it plain std::string, this line would still compile:
        // the text would convert to a temporary optional that is always set, and the default below
        // would never be used.
        boost::optional<std::string> const& text = get<"textUpdateNeed">();
        // Tests whether the field was sent, not whether it has text. A missing field gives the
        // default, "Hello" gives "Hello", and a field sent as "" gives an empty message.
        return text ? *text : std::string(kTextUpdateNeed);
    }
    // Works as the getter above but on its own field, so the two fall back separately: with only
    // "textUpdateNeed" sent, that text comes from the data and this one is still the default.
    // Neither getter decides which message applies; the caller picks one by calling it.
    std::string getTextUpdateMay() const {
        // Rows 72 and 73 share a type, so mixing up their names compiles without complaint and
        // shows the wrong message.
        boost::optional<std::string> const& text = get<"textUpdateMay">();
        // An empty text that was sent is returned as it is here too; the default stands in only
        // for a missing field.
        return text ? *text : std::string(kTextUpdateMay);
    }
};

namespace Content::Settings {
// False only when the settings carry "inGameClanSupport" as an empty text:
// then the clan's web page is shown instead of the game's clan window.
inline bool isNeedShowClanWindowInsteadWebViewWithClanPage(::Settings const& settings) {
    // 77 is the row "inGameClanSupport" and must follow it if the list is ever renumbered; rows 72
    // and 73 have the same type, so a wrong number could pass the compiler. The reference keeps
    // the optional itself, since missing and empty lead to opposite answers below.
    auto const& support = settings.get<77>();
    // The test for a missing field must come first: it stops the evaluation before an unset
    // optional is dereferenced. Missing gives true, "" gives false, and "1" gives true. So does
    // "0", since only the emptiness of the text counts, not what it says.
    return !support || !support->empty();
}
} // namespace Content::Settings
