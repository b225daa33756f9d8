// Banned words and the parts of random names.
#pragma once

#include <string>
#include <vector>

namespace kx {

struct BlaskWordDesc {
    std::string words;
};

struct BlaskWordLib {
    static void initialize();
    /// Masks every banned word with one star for each of its bytes. Case matters.
    static std::string ReplaceBlackWord(std::string text);
    static std::vector<BlaskWordDesc> BlaskWordDescs;
};

struct NameRandomDesc {
    std::string firstName;
    std::string lastNameMen;
    std::string lastNameWomen;
};

struct NameRandomDescLib {
    static void initialize();
    /// Null when the table is empty.
    static const NameRandomDesc* RandomNameRandomDesc();
    static std::vector<NameRandomDesc> NameRandomDescs;
};

}  // namespace kx
