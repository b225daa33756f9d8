// The small records that a role holds by value. A quoted word is the member's key on the wire.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/MaterialInfo.h"

namespace kx {

/// A cell of a fate bag or a worn fate socket. A default one is the empty cell.
struct ObjFatePackCell {
    /// "-1" in an empty bag cell or a shut socket; "" in an open, empty socket.
    std::string id = "-1";
    /// The fate's experience, despite the name: `FateDesc::GetLevel` makes a level of it.
    int level = -1;
    bool locked = false;

    /// From "id_experience_lock"; a missing part reads as 0.
    static ObjFatePackCell parse(std::string_view text);
    /// The same for a worn socket, where "-1" alone is the empty cell.
    static ObjFatePackCell parseSocket(std::string_view text);

    bool holdsFate() const { return !id.empty() && id != "-1"; }
    bool operator==(const ObjFatePackCell&) const = default;
};

/// A piece of news, or a counter, which uses only `m` (what is counted) and `r` (the count).
struct MsgBody {
    int index = 0;
    int type = 0;  ///< "t"
    int id = 0;    ///< "et"
    std::string callbackName;
    std::string senderName;  ///< "n"
    int m = 0;
    int r = 0;  ///< In news, the sender's role id.
};

/// The count that a list of counters holds for an id; 0 when it has none.
int counterValue(const std::vector<MsgBody>& counters, int id);
/// Sets that count, appending a counter when there is none.
void setCounter(std::vector<MsgBody>& counters, int id, int value);

/// The progress in one mission area.
struct ObjMission {
    int missionId = 0;  ///< The area's id.
    int state = -1;     ///< "s": 1 once the normal difficulty is passed.
    int stars = -1;     ///< "c"; -1 until then.
    int level = 0;      ///< "l": tries left today, despite the name.
    int buyCount = 0;   ///< "b": tries bought today.
    int h = -1;         ///< "h": the state of the hard difficulty, which only story missions have.
    int hardStars = 0;  ///< "j"
};

struct ObjActivity {
    int id = 0;
    int flag = 0;  ///< 0 while the activity is new to the player.
    int step = 0;  ///< How much of it is claimed; 0 for nothing.
};

/// Another player in the arena's list, on a leaderboard or in the level race.
struct ObjArena {
    int roleId = 0;      ///< "r"
    int profession = 0;  ///< "t"
    std::string name;    ///< "n"
    int level = 0;       ///< "l"
    int force = 0;       ///< "s": the fight value.
    int rank = 0;        ///< "c"
};

/// A line of the arena's history; on the wire [kind, name, values...].
struct ObjArenaRecord {
    int kind = 0;  ///< 1 to 4.
    std::string name;
    std::array<int, 7> values{};
};

/// A line of the ladder's history; on the wire [kind, name, number].
struct LadderRecord {
    int kind = 0;  ///< 1 to 4.
    int number = 0;
    std::string name;
};

/// An open dungeon room. The lobby and the invitation list use it for one player each.
struct RoomInfo {
    std::string name;           ///< "n"
    std::string pid;            ///< "pid"; only of a player to invite.
    int captainLevel = 0;       ///< "l"
    int captainProfession = 0;  ///< "rtp"
    int members = 0;            ///< How many are in the room. In the lobby "ic", in the invitation list "s".
    int level = 0;              ///< The highest among the members.
    int roomId = 0;             ///< "rd"
};

struct FriendInfo {
    int waterFlag = 0;   ///< "f": 1 while this friend's tree can be watered.
    std::string name;    ///< "n"
    int level = 0;       ///< "l"
    int profession = 0;  ///< "rtp"
    int online = 0;      ///< "ol"
    int roleId = 0;      ///< "r"
    std::string pid;     ///< "pid"
};

struct Mail {
    static constexpr int kUnread = 0;
    static constexpr int kFinished = -1;
    static constexpr int kRemoved = -1;

    int id = 0;
    int state = kUnread;                  ///< "stat"; any value but the two named ones means read.
    std::string title;                    ///< "mailTitle"
    std::string content;                  ///< Empty until fetched.
    std::string source;                   ///< "source": the sender.
    int endTime = 0;                      ///< "endTime"; 0 or less: kept for ever.
    std::vector<MaterialInfo> materials;  ///< "material"
    int removalMark = 0;                  ///< The sync drops a mail marked `kRemoved`.
};

namespace ChatChannel {
constexpr int kSystem = 0;
constexpr int kPersonal = 1;
constexpr int kGang = 2;
constexpr int kTeam = 3;
constexpr int kWorld = 4;
// These two go to the HUD's ticker and never into the history.
constexpr int kMarquee = 5;
constexpr int kNotice = 6;
}  // namespace ChatChannel

struct ObjChatMessage {
    int channel = 0;         ///< "c"
    std::string pid;         ///< "sf": the sender's; on the player's own private lines, the partner's.
    std::string text;        ///< "m"
    std::string senderName;  ///< "n"
    int senderRoleId = 0;    ///< "rd"
    int repeatCount = 1;
};

/// An entry of the notice board.
struct Notice {
    std::string title;    ///< "t"
    std::string content;  ///< "c"; may hold rich-text markup.
    int flag = 0;         ///< "f": 1 when new.
    int id = 0;
};

/// Something just gained, for the gain tip.
struct sNewAddItem {
    int level = 0;
    int count = 0;
    std::string code;
};

}  // namespace kx
