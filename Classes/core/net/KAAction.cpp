#include "core/net/KAAction.h"

#include <initializer_list>

#include "core/app/PlatformSDK.h"
#include "core/net/CityPacket.h"
#include "core/net/LoadingLayer.h"
#include "core/player/PlayerManager.h"
#include "data/JsonUtil.h"
#include "world/city/BaseCity.h"

namespace kx {
namespace {

/// The reply name of requests whose sync is all that matters.
constexpr std::string_view kUnobserved = "NoCallBack";
constexpr int kOutsideCity = -1;

struct Field {
    const char* key;
    Json::Value value;
};

/// Null, not an empty object, when there are no fields: the servers expect that.
Json::Value objectOf(std::initializer_list<Field> fields) {
    Json::Value object;
    for (const Field& field : fields) object[field.key] = field.value;
    return object;
}

template <class T>
Json::Value arrayOf(const std::vector<T>& elements) {
    Json::Value array(Json::arrayValue);
    for (const T& element : elements) array.append(element);
    return array;
}

struct Route {
    std::string_view reply = {};  ///< The action's own name unless given.
    bool busy = true;
    ServerGroup group = ServerGroup::Main;
};

void send(std::string_view action, std::initializer_list<Field> fields = {}, Route route = {}) {
    KAAction::act(action, objectOf(fields), route.reply.empty() ? action : route.reply, route.busy, route.group);
}

void postEvent(std::string_view event, std::initializer_list<Field> fields) {
    KAAction::localCallback(ResultCode::kSuccess, event, objectOf(fields));
}

std::string ownPid() {
    return PlayerManager::sharedManager().pid();
}

std::string serverId() {
    return PlayerManager::sharedManager().serverId();
}

int shownCityId() {
    const BaseCity* city = currentCity();
    return city ? city->cityId() : kOutsideCity;
}

}  // namespace

void KAAction::act(std::string_view action, const Json::Value& body, std::string_view name, bool busy,
                   ServerGroup group) {
    // A request that never left gets no reply, so nothing would take its overlay down again.
    const bool sent = NetworkManager::getInstance().act(action, JsonUtil::write(body), name, group);
    if (sent && busy) LoadingLayer::Instance().enterLoading(name);
}

void KAAction::localCallback(int ret, std::string_view name, const Json::Value& data) {
    NetworkManager::dataHandler(ret, name, data);
}

// The account.

void KAAction::SendRegistUser(Text un, Text psw) {
    send("Regist", {{"un", un}, {"psw", psw}}, {.reply = "RegisternUser", .group = ServerGroup::Public});
}
void KAAction::SendLogin(Text un, Text psw, Text plat, const Json::Value& loginObj) {
    Json::Value body = objectOf({{"un", un}, {"psw", psw}, {"plat", plat}});
    if (!loginObj.isNull()) body["loginObj"] = loginObj;
    PlayerManager::sharedManager().loginSent(!loginObj.isNull());
    act("LoginUser", body, "LoginUser", true, ServerGroup::Public);
}
void KAAction::SendApplyServerListData(Text plat) {
    send("GetServerInfo", {{"plat", plat}}, {.group = ServerGroup::Public});
}
void KAAction::SendLastPlat(Text sid) {
    send("UpdateLastLogin", {{"sid", sid}}, {.group = ServerGroup::Public});
}
void KAAction::SendModifyPassword(Text psw, Text npsw, Text qnpsw) {
    send("UpdatePwd", {{"psw", psw}, {"npsw", npsw}, {"qnpsw", qnpsw}}, {.group = ServerGroup::Public});
}

// The role.

void KAAction::SendApplyEnter() {
    send("GetRoleInfo");
}
void KAAction::SendApplyCreateRole(Text name, int rtp) {
    send("RegistPlayer", {{"name", name}, {"rtp", rtp}, {"did", PlatformSDK::getDeviceId()}});
}
void KAAction::SendSelectRoleEnterGame(int rid) {
    send("LoginChoose", {{"rid", rid}, {"did", PlatformSDK::getDeviceId()}});
}
void KAAction::sendGuideID(int index) {
    send("UpdateNewBieStep", {{"index", index}}, {.busy = false});
}
void KAAction::changeScene(int scene) {
    send("ChangeScene", {{"scene", scene}}, {.reply = "changeScene"});
}
void KAAction::changeFashion(int id) {
    send("ChangeFashion", {{"id", id}}, {.reply = "changeFashion"});
}
void KAAction::sendRoleAdvanced() {
    send("RankAdvanced", {}, {.reply = "RoleAdvanced"});
}

// Chat and the city.

void KAAction::SendGetChatMessage() {
    send("ReceiveMessage", {{"server", serverId()}, {"scene", shownCityId()}, {"expectArray", Json::arrayValue}},
         {.busy = false, .group = ServerGroup::Chat});
}
void KAAction::SendChat(int channel, Text targetPid, Text text, Text senderName) {
    const Json::Value content = objectOf({{"c", channel},
                                          {"pt", targetPid},
                                          {"m", text},
                                          {"n", senderName},
                                          {"rd", currentRole().roleId},
                                          {"sf", ownPid()}});
    send("SpeakMessage", {{"server", serverId()}, {"content", content}}, {.busy = false, .group = ServerGroup::Chat});
}
void KAAction::SendPostChat(int channel, Text text, int repeats, int endTime) {
    const Json::Value content = objectOf({{"c", channel}, {"m", text}, {"i", repeats}, {"se", endTime}});
    send("ForwardMarquee", {{"server", serverId()}, {"content", content}}, {.group = ServerGroup::Chat});
}
void KAAction::SendCityCmd(std::span<const CityPacketCommand> commands, float x, float y, bool facing) {
    CityPacket packet = CityPacket::ofRole(currentRole(), ownPid());
    packet.x = static_cast<int>(x);
    packet.y = static_cast<int>(y);
    packet.facing = facing;
    packet.commands.assign(commands.begin(), commands.end());
    const std::optional<std::string> info = packet.encode();
    if (!info) return;
    send("UpdateMessage", {{"server", serverId()}, {"scene", shownCityId()}, {"info", *info}},
         {.reply = kUnobserved, .busy = false, .group = ServerGroup::Chat});
}

// Missions, battles and rooms.

void KAAction::SendApplyEnterFight(int modeId, int mapId, int inviteFriend, int difficulty) {
    send("PveEnter",
         {{"modeId", modeId}, {"mapId", mapId}, {"inviteFriend", inviteFriend}, {"difficulty", difficulty}});
}
void KAAction::SendCheckOut(int score, int inviteFriend) {
    send("PveAccount", {{"score", score}, {"inviteFriend", inviteFriend}});
}
void KAAction::SendPveSweep(int modeId, int mapId, int count, int difficulty) {
    send("PveSweep", {{"modeId", modeId}, {"mapId", mapId}, {"count", count}, {"difficulty", difficulty}});
}
void KAAction::sendQuickBuyMaterial(Text id, int num) {
    send("QuickBuy", {{"id", id}, {"num", num}});
}
void KAAction::SendBuyCount(int type, int mapId) {
    send("BuyCount", {{"type", type}, {"mapId", mapId}}, {.reply = "AreaBuyTimes"});
}
void KAAction::sendPveCostMaterial(const std::vector<MaterialInfo>& spent, int pid, int type) {
    Json::Value body = objectOf({{"costMaterial", Json::arrayValue}, {"type", type}});
    for (const MaterialInfo& material : spent) {
        body["costMaterial"].append(material.id);
        body["costMaterial"].append(material.num);
    }
    if (pid != -1) body["pid"] = pid;
    act("PveCostMaterial", body, "PveCostMaterial", false, ServerGroup::Main);
}
void KAAction::sendFreeRestGive(int pid) {
    send("PveFreeRestGive", {{"pid", pid}}, {.reply = "FreeGetPhysicalPost"});
}
void KAAction::SendFriendAssistFight() {
    send("GetAssistFightFriendsInfo", {}, {.reply = "AssistlistInfo"});
}
void KAAction::SendMissionDiscover() {
    send("MissionDiscover");
}
void KAAction::SendGetPveRoomsInfo(int mapId) {
    send("GetPveRoomsInfo", {{"mapId", mapId}});
}
void KAAction::SendRoomCreate(int mapId) {
    send("RoomCreate", {{"mapId", mapId}});
}
void KAAction::SendRoomEnterPlayer(int roomId) {
    send("RoomEnterPlayer", {{"roomId", roomId}});
}
void KAAction::SendRoomQuickEnter(int mapId) {
    send("RoomQuickEnter", {{"mapId", mapId}});
}
void KAAction::SendRoomOutPlayer(int roomId) {
    send("RoomOutPlayer", {{"roomId", roomId}});
}
void KAAction::SendGetNearInvitePlayers() {
    send("GetNearInvitePlayers");
}
void KAAction::SendInvitePlayers(int mapId, int roomId, const std::vector<std::string>& pids) {
    send("InvitePlayers", {{"mapId", mapId}, {"roomId", roomId}, {"array", arrayOf(pids)}});
}
void KAAction::SendHandleNews(int index) {
    send("HandleNews", {{"index", index}});
}

// Arena, ladder and rankings.

void KAAction::SendGetNearCharts() {
    send("GetNearCharts");
}
void KAAction::SendArenaEnter(int rid) {
    send("ArenaEnter", {{"rid", rid}});
}
void KAAction::SendArenaAccount(int flag, int rid) {
    send("ArenaAccount", {{"flag", flag}, {"rid", rid}});
}
void KAAction::SendArenaReward() {
    send("ChartReward", {}, {.reply = "ChartRewardAccept"});
}
void KAAction::SendGetChartList(int start, int end) {
    send("GetChartList", {{"start", start}, {"end", end}});
}
void KAAction::SendGetLevelList(int start, int end) {
    send("GetLevelList", {{"start", start}, {"end", end}});
}
void KAAction::SendGetSwordList(int start, int end) {
    send("GetSwordList", {{"start", start}, {"end", end}});
}
void KAAction::GetPlayerLadderRanker() {
    send("GetLadderRank");
}
void KAAction::GetLadderList(int start, int end) {
    send("GetLadderList", {{"start", start}, {"end", end}});
}
void KAAction::MatchingLadder(int type) {
    send("MatchingLadder", {{"type", type}}, {.busy = false});
}

// Items and equipment.

void KAAction::SendUsedItem(Text materialId, int type) {
    send("UseMaterial", {{"materialId", materialId}, {"type", type}});
}
void KAAction::SendMagicStoneUserItem(Text materialId, int type, Text reply) {
    send("UseMaterial", {{"materialId", materialId}, {"type", type}}, {.reply = reply});
}
void KAAction::SendItemComposite(Text materialId, int type) {
    send("Composite", {{"materialId", materialId}, {"type", type}});
}
void KAAction::SellMaterial(Text materialId, int num) {
    send("SellMaterial", {{"materialId", materialId}, {"num", num}});
}
void KAAction::SendDecomposeEquip(int index) {
    send("DecomposeEquip", {{"index", index}});
}
void KAAction::SendChangedEquip(Text type, int number, Text reply, bool busy) {
    send("ChangeEquip", {{"type", type}, {"number", number}}, {.reply = reply, .busy = busy});
}
void KAAction::sendLevelUpEquip(int number, Numbers feed) {
    send("UpgradeEquip", {{"number", number}, {"array", arrayOf(feed)}});
}
void KAAction::sendEvolutionEquip(int number) {
    send("AdvancedEquip", {{"number", number}});
}
void KAAction::sendStrengthEquip(int number, Numbers feed) {
    send("StrengthEquip", {{"number", number}, {"array", arrayOf(feed)}});
}
void KAAction::sendsellEquip(int number) {
    send("SellEquip", {{"number", number}});
}
void KAAction::sendFillInMagicStone() {
    send("FillInAllMagicStone", {}, {.reply = "FillInMagicStone"});
}

// Skill cards.

void KAAction::sendExtractCard(int type, int isCost) {
    send("SkillExtract", {{"type", type}, {"isCost", isCost}}, {.reply = "ExtractCard"});
}
void KAAction::sendInlayCard(int sid, int index) {
    send("SkillChange", {{"sid", sid}, {"index", index}}, {.reply = "INLAYSKILLCARD"});
}
void KAAction::sendLevelUpSkillCard(int sid, Numbers feed) {
    send("SkillUpgrade", {{"sid", sid}, {"array", arrayOf(feed)}}, {.reply = "LevelUpSkillCard"});
}
void KAAction::sendEvolutionCard(int number) {
    send("SkillAdvanced", {{"number", number}});
}
void KAAction::sendStrengthCard(int number, Numbers feed) {
    send("SkillStrength", {{"number", number}, {"array", arrayOf(feed)}});
}
void KAAction::sendsellSkillCard(int number) {
    send("SkillSell", {{"number", number}});
}

// Fates.

void KAAction::SendGetJewel(int type, int position, Text reply) {
    send("GetJewel", {{"type", type}, {"position", position}}, {.reply = reply});
}
void KAAction::SendPickUpJewel(int type, int position) {
    send("PickUpJewel", {{"type", type}, {"position", position}});
}
void KAAction::SendSellJewel(int position, int type) {
    send("SellJewel", {{"position", position}, {"type", type}});
}
void KAAction::SendFillInJewel(int index, int position) {
    send("FillInJewel", {{"index", index}, {"position", position}});
}
void KAAction::SendUpgradeJewel(int index, int type, int flag) {
    send("UpgradeJewel", {{"index", index}, {"type", type}, {"flag", flag}});
}
void KAAction::SendLockPearl(int index) {
    send("LockJewel", {{"index", index}}, {.reply = "jewelBagChange"});
}

// Spirit, horcrux and weapon.

void KAAction::SendGodRise(int type) {
    send("JinDevelop", {{"type", type}}, {.busy = false});
}
void KAAction::SendGodRelevel() {
    send("JinAdvanced", {}, {.busy = false});
}
void KAAction::sendClearDevelopTime() {
    send("ClearDevelopTime");
}
void KAAction::SendSpiritStrength() {
    send("SpiritStrengthen");
}
void KAAction::SendEvolutionStrengthen() {
    send("EvolutionStrengthen");
}

// Tasks, vitality and mail.

void KAAction::SendMissionReceive(int missionId) {
    send("MissionReceive", {{"missionId", missionId}});
}
void KAAction::SendMissionSubMit(int missionId) {
    send("MissionSubmit", {{"missionId", missionId}});
}
void KAAction::sendMissionDailyReceive() {
    send("MissionDailyReceive", {}, {.reply = kUnobserved});
}
void KAAction::sendMissionDailyHandle(int type) {
    send("MissionDailyHandle", {{"type", type}});
}
void KAAction::sendMissionVitalityReceive(int type) {
    send("MissionVitalityReceive", {{"type", type}});
}
void KAAction::sendVitalityReward(int index) {
    send("VitalityReward", {{"index", index}});
}
void KAAction::SendOpenMail(int index) {
    send("MailOpen", {{"index", index}});
}
void KAAction::SendMailGetContent(int mailId) {
    send("MailDetailedInfo", {{"mailId", mailId}});
}
void KAAction::SendMailGetout(int type, int index) {
    send("MailGetOut", {{"type", type}, {"index", index}});
}
void KAAction::SendMailDelete(int type, int index) {
    send("MailDelete", {{"type", type}, {"index", index}});
}

// Friends.

void KAAction::SendGetFriendsInfo() {
    send("GetFriendsInfo");
}
void KAAction::SendFriendAdd(int rid) {
    send("FriendAdd", {{"rid", rid}});
}
void KAAction::SendFriendAccept(int rid) {
    send("FriendAccept", {{"rid", rid}});
}
void KAAction::SendFriendDelete(int rid) {
    send("FriendDelete", {{"rid", rid}});
}
void KAAction::SendFriendToBlack(int rid) {
    send("FriendToBlack", {{"rid", rid}});
}
void KAAction::SendFriendWater(int rid) {
    send("FriendWater", {{"rid", rid}});
}
void KAAction::SendFriendCollect() {
    send("FriendCollect");
}
void KAAction::SendFriendGetRecord() {
    send("FriendGetRecord");
}

// Rewards, activities and commerce.

void KAAction::SendApplyOnlineReward() {
    send("OnlineReward", {{"pid", ownPid()}});
}
void KAAction::SendApplyLoginReward(int index) {
    send("LoginReward", {{"pid", ownPid()}, {"index", index}});
}
void KAAction::SendActivationCodeReward(Text code) {
    send("ActivationCodeReward", {{"activationCode", code}});
}
void KAAction::SendVipReward(int index) {
    send("VipReward", {{"index", index}}, {.reply = "VipAcceptReward"});
}
void KAAction::sendFirstChargeReward() {
    send("FirstChargeReward");
}
void KAAction::sendSign(int flag) {
    send("SignIn", {{"flag", flag}});
}
void KAAction::sendTomorrowNum(int flag) {
    send("ForecastCount", {{"flag", flag}});
}
void KAAction::sendTotalSign(int flag) {
    send("TotalSign", {{"flag", flag}});
}
void KAAction::sendForecastReward() {
    send("ForecastReward");
}
void KAAction::sendActivityReward(int id) {
    send("GetActivityReward", {{"id", id}});
}
void KAAction::sendActivityClicked(int id) {
    send("ActivityClicked", {{"id", id}});
}
void KAAction::sendActivityRank() {
    send("GetActivityLevelList");
}
void KAAction::sendExchangeCoins() {
    send("ExchangeCoins", {}, {.reply = "exchangeCoin"});
}
void KAAction::sendRechargeInfo(int flag) {
    send("GetChargeId", {{"flag", flag}}, {.reply = "Recharge", .busy = false});
}
void KAAction::sendChargePayBack(Text chargeId) {
    send("ChargePayBack", {{"chargeId", chargeId}}, {.reply = "ChargeResult"});
}
void KAAction::sendShopBuy(int id) {
    send("ShopBuy", {{"id", id}});
}

// Local events.

void KAAction::PushHitNumber(int hitNumber) {
    postEvent("PostHitNumber", {{"HitNumber", hitNumber}});
}
void KAAction::PushReduceBlood(int mode, int role, float number, int headid, Text name, int showLevel, int bloodNum) {
    postEvent("PostReduceBlood", {{"mode", mode},
                                  {"role", role},
                                  {"number", number},
                                  {"headid", headid},
                                  {"name", name},
                                  {"showLevel", showLevel},
                                  {"bloodNum", bloodNum}});
}
void KAAction::PushReduceMagic(int mode, int role, float number) {
    postEvent("PostReduceMagic", {{"mode", mode}, {"role", role}, {"number", number}});
}

}  // namespace kx
