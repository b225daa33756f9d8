// Groups of table rows: variants, inner lists and placeholders.
#include "PackFixture.h"

namespace packer {
namespace {

using RowGroups = PackFixture;

TEST_F(RowGroups, RepeatRowsInVariantsDownToTheirInnerLists) {
    // Plus and times reach members of the inner rows too, and the object at the end of an inner
    // row adds members that have no column.
    write("a/tables/levels.json", R"([
        {"lists": {"foes": ["level", "blood"]}, "defaults": {"name": "${_stem}-${id}"}, "rows": [
          {"columns": ["id", "_stem", "foes"], "rows": [[10, "cave", [[1, 15, {"boss": true}]]]],
           "variants": [{}, {"hard": true, "plus": {"id": 1, "level": 4}, "times": {"blood": 1.5}}]}]}])");
    build();
    // In the second variant 15 * 1.5 = 22.5 is rounded to 23, and the name is filled in after the
    // id has become 11. The helper _stem is not written.
    EXPECT_EQ(trim(writeJson(json("desc/levels.json"))),
              R"([{"foes":[{"blood":15,"boss":true,"level":1}],"id":10,"name":"cave-10"},)"
              R"({"foes":[{"blood":23,"boss":true,"level":5}],"hard":true,"id":11,"name":"cave-11"}])");

    write("a/tables/levels.json", R"([{"rows": [{"name": "${nothing}"}]}])");
    EXPECT_THAT(mistake(), testing::HasSubstr("no member nothing"));
}

}  // namespace
}  // namespace packer
