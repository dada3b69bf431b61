/*
 * Reports the app's activation and a finished registration to the social event log. Start lets
 * only the component that claims the single instance report the activation; another one logs an
 * error and stops there.
 */
#include "core/FaceBookMgr.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/services/EventLog.h"

REGISTER_COMPONENT(FaceBookMgr);

void FaceBookMgr::Start() {
    if (!ClaimInstance()) {
        Log::Error("单例已存在");
        return;
    }
    InitCallback();
}

void FaceBookMgr::InitCallback() {
    Log::Info("the social service is ready");
    EventLog::Social().Write("fb_mobile_activate_app");
}

// Static and free of instance state, so it does not depend on Start having run.
void FaceBookMgr::CompletedRegistration() {
    Log::Info("CompletedRegistration");
    EventLog::Social().Write("fb_mobile_complete_registration", 5.0,
                             {{"fb_content_id", "registration"},
                              {"fb_currency", "USD"},
                              {"fb_max_rating_value", 5},
                              {"fb_description", "kelrit_CompletedRegistration"}});
}
