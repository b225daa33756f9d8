// The result codes, and how a request is refused.
#pragma once

namespace server {

/// The client shows the text "prompt.P<code>" for a code below 2000, so every refusal needs one in the pack.
enum class Code {
    BadRequest = 1001,  ///< A malformed body, or an argument that is missing or of the wrong type.
    NotFound = 1002,    ///< No such row, role, card or piece.
    NotAllowed = 1003,  ///< Not in the role's present state.
    AlreadyTaken = 1004,
    WrongPassword = 1005,
    AccountTaken = 1006,
    NameTaken = 1007,
    TooManyRoles = 1008,
    BagFull = 1009,
    NeedsVip = 1010,
    NeedsExploit = 1011,
    NeedsDiamonds = 1012,
    NeedsMaterials = 1016,
    NeedsStamina = 1020,
    NeedsGold = 1024,
    NeedsLevel = 1026,
    BadName = 1029,
    GroupWorn = 1031,
    HighestRank = 1041,
    FateAtTopLevel = 1063,
    StaleNews = 1070,
    NoTriesLeft = 1074,
    FriendListFull = 1078,
    BlacklistFull = 1079,
    NoWaterLeft = 1082,
    FateLocked = 1087,
    LoginExpired = 1089,
    UnknownOrder = 1094,  ///< Never opened, or credited already.
    UnknownGiftCode = 1095,
    NoPassword = 1097,  ///< The SDK proves this account: it has no password to change.
    NeedsPrestige = 1098,
    TooManyTries = 1099,  ///< From one address: too many accounts or heroes made, or wrong passwords, of late.
    /// From one account: too many chat lines, marquees or lists of players nearby, of late; or a login or password
    /// change that other requests to the account kept from being worked out.
    TooFast = 1100,
    Success = 2000,
    PartlyDone = 2005,  ///< Some fates were picked up before the bag was full.
};

/// Thrown out of a handler: the transaction is rolled back and the client gets the code alone.
struct Refusal {
    Code code;
};

[[noreturn]] inline void refuse(Code code) {
    throw Refusal{code};
}

inline void require(bool condition, Code otherwise) {
    if (!condition) refuse(otherwise);
}

}  // namespace server
