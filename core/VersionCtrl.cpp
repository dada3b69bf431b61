/*
 * Registers the component and fills both platforms' version codes and names from template
 * properties, each under a key equal to its field's name.
 */
#include "core/VersionCtrl.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

REGISTER_COMPONENT(VersionCtrl);

void VersionCtrl::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    props::Read(props, "versionCode_android", versionCode_android);
    props::Read(props, "versionName_android", versionName_android);
    props::Read(props, "versionCode_ios", versionCode_ios);
    props::Read(props, "versionName_ios", versionName_ios);
}
