#pragma once

namespace Exact {

// Which method a calculation uses: the described one ("einfach (Euler)") or
// "genau". The values are those of the file's settings record.
enum class Method { Simple = 0, Exact = 1 };

} // namespace Exact
