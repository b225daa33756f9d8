/*
 * Checks who is credited for a paid order and which conditions the shop enforces on its own.
 * Separate accounts post the same requests, so that a refusal to one can be held against the
 * success of the other.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using CommerceTest = ServerTest;

TEST_F(CommerceTest, AnOrderIsCreditedOnceAndOnlyToItsOwner) {
    const Player buyer = play("newcomer", "buyer");
    const Player thief = play("newcomer", "thief");
    // The buyer requests the order id and both players post this same message, so only the sender
    // differs.
    const Json::Value order = object({{"chargeId", post(buyer, "GetChargeId", json("{'flag':1}")).data["chargeId"]}});
    EXPECT_EQ(post(thief, "ChargePayBack", order).code, 1094);
    EXPECT_EQ(post(buyer, "ChargePayBack", order).sync["ve"], 60);
    EXPECT_EQ(post(buyer, "ChargePayBack", order).code, 1094);

    EXPECT_EQ(post(thief, "FirstChargeReward").code, 1003);
    EXPECT_EQ(post(buyer, "FirstChargeReward").code, 2000);
    EXPECT_EQ(post(buyer, "FirstChargeReward").code, 1004);
}

TEST_F(CommerceTest, TheShopHoldsAGoodsConditionsWhateverTheClientShows) {
    const Player novice = play("newcomer", "novice");
    EXPECT_EQ(post(novice, "ShopBuy", json("{'id':11}")).code, 1010);
    EXPECT_EQ(post(novice, "ShopBuy", json("{'id':21}")).code, 1026);
    EXPECT_EQ(post(novice, "ShopBuy", json("{'id':31}")).code, 1098);

    const Player veteran = play("veteran");
    EXPECT_EQ(post(veteran, "ShopBuy", json("{'id':21}")).code, 2000);
    // The veteran meets the condition that stopped the novice, but the same goods cannot be bought
    // a second time.
    EXPECT_EQ(post(veteran, "ShopBuy", json("{'id':21}")).code, 1074);
}

}  // namespace
}  // namespace server
