#pragma once
#include <memory>
#include <string>

// How a renderer colours its pixels. The engine has two: the default and a greyscale one
// (Resources::Load<Material>("GraySprite") or Material::Grey()).
class Material {
public:
    enum class Shader { Default, Grey };
    Material(std::string name_, Shader shader_) : name(std::move(name_)), shader(shader_) {}
    std::string name;
    Shader shader;
    bool grey() const { return shader == Shader::Grey; }
    static const std::shared_ptr<Material>& Grey();
    // Registers the Resources loader ("GraySprite", "Materials/GraySprite").
    static void RegisterLoader();
};
