/*
 * Binds each string member of the record to a key spelled like the member, which is how the record
 * codec reaches it.
 */
#include "ads/DataCountainer.h"

namespace washtown {

// The keys are literals, so renaming a member does not rename its key, while changing a literal
// cuts the link to data stored under the old one. A new member needs its own entry here. The four
// test units and the test device start with values; the other eleven members start empty.
void DataCountainer::Reflect(wt::RecordBuilder<DataCountainer>& r) {
    r.Field("BannerAdmobTestID", &DataCountainer::BannerAdmobTestID)
        .Field("InterAdmobTestID", &DataCountainer::InterAdmobTestID)
        .Field("RewardAdmobTestID", &DataCountainer::RewardAdmobTestID)
        .Field("AppOpenAdmobTestID", &DataCountainer::AppOpenAdmobTestID)
        .Field("Priority_bannerAdmobID", &DataCountainer::Priority_bannerAdmobID)
        .Field("Priority_interAdmobID", &DataCountainer::Priority_interAdmobID)
        .Field("bannerAdmobID", &DataCountainer::bannerAdmobID)
        .Field("interAdmobID", &DataCountainer::interAdmobID)
        .Field("rewardAdmobID", &DataCountainer::rewardAdmobID)
        .Field("appOpenAdmobID", &DataCountainer::appOpenAdmobID)
        .Field("bannerApplovinID", &DataCountainer::bannerApplovinID)
        .Field("interApplovinID", &DataCountainer::interApplovinID)
        .Field("rewardApplovinID", &DataCountainer::rewardApplovinID)
        .Field("mrecApplovinID", &DataCountainer::mrecApplovinID)
        .Field("maxSdkKey", &DataCountainer::maxSdkKey)
        .Field("TestDeviceAdvertisingID", &DataCountainer::TestDeviceAdvertisingID);
}

}  // namespace washtown
