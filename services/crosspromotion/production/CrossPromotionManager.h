#pragma once

#include "engine/net/HttpClient.h"
#include "engine/routines/Routine.h"
#include "services/crosspromotion/CrossPromotionRecords.h"
#include "services/crosspromotion/ICrossPromotionManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Context;
}

namespace Vesperline::TransportLayer::Production {

struct CrossPromotionResult {
    CrossPromotionTexture texture;
    CrossPromotionFillResponse response;
    bool showed = false;
};

// Asks the studio's cross-promotion service for a promotion, downloads and
// caches its icon, reports a click and opens the promoted app's store page.
// Requests and answers are JSON sealed in an AES envelope keyed with the API
// secret. The game never starts it; a host does with Initialize and RequestAd.
class CrossPromotionManager final : public ICrossPromotionManager {
public:
    static constexpr std::string_view SDK_VERSION = "1.1";
    static constexpr std::string_view RequestPath = "/api/v1/ad?api_key=";
    static constexpr std::string_view ClickPath = "/api/v1/action?api_key=";

    using UrlOpener = std::function<void(const std::string& url)>;

    CrossPromotionManager() = default;
    ~CrossPromotionManager() override;

    Engine::Event<const CrossPromotionTexture&>& OnCrossPromotionLoaded() override { return _loaded; }
    Engine::Event<>& OnCrossPromotionFailed() override { return _failed; }
    Engine::Status Initialize(Engine::Component& container, CrossPromotionConfig config) override;
    void RequestAd(int session) override;
    bool IsAdLoaded() const override { return _result.has_value(); }
    bool IsAdShowed() const override { return _result.has_value() && _result->showed; }
    CrossPromotionTexture GetAdTexture() override;
    void ShowStorePage(int session) override;

    // Where the platform's advertising-identifier query answers.
    void HandleAdvertisingIdentifierCallback(const std::string& advertisingID, bool trackingEnabled,
                                             const std::string& errorMsg);
    std::int64_t GetUTCTimeAsMilliseconds() const;
    std::string GetConnetionType() const;

    // The platform's URL opener (the store page); without one, nothing opens.
    void SetUrlOpener(UrlOpener opener) { _openUrl = std::move(opener); }
    // Seconds for each exchange; 5 unless a test shortens it.
    void SetRequestTimeout(double seconds) { _requestTimeout = seconds; }
    const CrossPromotionRequestAction& RequestAction() const { return _requestAction; }

private:
    struct Exchange {
        bool Done = false;
        Engine::Net::HttpResponse Response;
    };
    using TextureCallback = std::function<void(CrossPromotionTexture)>;

    Engine::Context& Ctx() const;
    void RefreshMeta(int session);
    std::shared_ptr<Exchange> Post(std::string_view path, const std::string& json, double timeout);
    Engine::Result<std::string> OpenEnvelope(const std::string& body) const;
    void LoadedStep();
    void OpenStoreUrl(const std::string& url);
    void StopRoutine(Engine::RoutineHandle& handle);
    Engine::Routine RequestRoutine(int session, double timeout);
    Engine::Routine ImageRoutine(std::string url, std::string campaignId, std::string campaignVersion,
                                 TextureCallback callback);
    Engine::Routine ClickRoutine(std::string storeUrl, int session, double timeout);

    CrossPromotionConfig _config;
    Engine::Component* _container = nullptr;
    std::uint64_t _containerId = 0;
    Engine::Context* _context = nullptr;
    std::string _apiKey;
    std::string _apiSecret;
    Engine::RoutineHandle _adRequester;
    Engine::RoutineHandle _imageLoader;
    Engine::RoutineHandle _clickSender;
    bool _clickSending = false;
    std::optional<CrossPromotionResult> _result;
    CrossPromotionActionMeta _commonMeta;
    CrossPromotionRequestAction _requestAction;
    CrossPromotionClickAction _clickAction;
    double _requestTimeout = 5.0;
    std::optional<std::string> _advertisingId;
    std::string _runtimePlatform;
    UrlOpener _openUrl;
    std::unique_ptr<Engine::Net::HttpClient> _http;
    Engine::Event<const CrossPromotionTexture&> _loaded;
    Engine::Event<> _failed;
};

} // namespace Vesperline::TransportLayer::Production
