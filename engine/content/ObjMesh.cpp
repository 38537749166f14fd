// OBJ faces are fanned into triangles; each distinct v/vt/vn triple becomes one vertex.
#include "engine/content/ObjMesh.h"

#include "engine/content/ContentError.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace engine {

// Reads the text one line at a time and builds a single indexed mesh; lines with other tags are
// skipped. Positions, normals and texture coordinates collect in separate lists, and a face may
// refer only to entries read before it. Every face corner is resolved against those lists and then
// looked up in a map, so corners that agree in all three indices share a vertex. Bounds are
// computed last, from the vertices that faces used. A malformed line throws ContentError with its
// line number, and no partial mesh is returned.
std::shared_ptr<Mesh> ParseObjMesh(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file, "", "cannot open the file");
    std::vector<vec3> pos, nrm;
    std::vector<vec2> tex;
    auto mesh = std::make_shared<Mesh>();
    std::map<std::tuple<int, int, int>, uint32_t> index;
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        throw ContentError(file, "line " + std::to_string(lineNo), what);
    };
    auto resolve = [&](int i, size_t n) -> int {
        // Positive indices count from 1 and negative ones from the end of the list so far: with 8
        // entries, 1 gives 0 and -1 gives 7. Index 0 gives 8, which is out of range and fails.
        int r = i > 0 ? i - 1 : static_cast<int>(n) + i;
        if (r < 0 || r >= static_cast<int>(n)) fail("index out of range");
        return r;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "v") {
            vec3 v;
            if (!(ls >> v.x >> v.y >> v.z)) fail("bad vertex");
            pos.push_back(v);
        } else if (tag == "vn") {
            vec3 v;
            if (!(ls >> v.x >> v.y >> v.z)) fail("bad normal");
            nrm.push_back(v);
        } else if (tag == "vt") {
            vec2 v;
            if (!(ls >> v.x >> v.y)) fail("bad texture coordinate");
            tex.push_back(v);
        } else if (tag == "f") {
            std::vector<uint32_t> face;
            std::string corner;
            while (ls >> corner) {
                int vi = 0, ti = 0, ni = 0;
                // The order of the patterns matters. "1/2/3" would also satisfy the two-number
                // form and lose its normal, so the full form is tried first. "1//3" stops the
                // first pattern after one number and matches the second.
                if (std::sscanf(corner.c_str(), "%d/%d/%d", &vi, &ti, &ni) == 3 ||
                    std::sscanf(corner.c_str(), "%d//%d", &vi, &ni) == 2 ||
                    std::sscanf(corner.c_str(), "%d/%d", &vi, &ti) == 2 ||
                    std::sscanf(corner.c_str(), "%d", &vi) == 1) {
                } else {
                    fail("bad face corner");
                }
                int p = resolve(vi, pos.size());
                // A missing index is still 0 here and becomes -1, which cannot clash with a
                // resolved index in the key.
                int t = ti ? resolve(ti, tex.size()) : -1;
                int n = ni ? resolve(ni, nrm.size()) : -1;
                auto key = std::make_tuple(p, t, n);
                auto it = index.find(key);
                if (it == index.end()) {
                    // The vertex count before the push is the new vertex's index, so all three
                    // arrays must grow together.
                    it = index.emplace(key, static_cast<uint32_t>(mesh->vertices.size())).first;
                    mesh->vertices.push_back(pos[p]);
                    mesh->uv.push_back(t >= 0 ? tex[t] : vec2(0));
                    mesh->normals.push_back(n >= 0 ? nrm[n] : vec3(0, 1, 0));
                }
                face.push_back(it->second);
            }
            if (face.size() < 3) fail("a face needs three corners");
            // Corners 0 1 2 3 give triangles 0 1 2 and 0 2 3, in the face's own winding.
            for (size_t k = 1; k + 1 < face.size(); ++k) {
                mesh->indices.push_back(face[0]);
                mesh->indices.push_back(face[k]);
                mesh->indices.push_back(face[k + 1]);
            }
        }
    }
    if (!mesh->vertices.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away
        // from it.
        mesh->boundsMin = mesh->boundsMax = mesh->vertices[0];
        for (auto& v : mesh->vertices) {
            mesh->boundsMin = glm::min(mesh->boundsMin, v);
            mesh->boundsMax = glm::max(mesh->boundsMax, v);
        }
    }
    return mesh;
}

} // namespace engine
