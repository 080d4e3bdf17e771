#pragma once

// What a big run held is freed in a thread of its own: millions of calls
// take seconds to free, and the window should not wait for them. Then the
// memory goes back to the system, so the next run starts from little.

#include <memory>

// Frees `heavy` there, unless something else still holds it.
void dropLater(std::shared_ptr<const void> heavy);
