#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Engine {

// The outcome of reading outside input: a value, or a message that says what
// went wrong and where ("levels.json: entry 3: unknown kind \"X\"").
template <typename T>
class Result {
public:
    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Error(std::string message) { return Result(ErrorTag{}, std::move(message)); }

    bool IsOk() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return IsOk(); }

    const T& Value() const& { return std::get<T>(_state); }
    T& Value() & { return std::get<T>(_state); }
    T&& Value() && { return std::get<T>(std::move(_state)); }
    const std::string& ErrorMessage() const { return std::get<ErrorBox>(_state).Message; }

    T ValueOr(T fallback) const { return IsOk() ? Value() : std::move(fallback); }

private:
    struct ErrorTag {};
    struct ErrorBox {
        std::string Message;
    };
    explicit Result(T value) : _state(std::move(value)) {}
    Result(ErrorTag, std::string message) : _state(ErrorBox{std::move(message)}) {}

    std::variant<T, ErrorBox> _state;
};

// For operations that produce nothing but may fail.
struct Unit {};
using Status = Result<Unit>;
inline Status OkStatus() { return Status::Ok(Unit{}); }

} // namespace Engine
