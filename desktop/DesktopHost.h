#pragma once

#include "engine/host/Host.h"

namespace desktop {

/// Stands in for the phone's application. It has no adverts, no analytics and no real store.
class DesktopHost final : public engine::Host {
public:
    /// With a test store every purchase succeeds at once, free of charge.
    explicit DesktopHost(bool hasTestStore) : hasTestStore_(hasTestStore) {}

    void call(const char* method) override;
    void call(const char* method, int argument) override;
    void call(const char* /*method*/, const char* /*argument*/) override {}
    std::string askText(const char* /*method*/) override { return {}; }

private:
    bool hasTestStore_;
};

}  // namespace desktop
