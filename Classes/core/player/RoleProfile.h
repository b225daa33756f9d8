// The whole state of the played role, apart from its bag, cards and tasks. The role reply fills it and every sync
// patches it. A quoted word is the member's key on the wire; a member without one is the client's own.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/player/RoleRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace kx {

struct AreaDesc;
enum class PveMode;

class RoleProfile : public Object {
public:
    static constexpr int kTempFateCellCount = 18;
    static constexpr int kBodyPartCount = 8;

    static RoleProfile* create() { return make<RoleProfile>(); }

    /// From `exp`.
    int level() const;
    /// Whether the spirit follows the role in the city.
    bool showsSpirit() const { return spiritShown != 0 && spiritRank != -1; }
    bool wearsEquip(int number) const;

    // Each of these gives null, or 0, for what the role does not hold.
    ObjFatePackCell* GetObjFatePackCell(int index);
    /// Of the temporary bag.
    ObjFatePackCell* GetLinShiObjFatePackCell(int index);
    int GetModularOpenInfor(int module) const;
    ObjArena* GetObjArena(int index);
    ObjArena* GetRankInfor(int index);
    ObjArenaRecord* GetObjArenaRecord(int index);
    ObjMission* getObjMission(int missionId, PveMode mode);
    ObjChatMessage* GetServerMessageListCatchFirst();
    ObjChatMessage* GetPlayerMessageListCatchFirst();

    void RemoveServerMessageListFirst();
    void RemovePlayerMessageListCatchFirst();
    /// The history of one channel.
    std::vector<ObjChatMessage> GetObjChatMessageList(int channel) const;
    /// The multi-player dungeons, in the table's order.
    static std::vector<const AreaDesc*> GetObjMultiScriptList();

    // Who and where.
    int roleId = 0;             ///< "r"
    int profession = 0;         ///< "rtp"
    std::string roleName;       ///< "n"
    int cityId = 0;             ///< "s"
    Vec2 cityPos;               ///< Where the role stood when it left the city.
    int exp = 0;                ///< "e"
    int fightValue = 0;         ///< "sw"
    int fightValueGain = 0;     ///< Its last rise.
    int roleRank = 0;           ///< "rank"
    int titleId = 0;            ///< "tid"
    int fashionId = 0;          ///< "fi"
    std::vector<int> fashions;  ///< "fh": those owned.

    // Currencies.
    int gold = 0;               ///< "c"
    int diamonds = 0;           ///< "m"
    int prestige = 0;           ///< "ka"
    int eplPoints = 0;          ///< "epl"
    int stamina = 0;            ///< "pr"
    int freeRestState = 0;      ///< "pfr": the free stamina.
    int staminaBuyCount = 0;    ///< "rbc": today.
    int goldExchangeCount = 0;  ///< "ecc": today.

    // Gains.
    bool giftBoardState = false;        ///< Set before a request to have the first currency of its sync announced.
    bool showGainTip = false;           ///< Set before a request to have its new items shown.
    std::vector<sNewAddItem> newItems;  ///< "addItem"

    // Cards, equipment and the weapon.
    std::vector<int> skillSlots;               ///< "su": ten card numbers; 0 is an open slot, -1 a shut one.
    std::vector<int> wornEquips;               ///< "ea": the piece's number at body position index + 1, or 0.
    std::map<int, int> bodyPartLevels;         ///< "psq": by body part, 0 to 7.
    std::vector<std::string> magicStones;      ///< "ms": by slot; "" when empty.
    std::vector<std::string> magicStonesNext;  ///< Those just inlaid; the gear screen empties it.
    int weaponStrengthLevel = 0;               ///< "sl"
    int weaponEvolutionLevel = 0;              ///< "el"; -1 without a weapon.

    // Card draws. Times here and below are server times.
    int coinDrawFreeTime = 0;   ///< "cft"
    int moneyDrawFreeTime = 0;  ///< "mft"
    int coinDrawCount = 0;      ///< "dcc"
    int moneyDrawCount = 0;     ///< "dmc"
    int moneyTenDrawCount = 0;  ///< "dmtc"
    int moneyTenCount = 0;      ///< "mtc"

    // Fates.
    std::vector<ObjFatePackCell> fateCells;      ///< "je": the worn sockets.
    std::vector<ObjFatePackCell> tempFateCells;  ///< "tb": always 18.
    std::vector<ObjFatePackCell> fateBag;        ///< "jeb": always `fateBagSize`.
    int fateBagSize = 0;                         ///< "jebl"
    std::vector<int> findFateLuck;               ///< "eb": the tellers' states.
    int findFateFree = 0;                        ///< "fr"

    // The spirit.
    int spiritShown = 0;      ///< "ijos"
    int spiritExp = 0;        ///< "jd"
    int spiritRank = 0;       ///< "ja"; -1 without a spirit.
    int spiritCoinCount = 0;  ///< "dc": diamond rises today.
    int spiritCoolEnd = 0;    ///< "ndt"

    // Missions, by area id.
    std::map<int, ObjMission> missions;        ///< "ps": the story.
    std::map<int, ObjMission> missionsSecond;  ///< "pssec": the trials.
    std::map<int, ObjMission> missionsThird;   ///< "psth": the seals.
    std::vector<MsgBody> survivalStats;        ///< "sus": counters of tries used, by stage.
    std::vector<RoomInfo> rooms;               ///< The open dungeon rooms.

    // The arena.
    int chartRank = 0;          ///< "chart"
    int arenaDw = 0;            ///< "dw"
    int arenaCc = 0;            ///< "cc": challenges.
    int challengeBuyCount = 0;  ///< "cbc"
    int pvpRewardRank = 0;      ///< "lc": the rank that is rewarded; 0 for none.
    int pvpRewardTaken = 0;     ///< "ir"
    std::vector<ObjArena> arenaList;
    std::vector<ObjArena> rankList;
    std::vector<ObjArenaRecord> arenaRecords;

    // The ladder.
    int ladderScore = 0;                      ///< "lad"
    int ladderRank = 0;                       ///< "lr"
    int ladderWinStreak = 0;                  ///< "dlw"
    int ladderChallenges = 0;                 ///< "lac": left.
    int ladderNextTime = 0;                   ///< "lnt": when one comes back.
    std::vector<LadderRecord> ladderRecords;  ///< "lar"

    // Friends and the money tree.
    std::vector<int> friendIds;  ///< "fri"
    std::vector<int> blackIds;   ///< "bla"
    std::vector<FriendInfo> friendInfos;
    std::vector<FriendInfo> blackInfos;
    int friendOw = 0;          ///< "ow": waterings left.
    int friendPoints = 0;      ///< "g": the tree's growth.
    int friendF = 0;           ///< "f": new watering records.
    int friendW = 0;           ///< "w": the role's own watering state.
    std::string selectedName;  ///< Of the role last touched in the city.

    // Mail, news and chat.
    std::vector<Mail> mails;                        ///< "ml", "mli"
    std::vector<Notice> notices;                    ///< "ni"
    bool noticePending = false;                     ///< From the role reply until the notice board is closed.
    std::vector<MsgBody> messageBalls;              ///< "ns"
    int messageBallIndex = -1;                      ///< The news being handled.
    std::vector<ObjChatMessage> chatMessages;       ///< The history.
    std::vector<ObjChatMessage> chatCache;          ///< "ay": the lines of the last poll.
    std::deque<ObjChatMessage> serverMessageQueue;  ///< For the ticker: the marquee channel.
    std::deque<ObjChatMessage> playerMessageQueue;  ///< For the ticker: the notice channel.

    // Tasks and vitality.
    int pendingTaskNpcId = -1;              ///< The NPC whose task list the HUD opens next.
    bool taskScreenFlag = false;            ///< Has the next task sync sort the lists again.
    int dailyQuestA = 0;                    ///< "dq"[0]: the bounties' experience so far.
    int dailyQuestB = 0;                    ///< "dq"[1]: their gold.
    int dailyQuestCount = 0;                ///< "dqc": draws left.
    int dailyQuestBuyCount = 0;             ///< "dqbc"
    int vitality = 0;                       ///< "pvit"
    std::vector<int> vitalityRewardsTaken;  ///< "vitf": 1 claimable, -1 taken.

    // Rewards, activities and the sign-in.
    int loginDays = 0;                      ///< "ld"; -1 when all are done.
    std::vector<int> loginRewardFlags;      ///< "lf": by day, 1 when ready.
    int onlineRewardStep = 0;               ///< "ofl"; -1 when none is pending.
    int onlineRewardTime = 0;               ///< "oet": when it is due.
    std::map<int, ObjActivity> activities;  ///< "act"
    int activityCld = 0;                    ///< "cld"
    bool activity6Open = false;             ///< "at6"
    std::vector<int> signedDays;            ///< "sg": by day, 1 when signed.
    std::vector<int> signTotalRewards;      ///< "ts"
    int signLuckyNumber = 0;                ///< "ln"
    int signFty = 0;                        ///< "fty": today's forecast.
    int signFtw = 0;                        ///< "ftw": tomorrow's; -1 for none.
    int signFf = 0;                         ///< "ff": the lucky reward's flag.

    // Shop, recharge and VIP. The four lists of "sb" are counters by goods id.
    std::vector<MsgBody> shopBoughtDay;
    std::vector<MsgBody> shopBoughtVip;
    std::vector<MsgBody> shopBoughtLevel;
    std::vector<MsgBody> shopBoughtPvp;
    int firstRechargeId = 0;            ///< "fre"; below 1 for none.
    std::vector<int> firstChargeFlags;  ///< "fcf": by product id - 1.
    std::vector<int> rechargeExtras;    ///< "ac": the first is the monthly card's days left.
    int vipLevel = 0;                   ///< "vipl"
    int vipExp = 0;                     ///< "ve"
    std::vector<int> vipRewardsTaken;   ///< "va": by level - 1; 0 while not taken.

    // The HUD and the guide.
    std::vector<int> modularOpen;  ///< "up": the open state by module id.
    std::vector<int> newModules;   ///< Those of the last "modularChange".
    int guideId = 0;               ///< "nbt"
    int guideIndex = 0;            ///< The step within that guide.
    bool rewardTip = false;
    bool drawTip = false;
    bool activityTip = false;
    // What the city opens again after a battle.
    bool reopenSubInterface = false;
    bool reopenArena = false;
    bool reopenLadder = false;

    // Kept for the server's sake; no screen reads them.
    int vipEndTime = 0;           ///< "vet"
    std::vector<int> rankStates;  ///< "rs"
    std::vector<int> rgmList;     ///< "rgm"
    int swet = 0;
    int nst = 0;
    int sc = 0;
};

/// The played role; a blank one before the login. The next role reply replaces it, so ask again rather than keep it.
RoleProfile& currentRole();

}  // namespace kx
