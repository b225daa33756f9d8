// Everything the client asks of the servers: one function an action.
//
// A request goes to the main server behind the busy overlay, and its `ResponseData` is posted under the action's
// name. The comment on each line is that notification; "quiet" means no overlay.
#pragma once

#include <json/forwards.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/NetworkManager.h"
#include "core/net/ResponseData.h"

namespace kx {

struct CityPacketCommand;
struct MaterialInfo;

class KAAction {
public:
    using Text = const std::string&;
    /// Instance numbers of cards or pieces.
    using Numbers = const std::vector<int>&;

    /// The one entry to the pipeline.
    static void act(std::string_view action, const Json::Value& body, std::string_view name, bool busy,
                    ServerGroup group);
    /// Posts a `ResponseData` as if a server had answered.
    static void localCallback(int ret, std::string_view name, const Json::Value& data = {});

    // The account, on the public server.
    static void SendRegistUser(Text un, Text psw);  // "RegisternUser"
    /// `loginObj` is the SDK's login answer; null leaves it out.
    static void SendLogin(Text un, Text psw, Text plat, const Json::Value& loginObj = {});  // "LoginUser"
    static void SendApplyServerListData(Text plat);                                         // "GetServerInfo"
    static void SendLastPlat(Text sid);                                                     // "UpdateLastLogin"
    static void SendModifyPassword(Text psw, Text npsw, Text qnpsw);                        // "UpdatePwd"

    // The role.
    static void SendApplyEnter();                         // "GetRoleInfo"
    static void SendApplyCreateRole(Text name, int rtp);  // "RegistPlayer"
    static void SendSelectRoleEnterGame(int rid);         // "LoginChoose"
    static void sendGuideID(int index);                   // "UpdateNewBieStep", quiet
    static void changeScene(int scene);                   // "changeScene"
    static void changeFashion(int id);                    // "changeFashion"
    static void sendRoleAdvanced();                       // "RoleAdvanced"

    // Chat and the city, on the chat server.
    static void SendGetChatMessage();                                               // "ReceiveMessage", quiet
    static void SendChat(int channel, Text targetPid, Text text, Text senderName);  // "SpeakMessage", quiet
    static void SendPostChat(int channel, Text text, int repeats, int endTime);     // "ForwardMarquee"
    static void SendCityCmd(std::span<const CityPacketCommand> commands, float x, float y,
                            bool facing);  // "NoCallBack", quiet

    // Missions, battles and rooms.
    static void SendApplyEnterFight(int modeId, int mapId, int inviteFriend, int difficulty);  // "PveEnter"
    static void SendCheckOut(int score, int inviteFriend);                                     // "PveAccount"
    static void SendPveSweep(int modeId, int mapId, int count, int difficulty);                // "PveSweep"
    static void sendQuickBuyMaterial(Text id, int num);                                        // "QuickBuy"
    static void SendBuyCount(int type, int mapId);                                             // "AreaBuyTimes"
    /// A `pid` of -1 is left out.
    static void sendPveCostMaterial(const std::vector<MaterialInfo>& spent, int pid,
                                    int type);    // "PveCostMaterial", quiet
    static void sendFreeRestGive(int pid);        // "FreeGetPhysicalPost"
    static void SendFriendAssistFight();          // "AssistlistInfo"
    static void SendMissionDiscover();            // "MissionDiscover"
    static void SendGetPveRoomsInfo(int mapId);   // "GetPveRoomsInfo"
    static void SendRoomCreate(int mapId);        // "RoomCreate"
    static void SendRoomEnterPlayer(int roomId);  // "RoomEnterPlayer"
    static void SendRoomQuickEnter(int mapId);    // "RoomQuickEnter"
    static void SendRoomOutPlayer(int roomId);    // "RoomOutPlayer"
    static void SendGetNearInvitePlayers();       // "GetNearInvitePlayers"
    static void SendInvitePlayers(int mapId, int roomId, const std::vector<std::string>& pids);  // "InvitePlayers"
    static void SendHandleNews(int index);                                                       // "HandleNews"

    // Arena, ladder and rankings.
    static void SendGetNearCharts();                   // "GetNearCharts"
    static void SendArenaEnter(int rid);               // "ArenaEnter"
    static void SendArenaAccount(int flag, int rid);   // "ArenaAccount"
    static void SendArenaReward();                     // "ChartRewardAccept"
    static void SendGetChartList(int start, int end);  // "GetChartList"
    static void SendGetLevelList(int start, int end);  // "GetLevelList"
    static void SendGetSwordList(int start, int end);  // "GetSwordList"
    static void GetPlayerLadderRanker();               // "GetLadderRank"
    static void GetLadderList(int start, int end);     // "GetLadderList"
    static void MatchingLadder(int type);              // "MatchingLadder", quiet

    // Items and equipment.
    static void SendUsedItem(Text materialId, int type);                        // "UseMaterial"
    static void SendMagicStoneUserItem(Text materialId, int type, Text reply);  // `reply`
    static void SendItemComposite(Text materialId, int type);                   // "Composite"
    static void SellMaterial(Text materialId, int num);                         // "SellMaterial"
    static void SendDecomposeEquip(int index);                                  // "DecomposeEquip"
    /// `type` is "on" or "off".
    static void SendChangedEquip(Text type, int number, Text reply = "ChangeEquip", bool busy = true);  // `reply`
    static void sendLevelUpEquip(int number, Numbers feed);   // "UpgradeEquip"
    static void sendEvolutionEquip(int number);               // "AdvancedEquip"
    static void sendStrengthEquip(int number, Numbers feed);  // "StrengthEquip"
    static void sendsellEquip(int number);                    // "SellEquip"
    static void sendFillInMagicStone();                       // "FillInMagicStone"

    // Skill cards.
    static void sendExtractCard(int type, int isCost);        // "ExtractCard"
    static void sendInlayCard(int sid, int index);            // "INLAYSKILLCARD"
    static void sendLevelUpSkillCard(int sid, Numbers feed);  // "LevelUpSkillCard"
    static void sendEvolutionCard(int number);                // "SkillAdvanced"
    static void sendStrengthCard(int number, Numbers feed);   // "SkillStrength"
    static void sendsellSkillCard(int number);                // "SkillSell"

    // Fates. Mind the order of `type` and `position`: selling has it the other way round.
    static void SendGetJewel(int type, int position, Text reply);  // `reply`
    static void SendPickUpJewel(int type, int position);           // "PickUpJewel"
    static void SendSellJewel(int position, int type);             // "SellJewel"
    static void SendFillInJewel(int index, int position);          // "FillInJewel"
    static void SendUpgradeJewel(int index, int type, int flag);   // "UpgradeJewel"
    static void SendLockPearl(int index);                          // "jewelBagChange"

    // Spirit, horcrux and weapon.
    static void SendGodRise(int type);      // "JinDevelop", quiet
    static void SendGodRelevel();           // "JinAdvanced", quiet
    static void sendClearDevelopTime();     // "ClearDevelopTime"
    static void SendSpiritStrength();       // "SpiritStrengthen"
    static void SendEvolutionStrengthen();  // "EvolutionStrengthen"

    // Tasks, vitality and mail.
    static void SendMissionReceive(int missionId);     // "MissionReceive"
    static void SendMissionSubMit(int missionId);      // "MissionSubmit"
    static void sendMissionDailyReceive();             // "NoCallBack"
    static void sendMissionDailyHandle(int type);      // "MissionDailyHandle"
    static void sendMissionVitalityReceive(int type);  // "MissionVitalityReceive"
    static void sendVitalityReward(int index);         // "VitalityReward"
    static void SendOpenMail(int index);               // "MailOpen"
    static void SendMailGetContent(int mailId);        // "MailDetailedInfo"
    static void SendMailGetout(int type, int index);   // "MailGetOut"
    static void SendMailDelete(int type, int index);   // "MailDelete"

    // Friends.
    static void SendGetFriendsInfo();        // "GetFriendsInfo"
    static void SendFriendAdd(int rid);      // "FriendAdd"
    static void SendFriendAccept(int rid);   // "FriendAccept"
    static void SendFriendDelete(int rid);   // "FriendDelete"
    static void SendFriendToBlack(int rid);  // "FriendToBlack"
    static void SendFriendWater(int rid);    // "FriendWater"
    static void SendFriendCollect();         // "FriendCollect"
    static void SendFriendGetRecord();       // "FriendGetRecord"

    // Rewards, activities and commerce.
    static void SendApplyOnlineReward();              // "OnlineReward"
    static void SendApplyLoginReward(int index);      // "LoginReward"
    static void SendActivationCodeReward(Text code);  // "ActivationCodeReward"
    static void SendVipReward(int index);             // "VipAcceptReward"
    static void sendFirstChargeReward();              // "FirstChargeReward"
    static void sendSign(int flag);                   // "SignIn"
    static void sendTomorrowNum(int flag);            // "ForecastCount"
    static void sendTotalSign(int flag);              // "TotalSign"
    static void sendForecastReward();                 // "ForecastReward"
    static void sendActivityReward(int id);           // "GetActivityReward"
    static void sendActivityClicked(int id);          // "ActivityClicked"
    static void sendActivityRank();                   // "GetActivityLevelList"
    static void sendExchangeCoins();                  // "exchangeCoin"
    static void sendRechargeInfo(int flag);           // "Recharge", quiet
    static void sendChargePayBack(Text chargeId);     // "ChargeResult"
    static void sendShopBuy(int id);                  // "ShopBuy"

    // Local events for the fight HUD: nothing is sent, and the data holds each parameter under its name.
    static void PushHitNumber(int hitNumber);  // "PostHitNumber", as "HitNumber"
    static void PushReduceBlood(int mode, int role, float number, int headid, Text name, int showLevel,
                                int bloodNum);                      // "PostReduceBlood"
    static void PushReduceMagic(int mode, int role, float number);  // "PostReduceMagic"
};

}  // namespace kx
