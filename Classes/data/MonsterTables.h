// How monsters think, which buffs they carry, how bosses are introduced and how buffs look.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace kx {

struct AiDesc {
    /// A command and the ticks it is held for.
    struct Step {
        int cmd = -1;
        int last = 0;
    };

    int id = 0;
    int attackDisX = 0;
    int leaveAttackDisX = 0;
    int attackCooldown = 50;  ///< Tenths of a second in the file, ticks once loaded.
    int prepareFrame = 50;    ///< Likewise.
    int hatredDis = INT_MAX;
    bool isActivation = false;
    int maintainX = -1;
    int counterattack = -1;
    std::vector<int> skillCast;  ///< These three have one entry for each skill slot.
    std::vector<int> skillDisX;
    std::vector<int> skillDisY;
    std::map<int, std::map<int, int>> pm;  ///< Health percentage -> role state -> command.
    std::vector<Step> attackVec;
};

struct AiLib {
    static void initialize();
    static const AiDesc* getAiDesc(int id);
    static OrderedMap<int, AiDesc> aiDescs;
};

struct MonsterBuffDesc {
    std::string monsterBuffID;
    int type = 0;  ///< The buff kind.
    int target = 0;
    int time = 0;
    int CD = 0;
    float percent = 0;
    int skillID = 0;
    int buffState = -1;
    int damage = 0;
    int fixedHurt = -1;
};

struct MonsterBuffLib {
    static void initialize();
    static const MonsterBuffDesc* getMonsterBuffDesc(const std::string& id);
    static OrderedMap<std::string, MonsterBuffDesc> descs;
};

/// A boss's introduction.
struct MonsterShowDesc {
    int id = -1;
    std::string namePic;
    std::string halfbody;
    std::string skill_1;
    std::string skill_2;
};

struct MonsterShowLib {
    static void initialize();
    static const MonsterShowDesc* getMonsterShowDesc(int id);
    static OrderedMap<int, MonsterShowDesc> monsterShowDescs;
};

/// A boss's portrait and its placement.
struct BossPicDesc {
    int id = 0;
    std::string pic;
    float posX = 0;
    float posY = 0;
    float wightX = 0;
    float hightY = 0;
    float scale = 0;
};

struct BossPicLib {
    static void initialize();
    static const BossPicDesc* getBossPicDesc(int id);
    static OrderedMap<int, BossPicDesc> bossPicDescs;
};

struct BuffDescribe {
    int id = 0;  ///< The buff kind.
    std::string icon;
    std::string pic;
    std::string picD;
    std::string triggleSound = "skill_buff";

    void playTriggleSound() const;
};

struct BuffDescLib {
    static void initialize();
    static const BuffDescribe* getBuffDesc(int id);
    static OrderedMap<int, BuffDescribe> buffDescs;
};

}  // namespace kx
