#pragma once

namespace kymata {

// How the far end of a string (node 0) behaves: held at rest, or free, with
// zero slope there so that it swings with its neighbour.
enum class EndRule { Fixed, Free };

} // namespace kymata
