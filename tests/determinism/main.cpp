// Fights a fixed set of seeded battles (every mission with each profession, every arena pairing, and duels between
// scripted players) and prints a hash of the whole world after every tick, one line a tick:
// the battle's name, the tick and the hash. Two machines that print the same lines computed the same fights bit for
// bit. `--detail BATTLE TICK` prints the fields behind that tick's hash instead, one line a field, to show what
// differs.
#include <fmt/format.h>
#include <json/value.h>

#include <bit>
#include <cstring>
#include <functional>
#include <iostream>

#include "core/net/NetworkManager.h"
#include "data/MissionTables.h"
#include "data/RoleCommand.h"
#include "tests/support/BattleRig.h"
#include "world/battle/BattleManager.h"
#include "world/battle/GameType.h"

namespace kx {
namespace {

constexpr int kMostTicks = 5 * 60 * kTicksPerSecond;
constexpr int kSeed = 20261229;
constexpr int kProfessions[] = {1, 2, 3};

/// Takes in each field in turn; writes it out too when asked for the detail.
class WorldHash {
public:
    explicit WorldHash(bool detailed) : detailed_(detailed) {}

    void add(std::string_view name, float value) {
        mix(std::bit_cast<uint32_t>(value));
        if (detailed_) fmt::print("{} {} {:a}\n", name, value, value);
    }
    void add(std::string_view name, int value) {
        mix(static_cast<uint32_t>(value));
        if (detailed_) fmt::print("{} {}\n", name, value);
    }
    uint64_t value() const { return hash_; }

private:
    /// FNV-1a, a byte at a time, in the same order on every machine.
    void mix(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) hash_ = (hash_ ^ ((word >> shift) & 0xff)) * 0x100000001b3u;
    }

    bool detailed_;
    uint64_t hash_ = 0xcbf29ce484222325u;
};

void hashWorld(WorldHash& hash) {
    BaseBattle& battle = *currentBattle();
    hash.add("frame", battle.frame());
    hash.add("over", static_cast<int>(battle.isOver()));
    int index = 0;
    for (BaseEntity* entity : battle.entities()) {
        const std::string name = fmt::format("entity{}.", index++);
        hash.add(name + "x", entity->x);
        hash.add(name + "y", entity->y);
        hash.add(name + "z", entity->z);
        hash.add(name + "state", entity->state);
        hash.add(name + "alive", static_cast<int>(entity->isAlive));
        hash.add(name + "faceLeft", static_cast<int>(entity->isFaceLeft));
        if (const RoleEntity* role = asRole(entity)) {
            hash.add(name + "roleId", role->roleId);
            hash.add(name + "hp", role->hp);
            hash.add(name + "combo", role->comboIndex);
            hash.add(name + "flyVx", role->flyVx);
            hash.add(name + "flyVz", role->flyVz);
        }
    }
}

struct Fight {
    std::string name;
    std::function<void()> start;
    /// Before each tick, for a battle that waits for the server.
    std::function<void()> feed;
    int mostTicks = kMostTicks;
};

/// A duel reports no end of its own: after its minute, both players stand still until they leave.
constexpr int kDuelTicks = 61 * kTicksPerSecond;

/// The commands of a scripted duellist: each is held for a few ticks, in an order that its own generator picks, with
/// integers only, so that it cannot itself differ between machines.
class Duellist {
public:
    explicit Duellist(uint32_t seed) : state_(seed) {}

    int command() {
        static constexpr int kCommands[] = {RoleCommand::GoRight, RoleCommand::GoRight,    RoleCommand::GoRightUp,
                                            RoleCommand::GoLeft,  RoleCommand::GoLeftDown, RoleCommand::Attack,
                                            RoleCommand::Attack,  RoleCommand::Attack,     RoleCommand::Skill1,
                                            RoleCommand::Skill2,  RoleCommand::Skill3,     RoleCommand::Stand};
        if (held_-- <= 0) {
            current_ = kCommands[draw() % std::size(kCommands)];
            held_ = static_cast<int>(draw() % 8);
        }
        return current_;
    }

private:
    uint32_t draw() { return (state_ = state_ * 1664525u + 1013904223u) >> 8; }

    uint32_t state_;
    int current_ = RoleCommand::None;
    int held_ = 0;
};

/// Stands in for the duel's server, which hands both clients both players' commands for the frame.
void answerDuel(int frame, std::pair<int, int> first, std::pair<int, int> second) {
    Json::Value message;
    for (const auto& [rid, command] : {first, second}) {
        Json::Value entry;
        entry["rid"] = rid;
        entry["cmd"] = command;
        entry["frame"] = frame;
        message["array"].append(entry);
    }
    NetworkManager::dataHandler(2000, "PvpCmdHandle", message);
}

std::vector<Fight> fights() {
    using Rig = support::BattleRig;
    std::vector<Fight> all;
    for (const auto& [id, level] : PveDescLib::descs) {
        if (level.getAreaId() == id) continue;
        for (const int profession : kProfessions) {
            all.push_back({fmt::format("mission{}.profession{}", id, profession), [id, profession] {
                               FighterInfo* hero = Rig::champion(profession);
                               hero->prop.blood = 1000000;
                               hero->prop.attack =
                                   40 + 25 * PveDescLib::getPveDesc(id)->waves.back().monsters.back().level;
                               Rig::load(id, GameType::SinglePve, {hero});
                               Rig::enter(kSeed);
                               Rig::hero().setAutoFight(true);
                           }});
        }
    }
    for (const int mine : kProfessions) {
        for (const int theirs : kProfessions) {
            all.push_back({fmt::format("arena.profession{}.profession{}", mine, theirs), [mine, theirs] {
                               FighterInfo* rival = Rig::champion(theirs);
                               rival->rid = Rig::kMyRid + 1;
                               rival->camp = Camp::Monsters;
                               const Ref<FighterInfo> keptRival = rival;
                               FighterInfo* me = Rig::champion(mine);
                               Rig::load(kArenaLevelId, GameType::Arena, {me, rival});
                               Rig::enter(kSeed);
                           }});
        }
    }
    for (const int mine : kProfessions) {
        const int theirs = mine % 3 + 1;
        const auto duellists = std::make_shared<std::pair<Duellist, Duellist>>(Duellist(0), Duellist(0));
        all.push_back(
            {fmt::format("duel.profession{}.profession{}", mine, theirs),
             [mine, theirs, duellists] {
                 *duellists = {Duellist(static_cast<uint32_t>(mine)), Duellist(static_cast<uint32_t>(10 + theirs))};
                 FighterInfo* rival = Rig::champion(theirs);
                 rival->rid = Rig::kMyRid + 1;
                 const Ref<FighterInfo> keptRival = rival;
                 FighterInfo* me = Rig::champion(mine);
                 Rig::load(-1, GameType::Duel, {me, rival});
                 Rig::enter(kSeed);
             },
             [duellists] {
                 // The battle sends its own command and waits; the answer lets the next tick go on.
                 Rig::tick();
                 if (!currentBattle()->isWaiting) return;
                 answerDuel(currentBattle()->frame(), {Rig::kMyRid, duellists->first.command()},
                            {Rig::kMyRid + 1, duellists->second.command()});
             },
             kDuelTicks});
    }
    return all;
}

/// Without `detail`, prints every tick's hash; with it, only the fields of that one tick.
void fight(const Fight& fight, std::optional<int> detail) {
    fight.start();
    for (int tick = 1; tick <= fight.mostTicks && !currentBattle()->isOver(); ++tick) {
        if (fight.feed) fight.feed();
        support::BattleRig::tick();
        if (detail && tick != *detail) continue;
        WorldHash hash(detail.has_value());
        hashWorld(hash);
        if (detail) return;
        fmt::print("{} {} {:016x}\n", fight.name, tick, hash.value());
    }
}

}  // namespace
}  // namespace kx

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        fmt::print("kelvoraxe-determinism [--list | --detail BATTLE TICK]\n");
        return 0;
    }
    const bool list = !words.empty() && words[0] == "--list";
    const bool detail = words.size() == 3 && words[0] == "--detail";
    if (!words.empty() && !list && !detail) {
        fmt::print(stderr, "Give no options, --list, or --detail BATTLE TICK.\n");
        return 2;
    }
    const support::BattleRig rig;
    for (const kx::Fight& fight : kx::fights()) {
        if (list) {
            fmt::print("{}\n", fight.name);
        } else if (!detail) {
            kx::fight(fight, std::nullopt);
        } else if (fight.name == words[1]) {
            kx::fight(fight, std::stoi(std::string(words[2])));
            return 0;
        }
    }
    if (detail) fmt::print(stderr, "There is no battle {}.\n", words[1]);
    return detail ? 1 : 0;
}
