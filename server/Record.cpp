/*
 * Builds a new role's record in two steps: first the members whose starting value is particular to
 * them, then four lists of keys that get 0, -1, an empty array or an empty object. The result is
 * plain JSON that depends only on the arguments and the constants, and nothing is stored here.
 */
#include "server/Record.h"

#include "server/Json.h"
#include "server/Keys.h"

namespace server {
namespace {

constexpr int kFateBagSize = 20;

constexpr const char* kZeroes[] = {"e",   "sw",  "rank", "tid", "nbt", "vipl", "ve",  "vet", "c",    "m",    "epl",
                                   "ka",  "pr",  "pfr",  "rbc", "ecc", "fi",   "sl",  "fr",  "jd",   "ijos", "dc",
                                   "ndt", "ow",  "g",    "f",   "w",   "pvit", "fre", "dqc", "dqbc", "lc",   "dw",
                                   "cc",  "cbc", "ld",   "oet", "cft", "mft",  "dcc", "dmc", "dmtc", "mtc",  "lad",
                                   "lr",  "dlw", "lac",  "lnt", "ln",  "ff",   "cld"};
// For "el" and "ja", -1 says that the module has not opened, which 0 would not.
constexpr const char* kNones[] = {"el", "ja", "ofl", "fty", "ftw"};
constexpr const char* kLists[] = {"jeb", "tb", "eb", "fri", "bla", "vitf", "ns", "ml", "ni",
                                  "fcf", "va", "lf", "lar", "ac",  "sg",   "ts", "rs", "rgm"};
constexpr const char* kMaps[] = {"ma", "eqs", "ss", "sus", "mli", "ps", "pssec", "psth", "act", "pri", "dai", "vit"};

}  // namespace

// The three arguments go in unchecked. The arrays get their full length at once: "su" holds ten
// times -1, all shut, while "ea" holds eight times 0, all empty.
Json::Value blankRecord(int id, const std::string& name, int profession) {
    auto record = object({
        {key::kId, id},
        {key::kName, name},
        {key::kProfession, profession},
        {key::kCity, 1},
        {key::kModules, filledArray(kModuleCount, 0)},
        {key::kCardSlots, filledArray(kCardSlotCount, kShutSlot)},
        {key::kWornEquips, filledArray(kBodyPartCount, kEmptySlot)},
        {key::kMagicStones, filledArray(kBodyPartCount, "")},
        {key::kBodyLevels, filledArray(kBodyPartCount, 0)},
        {key::kWornFates, filledArray(kBodyPartCount, kNoFate)},
        {key::kFateBagSize, kFateBagSize},
        {key::kFashions, array({0})},
        {"dq", array({0, 0})},
        {"sb", object({{"day", object()}, {"vip", object()}, {"level", object()}, {"pvp", object()}})},
        {"at6", false},
        {"ir", 1},  // 0 would say that an arena reward is waiting.
    });
    // These loops run after the object is built and overwrite what they meet, so a key with a
    // value of its own above must stay out of the lists. With "e" at 0, Role::level() looks up the
    // level for no experience.
    for (const char* key : kZeroes) record[key] = 0;
    for (const char* key : kNones) record[key] = -1;
    for (const char* key : kLists) record[key] = array();
    for (const char* key : kMaps) record[key] = object();
    return record;
}

}  // namespace server
