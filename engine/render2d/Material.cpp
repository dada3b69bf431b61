/*
 * Supplies materials by name: the part after the last slash picks the shared grey material or a
 * new default one, and other names give null.
 */
#include "engine/render2d/Material.h"

#include "engine/resources/Resources.h"

const std::shared_ptr<Material>& Material::Grey() {
    // One instance serves all users, so changing it affects each of them.
    static const auto grey = std::make_shared<Material>("GraySprite", Shader::Grey);
    return grey;
}

void Material::RegisterLoader() {
    Resources::RegisterLoader<Material>([](const std::string& path) -> std::shared_ptr<Material> {
        std::string name = path.substr(path.rfind('/') + 1);
        if (name == "GraySprite" || name == "Grey" || name == "Gray") return Grey();
        if (name == "Default") return std::make_shared<Material>("Default", Shader::Default);
        return nullptr;
    });
}
