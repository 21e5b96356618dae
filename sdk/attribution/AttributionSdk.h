#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// One attribution event as the SDK receives it.
struct AttributionEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
    std::vector<std::pair<std::string, std::string>> PartnerParameters;
    std::string TransactionId;
    std::string CallbackId;
};

// The attribution service stand-in: tracked events are appended as JSON
// lines to its file. The app token is a setting and is never written out.
class AttributionSdk {
public:
    explicit AttributionSdk(std::filesystem::path file);

    void Start(const std::string& appToken, bool production, bool suppressLogging);
    bool IsStarted() const { return _started; }
    bool IsProduction() const { return _production; }
    void TrackEvent(const AttributionEvent& event);
    const std::vector<AttributionEvent>& Tracked() const { return _tracked; }
    // Scripted failure: the next tracks throw.
    void SetThrowing(bool throwing) { _throwing = throwing; }

private:
    std::filesystem::path _file;
    std::ofstream _out;
    bool _started = false;
    bool _production = false;
    bool _throwing = false;
    std::vector<AttributionEvent> _tracked;
};

} // namespace Sdk
