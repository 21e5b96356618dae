/*
 * Writes outgoing actions as JSON with members in a fixed order, and reads the service's answers
 * back into records. Every Parse starts with ParseObject, so text that isn't a JSON object ends
 * there with an error result. The member readers then fill a local record, which is handed out
 * only when all of them succeed. They share one error string, and their calls are chained so that
 * the first failure stops the rest and its message is the one returned. Data handles the outer
 * envelope, apart from the records carried inside it.
 */
#include "services/crosspromotion/CrossPromotionRecords.h"

namespace Vesperline::TransportLayer::Production {

using Engine::Result;

namespace {

// The what text is put in front of the message, so an error tells which record was being read.
Result<OrderedJson> ParseObject(std::string_view text, std::string_view what) {
    // With no callback and exceptions turned off, malformed or empty text gives a discarded value
    // instead of a throw. Valid JSON of another kind, such as 12 or [1], parses but is refused by
    // the is_object test.
    OrderedJson root = OrderedJson::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return Result<OrderedJson>::Error(std::string(what) + ": not a JSON object");
    }
    return Result<OrderedJson>::Ok(std::move(root));
}

// Absent members stay empty, as the service leaves out what it does not use;
// a member of the wrong kind refuses the record.
bool ReadString(const OrderedJson& object, const char* key, std::string& out, std::string& error,
                std::string_view where) {
    // An explicit null counts as absent: out keeps what it held and error is not touched. The
    // caller therefore can't tell a missing member from an empty string.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return true;
    }
    // Nothing is converted, so "version": 3 is an error and does not become "3".
    if (!it->is_string()) {
        error = std::string(where) + ": \"" + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Unlike ReadString, this refuses an absent or null member. The pointer returned leads into the
// parsed document, so the root must stay alive and unchanged while it is used.
const OrderedJson* Child(const OrderedJson& object, const char* key, std::string& error, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) {
        error = std::string(where) + ": \"" + key + "\" is missing or not an object";
        return nullptr;
    }
    return &*it;
}

// Takes the base record by reference, so the fill and error parsers can pass their derived records
// and have the shared fields filled in place.
bool ReadBase(const OrderedJson& root, CrossPromotionResponse& out, std::string& error, std::string_view where) {
    return ReadString(root, "status", out.status, error, where) && ReadString(root, "req_id", out.req_id, error, where);
}

} // namespace

// Empty strings and zeros are written too; no member is left out. OrderedJson keeps insertion
// order, so moving an assignment here changes the order on the wire.
OrderedJson CrossPromotionActionMeta::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["udid"] = udid;
    json["platform"] = platform;
    json["advertising_id"] = advertising_id;
    json["bundle_id"] = bundle_id;
    json["session_id"] = session_id;
    json["sdk_version"] = sdk_version;
    json["os_version"] = os_version;
    json["device"] = device;
    json["connection_type"] = connection_type;
    json["app_version"] = app_version;
    json["app_build"] = app_build;
    json["engine_version"] = engine_version;
    json["client_ts"] = client_ts;
    return json;
}

// The base record has no ToJson of its own, so type and meta are written here, ahead of the
// placement.
OrderedJson CrossPromotionRequestAction::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["type"] = type;
    json["meta"] = meta.ToJson();
    // The doubled braces make an object of one name and value pair, as in {"placement_type": "x"}.
    // With single braces it would be a two-element array.
    json["placement"] = OrderedJson{{"placement_type", placement.placement_type}};
    return json;
}

OrderedJson CrossPromotionClickAction::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["type"] = type;
    json["meta"] = meta.ToJson();
    // Nested under "data" to match the record: the request id comes first, then the id and version
    // pairs that name the strategy and the campaign.
    OrderedJson payload = OrderedJson::object();
    payload["req_id"] = data.req_id;
    payload["strategy"] = OrderedJson{{"id", data.strategy.id}, {"version", data.strategy.version}};
    payload["campaign"] = OrderedJson{{"id", data.campaign.id}, {"version", data.campaign.version}};
    json["data"] = std::move(payload);
    return json;
}

// Reads just status and req_id and ignores other members, so a fill or an error answer is accepted
// here as well and its status can be looked at before the full record is parsed.
Result<CrossPromotionResponse> CrossPromotionResponse::Parse(std::string_view text) {
    constexpr std::string_view where = "cross-promotion answer";
    Result<OrderedJson> root = ParseObject(text, where);
    if (!root) {
        return Result<CrossPromotionResponse>::Error(root.ErrorMessage());
    }
    CrossPromotionResponse out;
    std::string error;
    if (!ReadBase(root.Value(), out, error, where)) {
        return Result<CrossPromotionResponse>::Error(error);
    }
    return Result<CrossPromotionResponse>::Ok(std::move(out));
}

Result<CrossPromotionFillResponse> CrossPromotionFillResponse::Parse(std::string_view text) {
    constexpr std::string_view where = "cross-promotion fill";
    Result<OrderedJson> root = ParseObject(text, where);
    if (!root) {
        return Result<CrossPromotionFillResponse>::Error(root.ErrorMessage());
    }
    // The child pointers below lead into root, which therefore has to live until the last
    // ReadString.
    const OrderedJson& json = root.Value();
    CrossPromotionFillResponse out;
    std::string error;
    // Each lookup runs only if the one before it succeeded, so a non-null strategy proves that all
    // three objects exist, and error describes the first one that doesn't.
    const OrderedJson* project = Child(json, "project", error, where);
    const OrderedJson* campaign = project ? Child(json, "campaign", error, where) : nullptr;
    const OrderedJson* strategy = campaign ? Child(json, "strategy", error, where) : nullptr;
    // The strategy test must stay first, because the && chain is what keeps the null pointers from
    // being dereferenced. With project and campaign present but no strategy, the result is:
    // cross-promotion fill: "strategy" is missing or not an object. An empty project object passes
    // and leaves store_url empty, so users of the record must expect empty strings.
    const bool ok = strategy != nullptr && ReadBase(json, out, error, where) &&
                    ReadString(*project, "store_url", out.project.store_url, error, where) &&
                    ReadString(*project, "bundle_id", out.project.bundle_id, error, where) &&
                    ReadString(*campaign, "id", out.campaign.id, error, where) &&
                    ReadString(*campaign, "version", out.campaign.version, error, where) &&
                    ReadString(*campaign, "image_url", out.campaign.image_url, error, where) &&
                    ReadString(*strategy, "id", out.strategy.id, error, where) &&
                    ReadString(*strategy, "version", out.strategy.version, error, where);
    if (!ok) {
        return Result<CrossPromotionFillResponse>::Error(error);
    }
    return Result<CrossPromotionFillResponse>::Ok(std::move(out));
}

Result<CrossPromotionErrorResponse> CrossPromotionErrorResponse::Parse(std::string_view text) {
    constexpr std::string_view where = "cross-promotion error";
    Result<OrderedJson> root = ParseObject(text, where);
    if (!root) {
        return Result<CrossPromotionErrorResponse>::Error(root.ErrorMessage());
    }
    CrossPromotionErrorResponse out;
    std::string error;
    // The || chain stops at the first member of the wrong kind. An answer without code or message
    // still parses, with those fields empty.
    if (!ReadBase(root.Value(), out, error, where) || !ReadString(root.Value(), "code", out.code, error, where) ||
        !ReadString(root.Value(), "message", out.message, error, where)) {
        return Result<CrossPromotionErrorResponse>::Error(error);
    }
    return Result<CrossPromotionErrorResponse>::Ok(std::move(out));
}

// For data "QUJD" this gives {"data":"QUJD"} with no added white space. dump throws on text that
// isn't valid UTF-8, a case that Base64, being plain ASCII, can't cause.
std::string Data::ToText() const { return OrderedJson{{"data", data}}.dump(); }

Result<Data> Data::Parse(std::string_view text) {
    Result<OrderedJson> root = ParseObject(text, "envelope");
    if (!root) {
        return Result<Data>::Error(root.ErrorMessage());
    }
    // Stricter than ReadString, since an envelope without its content is useless: absent, null and
    // non-string values all fail. An empty string passes here and is left to the decryption step
    // to refuse.
    const auto it = root.Value().find("data");
    if (it == root.Value().end() || !it->is_string()) {
        return Result<Data>::Error("envelope: \"data\" is missing or not a string");
    }
    return Result<Data>::Ok(Data{it->get<std::string>()});
}

} // namespace Vesperline::TransportLayer::Production
