/*
 * Applies the stored consent answer, then runs the three start calls one after another.
 */
#include "ads/OutsideServices.h"

#include "ads/TessaroSDK.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/MediationNetwork.h"
#include "purchases/IAPManager.h"

namespace washtown {

void StartOutsideServices() {
    // With no answer stored the default "0" applies, so only a stored "1" is passed on.
    if (wt::PrefsStore::GetString(PlayerPrefKeys::NonPersonalisedAds, "0") == "1") wt::Mediation::SetHasUserConsent(false);
    TessaroSDK::Instance()->ServerInitialized();
    IAPManager::Instance()->InitializePurchasing();
    FirebaseManager::Instance()->InstantiateFirebase();
}

}  // namespace washtown
