// Names for the members of the role record that more than one feature touches. The rest stay with their feature.
#pragma once

namespace server::key {

constexpr auto kId = "r";
constexpr auto kName = "n";
constexpr auto kProfession = "rtp";
constexpr auto kCity = "s";
constexpr auto kExperience = "e";
constexpr auto kFightValue = "sw";
constexpr auto kRank = "rank";
constexpr auto kTitle = "tid";
constexpr auto kGuideStep = "nbt";
constexpr auto kModules = "up";  ///< By module id: 1 when open.
constexpr auto kVipLevel = "vipl";
constexpr auto kVipExperience = "ve";

constexpr auto kGold = "c";
constexpr auto kDiamonds = "m";
constexpr auto kExploit = "epl";
constexpr auto kPrestige = "ka";
constexpr auto kStamina = "pr";

constexpr auto kItems = "ma";       ///< Item code -> count.
constexpr auto kEquips = "eqs";     ///< Number -> {id, e, s}.
constexpr auto kWornEquips = "ea";  ///< Eight numbers by body position - 1; 0 for none.
constexpr auto kCards = "ss";       ///< Number -> {id, e, s}.
constexpr auto kCardSlots = "su";   ///< Ten numbers; 0 for an empty slot, -1 for a shut one.
constexpr auto kMagicStones = "ms";
constexpr auto kBodyLevels = "psq";
constexpr auto kFashion = "fi";
constexpr auto kFashions = "fh";
constexpr auto kWeaponStage = "el";  ///< -1 until the weapon's module opens.
constexpr auto kWeaponLevel = "sl";
constexpr auto kWornFates = "je";  ///< Eight texts "id_exp_lock"; "-1" for an empty socket.
constexpr auto kFateBag = "jeb";
constexpr auto kFateBagSize = "jebl";
constexpr auto kSpiritStage = "ja";  ///< -1 until the spirit's module opens.
constexpr auto kSpiritExperience = "jd";
constexpr auto kSpiritShown = "ijos";

constexpr auto kStoryMissions = "ps";
constexpr auto kTrialMissions = "pssec";
constexpr auto kSealMissions = "psth";
constexpr auto kQuests = "pri";
constexpr auto kFriends = "fri";
constexpr auto kBlocked = "bla";
constexpr auto kMails = "ml";         ///< [{id, stat}]; ids must be of one length, as the client sorts them as text.
constexpr auto kMailDetails = "mli";  ///< Mail id -> {mailTitle, source, endTime, material}.
constexpr auto kNews = "ns";

}  // namespace server::key
