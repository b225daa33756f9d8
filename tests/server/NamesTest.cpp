/*
 * Runs isPlainName over one list of names it must accept and five groups it must refuse, printing
 * the name that breaks the expectation.
 */
#include "server/Names.h"

#include <gtest/gtest.h>

#include <vector>

namespace server {
namespace {

TEST(Names, ThoseThatHideOrPadWhatTheyShowAreNotPlain) {
    for (const std::string plain :
         {"Veteran", "Zoë 🗡", "Anna Lee", "李小龙", "Ｖｅｔ", "a\u3000b", "Ω", "Zoe\u0308", "a\u2800b"}) {
        EXPECT_TRUE(isPlainName(plain)) << plain;
    }
    const std::vector<std::string> padded{"",
                                          " ",
                                          "Veteran ",
                                          " Veteran",
                                          "Veteran\u00A0",
                                          "\u3000",
                                          "\u3000\u3000",
                                          "Veteran\u3000",
                                          "\u2800",
                                          "\u2800Veteran",
                                          "Veteran\u2800"};
    // Marks with nothing before them to sit on.
    const std::vector<std::string> markedNothing{"\u0301", "\u0301\u0308\u20DD", "\u0308Veteran", "\uFE20\u1DC0"};
    // Unlike blanks, these are refused in the middle of a name as well.
    const std::vector<std::string> zeroWidth{"Vet\u200Beran", "Vete\u200Dran", "\u2060Veteran", "Veteran\uFEFF",
                                             "Vet\u00ADeran"};
    const std::vector<std::string> turned{"\u202EnaretEV", "Vet\u202Deran", "\u2067Veteran", "Veteran\u200F",
                                          "\u061CVeteran"};
    // The last entry is not valid UTF-8, since the byte FF never occurs in it.
    const std::vector<std::string> fillersAndControls{
        "\u3164", "\u115F\u1160", "Veteran\uFE0F", "Vet\U000E0041eran", "Vet\teran", "Vet\u0085eran", "Bad\xFF"};
    for (const auto* group : {&padded, &markedNothing, &zeroWidth, &turned, &fillersAndControls}) {
        for (const auto& hidden : *group) {
            EXPECT_FALSE(isPlainName(hidden)) << hidden;
        }
    }
}

}  // namespace
}  // namespace server
