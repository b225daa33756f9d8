// A file of the data tables, as the pack or a hot update brings it. The input's first line names the file, as in
// "desc/shop.json"; the rest is its text, which that file's loader reads while the other files stay as they are.
#include <cstdio>
#include <cstdlib>
#include <optional>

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
#include "engine/io/Files.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/TemporaryFolder.h"

using namespace kx;

namespace {

// Ties the name that an input may give to the function that reads that file. A plain function
// pointer is enough, since the lambdas in the table capture nothing.
struct TableLoader {
    // Compared whole and by case with the input's first line: "desc/boss.json" does not match
    // "desc/BOSS.json", nor does a name followed by a carriage return.
    std::string_view path;
    // Takes no path, so the loader has to find the file through the search paths, which is why the
    // input is written to disk first.
    void (*load)();
};

// Also limits what an input can write: a name that is not listed, such as "../x", is turned away
// before it becomes part of a file path. Both role description files share one loader, so naming
// either runs the same function. The last two entries need a lambda because their initialize is
// called on an instance.
constexpr TableLoader kLoaders[] = {
    {"desc/card.json", CardLib::initialize},
    {"desc/cardShop.json", CardShopLib::initialize},
    {"desc/vipEx.json", VipDescLib::initialize},
    {"desc/shop.json", ShopDescLib::initialize},
    {"desc/buy.json", BuyDescLib::initialize},
    {"desc/quickBuy.json", QuickBuyLib::initialize},
    {"desc/exchangeCoins.json", ExchangeDescLib::initialize},
    {"desc/recharge.json", RechargeDescLib::initialize},
    {"desc/equip.json", EquipLib::initialize},
    {"desc/equipProp.json", EquipPropLib::initialize},
    {"desc/strengthenParts.json", StrengthenPartsLib::initialize},
    {"desc/coverSet.json", CoverSetLib::initialize},
    {"desc/strengthen.json", StrengthLib::initialize},
    {"desc/jewelOpen.json", JewelOpenLib::initialize},
    {"desc/magicStone.json", MagicStoneDeslib::initialize},
    {"desc/weapon.json", WeaponLib::initialize},
    {"desc/fashions.json", FashionsLib::initialize},
    {"desc/role.json", RoleMagicLib::initialize},
    {"desc/godStrengthen.json", GodStrengthDescLib::initialize},
    {"desc/titleDesc.json", TitleLib::initialize},
    {"desc/item.json", ItemLib::initialize},
    {"desc/medicine.json", MedicineLib::initialize},
    {"desc/fragment.json", FragmentDescLib::initialize},
    {"desc/gift.json", GiftLib::initialize},
    {"desc/fate.json", FateLib::initialize},
    {"desc/fatebox.json", FateBoxlib::initialize},
    {"desc/extractFate.json", ExtractFateLib::initialize},
    {"desc/equipExp.json", EquipLevelLibs::initialize},
    {"desc/cardExp.json", CardLevelLibs::initialize},
    {"desc/pveDesc.json", PveDescLib::initialize},
    {"desc/area.json", AreaLib::initialize},
    {"desc/survivalMode.json", SurvivalLib::initialize},
    {"desc/aiDesc.json", AiLib::initialize},
    {"desc/monsterBuff.json", MonsterBuffLib::initialize},
    {"desc/monsterShow.json", MonsterShowLib::initialize},
    {"desc/BOSS.json", BossPicLib::initialize},
    {"desc/buff.json", BuffDescLib::initialize},
    {"desc/vipReward.json", VipRewardDescLib::initialize},
    {"desc/daysReward.json", DayRewardLib::initialize},
    {"desc/timeReward.json", TimeRewardLib::initialize},
    {"desc/pvp.json", PvpDescLib::initialize},
    {"desc/tianti.json", TianTiDescLib::initialize},
    {"desc/activity.json", ActivityLib::initialize},
    {"desc/roleDesc.json", RoleDescLib::initialize},
    {"desc/monster_roleDesc.json", RoleDescLib::initialize},
    {"desc/trap.json", TrapDescLib::initialize},
    {"desc/npcDesc.json", NpcDescLib::initialize},
    {"desc/god.json", GodDescLib::initialize},
    {"desc/skillDesc.json", SkillLib::initialize},
    {"desc/SoundEventDesc.json", SoundEventLib::initialize},
    {"desc/configuration.json", SysConfig::initialize},
    {"desc/quest.json", TaskDescribeLib::initialize},
    {"desc/vitality.json", VitalityLib::initialize},
    {"desc/vitalityReward.json", VitalityRewardLib::initialize},
    {"desc/guide.json", GuideLib::initialize},
    {"desc/MainIcon.json", MainIconLib::initialize},
    {"desc/text_cn.xml", TextManager::initialize},
    {"desc/blackWord.json", BlaskWordLib::initialize},
    {"desc/nameRandom.json", NameRandomDescLib::initialize},
    {"desc/cityDesc.json", CityDescLib::initialize},
    {"desc/bgDesc.json", BackgroundLib::initialize},
    {"desc/level.json", [] { LevelLib::getInstance()->initialize(); }},
    {"desc/godLevel.json", [] { PetLevelDescLib::getInstance()->initialize(); }},
};

/// Searched before the pack.
std::optional<support::TemporaryFolder> files;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    // Fills every table once, so that a loader run later meets the others complete, as it would in
    // the game.
    fuzz::loadSamplePack();
    files.emplace();
    // Has to follow loadSamplePack, which sets the list of search paths. In front, a file written
    // here hides the pack's file of the same name.
    Files::addSearchPathInFront(files->path() + '/');
    return 0;
}

// Splits the input without copying it: in "desc/shop.json\n[]" the line ends at 14, the name is
// the 14 characters before it and the text is "[]".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::textOf(data, size);
    const size_t lineEnd = input.find('\n');
    // Without a line break there is no name to go by. An empty first line passes here and fails
    // the lookup below.
    if (lineEnd == input.npos) return 0;
    const std::string_view path = input.substr(0, lineEnd);
    const auto loader = std::ranges::find(kLoaders, path, &TableLoader::path);
    if (loader == std::end(kLoaders)) return 0;

    const std::string file = files->path() + '/' + std::string(path);
    // The text may be empty: when the line break is the last byte, lineEnd + 1 equals the size,
    // which substr still accepts. A failed write stops the run, since the loader would otherwise
    // read the pack's file and the input would go untested.
    if (!Files::writeAtomically(file, input.substr(lineEnd + 1))) {
        std::fprintf(stderr, "Cannot write %s\n", file.c_str());
        std::abort();
    }
    loader->load();
    // Uncovers the pack's file again. Left in place, this one could be read by a later input that
    // names the other file of a shared loader. The table itself keeps what it has just read, as no
    // loader runs again here.
    std::remove(file.c_str());
    return 0;
}
