/*
 * Carries a version code and name per platform, loaded from the template, and takes the
 * single-instance role in Start, so other components' Awake runs too early to rely on it.
 */
#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The version code and name that the logo panel shows.
class VersionCtrl : public Component, public SingleInstance<VersionCtrl> {
public:
    int versionCode_android = 0;
    std::string versionName_android;
    int versionCode_ios = 0;
    std::string versionName_ios;

    // Both accessors read the Android pair, whatever the platform.
    int versionCode() const { return versionCode_android; }
    const std::string& versionName() const { return versionName_android; }

    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Start() override { TakeInstance(); }
};
