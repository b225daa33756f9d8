// A role's figure with all that goes round it: foot ring, name, title, buff icons, armour outline and fuse.
#pragma once

#include "world/render/BaseRender.h"

namespace kx {

class RoleEntity;

class RoleRender : public BaseRender {
public:
    static RoleRender* create() { return make<RoleRender>(); }
    using BaseRender::BaseRender;

    /// 0 takes the title away.
    void changeTitle(int titleId);
    void changeLevel(int level);

protected:
    void updateAnime() override;
    void updateRender() override;
    void firstUpdate() override;

    RoleEntity& role() const;
    /// The ring of a profession; null for any other role.
    static Node* footRingOf(int roleId);

private:
    void addBuffIcons();
    void updateOutline();
    void updateFuse(float y);

    Node* namePlate_ = nullptr;
    Node* title_ = nullptr;
    Node* buffIcons_ = nullptr;
    Node* fuse_ = nullptr;
    int fuseSeconds_ = -1;
};

}  // namespace kx
