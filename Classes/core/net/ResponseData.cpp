/*
 * Allocates a `ResponseData` and fills it, moving the JSON argument in instead of copying it
 * again.
 */
#include "core/net/ResponseData.h"

namespace kx {

ResponseData* ResponseData::create(int ret, std::string_view name, Json::Value data) {
    auto* response = make<ResponseData>();
    response->ret = ret;
    response->name = name;
    response->data = std::move(data);
    return response;
}

}  // namespace kx
