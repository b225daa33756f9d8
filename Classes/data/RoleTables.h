// The figures of the world: heroes, monsters, traps, NPCs and pets.
// Each `...WithLoad` getter also loads the record's animations.
#pragma once

#include <map>

#include "data/EntityDescribe.h"
#include "data/MaterialInfo.h"
#include "data/PropertyStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

/// What roles and traps share: speeds, sounds and, for monsters and traps, a row of stats for each level.
struct CombatantDescribe : EntityDescribe {
    struct Level {
        PropertyStruct prop;
        int showLevel = 0;
        int bloodNum = 0;
        bool isShow = true;
    };

    int roleId = 0;
    float moveSpeedX = 0;
    float moveSpeedY = 0;
    int maxCombo = 0;
    std::map<int, std::string> attSounds;    ///< By combo step, from 1.
    std::map<int, std::string> skillSounds;  ///< By skill, from 1.
    std::string hit_snd;
    std::string dead_snd;
    std::string injure_snd;
    std::string step_snd;
    std::unordered_map<int, Level> levels;

    bool isPlayerRole() const { return roleId <= 99; }
    /// All zero for a player role, and for a level that has no row.
    PropertyStruct getProp(int level) const;
    /// The level to display; the level itself when it has no row.
    int getShowLevel(int level) const;
    /// The number of health bars; 1 when the level has no row.
    int getBloodNum(int level) const;

    void playAttSnd(int step) const;
    void playHitSnd() const;
    void playInjureSnd() const;
    void playDeadSnd() const;
    void playStepSnd() const;
    /// The skill's battle cry, then its sound.
    void playSkillSnd(int skill) const;
    /// Only heroes speak these.
    void playSkillDialogue(int skill) const;
    void playStartDialogue() const;
    void playWinDialogue() const;
    void playLoseDialogue() const;
    void playComboDialogue(int step) const;
    /// Only monsters speak this.
    void playBossDialogue() const;

    std::string getRootDir() const override { return "anim/role/"; }
    int getState(std::string_view name) const override;
};

/// A profession or a monster.
struct RoleDescribe : CombatantDescribe {
    int sex = 0;

    /// False when the level has no row.
    bool getIsShow(int level) const;

private:
    bool hasReducedSheet() const override { return roleId <= 9; }
};

struct RoleDescLib {
    static void initialize();
    static const RoleDescribe* getRoleDesc(int roleId);
    static const RoleDescribe* getRoleDescWithLoad(int roleId, int detail, bool real, int variant = 0);
    static OrderedMap<int, RoleDescribe> roleDescs;
};

struct TrapDescribe : CombatantDescribe {
    int damagedBlood = 0;
    bool isFall = false;
    bool isOnLand = false;
};

struct TrapDescLib {
    static void initialize();
    static const TrapDescribe* getRoleDesc(int roleId);
    static const TrapDescribe* getRoleDescWithLoad(int roleId, int detail, bool real);
    static OrderedMap<int, TrapDescribe> trapDescs;
};

enum class NpcType { Unknown, Quest, Pve, Map };

struct NpcDescribe : EntityDescribe {
    int npcId = 0;
    NpcType type = NpcType::Unknown;

    std::string getRootDir() const override { return "anim/npc/"; }
    int getState(std::string_view name) const override;
};

struct NpcDescLib {
    static void initialize();
    static const NpcDescribe* getNpcDesc(int npcId);
    static const NpcDescribe* getNpcDescWithLoad(int npcId);
    static NpcType getNpcType(std::string_view name);
    static constexpr int getNpcCity(int npcId) { return npcId / 100 % 100; }
    static OrderedMap<int, NpcDescribe> npcDescs;
};

/// One stage of the pet.
struct GodDesc : EntityDescribe {
    int id = 0;
    int evolutionLevel = 0;
    int color = 0;
    int needFeedLevel = 0;  ///< The pet level at which this stage can advance.
    int level = 0;          ///< The role level needed to advance.
    int coin = 0;
    std::vector<MaterialInfo> materials;
    PropertyStruct baseProps;
    PropertyStruct advProps;

    PropertyStruct getProp(int petLevel) const { return baseProps + advProps * petLevel; }

    std::string getRootDir() const override { return "anim/pet/"; }
    int getState(std::string_view name) const override;
};

/// There is one pet, so its id selects nothing.
struct GodDescLib {
    static void initialize();
    static const GodDesc* getGodDesc(int petId, int evolutionLevel);
    static const GodDesc* getGodDescWithLoad(int petId, int evolutionLevel, int detail);
    static OrderedMap<int, GodDesc> godDescs;
};

}  // namespace kx
