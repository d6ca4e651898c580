// StandInJavaBridge: in-process answers to Java calls, looked up by class and method.
#include "engine/platform/StandInJavaBridge.h"

#include "engine/core/Log.h"

namespace engine {

// Answers Java calls from a table of handlers kept by class and method. Both forms of
// callStaticVoid pack what they are given into a Call, with std::nullopt for no argument, and
// dispatch finds the handler, records the call and runs it.
void StandInJavaBridge::setHandler(const std::string& className, const std::string& method,
                                   Handler handler)
{
    handlers_[{className, method}] = std::move(handler);
}

void StandInJavaBridge::removeHandler(const std::string& className, const std::string& method)
{
    handlers_.erase({className, method});
}

bool StandInJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                       const std::string& signature)
{
    return dispatch({className, method, signature, std::nullopt});
}

bool StandInJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                       const std::string& signature, const std::string& argument)
{
    return dispatch({className, method, signature, argument});
}

bool StandInJavaBridge::dispatch(Call call)
{
    // The signature is not part of the key, so one handler answers calls of either form.
    auto found = handlers_.find({call.className, call.method});
    if (found == handlers_.end() || !found->second) {
        log("java: no stand-in for %s.%s%s", call.className.c_str(), call.method.c_str(),
            call.signature.c_str());
        return false;
    }
    // Recorded before the handler runs, so calls made from inside it come later in the list;
    // unanswered calls are not recorded.
    calls_.push_back(call);
    // A copy, so a handler may replace or remove itself while it runs.
    Handler handler = found->second;
    handler(call);
    return true;
}

} // namespace engine
