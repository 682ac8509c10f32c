#pragma once

#include "meta/ads/mediation/ad_types.hpp"
#include "meta/ads/mediation/vx_ad_placement.hpp"

#include <memory>

namespace VXPlugins::AdMediation {

/// One request on its way down its placement's order of networks.
class VXAdRequest : public std::enable_shared_from_this<VXAdRequest> {
public:
    VXAdRequest(AdRequestInfo info, std::shared_ptr<VXAdPlacement> placement, OnAdRequestResult callback)
        : AdReqInfo(std::move(info)), PlacementInfo(std::move(placement)), Callback(std::move(callback)) {}

    bool IsAdAvailable() const;
    /// Asks the next network that can be asked, and fails for good when none is left.
    void ProcessAdRequest();
    void OnAdRequestFailed();

    AdRequestInfo AdReqInfo;
    const std::shared_ptr<VXAdPlacement> PlacementInfo;
    const OnAdRequestResult Callback;

private:
    /// False when the next network is to be asked too.
    bool ask(AdSdk network);

    qsizetype currentAdSdkOrderIndex = -1;
};

} // namespace VXPlugins::AdMediation
