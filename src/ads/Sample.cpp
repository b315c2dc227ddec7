/*
 * Passes each call straight on to the TessaroSDK singleton and keeps no state. Loads finish later
 * inside the facade and nothing is reported back here, so ShowInter, ShowReward or ShowAppOpen
 * called before a load has finished shows nothing.
 */
#include "ads/Sample.h"

#include "ads/TessaroSDK.h"

namespace washtown {

WT_REGISTER_COMPONENT(Sample);

void Sample::Reflect(wt::TypeBuilder<Sample>& t) {
    t.Method("RequestBanner", &Sample::RequestBanner)
        .Method("ShowBanner", &Sample::ShowBanner)
        .Method("HideBanner", &Sample::HideBanner)
        .Method("RequestAppOpen", &Sample::RequestAppOpen)
        .Method("ShowAppOpen", &Sample::ShowAppOpen)
        .Method("RequestInter", &Sample::RequestInter)
        .Method("ShowInter", &Sample::ShowInter)
        .Method("RequestReward", &Sample::RequestReward)
        .Method("ShowReward", &Sample::ShowReward)
        .Method("RequestMrec", &Sample::RequestMrec)
        .Method("ShowMrec", &Sample::ShowMrec)
        .Method("HideMrec", &Sample::HideMrec);
}

// Requests the normal banner without asking whether ads were removed, while ShowBanner checks that
// first and then requests the priority one. Either request destroys the direct banner that is up,
// if its unit id is set.
void Sample::RequestBanner() { TessaroSDK::Instance()->RequestBannerSample(); }
void Sample::ShowBanner() { TessaroSDK::Instance()->ShowBanner(); }
void Sample::HideBanner() { TessaroSDK::Instance()->HideBanner(); }
void Sample::RequestAppOpen() { TessaroSDK::Instance()->LoadAppOpenAd(); }
void Sample::ShowAppOpen() { TessaroSDK::Instance()->ShowAppOpenAd(); }
void Sample::RequestInter() { TessaroSDK::Instance()->RequestInterSample(); }
void Sample::ShowInter() { TessaroSDK::Instance()->ShowInterstitial(); }
void Sample::RequestReward() { TessaroSDK::Instance()->LoadRewardedAd(); }
void Sample::ShowReward() { TessaroSDK::Instance()->ShowRewardedAd(); }
// As the panel has always been wired: its medium-rectangle buttons drive the banner.
void Sample::RequestMrec() { TessaroSDK::Instance()->RequestBannerSample(); }
void Sample::ShowMrec() { TessaroSDK::Instance()->ShowBanner(); }
void Sample::HideMrec() { TessaroSDK::Instance()->HideBanner(); }

}  // namespace washtown
