/*
 * Runs the table loaders one by one on a worker thread, pausing after each until the main thread
 * has taken note of it. The worker raises done_ and waits on answered_; poll copies the one into
 * the other and wakes the worker. In between, work_ changes hands, so the order of the writes
 * matters. If no thread can be made, start runs the loaders itself before it returns.
 */
#include "core/app/LoadRes.h"

#include <system_error>

#include "core/player/PlayerManager.h"
#include "data/CardTables.h"
#include "data/EconomyTables.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/MonsterTables.h"
#include "data/RewardTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/SoundEventLib.h"
#include "data/SysConfig.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "data/WordTables.h"
#include "data/WorldTables.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"

namespace kx {
namespace {

// Counts start at 0, so this can't be mistaken for one, and a wait that begins after it is stored
// returns at once.
constexpr int kAbandoned = -1;

}  // namespace

std::vector<LoadRes::Loader> LoadRes::loadDesc() {
    return {
        SysConfig::initialize,
        RoleDescLib::initialize,
        SkillLib::initialize,
        BackgroundLib::initialize,
        AiLib::initialize,
        NpcDescLib::initialize,
        PveDescLib::initialize,
        CityDescLib::initialize,
        EquipLib::initialize,
        FateBoxlib::initialize,
        ItemLib::initialize,
        GiftLib::initialize,
        TextManager::initialize,
        StrengthLib::initialize,
        CoverSetLib::initialize,
        AreaLib::initialize,
        StrengthenPartsLib::initialize,
        WeaponLib::initialize,
        JewelOpenLib::initialize,
        FateLib::initialize,
        TaskDescribeLib::initialize,
        ExtractFateLib::initialize,
        MainIconLib::initialize,
        GodDescLib::initialize,
        GodStrengthDescLib::initialize,
        TimeRewardLib::initialize,
        DayRewardLib::initialize,
        PvpDescLib::initialize,
        NameRandomDescLib::initialize,
        BlaskWordLib::initialize,
        VipDescLib::initialize,
        VipRewardDescLib::initialize,
        RechargeDescLib::initialize,
        BuyDescLib::initialize,
        ShopDescLib::initialize,
        ExchangeDescLib::initialize,
        CardLib::initialize,
        CardLevelLibs::initialize,
        CardShopLib::initialize,
        MagicStoneDeslib::initialize,
        RoleMagicLib::initialize,
        BuffDescLib::initialize,
        BossPicLib::initialize,
        TitleLib::initialize,
        EquipLevelLibs::initialize,
        EquipPropLib::initialize,
        GuideLib::initialize,
        SurvivalLib::initialize,
        MonsterBuffLib::initialize,
        SoundEventLib::initialize,
        TrapDescLib::initialize,
        VitalityLib::initialize,
        VitalityRewardLib::initialize,
        MedicineLib::initialize,
        TianTiDescLib::initialize,
        FashionsLib::initialize,
        MonsterShowLib::initialize,
        QuickBuyLib::initialize,
        FragmentDescLib::initialize,
        ActivityLib::initialize,
        [] { PlayerManager::sharedManager().initialize(); },
        [] { LevelLib::getInstance()->initialize(); },
        [] { PetLevelDescLib::getInstance()->initialize(); },
    };
}

LoadRes& LoadRes::getInstance() {
    // Unlike the other singletons this one is destroyed at exit, before the tables are: a player who quits during
    // start-up must not leave the worker filling tables that are gone.
    static LoadRes instance(loadDesc());
    return instance;
}

LoadRes::LoadRes(std::vector<Loader> loaders) : loaders_(std::move(loaders)) {}

LoadRes::~LoadRes() {
    // Stored before the join: a worker waiting for a poll that no longer comes would otherwise
    // block the join for ever.
    answered_ = kAbandoned;
    answered_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void LoadRes::start() {
    if (std::exchange(started_, true) || loaders_.empty()) return;
    // Made before the thread, which moves it out of work_ as soon as its first loader is done.
    work_ = std::make_unique<BackgroundWork>();
    try {
        worker_ = std::thread([this] { runLoaders(); });
    } catch (const std::system_error& error) {
        logLine("No loading thread (%s): loading on the main one", error.what());
        work_.reset();
        for (const Loader& loader : loaders_) loader();
        done_ = total();
    }
}

int LoadRes::poll() {
    const int done = done_;
    if (done > answered_) {
        // Must be in place before answered_ changes, because the woken worker takes work_ after
        // its next loader. After the last loader none is made.
        if (done < total()) work_ = std::make_unique<BackgroundWork>();
        answered_ = done;
        answered_.notify_one();
    }
    return percentOf(done);
}

int LoadRes::percentOf(int done) const {
    // The cut-off fraction can't reach 100 early: three loaders give 33, 66, then 100. An empty
    // list has 0 == 0 and gives 100 without dividing by zero.
    return done == total() ? 100 : static_cast<int>(static_cast<float>(done) * 100 / static_cast<float>(total()));
}

void LoadRes::runLoaders() {
    const AutoreleasePool pool;
    for (const Loader& loader : loaders_) {
        if (answered_ == kAbandoned) return;
        loader();
        targetMakeHandle();
    }
}

void LoadRes::targetMakeHandle() {
    // Emptied before done_ rises, since from then on poll may fill it from the main thread.
    std::unique_ptr<BackgroundWork> finished = std::move(work_);
    const int before = done_++;
    finished.reset();
    // Sleeps while answered_ still equals the old count. After the first loader that is 0, and the
    // poll that sees 1 ends the wait; if it has come already, there is no wait.
    answered_.wait(before);
}

}  // namespace kx
