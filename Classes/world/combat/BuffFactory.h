// A monster's trigger buffs: each charges for its cool-down, then goes off by itself or with the monster's next hit.
#pragma once

#include <string>
#include <vector>

namespace kx {

class RoleEntity;
struct MonsterBuffDesc;

class BuffFactory {
public:
    struct BuffEntity {
        const MonsterBuffDesc* desc = nullptr;
        bool isReady = false;
        int ticks = 0;
    };

    explicit BuffFactory(RoleEntity& monster) : monster_(monster) {}

    /// Does nothing when the monster already has that buff.
    void addBuffEntityWithVect(const MonsterBuffDesc& desc);
    void onTick(float dt);
    /// The monster has hit `target`.
    void selectTriggerBuffWithRole(RoleEntity& target);

private:
    void targetBuff(BuffEntity& entry);
    static void resetBuffCD(BuffEntity& entry) { entry = {entry.desc}; }

    RoleEntity& monster_;
    std::vector<BuffEntity> entries_;
};

}  // namespace kx
