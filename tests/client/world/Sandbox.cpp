/*
 * Sets up a tiny game world whose outcomes can be worked out by hand, and drives a battle in it.
 * The constructor writes animation files into a temporary folder, fills rows of the global tables
 * and prepares one fighter. A test may then adjust those rows before `begin` loads the level,
 * connects the console and puts the hero in place. After that, `place` and `perform` advance the
 * running battle, and `count` looks at its entities. The tables are shared by the whole process,
 * and googletest builds a new fixture for each test, so the rows are set again every time.
 */
#include "tests/client/world/Sandbox.h"

#include "data/JsonUtil.h"
#include "data/WorldTables.h"

namespace kx {
namespace {

Json::Value animation(const char* name, int event) {
    Json::Value result;
    result["name"] = name;
    // The frames cover ticks 1-2, 3 and 4-6. The event frame is recognised by its length of one
    // tick, so changing these lengths moves the event and breaks `kAnimationTicks`.
    for (const int ticks : {2, 1, 3}) {
        Json::Value frame =
            *JsonUtil::parseJson(R"({"body_x": -20, "body_w": 40, "body_h": 100, "attack_w": 100, "attack_h": 100})");
        frame["last"] = ticks;
        frame["event"] = ticks == 1 ? event : 0;
        result["data"].append(frame);
    }
    return result;
}

void writeAnimations(const std::string& path, const std::vector<std::pair<const char*, int>>& states) {
    Json::Value file;
    for (const auto& [name, event] : states) file.append(animation(name, event));
    Files::writeAtomically(path, JsonUtil::write(file));
}

// Serves roles and traps alike, since both kinds of row have these fields. Only level 1 is filled
// in, and `keyName` must match the folder and file name that the constructor writes.
template <class Desc>
Desc figure(int roleId, int blood) {
    Desc desc;
    desc.roleId = roleId;
    desc.keyName = "block";
    desc.moveSpeedX = 10;
    desc.moveSpeedY = 5;
    desc.maxCombo = 3;
    desc.levels[1].prop = {.blood = blood, .attack = 100};
    return desc;
}

}  // namespace

Sandbox::Sandbox() {
    // This must come before anything is loaded, so that the folder is searched ahead of the other
    // paths.
    Files::addSearchPathInFront(folder_.path() + "/");
    writeAnimations(folder_.path() + "/anim/role/block/block.json", {{"standing", 0},
                                                                     {"running", 0},
                                                                     {"injured", 0},
                                                                     {"strikeOut", 0},
                                                                     {"strikeOnLand", 0},
                                                                     {"getUp", 0},
                                                                     {"death", 0},
                                                                     {"damaged", 0},
                                                                     {"normalAttack1", kBlow},
                                                                     {"normalAttack2", kBlow},
                                                                     {"normalAttack3", kBlow},
                                                                     {"attackMethod1", kSpell},
                                                                     {"changeMethod1", kBlow}});
    writeAnimations(folder_.path() + "/anim/skill/bolt/bolt.json", {{"create", 0}, {"flying", kBolt}, {"bombing", 0}});

    // The hero's row has no blood because his 1000 hp come from `fighter_->prop` below.
    RoleDescLib::roleDescs.set(kHeroRole, figure<RoleDescribe>(kHeroRole, 0));
    RoleDescLib::roleDescs.set(kDummy, figure<RoleDescribe>(kDummy, kFullHp));
    RoleDescLib::roleDescs.set(kBomb, figure<RoleDescribe>(kBomb, kFullHp)).isExplosive = true;
    TrapDescribe& barrel = TrapDescLib::trapDescs.set(kBarrel, figure<TrapDescribe>(kBarrel, kFullHp));
    barrel.isExplosive = barrel.isFall = true;
    barrel.damagedBlood = 50;
    for (const int id : {kBlow, kSpell, kBolt}) {
        SkillDescribe& row = SkillLib::skillDescs.set(id, {});
        row.skillId = id;
        row.type = SkillType::Hurt;
        row.attackFramePercent = 100;
        // Blows don't push unless a test asks for it, so positions stay predictable.
        row.hitSpeedX = 0;
        row.isblack = false;
    }
    skill(kSpell).keyName = "bolt";
    AiLib::aiDescs.set(kAi, {}).id = kAi;

    const int bgId = PveDescLib::getPveDesc(kGuideLevelId)->bgId;
    BackgroundLib::bgDescs.find(bgId)->canWalkBottom = 40;
    BackgroundLib::bgDescs.find(bgId)->canWalkTop = 220;
    // The level's row must exist before `waves()` is used, because that looks it up and
    // dereferences the result.
    PveDescLib::descs.set(kLevel, {kLevel, bgId, {WaveDesc{}}});
    waves()[0].rightSide = 3000;
    // This monster keeps the wave from being empty, yet stands 2200 units from the hero, out of
    // the way of what a test places.
    waves()[0].monsters = {dummyAt(2700)};

    SysConfig::gravity = 2;
    SysConfig::Rage = 100;
    SysConfig::attackRage = {3, 4, 5};
    SysConfig::hitRage = 7;
    SysConfig::potionCD = 60;
    SysConfig::potionLife = SysConfig::potionEnergy = 0.25f;

    fighter_ = FighterInfo::create();
    fighter_->rid = kMyRid;
    fighter_->profession = kHeroRole;
    fighter_->prop = {.blood = kFullHp, .maxMp = 100, .attack = 100};
    // Ten slots exist from the start, so `giveCard` accepts slots 0 to 9.
    fighter_->cards.resize(10);
}

CardDescribe& Sandbox::giveCard(int slot) {
    fighter_->cards[slot] = make<CardStruct>();
    const std::string id = fighter_->cards[slot]->cardId = "test" + std::to_string(slot);
    CardDescribe& card = CardLib::descs.set(id, {});
    card.id = id;
    card.type = slot < FighterInfo::kRageSlot    ? CardType::Fight
                : slot == FighterInfo::kRageSlot ? CardType::Rage
                                                 : CardType::Assist;
    // Index 1 goes with the `attackMethod1` animation, the one that fires `kSpell`.
    card.index = 1;
    card.effectPercent = 100;
    card.value1 = 100;
    card.target = 1;
    return card;
}

void Sandbox::begin(GameType type, FighterList others) {
    // Card rows are read here, which is why later changes to them come too late. The console can
    // attach only once `load` has made a battle, and does so before `enter` to miss nothing. The
    // position is set last, over the one that entering gave the hero.
    fighter_->loadCardDescribe();
    others.insert(others.begin(), fighter_);
    load(kLevel, type, others);
    console_.attach();
    enter();
    hero().setPosition({500, kRow});
    tick();
}

MonsterEntity& Sandbox::place(const MonsterDesc& placement) {
    MonsterEntity& monster = *battle().addMonster(placement, Camp::Monsters, true, 0);
    // The tick moves the whole battle on, so a test that counts frames has to note its start after
    // placing.
    tick();
    return monster;
}

void Sandbox::perform(int command) {
    console_.tap(command);
    // The hero isn't busy until a tick has taken up the tap; without this one the wait would end
    // at once.
    tick();
    ASSERT_TRUE(tickUntil([] { return !hero().isBusy; }));
}

int Sandbox::count(RoleType type) {
    return static_cast<int>(
        std::ranges::count(battle().entities(), type, [](const BaseEntity* entity) { return entity->getRoleType(); }));
}

}  // namespace kx
