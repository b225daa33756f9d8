/*
 * Turns the enemies listed by the world into one command per call. For crowds, it scores each
 * usable strike by whom it would catch, walks to the best foe if none is chosen, and finally
 * limits how often the hero turns round. Against one opponent, it takes the nearest foe and tries
 * the rage, the skills, the attack and then walking, in that order. Both styles judge by reaches
 * read once from the card table, so a card changed later would still be judged by its old reach.
 */
#include "world/control/PlayerAiCtrl.h"

#include "core/util/RandomManager.h"
#include "data/CardTables.h"
#include "data/RoleTables.h"
#include "world/battle/BaseGame.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/PlayerEntity.h"

namespace kx {
namespace {

constexpr float kChanceToOverlook = 0.2f;
constexpr float kApproachTolerance = 5;
constexpr int kTicksBetweenTurns = 15;
/// How far inside the reach of its attack a fighter takes its stand.
constexpr float kStandInsideReach = 10;
constexpr float kRowTolerance = 20;

bool isPlayer(const RoleEntity& role) {
    return role.getRoleType() == RoleType::OwnPlayer || role.getRoleType() == RoleType::OtherPlayer;
}

bool isBoss(const RoleEntity& role) {
    return role.getRoleType() == RoleType::Boss;
}

/// How much a foe is worth walking to; 0 for one that cannot be struck now.
int priorityOf(const RoleEntity& foe) {
    if (!RoleStateUtil::isAbleSkillAttackState(foe.state)) return 0;
    if (isPlayer(foe)) return 3;
    if (!foe.isShown) return 0;
    return isBoss(foe) ? 2 : 1;
}

int threatOf(const RoleEntity& foe) {
    if (isPlayer(foe)) return 20;
    return isBoss(foe) ? 5 : 2;
}

// Speeds below 1 count as 1, which also avoids dividing by zero. A distance of 90 at speed 4 gives
// 22, the fraction being dropped.
int ticksToCover(float distance, float speed) {
    return static_cast<int>(std::abs(distance) / std::max(speed, 1.0f));
}

}  // namespace

PlayerAiCtrl::PlayerAiCtrl(PlayerEntity& player) {
    role = &player;
    // `skillReach_` has four places, so `kSkillSlots` must not exceed four.
    for (int slot = 0; slot < PlayerEntity::kSkillSlots; ++slot) {
        if (const CardDescribe* card = player.cardIn(slot)) skillReach_[slot] = reachOf(card->id);
    }
    // At least one step is stored even when `maxCombo` is 0, because `chooseAgainst` reads the
    // front element without checking for an empty vector.
    for (int step = 0; step < std::max(player.getRoleDesc()->maxCombo, 1); ++step) {
        attackReach_.push_back(reachOf(CardLib::getNormalAttackId(player.roleId, step)));
    }
}

std::optional<PlayerAiCtrl::Reach> PlayerAiCtrl::reachOf(const std::string& cardId) {
    // A card's battle copy has no reach: only the table's row does.
    const CardDescribe* row = CardLib::getCardDesc(cardId);
    // Without a row the reach stays empty, and both styles then pass over that strike.
    if (!row) return std::nullopt;
    return Reach{static_cast<float>(row->leftArea), static_cast<float>(row->rightArea),
                 static_cast<float>(row->upDown)};
}

PlayerEntity& PlayerAiCtrl::getPlayer() const {
    return static_cast<PlayerEntity&>(*role);
}

// --- Against a crowd.

int PlayerAiCtrl::needCommand() {
    int command = chooseStrike();
    if (command == RoleCommand::None) {
        command = approach();
    } else if (currentWorld()->getBattleType() == BattleType::Arena) {
        command = turnTowardsBestFoe(command);
    }
    // While the role is busy, the choice is only remembered and None goes on. The call below still
    // runs, so the ticks between turns are counted during an action too.
    if (role->isBusy) busyCmd = std::exchange(command, RoleCommand::None);
    return limitTurning(command);
}

PlayerAiCtrl::Tally PlayerAiCtrl::countFoes(const Reach& reach, bool (*canBeHit)(int state)) const {
    // The areas follow the way the role faces. At x 100 facing left, with a left area of 20 and a
    // right area of 80, behind is 120 and ahead is 20, which is why the test below sorts the two.
    const float behind = role->x - role->facing() * reach.leftArea;
    const float ahead = role->x + role->facing() * reach.rightArea;
    Tally tally;
    currentWorld()->forEachEnemyOf(*role, [&](const RoleEntity& foe) {
        if (foe.x < std::min(behind, ahead) || foe.x > std::max(behind, ahead)) return;
        if (std::abs(foe.y - role->y) > reach.upDown || !canBeHit(foe.state)) return;
        // A player counts only on the side the role faces, and one at exactly the same x counts as
        // being on the right. Other foes may also stand behind, but must be shown.
        if (isPlayer(foe) ? (foe.x < role->x) != role->isFaceLeft : !foe.isShown) return;
        tally.players += isPlayer(foe);
        tally.bosses += isBoss(foe);
        ++tally.all;
    });
    return tally;
}

int PlayerAiCtrl::chooseStrike() const {
    int choice = RoleCommand::None;
    Tally best;
    const auto consider = [&](int command, const std::optional<Reach>& reach, bool (*canBeHit)(int)) {
        const Tally tally = reach ? countFoes(*reach, canBeHit) : Tally{};
        // Tallies compare players first, then bosses, then the total, so one player outweighs five
        // monsters. An empty tally never beats the initial one, so a strike that catches nobody is
        // not chosen. On a tie the earlier candidate stays, which favours low slots and puts the
        // plain attack last. The dice are rolled only for an improvement.
        if (tally <= best || RandomManager::getInstance()->getRandomZeroOne() <= kChanceToOverlook) return;
        choice = command;
        best = tally;
    };
    for (int slot = 0; slot < PlayerEntity::kSkillSlots; ++slot) {
        if (!getPlayer().canCast(slot)) continue;
        consider(RoleCommandUtil::getSkillCommandWithIndex(slot), skillReach_[slot],
                 RoleStateUtil::isAbleSkillAttackState);
    }
    const int nextStep = std::max(RoleStateUtil::getAttackIndex(role->state), 0);
    // This bound also keeps the index inside `attackReach_`, which has at least `maxCombo`
    // elements.
    if (nextStep < role->getRoleDesc()->maxCombo)
        consider(RoleCommand::Attack, attackReach_[nextStep], RoleStateUtil::isAbleAttackState);
    return choice;
}

const RoleEntity* PlayerAiCtrl::bestFoe() const {
    const Vec2 speed = role->moveSpeed();
    const RoleEntity* best = nullptr;
    std::pair<int, int> bestRank;
    currentWorld()->forEachEnemyOf(*role, [&](const RoleEntity& foe) {
        // The longer of the two axes decides, as if both were walked at once: 20 ticks across and
        // 8 in depth make 20.
        const int ticks = std::max(ticksToCover(foe.x - role->x, speed.x), ticksToCover(foe.y - role->y, speed.y));
        const std::pair rank{priorityOf(foe), -ticks};
        // Priority comes before nearness: a player 40 ticks away, {3, -40}, beats a boss 5 ticks
        // away, {2, -5}. The test for `best` lets the first foe in even when its rank, such as {0,
        // -10}, is below the default {0, 0}. The result can therefore have priority 0, which
        // `approach` checks.
        if (best && rank <= bestRank) return;
        best = &foe;
        bestRank = rank;
    });
    return best;
}

int PlayerAiCtrl::approach() const {
    const RoleEntity* foe = bestFoe();
    if (!foe || priorityOf(*foe) == 0) return sidestep();
    const int move =
        RoleCommandUtil::getMoveCommand(foe->position(), role->position(), kApproachTolerance, kApproachTolerance);
    return move == RoleCommand::Stand ? RoleCommand::Attack : move;
}

/// With nobody to strike, it keeps clear of the rows where most of them will get up.
int PlayerAiCtrl::sidestep() const {
    int above = 0;
    int below = 0;
    currentWorld()->forEachEnemyOf(*role, [&](const RoleEntity& foe) {
        if (foe.isAlive) (foe.y > role->y ? above : below) += threatOf(foe);
    });
    // Foes on the role's own row were added to `below`. One player above weighs 20 and three
    // bosses below weigh 15, so the role goes down. Equal weights also send it down, unless both
    // are 0.
    if (below > above) return RoleCommand::GoUp;
    return above > 0 ? RoleCommand::GoDown : RoleCommand::Stand;
}

int PlayerAiCtrl::turnTowardsBestFoe(int command) const {
    const RoleEntity* foe = bestFoe();
    if (!foe) return command;
    // With the foe at the same x neither side is right, so the strike is given up for a step to a
    // random side.
    if (foe->x == role->x)
        return RandomManager::getInstance()->getRandomInt(0, 2) == 0 ? RoleCommand::GoRight : RoleCommand::GoLeft;
    const bool isToTheLeft = foe->x < role->x;
    if (isToTheLeft == role->isFaceLeft) return command;
    return isToTheLeft ? RoleCommand::GoLeft : RoleCommand::GoRight;
}

int PlayerAiCtrl::limitTurning(int command) {
    const int forwards = RoleCommandUtil::transExternalCommand(RoleCommand::GoFront, role->isFaceLeft);
    const int backwards = RoleCommandUtil::transExternalCommand(RoleCommand::GoBack, role->isFaceLeft);
    // The count starts at 0 and is raised before the test, so the first turn is let through on the
    // 15th call, and each later one at least 15 calls after the last. Until then a step backwards
    // becomes a step forwards, which stops the hero from flipping to and fro between foes.
    turnTicks_ = std::min(turnTicks_ + 1, kTicksBetweenTurns);
    if (command != backwards) return command;
    if (turnTicks_ < kTicksBetweenTurns) return forwards;
    turnTicks_ = 0;
    return command;
}

// --- Against one opponent.

int PlayerAiCtrl::newNeedCommand() {
    const RoleEntity* foe = nearestFoe();
    if (!foe) return RoleCommand::Stand;

    const int state = role->state;
    const bool mayRage =
        state == RoleState::Standing || state == RoleState::Running || RoleStateUtil::isInjureState(state);
    // Tested before `isBusy`, so that a rage can also be proposed while the role is being hurt.
    if (mayRage && getPlayer().canRage()) return RoleCommand::Special1;
    if (!role->isBusy) return chooseAgainst(*foe);
    busyCmd = RoleCommand::None;
    return RoleCommand::Stand;
}

const RoleEntity* PlayerAiCtrl::nearestFoe() const {
    const RoleEntity* nearest = nullptr;
    currentWorld()->forEachEnemyOf(*role, [&](const RoleEntity& foe) {
        if (foe.isAlive && (!nearest || role->getDistance(foe) < role->getDistance(*nearest))) nearest = &foe;
    });
    return nearest;
}

bool PlayerAiCtrl::getPosInRect(const Reach& reach, const RoleEntity& foe) const {
    // The distance ignores facing, unlike in `countFoes`. The two areas are the near and far ends
    // of a band: with 20 and 120, a foe 60 away on either side is inside, and one 10 away is too
    // close.
    const float distance = std::abs(foe.x - role->x);
    return distance > std::min(reach.leftArea, reach.rightArea) &&
           distance < std::max(reach.leftArea, reach.rightArea) && std::abs(foe.y - role->y) < reach.upDown;
}

int PlayerAiCtrl::chooseAgainst(const RoleEntity& foe) const {
    // The highest usable slot whose band holds the foe wins; strikes are not compared here.
    for (int slot = PlayerEntity::kSkillSlots - 1; slot >= 0; --slot) {
        if (getPlayer().canCast(slot) && skillReach_[slot] && getPosInRect(*skillReach_[slot], foe)) {
            return RoleCommandUtil::getSkillCommandWithIndex(slot);
        }
    }
    const std::optional<Reach>& attack = attackReach_.front();
    if (!attack) return RoleCommand::Stand;
    if (getPosInRect(*attack, foe)) return RoleCommand::Attack;
    if (role->state != RoleState::Standing && role->state != RoleState::Running) return RoleCommand::Stand;

    // The stand is on the role's own side of the foe. With the role at 100, the foe at 300 and a
    // right area of 80, it is 300 - 70 = 230, just inside the far end of the attack.
    const float side = foe.x > role->x ? -1 : 1;
    const Vec2 stand{foe.x + side * (attack->rightArea - kStandInsideReach), foe.y};
    return RoleCommandUtil::getMoveCommand(stand, role->position(), 0, kRowTolerance);
}

}  // namespace kx
