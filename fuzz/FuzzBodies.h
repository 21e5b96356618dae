#pragma once

// What the fuzz targets run on each input. The regular tests run the same
// bodies over the seed corpus, so a corpus file that once crashed stays fixed.

#include "config/Utilities.h"
#include "engine/log/Log.h"
#include "sdk/remoteconfig/AppConfiguration.h"
#include "sdk/remoteconfig/ConfigDocument.h"
#include "services/crosspromotion/CrossPromotionRecords.h"
#include "services/crosspromotion/VesperlineSecurity.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Fuzz {

inline Engine::Log& QuietLog() {
    static Engine::Log log = [] {
        Engine::Log l;
        l.SetConsoleLevel(Engine::Log::Level::Off);
        return l;
    }();
    return log;
}

// A configuration answer: parsed, stored, read with every typed read and,
// for texts, with every list parser.
inline void RemoteConfigAnswer(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Result<Sdk::RemoteConfig::ConfigDocument> document =
        Sdk::RemoteConfig::ConfigDocument::Parse(text, "fuzz");
    if (!document) {
        return;
    }
    Sdk::RemoteConfig::AppConfiguration config(QuietLog());
    config.Replace(document.Value().ConfigId, document.Value().Values);
    for (const auto& [key, value] : config.Values().items()) {
        (void)config.GetInt(key, -1);
        (void)config.GetLong(key, -1);
        (void)config.GetFloat(key, -1.0f);
        (void)config.GetBool(key, false);
        const std::string asText = config.GetString(key, "");
        (void)Config::Utilities::CSVToStringArray(asText);
        (void)Config::Utilities::CSVToIntegerArray(asText, QuietLog());
        (void)Config::Utilities::CSVToFloatArray(asText, QuietLog());
    }
    (void)Sdk::RemoteConfig::ConfigDocument::Parse(document.Value().ToText(), "fuzz round trip");
}

// A cross-promotion answer: envelope, decryption with the test secret, records.
inline void CrossPromotionAnswer(const std::uint8_t* data, std::size_t size) {
    using namespace Vesperline::TransportLayer::Production;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Result<Data> envelope = Data::Parse(text);
    if (!envelope) {
        return;
    }
    Engine::Result<std::string> inner =
        Vesperline::Security::VesperlineSecurity::DecryptStringAES(envelope.Value().data, "0123456789abcdef0123456789abcdef");
    if (!inner) {
        return;
    }
    (void)CrossPromotionResponse::Parse(inner.Value());
    (void)CrossPromotionFillResponse::Parse(inner.Value());
    (void)CrossPromotionErrorResponse::Parse(inner.Value());
}

} // namespace Fuzz
