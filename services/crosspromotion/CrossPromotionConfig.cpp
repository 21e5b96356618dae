/*
 * Builds the cross-promotion settings from JSON text, a file or environment variables. FromFile
 * reads the text and passes it to Parse, while FromEnvironment fills the fields itself. Problems
 * come back as error results, and CaCertFile is left empty on every path. The key lengths and the
 * https prefix are checked later, in CrossPromotionManager::Initialize.
 */
#include "services/crosspromotion/CrossPromotionConfig.h"

#include "engine/json/Json.h"

#include <charconv>
#include <cstdlib>

namespace Vesperline::TransportLayer::Production {

using Engine::Json;
using Engine::Result;

// The source only labels error messages; FromFile passes the path here.
Result<CrossPromotionConfig> CrossPromotionConfig::Parse(std::string_view text, std::string_view source) {
    Result<Json> parsed = Engine::JsonUtil::Parse(text, source);
    if (!parsed) {
        return Result<CrossPromotionConfig>::Error(parsed.ErrorMessage());
    }
    // A reference into parsed, which therefore has to stay alive while the fields are read.
    const Json& root = parsed.Value();
    const std::string where(source);
    if (!root.is_object()) {
        return Result<CrossPromotionConfig>::Error(where + ": not an object");
    }
    CrossPromotionConfig config;
    Result<std::string> key = Engine::JsonUtil::GetString(root, "API_KEY", where);
    Result<std::string> secret = Engine::JsonUtil::GetString(root, "API_SECRET", where);
    Result<int> build = Engine::JsonUtil::GetInt(root, "BUILD", where);
    Result<std::string> url = Engine::JsonUtil::GetString(root, "BaseUrl", where);
    // Each entry points at the message of a failed read, or is null for a good one. The first
    // failure in the order key, secret, build, url is returned, so a bad API_SECRET and a bad
    // BaseUrl report only the secret. The pointers stay valid because the four results are named
    // locals.
    for (const std::string* error : {key ? nullptr : &key.ErrorMessage(), secret ? nullptr : &secret.ErrorMessage(),
                                     build ? nullptr : &build.ErrorMessage(), url ? nullptr : &url.ErrorMessage()}) {
        if (error != nullptr) {
            return Result<CrossPromotionConfig>::Error(*error);
        }
    }
    config.API_KEY = key.Value();
    config.API_SECRET = secret.Value();
    config.BUILD = build.Value();
    config.BaseUrl = url.Value();
    return Result<CrossPromotionConfig>::Ok(std::move(config));
}

Result<CrossPromotionConfig> CrossPromotionConfig::FromFile(const std::filesystem::path& file) {
    Result<std::string> text = Engine::JsonUtil::ReadFile(file);
    if (!text) {
        return Result<CrossPromotionConfig>::Error(text.ErrorMessage());
    }
    return Parse(text.Value(), file.string());
}

Result<CrossPromotionConfig> CrossPromotionConfig::FromEnvironment() {
    // getenv returns null for an unset variable, and building a std::string from null is undefined
    // behaviour. Unset and empty therefore look the same to the checks below.
    const auto read = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value == nullptr ? std::string() : std::string(value);
    };
    CrossPromotionConfig config;
    config.API_KEY = read("MA_CROSSPROMO_API_KEY");
    config.API_SECRET = read("MA_CROSSPROMO_API_SECRET");
    config.BaseUrl = read("MA_CROSSPROMO_URL");
    const std::string build = read("MA_CROSSPROMO_BUILD");
    // The build number is left out of this check because it is optional here: without it BUILD
    // keeps its default of 0. Parse, in contrast, fails on a BUILD error.
    if (config.API_KEY.empty() || config.API_SECRET.empty() || config.BaseUrl.empty()) {
        return Result<CrossPromotionConfig>::Error("environment: cross-promotion settings are not set");
    }
    if (!build.empty()) {
        const auto [end, ec] = std::from_chars(build.data(), build.data() + build.size(), config.BUILD);
        // The whole text must be consumed: "12" gives 12, while "12a" stops at the "a" and is
        // refused. Leading spaces, a plus sign and values too large for int are refused too.
        if (ec != std::errc() || end != build.data() + build.size()) {
            return Result<CrossPromotionConfig>::Error("environment: MA_CROSSPROMO_BUILD is not an integer");
        }
    }
    return Result<CrossPromotionConfig>::Ok(std::move(config));
}

} // namespace Vesperline::TransportLayer::Production
