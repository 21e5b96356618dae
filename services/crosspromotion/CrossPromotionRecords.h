/*
 * Defines the records exchanged with the cross-promotion service as plain values that own their
 * strings. Outgoing actions share a type and a meta block and offer ToJson; incoming answers share
 * status and req_id and are built by a static Parse. Data wraps the text of either direction.
 */
#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Vesperline::TransportLayer::Production {

// The wire records. JSON members are the field names, in field order; a
// derived record writes its base record's fields first.
using OrderedJson = nlohmann::ordered_json;

// Numbers start at zero and strings empty, and ToJson sends them like that if nobody fills them
// in.
struct CrossPromotionActionMeta {
    std::string udid;
    std::string platform;
    std::string advertising_id;
    std::string bundle_id;
    int session_id = 0;
    std::string sdk_version;
    std::string os_version;
    std::string device;
    std::string connection_type;
    std::string app_version;
    int app_build = 0;
    std::string engine_version;
    std::int64_t client_ts = 0;

    OrderedJson ToJson() const;
};

struct CrossPromotionActionPlacement {
    std::string placement_type;
};
struct CrossPromotionActionStrategy {
    std::string id;
    std::string version;
};
struct CrossPromotionActionCampaign {
    std::string id;
    std::string version;
};
// Its fields have counterparts in CrossPromotionFillResponse: req_id, and the id and version of
// strategy and campaign. A click can thus name the promotion it belongs to.
struct CrossPromotionActionData {
    std::string req_id;
    CrossPromotionActionStrategy strategy;
    CrossPromotionActionCampaign campaign;
};

// Has no ToJson and nothing virtual, so an action has to be serialized through its concrete type.
struct CrossPromotionAction {
    std::string type;
    CrossPromotionActionMeta meta;
};
struct CrossPromotionRequestAction : CrossPromotionAction {
    CrossPromotionActionPlacement placement;
    OrderedJson ToJson() const;
};
struct CrossPromotionClickAction : CrossPromotionAction {
    CrossPromotionActionData data;
    OrderedJson ToJson() const;
};

struct CrossPromotionResponse {
    std::string status;
    std::string req_id;
    static Engine::Result<CrossPromotionResponse> Parse(std::string_view text);
};
struct CrossPromotionResponseProject {
    std::string store_url;
    std::string bundle_id;
};
struct CrossPromotionResponseCampaign {
    std::string id;
    std::string version;
    std::string image_url;
};
struct CrossPromotionResponseStrategy {
    std::string id;
    std::string version;
};
// Its Parse hides the one of the base record. Calling the base version on the same text succeeds
// too, but yields just status and req_id.
struct CrossPromotionFillResponse : CrossPromotionResponse {
    CrossPromotionResponseProject project;
    CrossPromotionResponseCampaign campaign;
    CrossPromotionResponseStrategy strategy;
    static Engine::Result<CrossPromotionFillResponse> Parse(std::string_view text);
};
// Both own fields are optional in the answer and stay empty when absent.
struct CrossPromotionErrorResponse : CrossPromotionResponse {
    std::string code;
    std::string message;
    static Engine::Result<CrossPromotionErrorResponse> Parse(std::string_view text);
};

// The envelope, both directions: {"data": "<Base64 cipher text>"}.
struct Data {
    // Held as received; Parse checks that it is a string, not that it is valid Base64.
    std::string data;
    std::string ToText() const;
    static Engine::Result<Data> Parse(std::string_view text);
};

} // namespace Vesperline::TransportLayer::Production
