// The server's faults and favours. Those about a role mean the current device's fixture.
#include "tests/controls/ServerControls.h"
#include "tests/driver/stage/Stage.h"

namespace drive {
namespace {

const StageStep kFail("server fail", "ACTION CODE", [](Stage& stage, Words& words) {
    // The action goes into a local first because C++ leaves the order in which a call's arguments
    // are evaluated open; with both reads inside the call, the integer could be taken before the
    // name.
    const std::string action = words.text();
    stage.controls().failWithCode(action, words.integer());
});
const StageStep kStatus("server status", "ACTION HTTP-STATUS", [](Stage& stage, Words& words) {
    const std::string action = words.text();
    stage.controls().failWithStatus(action, words.integer());
});
// The fixed body has markup before an object that breaks off after its first number, so it cannot
// be read as JSON.
const StageStep kGarble("server garble", "ACTION", [](Stage& stage, Words& words) {
    stage.controls().answerWith(words.text(), "<html>{\"ret\":20");
});
const StageStep kAnswer("server answer", "ACTION BODY", [](Stage& stage, Words& words) {
    const std::string action = words.text();
    stage.controls().answerWith(action, words.text());
});

const StageStep kDrop("server drop", "[duel]", [](Stage& stage, Words& words) {
    stage.controls().dropSocket(words.accept("duel") ? server::Channel::Duel : server::Channel::Main);
});
const StageStep kPush("server push", "MESSAGE-ID [JSON]", [](Stage& stage, Words& words) {
    const int message = words.integer();
    // Without the optional JSON the message carries an empty object, not null.
    stage.controls().push(stage.roleId(), message, words.empty() ? Json::objectValue : words.json());
});
const StageStep kStop("server stop", "", [](Stage& stage, Words&) { stage.stopServer(); });
const StageStep kStart("server start", "", [](Stage& stage, Words&) { stage.startServer(); });

const StageStep kEdit("server edit", "JSON",
                      [](Stage& stage, Words& words) { stage.controls().editRole(stage.roleId(), words.json()); });
const StageStep kGive("server give", "CODE [COUNT]", [](Stage& stage, Words& words) {
    const std::string code = words.text();
    // A count left out means one.
    stage.controls().give(stage.roleId(), code, words.empty() ? 1 : words.integer());
});
const StageStep kSync("server sync", "JSON",
                      [](Stage& stage, Words& words) { stage.controls().addSync(stage.roleId(), words.json()); });
const StageStep kHas("server has", "JSON", [](Stage& stage, Words& words) {
    // Only the keys named here are compared, so whatever else the record holds is ignored, and an
    // empty object passes. The record is fetched once, so the comparisons all see the same state.
    const Json::Value wanted = words.json();
    const Json::Value record = stage.controls().roleRecord(stage.roleId());
    for (const auto& key : wanted.getMemberNames()) {
        // The record is const, so asking for a key it lacks gives null and adds nothing; the
        // failure then shows null as the value.
        if (!includes(record[key], wanted[key])) fail("the role's \"{}\" is {}", key, toLine(record[key]));
    }
});

}  // namespace
}  // namespace drive
