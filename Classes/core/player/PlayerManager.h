// Who is playing: the account, the role, and the red dots that follow from the role's state.
// Code that only needs the role includes RoleProfile.h and calls `currentRole()`.
#pragma once

#include <json/forwards.h>

#include <map>
#include <string>
#include <vector>

#include "core/player/RoleProfile.h"
#include "data/DescBaselib.h"
#include "engine/base/Notifications.h"

namespace kx {

struct ActivityDesc;
struct ResponseData;

struct PlayerProfile : Object {
    static PlayerProfile* create() { return make<PlayerProfile>(); }

    /// The account's id, sent with every request.
    std::string pid;
    /// The chosen server; the login screen stores it.
    std::string serverId;
    /// False for an account that the platform signs in: the server keeps no password for it.
    bool hasPassword = false;
};

class PlayerManager : public DescBaselib {
public:
    static PlayerManager& sharedManager();

    /// Starts observing the account and role replies. Call it before any screen observes them.
    void initialize() override;
    void postHandler(const ResponseData& reply);
    /// Called as a login goes out, to know what the account reply is for.
    void loginSent(bool byPlatform) { loginByPlatform_ = byPlatform; }

    /// Empty before the account reply.
    std::string pid() const { return playerProfile ? playerProfile->pid : std::string(); }
    std::string serverId() const { return playerProfile ? playerProfile->serverId : std::string(); }

    /// Recomputes `rewardTip` and `drawTip`; posts "lingjiang_true" or "lingjiang_false", then "chouka_true" or
    /// "chouka_false", each with its own name as text.
    void resetMainIconTip();
    /// Recomputes `activityTip`; posts "activity" with the text "huodong_true" or "huodong_false".
    void resetActivityTip();
    /// Refreshes `activityStates` and `activityDescs`.
    void makeData();
    static bool compareRank(const ActivityDesc* first, const ActivityDesc* second);

    /// Null until the account reply.
    Ref<PlayerProfile> playerProfile;
    /// Null until the role reply; each role reply brings a new one.
    Ref<RoleProfile> roleProfile;
    std::map<int, ObjActivity> activityStates;
    /// The rows of the role's activities, by rank.
    std::vector<const ActivityDesc*> activityDescs;

private:
    void readRole(const Json::Value& player);
    static void proccessMail(const Json::Value& player, RoleProfile& role);

    Observers observers_;
    bool loginByPlatform_ = false;
};

}  // namespace kx
