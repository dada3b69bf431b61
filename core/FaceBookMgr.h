#pragma once
#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's wrapper of the social-network service: reports the app's activation once the service
// is set up, and the registration app event.
class FaceBookMgr : public Component, public SingleInstance<FaceBookMgr> {
public:
    static void CompletedRegistration();

protected:
    void Start() override;

private:
    void InitCallback();
};
