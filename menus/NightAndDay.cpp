/*
 * Switches a sky between its day and night objects, which are found by template path on loading.
 */
#include "menus/NightAndDay.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"

void NightAndDay::Switch(int p_switchIndex) {
    if (p_switchIndex != kDay && p_switchIndex != kNight) return;
    if (GameObject* day = ObjDay.Get()) day->SetActive(p_switchIndex == kDay);
    if (GameObject* night = ObjNight.Get()) night->SetActive(p_switchIndex == kNight);
}

void NightAndDay::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    std::string path;
    // Without this property ObjDay stays unset and Switch passes over it.
    if (props::Read(props, "ObjDay", path)) ObjDay = ctx.Find(path);
    if (props::Read(props, "ObjNight", path)) ObjNight = ctx.Find(path);
}
