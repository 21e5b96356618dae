#include "services/crosspromotion/production/CrossPromotionManager.h"

#include "engine/app/Context.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Png.h"
#include "engine/scene/Component.h"
#include "services/crosspromotion/VesperlineSecurity.h"

namespace Vesperline::TransportLayer::Production {

using Engine::Result;
using Security::VesperlineSecurity;

namespace {

// Icons are small; anything beyond these is refused before decoding.
constexpr std::size_t MaxIconBytes = 2 * 1024 * 1024;
constexpr Engine::Crypto::Png::Limits IconLimits{.MaxBytes = MaxIconBytes, .MaxWidth = 1024, .MaxHeight = 1024};

// The service's texts go to the log; keep them short and on one line.
std::string Shorten(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
}

// "https://cdn/x/icon_7.png?v=2" gives "icon_7".
std::string FileNameWithoutExtension(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.rfind('/');
    std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace

CrossPromotionManager::~CrossPromotionManager() {
    if (_context != nullptr && _context->GetScene().FindComponent(_containerId) == _container) {
        StopRoutine(_adRequester);
        StopRoutine(_imageLoader);
        StopRoutine(_clickSender);
    }
    // Joins requests still running, bounded by their timeouts.
    _http.reset();
}

Engine::Context& CrossPromotionManager::Ctx() const { return *_context; }

void CrossPromotionManager::StopRoutine(Engine::RoutineHandle& handle) {
    if (handle && _container != nullptr) {
        _container->StopRoutine(handle);
    }
    handle = {};
}

Engine::Status CrossPromotionManager::Initialize(Engine::Component& container, CrossPromotionConfig config) {
    _config = std::move(config);
    _container = &container;
    _containerId = container.Id();
    _context = &container.Ctx();
    _advertisingId.reset();
    _runtimePlatform = "Android";
    _result.reset();

    _apiKey = _config.API_KEY;
    _apiSecret = _config.API_SECRET;
    Engine::Log& log = Ctx().GetLog();
    if (_apiKey.size() != 32) {
        log.Error("Crosspromo - Check your api key");
        return Engine::Status::Error("Crosspromo - Check your api key");
    }
    if (_apiSecret.size() != 32) {
        log.Error("Crosspromo - Check your api secret");
        return Engine::Status::Error("Crosspromo - Check your api secret");
    }
    // The envelope protects the body, not the api key in the query: only
    // HTTPS is spoken.
    if (_config.BaseUrl.rfind("https://", 0) != 0) {
        log.Error("Crosspromo - Check your service address");
        return Engine::Status::Error("Crosspromo - Check your service address");
    }
    if (!_http) {
        _http = std::make_unique<Engine::Net::HttpClient>(Ctx().MainThread());
    }

    Engine::DeviceInfo& device = Ctx().Device();
    _commonMeta = CrossPromotionActionMeta{
        .udid = device.DeviceId(Ctx().Store(), Ctx().GetRandom()),
        .platform = _runtimePlatform,
        .advertising_id = "",
        .bundle_id = device.BundleId,
        .session_id = 0,
        .sdk_version = std::string(SDK_VERSION),
        .os_version = device.OperatingSystem,
        .device = device.DeviceModel,
        .connection_type = "",
        .app_version = device.AppVersion,
        .app_build = _config.BUILD,
        .engine_version = device.EngineVersion,
        .client_ts = GetUTCTimeAsMilliseconds(),
    };
    _clickAction = CrossPromotionClickAction{};
    _clickAction.type = "CLICK";
    _clickAction.meta = _commonMeta;
    _requestAction = CrossPromotionRequestAction{};
    _requestAction.type = "REQUEST";
    _requestAction.meta = _commonMeta;
    _requestAction.placement.placement_type = "CENTER_LEFT";
    return Engine::OkStatus();
}

void CrossPromotionManager::HandleAdvertisingIdentifierCallback(const std::string& advertisingID,
                                                                bool /*trackingEnabled*/,
                                                                const std::string& /*errorMsg*/) {
    _advertisingId = advertisingID;
    _commonMeta.advertising_id = advertisingID;
}

std::int64_t CrossPromotionManager::GetUTCTimeAsMilliseconds() const {
    return Ctx().Clock().Now().UnixMilliseconds();
}

std::string CrossPromotionManager::GetConnetionType() const {
    using Reach = Engine::DeviceInfo::NetworkReachability;
    switch (Ctx().Device().Reachability()) {
    case Reach::ReachableViaCarrierDataNetwork: return "carrier";
    case Reach::ReachableViaLocalAreaNetwork: return "wifi";
    case Reach::NotReachable: break;
    }
    return "none";
}

void CrossPromotionManager::RefreshMeta(int session) {
    _commonMeta.session_id = session;
    _commonMeta.connection_type = GetConnetionType();
    _commonMeta.client_ts = GetUTCTimeAsMilliseconds();
    _requestAction.meta = _commonMeta;
    _clickAction.meta = _commonMeta;
}

void CrossPromotionManager::RequestAd(int session) {
    if (_container == nullptr) {
        return;
    }
    _result.reset();
    StopRoutine(_adRequester);
    StopRoutine(_imageLoader);
    _adRequester = _container->StartRoutine(RequestRoutine(session, _requestTimeout));
}

CrossPromotionTexture CrossPromotionManager::GetAdTexture() {
    if (!_result) {
        return nullptr;
    }
    _result->showed = true;
    return _result->texture;
}

void CrossPromotionManager::ShowStorePage(int session) {
    if (!_result || _container == nullptr) {
        return;
    }
    _clickSender = _container->StartRoutine(ClickRoutine(_result->response.project.store_url, session, _requestTimeout));
}

std::shared_ptr<CrossPromotionManager::Exchange> CrossPromotionManager::Post(std::string_view path,
                                                                             const std::string& json, double timeout) {
    auto exchange = std::make_shared<Exchange>();
    Result<std::string> sealed = VesperlineSecurity::EncryptStringAES(json, _apiSecret);
    if (!sealed) {
        exchange->Done = true;
        exchange->Response.Error = "request not sealed: " + sealed.ErrorMessage();
        return exchange;
    }
    Engine::Net::HttpRequest request{
        .Verb = Engine::Net::HttpRequest::Method::Post,
        .Url = _config.BaseUrl + std::string(path) + _apiKey,
        .Body = Data{sealed.Value()}.ToText(),
        .ContentType = "application/json",
        .ConnectTimeoutSeconds = timeout,
        .WriteTimeoutSeconds = timeout,
        .ReadTimeoutSeconds = timeout,
        .TotalTimeoutSeconds = timeout,
        .MaxResponseBytes = 256 * 1024,
        .CaCertFile = _config.CaCertFile,
    };
    _http->Send(std::move(request), [exchange](const Engine::Net::HttpResponse& response) {
        exchange->Response = response;
        exchange->Done = true;
    });
    return exchange;
}

Result<std::string> CrossPromotionManager::OpenEnvelope(const std::string& body) const {
    Result<Data> envelope = Data::Parse(body);
    if (!envelope) {
        return Result<std::string>::Error(envelope.ErrorMessage());
    }
    return VesperlineSecurity::DecryptStringAES(envelope.Value().data, _apiSecret);
}

Engine::Routine CrossPromotionManager::RequestRoutine(int session, double timeout) {
    co_await Engine::Wait::Until{[this] { return _advertisingId.has_value(); }};
    co_await Engine::Wait::Until{[this] { return Ctx().Device().IsOnline(); }};
    _result.reset();
    RefreshMeta(session);
    const std::shared_ptr<Exchange> exchange = Post(RequestPath, _requestAction.ToJson().dump(), timeout);
    // GCC 12 destroys a co_await temporary twice: the waits capture nothing
    // that owns, while the named shared pointer keeps the exchange alive.
    const Exchange* pending = exchange.get();
    co_await Engine::Wait::Until{[pending] { return pending->Done; }};

    Engine::Log& log = Ctx().GetLog();
    const Engine::Net::HttpResponse& response = exchange->Response;
    if (response.Status == 200) {
        Result<std::string> text = OpenEnvelope(response.Body);
        if (!text) {
            log.Warning("Crosspromo - answer rejected - " + text.ErrorMessage());
            co_return;
        }
        Result<CrossPromotionResponse> answer = CrossPromotionResponse::Parse(text.Value());
        if (!answer) {
            log.Warning("Crosspromo - answer rejected - " + answer.ErrorMessage());
            co_return;
        }
        if (answer.Value().status != "FILL") {
            log.Info("Crosspromo - no promotion - status " + Shorten(answer.Value().status));
            co_return;
        }
        Result<CrossPromotionFillResponse> fill = CrossPromotionFillResponse::Parse(text.Value());
        if (!fill) {
            log.Warning("Crosspromo - answer rejected - " + fill.ErrorMessage());
            co_return;
        }
        const CrossPromotionResponseCampaign campaign = fill.Value().campaign;
        _imageLoader = _container->StartRoutine(
            ImageRoutine(campaign.image_url, campaign.id, campaign.version,
                         [this, response = std::move(fill.Value())](CrossPromotionTexture texture) {
                             if (texture) {
                                 _result = CrossPromotionResult{std::move(texture), response, false};
                             }
                             LoadedStep();
                         }));
        co_return;
    }
    if (response.Status > 399) {
        Result<CrossPromotionErrorResponse> error = CrossPromotionErrorResponse::Parse(response.Body);
        log.Warning("Crosspromo - server error " + std::to_string(response.Status) +
                    (error ? " - " + Shorten(error.Value().code + " " + error.Value().message) : std::string()));
        co_return;
    }
    log.Warning("Crosspromo - no answer - " +
                (response.HasAnswer() ? "status " + std::to_string(response.Status) : Shorten(response.Error)));
}

void CrossPromotionManager::LoadedStep() {
    if (!_result) {
        _failed.Raise();
        return;
    }
    if (_loaded.HasSubscribers()) {
        _result->showed = true;
        const CrossPromotionTexture texture = _result->texture;
        _loaded.Raise(texture);
    }
}

Engine::Routine CrossPromotionManager::ImageRoutine(std::string url, std::string campaignId,
                                                    std::string campaignVersion, TextureCallback callback) {
    Engine::Log& log = Ctx().GetLog();
    Engine::KeyValueStore& store = Ctx().Store();
    const std::string cacheKey = campaignId + "-" + FileNameWithoutExtension(url) + "-" + campaignVersion;
    if (store.HasKey(cacheKey)) {
        Result<Engine::Crypto::Bytes> png = Engine::Crypto::Base64::Decode(store.GetString(cacheKey));
        Result<Engine::Crypto::Image> image = png ? Engine::Crypto::Png::Decode(png.Value(), IconLimits)
                                                  : Result<Engine::Crypto::Image>::Error(png.ErrorMessage());
        if (image) {
            callback(std::make_shared<const Engine::Crypto::Image>(std::move(image.Value())));
            co_return;
        }
        // A damaged entry is dropped and the icon fetched again.
        log.Warning("cross - cached texture discarded - " + image.ErrorMessage());
        store.DeleteKey(cacheKey);
    }

    auto exchange = std::make_shared<Exchange>();
    Engine::Net::HttpRequest request{
        .Url = url,
        .ConnectTimeoutSeconds = _requestTimeout,
        .WriteTimeoutSeconds = _requestTimeout,
        .ReadTimeoutSeconds = _requestTimeout,
        .TotalTimeoutSeconds = _requestTimeout,
        .MaxResponseBytes = MaxIconBytes,
        .CaCertFile = _config.CaCertFile,
    };
    if (url.rfind("https://", 0) != 0) {
        exchange->Done = true;
        exchange->Response.Error = "icon address is not https";
    } else {
        _http->Send(std::move(request), [exchange](const Engine::Net::HttpResponse& response) {
            exchange->Response = response;
            exchange->Done = true;
        });
    }
    // GCC 12 destroys a co_await temporary twice: the waits capture nothing
    // that owns, while the named shared pointer keeps the exchange alive.
    const Exchange* pending = exchange.get();
    co_await Engine::Wait::Until{[pending] { return pending->Done; }};

    const Engine::Net::HttpResponse& response = exchange->Response;
    if (response.Status != 200) {
        log.Warning("cross - request texture error - " +
                    (response.HasAnswer() ? "status " + std::to_string(response.Status) : Shorten(response.Error)));
        callback(nullptr);
        co_return;
    }
    Result<Engine::Crypto::Image> image =
        Engine::Crypto::Png::Decode(Engine::Crypto::Bytes(response.Body.begin(), response.Body.end()), IconLimits);
    if (!image) {
        log.Warning("cross - request texture error - " + image.ErrorMessage());
        callback(nullptr);
        co_return;
    }
    // What is cached is our own encoding of the decoded pixels, never the
    // downloaded bytes.
    if (Result<Engine::Crypto::Bytes> png = Engine::Crypto::Png::Encode(image.Value())) {
        store.SetString(cacheKey, Engine::Crypto::Base64::Encode(png.Value()));
    }
    callback(std::make_shared<const Engine::Crypto::Image>(std::move(image.Value())));
}

Engine::Routine CrossPromotionManager::ClickRoutine(std::string storeUrl, int session, double timeout) {
    if (_clickSending) {
        co_return;
    }
    _clickSending = true;
    if (!_result) {
        _clickSending = false;
        co_return;
    }
    RefreshMeta(session);
    const CrossPromotionFillResponse& fill = _result->response;
    _clickAction.data.req_id = fill.req_id;
    _clickAction.data.campaign = {fill.campaign.id, fill.campaign.version};
    _clickAction.data.strategy = {fill.strategy.id, fill.strategy.version};
    const std::shared_ptr<Exchange> exchange = Post(ClickPath, _clickAction.ToJson().dump(4), timeout);
    // GCC 12 destroys a co_await temporary twice: the waits capture nothing
    // that owns, while the named shared pointer keeps the exchange alive.
    const Exchange* pending = exchange.get();
    co_await Engine::Wait::Until{[pending] { return pending->Done; }};

    const Engine::Net::HttpResponse& response = exchange->Response;
    if (response.Status == 200) {
        Result<std::string> text = OpenEnvelope(response.Body);
        Result<CrossPromotionResponse> answer =
            text ? CrossPromotionResponse::Parse(text.Value()) : Result<CrossPromotionResponse>::Error(text.ErrorMessage());
        if (!answer) {
            Ctx().GetLog().Warning("Crosspromo - click answer rejected - " + answer.ErrorMessage());
        }
    } else {
        Ctx().GetLog().Warning("Crosspromo - click not confirmed - " +
                               (response.HasAnswer() ? "status " + std::to_string(response.Status)
                                                     : Shorten(response.Error)));
    }
    OpenStoreUrl(storeUrl);
    _clickSending = false;
}

void CrossPromotionManager::OpenStoreUrl(const std::string& url) {
    // The address comes from the network: only store and web pages open.
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("market://", 0) == 0;
    if (!allowed) {
        Ctx().GetLog().Warning("Crosspromo - store address refused");
        return;
    }
    if (_openUrl) {
        _openUrl(url);
    }
}

} // namespace Vesperline::TransportLayer::Production
