/*
 * Collects the data of one attribution event before it is handed to a tracking manager. The token
 * is given at construction and has no setter, while revenue, ids and parameters are optional and
 * can be set in any order. Parameters are kept as flat text lists with keys at even and values at
 * odd positions, so they must be added in pairs.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

// One attribution event, identified by the token the attribution service issued.
class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : eventToken(std::move(eventToken)) {}

    // Amount and currency are set together, so they stay matched; a second call replaces both.
    void setRevenue(double amount, std::string currency) {
        revenue = amount;
        // The parameter hides the member of the same name, hence this->.
        this->currency = std::move(currency);
    }
    // Adding (a, 1) and then (b, 2) gives a, 1, b, 2. A repeated key is appended and does not
    // replace the first.
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackList.push_back(key);
        callbackList.push_back(value);
    }
    void addPartnerParameter(const std::string& key, const std::string& value) {
        partnerList.push_back(key);
        partnerList.push_back(value);
    }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
    void setCallbackId(std::string id) { callbackId = std::move(id); }

    const std::string& EventToken() const { return eventToken; }
    const std::string& Currency() const { return currency; }
    const std::string& TransactionId() const { return transactionId; }
    // Empty until setRevenue runs, which keeps "no revenue" apart from a revenue of 0.
    std::optional<double> Revenue() const { return revenue; }
    // Key, value, key, value, ...
    const std::vector<std::string>& PartnerList() const { return partnerList; }
    const std::vector<std::string>& CallbackList() const { return callbackList; }
    const std::string& CallbackId() const { return callbackId; }

private:
    std::string eventToken;
    std::string currency;
    std::optional<double> revenue;
    std::vector<std::string> callbackList;
    std::vector<std::string> partnerList;
    std::string transactionId;
    std::string callbackId;
};

} // namespace Vesperline::TransportLayer
