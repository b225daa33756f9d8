/*
 * Runs a whole build: planners fill a Plan with jobs from the content, and a PackFolder runs them
 * and is then finished. The count returned adds up the pack, its release and, if asked for, the
 * server's tables.
 */
#include "packer/Packer.h"

#include "packer/art/Effects.h"
#include "packer/art/Particles.h"
#include "packer/art/Pictures.h"
#include "packer/data/Copies.h"
#include "packer/data/Release.h"
#include "packer/data/Tables.h"
#include "packer/data/Texts.h"
#include "packer/rig/Baker.h"
#include "packer/sound/Sounds.h"

namespace packer {
namespace {

/// Each adds the jobs for one kind of source. Those with the longest jobs come first, to keep all cores busy.
constexpr void (*kPlanners[])(const Content&, Plan&) = {
    planFigures, planSounds, planCopies, planTables, planTexts,
};

/// These draw with the kit.
constexpr void (*kPainters[])(const Content&, const Kit&, Plan&) = {planPictures, planEffects, planParticles};

}  // namespace

size_t buildPack(const std::filesystem::path& contentRoot, const std::filesystem::path& packRoot,
                 const std::string& edition, const std::filesystem::path& serverTables) {
    const Content content(contentRoot);
    const Kit kit(content);
    Plan plan;
    for (const auto planner : kPlanners) planner(content, plan);
    for (const auto painter : kPainters) painter(content, kit, plan);

    PackFolder pack(packRoot, edition);
    size_t jobsRun = pack.build(plan);
    // The release is planned from the pack itself, so it needs a second plan, made after the first
    // build and before finish().
    Plan release;
    planRelease(content, pack, release);
    jobsRun += pack.build(release);
    pack.finish();

    if (serverTables.empty()) return jobsRun;
    Plan serverPlan;
    planServerTables(content, serverPlan);
    PackFolder server(serverTables, edition);
    jobsRun += server.build(serverPlan);
    server.finish();
    return jobsRun;
}

std::filesystem::path serverTablesBeside(const std::filesystem::path& pack) {
    // Works on the path's text alone, so neither folder need exist: out/pack gives
    // out/server-tables.
    return (pack / ".." / "server-tables").lexically_normal();
}

}  // namespace packer
