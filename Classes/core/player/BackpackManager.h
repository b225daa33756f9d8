// The role's bag, and the hints that light its icon. A sync replaces pieces: keep a `Ref` or the number.
#pragma once

#include <json/forwards.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/ItemStruct.h"

namespace kx {

struct MaterialInfo;

class BackpackManager {
public:
    static constexpr int kNone = -1;

    static BackpackManager& getInstance();

    /// Null when the bag has none.
    ItemStruct* getItem(std::string_view id) const;
    int getItemNumber(std::string_view id) const;
    /// How many make-up sign-in items there are.
    int getResignCnt() const;
    /// Whether the bag holds every one of these in full.
    bool holdsAll(const std::vector<MaterialInfo>& needs) const;
    /// In id order.
    ItemList getAllItem() const;

    /// Null when the bag has none. Worn pieces are in the bag too.
    EquipStruct* getEquip(int number) const;
    // The lists leave out pieces that have no description.
    /// Best first.
    EquipList getAllEquip() const;
    /// With `feedOrder`, feed pieces and then the worst first; otherwise the best first and feed pieces last.
    EquipList getUnequipedEquip(bool feedOrder, int except = kNone) const;
    /// What a level-up may take without asking: feed pieces, and unworn ones of a low colour. In the order of spending,
    /// the cheapest first.
    EquipList getBadEquip(int except = kNone) const;
    /// The unworn pieces that can strengthen this one.
    EquipList getSameNameEquip(const EquipStruct* piece) const;

    // The orders of those lists, for pieces that have their descriptions.
    static bool getAllEquip_cmp(const EquipStruct* first, const EquipStruct* second);
    static bool getBackpackEquip_cmp(const EquipStruct* first, const EquipStruct* second);
    static bool getUnequipedEquip_cmp(const EquipStruct* first, const EquipStruct* second);
    static bool getSameNameEquip_cmp(const EquipStruct* first, const EquipStruct* second);
    /// 1 when the first is of a higher grade, -1 when of a lower, else 0.
    static int isBetterEquip(const EquipStruct* first, const EquipStruct* second);

    /// Marks the pieces better than what is worn; posts "backpack" with "backpack_true" or "backpack_false".
    void updateBetterEquip();
    /// Marks usable stones and complete fragments; posts "backpack" with "backpack_true" for each.
    void updateBetterItem();
    /// Whether the bag's icon shows its dot.
    bool hasHint() const { return betterEquipCount > 0 || betterItemCount > 0 || evolutionReady; }

    void addItem(const std::string& id, int count);
    void deleteItem(const std::string& id, int count);
    /// These two ignore null, which is what `EquipStruct::createWithJson` makes of a bad piece.
    void addEquip(EquipStruct* piece);
    void setEquip(EquipStruct* piece);
    void deleteEquip(int number);

    // From the server. The three for equipment post "packEquipChange", the two for materials "packItemChange".
    void initItemsWithJson(const Json::Value& countsById);
    void initEquipWithJson(const Json::Value& piecesByNumber);
    void onAddEquip(const Json::Value& pairs);
    void onEquipChange(const Json::Value& pairs);
    void onRemoveEquip(const Json::Value& numbers);
    void onAddMaterial(const Json::Value& pairs);
    void onRemoveMaterial(const Json::Value& pairs);

    int betterEquipCount = 0;
    int betterItemCount = 0;
    /// Some piece can evolve.
    bool evolutionReady = false;

private:
    void equipsChanged();
    void itemsChanged();

    std::map<std::string, Ref<ItemStruct>, std::less<>> items_;
    std::map<int, Ref<EquipStruct>> equips_;
};

}  // namespace kx
