// Places: the cities with their NPCs, and the backgrounds of cities and battles.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace kx {

struct CityNpcDesc {
    int npcId = 0;
    float posX = 0;
    float posY = 0;
};

struct CityDescribe {
    int cityId = 0;
    int bgId = 0;
    float canWalkLeft = 0;
    float canWalkRight = 0;
    int lastArea = 0;
    std::vector<CityNpcDesc> npc;
};

struct CityDescLib {
    static void initialize();
    static const CityDescribe* getCityDesc(int cityId);
    /// Every id, in file order.
    static std::vector<int> getDescArray();
    static OrderedMap<int, CityDescribe> descs;
};

struct BackgroundDescribe {
    int bgId = 0;
    float canWalkTop = 0;
    float canWalkBottom = 0;
    std::vector<std::string> pic;  ///< These three have one entry for each parallax layer.
    std::vector<float> velocity;
    std::vector<float> offsetY;
    std::string bg_snd;
    std::string bgEffectName;
};

struct BackgroundLib {
    static void initialize();
    static const BackgroundDescribe* getBgDesc(int bgId);
    static OrderedMap<int, BackgroundDescribe> bgDescs;
};

}  // namespace kx
