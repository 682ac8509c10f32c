#include "match/view/end/double_up_button.hpp"

#include "meta/ads/vx_ad_support_manager.hpp"

void DoubleUpButton::onEnable() {
    item()->setEnabled(VXAdSupportManager::IsVideoAdAvailable(resultPlacement) ||
                       VXAdSupportManager::IsVideoAdAvailable("Daily_Bonus"));
}
