#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace ghast::test {

/// A host that writes down what it is asked: "showAd", "checkoutAction(3)", "flurryLog(OpenSlot)".
class RecordingHost : public engine::Host {
public:
    void call(const char* method) override { record(method); }
    void call(const char* method, int argument) override { call(method, std::to_string(argument).c_str()); }
    void call(const char* method, const char* argument) override { record(std::string(method) + '(' + argument + ')'); }
    std::string askText(const char* method) override {
        record(method);
        return answer;
    }

    int count(std::string_view call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::string answer;
    /// Runs inside each call, as a host that answers at once would.
    std::function<void(const std::string&)> onCall;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

}  // namespace ghast::test
