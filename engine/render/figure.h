#pragma once
// A little person built from flat parts: hair, a round face with eyes, cheeks
// and a smile, shirt, trousers (a nappy for a baby), arms, legs and shoes.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/placement.h"
#include "engine/render/shape.h"

namespace engine {

// Adds the figure filling the shape's w x h box (a baby stands in its lower part)
// to `mesh`, every part placed by the same transform. `ring` and `edge` are
// scratch buffers the caller keeps so no draw allocates.
void addFigure(Mesh& mesh, std::vector<Vec2>& ring, std::vector<Vec2>& edge, const ShapeDef& shape,
               const Placement& at);

// The head's centre in box pixels from the figure's centre, before placement:
// where hats, speech bubbles and the like attach.
Vec2 figureHeadCentre(const ShapeDef& shape);

}  // namespace engine
