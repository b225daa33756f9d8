/*
 * Plans the jobs for figures and stills: one for each figure that has a folder, one for each lone
 * still and one for each sheet of stills. Stills are first gathered by sheet, because a sheet's
 * recipe and frames need all its members. The jobs run later, so they own copies of what they use.
 */
#include "packer/rig/Figures.h"

#include "packer/core/Support.h"
#include "packer/image/Sheet.h"
#include "packer/rig/Baker.h"
#include "packer/rig/Still.h"

namespace packer {
namespace {

// The list must not be empty, as its first still gives the job its place.
void planSheet(const std::string& stem, const std::vector<rig::Still>& stills, Plan& plan) {
    std::string recipe;
    for (const rig::Still& still : stills) recipe += still.recipe();
    plan.add({stills.front().place(), stem + ".plist", recipe, [stem, stills] {
                  std::vector<Frame> frames(stills.size());
                  // The frames have their full number beforehand, so each thread fills its own
                  // slot and the order stays.
                  parallelFor(stills.size(),
                              [&](size_t i) { frames[i] = Frame(stills[i].name(), stills[i].render(), false); });
                  return packSheet(stem, frames, stills.front().place());
              }});
}

}  // namespace

void planFigures(const Content& content, Plan& plan) {
    const rig::Cast cast(content);
    for (const auto& [name, figure] : cast.figures()) {
        if (figure.option("in").empty()) continue;
        plan.add({figure.place, "figure " + name, figure.recipe(), [source = figure] { return rig::bake(source); }});
    }

    std::map<std::string, std::vector<rig::Still>> sheets;
    for (const Entry& entry : content.entries("still")) {
        const rig::Still still(entry, cast);
        if (entry.options.contains("sheet")) {
            sheets[entry.option("sheet")].push_back(still);
        } else {
            plan.add({entry.place, still.name(), still.recipe(), [still] {
                          return Outputs{{still.name(), encodePng(still.render())}};
                      }});
        }
    }
    // Each list here holds at least one still.
    for (const auto& [stem, stills] : sheets) planSheet(stem, stills, plan);
}

}  // namespace packer
