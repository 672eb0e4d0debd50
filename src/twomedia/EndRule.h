#pragma once

namespace kymata::twomedia {

// How bead 0, the left end of the two-media string, behaves.
enum class EndRule { Fixed, Free };

} // namespace kymata::twomedia
