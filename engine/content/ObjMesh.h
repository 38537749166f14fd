// A small OBJ reader (positions, normals, texture coordinates, polygon faces).
#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>

namespace engine {

std::shared_ptr<Mesh> ParseObjMesh(const std::string& file);

} // namespace engine
