// StandInJavaBridge: a Java bridge without Java: handlers registered per (class, method) answer
// the calls in-process.
//
// Use: setHandler("com/example/Activity", "showDialog", handler) before the game calls it. A call
// with no handler logs one line naming the class and method and returns false. Every answered call
// is also kept in calls(). Frame thread only; the bridge owns its handlers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class StandInJavaBridge : public JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        // Present for calls with a string argument.
        std::optional<std::string> argument;

        friend bool operator==(const Call&, const Call&) = default;
    };
    using Handler = std::function<void(const Call& call)>;

    void setHandler(const std::string& className, const std::string& method, Handler handler);
    void removeHandler(const std::string& className, const std::string& method);

    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature) override;
    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature, const std::string& argument) override;

    // The calls that reached a handler, in order.
    const std::vector<Call>& calls() const { return calls_; }

private:
    bool dispatch(Call call);

    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    std::vector<Call> calls_;
};

} // namespace engine
